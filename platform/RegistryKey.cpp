#include "RegistryKey.h"

#include "LogFont.h"

#include <QSettings>

#include <limits>

namespace {

QString& SettingsPathOverride()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> OpenStore()
{
    if (!SettingsPathOverride().isEmpty())
        return std::make_unique<QSettings>(SettingsPathOverride(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Vantrell"), QStringLiteral("Orbelune 5"));
}

} // namespace

CRegistryKey::CRegistryKey() = default;
CRegistryKey::~CRegistryKey() = default;
CRegistryKey::CRegistryKey(CRegistryKey&& other) noexcept = default;
CRegistryKey& CRegistryKey::operator=(CRegistryKey&& other) noexcept = default;

bool CreateRegistryKey(CRegistryKey& key, const QString& section)
{
    auto settings = OpenStore();
    if (settings->status() == QSettings::AccessError)
        return false;
    settings->beginGroup(section);
    key.m_settings = std::move(settings);
    key.m_section = section;
    return true;
}

void SetSettingsFile(const QString& path)
{
    SettingsPathOverride() = path;
}

QString SettingsFile()
{
    return OpenStore()->fileName();
}

QString CRegistryKey::Raw(const QString& name, bool& found) const
{
    found = false;
    if (!m_settings)
        return {};
    const QVariant stored = m_settings->value(name);
    // A value the store cannot give back as one text (a list, a binary blob)
    // is not one of ours.
    if (!stored.isValid() || stored.typeId() != QMetaType::QString)
        return {};
    found = true;
    return stored.toString();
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
    if (m_settings)
        m_settings->setValue(name, QString::number(value));
}

void CRegistryKey::Write(const QString& name, unsigned value)
{
    if (m_settings)
        m_settings->setValue(name, QString::number(value));
}

void CRegistryKey::Write(const QString& name, bool value)
{
    Write(name, value ? 1 : 0);
}

void CRegistryKey::Write(const QString& name, double value)
{
    // 17 significant digits give the same double back.
    if (m_settings)
        m_settings->setValue(name, QString::number(value, 'g', 17));
}

void CRegistryKey::Write(const QString& name, const QString& value)
{
    if (m_settings)
        m_settings->setValue(name, value);
}

void CRegistryKey::Write(const QString& name, const SLogFont& value)
{
    if (!m_settings)
        return;
    QString text;
    for (int number : { value.lfHeight, value.lfWeight, value.lfItalic ? 1 : 0,
                        value.lfUnderline ? 1 : 0, value.lfStrikeOut ? 1 : 0 })
        text += QString::number(number) + u',';
    m_settings->setValue(name, text + value.lfFaceName);
}

bool CRegistryKey::Contains(const QString& name) const
{
    return m_settings && m_settings->contains(name);
}

void CRegistryKey::Remove(const QString& name)
{
    if (m_settings)
        m_settings->remove(name);
}

void CRegistryKey::Flush()
{
    if (m_settings)
        m_settings->sync();
}
