#pragma once

#include "Color.h"
#include "LogFont.h"

#include <QSize>
#include <QString>

class QPaintDevice;
class QWidget;

// Small window services shared by the chart, the settings pages and the
// almanac windows: a window's size on opening, its picture on the clipboard,
// the colour and font choosers, and font measures. Stored font sizes are
// points on every device (LogFont.h); a measure turns them into the device's
// pixels.

// Gives a window that has not been shown yet its preferred size, or as much
// of it as its screen's work area holds with a frame like its parent
// window's around it, never less than its minimum: for windows that may be
// made smaller than they would like (their lists scroll), which Qt would open
// at no more than two thirds of the screen.
void FitPreferredSizeToScreen(QWidget* window);

// Puts a picture of the widget as it stands on the screen on the clipboard.
// False when there is no clipboard to put it on.
bool CopyWindowToClipboard(QWidget* window);

// The colour chooser. Starts from *color; on OK stores the chosen colour and
// returns true, else leaves it. The chooser's 16 custom colours live in the
// settings section "Color", values "Custom0" to "Custom15" (white when
// missing), and are written back whatever the answer, so that a colour defined
// before Cancel is there the next time.
bool PickColor(COLORREF* color, QWidget* parent = nullptr);

// The colour choosers' 16 custom colours to and from the settings.
void LoadCustomColors();
void SaveCustomColors();

// The font chooser, on a copy of *font; on OK the chosen face, size in points
// and style replace *font and the result is true. Only what the user changed
// in the chooser is taken: OK without a change leaves *font exactly as it was,
// even when its face is not installed and the chooser showed another. `screen`
// says which scheme the font belongs to; since sizes are points for the screen
// and the printer alike, both choose the same way.
bool PickFont(SLogFont* font, bool screen, QWidget* parent = nullptr);

// The vertical resolution of the default printer, dots per inch; 0 when there
// is no default printer.
int DefaultPrinterDotsPerInch();

// Turns a font height in the default printer's device units into the units of
// `device` (height × device dpi / printer dpi, rounded). Without a default
// printer the height is left as it is: there is no printer size to convert.
void ScalePrinterFontHeight(const QPaintDevice* device, int* height);

// The size of the letter "E" in `font` on `device`.
QSize GetFontCellSize(const QPaintDevice* device, const SLogFont& font);

// The height of `text` in `font` on `device` when wrapped at words to `width`
// device units.
int GetTextSizeInFont(const QPaintDevice* device, const SLogFont& font, const QString& text, int width);
