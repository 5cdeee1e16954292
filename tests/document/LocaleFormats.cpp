/*
 * Checks that ReadLocaleFormats takes the date order and separator, the time format and separator
 * and the measurement system from each locale's short formats, one table row per locale, compared
 * field by field.
 */
#include "LocaleFormats.h"

#include <gtest/gtest.h>

TEST(LocaleFormats, ReadFromTheShortFormats)
{
    struct SCase {
        const char* locale;
        int dateOrder;
        const char* dateSeparator;
        int timeFormat;
        const char* timeSeparator;
        int measureSystem;
    };
    const SCase cases[] = {
        { "en_US", 0, "/", 0, ":", 1 },
        { "en_GB", 1, "/", 1, ":", 0 }, // the U.K. counts as metric
        { "de_DE", 1, ".", 1, ":", 0 },
        { "sv_SE", 2, "-", 1, ":", 0 },
        { "fi_FI", 1, ".", 1, ".", 0 },
        { "ko_KR", 2, ". ", 0, ":", 0 }, // AM/PM ahead of the hour
        { "fr_CA", 2, "-", 1, " h ", 0 }, // a quoted literal between hour and minute
    };
    for (const SCase& c : cases) {
        // Each failure carries the row's locale name, and since EXPECT_EQ does not stop the test,
        // later fields and rows still run.
        SCOPED_TRACE(c.locale);
        const SLocaleFormats formats = ReadLocaleFormats(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(formats.dateOrder, c.dateOrder);
        // Separators are compared as whole strings, since some, such as ". " and " h ", are longer
        // than one character.
        EXPECT_EQ(formats.dateSeparator, QString::fromUtf8(c.dateSeparator));
        EXPECT_EQ(formats.timeFormat, c.timeFormat);
        EXPECT_EQ(formats.timeSeparator, QString::fromUtf8(c.timeSeparator));
        EXPECT_EQ(formats.measureSystem, c.measureSystem);
    }
}
