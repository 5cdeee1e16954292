#include "ObjectText.h"

#include "AngleText.h"
#include "Angles.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "MeteorShower.h"
#include "OrbeluneDoc.h"

namespace {

// One axis of a deep-sky object's size: "%g" of the tenths and the unit sign.
QString AxisText(int tenths, char unit)
{
    const QString sign = unit == 'd' ? QStringLiteral("°") : unit == 'm' ? QStringLiteral("′") : QStringLiteral("″");
    return QString::asprintf("%g", tenths / 10.0) + sign;
}

// Whole units, rounded half up as the texts of distances and speeds are.
int RoundHalfUp(double value)
{
    return TruncToInt(value + 0.5);
}

} // namespace

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}


QString ArcminutesText(double radians)
{
    return QString::asprintf("%.1f", radians * kRadToDeg * 60.0) + QStringLiteral("′");
}

QString ArcsecondsText(double radians)
{
    return QString::asprintf("%.2f", radians * kRadToArcsec) + QStringLiteral("″");
}

QString DegreesText(double radians)
{
    return QString::asprintf("%.1f", radians * kRadToDeg) + QStringLiteral("°");
}

QString PercentText(double percent)
{
    return QString::asprintf("%.1f%%", percent);
}

QString AstronomicalUnitsText(double au)
{
    return QString::asprintf("%.4f AU", au);
}

QString DistanceText(double kilometres, int measureFormat)
{
    if (measureFormat == 0)
        return Utf8(FormatThousands(RoundHalfUp(kilometres))) + QStringLiteral(" km");
    return Utf8(FormatThousands(RoundHalfUp(kilometres * kMilesPerKilometre))) + QStringLiteral(" mi");
}

QString VelocityText(int kilometresPerSecond, int measureFormat)
{
    if (measureFormat == 0)
        return QString::number(kilometresPerSecond) + QStringLiteral(" km/s");
    return QString::number(RoundHalfUp(kilometresPerSecond * kMilesPerKilometre)) + QStringLiteral(" mi/s");
}

QString ActivityDatesText(const CMeteorShower& s, int dateFormat)
{
    const char* const format = "%02d/%02d-%02d/%02d; %02d/%02d maximum";
    if (dateFormat == 0 || dateFormat == 2)
        return QString::asprintf(format, s.m_beginMonth, s.m_beginDay, s.m_endMonth, s.m_endDay, s.m_maxMonth,
                                 s.m_maxDay);
    if (dateFormat == 1)
        return QString::asprintf(format, s.m_beginDay, s.m_beginMonth, s.m_endDay, s.m_endMonth, s.m_maxDay,
                                 s.m_maxMonth);
    return QString();
}

QString DsoSizeText(const CDsoEntry& dso)
{
    QString text;
    if (dso.m_majorAxis != -1)
        text = AxisText(dso.m_majorAxis, dso.m_majorAxisUnit);
    if (dso.m_minorAxis != -1)
        text += QStringLiteral(" × ") + AxisText(dso.m_minorAxis, dso.m_minorAxisUnit);
    return text;
}

QString SpaceAfterPunctuation(const QString& text)
{
    QString spaced;
    spaced.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        spaced += c;
        const bool punctuation = c == u',' || c == u';';
        if (punctuation && (i + 1 == text.size() || text[i + 1] != u' '))
            spaced += u' ';
    }
    return spaced;
}

QString WholeDegreesText(double radians)
{
    return QString::number(TruncToInt(radians * kRadToDeg + 0.5)) + QStringLiteral("°");
}
