#include "DocTestSupport.h"

#include "RegistryKey.h"
#include "SettingsTable.h"

#include <QSettings>

using DocColorsTest = CDocStoreTest;

// Each group's default block holds its items, the schemes of one item together.
TEST_F(DocColorsTest, DefaultBlocksFitTheirItems)
{
    COrbeluneDoc doc;
    for (const SColorSection& section : ColorSections())
        EXPECT_EQ(section.defaultBlock(doc).size(), section.items.size() * kColorSchemeCount)
            << section.name;
    for (const SFontSection& section : FontSections())
        EXPECT_EQ(section.defaultBlock(doc).size(), section.items.size() * kFontSchemeCount)
            << section.name;
}

TEST_F(DocColorsTest, DefaultsAreTheBuiltInSchemes)
{
    COrbeluneDoc doc;
    doc.SetDefaultColors();
    doc.SetDefaultFonts();

    // Colours are kept red in the low byte: #FF6600 is 0x0066FF.
    const COLORREF globular[] = { 0x0000FFFF, 0x000066FF, 0x000000CC };
    for (int scheme = 0; scheme < kColorSchemeCount; ++scheme)
        EXPECT_EQ(doc.m_dsosGlobularClusterColor[scheme], globular[scheme]);
    EXPECT_EQ(doc.m_dsosDefaultColors[2 * 3 + 1], 0x000066FFu);
    EXPECT_EQ(doc.m_backgroundDayColor[0], 0x00FF0000u);
    EXPECT_EQ(doc.m_pageBackgroundColor, 0x00FFFFFFu);
    EXPECT_EQ(doc.m_pageDefaultColors[5], 0x00FFFFFFu);
    EXPECT_EQ(doc.m_milkyWayLevel2Color[2], 0x0000008Cu);
    EXPECT_EQ(doc.m_compassRoseCardinalArrowColor[1], 0x00FF9900u);

    const SLogFont compassPoints = DefaultFont(12, 700);
    EXPECT_EQ(doc.m_linesCompassPointFont[0], compassPoints);
    EXPECT_EQ(doc.m_linesCompassPointFont[1], compassPoints);
    EXPECT_EQ(doc.m_linesDefaultFonts[1], compassPoints);
    EXPECT_EQ(doc.m_linesDefaultFonts[2], DefaultFont(8, 400));
    EXPECT_EQ(doc.m_pageTitleFont, DefaultFont(10, 700));
    EXPECT_EQ(doc.m_compassRoseLabelFont[1].lfHeight, 10);
    EXPECT_EQ(doc.m_constelsLabelFont[0].lfFaceName, QStringLiteral("Tahoma"));
}

TEST_F(DocColorsTest, EveryColourAndFontIsStored)
{
    COrbeluneDoc doc;
    doc.SetDefaultColors();
    doc.SetDefaultFonts();
    doc.SaveColors();
    doc.SaveFonts();

    QSettings raw(SettingsFile(), QSettings::IniFormat);
    int colors = 0;
    int fonts = 0;
    for (const QString& key : raw.allKeys()) {
        colors += key.contains(QStringLiteral("Color")) ? 1 : 0;
        fonts += key.contains(QStringLiteral("Font")) ? 1 : 0;
    }
    EXPECT_EQ(colors, 198);
    EXPECT_EQ(fonts, 28);
    EXPECT_EQ(raw.value(QStringLiteral("Coordinate-System Lines/CompassPointFont1")).toString(),
              QStringLiteral("12,700,0,0,0,Tahoma"));
    EXPECT_EQ(raw.value(QStringLiteral("Pages/TitleColor")).toString(), QStringLiteral("0"));
}

// A stored colour replaces only its own scheme, and never the default block.
TEST_F(DocColorsTest, OneSchemeChangesAlone)
{
    Plant(QStringLiteral("Stars"), QStringLiteral("LabelColor2"), 0x0000FF00u);
    COrbeluneDoc doc;
    doc.SetDefaultColors();
    doc.LoadColors();
    EXPECT_EQ(doc.m_starsLabelColor[2], 0x0000FF00u);
    EXPECT_EQ(doc.m_starsLabelColor[0], ColorFromHex(0xCCCCCC));
    EXPECT_EQ(doc.m_starsLabelColor[1], ColorFromHex(0x333333));
    EXPECT_EQ(doc.m_starsDefaultColors[2 * 3 + 2], ColorFromHex(0x990000));
    EXPECT_EQ(doc.m_dsosLabelColor[2], ColorFromHex(0x990000));
}

TEST_F(DocColorsTest, RestoringColoursLeavesTheFonts)
{
    COrbeluneDoc doc;
    doc.SetDefaultColors();
    doc.SetDefaultFonts();
    doc.m_planetsMarsColor[0] = 0x123456;
    doc.m_planetsLabelFont[0].lfHeight = 20;
    doc.RestoreDefaultColors();
    EXPECT_EQ(doc.m_planetsMarsColor[0], ColorFromHex(0xFF6666));
    EXPECT_EQ(doc.m_planetsLabelFont[0].lfHeight, 20);
    EXPECT_EQ(Stored(QStringLiteral("Planets"), QStringLiteral("MarsColor0")).toUInt(),
              ColorFromHex(0xFF6666));
    EXPECT_FALSE(Stored(QStringLiteral("Planets"), QStringLiteral("LabelFont0")).isValid());

    doc.RestoreDefaultFonts();
    EXPECT_EQ(doc.m_planetsLabelFont[0].lfHeight, 8);
    EXPECT_TRUE(Stored(QStringLiteral("Planets"), QStringLiteral("LabelFont0")).isValid());
}
