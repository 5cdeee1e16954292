#pragma once

#include <QAbstractSpinBox>

// An edit box for a whole number with a pair of arrows at its right edge that
// step the number by one, wrapping at the ends of its range (one up from the
// largest value gives the smallest). Unlike QSpinBox it keeps whatever digits
// the user types, also an empty text or a number out of range, so that the
// page's check can say what is wrong when the user leaves the page; the
// arrows and the arrow keys start from the typed number, or from the range's
// start when there is none.
class CUpDownEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CUpDownEdit(QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }

    QString Text() const;
    void SetText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_minimum = 0;
    int m_maximum = 99;
};
