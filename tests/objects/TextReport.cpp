// The layout rules of the text reports: padded labels, blank lines only
// between blocks, wrapped values, column tables, and the closing place and
// time blocks.

#include "TextReport.h"

#include "Constants.h"
#include "DocFormats.h"
#include "ObjectTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(TextReport, RowsArePaddedToTheLabelWidthAndEveryLineEndsWithCrLf)
{
    CTextReport report(30);
    report.AddTitle(QStringLiteral("Vega Properties"));
    report.AddRow(QStringLiteral("Name:"), QStringLiteral("Vega"));
    report.AddRow(QStringLiteral("Bayer letter:"), QString());
    report.EndBlock();
    report.AddRow(QStringLiteral("A label longer than the thirty columns:"), QStringLiteral("x"));
    EXPECT_EQ(report.Text(), QStringLiteral("Vega Properties\r\n"
                                            "\r\n"
                                            "Name:                         Vega\r\n"
                                            "Bayer letter:                 \r\n"
                                            "\r\n"
                                            "A label longer than the thirty columns:x\r\n"));
}

TEST(TextReport, BlankLinesStandOnlyBetweenBlocks)
{
    CTextReport report(10);
    report.EndBlock(); // nothing before it: no blank line at the top
    report.AddRow(QStringLiteral("a:"), QStringLiteral("1"));
    report.EndBlock();
    report.EndBlock(); // two closes give one blank line
    report.AddRow(QStringLiteral("b:"), QStringLiteral("2"));
    report.EndBlock(); // the last close writes nothing
    EXPECT_EQ(report.Text(), QStringLiteral("a:        1\r\n\r\nb:        2\r\n"));
}

TEST(TextReport, ALabelOfTheObjectsOwnIsPaddedToTwoLessAndTwoBlanks)
{
    CTextReport report(30);
    report.AddSpacedRow(QStringLiteral("Magnitude of brightest star:"), QStringLiteral("6.8"));
    report.AddSpacedRow(QString(), QString());
    report.AddSpacedRow(QStringLiteral("Twenty-nine characters long:"), QStringLiteral("v"));
    const QStringList lines = report.Text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("Magnitude of brightest star:  6.8"));
    EXPECT_EQ(lines[0].indexOf(QStringLiteral("6.8")), 30) << "the value starts in column 31";
    EXPECT_EQ(lines[1], QString(30, u' ')) << "an empty label and value give 30 blanks";
    EXPECT_EQ(lines[2], QStringLiteral("Twenty-nine characters long:  v"));
}

TEST(TextReport, WrappedValuesBreakAtBlanksUnderTheValueColumn)
{
    struct SCase {
        const char* value;
        const char* expected;
    } cases[] = {
        // 50 characters whose only blank is at index 40: broken there, the blank dropped.
        {"0123456789012345678901234567890123456789 012345678",
         "0123456789012345678901234567890123456789\r\n" "                              012345678"},
        // A blank at index 38 is not beyond the limit.
        {"01234567890123456789012345678901234567 9", "01234567890123456789012345678901234567 9"},
        // No blank after the limit: one line however long.
        {"0123456789012345678901234567890123456789012345678901234567890123456789",
         "0123456789012345678901234567890123456789012345678901234567890123456789"},
        // The limit moves on from each break.
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb c",
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n                              "
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\r\n                              c"},
    };
    for (const SCase& c : cases) {
        CTextReport report(30);
        report.AddWrappedRow(QStringLiteral("Description:"), QString::fromLatin1(c.value), 38);
        EXPECT_EQ(report.Text(), QStringLiteral("Description:                  ") + QString::fromLatin1(c.expected)
                                     + QStringLiteral("\r\n"))
            << c.value;
    }
}

TEST(TextReport, ColumnTablesKeepValuesUnderTheirHeadingsAndTrimTheEnd)
{
    const std::vector<int> widths{16, 16};
    CTextReport report(23);
    report.AddColumnHeadings({QStringLiteral("Mercury"), QStringLiteral("Venus")}, widths);
    report.AddColumnUnderline(widths);
    report.AddColumnRow(QStringLiteral("Magnitude:"), {QStringLiteral("-0.4"), QStringLiteral("-3.9")}, widths);
    report.AddColumnRow(QStringLiteral("Rise:"), {QString(), QStringLiteral("05:12")}, widths);
    report.AddColumnRow(QStringLiteral("Set:"), {QStringLiteral("19:40"), QString()}, widths);
    report.AddColumnRow(QStringLiteral("Transit:"), {QString(), QString()}, widths);
    const QString blanks23(23, u' ');
    EXPECT_EQ(report.Text(),
              blanks23 + QStringLiteral("Mercury           Venus\r\n")
                  + blanks23 + QStringLiteral("----------------  ----------------\r\n")
                  + QStringLiteral("Magnitude:             -0.4              -3.9\r\n")
                  + QStringLiteral("Rise:                                    05:12\r\n")
                  + QStringLiteral("Set:                   19:40\r\n")
                  + QStringLiteral("Transit:               \r\n"));
    const QStringList lines = report.Text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[3].indexOf(QStringLiteral("05:12")), lines[0].indexOf(QStringLiteral("Venus")))
        << "an empty first value keeps its blanks";

    CTextReport seasons(23);
    seasons.AddColumnHeadings({QStringLiteral("2024")}, {24});
    seasons.AddColumnUnderline({30});
    EXPECT_EQ(seasons.Text(), QString(23, u' ') + QStringLiteral("2024\r\n") + QString(23, u' ') + QString(30, u'-')
                                  + QStringLiteral("\r\n"))
        << "the last heading is not padded; the underline has its own length";
}

TEST(TextReport, ThePlaceAndTimeBlocksCloseTheReport)
{
    COrbeluneDoc doc;
    doc.m_location.Set("Greenwich", 0.0, 51.4769 * kDegToRad, 0.0, 0.0, kElevationMetres);
    doc.m_prefsDateFormat = 0;
    doc.m_dateSeparator = QStringLiteral("/");
    doc.m_prefsTimeFormat = 0;
    doc.m_timeSeparator = QStringLiteral(":");
    doc.m_prefsDayOfWeek = 0;
    doc.m_dst = false;
    doc.SetLocalTime(CDateTime{CDateTime::kLocal, 2000, 1, 1, 12, 0, 0});

    CTextReport report(30);
    report.AddTitle(QStringLiteral("Title"));
    report.AddRow(QStringLiteral("Name:"), QStringLiteral("x"));
    report.EndBlock();
    report.AddPlaceBlock(doc);
    report.EndBlock();
    report.AddTimeBlock(doc);
    EXPECT_EQ(report.Text(),
              QStringLiteral("Title\r\n\r\n"
                             "Name:                         x\r\n\r\n"
                             "Location name:                Greenwich\r\n"
                             "Location coordinates:         ")
                  + FormatLocationCoords(doc)
                  + QStringLiteral("\r\n\r\n"
                                   "Local time:                   01/01/2000 12:00:00 PM\r\n"
                                   "Universal time:               01/01/2000 12:00:00\r\n"
                                   "Julian date:                  2451545.00000\r\n"))
        << "universal time on the 24-hour clock; the text ends with one line end";
}

TEST(TextReport, CopyPutsTheTextOnTheClipboardEachTime)
{
    CopyTextToClipboard(QStringLiteral("first\r\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("first\r\n"));
    CopyTextToClipboard(QStringLiteral("α Orionis\r\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("α Orionis\r\n"));
}
