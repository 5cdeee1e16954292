#include "ShortcutKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool IsSignKey(int key)
{
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash:
    case Qt::Key_Period:
    case Qt::Key_Comma:
    case Qt::Key_Equal:
        return true;
    default:
        return false;
    }
}

// Keys that type something: a printable character, the space included.
bool IsTextKey(const QKeyEvent& event)
{
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool IsConfirmKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The keys that move a list's choice or a spin box's value.
bool IsStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// The keys that move the cursor in a field or delete there.
bool IsEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

bool FieldUsesKey(const QKeyEvent& event)
{
    const int key = event.key();
    return IsTextKey(event) || IsEditingKey(key) || IsConfirmKey(key);
}

// The combo box, spin box or other widget a field belongs to, if any: an
// editable drop-down list and a spin box type into a field of their own.
const QWidget* FieldOwner(const QWidget* field)
{
    for (const QWidget* parent = field->parentWidget(); parent != nullptr && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
            return parent;
    }
    return nullptr;
}

bool ComboUsesKey(const QComboBox& combo, const QKeyEvent& event)
{
    const int key = event.key();
    if (IsStepKey(key) || IsConfirmKey(key) || key == Qt::Key_F4)
        return true;
    if (combo.isEditable())
        return FieldUsesKey(event);
    // A closed list: Space opens it, typing finds an entry, Home and End
    // choose the first and the last.
    return IsTextKey(event) || key == Qt::Key_Home || key == Qt::Key_End;
}

} // namespace

QString ShortcutText(const QKeySequence& key)
{
    QString text = key.toString(QKeySequence::NativeText);
    if (key.count() != 1)
        return text;
    const QKeyCombination chord = key[0];
    if (!(chord.keyboardModifiers() & Qt::KeypadModifier) || !IsSignKey(chord.key()))
        return text;
    // The toolkit writes the keypad like a modifier, "Num" and a '+' right
    // before the key's own name.
    const QString sign = QKeySequence(chord.key()).toString(QKeySequence::NativeText);
    const QString joined = QLatin1Char('+') + sign;
    if (!text.endsWith(joined))
        return text;
    text.chop(joined.size());
    return text + QLatin1Char(' ') + sign;
}

bool FocusUsesKey(const QWidget* focus, const QKeyEvent& event)
{
    // Keys with Ctrl, Alt or Meta are commands' (a field's own, such as
    // Ctrl+C, are claimed by the field itself).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // An open drop-down list or menu answers the keys until it closes.
    if (QApplication::activePopupWidget() != nullptr)
        return true;
    if (focus == nullptr)
        return false;
    const int key = event.key();
    if (const auto* field = qobject_cast<const QLineEdit*>(focus)) {
        if (const QWidget* owner = FieldOwner(field)) {
            if (const auto* combo = qobject_cast<const QComboBox*>(owner))
                return ComboUsesKey(*combo, event);
            return FieldUsesKey(event) || IsStepKey(key);
        }
        if (field->isReadOnly())
            return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
        return FieldUsesKey(event);
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(focus))
        return ComboUsesKey(*combo, event);
    if (qobject_cast<const QAbstractSpinBox*>(focus))
        return FieldUsesKey(event) || IsStepKey(key);
    if (qobject_cast<const QAbstractItemView*>(focus))
        return IsTextKey(event) || IsStepKey(key) || IsEditingKey(key) || IsConfirmKey(key);
    if (const auto* edit = qobject_cast<const QTextEdit*>(focus))
        return !edit->isReadOnly() && (FieldUsesKey(event) || IsStepKey(key));
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(focus))
        return !edit->isReadOnly() && (FieldUsesKey(event) || IsStepKey(key));
    if (qobject_cast<const QAbstractSlider*>(focus))
        return IsStepKey(key) || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home
            || key == Qt::Key_End;
    if (qobject_cast<const QAbstractButton*>(focus))
        return key == Qt::Key_Space || key == Qt::Key_Select;
    return false;
}
