#include "LabelText.h"
#include "LabelGlyphs.h"

#include "ChartTestSupport.h"
#include "MinorBodyLayer.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

TEST(LabelText, PartsJoinWithoutStraySeparators)
{
    struct Case {
        const char* text;
        const char* part;
        EmptyLabelPart empty;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Vega", EmptyLabelPart::Skip, "Vega"},
        {"Vega", "0.03", EmptyLabelPart::Skip, "Vega, 0.03"},
        {"Vega", "", EmptyLabelPart::Skip, "Vega"},
        {"", "", EmptyLabelPart::Skip, ""},
        {"Lyra", "", EmptyLabelPart::KeepSeparator, "Lyra, "},
        {"", "", EmptyLabelPart::KeepSeparator, ""},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        AppendLabelPart(text, QString::fromUtf8(c.part), c.empty);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.text << " + " << c.part;
    }
    // An asteroid without a name labels with its other parts alone.
    EXPECT_EQ(MinorBodyLabel(QString(), 9.5, 1.25, true, true, true), QStringLiteral("9.5, 1.2500 AU"));
}

TEST(LabelText, MoonDistanceInTheUnitsOfThePreferences)
{
    SChartFixture f;
    f.doc.m_prefsMeasureFormat = 0;
    EXPECT_EQ(MoonDistanceText(f.doc, 60.0), QStringLiteral("382,688 km"));
    f.doc.m_prefsMeasureFormat = 1;
    EXPECT_EQ(MoonDistanceText(f.doc, 60.0), QStringLiteral("237,791 mi"));
}

// Labels written from their kept glyphs give the very pixels and widths of
// the painter's own drawText and font metrics: in several faces, sizes and
// weights, texts with signs and accents, at many places, on a moved painter,
// the same label again (from the kept glyphs), and through drawText itself
// where kept glyphs would not do (a scaled painter, an underlined font).
TEST(LabelText, KeptLabelGlyphsDrawAsDrawText)
{
    const QStringList texts = {QStringLiteral("Orion"), QStringLiteral("URSA MAJOR"), QStringLiteral("Serpens Caput, Ser"),
                               QStringLiteral("12h 30m"), QStringLiteral("+45°"), QStringLiteral("-30° 15′"),
                               QStringLiteral("α Cen, 0.01"), QStringLiteral("Ægir"), QString()};
    struct SFace {
        const char* family;
        int points;
        bool bold;
        bool italic;
        bool underline;
    };
    const SFace faces[] = {{"Tahoma", 8, false, false, false}, {"Tahoma", 11, true, false, false},
                           {"DejaVu Serif", 9, false, true, false}, {"Arial", 14, false, false, false},
                           {"Tahoma", 9, false, false, true}};
    const std::function<void(QPainter&)> setups[] = {[](QPainter&) {}, [](QPainter& p) { p.translate(3, -2); },
                                                     [](QPainter& p) { p.scale(1.5, 1.5); }};
    for (const SFace& face : faces) {
        QFont font(QString::fromLatin1(face.family), face.points, face.bold ? QFont::Bold : QFont::Normal, face.italic);
        font.setUnderline(face.underline);
        for (const auto& setup : setups) {
            QImage written(360, 120, QImage::Format_RGB32);
            written.fill(QColor(5, 10, 40));
            QImage kept = written.copy();
            {
                QPainter painter(&written);
                QPainter other(&kept);
                for (QPainter* p : {&painter, &other}) {
                    p->setRenderHint(QPainter::Antialiasing);
                    p->setRenderHint(QPainter::TextAntialiasing);
                    p->setFont(font);
                    setup(*p);
                }
                int n = 0;
                for (int round = 0; round < 2; ++round) {
                    for (const QString& text : texts) {
                        const QPoint at(5 + (n * 37) % 300, 15 + (n * 13) % 100);
                        const QColor colour(200, 60 + (n * 40) % 190, 90);
                        painter.setPen(colour);
                        other.setPen(colour);
                        painter.drawText(at, text);
                        DrawLabel(other, at, text);
                        EXPECT_EQ(LabelWidth(other, text), QFontMetrics(font, &written).horizontalAdvance(text))
                            << face.family << " " << text.toStdString();
                        ++n;
                    }
                }
            }
            EXPECT_TRUE(written == kept) << face.family << " " << face.points;
        }
    }
}
