#include "SearchComparators.h"

#include <QCollator>
#include <QStringView>

#include <cmath>
#include <limits>

namespace {

int Sign(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The first part of a text between delimiters, leading delimiters skipped,
// as the C library's tokenizer gives it; empty when the text holds nothing
// else.
QStringView FirstToken(QStringView text, QStringView delimiters)
{
    qsizetype start = 0;
    while (start < text.size() && delimiters.contains(text[start]))
        ++start;
    qsizetype end = start;
    while (end < text.size() && !delimiters.contains(text[end]))
        ++end;
    return text.mid(start, end - start);
}

// The first and second blank-separated parts (leading blanks skipped; a
// missing part is empty).
void SplitTwoWords(QStringView text, QStringView& first, QStringView& second)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    qsizetype end = i;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    first = text.mid(i, end - i);
    i = end;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    end = i;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    second = text.mid(i, end - i);
}

int Collate(const QCollator& collator, QStringView a, QStringView b)
{
    return collator.compare(a, b);
}

// The catalogue prefix and number part of a deep-sky designation.
void SplitDsoDesignation(QStringView name, QStringView& prefix, QStringView& number)
{
    if (name.size() >= 2 && name[0] == u'B' && IsAsciiDigit(name[1])) {
        prefix = name.left(1);
        number = name.mid(1);
    } else if (name.size() >= 2 && name[0] == u'M' && IsAsciiDigit(name[1])) {
        if (name.size() >= 3 && name[2] == u'-') {
            prefix = name.left(3);
            number = name.mid(3);
        } else {
            prefix = name.left(1);
            number = name.mid(1);
        }
    } else {
        SplitTwoWords(name, prefix, number);
    }
}

// Comet names by their first character: 0 a digit, 1 a letter, 2 anything
// else (the empty name too).
int CometClass(const QString& name)
{
    if (name.isEmpty())
        return 2;
    if (IsAsciiDigit(name[0]))
        return 0;
    return name[0].isLetter() ? 1 : 2;
}

// The order of the comet classes in the list: other names, numbered comets,
// lettered designations.
int CometClassRank(int cometClass)
{
    return cometClass == 2 ? 0 : cometClass + 1;
}

} // namespace

QCollator MakeSearchCollator(const QLocale& locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setIgnorePunctuation(false);
    collator.setNumericMode(false);
    return collator;
}

qint64 LeadingInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 10 - 9;
    qint64 value = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        if (value < kLimit)
            value = value * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

int CompareText(const QCollator& collator, const QString& a, const QString& b)
{
    return collator.compare(a, b);
}

int CompareNumbers(double a, double b)
{
    const bool aNaN = std::isnan(a);
    const bool bNaN = std::isnan(b);
    if (aNaN || bNaN)
        return static_cast<int>(aNaN) - static_cast<int>(bNaN);
    return a < b ? -1 : (a > b ? 1 : 0);
}

qint64 AsteroidNumber(QStringView name)
{
    // The number of the first part free of parentheses: the integer ends at
    // the next parenthesis anyway, so the part needs no end.
    qsizetype start = 0;
    while (start < name.size() && (name[start] == u'(' || name[start] == u')'))
        ++start;
    return LeadingInteger(name.mid(start));
}

int CompareAsteroidNames(const QCollator& collator, const QString& a, const QString& b)
{
    const qint64 numberA = AsteroidNumber(a);
    const qint64 numberB = AsteroidNumber(b);
    if (numberA != 0 && numberB != 0)
        return Sign(numberA, numberB);
    if (numberA != 0 || numberB != 0)
        return numberA != 0 ? -1 : 1;
    return collator.compare(a, b);
}

int CompareCometNames(const QCollator& collator, const QString& a, const QString& b)
{
    const int classA = CometClass(a);
    const int classB = CometClass(b);
    if (classA != classB)
        return Sign(CometClassRank(classA), CometClassRank(classB));
    switch (classA) {
    case 0: {
        static constexpr QStringView kP = u"P";
        return Sign(LeadingInteger(FirstToken(a, kP)), LeadingInteger(FirstToken(b, kP)));
    }
    case 1:
        // After "C/", "P/", "D/" ...: a one-letter name has nothing there.
        return Collate(collator, QStringView(a).mid(qMin<qsizetype>(2, a.size())),
                       QStringView(b).mid(qMin<qsizetype>(2, b.size())));
    default:
        return collator.compare(a, b);
    }
}

int CompareFlamsteedDesignations(const QCollator& collator, const QString& a, const QString& b)
{
    QStringView numberA, genitiveA, numberB, genitiveB;
    SplitTwoWords(a, numberA, genitiveA);
    SplitTwoWords(b, numberB, genitiveB);
    const int byNumber = Sign(LeadingInteger(numberA), LeadingInteger(numberB));
    if (byNumber != 0)
        return byNumber;
    return Collate(collator, genitiveA, genitiveB);
}

int CompareDsoDesignations(const QCollator& collator, const QString& a, const QString& b)
{
    QStringView prefixA, numberA, prefixB, numberB;
    SplitDsoDesignation(a, prefixA, numberA);
    SplitDsoDesignation(b, prefixB, numberB);
    if (prefixA != prefixB) {
        // Prefixes that collate alike but are not the same text ("NGC" and
        // "ngc") still form two catalogues, in a fixed order.
        const int byCollation = Collate(collator, prefixA, prefixB);
        return byCollation != 0 ? byCollation : prefixA.compare(prefixB);
    }
    if (prefixA != u"ESO" && prefixA != u"MCG" && prefixA != u"PK") {
        const int byValue = Sign(LeadingInteger(numberA), LeadingInteger(numberB));
        if (byValue != 0)
            return byValue;
    }
    return Collate(collator, numberA, numberB);
}

int CompareShowerDates(const QCollator& collator, const QString& a, const QString& b, bool dayFirst)
{
    const QStringView firstA = QStringView(a).left(2);
    const QStringView lastA = QStringView(a).right(2);
    const QStringView firstB = QStringView(b).left(2);
    const QStringView lastB = QStringView(b).right(2);
    const int byMonth = dayFirst ? Collate(collator, lastA, lastB) : Collate(collator, firstA, firstB);
    if (byMonth != 0)
        return byMonth;
    return dayFirst ? Collate(collator, firstA, firstB) : Collate(collator, lastA, lastB);
}
