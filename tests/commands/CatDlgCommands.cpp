#include "CatDlgCommands.h"

#include "DownloadCatsDlg.h"
#include "MeteorShowerCatDlg.h"
#include "MeteorShowerDataDlg.h"
#include "ModalDialogs.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "OrbitCatDlg.h"
#include "RegistryKey.h"
#include "TestHttpServer.h"
#include "TestSupport.h"
#include "UrlDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three asteroids in the published layout.
QByteArray AsteroidLine(int number, const char* name, double meanAnomaly)
{
    QByteArray line = QByteArray::number(number).rightJustified(5, '0') + "    3.33  0.12 K2289 "
        + QByteArray::number(meanAnomaly, 'f', 5).rightJustified(9, ' ')
        + "   73.53163   80.26644   10.58680  0.0786358  0.21418055   2.7666190";
    line = line.leftJustified(166, ' ') + name;
    return line;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CatalogCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousSettings = SettingsFile();
        SetSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
        WriteFile(CAsteroidCatalog::GetPath(true),
                  AsteroidLine(1, "(1) Ceres", 10.0) + "\r\n" + AsteroidLine(2, "(2) Pallas", 20.0) + "\r\n"
                      + AsteroidLine(3, "(3) Juno", 30.0) + "\r\n");
        m_doc.SetDefaults();
        m_doc.SetDefaultPreferences();
        m_doc.SetDefaultColors();
        m_doc.SetDefaultFonts();
        m_doc.m_asteroidCatalog.Reload();
        m_doc.SetLocalTime(CDateTime{CDateTime::kLocal, 2024, 5, 1, 22, 0, 0});
        m_view.SetDocument(&m_doc);
        m_view.AllocateSolarSystemHitList();
        m_host.doc = &m_doc;
        m_host.view = &m_view;
    }
    void TearDown() override { SetSettingsFile(m_previousSettings); }

    void AddAsteroidPath(int index)
    {
        m_doc.AddPath({ObjectAsteroid, index, 5, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0});
    }

    QTemporaryDir m_dir;
    QString m_previousSettings;
    COrbeluneDoc m_doc;
    COrbeluneView m_view;
    SDlgCommandHost m_host;
};

} // namespace

TEST(CatalogReferences, RemapByName)
{
    const QStringList before = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("C")};
    const QStringList after = {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("B")};
    EXPECT_EQ(RemapByName(before, after, 0), -1); // gone
    EXPECT_EQ(RemapByName(before, after, 1), 0);  // the first B stays the first
    EXPECT_EQ(RemapByName(before, after, 2), 2);  // the second the second
    EXPECT_EQ(RemapByName(before, after, 3), 1);
    EXPECT_EQ(RemapByName(before, after, 4), -1);
    EXPECT_EQ(RemapByName(before, after, -1), -1);
    EXPECT_EQ(RemapByName(before, {QStringLiteral("b")}, 1), -1); // names compare exactly
}

TEST_F(CatalogCommandsTest, AReloadFollowsEveryReferenceOrClearsIt)
{
    AddAsteroidPath(0); // Ceres
    AddAsteroidPath(1); // Pallas
    const double pallasStart = m_doc.m_paths[1]->posJd[0];
    const double pallasFirst = m_doc.m_paths[1]->posCoord1[0];
    m_view.Target().m_target = {ObjectAsteroid, 1};
    m_view.Target().m_locked = true;
    m_view.Target().m_marked = true;
    m_view.Target().m_clickObject = {ObjectAsteroid, 0};
    m_view.Target().m_tipObject = {ObjectAsteroid, 2};

    // Ceres goes, Pallas moves to the end with new elements, Juno moves up.
    m_doc.SetLocalTime(CDateTime{CDateTime::kLocal, 2024, 9, 1, 3, 0, 0});
    WriteFile(CAsteroidCatalog::GetPath(true),
              AsteroidLine(3, "(3) Juno", 30.0) + "\r\n" + AsteroidLine(4, "(4) Vesta", 40.0) + "\r\n"
                  + AsteroidLine(2, "(2) Pallas", 200.0) + "\r\n");
    ReloadUserCatalog(m_doc, &m_view, DownloadCatalog::Asteroids);

    EXPECT_EQ(m_doc.m_asteroidCatalog.Count(), 3);
    EXPECT_EQ(m_view.Target().m_target.type, ObjectAsteroid);
    EXPECT_EQ(m_view.Target().m_target.index, 2);
    EXPECT_TRUE(m_view.Target().m_locked);
    EXPECT_TRUE(m_view.Target().m_marked);
    EXPECT_EQ(m_view.Target().m_clickObject.type, ObjectNone); // Ceres is gone
    EXPECT_EQ(m_view.Target().m_tipObject.index, 0);           // Juno

    // Ceres's path went; Pallas's follows it and is computed anew from the
    // new elements, over the same span of time.
    ASSERT_EQ(m_doc.m_paths.size(), 1u);
    const SPath& path = *m_doc.m_paths[0];
    EXPECT_EQ(path.objectIndex, 2);
    EXPECT_EQ(path.numPositions, 5);
    EXPECT_DOUBLE_EQ(path.posJd[0], pallasStart);
    EXPECT_NE(path.posCoord1[0], pallasFirst);
    // The document's time is as it was.
    EXPECT_EQ(m_doc.m_localTime.m_month, 9);
    EXPECT_EQ(m_doc.m_localTime.m_hour, 3);

    // Pallas gone too: the lock and the mark go with it; the hit list of the
    // shown asteroids shrinks with the catalogue.
    m_doc.m_showAsteroids = true;
    m_view.AllocateSolarSystemHitList();
    const std::size_t hits = m_view.Hits().m_solarHits.entries.size();
    ASSERT_EQ(hits, 36u + static_cast<std::size_t>(m_doc.m_asteroidCatalog.Count() + m_doc.m_cometCatalog.Count()));
    WriteFile(CAsteroidCatalog::GetPath(true), AsteroidLine(3, "(3) Juno", 30.0) + "\r\n");
    ReloadUserCatalog(m_doc, &m_view, DownloadCatalog::Asteroids);
    EXPECT_EQ(m_view.Target().m_target.type, ObjectNone);
    EXPECT_FALSE(m_view.Target().m_locked);
    EXPECT_FALSE(m_view.Target().m_marked);
    EXPECT_FALSE(m_view.Target().m_centerPending);
    EXPECT_TRUE(m_doc.m_paths.empty());
    EXPECT_EQ(m_view.Hits().m_solarHits.entries.size(), hits - 2);
}

TEST_F(CatalogCommandsTest, AnEditorDownToNothingLeavesAChartWithoutAsteroids)
{
    m_doc.m_showAsteroids = true;
    m_view.Target().m_target = {ObjectAsteroid, 0};
    m_view.Target().m_centerPending = true;
    CMessageRecorder messages;
    CModalScript script;
    script.Then<CAsteroidCatDlg>([](CAsteroidCatDlg& dlg) {
        while (dlg.List()->count() > 0) {
            dlg.List()->setCurrentRow(0);
            dlg.OnDelete();
        }
        dlg.accept();
    });
    EXPECT_TRUE(OnCatalogsAsteroidCatalog(m_host));
    EXPECT_EQ(m_doc.m_asteroidCatalog.Count(), 0);
    EXPECT_EQ(m_view.Target().m_target.type, ObjectNone);
    EXPECT_TRUE(ReadFile(CAsteroidCatalog::GetPath(false)).isEmpty());
    QImage image(320, 200, QImage::Format_RGB32);
    m_view.RenderToImage(image);
    EXPECT_TRUE(messages.Messages().empty());

    // Cancel reads nothing again.
    WriteFile(CAsteroidCatalog::GetPath(true), AsteroidLine(3, "(3) Juno", 30.0) + "\r\n");
    CModalScript cancel;
    cancel.Then<CAsteroidCatDlg>([](CAsteroidCatDlg& dlg) { dlg.reject(); });
    EXPECT_FALSE(OnCatalogsAsteroidCatalog(m_host));
    EXPECT_EQ(m_doc.m_asteroidCatalog.Count(), 0);
}

TEST_F(CatalogCommandsTest, TheMeteorShowerEditorReloadsTheDocument)
{
    WriteFile(GetMeteorShowerFilePath(true),
              "----\r\nPerseids                         PER 07/17-08/24 08/12 140.00 048 +58 59 2.2 100     \r\n");
    ReadMeteorShowerFile(m_doc.m_meteorShowers, m_doc.m_meteorShowerCount);
    m_view.Target().m_target = {ObjectMeteorShower, 0};
    CMessageRecorder messages;
    CModalScript script;
    script.Then<CMeteorShowerCatDlg>([](CMeteorShowerCatDlg& dlg) { dlg.OnAdd(); });
    script.Then<CMeteorShowerDataDlg>([](CMeteorShowerDataDlg& data) {
        data.Fields().name->setText(QStringLiteral("Leonids"));
        data.accept();
    });
    script.Then<CMeteorShowerCatDlg>([](CMeteorShowerCatDlg& dlg) { dlg.accept(); });
    EXPECT_TRUE(OnCatalogsMeteorShowerCatalog(m_host));
    EXPECT_EQ(m_doc.m_meteorShowerCount, 2);
    EXPECT_EQ(m_view.Hits().m_showerHits.entries.size(), 2u);
    // Perseids now second in the list: the target follows it.
    EXPECT_EQ(m_view.Target().m_target.index, 1);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(CatalogCommandsTest, DownloadReloadsWhatItReplaced)
{
    CTestHttpServer server;
    const QByteArray comets = "    CJ95O010  1997  3 29.6466  0.890662  0.994972  130.4139  282.7613   89.2742  "
                              "20220824  -2.0  4.0  C/1995 O1 (Hale-Bopp)                                    MPC106342\n";
    server.Route("/comets", {HttpResponse(200, "OK", comets)});
    server.Route("/showers", {HttpResponse(200, "OK", "----\nAprilLyrids")});
    SetDownloadUrl(DownloadCatalog::Comets, server.Url(QStringLiteral("/comets")));
    SetDownloadUrl(DownloadCatalog::MeteorShowers, QString());
    WriteFile(GetMeteorShowerFilePath(true), "----\r\n");
    const QByteArray asteroidsBefore = ReadFile(CAsteroidCatalog::GetPath(false));
    const int asteroidsBeforeCount = m_doc.m_asteroidCatalog.Count();

    CMessageRecorder messages;
    CModalScript script;
    script.Then<CDownloadCatsDlg>([](CDownloadCatsDlg& dlg) {
        dlg.OnDownload(DownloadCatalog::Comets);
        EXPECT_EQ(dlg.ProgressLine(DownloadCatalog::Comets)->text(), QStringLiteral("Download complete"));
        // No built-in address for the meteor showers: the dialog asks (the
        // next step answers).
        dlg.OnDownload(DownloadCatalog::MeteorShowers);
        // Not a meteor-shower catalogue: refused, and the old file stays.
        EXPECT_EQ(dlg.ProgressLine(DownloadCatalog::MeteorShowers)->text(), QStringLiteral("Download unsuccessful"));
        EXPECT_FALSE(dlg.Downloaded(DownloadCatalog::MeteorShowers));
        EXPECT_TRUE(dlg.Replaced(DownloadCatalog::Comets));
        dlg.accept();
    });
    script.Then<CUrlDlg>([&server](CUrlDlg& url) {
        EXPECT_EQ(url.windowTitle(), QStringLiteral("Meteor Shower Catalog URL"));
        EXPECT_FALSE(url.UseDefaultButton()->isEnabled());
        url.UrlField()->setText(server.Url(QStringLiteral("/showers")));
        url.accept();
    });
    OnCatalogsDownloadCatalogs(m_host);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(messages.Ids(), std::vector<int>{16613});
    EXPECT_EQ(DownloadUrl(DownloadCatalog::MeteorShowers), server.Url(QStringLiteral("/showers")));
    // Only the comets were read again.
    EXPECT_EQ(m_doc.m_cometCatalog.Count(), 1);
    EXPECT_EQ(m_doc.m_cometCatalog.Name(0), QStringLiteral("C/1995 O1 (Hale-Bopp)"));
    EXPECT_EQ(m_doc.m_asteroidCatalog.Count(), asteroidsBeforeCount);
    EXPECT_EQ(ReadFile(CAsteroidCatalog::GetPath(false)), asteroidsBefore);
    EXPECT_EQ(ReadFile(GetMeteorShowerFilePath(false)), QByteArray("----\r\n"));
}

TEST(UrlDlg, OnlyWebAddressesAndNeverAnEmptyOne)
{
    CMessageRecorder messages;
    CUrlDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("URL"));
    dlg.SetCaption(QString());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("URL"));
    dlg.SetCaption(CDownloadCatsDlg::UrlCaption(DownloadCatalog::Asteroids));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Asteroid Catalog URL"));
    dlg.SetUrl(QStringLiteral("https://example.org/mine.txt"));
    dlg.SetDefaultUrl(QStringLiteral("https://example.org/default.txt"));
    for (const char* bad : {"", "   ", "ftp://example.org/a.txt", "file:///tmp/a.txt", "example.org/a.txt"}) {
        dlg.UrlField()->setText(QString::fromLatin1(bad));
        dlg.accept();
    }
    EXPECT_EQ(messages.Ids(), std::vector<int>(5, 16615));
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.Url(), QStringLiteral("https://example.org/mine.txt"));
    dlg.OnUseDefault();
    EXPECT_EQ(dlg.UrlField()->text(), QStringLiteral("https://example.org/default.txt"));
    dlg.UrlField()->setText(QStringLiteral(" http://example.org/a b.txt "));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Url(), QStringLiteral("http://example.org/a b.txt"));

    // Use default, then Cancel: the caller's address stays.
    QString address = QStringLiteral("https://example.org/mine.txt");
    CModalScript script;
    script.Then<CUrlDlg>([](CUrlDlg& url) {
        url.OnUseDefault();
        url.reject();
    });
    EXPECT_FALSE(RunUrlDialog(nullptr, QStringLiteral("Comet Catalog URL"), address,
                              QStringLiteral("https://example.org/default.txt")));
    EXPECT_EQ(address, QStringLiteral("https://example.org/mine.txt"));
}
