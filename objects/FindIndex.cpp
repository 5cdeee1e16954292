#include "FindIndex.h"

#include "BayerLetter.h"
#include "ConstellationNames.h"
#include "FindByText.h"
#include "OrbeluneDoc.h"

#include <algorithm>
#include <limits>

namespace {

// The largest parts of a Tycho-2 number as the star files store them.
constexpr qint64 kMaxTycho2Region = std::numeric_limits<std::int16_t>::max();
constexpr qint64 kMaxTycho2Star = std::numeric_limits<std::int16_t>::max();
constexpr qint64 kMaxTycho2Component = std::numeric_limits<std::int8_t>::max();
constexpr qint64 kMaxCatalogNumber = std::numeric_limits<std::int32_t>::max();

// The three parts of a Tycho-2 number in one key (15, 16 and 8 bits).
qint64 Tycho2Key(qint64 region, qint64 star, qint64 component)
{
    return (region << 24) | (star << 8) | component;
}

// Adds a candidate unless an earlier object already bears it: the table
// answers with the first object the search would meet.
void AddCandidate(QHash<QString, int>& table, const QString& candidate, int index)
{
    if (candidate.isEmpty())
        return;
    const QString key = PrepareSearchText(candidate);
    if (!table.contains(key))
        table.insert(key, index);
}

int Lookup(const QHash<QString, int>& table, const QString& prepared)
{
    const auto it = table.constFind(prepared);
    return it == table.constEnd() ? -1 : it.value();
}

} // namespace

bool ParseWrittenNumber(QStringView text, qint64 maximum, qint64& value)
{
    if (text.isEmpty() || text.front() == u'0')
        return false;
    qint64 n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        n = n * 10 + (c.unicode() - u'0');
        if (n > maximum)
            return false;
    }
    value = n;
    return true;
}

CFindIndex::CFindIndex(const COrbeluneDoc& doc)
    : m_doc(&doc)
    , m_starCount(doc.m_starCatalog.Count())
    , m_dsoCount(doc.m_dsoCatalog.Count())
{
    const CStarCatalog& stars = doc.m_starCatalog;
    for (int i = 0; i < m_starCount; ++i) {
        const SStar& star = stars.m_stars[static_cast<std::size_t>(i)];
        if (star.HasDesignation())
            m_designatedStars.push_back(i);
    }
    for (const int i : m_designatedStars) {
        const SStar& star = stars.m_stars[static_cast<std::size_t>(i)];
        if (star.nameNumber != 0)
            AddCandidate(m_starNames, stars.GetStarName(star.nameNumber), i);
        if (star.flamsteed > 0) {
            AddCandidate(m_flamsteedDesignations,
                         QString::number(star.flamsteed) + u' ' + GetConstellationGenitive(star.constellation), i);
        }
    }
    BuildBayerTable(doc, doc.m_prefsBayerType);

    const CDsoCatalog& dsos = doc.m_dsoCatalog;
    for (int i = 0; i < m_dsoCount; ++i) {
        const CDsoEntry& object = dsos.m_dsos[static_cast<std::size_t>(i)];
        if (object.m_commonName != 0)
            AddCandidate(m_dsoNames, dsos.GetCommonName(object.m_commonName), i);
        AddCandidate(m_dsoDesignations, object.m_catalogNumber, i);
        AddCandidate(m_dsoOtherDesignations, object.m_otherCatalogNumber, i);
    }
}

bool CFindIndex::IsFor(const COrbeluneDoc& doc) const
{
    return m_doc == &doc && m_starCount == doc.m_starCatalog.Count() && m_dsoCount == doc.m_dsoCatalog.Count();
}

void CFindIndex::BuildBayerTable(const COrbeluneDoc& doc, int bayerType)
{
    m_bayerDesignations.clear();
    m_bayerType = bayerType;
    const CStarCatalog& stars = doc.m_starCatalog;
    // Star by star the letter spelt out and then in the chosen style, as the
    // search tries them; the constellation is always the Latin genitive.
    for (const int i : m_designatedStars) {
        const SStar& star = stars.m_stars[static_cast<std::size_t>(i)];
        if (star.bayerLetter == 0)
            continue;
        const QString letter = star.BayerText().trimmed();
        const QString genitive = u' ' + GetConstellationGenitive(star.constellation);
        AddCandidate(m_bayerDesignations, GreekLetterToName(letter) + genitive, i);
        AddCandidate(m_bayerDesignations, FormatBayerLetter(letter, bayerType) + genitive, i);
    }
}

int CFindIndex::FindStarByName(const COrbeluneDoc& doc, const QString& prepared)
{
    int star = Lookup(m_starNames, prepared);
    if (star >= 0)
        return star;
    if (m_bayerType != doc.m_prefsBayerType)
        BuildBayerTable(doc, doc.m_prefsBayerType);
    star = Lookup(m_bayerDesignations, prepared);
    if (star >= 0)
        return star;
    return Lookup(m_flamsteedDesignations, prepared);
}

int CFindIndex::FindStarByNumber(const COrbeluneDoc& doc, const QString& prepared)
{
    const QStringView text(prepared);
    if (text.startsWith(u"tyc ")) {
        const QList<QStringView> parts = text.mid(4).split(u'-');
        qint64 region = 0;
        qint64 star = 0;
        qint64 component = 0;
        if (parts.size() == 3 && ParseWrittenNumber(parts[0], kMaxTycho2Region, region)
            && ParseWrittenNumber(parts[1], kMaxTycho2Star, star)
            && ParseWrittenNumber(parts[2], kMaxTycho2Component, component)) {
            const int found = FindNumber(doc, Tycho2, Tycho2Key(region, star, component));
            if (found >= 0)
                return found;
        }
    }
    struct SPrefix {
        const char16_t* text;
        NumberCatalog catalog;
    };
    static constexpr SPrefix kPrefixes[] = {{u"hip ", Hipparcos}, {u"hd ", HenryDraper}, {u"ascc ", Ascc25}};
    for (const SPrefix& prefix : kPrefixes) {
        const QStringView start(prefix.text);
        qint64 number = 0;
        if (text.startsWith(start) && ParseWrittenNumber(text.mid(start.size()), kMaxCatalogNumber, number)) {
            const int found = FindNumber(doc, prefix.catalog, number);
            if (found >= 0)
                return found;
        }
    }
    return -1;
}

int CFindIndex::FindNumber(const COrbeluneDoc& doc, NumberCatalog catalog, qint64 key)
{
    if (!LoadNumbers(doc, catalog))
        return -1;
    const NumberTable& table = m_numbers[catalog];
    const auto it = std::lower_bound(table.begin(), table.end(), std::pair<qint64, int>(key, -1));
    return it != table.end() && it->first == key ? it->second : -1;
}

bool CFindIndex::LoadNumbers(const COrbeluneDoc& doc, NumberCatalog catalog)
{
    if (m_numbersLoaded[catalog])
        return true;
    const CStarCatalog& stars = doc.m_starCatalog;
    NumberTable& table = m_numbers[catalog];
    table.clear();
    if (catalog == Tycho2) {
        std::vector<std::array<std::int32_t, 3>> numbers;
        if (!stars.ReadAllTycho2Numbers(numbers))
            return false;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (numbers[i][0] > 0)
                table.emplace_back(Tycho2Key(numbers[i][0], numbers[i][1], numbers[i][2]), static_cast<int>(i));
        }
    } else {
        std::vector<std::int32_t> numbers;
        const bool read = catalog == Hipparcos     ? stars.ReadAllHipparcosNumbers(numbers)
                          : catalog == HenryDraper ? stars.ReadAllHenryDraperNumbers(numbers)
                                                   : stars.ReadAllAscc25Numbers(numbers);
        if (!read)
            return false;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (numbers[i] > 0)
                table.emplace_back(numbers[i], static_cast<int>(i));
        }
    }
    std::sort(table.begin(), table.end());
    table.shrink_to_fit();
    m_numbersLoaded[catalog] = true;
    return true;
}

int CFindIndex::FindDeepSkyObject(const QString& prepared) const
{
    int object = Lookup(m_dsoNames, prepared);
    if (object < 0)
        object = Lookup(m_dsoDesignations, prepared);
    if (object < 0)
        object = Lookup(m_dsoOtherDesignations, prepared);
    return object;
}
