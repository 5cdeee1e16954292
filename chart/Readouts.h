#pragma once

#include <QString>

#include <functional>
#include <map>

class COrbeluneDoc;
class COrbeluneView;

// The read-outs the chart keeps up to date in the main window's panels: the
// control panel's value buttons (field of view, magnitude limit, date and
// time, Julian date, sidereal time, animation step) and the pointer read-out
// (the sky coordinates and the constellation under the mouse pointer). The
// panels do no work of their own; these routines build the texts from the
// document and the view and write them through a writer that the main frame
// installs.
//
// Each read-out keeps its last text and is written only when the new text
// differs, so that a running clock or animation does not repaint six buttons
// on every frame.

// The read-outs, by the id of the control that shows them.
enum ReadoutControl : int {
    ReadoutFieldOfView = 4360,
    ReadoutMagnitudeLimit = 4559,
    ReadoutDateTime = 4800,
    ReadoutJulianDate = 4459,
    ReadoutSiderealTime = 4757,
    ReadoutAnimationFactor = 4351,
    ReadoutAnimationUnits = 4837,
    ReadoutPointerCoordinates = 4228,
    ReadoutPointerConstellation = 4215,
};

// Writes one read-out into its control; false when the panel that holds the
// control has no window (the text is then not remembered as written).
using ReadoutWriter = std::function<bool(int control, const QString& text)>;

// --- The texts ---------------------------------------------------------------

// "100° 00′ 00″": the field of view in whole degrees, minutes and seconds.
QString FieldOfViewText(double fovRadians);
// "%g" of the limit: 5.5, 6.704, 5.
QString MagnitudeLimitText(double magnitudeLimit);
// The document's local time, or its universal time when the control panel's
// time mode is universal, formatted by the date and time preferences.
QString DateTimeText(const COrbeluneDoc& doc);
QString AnimationFactorText(int factor);
// "Seconds" ... "Saros cycles" for 0 to 9; empty for any other value.
QString AnimationUnitsText(int units);


// The pointer read-out's two texts for a client point of the chart: the
// coordinates in the document's pointer coordinate system and the Latin name
// of the constellation there. Both are empty for a point on the chart's edge
// or outside it and for a point off the projected sky.
struct SPointerTexts {
    QString coordinates;
    QString constellation;
};
SPointerTexts PointerTexts(COrbeluneView& view, int x, int y);

// --- Writing them ------------------------------------------------------------

class CReadouts {
public:
    explicit CReadouts(COrbeluneView& view);

    // Installed by the main frame; without a writer nothing is written.
    void SetWriter(ReadoutWriter writer);

    // The date-and-time button.
    void UpdateDateTimeField();
    // The magnitude-limit button.
    void UpdateMagLimitField();
    // The animation factor and unit buttons.
    void UpdateTimeStepFields();
    // Every control-panel read-out, in the order a paint writes them: date and
    // time, Julian date, sidereal time, field of view, magnitude limit, step.
    void UpdateControlPanel();
    // The pointer read-out for a client point of the chart view.
    void ShowPointerCoordinates(int x, int y);

    // The text last written to a control (empty before the first write).
    QString LastText(int control) const;
    // Forgets every last text, so that the next update writes them all (after
    // a panel was made anew).
    void Reset() { m_lastTexts.clear(); }

private:
    void Write(int control, const QString& text);

    COrbeluneView& m_view;
    ReadoutWriter m_writer;
    std::map<int, QString> m_lastTexts;
};
