#include "RegistryKey.h"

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
