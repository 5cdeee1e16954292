#pragma once

#include <QString>

#include <array>
#include <functional>

class CLocation;

// The status-bar panes that describe the current place, numbered as on the
// bar (pane 0 is the frame's message pane, which the chart leaves alone).
enum StatusPlacePane { StatusPaneName = 1, StatusPaneCoordinates, StatusPaneTimeZone, StatusPaneElevation };
inline constexpr int kStatusPlacePaneCount = 4;

// Sets the text of one place pane. The frame installs one on the view, since
// the chart cannot reach the frame's status bar itself.
using StatusPaneWriter = std::function<void(int pane, const QString& text)>;

// The texts of the four place panes, in pane order: the place's name, its
// position ("Lon: 000° 30′ 00″ W, Lat: 51° 30′ 00″ N"), its standard time
// zone ("GMT+05:45", without the daylight-saving hour) and its elevation in
// its own unit ("1 meter above sea level", "2.5 feet above sea level").
std::array<QString, kStatusPlacePaneCount> StatusPaneTexts(const CLocation& location);

// Writes the four texts through the writer, panes 1 to 4 in order; does
// nothing without a writer.
void WriteStatusPanes(const StatusPaneWriter& writer, const CLocation& location);
