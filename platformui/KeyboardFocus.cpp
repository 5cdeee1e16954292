#include "KeyboardFocus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>

void SetTabOrder(const QList<QWidget*>& widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void MoveToEndOfTabOrder(const QList<QWidget*>& widgets)
{
    if (widgets.isEmpty())
        return;
    QWidget* window = widgets.front()->window();
    const auto moving = [&widgets](QWidget* widget) {
        for (const QWidget* w : widgets) {
            if (w == widget || w->isAncestorOf(widget))
                return true;
        }
        return false;
    };
    // The widgets in their present order, and the last one that stays where
    // it is and can take the focus (the toolkit chains only after such one).
    QList<QWidget*> inOrder;
    QWidget* last = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (widgets.contains(w))
            inOrder.push_back(w);
        else if (!moving(w) && w->focusPolicy() != Qt::NoFocus)
            last = w;
    }
    for (QWidget* widget : inOrder) {
        if (last != nullptr)
            QWidget::setTabOrder(last, widget);
        last = widget;
    }
}

void TabToChosenOption(const QList<QAbstractButton*>& buttons)
{
    QList<QPointer<QAbstractButton>> group;
    for (QAbstractButton* button : buttons)
        group.push_back(button);
    const auto placeStop = [group] {
        // The chosen option, else the first.
        QAbstractButton* stop = nullptr;
        for (QAbstractButton* button : group) {
            if (button == nullptr)
                continue;
            if (button->isChecked()) {
                stop = button;
                break;
            }
            if (stop == nullptr)
                stop = button;
        }
        for (QAbstractButton* button : group) {
            if (button == nullptr)
                continue;
            const Qt::FocusPolicy policy = button->focusPolicy();
            button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    };
    placeStop();
    for (QAbstractButton* button : buttons)
        QObject::connect(button, &QAbstractButton::toggled, button, placeStop);
}

void TabToChosenOption(const QButtonGroup* group)
{
    TabToChosenOption(group->buttons());
}

namespace {

// The page keys of a tabbed window. They pass here, ahead of every widget
// and shortcut, as the program's other keys pass the command table: a field
// that takes any key as its input (the key field of Customize) would
// otherwise keep them, and so would a widget that takes Ctrl+Tab for a move
// of the focus.
class CPageKeys : public QObject {
public:
    explicit CPageKeys(QTabWidget* tabs)
        : QObject(tabs)
        , m_tabs(tabs)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
            return false;
        const int step = Step(static_cast<const QKeyEvent&>(*event));
        if (step == 0 || !InWindow(static_cast<const QWidget*>(watched)))
            return false;
        // The override keeps the key from every shortcut and from the
        // widget's own override; it then comes back here as a key press.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        const int count = m_tabs->count();
        if (count > 1)
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
        event->accept();
        return true;
    }

private:
    // 1 for the next page, -1 for the one before, 0 for another key.
    static int Step(const QKeyEvent& key)
    {
        const Qt::KeyboardModifiers held
            = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        switch (key.key()) {
        case Qt::Key_Tab:
            return held == Qt::ControlModifier ? 1 : held == (Qt::ControlModifier | Qt::ShiftModifier) ? -1 : 0;
        case Qt::Key_Backtab:
            return held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier) ? -1 : 0;
        case Qt::Key_PageDown:
            return held == Qt::ControlModifier ? 1 : 0;
        case Qt::Key_PageUp:
            return held == Qt::ControlModifier ? -1 : 0;
        default:
            return 0;
        }
    }

    // A widget of the tabs' own window (not of a drop-down list, a message or
    // another dialog over it), while the tabs are shown and take input.
    bool InWindow(const QWidget* widget) const
    {
        return widget->window() == m_tabs->window() && m_tabs->isVisible() && m_tabs->isEnabled();
    }

    QTabWidget* m_tabs;
};

} // namespace

void TurnPagesByKeys(QTabWidget* tabs)
{
    new CPageKeys(tabs);
}
