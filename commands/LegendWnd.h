#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

#include <array>
#include <functional>

class CCanvasCtrl;
class COrbeluneDoc;
class CStarSpriteSet;
class QPainter;

// The measures the legend window is laid out from: the extents of "E" in the
// heading font (hx, hy) and in the text font (tx, ty), the widths of the three
// longest captions in the text font, and the window's margin (mx, my).
struct SLegendMetrics {
    int hx = 0;
    int hy = 0;
    int tx = 0;
    int ty = 0;
    int globularClusterWidth = 0;
    int supernovaRemnantWidth = 0;
    int meteorShowerWidth = 0;
    int mx = 0;
    int my = 0;
};

// Where the legend window puts everything, in canvas pixels from its top left.
struct SLegendWindowLayout {
    QSize client;                // the window's client size
    QPoint symbolsHeading;       // "Symbols"
    std::array<int, 3> columnX {}; // the symbols' centres
    std::array<int, 4> rowY {};    // the rows' tops
    QPoint keyHeading;           // "Magnitudes" ...
    int magnitudeRowY = 0;       // tops of the key's two rows
    int temperatureRowY = 0;
    int firstStarX = 0;          // the key's first place and the step between places
    int starStep = 0;
};

// The symbols' radius, the gaps and the key's place size, pixels.
inline constexpr int kLegendSymbolRadius = 7;
inline constexpr int kLegendStarGap = 7;
inline constexpr int kLegendRowGap = 7;
inline constexpr int kLegendStarPlace = 23;

SLegendWindowLayout ComputeLegendWindowLayout(const SLegendMetrics& metrics);

// The legend: a small window beside the chart that explains its symbols —
// twelve samples with their names and a scale of stars for the current
// magnitude limit, with their temperatures while stars are coloured by
// temperature. It is drawn with the chart's colours, so it follows the colour
// settings and night vision; the main window redraws it after every render.
// It remembers its place in the settings section "Legend" ("Left", "Top").
// Closing it (Escape, the close box) destroys it.
class CLegendDlg : public QDialog {
    Q_OBJECT
public:
    // `sprites` are the chart's star images; `nightVision` tells at each
    // drawing whether night vision is on.
    CLegendDlg(const COrbeluneDoc& doc, const CStarSpriteSet& sprites, std::function<bool()> nightVision,
               QWidget* parent = nullptr);
    ~CLegendDlg() override;

    // Draws the whole legend into its canvas and repaints it.
    void Redraw();
    // Draws the legend into a painter's rectangle.
    void DrawLegend(QPainter& painter, const QRect& rect);

    CCanvasCtrl* Canvas() const { return m_canvas; }
    const SLegendWindowLayout& Layout() const { return m_layout; }

private:
    SLegendMetrics Measure() const;
    void PlaceWindow();
    void SavePosition() const;

    const COrbeluneDoc& m_doc;
    const CStarSpriteSet& m_sprites;
    std::function<bool()> m_nightVision;
    CCanvasCtrl* m_canvas = nullptr;
    SLegendWindowLayout m_layout;
};
