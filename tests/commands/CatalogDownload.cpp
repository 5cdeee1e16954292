#include "CatalogDownload.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "MeteorShower.h"
#include "RegistryKey.h"
#include "StringTable.h"
#include "TestHttpServer.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// One line of each catalogue, in the published layouts.
const QByteArray kAsteroidLine = "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  "
                                 "0.21418055   2.7666190" + QByteArray(63, ' ') + "(1) Ceres";
const QByteArray kCometLine = "    CJ95O010  1997  3 29.6466  0.890662  0.994972  130.4139  282.7613   89.2742  "
                              "20220824  -2.0  4.0  C/1995 O1 (Hale-Bopp)                                    MPC106342";
const QByteArray kShowerLine = "April Lyrids                     LYR 04/13-04/30 04/22 032.32 271 +34 49 2.1 variable";

QByteArray Lines(const QByteArray& line, int count, const char* end = "\n")
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += line + end;
    return text;
}

class CatalogDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousSettings = SettingsFile();
        SetSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
        // Short, so that the stalled transfer gives up soon.
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Download")));
        key.Write(QStringLiteral("Timeout"), 0.5);
    }
    void TearDown() override { SetSettingsFile(m_previousSettings); }

    QString WriteOldFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Only the old file and the settings: no temporary file left behind.
    QStringList FolderFiles() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    QTemporaryDir m_dir;
    QString m_previousSettings;
    CTestHttpServer m_server;
};

} // namespace

TEST_F(CatalogDownloadTest, FailuresLeaveTheOldCatalogueWholeAndSayWhy)
{
    const QByteArray good = Lines(kAsteroidLine, 3);
    const QByteArray redirectToHttps = "HTTP/1.1 301 Moved Permanently\r\nLocation: https://127.0.0.1:"
        + QByteArray::number(m_server.Port()) + "/good\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const QByteArray redirectToFtp = "HTTP/1.1 301 Moved Permanently\r\nLocation: ftp://127.0.0.1/good\r\n"
                                     "Content-Length: 0\r\nConnection: close\r\n\r\n";
    const QByteArray cutShort = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(good.size())
        + "\r\nConnection: close\r\n\r\n" + good.left(good.size() / 2);
    const QByteArray slow = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(good.size())
        + "\r\n\r\n" + good.left(100);
    m_server.Route("/good", {HttpResponse(200, "OK", good)});
    m_server.Route("/https", {redirectToHttps});
    m_server.Route("/ftp", {redirectToFtp});
    m_server.Route("/401", {HttpResponse(401, "Unauthorized", "no")});
    m_server.Route("/403", {HttpResponse(403, "Forbidden", "no")});
    m_server.Route("/404", {HttpResponse(404, "Not Found", "no")});
    m_server.Route("/408", {HttpResponse(408, "Request Timeout", "no")});
    m_server.Route("/500", {HttpResponse(500, "Internal Server Error", "no")});
    m_server.Route("/cut", {cutShort});
    m_server.Route("/slow", {slow, CTestHttpServer::Stall});
    m_server.Route("/html", {HttpResponse(200, "OK", "<html><body>Moved to our new site</body></html>\n")});
    m_server.Route("/comets", {HttpResponse(200, "OK", Lines(kCometLine, 3))});
    m_server.Route("/empty", {HttpResponse(200, "OK", "")});

    const QByteArray old = "old catalogue\r\n";
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), old);
    const QStringList filesBefore = FolderFiles();

    struct Case {
        const char* path;
        int message;
    };
    const Case cases[] = {
        {"/https", 16608},  // followed to HTTPS, where no TLS server answers
        {"/ftp", 16614},    // not a web address
        {"/401", 16602},
        {"/403", 16603},
        {"/404", 16604},
        {"/408", 16605},
        {"/500", 16606},
        {"/cut", 16610},
        {"/slow", 16609},
        {"/html", 16611},   // not an asteroid catalogue
        {"/comets", 16611}, // a catalogue, but of comets
        {"/empty", 16611},
    };
    for (const Case& c : cases) {
        CMessageRecorder messages;
        CCatalogDownload download;
        std::vector<QString> progress;
        QObject::connect(&download, &CCatalogDownload::Progress,
                         [&progress](const QString& text, qint64, qint64) { progress.push_back(text); });
        const auto outcome = download.Run(DownloadCatalog::Asteroids, m_server.Url(QString::fromLatin1(c.path)), path);
        EXPECT_EQ(outcome, CCatalogDownload::Outcome::Failed) << c.path;
        EXPECT_EQ(Bytes(path), old) << c.path;
        EXPECT_EQ(FolderFiles(), filesBefore) << c.path;
        ASSERT_EQ(messages.Ids(), std::vector<int>{c.message}) << c.path;
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.front(), QStringLiteral("Connecting"));
    }
    {
        CMessageRecorder messages;
        CCatalogDownload download;
        EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/404")), path),
                  CCatalogDownload::Outcome::Failed);
        EXPECT_EQ(messages.Messages().at(0).text, QStringLiteral("Can’t download the catalog.\n\nCode 404: Not Found."));
    }
}

TEST_F(CatalogDownloadTest, AGoodBodyReplacesTheFileWithCrLfLines)
{
    const QByteArray body = Lines(kAsteroidLine, 4);
    m_server.Route("/Soft00Bright.txt", {HttpResponse(200, "OK", body)});
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), "old\r\n");

    CMessageRecorder messages;
    CCatalogDownload download;
    std::vector<QString> progress;
    QObject::connect(&download, &CCatalogDownload::Progress,
                     [&progress](const QString& text, qint64, qint64) { progress.push_back(text); });
    EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/Soft00Bright.txt")), path),
              CCatalogDownload::Outcome::Succeeded);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Bytes(path), Lines(kAsteroidLine, 4, "\r\n"));
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.back(),
              QStringLiteral("Read %1 of %1 bytes").arg(body.size()));

    // The new file reads as the catalogue.
    std::vector<CAsteroidElems> records;
    int count = 0;
    EXPECT_TRUE(CAsteroidCatalog::Read(path, records, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(records.at(0).m_name, QStringLiteral("(1) Ceres"));
}

TEST_F(CatalogDownloadTest, RedirectsAmongWebAddressesAreFollowed)
{
    m_server.Route("/moved", {"HTTP/1.1 302 Found\r\nLocation: /Soft00Cmt.txt\r\nContent-Length: 0\r\n"
                              "Connection: close\r\n\r\n"});
    // CR LF lines already: kept as they are, no doubled CR.
    m_server.Route("/Soft00Cmt.txt", {HttpResponse(200, "OK", Lines(kCometLine, 2, "\r\n"))});
    const QString path = WriteOldFile(QStringLiteral("Comets.txt"), "old\r\n");

    CMessageRecorder messages;
    CCatalogDownload download;
    EXPECT_EQ(download.Run(DownloadCatalog::Comets, m_server.Url(QStringLiteral("/moved")), path),
              CCatalogDownload::Outcome::Succeeded);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Bytes(path), Lines(kCometLine, 2, "\r\n"));
}

TEST_F(CatalogDownloadTest, MeteorShowersKeepTheirHeaderLine)
{
    const QByteArray body = "----\n" + Lines(kShowerLine, 2);
    m_server.Route("/showers", {HttpResponse(200, "OK", body)});
    m_server.Route("/headerOnly", {HttpResponse(200, "OK", "----\n")});
    const QString path = WriteOldFile(QStringLiteral("Meteor Showers.txt"), "----\r\n");

    CMessageRecorder messages;
    CCatalogDownload download;
    EXPECT_EQ(download.Run(DownloadCatalog::MeteorShowers, m_server.Url(QStringLiteral("/headerOnly")), path),
              CCatalogDownload::Outcome::Failed);
    EXPECT_EQ(messages.Ids(), std::vector<int>{16613});
    EXPECT_EQ(download.Run(DownloadCatalog::MeteorShowers, m_server.Url(QStringLiteral("/showers")), path),
              CCatalogDownload::Outcome::Succeeded);
    std::vector<CMeteorShower> showers;
    int count = 0;
    EXPECT_TRUE(ReadMeteorShowerFile(path, showers, count));
    EXPECT_EQ(count, 2);
}

TEST_F(CatalogDownloadTest, CancelEndsTheTransferQuietly)
{
    const QByteArray good = Lines(kAsteroidLine, 3);
    m_server.Route("/slow", {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(good.size()) + "\r\n\r\n"
                                 + good.left(300),
                             CTestHttpServer::Stall});
    const QByteArray old = "old\r\n";
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), old);

    CMessageRecorder messages;
    CCatalogDownload download;
    // Cancel as soon as the first bytes are in.
    QObject::connect(&download, &CCatalogDownload::Progress, &download,
                     [&download](const QString& text, qint64, qint64) {
                         if (text.startsWith(QLatin1String("Read")))
                             download.Cancel();
                     });
    EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/slow")), path),
              CCatalogDownload::Outcome::Cancelled);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Bytes(path), old);
}

TEST_F(CatalogDownloadTest, AddressesAndTheirChecks)
{
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), "old\r\n");
    CMessageRecorder messages;
    CCatalogDownload download;
    // No address: nothing to say. Not a web address: the URL message.
    EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, QString(), path), CCatalogDownload::Outcome::Failed);
    EXPECT_TRUE(messages.Messages().empty());
    for (const char* bad : {"ftp://example.org/x.txt", "file:///etc/passwd", "not an address", "http://"}) {
        messages.Clear();
        EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, QString::fromLatin1(bad), path),
                  CCatalogDownload::Outcome::Failed)
            << bad;
        EXPECT_EQ(messages.Ids(), std::vector<int>{16600}) << bad;
    }
    EXPECT_EQ(m_server.Requests(), 0);

    // The built-in addresses; an empty stored address means the built-in one.
    EXPECT_EQ(DefaultAsteroidsUrl(2025),
              QStringLiteral("https://www.minorplanetcenter.net/iau/Ephemerides/Bright/2025/Soft00Bright.txt"));
    EXPECT_TRUE(DefaultDownloadUrl(DownloadCatalog::Asteroids)
                    .contains(QStringLiteral("/%1/").arg(QDate::currentDate().year())));
    EXPECT_EQ(DefaultDownloadUrl(DownloadCatalog::Comets),
              QStringLiteral("https://www.minorplanetcenter.net/iau/Ephemerides/Comets/Soft00Cmt.txt"));
    EXPECT_TRUE(DefaultDownloadUrl(DownloadCatalog::MeteorShowers).isEmpty());
    SetDownloadUrl(DownloadCatalog::Comets, QString());
    EXPECT_EQ(DownloadUrl(DownloadCatalog::Comets), DefaultDownloadUrl(DownloadCatalog::Comets));
    const QString longAddress = QStringLiteral("https://example.org/") + QString(300, u'a');
    SetDownloadUrl(DownloadCatalog::Comets, longAddress);
    EXPECT_EQ(DownloadUrl(DownloadCatalog::Comets), longAddress);
    EXPECT_DOUBLE_EQ(DownloadTimeoutSeconds(), 0.5);
}

TEST(CatalogDownloadRedirects, OnlyToWebAddressesAndNeverDownToPlainHttp)
{
    const QUrl http(QStringLiteral("http://example.org/a.txt"));
    const QUrl https(QStringLiteral("https://example.org/a.txt"));
    EXPECT_TRUE(IsRedirectAllowed(http, https));
    EXPECT_TRUE(IsRedirectAllowed(http, QUrl(QStringLiteral("http://mirror.example.org/a.txt"))));
    EXPECT_TRUE(IsRedirectAllowed(https, QUrl(QStringLiteral("https://mirror.example.org/a.txt"))));
    EXPECT_FALSE(IsRedirectAllowed(https, http));
    EXPECT_FALSE(IsRedirectAllowed(http, QUrl(QStringLiteral("ftp://example.org/a.txt"))));
    EXPECT_FALSE(IsRedirectAllowed(http, QUrl(QStringLiteral("file:///etc/passwd"))));
}

TEST(CatalogTextCheck, ReadsLinesAsTheReaderDoesWhateverThePieces)
{
    // Mostly records, CR LF split between pieces, a lone CR, a last line
    // without its end: a catalogue. Mostly something else: not one.
    const QByteArray text = kCometLine + "\r\n\r\n" + kCometLine + "\r" + "garbage\n" + kCometLine;
    for (int pieceSize : {1, 2, 7, 4096}) {
        CCatalogTextCheck check(DownloadCatalog::Comets);
        for (qsizetype i = 0; i < text.size(); i += pieceSize)
            check.Feed(text.constData() + i, std::min<qsizetype>(pieceSize, text.size() - i));
        check.Finish();
        EXPECT_EQ(check.Records(), 3) << pieceSize;
        EXPECT_TRUE(check.IsCatalog()) << pieceSize;
    }
    CCatalogTextCheck mostlyGarbage(DownloadCatalog::Comets);
    const QByteArray bad = kCometLine + "\nx\ny\n";
    mostlyGarbage.Feed(bad.constData(), bad.size());
    mostlyGarbage.Finish();
    EXPECT_FALSE(mostlyGarbage.IsCatalog());
}
