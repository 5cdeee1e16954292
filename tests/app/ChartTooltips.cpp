// The started program's chart shows a tooltip while the pointer rests on an
// object.

#include "MainFrame.h"
#include "OrbeluneApp.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(ChartTooltips, TheStartedChartShowsThemOverAStar)
{
    // The program on its shipped data.
    const CProgramFolderOverride shipped(QStringLiteral(ORBELUNE_SOURCE_DIR));
    auto* app = qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->MainFrame();
    COrbeluneView* view = frame->GetActiveView();
    app->Document()->m_prefsTips = 1;

    // The chart as the next paint draws it, at the view's size.
    QImage image(view->size(), QImage::Format_RGB32);
    view->RenderToImage(image);
    ASSERT_GT(view->Hits().m_starHits.count, 0) << "stars are on the started chart";
    QPoint point(-1, -1);
    for (int i = 0; i < view->Hits().m_starHits.count && !view->rect().contains(point); ++i)
        point = QPoint(view->Hits().m_starHits[i].x, view->Hits().m_starHits[i].y);
    ASSERT_TRUE(view->rect().contains(point));

    QHelpEvent rest(QEvent::ToolTip, point, view->mapToGlobal(point));
    QCoreApplication::sendEvent(view, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Magnitude: "))) << QToolTip::text().toStdString();
    QToolTip::hideText();

    QTimer::singleShot(0, frame, &QWidget::close);
    EXPECT_EQ(app->exec(), 0);
}
