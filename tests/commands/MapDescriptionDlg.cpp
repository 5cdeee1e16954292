// Map > Description: the chart's text and the preference that shows it.

#include "MapDescriptionDlg.h"

#include "OrbeluneDoc.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

void AnswerDescriptionDialog(std::function<void(CMapDescDlg&)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)] {
        auto* dialog = qobject_cast<CMapDescDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

} // namespace

TEST(MapDescription, OkStoresTheTextAndThePreferenceCancelKeepsThem)
{
    COrbeluneDoc doc;
    doc.m_mapDesc = QStringLiteral("Two lines\r\nof text");
    doc.m_prefsShowMapDesc = 1;

    // The text is edited with plain line ends; Cancel changes nothing.
    QString shown;
    bool shownChecked = false;
    AnswerDescriptionDialog([&](CMapDescDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Map Description"));
        shown = dialog.DescriptionEdit()->toPlainText();
        shownChecked = dialog.ShowOnOpenBox()->isChecked();
        dialog.DescriptionEdit()->setPlainText(QStringLiteral("gone"));
        dialog.ShowOnOpenBox()->setChecked(false);
        dialog.reject();
    });
    OnMapDescription(doc, nullptr);
    EXPECT_EQ(shown, QStringLiteral("Two lines\nof text"));
    EXPECT_TRUE(shownChecked);
    EXPECT_EQ(doc.m_mapDesc, QStringLiteral("Two lines\r\nof text"));
    EXPECT_EQ(doc.m_prefsShowMapDesc, 1);

    // OK: a new text is kept with the chart's line ends, the preference at once.
    AnswerDescriptionDialog([](CMapDescDlg& dialog) {
        dialog.DescriptionEdit()->setPlainText(QStringLiteral("Orion\nand Taurus ✶"));
        dialog.ShowOnOpenBox()->setChecked(false);
        dialog.accept();
    });
    OnMapDescription(doc, nullptr);
    EXPECT_EQ(doc.m_mapDesc, QStringLiteral("Orion\r\nand Taurus ✶"));
    EXPECT_EQ(doc.m_prefsShowMapDesc, 0);
}

TEST(MapDescription, AnUnchangedTextIsKeptExactly)
{
    // A text with other line ends (a file written elsewhere) is not rewritten
    // by an OK that did not touch it.
    CMapDescDlg dialog;
    dialog.m_description = QStringLiteral("one\ntwo\r\nthree");
    dialog.m_showOnOpen = 1;
    dialog.UpdateData(false);
    dialog.accept();
    EXPECT_EQ(dialog.m_description, QStringLiteral("one\ntwo\r\nthree"));
    EXPECT_EQ(dialog.m_showOnOpen, 1);
}
