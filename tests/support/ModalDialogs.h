#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

// Drives the modal dialogs that code under test opens with exec(): each step
// waits for a modal dialog of its type to be on top, then acts on it (sets
// fields, presses a button, accepts or rejects). Steps run in order, so a
// dialog that opens a second one from its own button can be scripted too:
//
//     CModalScript script;
//     script.Then<CLocPropsDlg>([](CLocPropsDlg& dlg) { ...; dlg.accept(); });
//     locationDlg.OnAdd();
//
// A step whose dialog never comes fails the test after a long grace period
// and closes whatever modal dialog is open, so that a broken test ends
// instead of waiting for a click.
class CModalScript {
public:
    CModalScript()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    }
    ~CModalScript() { m_timer.stop(); }
    CModalScript(const CModalScript&) = delete;
    CModalScript& operator=(const CModalScript&) = delete;

    template <typename Dialog>
    CModalScript& Then(std::function<void(Dialog&)> act)
    {
        m_steps.push_back([act](QWidget* widget) -> std::function<void()> {
            auto* dialog = dynamic_cast<Dialog*>(widget);
            if (dialog == nullptr)
                return {};
            QPointer<QWidget> guard(widget);
            return [guard, dialog, act] {
                if (guard)
                    act(*dialog);
            };
        });
        m_waited = 0;
        m_timer.start();
        return *this;
    }

    // Whether every step has run.
    bool Done() const { return m_steps.empty(); }

private:
    static constexpr int kGracePolls = 4000; // 20 seconds

    void Poll()
    {
        if (m_steps.empty()) {
            m_timer.stop();
            return;
        }
        if (m_actionPending)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            if (std::function<void()> action = m_steps.front()(modal)) {
                m_steps.pop_front();
                m_waited = 0;
                // Outside this timer's slot, so that an action may open a
                // dialog of its own (a timer does not fire inside its slot).
                m_actionPending = true;
                QTimer::singleShot(0, &m_timer, [this, action] {
                    m_actionPending = false;
                    action();
                });
                return;
            }
        }
        if (++m_waited > kGracePolls) {
            ADD_FAILURE() << "a scripted dialog never opened";
            m_steps.clear();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    }

    QTimer m_timer;
    std::deque<std::function<std::function<void()>(QWidget*)>> m_steps;
    int m_waited = 0;
    bool m_actionPending = false;
};
