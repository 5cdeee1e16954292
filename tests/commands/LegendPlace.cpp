// Where the legend window is kept from one opening to the next, and that a
// legend closed where it opened leaves a place another instance of the
// program saved meanwhile.

#include "SheetTestSupport.h"

#include "LegendWnd.h"
#include "OrbeluneView.h"
#include "RegistryKey.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

int Stored(const char* name)
{
    CRegistryKey key;
    int value = -1000;
    if (CreateRegistryKey(key, QStringLiteral("Legend")))
        key.Read(QString::fromLatin1(name), value);
    return value;
}

} // namespace

TEST_F(CSheetTest, TheLegendKeepsItsPlaceAndLeavesOneSavedMeanwhileByAnotherInstance)
{
    const auto night = [] { return false; };
    QPoint builtIn;
    {
        // None stored: the legend opens where it is made, and closed there
        // it has nothing of its own to write.
        CLegendDlg legend(*m_doc, m_view->StarSprites(), night);
        builtIn = legend.pos();
    }
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Legend")));
        EXPECT_FALSE(key.Contains(QStringLiteral("Left")));
        EXPECT_FALSE(key.Contains(QStringLiteral("Top")));
    }
    {
        CLegendDlg legend(*m_doc, m_view->StarSprites(), night);
        EXPECT_EQ(legend.pos(), builtIn);
        // The other instance's save replaces the file behind this one's back.
        QSettings other(SettingsFile(), QSettings::IniFormat);
        other.setValue(QStringLiteral("Legend/Left"), 300);
        other.setValue(QStringLiteral("Legend/Top"), 200);
    }
    EXPECT_EQ(Stored("Left"), 300);
    EXPECT_EQ(Stored("Top"), 200);

    // Opened again, it is there; moved, its new place is kept.
    {
        CLegendDlg legend(*m_doc, m_view->StarSprites(), night);
        EXPECT_EQ(legend.pos(), QPoint(300, 200));
        legend.move(builtIn);
    }
    EXPECT_EQ(Stored("Left"), builtIn.x());
    EXPECT_EQ(Stored("Top"), builtIn.y());
}
