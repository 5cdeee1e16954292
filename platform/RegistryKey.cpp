#include "RegistryKey.h"

#include "LogFont.h"
#include "MessageBox.h"
#include "RegularFile.h"
#include "SaveFile.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include <limits>
#include <optional>

namespace {

// "Can't read the settings file %s. ..."
constexpr int kMessageUnreadableSettings = 16397;

// How long a save waits for another instance of the program to finish its
// own write of the file. A write takes milliseconds; a lock held longer
// belongs to a program that hangs, and the save then goes ahead without it.
constexpr int kLockWaitMs = 5000;

// What tells one state of the settings file from another without reading it:
// which file object the path names, its size and its modification and change
// times. The store keeps the file it read or wrote last open, so that no later
// file can be given the same inode while the two are compared.
struct SFileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0; // nanoseconds
    long long changed = 0;

    bool operator==(const SFileStamp&) const = default;
};

long long Nanoseconds(const timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

SFileStamp StampOf(const struct stat& info)
{
    SFileStamp stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = Nanoseconds(info.st_mtim);
    stamp.changed = Nanoseconds(info.st_ctim);
    return stamp;
}

// The stamp of what `path` names now; `exists` false when nothing does.
SFileStamp StampOfPath(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return StampOf(info);
}

SFileStamp StampOfOpenFile(const QFile& file)
{
    struct stat info {};
    if (::fstat(file.handle(), &info) != 0)
        return {};
    return StampOf(info);
}

int& ReadCount()
{
    static int count = 0;
    return count;
}

// The texts the values are stored as.
QString TextOf(int value)
{
    return QString::number(value);
}

QString TextOf(unsigned value)
{
    return QString::number(value);
}

QString TextOf(bool value)
{
    return TextOf(value ? 1 : 0);
}

QString TextOf(double value)
{
    // 17 significant digits give the same double back.
    return QString::number(value, 'g', 17);
}

QString TextOf(const QString& value)
{
    return value;
}

QString TextOf(const SLogFont& value)
{
    QString text;
    for (int number : { value.lfHeight, value.lfWeight, value.lfItalic ? 1 : 0, value.lfUnderline ? 1 : 0,
                        value.lfStrikeOut ? 1 : 0 })
        text += QString::number(number) + u',';
    return text + value.lfFaceName;
}

} // namespace

// The settings file as this process knows it: read once, kept in memory for
// the whole run and written back whole. The file is read again only when
// something else has replaced or changed it since this process last read or
// wrote it (another instance of the program, or the user), which a look at
// the file's stamp tells without reading it.
//
// Two instances of the program share the file. Each writes only what it
// changed itself: a save, under a lock that the other instance's saves take
// too, reads the file again when someone else wrote it meanwhile and puts
// this process's changes over it. A value counts as changed only when this
// process sets something other than what it last read or set there, so that
// writing back a whole section of values read at the start does not undo
// what the other instance saved in between; where both changed one value,
// the later save wins. A value this process found missing and took its
// built-in value for (CRegistryKey::ReadOrDefault) counts as read with that
// value: writing the built-in value back is no change either.
class CSettingsStore {
public:
    explicit CSettingsStore(QString path)
        : m_path(std::move(path))
    {
    }
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    const QString& Path() const { return m_path; }

    // Brings the copy up to date with the file when it is new or changed
    // (a missing file is an empty one). False when the file exists but
    // cannot be read; that is reported once, until the file changes, or
    // every time when the user asked for the write to come.
    bool Refresh(ESettingsWrite write);
    // Writes the whole file when this process changed anything. A failure
    // leaves the old file whole and is reported (see CRegistryKey); the
    // changes are then given up and the copy is read again at the next use.
    bool Save(ESettingsWrite write);

    bool Text(const QString& section, const QString& name, QString& text);
    bool Contains(const QString& section, const QString& name);
    void SetText(const QString& section, const QString& name, const QString& text);
    void Remove(const QString& section, const QString& name);
    // This process read the value and took `builtIn` for it, when it is
    // missing.
    void NoteDefault(const QString& section, const QString& name, const QString& builtIn);

private:
    using SKey = CSettingsFile::SKey;

    // Reads the file into `file`, keeping it open as m_held; false when it
    // cannot be read or holds no settings text (CSettingsFile::ParseText).
    bool ReadFile(CSettingsFile& file, SFileStamp& stamp);
    // Takes `theirs`, the file as someone else left it, with this process's
    // changes over it.
    void Rebase(CSettingsFile theirs, bool theirsExists);
    // The value was read by this process: it now knows it.
    void Known(const QString& section, const QString& name);
    void ReportUnreadable(const SFileStamp& stamp, ESettingsWrite write);

    QString m_path;
    bool m_loaded = false;
    CSettingsFile m_file;
    SFileStamp m_stamp; // of the file m_file was read from or written to
    QFile m_held;
    // Values that someone else changed since this process last read or set
    // them, with what this process knew of each (nothing: no value).
    QHash<SKey, std::optional<QByteArray>> m_stale;
    // Values that were missing when this process read them, with the text of
    // the built-in value it took, until it reads them present or sets them
    // to something else.
    QHash<SKey, QString> m_defaults;
    std::optional<SFileStamp> m_reportedUnreadable;
};

// Keys and batches open at the same time: the file is written when the last
// of them lets go.
class CSettingsSession {
public:
    explicit CSettingsSession(std::shared_ptr<CSettingsStore> store)
        : m_store(std::move(store))
    {
    }
    ~CSettingsSession() { m_store->Save(m_write); }
    CSettingsSession(const CSettingsSession&) = delete;
    CSettingsSession& operator=(const CSettingsSession&) = delete;

    CSettingsStore& Store() { return *m_store; }
    const QString& Path() const { return m_store->Path(); }
    void AskedByUser() { m_write = ESettingsWrite::AskedByUser; }

private:
    std::shared_ptr<CSettingsStore> m_store;
    ESettingsWrite m_write = ESettingsWrite::Automatic;
};

namespace {

QString& SettingsPathOverride()
{
    static QString path;
    return path;
}

// Where QSettings keeps an INI file for organisation "Vantrell" and
// application "Orbelune 5" in the user's scope, which is where the settings
// have always been.
QString DefaultSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Vantrell/Orbelune 5.ini");
}

// The store of the current settings file, kept for the whole run (single UI
// thread); a test that points the settings elsewhere gets a new one.
std::shared_ptr<CSettingsStore>& CurrentStore()
{
    static std::shared_ptr<CSettingsStore> store;
    return store;
}

// The session that keys opened now join.
std::weak_ptr<CSettingsSession>& SharedSession()
{
    static std::weak_ptr<CSettingsSession> session;
    return session;
}

// Set once a failed write has been reported, until a write succeeds.
bool& FailureReported()
{
    static bool reported = false;
    return reported;
}

std::shared_ptr<CSettingsSession> AcquireSession(ESettingsWrite write = ESettingsWrite::Automatic)
{
    const QString path = SettingsFile();
    std::shared_ptr<CSettingsSession> session = SharedSession().lock();
    if (!session || session->Path() != path) {
        std::shared_ptr<CSettingsStore>& store = CurrentStore();
        if (!store || store->Path() != path)
            store = std::make_shared<CSettingsStore>(path);
        if (!store->Refresh(write))
            return nullptr;
        session = std::make_shared<CSettingsSession>(store);
        SharedSession() = session;
    }
    if (write == ESettingsWrite::AskedByUser)
        session->AskedByUser();
    return session;
}

} // namespace

bool CSettingsStore::ReadFile(CSettingsFile& file, SFileStamp& stamp)
{
    // The very file that is read stays open: see SFileStamp.
    if (!OpenRegularFile(m_held, m_path))
        return false;
    ++ReadCount();
    const QByteArray bytes = m_held.readAll();
    if (m_held.error() != QFileDevice::NoError) {
        m_held.close();
        return false;
    }
    // Bytes that are no settings text are left alone as an unreadable file
    // is: the keys made of them would take the place of the user's values.
    std::optional<CSettingsFile> text = CSettingsFile::ParseText(bytes);
    if (!text) {
        m_held.close();
        return false;
    }
    // The stamp of the file that was read, whatever the path names by now.
    stamp = StampOfOpenFile(m_held);
    file = std::move(*text);
    return true;
}

void CSettingsStore::ReportUnreadable(const SFileStamp& stamp, ESettingsWrite write)
{
    if (m_reportedUnreadable == stamp && write != ESettingsWrite::AskedByUser)
        return;
    m_reportedUnreadable = stamp;
    ShowMessage(kMessageUnreadableSettings, { QDir::toNativeSeparators(m_path) });
}

bool CSettingsStore::Refresh(ESettingsWrite write)
{
    const SFileStamp now = StampOfPath(m_path);
    if (m_loaded && now == m_stamp)
        return true;
    if (!now.exists) {
        // Nothing to keep from a file that is gone: what this process writes
        // from now on makes the new one.
        Rebase(CSettingsFile(), false);
        m_held.close();
        m_stamp = now;
        m_loaded = true;
        return true;
    }
    CSettingsFile theirs;
    SFileStamp stamp;
    if (!ReadFile(theirs, stamp)) {
        m_loaded = false;
        m_held.close();
        m_file = CSettingsFile();
        m_stale.clear();
        ReportUnreadable(now, write);
        return false;
    }
    m_reportedUnreadable.reset();
    if (m_loaded)
        Rebase(std::move(theirs), true);
    else
        m_file = std::move(theirs);
    m_stamp = stamp;
    m_loaded = true;
    return true;
}

void CSettingsStore::Rebase(CSettingsFile theirs, bool theirsExists)
{
    m_file.CopyChangesTo(theirs);
    if (!theirsExists || !m_loaded) {
        m_stale.clear();
        m_file = std::move(theirs);
        return;
    }
    // What someone else changed, and this process did not, is remembered as
    // this process knew it until this process reads it.
    const auto remember = [this](const QString& section, const QString& name, std::optional<QByteArray> known) {
        SKey key { section, name };
        if (!m_stale.contains(key))
            m_stale.insert(std::move(key), std::move(known));
    };
    m_file.ForEachValue([&](const QString& section, const QString& name, QByteArrayView raw) {
        if (m_file.IsChanged(section, name))
            return;
        const std::optional<QByteArrayView> now = theirs.Raw(section, name);
        if (!now || *now != raw)
            remember(section, name, raw.toByteArray());
    });
    theirs.ForEachValue([&](const QString& section, const QString& name, QByteArrayView) {
        if (!m_file.IsChanged(section, name) && !m_file.Raw(section, name))
            remember(section, name, std::nullopt);
    });
    m_file = std::move(theirs);
}

bool CSettingsStore::Save(ESettingsWrite write)
{
    if (!m_file.IsModified())
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The other instances' saves wait meanwhile, so that none of them
    // replaces the file between this one's look at it and its write.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(kLockWaitMs);

    int message = 0;
    bool written = false;
    const SFileStamp now = StampOfPath(m_path);
    if (now != m_stamp) {
        CSettingsFile theirs;
        SFileStamp stamp;
        if (!now.exists) {
            Rebase(CSettingsFile(), false);
            m_held.close();
        } else if (ReadFile(theirs, stamp)) {
            Rebase(std::move(theirs), true);
        } else {
            // Not a file this process may replace (it became a pipe, or
            // unreadable): it is left alone.
            ReportUnreadable(now, write);
            m_file.MarkSaved();
            m_loaded = false;
            return false;
        }
    }
    if (m_file.IsModified())
        written = WriteFileAtomically(m_path, m_file.Serialize(), &message);
    else
        written = true;
    if (written) {
        m_file.MarkSaved();
        if (OpenRegularFile(m_held, m_path))
            m_stamp = StampOfOpenFile(m_held);
        else
            m_stamp = StampOfPath(m_path);
        FailureReported() = false;
        return true;
    }
    // Given up: the next use reads the file as it is.
    m_file.MarkSaved();
    m_loaded = false;
    m_stale.clear();
    if (!FailureReported() || write == ESettingsWrite::AskedByUser) {
        FailureReported() = true;
        ShowMessage(message, { QDir::toNativeSeparators(m_path) });
    }
    return false;
}

void CSettingsStore::Known(const QString& section, const QString& name)
{
    if (!m_stale.isEmpty())
        m_stale.remove(SKey { section, name });
    // Read as it stands now: no longer taken for its built-in value.
    if (!m_defaults.isEmpty() && m_file.Contains(section, name))
        m_defaults.remove(SKey { section, name });
}

void CSettingsStore::NoteDefault(const QString& section, const QString& name, const QString& builtIn)
{
    if (!m_file.Contains(section, name))
        m_defaults.insert(SKey { section, name }, builtIn);
}

bool CSettingsStore::Text(const QString& section, const QString& name, QString& text)
{
    Known(section, name);
    return m_file.Text(section, name, text);
}

bool CSettingsStore::Contains(const QString& section, const QString& name)
{
    Known(section, name);
    return m_file.Contains(section, name);
}

void CSettingsStore::SetText(const QString& section, const QString& name, const QString& text)
{
    if (!m_defaults.isEmpty()) {
        const auto builtIn = m_defaults.constFind(SKey { section, name });
        if (builtIn != m_defaults.cend()) {
            if (builtIn.value() == text)
                return; // what this process took when it found none: whatever is stored stays
            m_defaults.erase(builtIn);
        }
    }
    if (!m_stale.isEmpty()) {
        const auto stale = m_stale.constFind(SKey { section, name });
        if (stale != m_stale.cend()) {
            QString known;
            if (stale.value() && CSettingsFile::DecodeText(*stale.value(), known) && known == text)
                return; // only what this process knew: the other writer's value stays
            m_stale.erase(stale);
        }
    }
    m_file.SetText(section, name, text);
}

void CSettingsStore::Remove(const QString& section, const QString& name)
{
    if (!m_defaults.isEmpty() && m_defaults.contains(SKey { section, name }))
        return; // this process found none: none is no change
    if (!m_stale.isEmpty()) {
        const auto stale = m_stale.constFind(SKey { section, name });
        if (stale != m_stale.cend()) {
            if (!stale.value())
                return; // this process knew it missing
            m_stale.erase(stale);
        }
    }
    m_file.Remove(section, name);
}

CRegistryKey::CRegistryKey() = default;
CRegistryKey::~CRegistryKey() = default;
CRegistryKey::CRegistryKey(CRegistryKey&& other) noexcept = default;
CRegistryKey& CRegistryKey::operator=(CRegistryKey&& other) noexcept = default;

bool CreateRegistryKey(CRegistryKey& key, const QString& section)
{
    std::shared_ptr<CSettingsSession> session = AcquireSession();
    if (!session)
        return false;
    key.m_store = std::move(session);
    key.m_section = section;
    return true;
}

CSettingsBatch::CSettingsBatch(ESettingsWrite write)
    : m_store(AcquireSession(write))
{
}

CSettingsBatch::~CSettingsBatch() = default;

void SetSettingsFile(const QString& path)
{
    SettingsPathOverride() = path;
}

QString SettingsFile()
{
    return SettingsPathOverride().isEmpty() ? DefaultSettingsPath() : SettingsPathOverride();
}

int SettingsFileReads()
{
    return ReadCount();
}

QString CRegistryKey::Raw(const QString& name, bool& found) const
{
    // A value that is not one text (a list, a typed value) is not one of ours.
    QString text;
    found = m_store && m_store->Store().Text(m_section, name, text);
    return text;
}

bool CRegistryKey::Read(const QString& name, int& value) const
{
    bool found = false;
    const QString text = Raw(name, found);
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!found || !ok || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(number);
    return true;
}

bool CRegistryKey::Read(const QString& name, unsigned& value) const
{
    bool found = false;
    const QString text = Raw(name, found);
    bool ok = false;
    const qulonglong number = text.trimmed().toULongLong(&ok);
    if (!found || !ok || number > std::numeric_limits<unsigned>::max())
        return false;
    value = static_cast<unsigned>(number);
    return true;
}

bool CRegistryKey::Read(const QString& name, bool& value) const
{
    int number = 0;
    if (!Read(name, number) || (number != 0 && number != 1))
        return false;
    value = number != 0;
    return true;
}

bool CRegistryKey::Read(const QString& name, double& value) const
{
    bool found = false;
    const QString text = Raw(name, found);
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!found || !ok)
        return false;
    value = number;
    return true;
}

bool CRegistryKey::Read(const QString& name, QString& value) const
{
    bool found = false;
    const QString text = Raw(name, found);
    if (!found)
        return false;
    value = text;
    return true;
}

bool CRegistryKey::Read(const QString& name, SLogFont& value) const
{
    bool found = false;
    const QString text = Raw(name, found);
    if (!found)
        return false;
    // Five numbers, then the face: split only at the first five commas.
    constexpr int kNumberFields = 5;
    int numbers[kNumberFields] = {};
    qsizetype start = 0;
    for (int& number : numbers) {
        const qsizetype comma = text.indexOf(u',', start);
        if (comma < 0)
            return false;
        bool ok = false;
        number = text.mid(start, comma - start).trimmed().toInt(&ok);
        if (!ok)
            return false;
        start = comma + 1;
    }
    const auto isFlag = [](int number) { return number == 0 || number == 1; };
    SLogFont font;
    font.lfHeight = numbers[0];
    font.lfWeight = numbers[1];
    font.lfItalic = numbers[2] != 0;
    font.lfUnderline = numbers[3] != 0;
    font.lfStrikeOut = numbers[4] != 0;
    font.lfFaceName = text.mid(start);
    if (!IsValidFont(font) || !isFlag(numbers[2]) || !isFlag(numbers[3]) || !isFlag(numbers[4]))
        return false;
    value = font;
    return true;
}

void CRegistryKey::NoteDefault(const QString& name, const QString& text) const
{
    if (m_store)
        m_store->Store().NoteDefault(m_section, name, text);
}

// Notes the built-in value before the read can replace it; the store keeps
// it only when nothing is stored.
template <typename T>
bool CRegistryKey::ReadOrDefault(const QString& name, T& value) const
{
    NoteDefault(name, TextOf(value));
    return Read(name, value);
}

template bool CRegistryKey::ReadOrDefault(const QString&, int&) const;
template bool CRegistryKey::ReadOrDefault(const QString&, unsigned&) const;
template bool CRegistryKey::ReadOrDefault(const QString&, bool&) const;
template bool CRegistryKey::ReadOrDefault(const QString&, double&) const;
template bool CRegistryKey::ReadOrDefault(const QString&, QString&) const;
template bool CRegistryKey::ReadOrDefault(const QString&, SLogFont&) const;

void CRegistryKey::Write(const QString& name, int value)
{
    Write(name, TextOf(value));
}

void CRegistryKey::Write(const QString& name, unsigned value)
{
    Write(name, TextOf(value));
}

void CRegistryKey::Write(const QString& name, bool value)
{
    Write(name, TextOf(value));
}

void CRegistryKey::Write(const QString& name, double value)
{
    Write(name, TextOf(value));
}

void CRegistryKey::Write(const QString& name, const QString& value)
{
    if (m_store)
        m_store->Store().SetText(m_section, name, value);
}

void CRegistryKey::Write(const QString& name, const SLogFont& value)
{
    Write(name, TextOf(value));
}

bool CRegistryKey::Contains(const QString& name) const
{
    return m_store && m_store->Store().Contains(m_section, name);
}

void CRegistryKey::Remove(const QString& name)
{
    if (m_store)
        m_store->Store().Remove(m_section, name);
}

bool CRegistryKey::Flush()
{
    return !m_store || m_store->Store().Save(ESettingsWrite::Automatic);
}
