// How the sheets behave beyond carrying values: the checks of typed numbers,
// the remembered page, the scheme a Colors page opens on, the restore
// buttons, the Telrad button, and what OK does to the chart.

#include "SheetTestSupport.h"

#include "ColorDlg.h"
#include "ColorPreviewCtrl.h"
#include "ColorsPage.h"
#include "DataExchange.h"
#include "FixedPropertyPage.h"
#include "FontPreviewCtrl.h"
#include "FontsPage.h"
#include "PreferencesSheet.h"
#include "RegistryKey.h"
#include "SettingsCommands.h"
#include "SettingsSheets.h"
#include "StringTable.h"
#include "UpDownEdit.h"
#include "WindowUtilities.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

namespace S = SheetCommand;

// Returns the control itself when it is a line edit, or else the first line edit found among its
// descendants, so a field built as a composite widget (for example a spin box) can still be
// checked for its selected text. A null control yields null.
QLineEdit* LineEditOf(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line;
    return control != nullptr ? control->findChild<QLineEdit*>() : nullptr;
}

// Picks a scheme in the combo box 4722 on the given page. Qt's setCurrentIndex alone does not emit
// activated, which is the signal a user's choice sends, so emitting it here makes anything
// connected to activated react as it would to a click.
void ChooseScheme(CFixedPropertySheet& sheet, int page, int scheme)
{
    auto* combo = qobject_cast<QComboBox*>(ControlOn(sheet, page, 4722));
    // ASSERT_NE in a void helper returns from this helper only, not from the calling test. The
    // caller goes on, so a missing combo shows up as later failures as well.
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(scheme);
    emit combo->activated(scheme);
}

} // namespace

// --- Checks of typed numbers ----------------------------------------------------

TEST_F(CSheetTest, ANumberOutOfRangeKeepsTheSheetOpenOnItsFieldUntilCorrected)
{
    // One checked field per row. command and page locate the sheet and its tab, control is the
    // field, bad is the text typed first, message and bounds give the expected warning and the
    // arguments formatted into it, and good is the corrected text. member reads the document field
    // back so that it can be compared with stored.
    struct Case {
        int command;
        int page;
        int control;
        const char* bad;
        int message;
        QStringList bounds;
        const char* good;
        std::function<double(const COrbeluneDoc&)> member;
        double stored;
    };
    // Worked example from the first row: on the Stars sheet, page 1, "100" is above 99.9, so the
    // warning is given the bounds -99.9 and 99.9; "99.9" is then accepted and read back as 99.9.
    // Rows whose bounds are empty ("abc", "") expect the plain number or integer message.
    const Case cases[] = {
        // The stars' and deep-sky objects' limits may be negative...
        {S::kStars, 1, 4483, "100", kMsgEnterNumberBetween, {"-99.9", "99.9"}, "99.9",
         [](const COrbeluneDoc& d) { return d.m_starsLabelMagLim; }, 99.9},
        {S::kDeepSkyObjects, 0, 4236, "-100", kMsgEnterNumberBetween, {"-99.9", "99.9"}, "-99.9",
         [](const COrbeluneDoc& d) { return d.m_dsosDarkNebulaMagLim; }, -99.9},
        // ...the solar system's may not.
        {S::kPlanets, 1, 4483, "-1", kMsgEnterNumberBetween, {"0", "99"}, "0",
         [](const COrbeluneDoc& d) { return d.m_planetsLabelMagLim; }, 0.0},
        {S::kComets, 1, 4483, "abc", kMsgEnterNumber, {}, "12",
         [](const COrbeluneDoc& d) { return d.m_cometsLabelMagLim; }, 12.0},
        {S::kStars, 0, 4862, "1000", kMsgEnterIntegerBetween, {"0", "999"}, "999",
         [](const COrbeluneDoc& d) { return d.m_starsVectorFactor; }, 999},
        {S::kFinderCircles, 0, 4185, "60", kMsgEnterIntegerBetween, {"0", "59"}, "0",
         [](const COrbeluneDoc& d) { return d.m_finderCirclesCircle1Min; }, 0},
        {S::kFinderCircles, 0, 4183, "", kMsgEnterInteger, {}, "90",
         [](const COrbeluneDoc& d) { return d.m_finderCirclesCircle1Deg; }, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << ", control " << c.control);
        // Each case starts from a reset fixture and a fresh recorder, so the message count begins
        // at zero for every row.
        Reset();
        CMessageRecorder messages;
        WhenSheetOpens([&](CFixedPropertySheet& sheet) {
            // The tab is clicked only when the sheet did not already open on the row's page.
            if (sheet.ActivePageIndex() != c.page)
                ClickTab(sheet, c.page);
            QWidget* field = ControlOn(sheet, c.page, c.control);
            TypeInto(field, QString::fromLatin1(c.bad));
            PressOk(sheet);
            // OK with a rejected value must leave the sheet open. The asserts stop this callback
            // at the first wrong step.
            ASSERT_TRUE(sheet.isVisible());
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].id, c.message);
            EXPECT_EQ(messages.Messages()[0].text, FormatString(c.message, c.bounds));
            EXPECT_EQ(sheet.ActivePageIndex(), c.page);
            // The whole rejected text is selected in its field, so typing replaces it. For the
            // empty-text row this compares two empty strings.
            EXPECT_EQ(LineEditOf(field)->selectedText(), QString::fromLatin1(c.bad));

            // The second OK, with a valid value, closes the sheet, so RunSettingsSheet returns
            // true and the value is stored.
            TypeInto(field, QString::fromLatin1(c.good));
            PressOk(sheet);
        });
        EXPECT_TRUE(RunSettingsSheet(c.command, *m_doc, m_view.get(), nullptr));
        EXPECT_EQ(c.member(*m_doc), c.stored);
        // The count is still one after the sheet closes, which shows the valid value raised no
        // second message.
        EXPECT_EQ(messages.Messages().size(), 1u);
    }
}

// On the Planets sheet, "-1" is below the lower bound 0. Leaving the page by a tab is refused with
// one message and page 1 stays active. After "5" is typed, the same tab click succeeds.
TEST_F(CSheetTest, ABadNumberAlsoKeepsItsPageWhenAnotherTabIsChosen)
{
    CMessageRecorder messages;
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        ClickTab(sheet, 1);
        TypeInto(ControlOn(sheet, 1, 4483), QStringLiteral("-1"));
        ClickTab(sheet, 2);
        EXPECT_EQ(sheet.ActivePageIndex(), 1);
        // Ids() must hold exactly this one message, not just include it.
        ASSERT_EQ(messages.Ids(), std::vector<int>{kMsgEnterNumberBetween});
        TypeInto(ControlOn(sheet, 1, 4483), QStringLiteral("5"));
        ClickTab(sheet, 2);
        EXPECT_EQ(sheet.ActivePageIndex(), 2);
        PressCancel(sheet);
    });
    // Cancel discards the typed 5, so the document keeps its starting 6.0.
    EXPECT_FALSE(RunSettingsSheet(S::kPlanets, *m_doc, m_view.get(), nullptr));
    EXPECT_EQ(m_doc->m_planetsLabelMagLim, 6.0);
    // The page shown at Cancel is the one the sheet opens on next.
    EXPECT_EQ(NextSheetPage(S::kPlanets), 2);
}

// 0 is one below the allowed range, so OK is refused and the warning text names 1 and 999. 999 is
// the upper bound and is accepted.
TEST_F(CSheetTest, TheClockUpdateIntervalIsAWholeNumberOfSecondsFrom1To999)
{
    CMessageRecorder messages;
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        TypeInto(ControlOn(sheet, 0, 4856), QStringLiteral("0"));
        PressOk(sheet);
        ASSERT_TRUE(sheet.isVisible());
        TypeInto(ControlOn(sheet, 0, 4856), QStringLiteral("999"));
        PressOk(sheet);
    });
    EXPECT_TRUE(RunPreferencesSheet(*m_doc, m_view.get(), nullptr));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, QStringLiteral("Enter an integer between 1 and 999."));
    EXPECT_EQ(m_doc->m_prefsUseClockUpdate, 999);
}

// ParseIntegerText accepts surrounding blanks (" 42 " gives 42). On every failing text it leaves
// the output as it was, which is why -7 is set again and then checked. "99999999999" is refused
// because it is larger than a 32-bit int holds.
TEST(DataExchange, TextsThatAreAndAreNotNumbers)
{
    int integer = -7;
    EXPECT_TRUE(ParseIntegerText(QStringLiteral(" 42 "), integer));
    EXPECT_EQ(integer, 42);
    for (const char* bad : {"", " ", "4 2", "4.0", "x", "99999999999"}) {
        integer = -7;
        EXPECT_FALSE(ParseIntegerText(QString::fromLatin1(bad), integer)) << bad;
        EXPECT_EQ(integer, -7);
    }
    // ParseNumberText refuses a comma as the decimal mark, infinity and NaN by name, and "1e999",
    // which overflows a double. The output is not checked after a failure here.
    double number = 0.0;
    EXPECT_TRUE(ParseNumberText(QStringLiteral("-6.5"), number));
    EXPECT_EQ(number, -6.5);
    for (const char* bad : {"", "6,5", "inf", "nan", "1e999", "six"})
        EXPECT_FALSE(ParseNumberText(QString::fromLatin1(bad), number)) << bad;
    // FormatNumberText drops a zero fraction, so 10.0 is written as "10" while 6.5 keeps its
    // digits.
    EXPECT_EQ(FormatNumberText(6.5), QStringLiteral("6.5"));
    EXPECT_EQ(FormatNumberText(-99.9), QStringLiteral("-99.9"));
    EXPECT_EQ(FormatNumberText(10.0), QStringLiteral("10"));
}

// --- Pages ----------------------------------------------------------------------

TEST_F(CSheetTest, EachSheetOpensOnThePageLastShownThisRun)
{
    // Sequence: Stars opens on page 0 and closes with OK on page 3; it then opens on 3 and closes
    // with Cancel on page 1. Comets still opens on 0, and Stars' next page is 1. So the page is
    // remembered per sheet and on both OK and Cancel.
    int opened = -1;
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        opened = sheet.ActivePageIndex();
        ClickTab(sheet, 3);
        PressOk(sheet);
    });
    RunSettingsSheet(S::kStars, *m_doc, m_view.get(), nullptr);
    EXPECT_EQ(opened, 0);

    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        opened = sheet.ActivePageIndex();
        ClickTab(sheet, 1);
        PressCancel(sheet);
    });
    RunSettingsSheet(S::kStars, *m_doc, m_view.get(), nullptr);
    EXPECT_EQ(opened, 3);

    // Another sheet keeps its own page.
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        opened = sheet.ActivePageIndex();
        PressCancel(sheet);
    });
    RunSettingsSheet(S::kComets, *m_doc, m_view.get(), nullptr);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(NextSheetPage(S::kStars), 1);

    // The preferences too.
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        ClickTab(sheet, 2);
        PressCancel(sheet);
    });
    // The Preferences sheet remembers its page in the same way: it was left on tab 2, so it
    // reopens on the tab captioned "Mouse".
    RunPreferencesSheet(*m_doc, m_view.get(), nullptr);
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        opened = sheet.ActivePageIndex();
        EXPECT_EQ(sheet.ActivePage()->Caption(), QStringLiteral("Mouse"));
        PressCancel(sheet);
    });
    RunPreferencesSheet(*m_doc, m_view.get(), nullptr);
    EXPECT_EQ(opened, 2);
}

TEST_F(CSheetTest, EverySheetHasItsPagesInOrderAndOkAndCancelOnly)
{
    // Expected page list for each sheet: Display, then Labels only when the sheet definition has
    // labels, then Colors, then Fonts only when it has fonts. Fonts is therefore always the last
    // page when present, which the font tests rely on.
    for (const SSettingsSheet& def : SettingsSheets()) {
        SCOPED_TRACE(def.caption);
        QStringList captions;
        bool okShown = false;
        WhenSheetOpens([&](CFixedPropertySheet& sheet) {
            for (int i = 0; i < sheet.PageCount(); ++i)
                captions << sheet.Page(i)->Caption();
            EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8(def.caption));
            okShown = sheet.OkButton()->isVisible() && sheet.CancelButton()->isVisible();
            // No Apply and no Help: the sheet's own buttons are OK and Cancel.
            QStringList own;
            // Only direct children of the sheet are collected, so the buttons inside its pages are
            // not counted. The list must be exactly OK then Cancel.
            for (const QPushButton* button : sheet.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
                own << button->text();
            EXPECT_EQ(own, QStringList({QStringLiteral("OK"), QStringLiteral("Cancel")}));
            PressCancel(sheet);
        });
        RunSettingsSheet(def.commandId, *m_doc, m_view.get(), nullptr);
        QStringList expected {QStringLiteral("Display")};
        if (!def.labels.empty())
            expected << QStringLiteral("Labels");
        expected << QStringLiteral("Colors");
        if (!def.fonts.empty())
            expected << QStringLiteral("Fonts");
        EXPECT_EQ(captions, expected);
        EXPECT_TRUE(okShown);
    }
    // The number of sheet definitions is fixed at 14.
    EXPECT_EQ(SettingsSheets().size(), 14u);
}

// On the Stars Labels page, controls 4495 and 4484 are clicked. The limit field 4483 must stay
// enabled afterwards, and after OK its typed 7.25 is stored along with labels on and mode 0.
TEST_F(CSheetTest, NoControlOfAPageEnablesOrDisablesAnother)
{
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        ClickTab(sheet, 1);
        QWidget* labels = ControlOn(sheet, 1, 4495);
        static_cast<QAbstractButton*>(labels)->click();
        static_cast<QAbstractButton*>(ControlOn(sheet, 1, 4484))->click();
        // The limit stays editable with "None" chosen, and is stored all the same.
        QWidget* limit = ControlOn(sheet, 1, 4483);
        EXPECT_TRUE(limit->isEnabled());
        TypeInto(limit, QStringLiteral("7.25"));
        PressOk(sheet);
    });
    ASSERT_TRUE(RunSettingsSheet(S::kStars, *m_doc, m_view.get(), nullptr));
    EXPECT_TRUE(m_doc->m_starsLabels);
    EXPECT_EQ(m_doc->m_starsLabelMagLimMode, 0);
    EXPECT_EQ(m_doc->m_starsLabelMagLim, 7.25);
}

TEST_F(CSheetTest, TheMilkyWaysLevelsAreNamedAsTheChartDrawsThem)
{
    // Level 1 is drawn as the band's faint outer envelope, level 5 as its
    // brightest parts (MilkyWayLayer's chart test); the boxes say so, and the
    // one that says "faintest" turns level 1 off.
    m_doc->m_milkyWayLevel1 = 1;
    // Both levels start on. Clicking the level 1 box turns only that level off, and level 5 keeps
    // its value.
    m_doc->m_milkyWayLevel5 = 1;
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        auto* level1 = static_cast<QAbstractButton*>(ControlOn(sheet, 0, 4510));
        auto* level5 = static_cast<QAbstractButton*>(ControlOn(sheet, 0, 4518));
        EXPECT_EQ(level1->text(), QStringLiteral("Level &1 outlines (faintest regions of the Milky Way)"));
        EXPECT_EQ(level5->text(), QStringLiteral("Level &5 outlines (brightest regions of the Milky Way)"));
        level1->click();
        PressOk(sheet);
    });
    ASSERT_TRUE(RunSettingsSheet(S::kMilkyWay, *m_doc, m_view.get(), nullptr));
    EXPECT_EQ(m_doc->m_milkyWayLevel1, 0);
    EXPECT_EQ(m_doc->m_milkyWayLevel5, 1);
}

// --- Colours ----------------------------------------------------------------------

TEST_F(CSheetTest, TheColorsPageOpensOnTheSchemeInUse)
{
    // The fourth field of the host is the night-vision flag. It selects which colour scheme the
    // Colors page shows at open, while the Fonts page opens on the screen scheme either way.
    for (const bool nightVision : {false, true}) {
        int colorsScheme = -1;
        int fontsScheme = -1;
        COLORREF shown = 0;
        WhenSheetOpens([&](CFixedPropertySheet& sheet) {
            auto* colors = qobject_cast<CColorsPage*>(sheet.Page(2));
            auto* fonts = qobject_cast<CFontsPage*>(sheet.Page(3));
            colorsScheme = qobject_cast<QComboBox*>(colors->Control(4722))->currentIndex();
            fontsScheme = qobject_cast<QComboBox*>(fonts->Control(4722))->currentIndex();
            // Preview 0 shows the star colour of the chosen scheme, taken from the document's
            // per-scheme array.
            shown = colors->Preview(0)->Color();
            PressCancel(sheet);
        });
        const SSheetHost host {*m_doc, m_view.get(), nullptr, nightVision, {}};
        RunSettingsSheet(S::kStars, host);
        const int expected = nightVision ? ColorSchemeNightVision : ColorSchemeScreen;
        EXPECT_EQ(colorsScheme, expected);
        EXPECT_EQ(fontsScheme, FontSchemeScreen);
        EXPECT_EQ(shown, m_doc->m_starsStarColor[expected]);
    }
}

TEST_F(CSheetTest, RestoreDefaultColorsRestoresTheChosenSchemeOfEveryItemOnly)
{
    // Every colour of every scheme changed by hand first.
    COrbeluneDoc& doc = *m_doc;
    // Nine deep-sky colour arrays, each indexed by scheme. Every entry is set to RGB(1, 2, 3) so a
    // restored value stands apart from an untouched one.
    COLORREF* items[] = {doc.m_dsosGalaxyColor, doc.m_dsosQuasarColor, doc.m_dsosGlobularClusterColor,
                         doc.m_dsosOpenClusterColor, doc.m_dsosBrightNebulaColor, doc.m_dsosDarkNebulaColor,
                         doc.m_dsosPlanetaryNebulaColor, doc.m_dsosSupernovaRemnantColor, doc.m_dsosLabelColor};
    for (COLORREF* item : items) {
        for (int scheme = 0; scheme < kColorSchemeCount; ++scheme)
            item[scheme] = RGB(1, 2, 3);
    }
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        ClickTab(sheet, 2);
        // With the Printer scheme chosen, button 4688 restores only that scheme's column of every
        // item.
        ChooseScheme(sheet, 2, ColorSchemePrinter);
        static_cast<QAbstractButton*>(ControlOn(sheet, 2, 4688))->click();
        auto* page = qobject_cast<CColorsPage*>(sheet.Page(2));
        EXPECT_EQ(page->Preview(0)->Color(), doc.m_dsosDefaultColors[ColorSchemePrinter]);
        PressOk(sheet);
    });
    ASSERT_TRUE(RunSettingsSheet(S::kDeepSkyObjects, doc, m_view.get(), nullptr));
    for (size_t item = 0; item < std::size(items); ++item) {
        EXPECT_EQ(items[item][ColorSchemeScreen], RGB(1, 2, 3));
        // The defaults are laid out three per item in scheme order, so item i's default for a
        // scheme is at i * 3 + scheme. For example, the label colour (item 8) in the Printer
        // scheme reads index 24 + ColorSchemePrinter.
        EXPECT_EQ(items[item][ColorSchemePrinter], doc.m_dsosDefaultColors[item * 3 + ColorSchemePrinter]);
        EXPECT_EQ(items[item][ColorSchemeNightVision], RGB(1, 2, 3));
    }
}

TEST_F(CSheetTest, ColorsOfAllThreeSchemesGoBackOnOkAndNoneOnCancel)
{
    // The Cancel run comes first, so these starting colours are still in the document when the OK
    // run begins.
    const COLORREF before[3] = {m_doc->m_backgroundDayColor[0], m_doc->m_backgroundDayColor[1],
                                m_doc->m_backgroundDayColor[2]};
    for (const bool ok : {false, true}) {
        WhenSheetOpens([&](CFixedPropertySheet& sheet) {
            ClickTab(sheet, 1);
            for (int scheme = 0; scheme < kColorSchemeCount; ++scheme) {
                ChooseScheme(sheet, 1, scheme);
                // A chooser handler is registered before each click. It captures the scheme by
                // value because it runs later, when the dialog opens, and answers with red 10, 20
                // or 30 for schemes 0, 1 and 2.
                WhenDialogOpens([scheme](QDialog& dialog) {
                    auto* chooser = qobject_cast<QColorDialog*>(&dialog);
                    chooser->setCurrentColor(QColor(10 * (scheme + 1), 0, 0));
                    chooser->accept();
                });
                static_cast<QAbstractButton*>(ControlOn(sheet, 1, 4248))->click();
            }
            ok ? PressOk(sheet) : PressCancel(sheet);
        });
        RunSettingsSheet(S::kBackground, *m_doc, m_view.get(), nullptr);
        for (int scheme = 0; scheme < kColorSchemeCount; ++scheme) {
            // After OK each scheme keeps the colour picked while it was chosen. After Cancel all
            // three keep their starting colours.
            const COLORREF expected = ok ? RGB(10 * (scheme + 1), 0, 0) : before[scheme];
            EXPECT_EQ(m_doc->m_backgroundDayColor[scheme], expected) << ok << scheme;
        }
    }
    // The built-in colours never change.
    EXPECT_EQ(m_doc->m_backgroundDefaultColors[3], before[0]);
}

TEST_F(CSheetTest, CustomColorsAreKeptInTheSettingsAlsoAfterCancel)
{
    // With nothing stored, custom slot 5 loads as white.
    LoadCustomColors();
    EXPECT_EQ(QColorDialog::customColor(5), QColor(Qt::white));
    // The chooser changes a custom colour and is then cancelled. Pick returns false and leaves the
    // passed colour alone, but the custom colour is still written to the "Color" section of the
    // settings.
    WhenDialogOpens([](QDialog& dialog) {
        QColorDialog::setCustomColor(5, QColor(0x11, 0x22, 0x33));
        dialog.reject();
    });
    COLORREF color = RGB(9, 9, 9);
    EXPECT_FALSE(CColorDlg::Pick(color));
    EXPECT_EQ(color, RGB(9, 9, 9));

    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Color")));
    COLORREF stored = 0;
    EXPECT_TRUE(key.Read(QStringLiteral("Custom5"), stored));
    EXPECT_EQ(stored, RGB(0x11, 0x22, 0x33));

    // A later chooser, as in a later run, offers it again.
    QColorDialog::setCustomColor(5, Qt::black);
    // Constructing a new chooser reloads the custom colours from the settings, which replaces the
    // black just set in slot 5.
    CColorDlg later;
    EXPECT_EQ(QColorDialog::customColor(5), QColor(0x11, 0x22, 0x33));
}

// The chooser writes every custom colour back when it closes. One it showed
// white because none was stored is no change of this instance's own: a
// colour another instance of the program saved while the chooser was open
// stays. One this chooser changed goes over the other's, as the later save.
TEST_F(CSheetTest, ACustomColourAnotherInstanceSavedWhileTheChooserWasOpenStays)
{
    // The inner block ends the QSettings object's life, and QSettings writes its changes out when
    // it is destroyed. So the other instance's values are in the file before this chooser closes.
    WhenDialogOpens([](QDialog& dialog) {
        {
            // The other instance's save replaces the file behind this one's back.
            QSettings other(SettingsFile(), QSettings::IniFormat);
            other.setValue(QStringLiteral("Color/Custom6"), QString::number(RGB(0x44, 0x55, 0x66)));
            other.setValue(QStringLiteral("Color/Custom7"), QString::number(RGB(1, 2, 3)));
        }
        // Only slot 7 is changed by this chooser. Slot 6 was white and unstored when it opened,
        // and slot 8 is never set.
        QColorDialog::setCustomColor(7, QColor(0x77, 0x88, 0x99));
        dialog.reject();
    });
    COLORREF color = RGB(9, 9, 9);
    EXPECT_FALSE(CColorDlg::Pick(color));

    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Color")));
    COLORREF stored = 0;
    EXPECT_TRUE(key.Read(QStringLiteral("Custom6"), stored));
    EXPECT_EQ(stored, RGB(0x44, 0x55, 0x66));
    EXPECT_TRUE(key.Read(QStringLiteral("Custom7"), stored));
    EXPECT_EQ(stored, RGB(0x77, 0x88, 0x99));
    // Custom8 was shown white with nothing stored and was not changed, so closing the chooser adds
    // no key for it.
    EXPECT_FALSE(key.Contains(QStringLiteral("Custom8")));
}

// --- Fonts ------------------------------------------------------------------------

TEST(FontHeights, PointsToDeviceUnitsAndBack)
{
    struct Case {
        int points;
        int dpi;
        int pageHeight;
    };
    // Device height is -(points × dpi / 72), rounded. For example, 9 pt at 96 dpi is 12 pixels
    // (-12), and 20 pt at 600 dpi is 166.67, rounded to -167. Converting back must give the
    // original points. For 8 pt at 96 dpi, 10.67 rounds to 11 pixels, which is 8.25 pt, rounded to
    // 8.
    const Case cases[] = {
        {9, 96, -12},   // 12 pixels on a 96-dpi screen
        {8, 96, -11},   // 10.67 rounds to 11, and 11 back to 8.25, 8
        {12, 120, -20},
        {1, 96, -1},
        {9, 600, -75},  // on a 600-dpi printer
        {20, 600, -167},
    };
    for (const Case& c : cases) {
        SLogFont font;
        font.lfHeight = c.points;
        font.lfWeight = 700;
        font.lfFaceName = QStringLiteral("Tahoma");
        const SLogFont page = ToPageFont(font, c.dpi);
        EXPECT_EQ(page.lfHeight, c.pageHeight) << c.points << " at " << c.dpi;
        EXPECT_EQ(page.lfWeight, 700);
        // The round trip must give back an equal font, with weight and face kept as well as the
        // height.
        EXPECT_EQ(ToDocumentFont(page, c.dpi), font) << c.points << " at " << c.dpi;
    }
    // A printer height as the screen shows it.
    EXPECT_EQ(PrinterHeightOnScreen(-75, SFontDevices {96, 600}), -12);
    EXPECT_EQ(PrinterHeightOnScreen(-167, SFontDevices {96, 600}), -27);
}

TEST_F(CSheetTest, EveryFontItemOfBothSchemesConvertsThroughItsDevice)
{
    const SFontDevices devices {96, 600};
    for (const SSettingsSheet& def : SettingsSheets()) {
        for (const SFontRow& row : def.fonts) {
            for (int scheme = 0; scheme < kFontSchemeCount; ++scheme) {
                SCOPED_TRACE(std::string(def.caption) + " " + row.label + " scheme " + std::to_string(scheme));
                Reset();
                // Each font member is a pointer to a per-scheme array, and 1 - scheme picks the
                // other of the two schemes. That other entry is copied first so it can be shown to
                // be untouched.
                SLogFont& target = (m_doc.get()->*row.member)[scheme];
                const SLogFont other = (m_doc.get()->*row.member)[1 - scheme];
                int shownHeight = 0;
                int pageHeight = 0;
                WhenSheetOpens([&](CFixedPropertySheet& sheet) {
                    // Fonts is the last page of every sheet that has fonts, so its index is the
                    // page count minus one.
                    const int fontsPage = sheet.PageCount() - 1;
                    ClickTab(sheet, fontsPage);
                    ChooseScheme(sheet, fontsPage, scheme);
                    auto* page = qobject_cast<CFontsPage*>(sheet.Page(fontsPage));
                    WhenDialogOpens([](QDialog& dialog) {
                        auto* chooser = qobject_cast<QFontDialog*>(&dialog);
                        QFont font = chooser->currentFont();
                        font.setPointSize(20);
                        chooser->setCurrentFont(font);
                        chooser->accept();
                    });
                    static_cast<QAbstractButton*>(page->Control(row.buttonId))->click();
                    // The page holds the font in device units of the chosen scheme's device: 20 pt
                    // is -167 on the 600-dpi printer and -27 on the 96-dpi screen. The preview
                    // always shows screen size.
                    pageHeight = page->PageFont(row.item, scheme).lfHeight;
                    shownHeight = page->Preview(row.item)->LogFont().lfHeight;
                    PressOk(sheet);
                });
                ASSERT_TRUE(RunSettingsSheet(def.commandId, SSheetHost {*m_doc, m_view.get(), nullptr, false, devices}));
                // 20 points: 27 pixels on the screen, 167 dots on the printer,
                // which the sample shows at its screen size.
                EXPECT_EQ(pageHeight, scheme == FontSchemePrinter ? -167 : -27);
                EXPECT_EQ(shownHeight, -27);
                EXPECT_EQ(target.lfHeight, 20);
                EXPECT_EQ((m_doc.get()->*row.member)[1 - scheme], other);
                // Each sheet is named after its section of the settings.
                OnPreferencesSaveSettingsNow(*m_doc);
                const QString name = row.member == &COrbeluneDoc::m_linesCompassPointFont
                    ? QStringLiteral("CompassPointFont%1").arg(scheme)
                    : QStringLiteral("LabelFont%1").arg(scheme);
                EXPECT_EQ(StoredFontPoints(QString::fromUtf8(def.caption), name), 20);
            }
        }
    }
}

TEST_F(CSheetTest, OkWithoutChangesWritesTheSameFontsBack)
{
    const SFontDevices devices {96, 600};
    for (const SSettingsSheet& def : SettingsSheets()) {
        if (def.fonts.empty())
            continue;
        // Heights of 9 pt on scheme 0 and 7 pt on scheme 1 must survive the round trip through
        // device units. For example, 7 pt at 600 dpi is 58.33, stored as 58, which converts back
        // as 6.96 and rounds to 7.
        for (const SFontRow& row : def.fonts) {
            (m_doc.get()->*row.member)[0].lfHeight = 9;
            (m_doc.get()->*row.member)[1].lfHeight = 7;
        }
        WhenSheetOpens([](CFixedPropertySheet& sheet) { PressOk(sheet); });
        ASSERT_TRUE(RunSettingsSheet(def.commandId, SSheetHost {*m_doc, m_view.get(), nullptr, false, devices}));
        for (const SFontRow& row : def.fonts) {
            EXPECT_EQ((m_doc.get()->*row.member)[0].lfHeight, 9) << def.caption;
            EXPECT_EQ((m_doc.get()->*row.member)[1].lfHeight, 7) << def.caption;
        }
    }
}

// The font chooser accepted without a change leaves the stored font exactly
// as it was (face, weight, size), even when its face is not installed and the
// chooser shows another in its place: every font item of every sheet, in both
// schemes, the built-in font and a bold italic face that no machine has.
TEST_F(CSheetTest, TheFontChooserAcceptedWithoutAChangeKeepsTheStoredFont)
{
    const SFontDevices devices {96, 600};
    SLogFont missing;
    missing.lfHeight = 11;
    missing.lfWeight = 700;
    missing.lfItalic = true;
    missing.lfFaceName = QStringLiteral("Orbelune Missing Face");
    // The face must really be absent, or the chooser would not have to substitute another and the
    // case would prove nothing.
    ASSERT_FALSE(QFontDatabase::hasFamily(missing.lfFaceName));
    for (const SSettingsSheet& def : SettingsSheets()) {
        for (const SFontRow& row : def.fonts) {
            for (int scheme = 0; scheme < kFontSchemeCount; ++scheme) {
                for (const bool builtIn : {true, false}) {
                    SCOPED_TRACE(std::string(def.caption) + " " + row.label + " scheme " + std::to_string(scheme)
                                 + (builtIn ? " built-in" : " missing face"));
                    Reset();
                    SLogFont* fonts = m_doc.get()->*row.member;
                    if (!builtIn)
                        fonts[scheme] = missing;
                    // Both schemes are copied before the run, so a change to either is caught, not
                    // just to the edited one.
                    const SLogFont before[kFontSchemeCount] = {fonts[0], fonts[1]};
                    bool chooserShown = false;
                    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
                        const int fontsPage = sheet.PageCount() - 1;
                        ClickTab(sheet, fontsPage);
                        ChooseScheme(sheet, fontsPage, scheme);
                        WhenDialogOpens([&](QDialog& dialog) {
                            chooserShown = qobject_cast<QFontDialog*>(&dialog) != nullptr;
                            // The chooser's own OK button is clicked, so the dialog closes through
                            // its normal accept path with whatever font it showed, including a
                            // substituted face.
                            auto* buttons = dialog.findChild<QDialogButtonBox*>();
                            ASSERT_NE(buttons, nullptr);
                            buttons->button(QDialogButtonBox::Ok)->click();
                        });
                        static_cast<QAbstractButton*>(ControlOn(sheet, fontsPage, row.buttonId))->click();
                        PressOk(sheet);
                    });
                    ASSERT_TRUE(RunSettingsSheet(def.commandId, SSheetHost {*m_doc, m_view.get(), nullptr, false, devices}));
                    EXPECT_TRUE(chooserShown);
                    EXPECT_EQ(fonts[0], before[0]);
                    EXPECT_EQ(fonts[1], before[1]);
                }
            }
        }
    }
}

TEST_F(CSheetTest, RestoreDefaultFontsWithPrinterRestoresBothLineFontsForPaperOnly)
{
    const SFontDevices devices {96, 600};
    // The screen and printer heights are set to different values (30 and 31), so it shows which
    // scheme was restored.
    for (SLogFont* item : {m_doc->m_linesCompassPointFont, m_doc->m_linesLabelFont}) {
        item[0].lfHeight = 30;
        item[1].lfHeight = 31;
    }
    WhenSheetOpens([](CFixedPropertySheet& sheet) {
        ClickTab(sheet, 3);
        ChooseScheme(sheet, 3, FontSchemePrinter);
        // With the Printer scheme chosen, button 4689 restores both line fonts for that scheme
        // only, and scheme 0 keeps 30.
        static_cast<QAbstractButton*>(ControlOn(sheet, 3, 4689))->click();
        PressOk(sheet);
    });
    ASSERT_TRUE(RunSettingsSheet(S::kCoordinateSystemLines, SSheetHost {*m_doc, m_view.get(), nullptr, false, devices}));
    EXPECT_EQ(m_doc->m_linesCompassPointFont[0].lfHeight, 30);
    EXPECT_EQ(m_doc->m_linesLabelFont[0].lfHeight, 30);
    EXPECT_EQ(m_doc->m_linesCompassPointFont[1], m_doc->m_linesDefaultFonts[1]);
    // The defaults are stored two per item in scheme order, so the compass-point font's printer
    // default is at index 1 and the label font's is at 3.
    EXPECT_EQ(m_doc->m_linesLabelFont[1], m_doc->m_linesDefaultFonts[3]);
}

// --- Finder circles -----------------------------------------------------------

TEST_F(CSheetTest, TelradSetsTheThreeDiametersAndKeepsWhatElseWasChanged)
{
    // These starting values differ from what the button sets, so it shows they are overwritten.
    m_doc->m_finderCirclesCircle1Deg = 7;
    m_doc->m_finderCirclesCircle3Min = 5;
    ASSERT_FALSE(m_doc->m_showFinderCircles);
    QStringList shown;
    WhenSheetOpens([&](CFixedPropertySheet& sheet) {
        CFixedPropertyPage* page = sheet.Page(0);
        // The check box is ticked and field 4187 is edited before button 4796 is pressed. The
        // button must overwrite all six diameter fields but leave the box as it was.
        static_cast<QAbstractButton*>(page->Control(4196))->click();
        TypeInto(page->Control(4187), QStringLiteral("33"));
        static_cast<QAbstractButton*>(page->Control(4796))->click();
        // The fields are read back in degree and minute pairs for circles 1 to 3.
        for (const int id : {4183, 4185, 4187, 4189, 4191, 4193})
            shown << page->FieldText(id);
        // The box ticked before the button stays ticked.
        EXPECT_TRUE(qobject_cast<QCheckBox*>(page->Control(4196))->isChecked());
        PressOk(sheet);
    });
    ASSERT_TRUE(RunSettingsSheet(S::kFinderCircles, *m_doc, m_view.get(), nullptr));
    EXPECT_EQ(shown, QStringList({"4", "0", "2", "0", "0", "30"}));
    EXPECT_TRUE(m_doc->m_showFinderCircles);
    const int diameters[] = {m_doc->m_finderCirclesCircle1Deg, m_doc->m_finderCirclesCircle1Min,
                             m_doc->m_finderCirclesCircle2Deg, m_doc->m_finderCirclesCircle2Min,
                             m_doc->m_finderCirclesCircle3Deg, m_doc->m_finderCirclesCircle3Min};
    // After OK the document holds the same six numbers the fields showed, and the ticked box turns
    // the circles on.
    EXPECT_EQ(std::vector<int>(std::begin(diameters), std::end(diameters)), (std::vector<int> {4, 0, 2, 0, 0, 30}));
}

TEST(UpDownEdit, StepsWrapAtBothEnds)
{
    struct Case {
        int maximum;
        const char* text;
        int steps;
        const char* result;
    };
    // A step past either end wraps around: 999 + 1 gives 0, and 0 - 1 gives 999. Empty text steps
    // from the minimum, so 0 + 1 gives 1. Out-of-range text steps from the nearer end, so 75 - 1
    // starts at 59 and gives 58.
    const Case cases[] = {
        {999, "999", 1, "0"},
        {999, "0", -1, "999"},
        {90, "90", 1, "0"},
        {59, "0", -1, "59"},
        {59, "30", 1, "31"},
        {59, "", 1, "1"},     // nothing typed: from the start of the range
        {59, "75", -1, "58"}, // out of range: from the end it left
    };
    for (const Case& c : cases) {
        CUpDownEdit edit;
        edit.SetRange(0, c.maximum);
        edit.SetText(QString::fromLatin1(c.text));
        edit.stepBy(c.steps);
        EXPECT_EQ(edit.Text(), QString::fromLatin1(c.result)) << c.text << " " << c.steps;
    }
    // Only digits can be typed.
    CUpDownEdit edit;
    QString text = QStringLiteral("1a");
    int pos = 0;
    EXPECT_EQ(edit.validate(text, pos), QValidator::Invalid);
    text = QStringLiteral("1000");
    EXPECT_EQ(edit.validate(text, pos), QValidator::Acceptable);
}

// --- What OK does to the chart ------------------------------------------------

TEST_F(CSheetTest, TheStarsSheetRetintsTheStarImagesOnOkOnly)
{
    // The centre pixel of one star sprite starts white.
    const QImage before = m_view->StarSprites().Sprite(-2, 11).Image();
    const auto centreColor = [this] {
        const QImage& image = m_view->StarSprites().Sprite(-2, 11).Image();
        return QColor::fromRgba(image.pixel(image.width() / 2, image.height() / 2));
    };
    EXPECT_EQ(centreColor(), QColor(Qt::white));
    // The Cancel run comes first, so the white baseline still holds for the OK run. Only after OK
    // does control 4770's red reach the sprite.
    for (const bool ok : {false, true}) {
        WhenSheetOpens([ok](CFixedPropertySheet& sheet) {
            ClickTab(sheet, 2);
            WhenDialogOpens([](QDialog& dialog) {
                qobject_cast<QColorDialog*>(&dialog)->setCurrentColor(QColor(255, 0, 0));
                dialog.accept();
            });
            static_cast<QAbstractButton*>(ControlOn(sheet, 2, 4770))->click();
            ok ? PressOk(sheet) : PressCancel(sheet);
        });
        RunSettingsSheet(S::kStars, *m_doc, m_view.get(), nullptr);
        EXPECT_EQ(centreColor(), ok ? QColor(255, 0, 0) : QColor(Qt::white)) << ok;
    }
}

TEST_F(CSheetTest, ThePlanetsSheetRetintsThePlanetImagesOnOkOnly)
{
    // The images of the bodies in their night-vision colours.
    const auto anyPixel = [this] {
        // The third argument requests the night-vision image, matching the Night Vision scheme
        // chosen on the page.
        const QImage& image = m_view->PlanetSprites().Sprite(0, 11, true).Image();
        return QColor::fromRgba(image.pixel(image.width() / 2, image.height() / 2));
    };
    const QColor before = anyPixel();
    for (const bool ok : {false, true}) {
        WhenSheetOpens([ok](CFixedPropertySheet& sheet) {
            ClickTab(sheet, 2);
            ChooseScheme(sheet, 2, ColorSchemeNightVision);
            WhenDialogOpens([](QDialog& dialog) {
                qobject_cast<QColorDialog*>(&dialog)->setCurrentColor(QColor(0, 0, 255));
                dialog.accept();
            });
            static_cast<QAbstractButton*>(ControlOn(sheet, 2, 4777))->click();
            ok ? PressOk(sheet) : PressCancel(sheet);
        });
        RunSettingsSheet(S::kPlanets, *m_doc, m_view.get(), nullptr);
        // Only inequality is checked after OK, so the test does not depend on how the blue is
        // blended into the image.
        if (ok)
            EXPECT_NE(anyPixel(), before);
        else
            EXPECT_EQ(anyPixel(), before);
    }
}

TEST_F(CSheetTest, AGridTurnedOnInTheLinesSheetIsDrawnInTheColourChosenThere)
{
    // Counts strongly blue pixels (blue above 150, red and green below 60), so grid lines can be
    // told apart from the black sky.
    const auto bluePixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                count += c.blue() > 150 && c.red() < 60 && c.green() < 60;
            }
        }
        return count;
    };
    // Turning off background variation keeps the sky black whatever the Sun's position, so the
    // count before the sheet opens can be zero.
    m_doc->m_backgroundVary = false; // a black sky, whatever the Sun does
    const QImage before = Render(400, 300);
    WhenSheetOpens([](CFixedPropertySheet& sheet) {
        // Control 4347 is clicked on page 0 and again on page 2. These are separate controls on
        // separate pages: the first turns the grid on, and the second opens the colour chooser
        // that answers blue.
        static_cast<QAbstractButton*>(ControlOn(sheet, 0, 4347))->click();
        ClickTab(sheet, 2);
        WhenDialogOpens([](QDialog& dialog) {
            qobject_cast<QColorDialog*>(&dialog)->setCurrentColor(QColor(0, 0, 255));
            dialog.accept();
        });
        static_cast<QAbstractButton*>(ControlOn(sheet, 2, 4347))->click();
        PressOk(sheet);
    });
    ASSERT_TRUE(RunSettingsSheet(S::kCoordinateSystemLines, *m_doc, m_view.get(), nullptr));
    const QImage after = Render(400, 300);
    EXPECT_EQ(bluePixels(before), 0);
    // More than 400 of the 120000 pixels must be blue, enough that drawn grid lines are needed to
    // explain them.
    EXPECT_GT(bluePixels(after), 400);
}
