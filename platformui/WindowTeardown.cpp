#include "WindowTeardown.h"

#include <QCoreApplication>
#include <QWidget>

void DisconnectForTeardown(QWidget* window)
{
    QObject::disconnect(window, nullptr, window, nullptr);
    for (QObject* owned : window->findChildren<QObject*>())
        QObject::disconnect(owned, nullptr, window, nullptr);
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::disconnect(app, nullptr, window, nullptr);
}
