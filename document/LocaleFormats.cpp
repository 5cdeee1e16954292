#include "LocaleFormats.h"

#include <vector>

namespace {

// One run of a format: a field (its pattern letter) or the literal text
// between two fields, quotes removed.
struct SFormatRun {
    QChar field; // null for literal text
    QString text;
};

bool IsPatternLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Splits a Qt date or time format into fields and literals. A quoted part is
// literal text ('' is a quote itself).
std::vector<SFormatRun> SplitFormat(const QString& format)
{
    std::vector<SFormatRun> runs;
    const auto appendLiteral = [&runs](QChar c) {
        if (runs.empty() || !runs.back().field.isNull())
            runs.push_back({});
        runs.back().text += c;
    };
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            if (i + 1 < format.size() && format[i + 1] == u'\'') {
                appendLiteral(c);
                ++i;
                continue;
            }
            for (++i; i < format.size() && format[i] != u'\''; ++i)
                appendLiteral(format[i]);
            continue;
        }
        if (IsPatternLetter(c)) {
            if (runs.empty() || runs.back().field != c)
                runs.push_back({ c, {} });
            runs.back().text += c;
            continue;
        }
        appendLiteral(c);
    }
    return runs;
}

// The literal text between the first field that is one of `first` and the
// field that follows it; empty when there is none.
QString SeparatorAfter(const std::vector<SFormatRun>& runs, const QString& first)
{
    for (size_t i = 0; i + 2 < runs.size(); ++i) {
        if (!runs[i].field.isNull() && first.contains(runs[i].field) && runs[i + 1].field.isNull()
            && !runs[i + 2].field.isNull())
            return runs[i + 1].text;
    }
    return {};
}

} // namespace

SLocaleFormats ReadLocaleFormats(const QLocale& locale)
{
    SLocaleFormats formats;

    const std::vector<SFormatRun> date = SplitFormat(locale.dateFormat(QLocale::ShortFormat));
    for (const SFormatRun& run : date) {
        if (run.field == u'M') {
            formats.dateOrder = 0;
            break;
        }
        if (run.field == u'd') {
            formats.dateOrder = 1;
            break;
        }
        if (run.field == u'y') {
            formats.dateOrder = 2;
            break;
        }
    }
    formats.dateSeparator = SeparatorAfter(date, QStringLiteral("dMy"));
    if (formats.dateSeparator.isEmpty())
        formats.dateSeparator = QStringLiteral("/");

    const std::vector<SFormatRun> time = SplitFormat(locale.timeFormat(QLocale::ShortFormat));
    formats.timeFormat = 1;
    for (const SFormatRun& run : time) {
        if (run.field == u'a' || run.field == u'A')
            formats.timeFormat = 0;
    }
    formats.timeSeparator = SeparatorAfter(time, QStringLiteral("hH"));
    if (formats.timeSeparator.isEmpty())
        formats.timeSeparator = QStringLiteral(":");

    // Only the U.S. system counts as U.S. units; the U.K. is metric here.
    formats.measureSystem = locale.measurementSystem() == QLocale::ImperialUSSystem ? 1 : 0;
    return formats;
}
