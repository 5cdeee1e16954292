#pragma once

#include "CatalogTextCheck.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QEventLoop;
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
// it, so a wrong address costs neither time nor disk. Whatever goes wrong (no
// connection, an HTTP error, a refused redirect, a timeout, a cut-off or
// unreadable body, a full disk, Cancel) leaves the old catalogue as it was
// and says why; a catalogue that would replace one more than twice its size
// does so only when the user says yes.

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
    // kind, replaces the file at `path` by it (lines end in CR LF, as the
    // program's text files do). When the new catalogue holds fewer than half
    // the records of the file it would replace, a question asks first; No
    // keeps the old file and gives Cancelled. A failure shows its message; an
    // empty address or path fails without one, and Cancel ends it without one.
    // Memory stays bounded whatever the body's size: the body is read through
    // a small buffer and never held whole.
    Outcome Run(DownloadCatalog catalog, const QString& url, const QString& path);
    bool IsRunning() const { return m_reply != nullptr; }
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
    void OnRedirected(const QUrl& target);
    bool WritePiece(const char* data, qsizetype size);
    Outcome Finish();
    void Fail(int messageId, const QStringList& args = {});

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkReply* m_reply = nullptr;
    QTimer* m_timer = nullptr;
    QEventLoop* m_loop = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<CCatalogTextCheck> m_check;
    DownloadCatalog m_catalog = DownloadCatalog::Asteroids;
    QString m_path;
    qint64 m_received = 0;
    char m_lastByte = 0;
    bool m_cancelled = false;
    bool m_timedOut = false;
    int m_failureMessage = 0; // set by a failure found during the transfer
    QStringList m_failureArgs;
};
