#include "Asterisms.h"

#include "CatalogWriters.h"
#include "LabelFiles.h"
#include "TestDataFolder.h"
#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(Asterisms, ConstellationOfEachAsterism)
{
    const struct {
        int asterism;
        const char* constellation;
    } cases[] = {
        {0, "Orion"}, {5, "Multiple"}, {19, "Orion"}, {20, "Sagittarius"}, {21, "Sagittarius"},
        {22, "Sagittarius"}, {23, "Bootes"}, {26, "Multiple"}, {-1, ""}, {27, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAsterismConstellation(c.asterism), QLatin1String(c.constellation)) << c.asterism;
}

TEST(Asterisms, LoadsTheThreeFiles)
{
    CTestDataFolder data;
    const SAsterismFileRecord line{SPackedRaDec::FromRadians(1.0, 0.5), SPackedRaDec::FromRadians(1.2, 0.6)};
    QByteArray figures = EncodeAsterismFiguresFile({line, line, line});
    figures.chop(1);  // the last record torn
    data.Write(QStringLiteral("Asterisms/Figures.dat"), figures);
    QStringList names;
    QStringList coordinates;
    for (int i = 0; i < kAsterismCount; ++i) {
        names << (i == 3 ? QString() : QStringLiteral("Asterism %1").arg(i));
        coordinates << FormatLabelCoordinate(0.2 * i, 0.03 * i);
    }
    data.Write(QStringLiteral("Asterisms/Names.txt"), EncodeTextLines(names));
    data.Write(QStringLiteral("Asterisms/Coordinates.txt"), EncodeTextLines(coordinates));

    CMessageRecorder messages;
    CAsterisms asterisms;
    asterisms.LoadFigures(data.Path());
    asterisms.LoadNames(data.Path());
    asterisms.LoadCoordinates(data.Path());
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_EQ(asterisms.m_figures.size(), 2u);
    EXPECT_NEAR(asterisms.m_figures[1].dec2, 0.6, 1e-7);
    EXPECT_TRUE(asterisms.m_names[3].isEmpty());
    EXPECT_EQ(asterisms.m_names[26], QStringLiteral("Asterism 26"));
    EXPECT_NEAR(asterisms.m_labelDec[26], 0.78, 3e-4);

    QFile::remove(data.FullPath(QStringLiteral("Asterisms/Names.txt")));
    CAsterisms withoutNames;
    withoutNames.LoadNames(data.Path());
    ASSERT_EQ(messages.Ids(), std::vector<int>{16387});
    EXPECT_TRUE(messages.Messages()[0].text.contains(data.FullPath(QStringLiteral("Asterisms/Names.txt"))));
    EXPECT_TRUE(withoutNames.m_names[0].isNull());
}
