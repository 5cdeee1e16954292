#pragma once

#include "Color.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

class QPainter;

// The shape of a line that CDirectStarPainter draws straight into an image.
struct SLineShape;

// Star images: small soft discs blended over the chart, in twelve sizes.
// Each is made from a white source disc whose alpha gives its shape, tinted
// once with a colour and premultiplied, so that a draw is one blended copy.

inline constexpr int kStarImageSizes = 12;
inline constexpr int kStarColorClasses = 12;
// Sides of the twelve sizes, in pixels; odd, so an image centres exactly.
inline constexpr std::array<int, kStarImageSizes> kStarImageSide = {3, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23};

// The white source disc of a size: opaque in its core, fading towards the
// rim. Size 0 is a plus sign, size 1 a fuller dot of the same side.
QImage MakeStarSourceImage(int sizeIndex);

// One image in one colour.
class CStarBitmap {
public:
    // A 32-bit copy of the source; false (and an empty image) when the source
    // is empty.
    bool CreateFromBitmap(const QImage& source);
    // Multiplies the pixels by the colour and premultiplies them by their
    // alpha; false when there is no image.
    bool Tint(COLORREF color);

    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

// The view's star images: the screen set, the night-vision set and one set
// per colour class, addressed as one run of entries 12 x (colour + 2) + size.
class CStarSpriteSet {
public:
    CStarSpriteSet();

    void BuildScreenSprites(COLORREF color);
    void BuildNightSprites(COLORREF color);
    void BuildSpectralSprites();

    // Draws an image centred on (x, y): colour -2 the screen set, -1 the
    // night-vision set, 0 to 11 a colour class; size 0 to 11. Anything else
    // draws nothing.
    void DrawSprite(QPainter& painter, int x, int y, int colour, int size) const;

    const CStarBitmap& Sprite(int colour, int size) const;

private:
    void Build(int colour, COLORREF tint);

    std::array<QImage, kStarImageSizes> m_sources;
    std::array<CStarBitmap, kStarImageSizes*(kStarColorClasses + 2)> m_sprites;
};

// Draws star images and single star pixels straight into the image a painter
// paints on, wherever that gives the painter's own pixels: an image of 32-bit
// premultiplied or opaque pixels that no one else shares, a transform that
// only moves by whole pixels, no clip, full opacity and the source-over mode
// (the screen's back buffer, an exported image, and a widget whose window
// image the painter paints straight into, then held to the widget's own
// rectangle in it). A star is then a few
// pixel blends rather than a painter call, with the painter's rounding. Where
// that does not hold (a printer, a scaled copy) Usable is false and the caller
// draws through the painter.
class CDirectStarPainter {
public:
    // The largest star image a stamp is made of.
    static constexpr int kMostStampSide = 32;

    explicit CDirectStarPainter(QPainter& painter);
    // The same, held to the logical rectangle `area` too (the chart's):
    // nothing is drawn beside it.
    CDirectStarPainter(QPainter& painter, const QRect& area);

    bool Usable() const { return m_bits != nullptr; }

    // The square premultiplied pixels of a star image, row by row.
    struct SStamp {
        const QRgb* pixels = nullptr;
        int side = 0;
        // Per row, the first column and one past the last that is not
        // wholly transparent (equal where the row is empty): a draw passes
        // over the clear corners of a disc without reading them.
        std::array<std::uint8_t, kMostStampSide> rowFrom{};
        std::array<std::uint8_t, kMostStampSide> rowTo{};
    };
    // The pixels of a star image (a premultiplied 32-bit one), or an empty
    // stamp for any other image.
    static SStamp Stamp(const QImage& image);

    // A stamp centred on the logical point (x, y), as
    // QPainter::drawImage(QPoint(x - side / 2, y - side / 2), image) draws
    // its image; the part off the image (or outside the rows of the band
    // set) is left out.
    void Draw(int x, int y, const SStamp& stamp);
    // One opaque pixel, as QPainter::fillRect(QRect(x, y, 1, 1), colour).
    void SetPixel(int x, int y, QRgb colour);

    // The farthest a line drawn by DrawLine reaches from its start, in
    // pixels either way.
    static constexpr int kMostLineReach = 16;
    // The line from the logical point (x1, y1) to (x2, y2) in an opaque
    // colour, as the painter draws it antialiased with QPen(colour, 1) (the
    // pen of a proper-motion vector): each shape of line (the pixels it
    // covers and how much) is taken from the painter's own drawing once per
    // process and image format, and used only once the painter has been seen
    // to draw it so over other pixels in other colours and places. A line
    // wholly off the image (or off the band) draws nothing, as the painter's
    // would. False, with nothing drawn, for a line that reaches farther,
    // comes within a few pixels of the image's edge or a band's, a shape that
    // failed its check, or a painter that does not antialias: the caller then
    // draws it through the painter.
    bool DrawLine(int x1, int y1, int x2, int y2, QRgb colour);

    // DrawLine in two steps, for a caller that draws lines band by band: where
    // the line goes (nowhere, as it lies wholly off the image; straight into
    // the image, with `shape` set; or through the painter), judged against the
    // whole image, and then the drawing of a line found direct, in the rows
    // of the band alone.
    enum class ELinePath { Offside, Direct, Painter };
    ELinePath FindLine(int x1, int y1, int x2, int y2, const SLineShape*& shape);
    void DrawLineShape(int x1, int y1, const SLineShape& shape, QRgb colour);
    // The image rows a line's pixels may touch, first and last.
    static int LineTopRow(int y1, int y2) { return std::min(y1, y2) - kLineMargin; }
    static int LineBottomRow(int y1, int y2) { return std::max(y1, y2) + kLineMargin; }
    int ToImageRow(int y) const { return y + m_dy; }
    int ToImageColumn(int x) const { return x + m_dx; }
    // The part of the image drawn on: columns Left() to Width() - 1, rows
    // Top() to Height() - 1.
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    // The same pixels in the logical coordinates of the painter (the
    // chart's).
    QRect ChartArea() const
    {
        return QRect(QPoint(m_left - m_dx, m_top - m_dy), QPoint(m_width - 1 - m_dx, m_height - 1 - m_dy));
    }

    // Room that a line's antialiasing and caps may take beyond its ends.
    static constexpr int kLineMargin = 3;

    // Limits the stamps and lines to the image rows top to bottom - 1 (all
    // rows at first); CStarBands gives the rows of a band.
    void SetBand(int top, int bottom);
    int Height() const { return m_height; }
    // The first and last image row a stamp of `side` at logical y touches.
    int TopRow(int y, int side) const { return y - side / 2 + m_dy; }
    // The first image column a stamp of `side` at logical x touches, and
    // whether any of its columns lies on the image.
    int LeftColumn(int x, int side) const { return x - side / 2 + m_dx; }
    bool TouchesColumns(int x, int side) const
    {
        const int left = LeftColumn(x, side);
        return left < m_width && left + side > m_left;
    }

private:
    uchar* m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    // The pixels drawn on: columns m_left to m_width - 1, rows m_top to
    // m_height - 1 of the image.
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_bandTop = 0;
    int m_bandBottom = 0;
    // The transform's move from logical points to pixels.
    int m_dx = 0;
    int m_dy = 0;
    QImage::Format m_format = QImage::Format_Invalid;
    bool m_antialiased = false;
};

// The pixels a CDirectStarPainter draws on, cut into bands of 32 rows from
// their top (the chart's top, wherever the chart lies in the image): drawing
// the stars band by band, each band in the stars' order, gives every pixel the
// same blends in the same order as drawing them one after the other, while the
// band stays in the processor's cache, and the bands can be drawn side by side.
// One band's rows serve everything drawn in it: the stamps and lines of the
// direct painter and the lines of a painter of the band's own, whose clip is
// the band in the chart's coordinates: its rows across the chart, so that
// nothing it draws lands beside the chart (on the toolbars of a window whose
// image the chart is drawn into).
class CStarBands {
public:
    explicit CStarBands(const CDirectStarPainter& direct)
        : m_direct(direct)
        , m_image(QPoint(direct.Left(), direct.Top()), QPoint(direct.Width() - 1, direct.Height() - 1))
        , m_chart(direct.ChartArea())
        , m_count(m_image.isEmpty() ? 0 : (m_image.height() + kRows - 1) >> kShift)
    {
    }

    int Count() const { return m_count; }
    // The first and the last band that hold any of the image rows top to
    // bottom (both included); the last before the first when none does.
    int First(int top) const { return std::max(top - m_image.top(), 0) >> kShift; }
    int Last(int bottom) const { return (std::min(bottom, m_image.bottom()) - m_image.top()) >> kShift; }
    // A band's image rows, the first and one past the last.
    int Top(int band) const { return m_image.top() + (band << kShift); }
    int Bottom(int band) const { return std::min(Top(band) + kRows, m_image.bottom() + 1); }
    // The direct painter held to a band's rows.
    CDirectStarPainter Painter(int band) const
    {
        CDirectStarPainter painter = m_direct;
        painter.SetBand(Top(band), Bottom(band));
        return painter;
    }
    // A band in the chart's coordinates: the clip of a painter of its own.
    QRect ChartClip(int band) const
    {
        const int dy = m_chart.top() - m_image.top();
        return QRect(QPoint(m_chart.left(), Top(band) + dy), QPoint(m_chart.right(), Bottom(band) - 1 + dy));
    }

private:
    static constexpr int kShift = 5;
    static constexpr int kRows = 1 << kShift;

    const CDirectStarPainter& m_direct;
    QRect m_image;
    QRect m_chart;
    int m_count;
};

// The colour of a colour class 0 (reddest) to 11 (bluest).
COLORREF StarColorClassColor(int colorClass);
// The label of a colour class in the colour key: its temperature in
// thousands of kelvin, "2" to "40"; empty outside 0 to 11.
QString GetColorKeyLabel(int colorClass);
