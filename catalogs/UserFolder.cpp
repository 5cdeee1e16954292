#include "UserFolder.h"

#include "CatalogFile.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

// "Can't write the file %s."
constexpr int kMessageCantWrite = 16388;

// The damaged catalogues said so far in this run, each by its path and a
// digest of its bytes. One file is read many times: at start, by its
// editor, after the editor's OK, by every rise and set search and path; the
// user hears of the damage once, and again only when the file has changed
// and is damaged still. Catalogues may be read on a loading thread, hence
// the lock.
struct SSaidDamage {
    QString path;
    QByteArray digest;
};

std::mutex g_saidDamageLock;
std::vector<SSaidDamage> g_saidDamage;

QByteArray DigestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    return hash.result();
}

// Whether the damage of the file at `path`, as it now stands, is still to be
// said; it counts as said from here on.
bool IsNewDamage(const QString& path)
{
    const QByteArray digest = DigestOf(path);
    const std::lock_guard<std::mutex> lock(g_saidDamageLock);
    const bool said = std::any_of(g_saidDamage.begin(), g_saidDamage.end(), [&](const SSaidDamage& entry) {
        return entry.path == path && entry.digest == digest;
    });
    if (!said)
        g_saidDamage.push_back({path, digest});
    return !said;
}

// The program wrote the file: whatever damage it shows next is new.
void ForgetDamage(const QString& path)
{
    const std::lock_guard<std::mutex> lock(g_saidDamageLock);
    std::erase_if(g_saidDamage, [&path](const SSaidDamage& entry) { return entry.path == path; });
}

} // namespace

QString UserDataPath(const QString& relative, bool forWriting)
{
    const QString path = GetUserFolder() + QStringLiteral("Data/") + relative;
    if (forWriting)
        QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

bool WriteUserFile(const QString& path, const QByteArray& bytes)
{
    int message = 0;
    if (WriteFileAtomically(path, bytes, &message))
        return true;
    ShowMessage(message, {QDir::toNativeSeparators(path)});
    return false;
}

void ReportUnwritableFile(const QString& path)
{
    ShowMessage(kMessageCantWrite, {QDir::toNativeSeparators(path)});
}

bool ReadUserCatalogueLines(const QString& path, int headerLines,
                            const std::function<bool(const QByteArray&)>& take, std::vector<bool>& keep)
{
    keep.clear();
    std::vector<bool> held;
    int skip = headerLines;
    const bool opened = ForEachTextLine(path, [&](const QByteArray& line) {
        if (skip > 0) {
            --skip;
            return;
        }
        if (!IsBlankLine(line))
            held.push_back(take(line));
    }, NulBytes::Kept);
    if (!opened) {
        ReportUnreadableFile(path);
        return false;
    }
    if (IsMostlyUnreadable(held)) {
        if (IsNewDamage(path))
            ReportDamagedFile(path);
        keep = std::move(held);
    }
    return true;
}

int UnreadLineCount(const std::vector<bool>& keep)
{
    return static_cast<int>(std::count(keep.begin(), keep.end(), false));
}

void ForgetSaidDamage()
{
    const std::lock_guard<std::mutex> lock(g_saidDamageLock);
    g_saidDamage.clear();
}

bool WriteUserCatalogueLines(const QString& path, const QByteArray& header, std::size_t count,
                             const std::function<QByteArray(std::size_t)>& line)
{
    QByteArray text;
    if (!header.isEmpty())
        text += header + kTextLineEnd;
    for (std::size_t i = 0; i < count; ++i)
        text += line(i) + kTextLineEnd;
    if (!WriteUserFile(path, text))
        return false;
    ForgetDamage(path);
    return true;
}
