// Map > Information: the sixteen texts and the report Copy puts on the
// clipboard.

#include "MapInformationDlg.h"

#include "TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(MapInformationDlg, ShowsTheTextsAndCopiesTheReport)
{
    SMapInfoTexts texts;
    for (int line = 0; line < kMapInfoLineCount; ++line)
        texts[line] = QStringLiteral("text %1").arg(line);
    // A place's name is shown as written, never as markup.
    texts[0] = QStringLiteral("<b>Bright & Dark</b>");

    CMapInfoDlg dialog(texts);
    dialog.show();
    for (int line = 0; line < kMapInfoLineCount; ++line)
        EXPECT_EQ(dialog.Text(line), texts[line]) << line;

    QGuiApplication::clipboard()->clear();
    auto* copy = dialog.findChild<QPushButton*>(QStringLiteral("control4234"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("&Copy"));
    QTest::mouseClick(copy, Qt::LeftButton);
    const QString report = QGuiApplication::clipboard()->text();
    EXPECT_EQ(report, MapInformationReport(texts));
    EXPECT_TRUE(report.startsWith(QStringLiteral("Map Information\r\n\r\n                              Location\r\n")));
    EXPECT_TRUE(report.endsWith(QStringLiteral("Constellation:                text 15\r\n")));
    // Copying leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}
