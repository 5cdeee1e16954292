#include "RegistryKey.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class RegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = SettingsFile();
        SetSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
    }
    void TearDown() override { SetSettingsFile(m_previous); }

    // Writes a raw value straight into the store, as a hand-edited file would.
    void Plant(const QString& section, const QString& name, const QVariant& value)
    {
        QSettings raw(SettingsFile(), QSettings::IniFormat);
        raw.setValue(section + u'/' + name, value);
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(RegistryKeyTest, RoundTripsEveryKind)
{
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Deep-Sky Objects")));
        key.Write(QStringLiteral("Int"), -42);
        key.Write(QStringLiteral("Color0"), 0x00FFEEDDu);
        key.Write(QStringLiteral("Flag"), true);
        key.Write(QStringLiteral("Fov"), 0.1 + 0.2);
        key.Write(QStringLiteral("Title"), QStringLiteral("Orion, “tonight” – 200 chars? ") + QString(200, u'x'));
    }
    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Deep-Sky Objects")));
    int i = 0;
    unsigned color = 0;
    bool flag = false;
    double fov = 0;
    QString title;
    EXPECT_TRUE(key.Read(QStringLiteral("Int"), i));
    EXPECT_TRUE(key.Read(QStringLiteral("Color0"), color));
    EXPECT_TRUE(key.Read(QStringLiteral("Flag"), flag));
    EXPECT_TRUE(key.Read(QStringLiteral("Fov"), fov));
    EXPECT_TRUE(key.Read(QStringLiteral("Title"), title));
    EXPECT_EQ(i, -42);
    EXPECT_EQ(color, 0x00FFEEDDu);
    EXPECT_TRUE(flag);
    EXPECT_EQ(fov, 0.1 + 0.2);
    EXPECT_EQ(title.size(), 230);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Orion, “tonight”")));
}

TEST_F(RegistryKeyTest, MissingOrWrongKindKeepsTheDefault)
{
    Plant(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("wide"));
    Plant(QStringLiteral("View"), QStringLiteral("Width"), QStringLiteral("99999999999"));
    Plant(QStringLiteral("View"), QStringLiteral("Flag"), QStringLiteral("7"));
    Plant(QStringLiteral("View"), QStringLiteral("List"), QStringList { QStringLiteral("a"), QStringLiteral("b") });

    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("View")));
    double fov = 90.0;
    int width = 1024;
    bool flag = true;
    QString list = QStringLiteral("default");
    int missing = 5;
    EXPECT_FALSE(key.Read(QStringLiteral("Fov"), fov));
    EXPECT_FALSE(key.Read(QStringLiteral("Width"), width));
    EXPECT_FALSE(key.Read(QStringLiteral("Flag"), flag));
    EXPECT_FALSE(key.Read(QStringLiteral("List"), list));
    EXPECT_FALSE(key.Read(QStringLiteral("Missing"), missing));
    EXPECT_EQ(fov, 90.0);
    EXPECT_EQ(width, 1024);
    EXPECT_TRUE(flag);
    EXPECT_EQ(list, QStringLiteral("default"));
    EXPECT_EQ(missing, 5);
}

TEST_F(RegistryKeyTest, SectionsAreSeparate)
{
    {
        CRegistryKey stars;
        ASSERT_TRUE(CreateRegistryKey(stars, QStringLiteral("Stars")));
        stars.Write(QStringLiteral("Show"), 1);
    }
    CRegistryKey planets;
    ASSERT_TRUE(CreateRegistryKey(planets, QStringLiteral("Planets")));
    int show = 0;
    EXPECT_FALSE(planets.Read(QStringLiteral("Show"), show));
    EXPECT_TRUE(QFile::exists(SettingsFile()));
}

TEST(RegistryKey, ClosedKeyReadsAndWritesNothing)
{
    CRegistryKey key;
    int value = 3;
    key.Write(QStringLiteral("A"), 1);
    EXPECT_FALSE(key.IsOpen());
    EXPECT_FALSE(key.Read(QStringLiteral("A"), value));
    EXPECT_EQ(value, 3);
}
