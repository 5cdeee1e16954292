#pragma once

#include <QAbstractSpinBox>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// What the program's dialogs share for their entry fields: a whole-number
// field with up and down arrows, and the checks that OK runs on the fields
// with the program's messages ("Enter an integer between 0 and 23.").

// A whole-number field with arrows. Unlike QSpinBox it holds whatever digits
// are typed, out of range too, so that OK can name the range instead of the
// field quietly changing the number; the arrows step within the range,
// wrapping from one end to the other when wrapping is on (the default), else
// stopping there. Without thousands separators.
class CSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CSpinEdit(int low, int high, QWidget* parent = nullptr);

    // A leading minus sign may be typed (off by default: digits only).
    void SetSignAllowed(bool allowed) { m_signAllowed = allowed; }
    void SetRange(int low, int high);
    int Low() const { return m_low; }
    int High() const { return m_high; }

    void SetValue(int value);
    // The number in the field; false when it holds none.
    bool Value(int& value) const;

    QLineEdit* Edit() const { return lineEdit(); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_low;
    int m_high;
    bool m_signAllowed = false;
};

// The checks of OK. Each reads one field; on a bad entry it shows the
// message, gives the field the focus with its text selected and returns
// false, so the dialog stays open on that field.
//   61712 "Enter an integer."                 text that is no whole number
//   61714 "Enter an integer between %1 and %2." a whole number out of range
//   61713 "Enter a number."                   text that is no number
//   61715 "Enter a number between %1 and %2."  a number out of range
bool CheckIntField(QLineEdit* edit, int low, int high, int& value);
bool CheckIntField(CSpinEdit* spin, int& value);
bool CheckDoubleField(QLineEdit* edit, double low, double high, double& value);

// A decimal as the fields show it: up to 15 significant digits, '.' as the
// decimal point whatever the locale, no exponent for everyday values.
QString FormatFieldNumber(double value);
// Reads a decimal as the fields take it (the same notation, blanks around
// it ignored); false when the text holds no finite number.
bool ParseFieldNumber(const QString& text, double& value);

// Shows message `id` for `field` and gives it the focus with its text
// selected (checks that look at more than one field use it).
void RefuseField(QWidget* field, int id, const QStringList& args = {});

// Makes a short entry field about `chars` characters wide, so that a form
// of small numbers does not stretch them across the dialog.
void SetFieldWidth(QLineEdit* field, int chars);

// Fills a drop-down list with `items` and chooses `index`; an index outside
// the list chooses nothing, as the lists show a stored value they do not
// know.
void FillComboBox(QComboBox* box, const QStringList& items, int index);
