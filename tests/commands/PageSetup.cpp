// The Page Setup sheet, Image Setup and the legend window's layout.

#include "ColorPreviewCtrl.h"
#include "ImageSetupDlg.h"
#include "LegendWnd.h"
#include "PageSetupDlg.h"
#include "SheetTestSupport.h"
#include "UpDownEdit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr SFontDevices kPrinterAt600 {96, 600};

} // namespace

class PageSetupTest : public CSheetTest {
protected:
    // Runs the sheet, letting `drive` act on it once it shows.
    bool Run(std::function<void(CFixedPropertySheet&)> drive, bool metric = false)
    {
        WhenSheetOpens(std::move(drive));
        return RunPageSetup(*m_doc, nullptr, m_lastPage, metric, kPrinterAt600);
    }
    int m_lastPage = 0;
};

TEST_F(PageSetupTest, MarginsShowInTheLocalesUnitAndComeBackInInches)
{
    m_doc->m_pageTop = 1.0;
    m_doc->m_pageLeft = 0.5;
    ASSERT_TRUE(Run(
        [](CFixedPropertySheet& sheet) {
            ClickTab(sheet, 1);
            EXPECT_EQ(sheet.Page(1)->FieldText(4823), QStringLiteral("2.54"));
            EXPECT_EQ(sheet.Page(1)->FieldText(4506), QStringLiteral("1.27"));
            EXPECT_EQ(static_cast<QLabel*>(sheet.Page(1)->Control(4824))->text(), QStringLiteral("centimeters"));
            TypeInto(sheet.Page(1)->Control(4823), QStringLiteral("2"));
            TypeInto(sheet.Page(1)->Control(4690), QStringLiteral("2.54"));
            PressOk(sheet);
        },
        true));
    EXPECT_NEAR(m_doc->m_pageTop, 0.787401, 1e-6);
    EXPECT_DOUBLE_EQ(m_doc->m_pageRight, 1.0);
    EXPECT_DOUBLE_EQ(m_doc->m_pageLeft, 0.5);
    // The sheet reopens on the page it closed on.
    EXPECT_EQ(m_lastPage, 1);
}

TEST_F(PageSetupTest, AMarginIsCheckedInTheUnitShown)
{
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"99.999", true}, {"100", false}, {"-1", false}, {"wide", false}, {"0", true}};
    for (const auto& c : cases) {
        CMessageRecorder messages;
        bool stayed = false;
        const bool ok = Run(
            [&](CFixedPropertySheet& sheet) {
                ClickTab(sheet, 1);
                TypeInto(sheet.Page(1)->Control(4162), QString::fromLatin1(c.text));
                PressOk(sheet);
                stayed = sheet.isVisible();
                if (stayed)
                    PressCancel(sheet);
            },
            true);
        EXPECT_EQ(ok, c.accepted) << c.text;
        EXPECT_EQ(stayed, !c.accepted) << c.text;
        EXPECT_EQ(messages.Ids().empty(), c.accepted) << c.text;
    }
}

TEST_F(PageSetupTest, FontsAreEditedInPrinterDots)
{
    // 10 points on a 600-dpi printer: 83 dots; back to 10 points.
    m_doc->m_pageTitleFont.lfHeight = 10;
    CPageSetupFontsPage page(kPrinterAt600);
    page.LoadFrom(*m_doc);
    EXPECT_EQ(page.m_fonts[0].lfHeight, -83);
    page.StoreTo(*m_doc);
    EXPECT_EQ(m_doc->m_pageTitleFont.lfHeight, 10);
}

// The font chooser accepted without a change leaves each printed font
// exactly as it was, the built-in "Tahoma" in bold too where that face is not
// installed.
TEST_F(PageSetupTest, TheFontChooserAcceptedWithoutAChangeKeepsTheStoredFont)
{
    SLogFont COrbeluneDoc::*const members[] = {&COrbeluneDoc::m_pageTitleFont, &COrbeluneDoc::m_pageNoteTextFont,
                                               &COrbeluneDoc::m_pageHeadingFont, &COrbeluneDoc::m_pageOtherTextFont};
    const int buttons[] = {4820, 4620, 4411, 4633};
    for (std::size_t item = 0; item < std::size(buttons); ++item) {
        SCOPED_TRACE(item);
        Reset();
        m_doc->m_pageHeadingFont.lfItalic = true;
        const SLogFont before = m_doc.get()->*members[item];
        bool chooserShown = false;
        ASSERT_TRUE(Run([&](CFixedPropertySheet& sheet) {
            ClickTab(sheet, 3);
            WhenDialogOpens([&](QDialog& dialog) {
                chooserShown = qobject_cast<QFontDialog*>(&dialog) != nullptr;
                auto* box = dialog.findChild<QDialogButtonBox*>();
                ASSERT_NE(box, nullptr);
                box->button(QDialogButtonBox::Ok)->click();
            });
            static_cast<QAbstractButton*>(sheet.Page(3)->Control(buttons[item]))->click();
            PressOk(sheet);
        }));
        EXPECT_TRUE(chooserShown);
        EXPECT_EQ(m_doc.get()->*members[item], before);
    }
}

TEST_F(PageSetupTest, GeneralPageKeepsLineBreaksAndTheOutputChoice)
{
    m_doc->m_pageOutputSel = 1;
    m_doc->m_prefsShowPageSetup = 0;
    ASSERT_TRUE(Run([](CFixedPropertySheet& sheet) {
        auto* colour = static_cast<QAbstractButton*>(sheet.Page(0)->Control(4637));
        EXPECT_TRUE(colour->isChecked());
        static_cast<QPlainTextEdit*>(sheet.Page(0)->Control(4820))->setPlainText(QStringLiteral("Orion\nin winter"));
        static_cast<QAbstractButton*>(sheet.Page(0)->Control(4636))->click();
        static_cast<QAbstractButton*>(sheet.Page(0)->Control(4754))->click();
        PressOk(sheet);
    }));
    EXPECT_EQ(m_doc->m_pageTitle, QStringLiteral("Orion\nin winter"));
    EXPECT_EQ(m_doc->m_pageOutputSel, 0);
    EXPECT_EQ(m_doc->m_prefsShowPageSetup, 1);
}

TEST_F(PageSetupTest, CancelKeepsEverythingAndRestoreDefaultsWritesTheBuiltInColours)
{
    const COLORREF title = RGB(1, 2, 3);
    m_doc->m_pageTitleColor = title;
    m_doc->m_pageTop = 0.25;
    EXPECT_FALSE(Run([](CFixedPropertySheet& sheet) {
        ClickTab(sheet, 2);
        static_cast<QAbstractButton*>(sheet.Page(2)->Control(4688))->click();
        ClickTab(sheet, 1);
        TypeInto(sheet.Page(1)->Control(4823), QStringLiteral("3"));
        PressCancel(sheet);
    }));
    EXPECT_EQ(m_doc->m_pageTitleColor, title);
    EXPECT_DOUBLE_EQ(m_doc->m_pageTop, 0.25);

    ASSERT_TRUE(Run([](CFixedPropertySheet& sheet) {
        ClickTab(sheet, 2);
        static_cast<QAbstractButton*>(sheet.Page(2)->Control(4688))->click();
        PressOk(sheet);
    }));
    EXPECT_EQ(m_doc->m_pageTitleColor, m_doc->m_pageDefaultColors[0]);
    EXPECT_EQ(m_doc->m_pageBackgroundColor, m_doc->m_pageDefaultColors[5]);
}

TEST(ImageSetup, SizesAreCheckedOnOk)
{
    const struct {
        const char* width;
        const char* height;
        bool accepted;
        int message;
    } cases[] = {
        {"800", "700", true, 0}, {"9999", "600", true, 0}, {"800", "500", false, 61714},
        {"799", "600", false, 61714}, {"1024", "tall", false, 61712},
    };
    for (const auto& c : cases) {
        CMessageRecorder messages;
        CImageSetupDlg dialog;
        dialog.m_sizeMode = 2;
        dialog.m_width = 1024;
        dialog.m_height = 768;
        dialog.ShowValues();
        dialog.WidthEdit()->SetText(QString::fromLatin1(c.width));
        dialog.HeightEdit()->SetText(QString::fromLatin1(c.height));
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.width << " x " << c.height;
        if (c.accepted) {
            EXPECT_EQ(dialog.m_width, QString::fromLatin1(c.width).toInt());
            EXPECT_EQ(dialog.m_height, QString::fromLatin1(c.height).toInt());
        } else {
            ASSERT_EQ(messages.Ids(), std::vector<int>({c.message})) << c.width << " x " << c.height;
            EXPECT_EQ(dialog.m_width, 1024);
        }
    }
    // The range message names the bounds.
    CMessageRecorder messages;
    CImageSetupDlg dialog;
    dialog.ShowValues();
    dialog.WidthEdit()->SetText(QStringLiteral("1000"));
    dialog.HeightEdit()->SetText(QStringLiteral("500"));
    dialog.accept();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.contains(QStringLiteral("600")));
    EXPECT_TRUE(messages.Messages()[0].text.contains(QStringLiteral("9999")));
}

TEST(LegendWindow, LayoutFromTheFontMeasures)
{
    // hx, hy, tx, ty, the three caption widths, mx, my.
    const struct {
        SLegendMetrics m;
        QSize client;
        std::array<int, 3> columns;
        std::array<int, 4> rows;
        int magnitudeRow;
        int temperatureRow;
    } cases[] = {
        // Symbols: 3 x (9 + 14) + 60 + 90 + 100 + 80 = 399; key: 77 + 4 x 75 = 377.
        {{8, 16, 6, 13, 90, 100, 80, 11, 11}, {399 + 22, 3 * (19 + 7 + 13) + 2 * (6 + 28 + 11 + 16) + 46},
         {19, 19 + 9 + 18 + 14 + 90, 19 + 9 + 18 + 14 + 90 + 9 + 18 + 14 + 100},
         {42, 63, 84, 105}, 105 + 19 + 14 + 16 + 13, 105 + 19 + 14 + 16 + 13 + 19 + 23 + 6},
        // Narrow captions: the star key sets the width (77 + 4 x 74 = 373).
        {{7, 14, 5, 12, 40, 45, 35, 10, 9}, {373 + 20, 3 * (18 + 7 + 12) + 2 * (6 + 28 + 9 + 14) + 46},
         {17, 17 + 7 + 15 + 14 + 40, 17 + 7 + 15 + 14 + 40 + 7 + 15 + 14 + 45},
         {38, 59, 80, 101}, 101 + 18 + 14 + 14 + 12, 101 + 18 + 14 + 14 + 12 + 18 + 23 + 6},
    };
    for (const auto& c : cases) {
        const SLegendWindowLayout l = ComputeLegendWindowLayout(c.m);
        EXPECT_EQ(l.client, c.client);
        EXPECT_EQ(l.columnX, c.columns);
        EXPECT_EQ(l.rowY, c.rows);
        EXPECT_EQ(l.magnitudeRowY, c.magnitudeRow);
        EXPECT_EQ(l.temperatureRowY, c.temperatureRow);
        EXPECT_EQ(l.firstStarX, 2 * c.m.tx + 11);
        EXPECT_EQ(l.starStep, 30);
    }
}
