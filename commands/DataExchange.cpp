#include "DataExchange.h"

#include "MessageBox.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// Significant digits of a double shown in an edit box: as many as a double
// keeps exactly, so that showing and reading back never changes a value.
constexpr int kNumberDigits = 15;

// Focus and select the bad field, so that typing replaces what is wrong.
void SelectField(QWidget* control)
{
    if (control == nullptr)
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        spin->selectAll();
}

void Fail(QWidget* control, int messageId, const QStringList& args = {})
{
    ShowMessage(messageId, args, control != nullptr ? control->window() : nullptr);
    SelectField(control);
}

} // namespace

bool ParseIntegerText(const QString& text, int& value)
{
    static const QRegularExpression kInteger(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (!kInteger.match(text).hasMatch())
        return false;
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return false;
    value = parsed;
    return true;
}

bool ParseNumberText(const QString& text, double& value)
{
    bool ok = false;
    const double parsed = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

QString FormatNumberText(double value)
{
    return QString::number(value, 'g', kNumberDigits);
}

bool CheckIntegerField(QWidget* control, const QString& text, int minimum, int maximum, int& value)
{
    int parsed = 0;
    if (!ParseIntegerText(text, parsed)) {
        Fail(control, kMsgEnterInteger);
        return false;
    }
    if (parsed < minimum || parsed > maximum) {
        Fail(control, kMsgEnterIntegerBetween, {QString::number(minimum), QString::number(maximum)});
        return false;
    }
    value = parsed;
    return true;
}

bool CheckNumberField(QWidget* control, const QString& text, double minimum, double maximum, double& value)
{
    double parsed = 0.0;
    if (!ParseNumberText(text, parsed)) {
        Fail(control, kMsgEnterNumber);
        return false;
    }
    if (parsed < minimum || parsed > maximum) {
        Fail(control, kMsgEnterNumberBetween, {FormatNumberText(minimum), FormatNumberText(maximum)});
        return false;
    }
    value = parsed;
    return true;
}
