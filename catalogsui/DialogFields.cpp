/*
 * Gives the dialogs a whole-number field with arrows and the OK checks with their messages.
 * CSpinEdit keeps its number as text: SetValue writes it unclamped, Value parses it back, validate
 * only limits which characters may be typed, and stepBy moves the parsed number within the range.
 * The Check functions read one field's text, and on a bad entry RefuseField shows the message and
 * SelectField returns the focus with the text selected. FormatFieldNumber and ParseFieldNumber use
 * the same C-locale notation, so a number written to a field reads back as itself.
 */
#include "DialogFields.h"

#include "MessageBox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMessageEnterInteger = 61712;
constexpr int kMessageEnterNumber = 61713;
constexpr int kMessageIntegerRange = 61714;
constexpr int kMessageNumberRange = 61715;

// Significant digits of a decimal in a field, as many as a double keeps.
constexpr int kFieldDigits = 15;

// Widgets that are neither a line edit nor a spin box get the focus only.
void SelectField(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
}

} // namespace

CSpinEdit::CSpinEdit(int low, int high, QWidget* parent)
    : QAbstractSpinBox(parent), m_low(low), m_high(high)
{
    setWrapping(true);
    setAccelerated(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    SetValue(low);
}

void CSpinEdit::SetRange(int low, int high)
{
    m_low = low;
    m_high = high;
    updateGeometry();
}

void CSpinEdit::SetValue(int value)
{
    // Writes the text directly, unclamped, so an out-of-range number shows as it is and OK can
    // name the range.
    lineEdit()->setText(QString::number(value));
}

bool CSpinEdit::Value(int& value) const
{
    bool ok = false;
    // Empty, non-numeric or out-of-int text fails, and `value` is left untouched.
    const int v = text().trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

// Unparsable text steps from the low end. The sum is taken as long long so that a range spanning
// all int values cannot overflow. With wrapping, the double modulo folds C++'s negative remainder
// back into range: for 0..59, 59 + 1 gives (60 % 60) = 0, and 0 - 1 gives ((-1 % 60) + 60) % 60 =
// 59.
void CSpinEdit::stepBy(int steps)
{
    int value = m_low;
    if (!Value(value))
        value = m_low;
    else
        value = std::clamp(value, m_low, m_high);
    const long long span = static_cast<long long>(m_high) - m_low + 1;
    long long next = static_cast<long long>(value) + steps;
    if (wrapping())
        next = m_low + (((next - m_low) % span) + span) % span;
    else
        next = std::clamp<long long>(next, m_low, m_high);
    SetValue(static_cast<int>(next));
    // Selected so the next keystroke replaces the number.
    selectAll();
}

QAbstractSpinBox::StepEnabled CSpinEdit::stepEnabled() const
{
    if (wrapping())
        return StepUpEnabled | StepDownEnabled;
    int value = 0;
    // Both arrows stay on when the text holds no number, so a step can restore one.
    if (!Value(value))
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (value < m_high)
        enabled |= StepUpEnabled;
    if (value > m_low)
        enabled |= StepDownEnabled;
    return enabled;
}

// Only refuses keystrokes: an empty or out-of-range entry is Acceptable and is left to OK's
// checks. Only ASCII 0 to 9 pass, with a minus sign only as the first character.
QValidator::State CSpinEdit::validate(QString& input, int& /*pos*/) const
{
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c.isDigit() && c.unicode() < 128)
            continue;
        if (m_signAllowed && i == 0 && c == u'-')
            continue;
        return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QSize CSpinEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    // Wide enough for the longer bound plus one character; for 0..180 that is "180", so four
    // zeros.
    const int digits = static_cast<int>(
        std::max(QString::number(m_low).size(), QString::number(m_high).size()));
    const int textWidth = metrics.horizontalAdvance(QString(digits + 1, u'0'));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize content(textWidth, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

void RefuseField(QWidget* field, int id, const QStringList& args)
{
    ShowMessage(id, args, field->window());
    SelectField(field);
}

bool CheckIntField(QLineEdit* edit, int low, int high, int& value)
{
    QWidget* field = edit;
    // A line edit inside a spin box is refused through the spin box, so the whole control gets the
    // focus.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
        field = spin;
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    if (!ok) {
        RefuseField(field, kMessageEnterInteger);
        return false;
    }
    if (v < low || v > high) {
        RefuseField(field, kMessageIntegerRange, {QString::number(low), QString::number(high)});
        return false;
    }
    value = v;
    return true;
}

bool CheckIntField(CSpinEdit* spin, int& value)
{
    return CheckIntField(spin->Edit(), spin->Low(), spin->High(), value);
}

QString FormatFieldNumber(double value)
{
    // Example: 1234.5 gives "1234.5"; the 'g' format switches to an exponent only from 1e15 on.
    return QString::number(value, 'g', kFieldDigits);
}

bool ParseFieldNumber(const QString& text, double& value)
{
    bool ok = false;
    // The C locale makes '.' the only decimal point whatever the user's locale, and the isfinite
    // test turns away infinities and NaN.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool CheckDoubleField(QLineEdit* edit, double low, double high, double& value)
{
    double v = 0.0;
    if (!ParseFieldNumber(edit->text(), v)) {
        RefuseField(edit, kMessageEnterNumber);
        return false;
    }
    // Both bounds are inclusive.
    if (v < low || v > high) {
        RefuseField(edit, kMessageNumberRange, {FormatFieldNumber(low), FormatFieldNumber(high)});
        return false;
    }
    value = v;
    return true;
}

void SetFieldWidth(QLineEdit* field, int chars)
{
    const QFontMetrics metrics(field->font());
    const QMargins margins = field->textMargins() + field->contentsMargins();
    // Room for the frame and the cursor besides the digits.
    constexpr int kFramePixels = 12;
    field->setFixedWidth(metrics.horizontalAdvance(QString(chars, u'0')) + margins.left() + margins.right()
                         + kFramePixels);
}

void FillComboBox(QComboBox* box, const QStringList& items, int index)
{
    box->clear();
    box->addItems(items);
    // -1 leaves the list with no choice.
    box->setCurrentIndex(index >= 0 && index < items.size() ? index : -1);
}
