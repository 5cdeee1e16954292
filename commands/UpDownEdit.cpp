#include "UpDownEdit.h"

#include "DataExchange.h"

#include <QLineEdit>

CUpDownEdit::CUpDownEdit(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    setWrapping(true);
    setAccelerated(false);
    // The typed text is kept as it is; the page's check judges it.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
}

void CUpDownEdit::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

QString CUpDownEdit::Text() const
{
    return lineEdit()->text();
}

void CUpDownEdit::SetText(const QString& text)
{
    lineEdit()->setText(text);
}

void CUpDownEdit::stepBy(int steps)
{
    int value = m_minimum;
    if (!ParseIntegerText(Text(), value) || value < m_minimum || value > m_maximum) {
        // A number outside the range starts again at the end it left.
        value = value > m_maximum ? m_maximum : m_minimum;
    }
    const long long span = static_cast<long long>(m_maximum) - m_minimum + 1;
    long long next = (static_cast<long long>(value) - m_minimum + steps) % span;
    if (next < 0)
        next += span;
    SetText(QString::number(m_minimum + next));
    lineEdit()->selectAll();
}

QValidator::State CUpDownEdit::validate(QString& input, int&) const
{
    // Digits only, of any length: the range is checked when the page is left.
    for (const QChar c : input) {
        if (c < u'0' || c > u'9')
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled CUpDownEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}
