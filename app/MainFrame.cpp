#include "MainFrame.h"

#include "OrbeluneView.h"
#include "RegistryKey.h"
#include "StringTable.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

namespace {

const QString kSettingsSection = QStringLiteral("Settings");
const QString kWindowPositionValue = QStringLiteral("WindowPosition");
constexpr int kFirstPaneString = 12288; // "Name", then "Coordinates", "Time zone", "Elevation"

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("CMainFrame"));
    m_view = new COrbeluneView(this);
    setCentralWidget(m_view);
    CreateStatusBar();
    // The chart writes the place panes; pane numbers are the same on both sides.
    static_assert(int(PaneName) == int(StatusPaneName) && int(PaneElevation) == int(StatusPaneElevation));
    m_view->SetStatusPaneWriter([this](int pane, const QString& text) {
        SetPaneText(static_cast<StatusPane>(pane), text);
    });
    SetDocumentTitle(LoadString(1024).section(u'\n', 1, 1));
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    for (int i = 0; i < static_cast<int>(m_panes.size()); ++i) {
        auto* pane = new QLabel(LoadString(kFirstPaneString + i), bar);
        pane->setObjectName(QStringLiteral("pane%1").arg(i + 1));
        pane->setFrameShape(QFrame::StyledPanel);
        bar->addPermanentWidget(pane);
        m_panes[i] = pane;
    }
}

void CMainFrame::SetDocumentTitle(const QString& title)
{
    setWindowTitle(title + QStringLiteral(" - ") + LoadString(57344));
}

void CMainFrame::SetPaneText(StatusPane pane, const QString& text)
{
    m_panes[pane - PaneName]->setText(text);
}

QString CMainFrame::PaneText(StatusPane pane) const
{
    return m_panes[pane - PaneName]->text();
}

void CMainFrame::RestoreWindowPosition()
{
    CRegistryKey key;
    QString stored;
    if (CreateRegistryKey(key, kSettingsSection) && key.Read(kWindowPositionValue, stored)
        && restoreGeometry(QByteArray::fromBase64(stored.toLatin1()))) {
        show();
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showNormal();
}

void CMainFrame::SaveWindowPosition() const
{
    CRegistryKey key;
    if (CreateRegistryKey(key, kSettingsSection))
        key.Write(kWindowPositionValue, QString::fromLatin1(saveGeometry().toBase64()));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    SaveWindowPosition();
    event->accept();
}
