#include "CatalogDownload.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "DateTime.h"
#include "DownloadCatsDlg.h"
#include "MeteorShower.h"
#include "ModalDialogs.h"
#include "RegistryKey.h"
#include "SaveFile.h"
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
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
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

// Record `number` of each catalogue: the line above under a name of its own.
QByteArray AsteroidLine(qint64 number)
{
    return kAsteroidLine.left(166) + "(" + QByteArray::number(number) + ") Body " + QByteArray::number(number);
}

QByteArray CometLine(qint64 number)
{
    return kCometLine.left(102) + ("C/2000 A" + QByteArray::number(number)).leftJustified(48, ' ')
        + kCometLine.mid(150);
}

QByteArray ShowerLine(qint64 number)
{
    return ("Shower " + QByteArray::number(number)).leftJustified(32, ' ') + kShowerLine.mid(32);
}

// Records `first` to `last` of a catalogue, one a line.
QByteArray NumberedLines(QByteArray (*line)(qint64), qint64 first, qint64 last, const char* end = "\n")
{
    QByteArray text;
    for (qint64 i = first; i <= last; ++i)
        text += line(i) + end;
    return text;
}

// A body made as it is sent: asteroids 1 to `count`, about 64 KB at a time.
std::function<QByteArray()> NumberedAsteroids(qint64 count)
{
    return [count, made = qint64(0)]() mutable {
        QByteArray piece;
        while (made < count && piece.size() < 64 * 1024)
            piece += AsteroidLine(++made) + "\n";
        return piece;
    };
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
CUniversalClockOverride FixedClock(int year, int month, int day, int hour, int minute, int second)
{
    return CUniversalClockOverride(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC));
}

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
    // A redirect to itself, and two that send the download to each other.
    const auto redirectTo = [](const QByteArray& target) {
        return "HTTP/1.1 302 Found\r\nLocation: " + target + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    };
    m_server.Route("/loop", {redirectTo("/loop")});
    m_server.Route("/ping", {redirectTo("/pong")});
    m_server.Route("/pong", {redirectTo("/ping")});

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
        {"/loop", 16627},
        {"/ping", 16627},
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
    {
        CMessageRecorder messages;
        CCatalogDownload download;
        const int requestsBefore = m_server.Requests();
        EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/loop")), path),
                  CCatalogDownload::Outcome::Failed);
        EXPECT_EQ(messages.Messages().at(0).text,
                  QStringLiteral("Can’t download the catalog.\n\nThe server redirected the download too many times "
                                 "(more than 10 redirections)."));
        // The first request and the ten redirections followed.
        EXPECT_EQ(m_server.Requests() - requestsBefore, 11);
    }
}

TEST_F(CatalogDownloadTest, AGoodBodyReplacesTheFileWithCrLfLines)
{
    const QByteArray body = NumberedLines(AsteroidLine, 1, 4);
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
    EXPECT_EQ(Bytes(path), NumberedLines(AsteroidLine, 1, 4, "\r\n"));
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.back(),
              QStringLiteral("Read %1 of %1 bytes").arg(body.size()));

    // The new file reads as the catalogue.
    std::vector<CAsteroidElems> records;
    int count = 0;
    EXPECT_TRUE(CAsteroidCatalog::Read(path, records, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(records.at(0).m_name, QStringLiteral("(1) Body 1"));
}

TEST_F(CatalogDownloadTest, RedirectsAmongWebAddressesAreFollowed)
{
    m_server.Route("/moved", {"HTTP/1.1 302 Found\r\nLocation: /Soft00Cmt.txt\r\nContent-Length: 0\r\n"
                              "Connection: close\r\n\r\n"});
    // CR LF lines already: kept as they are, no doubled CR.
    m_server.Route("/Soft00Cmt.txt", {HttpResponse(200, "OK", NumberedLines(CometLine, 1, 2, "\r\n"))});
    const QString path = WriteOldFile(QStringLiteral("Comets.txt"), "old\r\n");

    CMessageRecorder messages;
    CCatalogDownload download;
    EXPECT_EQ(download.Run(DownloadCatalog::Comets, m_server.Url(QStringLiteral("/moved")), path),
              CCatalogDownload::Outcome::Succeeded);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Bytes(path), NumberedLines(CometLine, 1, 2, "\r\n"));
}

TEST_F(CatalogDownloadTest, MeteorShowersKeepTheirHeaderLine)
{
    const QByteArray body = "----\n" + NumberedLines(ShowerLine, 1, 2);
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

// A catalogue served as an editor saves it, with a byte-order mark (UTF-8,
// UTF-16 of either byte order), is taken as the readers take the same bytes
// as the user's own file: the download replaces the file, and the file
// reads back through the catalogue's reader as every record of the body.
TEST_F(CatalogDownloadTest, ACatalogueWithAByteOrderMarkIsTakenAsItsReaderTakesIt)
{
    const auto withMark = [](const char* encoding, const QString& text) -> QByteArray {
        if (qstrcmp(encoding, "UTF-8") == 0)
            return "\xEF\xBB\xBF" + text.toUtf8();
        const bool little = qstrcmp(encoding, "UTF-16LE") == 0;
        return (little ? "\xFF\xFE" : "\xFE\xFF")
            + QByteArray(QStringEncoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE).encode(text));
    };
    struct Case {
        DownloadCatalog catalog;
        const char* file;
        QString text;
        QStringList names;
    };
    const Case cases[] = {
        {DownloadCatalog::Asteroids, "Asteroids.txt",
         QString::fromLatin1(AsteroidLine(1)) + QStringLiteral("\r\n") + QString::fromLatin1(kAsteroidLine.left(166))
             + QStringLiteral("(2) Čapek\r\n"),
         {QStringLiteral("(1) Body 1"), QStringLiteral("(2) Čapek")}},
        {DownloadCatalog::Comets, "Comets.txt",
         QString::fromLatin1(CometLine(1)) + u'\n' + QString::fromLatin1(kCometLine.left(102))
             + QStringLiteral("C/2024 É1 (Señora)").leftJustified(48, u' ') + QString::fromLatin1(kCometLine.mid(150))
             + u'\n',
         {QStringLiteral("C/2000 A1"), QStringLiteral("C/2024 É1 (Señora)")}},
        {DownloadCatalog::MeteorShowers, "Meteor Showers.txt",
         QStringLiteral("----\r\n") + QString::fromLatin1(ShowerLine(1)) + QStringLiteral("\r\n")
             + QStringLiteral("Géminides").leftJustified(32, u' ') + QString::fromLatin1(kShowerLine.mid(32))
             + QStringLiteral("\r\n"),
         {QStringLiteral("Shower 1"), QStringLiteral("Géminides")}},
    };
    // The names of the records the catalogue's reader takes from a file.
    const auto readNames = [](DownloadCatalog catalog, const QString& path) {
        QStringList names;
        int count = 0;
        if (catalog == DownloadCatalog::Asteroids) {
            std::vector<CAsteroidElems> records;
            EXPECT_TRUE(CAsteroidCatalog::Read(path, records, count));
            for (const CAsteroidElems& record : records)
                names << record.m_name;
        } else if (catalog == DownloadCatalog::Comets) {
            std::vector<CCometElems> records;
            EXPECT_TRUE(CCometCatalog::Read(path, records, count));
            for (const CCometElems& record : records)
                names << record.m_name;
        } else {
            std::vector<CMeteorShower> records;
            EXPECT_TRUE(ReadMeteorShowerFile(path, records, count));
            for (const CMeteorShower& record : records)
                names << record.m_name;
        }
        return names;
    };
    for (const Case& c : cases) {
        for (const char* encoding : {"UTF-8", "UTF-16LE", "UTF-16BE"}) {
            SCOPED_TRACE(std::string(encoding) + ", " + c.file);
            const QByteArray body = withMark(encoding, c.text);
            m_server.Route("/marked", {HttpResponse(200, "OK", body)});
            // The same bytes as the user's own file.
            EXPECT_EQ(readNames(c.catalog, WriteOldFile(QStringLiteral("own.txt"), body)), c.names);

            const QString path = WriteOldFile(QString::fromLatin1(c.file), "old\r\n");
            CMessageRecorder messages;
            CCatalogDownload download;
            EXPECT_EQ(download.Run(c.catalog, m_server.Url(QStringLiteral("/marked")), path),
                      CCatalogDownload::Outcome::Succeeded);
            EXPECT_TRUE(messages.Messages().empty());
            EXPECT_EQ(readNames(c.catalog, path), c.names);
            EXPECT_EQ(CountCatalogRecords(c.catalog, path), c.names.size());
        }
    }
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
        const CUniversalClockOverride clock = FixedClock(2030, 12, 31, 23, 59, 59);
        EXPECT_EQ(DefaultDownloadUrl(DownloadCatalog::Asteroids), DefaultAsteroidsUrl(2030));
    }
    {
        const CUniversalClockOverride clock = FixedClock(2031, 1, 1, 0, 0, 0);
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
    const qint64 size = NumberedLines(AsteroidLine, 1, kRecords).size();
    m_server.Route("/all", {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n",
                            CTestHttpServer::Close, NumberedAsteroids(kRecords)});
    // A first catalogue: far more records than none asks nothing.
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), "");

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

TEST_F(CatalogDownloadTest, AnAnswerLargerThanTheLimitIsRefusedAsItArrives)
{
    // A small limit, so that the test need not send 64 MB; the body the
    // server would send is far larger still, and made only as it is taken.
    constexpr qint64 kLimit = 1024 * 1024;
    constexpr qint64 kEndless = 64 * 1024 * 1024;
    const qint64 endlessRecords = kEndless / AsteroidLine(1).size();
    // A catalogue of exactly the limit's size, made to measure.
    const QByteArray fits = NumberedLines(AsteroidLine, 1, 1500);
    struct Case {
        const char* name;
        QByteArray bytes;
        std::function<QByteArray()> more;
        qint64 limit;
        CCatalogDownload::Outcome outcome;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"valid lines without a length", HttpHeadWithoutLength(), NumberedAsteroids(endlessRecords), kLimit,
         CCatalogDownload::Outcome::Failed, {16626}},
        {"valid lines with a length above the limit",
         "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kEndless) + "\r\n\r\n",
         NumberedAsteroids(endlessRecords), kLimit, CCatalogDownload::Outcome::Failed, {16626}},
        {"one byte more than the limit, without a length", HttpHeadWithoutLength() + fits + "\n", {}, fits.size(),
         CCatalogDownload::Outcome::Failed, {16626}},
        {"as large as the limit", HttpResponse(200, "OK", fits), {}, fits.size(), CCatalogDownload::Outcome::Succeeded,
         {}},
    };
    // A thousand records: the catalogue that fits holds 1500, no question.
    const QByteArray old = NumberedLines(AsteroidLine, 1001, 2000, "\r\n");
    for (const Case& c : cases) {
        const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), old);
        const QStringList filesBefore = FolderFiles();
        CTestHttpServer server;
        server.Route("/big", {c.bytes, CTestHttpServer::Close, c.more});
        CMessageRecorder messages;
        CCatalogDownload download;
        download.SetMaxBytes(c.limit);
        SProgressLog log;
        LogProgress(download, log, m_dir.path());
        EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, server.Url(QStringLiteral("/big")), path), c.outcome)
            << c.name;
        EXPECT_EQ(messages.Ids(), c.messages) << c.name;
        EXPECT_EQ(FolderFiles(), filesBefore) << c.name;
        // Never more read than the limit, nor written than its lines with
        // CR LF ends; a body that is announced too large is not read at all.
        EXPECT_LE(log.received, c.limit) << c.name;
        EXPECT_LE(log.written, c.limit + c.limit / 100) << c.name;
        if (c.bytes.contains("Content-Length: " + QByteArray::number(kEndless))) {
            EXPECT_EQ(log.received, 0) << c.name;
        }
        if (c.more) {
            EXPECT_LT(server.BytesSent(), kEndless / 2) << c.name;
        }
        if (c.outcome == CCatalogDownload::Outcome::Succeeded) {
            EXPECT_EQ(Bytes(path), NumberedLines(AsteroidLine, 1, 1500, "\r\n")) << c.name;
        } else {
            EXPECT_EQ(Bytes(path), old) << c.name;
            ASSERT_EQ(messages.Messages().size(), 1u) << c.name;
            EXPECT_EQ(messages.Messages()[0].text,
                      FormatString(16626, {QString::number(static_cast<double>(c.limit) / (1024 * 1024), 'g', 6)}))
                << c.name;
        }
    }
}

TEST_F(CatalogDownloadTest, TheShippedLimitIsTheOneTheMessageStates)
{
    EXPECT_EQ(kMaxDownloadBytes, 64 * 1024 * 1024);
    CCatalogDownload download;
    EXPECT_EQ(download.MaxBytes(), kMaxDownloadBytes);

    // Announced one byte over the limit: refused at the first bytes.
    m_server.Route("/huge", {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kMaxDownloadBytes + 1)
                                 + "\r\n\r\n" + NumberedLines(AsteroidLine, 1, 100)});
    const QByteArray old = NumberedLines(AsteroidLine, 1, 3, "\r\n");
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), old);
    const QStringList filesBefore = FolderFiles();
    CMessageRecorder messages;
    EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/huge")), path),
              CCatalogDownload::Outcome::Failed);
    ASSERT_EQ(messages.Ids(), std::vector<int>{16626});
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("Can’t download the catalog.\n\nThe download is larger than 64 MB, far larger than any "
                             "catalog."));
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(FolderFiles(), filesBefore);
}

TEST_F(CatalogDownloadTest, ARepeatedNameKeepsItsFirstRecord)
{
    // The second Ceres has other elements: the first one's stay.
    QByteArray otherCeres = AsteroidLine(1);
    otherCeres.replace(9, 4, "9.99");
    QByteArray otherComet = CometLine(1);
    otherComet.replace(30, 9, " 1.234567");
    QByteArray otherShower = ShowerLine(1);
    otherShower.replace(77, 8, "10      ");
    struct Case {
        const char* name;
        DownloadCatalog catalog;
        const char* file;
        QByteArray body;
        QByteArray expected;
        int records;
    };
    const Case cases[] = {
        {"asteroids", DownloadCatalog::Asteroids, "Asteroids.txt",
         AsteroidLine(1) + "\n" + AsteroidLine(2) + "\n" + otherCeres + "\n" + AsteroidLine(3) + "\n" + AsteroidLine(2)
             + "   \n",
         NumberedLines(AsteroidLine, 1, 3, "\r\n"), 3},
        {"comets", DownloadCatalog::Comets, "Comets.txt",
         CometLine(1) + "\r\n" + otherComet + "\r\n" + CometLine(2) + "\r\n",
         NumberedLines(CometLine, 1, 2, "\r\n"), 2},
        {"meteor showers", DownloadCatalog::MeteorShowers, "Meteor Showers.txt",
         "----\n" + ShowerLine(1) + "\n" + ShowerLine(2) + "\n" + otherShower + "\n",
         "----\r\n" + NumberedLines(ShowerLine, 1, 2, "\r\n"), 2},
    };
    for (const Case& c : cases) {
        m_server.Route("/repeats", {HttpHeadWithoutLength() + c.body});
        // A first catalogue, so that no question comes between.
        const QString path = WriteOldFile(QString::fromLatin1(c.file), "");
        CMessageRecorder messages;
        CCatalogDownload download;
        EXPECT_EQ(download.Run(c.catalog, m_server.Url(QStringLiteral("/repeats")), path),
                  CCatalogDownload::Outcome::Succeeded)
            << c.name;
        EXPECT_TRUE(messages.Messages().empty()) << c.name;
        EXPECT_EQ(Bytes(path), c.expected) << c.name;
        EXPECT_EQ(CountCatalogRecords(c.catalog, path), c.records) << c.name;
    }
    // And read back through the reader: one Ceres, the first.
    std::vector<CAsteroidElems> records;
    int count = 0;
    ASSERT_TRUE(CAsteroidCatalog::Read(m_dir.filePath(QStringLiteral("Asteroids.txt")), records, count));
    ASSERT_EQ(count, 3);
    EXPECT_EQ(records[0].m_name, QStringLiteral("(1) Body 1"));
    EXPECT_DOUBLE_EQ(records[0].m_absoluteMagnitude, 3.33);
}

namespace {

// Stands in for the plain write of the atomic files while it lives: writes
// the first `room` bytes and then stops with `error`, as a disk that fills
// up (ENOSPC) or a refused write (EACCES) does, since no small filesystem
// is at hand in a test.
class CFailingDisk {
public:
    CFailingDisk(qint64 room, int error)
    {
        m_previous = SetDeviceWriter([this, room, error](QIODevice& device, const QByteArray& bytes) -> qint64 {
            const qint64 count = std::min<qint64>(bytes.size(), room - m_written);
            if (count <= 0) {
                errno = error;
                return -1;
            }
            const qint64 written = device.write(bytes.constData(), count);
            m_written += written;
            if (written == bytes.size())
                return written;
            errno = error;
            return written;
        });
    }
    ~CFailingDisk() { SetDeviceWriter(std::move(m_previous)); }
    CFailingDisk(const CFailingDisk&) = delete;
    CFailingDisk& operator=(const CFailingDisk&) = delete;

private:
    DeviceWriter m_previous;
    qint64 m_written = 0;
};

// A real limit on the size of the files the process writes while it lives:
// the write that crosses it stops part way with EFBIG, as one on a full disk
// stops with ENOSPC (it holds for root too).
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_previous), 0);
        rlimit small = m_previous;
        small.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace

TEST_F(CatalogDownloadTest, AFileThatCannotBeWrittenIsNamedAndTheOldOneKept)
{
    // Forty records: more than a piece, so that the disk fills mid-way.
    const QByteArray body = NumberedLines(AsteroidLine, 1, 40);
    m_server.Route("/asteroids", {HttpResponse(200, "OK", body)});
    const QByteArray old = NumberedLines(AsteroidLine, 1, 30, "\r\n");
    const QString path = WriteOldFile(QStringLiteral("Asteroids.txt"), old);
    const QStringList filesBefore = FolderFiles();
    const QString shown = QDir::toNativeSeparators(path);
    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>()> fault;
        int message;
    };
    const Case cases[] = {
        {"the disk full at once", [] { return std::make_shared<CFailingDisk>(0, ENOSPC); }, 16390},
        {"the disk filling up mid-way", [] { return std::make_shared<CFailingDisk>(3000, ENOSPC); }, 16390},
        {"a quota", [] { return std::make_shared<CFailingDisk>(3000, EDQUOT); }, 16390},
        {"a real size limit", [] { return std::make_shared<CFileSizeLimit>(4096); }, 16390},
        {"a refused write", [] { return std::make_shared<CFailingDisk>(0, EACCES); }, 16389},
        {"an input/output error", [] { return std::make_shared<CFailingDisk>(600, EIO); }, 16388},
    };
    for (const Case& c : cases) {
        CMessageRecorder messages;
        CCatalogDownload download;
        CCatalogDownload::Outcome outcome;
        {
            const std::shared_ptr<void> fault = c.fault();
            outcome = download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/asteroids")), path);
        }
        EXPECT_EQ(outcome, CCatalogDownload::Outcome::Failed) << c.name;
        ASSERT_EQ(messages.Ids(), std::vector<int>{c.message}) << c.name;
        EXPECT_EQ(messages.Messages()[0].text, FormatString(c.message, {shown})) << c.name;
        EXPECT_EQ(Bytes(path), old) << c.name;
        EXPECT_EQ(FolderFiles(), filesBefore) << c.name;
    }
    {
        CMessageRecorder messages;
        CCatalogDownload download;
        CFailingDisk full(3000, ENOSPC);
        download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/asteroids")), path);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text,
                  QStringLiteral("Can’t write the file %1.\n\nThere isn’t enough space to write the file.").arg(shown));
    }
    // A file that cannot be made (its folder is a file) is named too.
    {
        const QString notAFolder = WriteOldFile(QStringLiteral("plain"), "x");
        const QString inside = notAFolder + QStringLiteral("/Asteroids.txt");
        CMessageRecorder messages;
        CCatalogDownload download;
        EXPECT_EQ(download.Run(DownloadCatalog::Asteroids, m_server.Url(QStringLiteral("/asteroids")), inside),
                  CCatalogDownload::Outcome::Failed);
        EXPECT_EQ(messages.Ids(), std::vector<int>{16388});
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text,
                  QStringLiteral("Can’t write the file %1.").arg(QDir::toNativeSeparators(inside)));
        EXPECT_EQ(Bytes(notAFolder), "x");
    }
}

TEST_F(CatalogDownloadTest, AReadOnlyFolderIsReportedAsAPermission)
{
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Comets.txt");
    const QByteArray old = NumberedLines(CometLine, 1, 3, "\r\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct SUnlock {
        QString folder;
        ~SUnlock()
        {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    } unlock {folder};
    // Root writes into a read-only folder all the same.
    {
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GTEST_SKIP() << "the folder stays writable for this user (root)";
        }
    }
    m_server.Route("/comets", {HttpResponse(200, "OK", NumberedLines(CometLine, 1, 3))});
    CMessageRecorder messages;
    CCatalogDownload download;
    EXPECT_EQ(download.Run(DownloadCatalog::Comets, m_server.Url(QStringLiteral("/comets")), path),
              CCatalogDownload::Outcome::Failed);
    ASSERT_EQ(messages.Ids(), std::vector<int>{16389});
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("Can’t write the file %1.\n\nYou don’t have permission to write the file.")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Comets.txt")});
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

    const QByteArray m_old = NumberedLines(AsteroidLine, 1, 10, "\r\n");
    QString m_userPath;
    QByteArray m_userBytes;
};

} // namespace

TEST_F(DownloadDialogTest, ACutFarSmallerOrFarLargerCatalogueNeverReplacesTheUsersUnasked)
{
    const QByteArray oneAndBlanks = AsteroidLine(1) + "\n" + QByteArray("\n").repeated(1000);
    // Ten names, each three times: ten records, as many as the user's.
    const QByteArray tenNamesThrice = NumberedLines(AsteroidLine, 11, 20).repeated(3);
    struct Case {
        const char* name;
        QByteArray answer;
        int reply; // the user's answer to a question
        std::vector<int> messages;
        const char* progress;
        QByteArray file; // the user's file afterwards
    };
    const Case cases[] = {
        {"cut inside a line", HttpHeadWithoutLength() + NumberedLines(AsteroidLine, 1, 6) + AsteroidLine(7).left(120),
         IDYES, {16610}, "Download unsuccessful", m_old},
        {"one of ten, kept", HttpResponse(200, "OK", oneAndBlanks), IDNO, {16620}, "Download cancelled", m_old},
        {"one of ten, taken", HttpResponse(200, "OK", oneAndBlanks), IDYES, {16620}, "Download complete",
         AsteroidLine(1) + "\r\n" + QByteArray("\r\n").repeated(1000)},
        {"four of ten", HttpResponse(200, "OK", NumberedLines(AsteroidLine, 1, 4)), IDNO, {16620},
         "Download cancelled", m_old},
        {"five of ten", HttpResponse(200, "OK", NumberedLines(AsteroidLine, 1, 5)), IDNO, {}, "Download complete",
         NumberedLines(AsteroidLine, 1, 5, "\r\n")},
        {"twenty of ten", HttpResponse(200, "OK", NumberedLines(AsteroidLine, 1, 20)), IDNO, {},
         "Download complete", NumberedLines(AsteroidLine, 1, 20, "\r\n")},
        {"twenty-one of ten, kept", HttpResponse(200, "OK", NumberedLines(AsteroidLine, 1, 21)), IDNO, {16623},
         "Download cancelled", m_old},
        {"twenty-one of ten, taken", HttpResponse(200, "OK", NumberedLines(AsteroidLine, 1, 21)), IDYES, {16623},
         "Download complete", NumberedLines(AsteroidLine, 1, 21, "\r\n")},
        {"thirty lines of ten names", HttpResponse(200, "OK", tenNamesThrice), IDNO, {}, "Download complete",
         NumberedLines(AsteroidLine, 11, 20, "\r\n")},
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
        EXPECT_EQ(dlg.Replaced(DownloadCatalog::Asteroids), c.file != m_old) << c.name;
        EXPECT_EQ(UserFolderFiles(), filesBefore) << c.name;
        EXPECT_EQ(Bytes(m_userPath), c.file) << c.name;
    }

    // The questions, each with No for its default.
    struct Question {
        QByteArray answer;
        const char* text;
    };
    const Question questions[] = {
        {oneAndBlanks,
         "The downloaded asteroid catalog holds far fewer asteroids than yours: 1 instead of 10.\n\n"
         "Do you want to replace your asteroid catalog with it? Choose No to keep yours."},
        {NumberedLines(AsteroidLine, 1, 21),
         "The downloaded asteroid catalog holds far more asteroids than yours: 21 instead of 10.\n\n"
         "Do you want to replace your asteroid catalog with it? Choose No to keep yours."},
    };
    for (const Question& q : questions) {
        WriteUserFile(m_old);
        CMessageRecorder messages(IDNO);
        m_server.Route("/asteroids", {HttpResponse(200, "OK", q.answer)});
        CDownloadCatsDlg dlg;
        dlg.DownloadButton(DownloadCatalog::Asteroids)->click();
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text.toStdString(), q.text);
        EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::YesNoDefaultNo);
        EXPECT_EQ(messages.Messages()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(Bytes(m_userPath), m_old);
    }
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
    const CUniversalClockOverride clock = FixedClock(2031, 1, 1, 0, 0, 5);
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

// The URL dialog's OK on the address it showed, the built-in one because
// none was stored, writes nothing: an address another instance of the
// program saved while the dialog was open stays, and with nobody else the
// settings stay without one (so that the asteroids' built-in address keeps
// following the year). A new address typed there is written.
TEST_F(CatalogDownloadTest, OkOnTheShownBuiltInAddressKeepsAnotherInstancesAddress)
{
    const QString theirs = QStringLiteral("https://comets.example.net/theirs.txt");
    CDownloadCatsDlg dlg;
    for (const bool otherSaves : {false, true}) {
        CModalScript script;
        script.Then<CUrlDlg>([&](CUrlDlg& url) {
            EXPECT_EQ(url.UrlField()->text(), QString::fromLatin1(kCometsUrl));
            if (otherSaves) {
                // The other instance's save replaces the file behind this one's back.
                QSettings(SettingsFile(), QSettings::IniFormat).setValue(QStringLiteral("Download/CometsUrl"), theirs);
            }
            url.accept();
        });
        dlg.UrlButton(DownloadCatalog::Comets)->click();
        EXPECT_TRUE(script.Done());
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Download")));
        EXPECT_EQ(key.Contains(QStringLiteral("CometsUrl")), otherSaves);
        EXPECT_EQ(DownloadUrl(DownloadCatalog::Comets), otherSaves ? theirs : QString::fromLatin1(kCometsUrl));
    }

    const QString mine = QStringLiteral("https://comets.example.org/mine.txt");
    CModalScript script;
    script.Then<CUrlDlg>([&](CUrlDlg& url) {
        EXPECT_EQ(url.UrlField()->text(), theirs);
        url.UrlField()->setText(mine);
        url.accept();
    });
    dlg.UrlButton(DownloadCatalog::Comets)->click();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(DownloadUrl(DownloadCatalog::Comets), mine);
}

TEST_F(DownloadDialogTest, EveryFaultKeepsTheUsersCatalogueWhole)
{
    const QByteArray good = NumberedLines(AsteroidLine, 1, 12);
    const QByteArray loop = "HTTP/1.1 302 Found\r\nLocation: /asteroids\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    struct Case {
        const char* name;
        QByteArray answer;
        bool fullDisk;
        std::vector<int> messages;
        bool replaced;
    };
    const Case cases[] = {
        {"404", HttpResponse(404, "Not Found", "gone"), false, {16604}, false},
        {"500", HttpResponse(500, "Internal Server Error", "oops"), false, {16606}, false},
        {"junk", HttpHeadWithoutLength() + QByteArray(100000, '\x01'), false, {16611}, false},
        {"an HTML page", HttpResponse(200, "OK", "<html><body>Moved</body></html>\n"), false, {16611}, false},
        {"cut, with a length", "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(good.size())
                                   + "\r\nConnection: close\r\n\r\n" + good.left(good.size() / 2),
         false, {16610}, false},
        {"cut, without a length", HttpHeadWithoutLength() + good.left(good.size() / 2), false, {16610}, false},
        {"a redirect loop", loop, false, {16627}, false},
        {"far too large", "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kMaxDownloadBytes + 1)
                              + "\r\nConnection: close\r\n\r\n" + good,
         false, {16626}, false},
        {"a full disk", HttpResponse(200, "OK", good), true, {16390}, false},
        {"a good answer", HttpResponse(200, "OK", good), false, {}, true},
    };
    const QStringList filesBefore = UserFolderFiles();
    for (const Case& c : cases) {
        WriteUserFile(m_old);
        m_server.Route("/asteroids", {c.answer});
        CMessageRecorder messages;
        CDownloadCatsDlg dlg;
        {
            std::unique_ptr<CFailingDisk> disk = c.fullDisk ? std::make_unique<CFailingDisk>(1000, ENOSPC) : nullptr;
            dlg.DownloadButton(DownloadCatalog::Asteroids)->click();
        }
        EXPECT_EQ(messages.Ids(), c.messages) << c.name;
        EXPECT_EQ(dlg.Replaced(DownloadCatalog::Asteroids), c.replaced) << c.name;
        EXPECT_EQ(dlg.ProgressLine(DownloadCatalog::Asteroids)->text(),
                  c.replaced ? QStringLiteral("Download complete") : QStringLiteral("Download unsuccessful"))
            << c.name;
        EXPECT_EQ(Bytes(m_userPath), c.replaced ? NumberedLines(AsteroidLine, 1, 12, "\r\n") : m_old) << c.name;
        EXPECT_EQ(UserFolderFiles(), filesBefore) << c.name;
    }
}
