#include "KeyboardFocus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPointer>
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
