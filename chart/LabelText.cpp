/*
 * Joins label parts with ", " and writes the Moon's distance, given in Earth radii, as whole
 * kilometres or miles with thousands separators, choosing the unit from the document's measure
 * format.
 */
#include "LabelText.h"

#include "AngleText.h"
#include "Angles.h"
#include "OrbeluneDoc.h"

namespace {

constexpr double kKmPerEarthRadius = 6378.137;
constexpr double kMilesPerKm = 0.621371;

} // namespace

void AppendLabelPart(QString& text, const QString& part, EmptyLabelPart empty)
{
    // With KeepSeparator, an empty part still adds ", " after existing text, so the missing part
    // shows as a gap.
    if (part.isEmpty() && empty == EmptyLabelPart::Skip)
        return;
    if (!text.isEmpty())
        text += QStringLiteral(", ");
    text += part;
}

QString MoonDistanceText(const COrbeluneDoc& doc, double earthRadii)
{
    const double km = earthRadii * kKmPerEarthRadius;
    // Format 0 gives kilometres and any other value gives miles; adding 0.5 before truncating
    // rounds a positive distance, so 384399.6 km becomes 384400.
    if (doc.m_prefsMeasureFormat == 0)
        return QString::fromStdString(FormatThousands(TruncToInt(km + 0.5))) + QStringLiteral(" km");
    return QString::fromStdString(FormatThousands(TruncToInt(km * kMilesPerKm + 0.5))) + QStringLiteral(" mi");
}
