#include "StatusPanes.h"

#include "AngleText.h"
#include "Location.h"

std::array<QString, kStatusPlacePaneCount> StatusPaneTexts(const CLocation& location)
{
    return {
        QString::fromStdString(location.m_name),
        QString::fromStdString(FormatGeoLonLat(location.m_longitude, location.m_latitude)),
        QString::fromStdString(FormatGmtOffset(location.m_timeZone)),
        QString::fromStdString(FormatElevation(location.m_elevationUnit, location.m_elevation)),
    };
}

void WriteStatusPanes(const StatusPaneWriter& writer, const CLocation& location)
{
    if (!writer)
        return;
    const auto texts = StatusPaneTexts(location);
    for (int i = 0; i < kStatusPlacePaneCount; ++i)
        writer(StatusPaneName + i, texts[i]);
}
