#include "RegistryKey.h"

#include "LogFont.h"
#include "MessageBox.h"
#include "SaveFile.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

// One copy of the settings file in memory, shared by every key and batch
// open at the same time; written back when the last of them lets go.
class CSettingsStore {
public:
    explicit CSettingsStore(QString path)
        : m_path(std::move(path))
    {
    }
    ~CSettingsStore() { Save(); }
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    const QString& Path() const { return m_path; }
    CSettingsFile& File() { return m_file; }

    // False when the file exists but cannot be read; a missing file is an
    // empty one.
    bool Load();
    // Writes the whole file when anything changed. A failure leaves the old
    // file whole and is reported (see CRegistryKey); the changes are then
    // given up, so that the same failure is not tried again.
    bool Save();

private:
    QString m_path;
    CSettingsFile m_file;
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

// The store that keys opened now join (single UI thread).
std::weak_ptr<CSettingsStore>& SharedStore()
{
    static std::weak_ptr<CSettingsStore> store;
    return store;
}

// Set once a failed write has been reported, until a write succeeds.
bool& FailureReported()
{
    static bool reported = false;
    return reported;
}

std::shared_ptr<CSettingsStore> AcquireStore()
{
    const QString path = SettingsFile();
    if (std::shared_ptr<CSettingsStore> store = SharedStore().lock(); store && store->Path() == path)
        return store;
    auto store = std::make_shared<CSettingsStore>(path);
    if (!store->Load())
        return nullptr;
    SharedStore() = store;
    return store;
}

} // namespace

bool CSettingsStore::Load()
{
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_file = CSettingsFile::Parse(file.readAll());
    return true;
}

bool CSettingsStore::Save()
{
    if (!m_file.IsModified())
        return true;
    m_file.MarkSaved();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    int message = 0;
    if (WriteFileAtomically(m_path, m_file.Serialize(), &message)) {
        FailureReported() = false;
        return true;
    }
    if (!FailureReported()) {
        FailureReported() = true;
        ShowMessage(message, { QDir::toNativeSeparators(m_path) });
    }
    return false;
}

CRegistryKey::CRegistryKey() = default;
CRegistryKey::~CRegistryKey() = default;
CRegistryKey::CRegistryKey(CRegistryKey&& other) noexcept = default;
CRegistryKey& CRegistryKey::operator=(CRegistryKey&& other) noexcept = default;

bool CreateRegistryKey(CRegistryKey& key, const QString& section)
{
    std::shared_ptr<CSettingsStore> store = AcquireStore();
    if (!store)
        return false;
    key.m_store = std::move(store);
    key.m_section = section;
    return true;
}

CSettingsBatch::CSettingsBatch()
    : m_store(AcquireStore())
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

QString CRegistryKey::Raw(const QString& name, bool& found) const
{
    // A value that is not one text (a list, a typed value) is not one of ours.
    QString text;
    found = m_store && m_store->File().Text(m_section, name, text);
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

void CRegistryKey::Write(const QString& name, int value)
{
    Write(name, QString::number(value));
}

void CRegistryKey::Write(const QString& name, unsigned value)
{
    Write(name, QString::number(value));
}

void CRegistryKey::Write(const QString& name, bool value)
{
    Write(name, value ? 1 : 0);
}

void CRegistryKey::Write(const QString& name, double value)
{
    // 17 significant digits give the same double back.
    Write(name, QString::number(value, 'g', 17));
}

void CRegistryKey::Write(const QString& name, const QString& value)
{
    if (m_store)
        m_store->File().SetText(m_section, name, value);
}

void CRegistryKey::Write(const QString& name, const SLogFont& value)
{
    QString text;
    for (int number : { value.lfHeight, value.lfWeight, value.lfItalic ? 1 : 0,
                        value.lfUnderline ? 1 : 0, value.lfStrikeOut ? 1 : 0 })
        text += QString::number(number) + u',';
    Write(name, text + value.lfFaceName);
}

bool CRegistryKey::Contains(const QString& name) const
{
    return m_store && m_store->File().Contains(m_section, name);
}

void CRegistryKey::Remove(const QString& name)
{
    if (m_store)
        m_store->File().Remove(m_section, name);
}

bool CRegistryKey::Flush()
{
    return !m_store || m_store->Save();
}
