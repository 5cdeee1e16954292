#pragma once

#include "CatalogTextCheck.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;
class QTimer;
class QUrl;

// Fetching fresh copies of the user's three text catalogues over HTTP or
// HTTPS. A download never touches the user's file until it is over: the body
// is checked line by line as it arrives (CCatalogTextCheck), goes to a
// temporary file beside the user's file, and only when it is a whole
// catalogue of the kind it replaces takes the file's place in one rename.
// Bytes that are no catalogue end the transfer at the first line that shows
// it, so a wrong address costs neither time nor disk; so does a body larger
// than any catalogue (kMaxDownloadBytes). A record whose name the body
// already gave is left out. Whatever goes wrong (no connection, an HTTP
// error, a refused redirect or too many, a timeout, a cut-off, unreadable or
// oversized body, a full disk, Cancel) leaves the old catalogue as it was and
// says why; a catalogue with less than half or more than twice the records of
// the one it would replace does so only when the user says yes.

// The built-in addresses: the Minor Planet Center's lists of the bright
// asteroids of a year and of the comets. The meteor showers have no public
// source of their own, so the user gives that address.
inline constexpr char kAsteroidsUrlStart[] = "https://www.minorplanetcenter.net/iau/Ephemerides/Bright/";
inline constexpr char kAsteroidsUrlEnd[] = "/Soft00Bright.txt";
inline constexpr char kCometsUrl[] = "https://www.minorplanetcenter.net/iau/Ephemerides/Comets/Soft00Cmt.txt";
inline constexpr char kMeteorShowersUrl[] = "";

// The asteroid list of `year`.
QString DefaultAsteroidsUrl(int year);
// A catalogue's built-in address: the asteroids' is that of the year of the
// computer's universal time, read through DefaultClocks() (which the test
// programs freeze); empty for the meteor showers.
QString DefaultDownloadUrl(DownloadCatalog catalog);

// The settings of section "Download": "AsteroidsUrl", "CometsUrl",
// "MeteorShowersUrl" (an empty or missing value means the built-in address)
// and "Timeout", the seconds a transfer may go without receiving anything
// before it is given up (30 when missing or not positive).
QString DownloadUrl(DownloadCatalog catalog);
void SetDownloadUrl(DownloadCatalog catalog, const QString& url);
double DownloadTimeoutSeconds();
inline constexpr double kDefaultDownloadTimeout = 30.0;

// The most bytes a download may bring: 64 MB. The public lists the program
// takes hold a few hundred kilobytes, and a catalogue of this size already
// holds some 300,000 records, which the chart and the editors handle only
// slowly.
inline constexpr qint64 kMaxDownloadBytes = 64 * 1024 * 1024;

// The user's file of a catalogue; with `forWriting` its folders are made.
QString DownloadFilePath(DownloadCatalog catalog, bool forWriting);

// Whether a download may follow a redirect from `from` to `to`: only to an
// http or https address with a host, and never from HTTPS down to plain HTTP.
bool IsRedirectAllowed(const QUrl& from, const QUrl& to);

// One download at a time, run to its end by Run, which keeps the event loop
// going meanwhile so that the window stays alive and Cancel works.
class CCatalogDownload : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Succeeded, Failed, Cancelled };

    explicit CCatalogDownload(QObject* parent = nullptr);
    ~CCatalogDownload() override;

    // Fetches `url` and, when the body is a whole catalogue of `catalog`'s
    // kind of at most MaxBytes, replaces the file at `path` by it (lines end
    // in CR LF, as the program's text files do; of the records of one name
    // the first is kept). A body with a byte-order mark is read as the
    // catalogue readers read the user's own files (UTF-8 or UTF-16) and
    // keeps its encoding and mark in the file, so that it reads back line
    // for line as it was checked. When the new catalogue holds fewer than half or,
    // the old one having records, more than twice the records of the file it
    // would replace, a question asks first; No keeps the old file and gives
    // Cancelled. A failure shows its message; an empty address or path fails
    // without one, and Cancel ends it without one. Memory stays bounded
    // whatever the body's size: the body is read through a small buffer and
    // never held whole.
    Outcome Run(DownloadCatalog catalog, const QString& url, const QString& path);
    bool IsRunning() const { return m_reply != nullptr; }
    // The size limit of a body, kMaxDownloadBytes unless set (the tests set
    // a small one so as not to send the whole of it).
    qint64 MaxBytes() const { return m_maxBytes; }
    void SetMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    // Ends the running download; Run then returns Cancelled.
    void Cancel();
    // Gives the running download up as one whose server went silent: what the
    // inactivity timer (DownloadTimeoutSeconds) does when it runs out.
    void TimeOut();

    // The progress texts: "Connecting", then after each piece of the body
    // "Read %d of %d bytes" (with the length the server announced) or
    // "Read %d bytes".
    static QString ConnectingText();
    static QString ProgressText(qint64 received, qint64 total);

signals:
    // The progress line's text, and the bytes received of the total (-1 when
    // the server did not say).
    void Progress(const QString& text, qint64 received, qint64 total);

private:
    void OnReadyRead();
    // Sends one request and runs the event loop until its answer is over.
    void Fetch(const QUrl& url);
    // Where the answer just over sends the download on; empty when it is no
    // redirect, or the download is already given up.
    QUrl RedirectTarget() const;
    bool WritePiece(const char* data, qsizetype size);
    Outcome Finish();
    void Fail(int messageId, const QStringList& args = {});
    void FailTooLarge();
    // The message of a file that could not be written (with its path):
    // 16390 for a full disk, 16389 for a permission, else 16388; `error` is
    // the errno the failing call left.
    int SaveFailureMessage(int error) const;
    void FailToSave(int error);

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkReply* m_reply = nullptr;
    QTimer* m_timer = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<CCatalogTextCheck> m_check;
    DownloadCatalog m_catalog = DownloadCatalog::Asteroids;
    QString m_path;
    qint64 m_received = 0;
    qint64 m_maxBytes = kMaxDownloadBytes;
    bool m_cancelled = false;
    bool m_timedOut = false;
    int m_failureMessage = 0; // set by a failure found during the transfer
    QStringList m_failureArgs;
};
