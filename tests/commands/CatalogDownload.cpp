#include "CatalogDownload.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "DateTime.h"
#include "DownloadCatsDlg.h"
#include "MeteorShower.h"
#include "ModalDialogs.h"
#include "RegistryKey.h"
#include "StringTable.h"
#include "TestHttpServer.h"
#include "TestSupport.h"
#include "UrlDlg.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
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

// A body made as it is sent: `count` copies of `line`, about 64 KB at a time.
std::function<QByteArray()> RepeatedLines(const QByteArray& line, qint64 count)
{
    const qint64 perPiece = std::max<qint64>(1, 64 * 1024 / line.size());
    return [line, count, perPiece, made = qint64(0)]() mutable {
        const qint64 now = std::min(perPiece, count - made);
        made += now;
        return now > 0 ? line.repeated(now) : QByteArray();
    };
}

// The transfer's own inactivity limit, in the settings: far beyond what a
// passing run needs, so only a broken test meets it. The test of a silent
// server gives its transfer up itself.
constexpr double kSafetyTimeout = 300.0;

// The bytes in the files this process has open in `folder`: the download's
// temporary file, which may have no name there until it is committed, is
// still one of the process's open files.
qint64 OpenFileBytes(const QString& folder)
{
    qint64 bytes = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        if (QFileInfo(descriptor.symLinkTarget()).path() == folder)
            bytes += descriptor.size();
    }
    return bytes;
}

// What the download reported: every progress text, the most bytes received,
// and the most bytes written to its temporary file in `folder` at any report.
struct SProgressLog {
    std::vector<QString> texts;
    qint64 received = 0;
    qint64 written = 0;
};

void LogProgress(CCatalogDownload& download, SProgressLog& log, const QString& folder)
{
    QObject::connect(&download, &CCatalogDownload::Progress,
                     [&log, folder](const QString& text, qint64 received, qint64) {
                         log.texts.push_back(text);
                         // The file is looked at through the first 64 KB and
                         // then once each further 64 KB.
                         if (received < 64 * 1024 || received / (64 * 1024) != log.received / (64 * 1024))
                             log.written = std::max(log.written, OpenFileBytes(folder));
                         log.received = std::max(log.received, received);
                     });
}

// The computer's clock fixed at one universal instant while it lives, for
// the address that names the year.
class CFixedClock {
public:
    CFixedClock(int year, int month, int day, int hour, int minute, int second)
        : m_previous(DefaultClocks())
    {
        const qint64 ms
            = QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toMSecsSinceEpoch();
        SetDefaultClocks(SClocks {[ms] { return ms; }, m_previous.steadyMs});
    }
    ~CFixedClock() { SetDefaultClocks(m_previous); }
    CFixedClock(const CFixedClock&) = delete;
    CFixedClock& operator=(const CFixedClock&) = delete;

private:
    SClocks m_previous;
};

class CatalogDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousSettings = SettingsFile();
        SetSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Download")));
        key.Write(QStringLiteral("Timeout"), kSafetyTimeout);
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
    // Whole lines up to a cut inside the fourth; without a length the end of
    // the connection is the only end the client sees.
    const QByteArray cutInLine = Lines(kAsteroidLine, 3) + kAsteroidLine.left(60);
    m_server.Route("/good", {HttpResponse(200, "OK", good)});
    m_server.Route("/https", {redirectToHttps});
    m_server.Route("/ftp", {redirectToFtp});
    m_server.Route("/401", {HttpResponse(401, "Unauthorized", "no")});
    m_server.Route("/403", {HttpResponse(403, "Forbidden", "no")});
    m_server.Route("/404", {HttpResponse(404, "Not Found", "no")});
    m_server.Route("/408", {HttpResponse(408, "Request Timeout", "no")});
    m_server.Route("/500", {HttpResponse(500, "Internal Server Error", "no")});
    m_server.Route("/cut", {cutShort});
    m_server.Route("/cutNoLength", {HttpHeadWithoutLength() + cutInLine});
    m_server.Route("/cutChunked", {HttpChunkedResponse(cutInLine, 100)});
    m_server.Route("/noLastLineEnd", {HttpResponse(200, "OK", good.chopped(1))});
    m_server.Route("/junkAfterRecords", {HttpHeadWithoutLength() + good + "<html>\n" + good});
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
        {"/cutNoLength", 16610},
        {"/cutChunked", 16610},
        {"/noLastLineEnd", 16610},
        {"/junkAfterRecords", 16611},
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
    // The year is the computer's universal time's, across the turn of a year.
    {
        CFixedClock clock(2030, 12, 31, 23, 59, 59);
        EXPECT_EQ(DefaultDownloadUrl(DownloadCatalog::Asteroids), DefaultAsteroidsUrl(2030));
    }
    {
        CFixedClock clock(2031, 1, 1, 0, 0, 0);
        EXPECT_EQ(DefaultDownloadUrl(DownloadCatalog::Asteroids), DefaultAsteroidsUrl(2031));
        EXPECT_EQ(DownloadUrl(DownloadCatalog::Asteroids), DefaultAsteroidsUrl(2031));
    }
    EXPECT_EQ(DefaultDownloadUrl(DownloadCatalog::Comets),
              QStringLiteral("https://www.minorplanetcenter.net/iau/Ephemerides/Comets/Soft00Cmt.txt"));
    EXPECT_TRUE(DefaultDownloadUrl(DownloadCatalog::MeteorShowers).isEmpty());
    SetDownloadUrl(DownloadCatalog::Comets, QString());
    EXPECT_EQ(DownloadUrl(DownloadCatalog::Comets), DefaultDownloadUrl(DownloadCatalog::Comets));
    const QString longAddress = QStringLiteral("https://example.org/") + QString(300, u'a');
    SetDownloadUrl(DownloadCatalog::Comets, longAddress);
    EXPECT_EQ(DownloadUrl(DownloadCatalog::Comets), longAddress);
    EXPECT_DOUBLE_EQ(DownloadTimeoutSeconds(), kSafetyTimeout);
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

TEST_F(CatalogDownloadTest, ASilentServerIsGivenUp)
{
    const QByteArray good = Lines(kAsteroidLine, 3);
    m_server.Route("/silent", {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(good.size()) + "\r\n\r\n"
                                   + good.left(100),
                               CTestHttpServer::Stall});
    const QByteArray old = "old\r\n";
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), old);
    const QStringList filesBefore = FolderFiles();

    CMessageRecorder messages;
    CCatalogDownload download;
    // The first bytes are in and no more will come: the limit runs out.
    QObject::connect(&download, &CCatalogDownload::Progress, &download,
                     [&download](const QString& text, qint64, qint64) {
                         if (text.startsWith(QLatin1String("Read")))
                             download.TimeOut();
                     });
    EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/silent")), path),
              CCatalogDownload::Outcome::Failed);
    ASSERT_EQ(messages.Ids(), std::vector<int>{16609});
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("Can’t download the catalog.\n\nThe server sent nothing for 300 seconds."));
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(FolderFiles(), filesBefore);
}

TEST_F(CatalogDownloadTest, WhatIsNoCatalogueIsRefusedAtItsFirstLines)
{
    // 64 MB of something else, sent only as fast as the client takes it.
    constexpr qint64 kJunkBytes = 64 * 1024 * 1024;
    const QByteArray htmlLine = "<p>The catalogue has moved to our new site, please update your links.</p>\n";
    const QByteArray noLineEnds(64 * 1024, '\x01');
    struct Case {
        const char* name;
        QByteArray head;
        QByteArray line;
    };
    const Case cases[] = {
        {"html", HttpHeadWithoutLength(), htmlLine},
        {"no line ends", HttpHeadWithoutLength(), noLineEnds},
        {"records, then html", HttpHeadWithoutLength() + Lines(kAsteroidLine, 20), htmlLine},
    };
    const QByteArray old = Lines(kAsteroidLine, 2, "\r\n");
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), old);
    const QStringList filesBefore = FolderFiles();
    for (const Case& c : cases) {
        CTestHttpServer server;
        server.Route("/junk", {c.head, CTestHttpServer::Close, RepeatedLines(c.line, kJunkBytes / c.line.size())});
        CMessageRecorder messages;
        CCatalogDownload download;
        SProgressLog log;
        LogProgress(download, log, m_dir.path());
        EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, server.Url(QStringLiteral("/junk")), path),
                  CCatalogDownload::Outcome::Failed)
            << c.name;
        EXPECT_EQ(messages.Ids(), std::vector<int>{16611}) << c.name;
        // Read and written: no more than the first lines; sent: what the
        // connection's buffers hold at most, not the body.
        EXPECT_LE(log.received, 64 * 1024) << c.name;
        EXPECT_LE(log.written, 64 * 1024) << c.name;
        EXPECT_LT(server.BytesSent(), kJunkBytes / 2) << c.name;
        EXPECT_EQ(Bytes(path), old) << c.name;
        EXPECT_EQ(FolderFiles(), filesBefore) << c.name;
    }
}

TEST_F(CatalogDownloadTest, ALargeCatalogueArrivesInPiecesWithItsSize)
{
    constexpr int kRecords = 20000;
    const QByteArray line = kAsteroidLine + "\n";
    const qint64 size = line.size() * qint64(kRecords);
    m_server.Route("/all", {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n",
                            CTestHttpServer::Close, RepeatedLines(line, kRecords)});
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), Lines(kAsteroidLine, 2, "\r\n"));

    CMessageRecorder messages;
    CCatalogDownload download;
    SProgressLog log;
    LogProgress(download, log, m_dir.path());
    qint64 lastReceived = 0;
    bool rising = true;
    QObject::connect(&download, &CCatalogDownload::Progress,
                     [&](const QString&, qint64 received, qint64 total) {
                         if (received == 0)
                             return; // "Connecting"
                         rising = rising && received > lastReceived && total == size;
                         lastReceived = received;
                     });
    EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/all")), path),
              CCatalogDownload::Outcome::Succeeded);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(rising);
    // A report at least every 512 bytes.
    EXPECT_GE(log.texts.size(), 1 + static_cast<std::size_t>((size + 511) / 512));
    EXPECT_EQ(log.texts.back(), QStringLiteral("Read %1 of %1 bytes").arg(size));
    // The temporary file grew to the whole catalogue (CR LF lines) before
    // it took the old one's place.
    EXPECT_GT(log.written, size / 2);
    std::vector<CAsteroidElems> records;
    int count = 0;
    EXPECT_TRUE(CAsteroidCatalog::Read(path, records, count));
    EXPECT_EQ(count, kRecords);
    EXPECT_EQ(QFileInfo(path).size(), size + kRecords);
}

namespace {

// The download dialog on the user's own asteroid catalogue, which holds ten
// asteroids before each test and is put back after it.
class DownloadDialogTest : public CatalogDownloadTest {
protected:
    void SetUp() override
    {
        CatalogDownloadTest::SetUp();
        m_userPath = DownloadFilePath(DownloadCatalog::Asteroids, true);
        m_userBytes = Bytes(m_userPath);
        WriteUserFile(m_old);
        SetDownloadUrl(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/asteroids")));
    }
    void TearDown() override
    {
        WriteUserFile(m_userBytes);
        CatalogDownloadTest::TearDown();
    }

    void WriteUserFile(const QByteArray& bytes)
    {
        QFile file(m_userPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QStringList UserFolderFiles() const
    {
        return QDir(QFileInfo(m_userPath).path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    const QByteArray m_old = Lines(kAsteroidLine, 10, "\r\n");
    QString m_userPath;
    QByteArray m_userBytes;
};

} // namespace

TEST_F(DownloadDialogTest, ACutOrFarSmallerCatalogueNeverReplacesTheUsersUnasked)
{
    const QByteArray oneAndBlanks = kAsteroidLine + "\n" + QByteArray("\n").repeated(1000);
    struct Case {
        const char* name;
        QByteArray answer;
        int reply; // the user's answer to a question
        std::vector<int> messages;
        const char* progress;
        bool replaced;
    };
    const Case cases[] = {
        {"cut inside a line", HttpHeadWithoutLength() + Lines(kAsteroidLine, 6) + kAsteroidLine.left(120), IDYES,
         {16610}, "Download unsuccessful", false},
        {"one of ten, kept", HttpResponse(200, "OK", oneAndBlanks), IDNO, {16620}, "Download cancelled", false},
        {"one of ten, taken", HttpResponse(200, "OK", oneAndBlanks), IDYES, {16620}, "Download complete", true},
        {"four of ten", HttpResponse(200, "OK", Lines(kAsteroidLine, 4)), IDNO, {16620}, "Download cancelled", false},
        {"five of ten", HttpResponse(200, "OK", Lines(kAsteroidLine, 5)), IDNO, {}, "Download complete", true},
    };
    const QStringList filesBefore = UserFolderFiles();
    for (const Case& c : cases) {
        WriteUserFile(m_old);
        m_server.Route("/asteroids", {c.answer});
        CMessageRecorder messages(c.reply);
        CDownloadCatsDlg dlg;
        dlg.DownloadButton(DownloadCatalog::Asteroids)->click();
        EXPECT_EQ(messages.Ids(), c.messages) << c.name;
        EXPECT_EQ(dlg.ProgressLine(DownloadCatalog::Asteroids)->text(), QString::fromLatin1(c.progress)) << c.name;
        EXPECT_EQ(dlg.Replaced(DownloadCatalog::Asteroids), c.replaced) << c.name;
        EXPECT_EQ(UserFolderFiles(), filesBefore) << c.name;
        if (c.replaced)
            EXPECT_NE(Bytes(m_userPath), m_old) << c.name;
        else
            EXPECT_EQ(Bytes(m_userPath), m_old) << c.name;
    }
    WriteUserFile(m_old);
    CMessageRecorder messages(IDNO);
    m_server.Route("/asteroids", {HttpResponse(200, "OK", oneAndBlanks)});
    CDownloadCatsDlg dlg;
    dlg.DownloadButton(DownloadCatalog::Asteroids)->click();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text.toStdString(),
              "The downloaded asteroid catalog holds far fewer asteroids than yours: 1 instead of 10.\n\n"
              "Do you want to replace your asteroid catalog with it? Choose No to keep yours.");
    EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::YesNoDefaultNo);
}

TEST_F(DownloadDialogTest, CancelMidwayKeepsTheUsersCatalogue)
{
    constexpr int kRecords = 40000;
    const QByteArray line = kAsteroidLine + "\n";
    const qint64 size = line.size() * qint64(kRecords);
    m_server.Route("/asteroids", {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n",
                                  CTestHttpServer::Close, RepeatedLines(line, kRecords)});
    const QStringList filesBefore = UserFolderFiles();

    CMessageRecorder messages;
    CDownloadCatsDlg dlg;
    // Cancel once the bar shows half the catalogue.
    int cancelledAt = -1;
    QObject::connect(dlg.ProgressBar(), &QProgressBar::valueChanged, &dlg, [&dlg, &cancelledAt](int value) {
        QProgressBar* bar = dlg.ProgressBar();
        if (cancelledAt < 0 && bar->maximum() > 1 && value * 2 >= bar->maximum()) {
            cancelledAt = value;
            EXPECT_TRUE(dlg.CancelButton()->isEnabled());
            dlg.CancelButton()->click();
        }
    });
    dlg.DownloadButton(DownloadCatalog::Asteroids)->click();
    EXPECT_GE(cancelledAt, 0);
    EXPECT_EQ(dlg.ProgressBar()->value(), 0);
    EXPECT_EQ(dlg.ProgressLine(DownloadCatalog::Asteroids)->text(), QStringLiteral("Download cancelled"));
    EXPECT_FALSE(dlg.Replaced(DownloadCatalog::Asteroids));
    EXPECT_FALSE(dlg.IsDownloading());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Bytes(m_userPath), m_old);
    EXPECT_EQ(UserFolderFiles(), filesBefore);
}

TEST_F(DownloadDialogTest, TheAsteroidAddressNamesTheYearOfTheComputersClock)
{
    SetDownloadUrl(DownloadCatalog::Asteroids, QString());
    CFixedClock clock(2031, 1, 1, 0, 0, 5);
    CDownloadCatsDlg dlg;
    CModalScript script;
    script.Then<CUrlDlg>([](CUrlDlg& url) {
        EXPECT_EQ(url.windowTitle(), QStringLiteral("Asteroid Catalog URL"));
        EXPECT_EQ(url.DefaultUrl(), DefaultAsteroidsUrl(2031));
        EXPECT_EQ(url.UrlField()->text(), DefaultAsteroidsUrl(2031));
        url.reject();
    });
    dlg.UrlButton(DownloadCatalog::Asteroids)->click();
    EXPECT_TRUE(script.Done());
}
