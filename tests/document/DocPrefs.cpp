/*
 * Tests that the document's preference defaults follow the default locale and that stored
 * preferences override them. The first test checks the built-in values under a UK English locale.
 * It then plants stored orders and switches to a German locale, showing that loaded date and time
 * orders come from the store while the separators still come from the locale. The second test
 * checks that restoring defaults writes the locale's date order back to the store and leaves
 * unread values absent, so a later load still matches the built-in defaults.
 */
#include "DocTestSupport.h"

using DocPrefsTest = CDocStoreTest;

TEST_F(DocPrefsTest, LocaleGivesTheFormatsUntilTheStoreHoldsThem)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    COrbeluneDoc doc;
    doc.SetDefaultPreferences();
    EXPECT_EQ(doc.m_prefsDateFormat, 1);
    EXPECT_EQ(doc.m_prefsTimeFormat, 1);
    EXPECT_EQ(doc.m_prefsMeasureFormat, 0);
    EXPECT_EQ(doc.m_dateSeparator, QStringLiteral("/"));
    EXPECT_EQ(doc.m_prefsUseClockUpdate, 1);
    EXPECT_EQ(doc.m_prefsTips, 1);
    EXPECT_EQ(doc.m_prefsSaveOnExit, 0);

    Plant(QStringLiteral("Preferences"), QStringLiteral("DateFormat"), 2);
    Plant(QStringLiteral("Preferences"), QStringLiteral("TimeFormat"), 0);
    Plant(QStringLiteral("Preferences"), QStringLiteral("Tips"), 0);
    // The separators follow the locale even when the orders come from the store.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The defaults are set again after the locale change, so the separators are recomputed from
    // the German locale before the stored orders are loaded over them.
    doc.SetDefaultPreferences();
    doc.LoadPreferences();
    EXPECT_EQ(doc.m_prefsDateFormat, 2);
    EXPECT_EQ(doc.m_prefsTimeFormat, 0);
    EXPECT_EQ(doc.m_prefsTips, 0);
    EXPECT_EQ(doc.m_dateSeparator, QStringLiteral("."));
    EXPECT_EQ(doc.m_timeSeparator, QStringLiteral(":"));
}

TEST_F(DocPrefsTest, RestoringDefaultsRewritesTheLocaleOrder)
{
    Plant(QStringLiteral("Preferences"), QStringLiteral("DateFormat"), 2);
    COrbeluneDoc doc;
    SetAllDefaults(doc);
    LoadAll(doc);
    EXPECT_EQ(doc.m_prefsDateFormat, 2);

    doc.RestoreDefaultSettings();
    EXPECT_EQ(doc.m_prefsDateFormat, 0); // U.S. English: month/day/year
    EXPECT_EQ(Stored(QStringLiteral("Preferences"), QStringLiteral("DateFormat")).toString(),
              QStringLiteral("0"));
    // The others were missing when read, and stay so: they read back as
    // their built-in values all the same.
    COrbeluneDoc next;
    SetAllDefaults(next);
    LoadAll(next);
    COrbeluneDoc builtIn;
    SetAllDefaults(builtIn);
    EXPECT_EQ(Snapshot(next), Snapshot(builtIn)) << DescribeDifferences(Snapshot(builtIn), Snapshot(next)).toStdString();
}
