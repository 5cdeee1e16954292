#include "CatalogDownload.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "DateTime.h"
#include "MessageBox.h"
#include "MeteorShower.h"
#include "RegistryKey.h"
#include "SaveFile.h"
#include "SystemClock.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslSocket>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

const QString kSection = QStringLiteral("Download");
const QString kTimeoutValue = QStringLiteral("Timeout");

constexpr int kMessageInvalidUrl = 16600;
constexpr int kMessageNoStatus = 16601;
constexpr int kMessageUnauthorized = 16602;
constexpr int kMessageForbidden = 16603;
constexpr int kMessageNotFound = 16604;
constexpr int kMessageRequestTimeout = 16605;
constexpr int kMessageCannotDownload = 16606;
constexpr int kMessageNetworkError = 16608;
constexpr int kMessageTimedOut = 16609;
constexpr int kMessageCutShort = 16610;
constexpr int kMessageNotAsteroids = 16611;
constexpr int kMessageNotComets = 16612;
constexpr int kMessageNotMeteorShowers = 16613;
constexpr int kMessageBadRedirect = 16614;
// The questions before a much smaller catalogue replaces the user's.
constexpr int kMessageFewerAsteroids = 16620;
constexpr int kMessageFewerComets = 16621;
constexpr int kMessageFewerMeteorShowers = 16622;
// The questions before a much larger catalogue replaces the user's.
constexpr int kMessageMoreAsteroids = 16623;
constexpr int kMessageMoreComets = 16624;
constexpr int kMessageMoreMeteorShowers = 16625;
constexpr int kMessageTooLarge = 16626;
constexpr int kMessageTooManyRedirects = 16627;
// The program's messages of a file it could not write, with the file's path.
constexpr int kMessageWriteFailed = 16388;
constexpr int kMessageWriteDenied = 16389;
constexpr int kMessageDiskFull = 16390;

constexpr int kHttpOk = 200;

// The body is taken in pieces of this size, each reported as progress.
constexpr qint64 kPieceSize = 512;
// What the network layer may hold of the body before it is read: when it is
// full the transfer waits, so a huge body costs no more memory than this.
constexpr qint64 kReadBufferBytes = 64 * 1024;
// A chain of redirects longer than this is not a catalogue server's.
constexpr int kMaxRedirects = 10;

const char* const kValueNames[kDownloadCatalogCount] = {"AsteroidsUrl", "CometsUrl", "MeteorShowersUrl"};

QString ValueName(DownloadCatalog catalog)
{
    return QString::fromLatin1(kValueNames[static_cast<int>(catalog)]);
}

bool IsWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int NotCatalogMessage(DownloadCatalog catalog)
{
    static const int kMessages[kDownloadCatalogCount] = {kMessageNotAsteroids, kMessageNotComets,
                                                         kMessageNotMeteorShowers};
    return kMessages[static_cast<int>(catalog)];
}

int FewerRecordsMessage(DownloadCatalog catalog)
{
    static const int kMessages[kDownloadCatalogCount] = {kMessageFewerAsteroids, kMessageFewerComets,
                                                         kMessageFewerMeteorShowers};
    return kMessages[static_cast<int>(catalog)];
}

int MoreRecordsMessage(DownloadCatalog catalog)
{
    static const int kMessages[kDownloadCatalogCount] = {kMessageMoreAsteroids, kMessageMoreComets,
                                                         kMessageMoreMeteorShowers};
    return kMessages[static_cast<int>(catalog)];
}

int StatusMessage(int status)
{
    switch (status) {
    case 401: return kMessageUnauthorized;
    case 403: return kMessageForbidden;
    case 404: return kMessageNotFound;
    case 408: return kMessageRequestTimeout;
    default: return kMessageCannotDownload;
    }
}

// Errors of the connection itself, as opposed to the HTTP answers that Qt
// also reports as errors (401 as AuthenticationRequiredError and so on).
bool IsTransportError(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::NoError)
        return false;
    return error < QNetworkReply::ContentAccessDenied
        || (error >= QNetworkReply::ProtocolUnknownError && error < QNetworkReply::InternalServerError);
}

// The first line of a network error's text, without a closing full stop (the
// message adds its own).
QString FirstLine(const QString& text)
{
    QString line = text.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\r'), 0, 0).trimmed();
    while (line.endsWith(QLatin1Char('.')))
        line.chop(1);
    return line;
}

} // namespace

QString DefaultAsteroidsUrl(int year)
{
    return QString::fromLatin1(kAsteroidsUrlStart) + QString::number(year) + QString::fromLatin1(kAsteroidsUrlEnd);
}

QString DefaultDownloadUrl(DownloadCatalog catalog)
{
    switch (catalog) {
    case DownloadCatalog::Asteroids: {
        // The year of the computer's universal time: the lists are made per
        // year of universal time.
        CDateTime now;
        now.SetFromUnixMilliseconds(DefaultClocks().universalMs());
        return DefaultAsteroidsUrl(now.m_year);
    }
    case DownloadCatalog::Comets: return QString::fromLatin1(kCometsUrl);
    case DownloadCatalog::MeteorShowers: return QString::fromLatin1(kMeteorShowersUrl);
    }
    return {};
}

QString DownloadUrl(DownloadCatalog catalog)
{
    // Read over the built-in address, so that the URL dialog's OK on the
    // address it showed writes nothing when none was stored: an address
    // another instance of the program saved meanwhile stays, and the
    // asteroids' built-in one keeps following the year.
    const QString builtIn = DefaultDownloadUrl(catalog);
    QString url = builtIn;
    CRegistryKey key;
    if (CreateRegistryKey(key, kSection))
        key.ReadOrDefault(ValueName(catalog), url);
    url = url.trimmed();
    return url.isEmpty() ? builtIn : url;
}

void SetDownloadUrl(DownloadCatalog catalog, const QString& url)
{
    CRegistryKey key;
    if (CreateRegistryKey(key, kSection))
        key.Write(ValueName(catalog), url);
}

double DownloadTimeoutSeconds()
{
    double seconds = kDefaultDownloadTimeout;
    CRegistryKey key;
    if (CreateRegistryKey(key, kSection))
        key.Read(kTimeoutValue, seconds);
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : kDefaultDownloadTimeout;
}

QString DownloadFilePath(DownloadCatalog catalog, bool forWriting)
{
    switch (catalog) {
    case DownloadCatalog::Asteroids: return CAsteroidCatalog::GetPath(forWriting);
    case DownloadCatalog::Comets: return CCometCatalog::GetPath(forWriting);
    case DownloadCatalog::MeteorShowers: return GetMeteorShowerFilePath(forWriting);
    }
    return {};
}

bool IsRedirectAllowed(const QUrl& from, const QUrl& to)
{
    return IsWebScheme(to.scheme()) && !to.host().isEmpty()
        && !(from.scheme() == QLatin1String("https") && to.scheme() == QLatin1String("http"));
}

// --- CCatalogDownload -----------------------------------------------------------

CCatalogDownload::CCatalogDownload(QObject* parent)
    : QObject(parent), m_manager(std::make_unique<QNetworkAccessManager>())
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CCatalogDownload::TimeOut);
}

CCatalogDownload::~CCatalogDownload()
{
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

QString CCatalogDownload::ConnectingText()
{
    return QStringLiteral("Connecting");
}

QString CCatalogDownload::ProgressText(qint64 received, qint64 total)
{
    if (total >= 1)
        return QStringLiteral("Read %1 of %2 bytes").arg(received).arg(total);
    return QStringLiteral("Read %1 bytes").arg(received);
}

void CCatalogDownload::Cancel()
{
    if (m_reply == nullptr)
        return;
    m_cancelled = true;
    m_reply->abort();
}

void CCatalogDownload::Fail(int messageId, const QStringList& args)
{
    if (m_failureMessage == 0) {
        m_failureMessage = messageId;
        m_failureArgs = args;
    }
    if (m_reply != nullptr)
        m_reply->abort();
}

CCatalogDownload::Outcome CCatalogDownload::Run(DownloadCatalog catalog, const QString& url,
                                                const QString& path)
{
    if (m_reply != nullptr || url.trimmed().isEmpty() || path.isEmpty())
        return Outcome::Failed;
    // Blanks and other characters a browser would encode are encoded.
    const QUrl address(url.trimmed(), QUrl::TolerantMode);
    if (!address.isValid() || !IsWebScheme(address.scheme()) || address.host().isEmpty()) {
        ShowMessage(kMessageInvalidUrl);
        return Outcome::Failed;
    }

    m_catalog = catalog;
    m_path = path;
    m_received = 0;
    m_cancelled = false;
    m_timedOut = false;
    m_failureMessage = 0;
    m_failureArgs.clear();
    m_file.reset();
    m_check = std::make_unique<CCatalogTextCheck>(catalog);
    emit Progress(ConnectingText(), 0, -1);

    const int timeout = static_cast<int>(std::min(DownloadTimeoutSeconds() * 1000.0, 2.0e9));
    m_timer->setInterval(timeout);
    // The redirects are followed here rather than by Qt, which may end a
    // long chain of them early with no answer at all: each one is checked,
    // and a chain longer than kMaxRedirects is given up as such.
    QUrl current = address;
    int redirects = 0;
    for (;;) {
        Fetch(current);
        const QUrl target = RedirectTarget();
        if (target.isEmpty())
            break;
        if (!IsRedirectAllowed(current, target)) {
            Fail(kMessageBadRedirect, {target.toDisplayString()});
            break;
        }
        if (++redirects > kMaxRedirects) {
            Fail(kMessageTooManyRedirects, {QString::number(kMaxRedirects)});
            break;
        }
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
        current = target;
    }

    const Outcome outcome = Finish();
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
    if (m_file)
        m_file->cancelWriting(); // no-op after a commit; discards the temporary file otherwise
    m_file.reset();
    m_check.reset();
    return outcome;
}

void CCatalogDownload::Fetch(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Orbelune 5"));
    // The body as the server keeps it, so that its length is the one announced.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
#if QT_CONFIG(ssl)
    QSslConfiguration ssl = request.sslConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
#endif

    QEventLoop loop;
    m_reply = m_manager->get(request);
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &CCatalogDownload::OnReadyRead);
    connect(m_reply, &QNetworkReply::metaDataChanged, m_timer, qOverload<>(&QTimer::start));
    connect(m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    m_timer->start();
    if (!m_reply->isFinished())
        loop.exec();
    m_timer->stop();
    OnReadyRead(); // whatever arrived with the end
}

QUrl CCatalogDownload::RedirectTarget() const
{
    if (m_cancelled || m_timedOut || m_failureMessage != 0)
        return {};
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    const QByteArray location = m_reply->rawHeader("Location");
    if (!redirect || location.isEmpty())
        return {};
    return m_reply->url().resolved(QUrl::fromEncoded(location));
}

void CCatalogDownload::TimeOut()
{
    if (m_reply == nullptr)
        return;
    m_timedOut = true;
    m_reply->abort();
}

void CCatalogDownload::OnReadyRead()
{
    if (m_reply == nullptr || !m_reply->isOpen())
        return;
    m_timer->start();
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_failureMessage != 0 || m_cancelled || m_timedOut || status.toInt() != kHttpOk) {
        m_reply->readAll(); // an error page or the rest of a given-up transfer
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 total = length.isValid() ? length.toLongLong() : -1;
    // No catalogue comes near the limit: a larger body is refused before it
    // fills the disk, as soon as it is announced or, without a length, as
    // soon as it passes the limit.
    if (total > m_maxBytes) {
        FailTooLarge();
        return;
    }
    char piece[kPieceSize];
    while (m_reply != nullptr && m_reply->isOpen()) { // Progress may have cancelled it
        const qint64 count = m_reply->read(piece, kPieceSize);
        if (count <= 0)
            break;
        if (m_received + count > m_maxBytes) {
            FailTooLarge();
            return;
        }
        if (!WritePiece(piece, count))
            return;
        m_received += count;
        emit Progress(ProgressText(m_received, total), m_received, total);
    }
}

void CCatalogDownload::FailTooLarge()
{
    Fail(kMessageTooLarge, {QString::number(static_cast<double>(m_maxBytes) / (1024.0 * 1024.0), 'g', 6)});
}

int CCatalogDownload::SaveFailureMessage(int error) const
{
    // Qt keeps no errno of its own, and a write that stops part way sets no
    // error at all, so the errno of the failing call is taken as it was left.
    // Qt's own verdicts count too: a permission refused, or the resource
    // error it gives a full disk.
    if (m_file && m_file->error() == QFileDevice::PermissionsError)
        return kMessageWriteDenied;
    const int message = WriteFailureMessageId(error);
    if (message != kMessageWriteFailed)
        return message;
    if (m_file && m_file->error() == QFileDevice::ResourceError)
        return kMessageDiskFull;
    // A folder or an old file that may not be written refuses the temporary
    // file or the rename without always leaving EACCES behind.
    const QFileInfo file(m_path);
    const QFileInfo folder(file.path());
    if ((folder.exists() && !folder.isWritable()) || (file.exists() && !file.isWritable()))
        return kMessageWriteDenied;
    return message;
}

void CCatalogDownload::FailToSave(int error)
{
    Fail(SaveFailureMessage(error), {QDir::toNativeSeparators(m_path)});
}

bool CCatalogDownload::WritePiece(const char* data, qsizetype size)
{
    // Checked before it is written: the first line that is no record of the
    // catalogue ends the transfer.
    if (!m_check->Feed(data, size)) {
        Fail(NotCatalogMessage(m_catalog));
        return false;
    }
    // Whole lines only, without the repeats of a name, and ending in CR LF.
    const QByteArray lines = m_check->TakeKeptLines();
    if (lines.isEmpty())
        return true;
    if (!m_file) {
        m_file = std::make_unique<QSaveFile>(m_path);
        // Never written in place: without its temporary file the old
        // catalogue would be lost to a failed transfer.
        m_file->setDirectWriteFallback(false);
        errno = 0;
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            FailToSave(errno);
            return false;
        }
    }
    errno = 0;
    if (WriteThroughDeviceWriter(*m_file, lines) != lines.size()) {
        FailToSave(errno);
        return false;
    }
    return true;
}

CCatalogDownload::Outcome CCatalogDownload::Finish()
{
    if (m_cancelled)
        return Outcome::Cancelled;
    auto fail = [](int id, const QStringList& args = {}) {
        ShowMessage(id, args);
        return Outcome::Failed;
    };
    if (m_failureMessage != 0)
        return fail(m_failureMessage, m_failureArgs);
    if (m_timedOut)
        return fail(kMessageTimedOut, {QString::number(DownloadTimeoutSeconds(), 'g', 6)});

    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool ok = status.isValid() && status.toInt() == kHttpOk;
    const QNetworkReply::NetworkError error = m_reply->error();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const bool cutShort = length.isValid() && m_received != length.toLongLong();
    if (IsTransportError(error)) {
        // The connection failed: before an answer, on the way to a redirect's
        // target, or in the middle of the body.
        if (ok && (cutShort || error == QNetworkReply::RemoteHostClosedError))
            return fail(kMessageCutShort);
        return fail(kMessageNetworkError, {FirstLine(m_reply->errorString())});
    }
    if (status.isValid() && !ok)
        return fail(StatusMessage(status.toInt()));
    if (error != QNetworkReply::NoError)
        return fail(kMessageNetworkError, {FirstLine(m_reply->errorString())});
    if (!status.isValid())
        return fail(kMessageNoStatus, {FirstLine(m_reply->errorString())});
    if (cutShort)
        return fail(kMessageCutShort);

    switch (m_check->Finish()) {
    case CCatalogTextCheck::Verdict::NotCatalog: return fail(NotCatalogMessage(m_catalog));
    case CCatalogTextCheck::Verdict::CutShort: return fail(kMessageCutShort);
    case CCatalogTextCheck::Verdict::Catalog: break;
    }
    if (!m_file) // a catalogue has records, so something was written
        return fail(NotCatalogMessage(m_catalog));
    // A list much shorter or much longer than the user's is more likely a
    // server's mistake than an update (a longer one also makes the chart and
    // the editor slow): the user decides. A first catalogue asks nothing.
    const qint64 records = m_check->KeptRecords();
    const qint64 oldRecords = CountCatalogRecords(m_catalog, m_path);
    const QStringList counts = {QString::number(records), QString::number(oldRecords)};
    if (records * 2 < oldRecords && ShowMessage(FewerRecordsMessage(m_catalog), counts) != IDYES)
        return Outcome::Cancelled;
    if (oldRecords > 0 && records > oldRecords * 2 && ShowMessage(MoreRecordsMessage(m_catalog), counts) != IDYES)
        return Outcome::Cancelled;
    errno = 0;
    if (!m_file->commit()) {
        const int error = errno;
        return fail(SaveFailureMessage(error), {QDir::toNativeSeparators(m_path)});
    }
    return Outcome::Succeeded;
}
