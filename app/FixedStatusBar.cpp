#include "FixedStatusBar.h"

#include "StringTable.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// "Name", then "Coordinates", "Time zone", "Elevation".
constexpr int kFirstPaneString = 12288;

} // namespace

CFixedStatusBar::CFixedStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("CFixedStatusBar"));
    for (int i = 0; i < kPlacePaneCount; ++i) {
        auto* pane = new QLabel(LoadString(kFirstPaneString + i), this);
        pane->setObjectName(QStringLiteral("pane%1").arg(i + 1));
        pane->setFrameShape(QFrame::StyledPanel);
        pane->installEventFilter(this);
        addPermanentWidget(pane);
        m_panes[i] = pane;
    }
}

void CFixedStatusBar::SetPaneText(Pane pane, const QString& text)
{
    m_panes[pane - PaneName]->setText(text);
}

QString CFixedStatusBar::PaneText(Pane pane) const
{
    return m_panes[pane - PaneName]->text();
}

QLabel* CFixedStatusBar::PaneLabel(Pane pane) const
{
    return m_panes[pane - PaneName];
}

bool CFixedStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const QLabel* pane : m_panes) {
            if (watched == pane && pane->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                emit PlacePaneClicked();
                break;
            }
        }
    }
    return QStatusBar::eventFilter(watched, event);
}
