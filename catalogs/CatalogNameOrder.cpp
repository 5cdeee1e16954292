/*
 * Orders and searches name lists. Every text comparison rests on a case-folded collation in the
 * "C" locale, tie-broken case-sensitively so that only identical texts compare equal. Asteroid and
 * comet orders first sort names into classes (numbered before unnumbered, or by first character)
 * and compare leading numbers before text. The find functions return a list index, or -1 when
 * nothing matches.
 */
#include "CatalogNameOrder.h"

#include "CatalogFile.h"

#include <QCollator>
#include <QLocale>

namespace {

// The editors' collation: the "C" locale's, letters folded. Built once
// (single UI thread).
const QCollator& NoCaseCollator()
{
    // A static local is built on the first call only and then reused.
    static const QCollator collator = [] {
        QCollator c(QLocale::c());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Where a comet name stands among the classes of first characters, in list
// order: other names collating before the digits, digits, other names
// between the digits and the letters, letters, other names after the letters.
enum CometNameClass { kOtherBeforeDigits, kDigit, kOtherBeforeLetters, kLetter, kOtherAfterLetters };

CometNameClass ClassOfCometName(const QString& name)
{
    if (name.isEmpty())
        return kOtherBeforeDigits;
    const QChar first = name.front();
    if (IsAsciiDigit(first))
        return kDigit;
    if (IsAsciiLetter(first))
        return kLetter;
    // A first character that is neither an ASCII digit nor an ASCII letter is placed by collating
    // it against "0" and "a".
    const QString head(first);
    if (NoCaseCollator().compare(head, QStringLiteral("0")) < 0)
        return kOtherBeforeDigits;
    if (NoCaseCollator().compare(head, QStringLiteral("a")) < 0)
        return kOtherBeforeLetters;
    return kOtherAfterLetters;
}

// The first token of an asteroid name: leading "(" and ")" skipped, up to the
// next "(" or ")".
QStringView AsteroidToken(const QString& name)
{
    // For example "(433) Eros" skips the "(" to start at 1 and stops at ")" at 4, giving "433".
    qsizetype start = 0;
    while (start < name.size() && (name[start] == u'(' || name[start] == u')'))
        ++start;
    qsizetype end = start;
    while (end < name.size() && name[end] != u'(' && name[end] != u')')
        ++end;
    return QStringView(name).mid(start, end - start);
}

} // namespace

int CompareNamesNoCase(const QString& a, const QString& b)
{
    const int collated = NoCaseCollator().compare(a, b);
    if (collated != 0)
        return collated;
    // Names that differ only in case still get a fixed order, so 0 means the texts are identical.
    return QString::compare(a, b, Qt::CaseSensitive);
}

bool LocationNameLess(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

bool MeteorShowerNameLess(const QString& a, const QString& b)
{
    return CompareNamesNoCase(a, b) < 0;
}

// For example "(433) Eros" gives 433, "1999 AB" gives 1999, and "Ceres" gives 0.
int AsteroidNameNumber(const QString& name)
{
    return ParseLeadingInteger(AsteroidToken(name));
}

bool AsteroidNameLess(const QString& a, const QString& b)
{
    const int numberA = AsteroidNameNumber(a);
    const int numberB = AsteroidNameNumber(b);
    const bool numberedA = numberA != 0;
    const bool numberedB = numberB != 0;
    // Numbered names come first; a name whose number reads as 0 counts as unnumbered.
    if (numberedA != numberedB)
        return numberedA;
    if (numberA != numberB)
        return numberA < numberB;
    return CompareNamesNoCase(a, b) < 0;
}

bool CometNameLess(const QString& a, const QString& b)
{
    const CometNameClass classA = ClassOfCometName(a);
    const CometNameClass classB = ClassOfCometName(b);
    if (classA != classB)
        return classA < classB;
    // Digit names compare by their leading number, so "2P" comes before "10P", which plain text
    // order would reverse.
    if (classA == kDigit) {
        const int numberA = ParseLeadingInteger(a);
        const int numberB = ParseLeadingInteger(b);
        if (numberA != numberB)
            return numberA < numberB;
    } else if (classA == kLetter) {
        // Letter names drop their first two characters before comparing, so "C/2001 A" against
        // "P/1999 B" compares "2001 A" with "1999 B"; the full names only break a tie.
        const int withoutPrefix = CompareNamesNoCase(a.mid(2), b.mid(2));
        if (withoutPrefix != 0)
            return withoutPrefix < 0;
    }
    return CompareNamesNoCase(a, b) < 0;
}

int FindNextName(const QStringList& names, const QString& text, int selected)
{
    if (text.isEmpty())
        return -1;
    const int count = static_cast<int>(names.size());
    // An out-of-range selection starts the search at index 0; otherwise it starts just after the
    // selection, wraps around and ends on the selection itself. An empty list never enters the
    // loop, so no modulo by zero occurs.
    const int start = (selected >= 0 && selected < count) ? selected : -1;
    for (int step = 1; step <= count; ++step) {
        const int i = (start + step) % count;
        if (names[i].contains(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int FindNameNoCase(const QStringList& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (QString::compare(names[i], name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// An exact match is preferred, so the case-insensitive search only decides when no name matches
// exactly.
int FindNameForSelection(const QStringList& names, const QString& name)
{
    const int exact = static_cast<int>(names.indexOf(name));
    return exact >= 0 ? exact : FindNameNoCase(names, name);
}
