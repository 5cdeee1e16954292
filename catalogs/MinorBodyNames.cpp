#include "MinorBodyNames.h"

#include <QByteArray>

void CMinorBodyNames::Clear()
{
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_ends.clear();
    m_ends.shrink_to_fit();
}

void CMinorBodyNames::Add(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    // The offsets reach 4 GiB; names beyond (a file of some hundred million
    // records) are kept empty rather than misread.
    if (m_bytes.size() + static_cast<std::size_t>(utf8.size()) <= UINT32_MAX)
        m_bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    m_ends.push_back(static_cast<std::uint32_t>(m_bytes.size()));
}

QString CMinorBodyNames::At(std::size_t i) const
{
    if (i >= m_ends.size())
        return QString();
    const std::uint32_t begin = i == 0 ? 0 : m_ends[i - 1];
    return QString::fromUtf8(m_bytes.data() + begin, static_cast<qsizetype>(m_ends[i] - begin));
}

void CMinorBodyNames::Keep(const std::vector<bool>& held)
{
    std::string bytes;
    std::vector<std::uint32_t> ends;
    std::uint32_t begin = 0;
    for (std::size_t i = 0; i < m_ends.size(); ++i) {
        if (i < held.size() && held[i]) {
            bytes.append(m_bytes, begin, m_ends[i] - begin);
            ends.push_back(static_cast<std::uint32_t>(bytes.size()));
        }
        begin = m_ends[i];
    }
    m_bytes.swap(bytes);
    m_ends.swap(ends);
}

void CMinorBodyNames::Shrink()
{
    m_bytes.shrink_to_fit();
    m_ends.shrink_to_fit();
}
