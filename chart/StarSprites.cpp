#include "StarSprites.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The colour classes from the reddest to the bluest, and their temperatures
// in thousands of kelvin.
constexpr COLORREF kClassColors[kStarColorClasses] = {
    RGB(255, 141, 11),  RGB(255, 185, 105), RGB(255, 213, 161), RGB(255, 231, 204),
    RGB(255, 244, 237), RGB(247, 245, 255), RGB(229, 233, 255), RGB(207, 218, 255),
    RGB(183, 201, 255), RGB(173, 193, 255), RGB(168, 189, 255), RGB(161, 183, 255),
};
const char* const kClassLabels[kStarColorClasses] = {"2", "3", "4", "5", "6", "7", "8", "10", "15", "20", "25", "40"};

// Alpha of the rim, from the outermost pixel inwards, of the largest disc;
// further in it is opaque. Smaller discs use the same fall-off compressed to
// their size, so all sizes look alike.
constexpr int kRimAlpha[] = {31, 76, 128, 180, 224};
constexpr int kRimWidth = 5;
constexpr int kLargestHalf = 11;

// The two 3-pixel images, row by row: a plus sign and a fuller dot.
constexpr int kPlus[9] = {0, 121, 0, 121, 255, 121, 0, 121, 0};
constexpr int kDot[9] = {124, 224, 124, 224, 255, 224, 124, 224, 124};
// The middle rows of the 5- and 7-pixel discs, from the rim to the centre.
constexpr int kRim5[] = {148, 255, 255};
constexpr int kRim7[] = {106, 231, 255, 255};

// The alpha at a fractional place along a rim table (0 the outermost pixel),
// faded out over the half pixel beyond it so that the corners stay clear.
int RimAlpha(const int* rim, int count, double place, double fromRim)
{
    const double i = std::clamp(place, 0.0, static_cast<double>(count - 1));
    const int lo = static_cast<int>(std::floor(i));
    const int hi = std::min(lo + 1, count - 1);
    const double t = i - lo;
    const double edge = fromRim < 0.0 ? std::max(1.0 + 2.0 * fromRim, 0.0) : 1.0;
    return static_cast<int>(std::lround((rim[lo] * (1.0 - t) + rim[hi] * t) * edge));
}

// Alpha at distance r (pixels) from the centre of a disc of half side `half`.
int DiscAlpha(int half, double r)
{
    const double fromRim = half - r; // 0 at the outermost pixel of the middle row
    if (fromRim <= -0.5)
        return 0;
    if (half == 2)
        return RimAlpha(kRim5, 3, fromRim, fromRim);
    if (half == 3)
        return RimAlpha(kRim7, 4, fromRim, fromRim);
    // Larger discs: the largest disc's rim, stretched or compressed to size.
    static constexpr int kRim[kRimWidth + 1] = {kRimAlpha[0], kRimAlpha[1], kRimAlpha[2], kRimAlpha[3],
                                                kRimAlpha[4], 255};
    return RimAlpha(kRim, kRimWidth + 1, fromRim * kLargestHalf / half, fromRim);
}

} // namespace

QImage MakeStarSourceImage(int sizeIndex)
{
    if (sizeIndex < 0 || sizeIndex >= kStarImageSizes)
        return QImage();
    const int side = kStarImageSide[static_cast<std::size_t>(sizeIndex)];
    const int half = side / 2;
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int alpha = 0;
            if (sizeIndex <= 1)
                alpha = (sizeIndex == 0 ? kPlus : kDot)[3 * y + x];
            else
                alpha = DiscAlpha(half, std::hypot(x - half, y - half));
            image.setPixel(x, y, qRgba(255, 255, 255, std::clamp(alpha, 0, 255)));
        }
    }
    return image;
}

bool CStarBitmap::CreateFromBitmap(const QImage& source)
{
    m_image = QImage();
    if (source.isNull())
        return false;
    m_image = source.convertToFormat(QImage::Format_ARGB32);
    return !m_image.isNull();
}

bool CStarBitmap::Tint(COLORREF color)
{
    if (m_image.isNull() || m_image.width() == 0 || m_image.height() == 0)
        return false;
    const unsigned r = GetRValue(color);
    const unsigned g = GetGValue(color);
    const unsigned b = GetBValue(color);
    QImage tinted(m_image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < m_image.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            const unsigned alpha = static_cast<unsigned>(qAlpha(in[x]));
            const unsigned red = static_cast<unsigned>(qRed(in[x])) * r / 255u;
            const unsigned green = static_cast<unsigned>(qGreen(in[x])) * g / 255u;
            const unsigned blue = static_cast<unsigned>(qBlue(in[x])) * b / 255u;
            out[x] = qRgba(static_cast<int>(red * alpha / 255u), static_cast<int>(green * alpha / 255u),
                           static_cast<int>(blue * alpha / 255u), static_cast<int>(alpha));
        }
    }
    m_image = tinted;
    return true;
}

CStarSpriteSet::CStarSpriteSet()
{
    for (int size = 0; size < kStarImageSizes; ++size)
        m_sources[static_cast<std::size_t>(size)] = MakeStarSourceImage(size);
}

void CStarSpriteSet::Build(int colour, COLORREF tint)
{
    for (int size = 0; size < kStarImageSizes; ++size) {
        CStarBitmap& sprite = m_sprites[static_cast<std::size_t>(kStarImageSizes * (colour + 2) + size)];
        sprite.CreateFromBitmap(m_sources[static_cast<std::size_t>(size)]);
        sprite.Tint(tint);
    }
}

void CStarSpriteSet::BuildScreenSprites(COLORREF color)
{
    Build(-2, color);
}

void CStarSpriteSet::BuildNightSprites(COLORREF color)
{
    Build(-1, color);
}

void CStarSpriteSet::BuildSpectralSprites()
{
    for (int colorClass = 0; colorClass < kStarColorClasses; ++colorClass)
        Build(colorClass, kClassColors[colorClass]);
}

const CStarBitmap& CStarSpriteSet::Sprite(int colour, int size) const
{
    return m_sprites[static_cast<std::size_t>(kStarImageSizes * (colour + 2) + size)];
}

void CStarSpriteSet::DrawSprite(QPainter& painter, int x, int y, int colour, int size) const
{
    if (colour < -2 || colour >= kStarColorClasses || size < 0 || size >= kStarImageSizes)
        return;
    const QImage& image = Sprite(colour, size).Image();
    if (image.isNull())
        return;
    const int half = kStarImageSide[static_cast<std::size_t>(size)] / 2;
    painter.drawImage(QPoint(x - half, y - half), image);
}

namespace {

// x * a / 255 per 8-bit channel, rounded exactly as the painter's raster
// engine rounds its source-over blend.
inline QRgb MultiplyChannels(QRgb x, unsigned a)
{
    std::uint64_t t = ((static_cast<std::uint64_t>(x) | (static_cast<std::uint64_t>(x) << 24))
                       & 0x00ff00ff00ff00ffULL)
        * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return static_cast<QRgb>(t) | static_cast<QRgb>(t >> 24);
}

constexpr int kLineReach = CDirectStarPainter::kMostLineReach;
constexpr int kLineShapesAcross = 2 * kLineReach + 1;
// Room around a recorded line, and the nearest a line drawn directly comes to
// the edge of what is drawn on.
constexpr int kLineMargin = CDirectStarPainter::kLineMargin;
constexpr int kLineScratchSide = 2 * (kLineReach + kLineMargin) + 1;

} // namespace

// The shapes of DrawLine's lines: for the line from (0, 0) to (dx, dy), each
// pixel the painter's antialiased line covers, as an offset from the start,
// and its coverage out of 255.
struct SLinePixel {
    std::int8_t dx;
    std::int8_t dy;
    std::uint8_t coverage;
};
struct SLineShape {
    enum State : std::uint8_t { Unknown, Usable, PainterOnly };
    State state = Unknown;
    std::vector<SLinePixel> pixels;
};

namespace {

// The shapes of one image format: a shape depends on nothing but the line and
// the format, so it is taken from the painter once per process, when a line
// of it is first drawn. It relies on the single UI thread.
std::vector<SLineShape>& LineShapes(QImage::Format format)
{
    static std::vector<SLineShape> opaque(kLineShapesAcross * kLineShapesAcross);
    static std::vector<SLineShape> premultiplied(kLineShapesAcross * kLineShapesAcross);
    return format == QImage::Format_RGB32 ? opaque : premultiplied;
}

// The painter's line, as a vector of the star layer is drawn.
void PaintLine(QImage& image, QPoint from, QPoint to, QRgb colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(colour), 1));
    painter.drawLine(QLine(from, to));
}

// A shape's pixels in rows top to bottom - 1 blended over a row-major image
// of 32-bit pixels, as the painter blends an opaque colour over a pixel it
// covers in part.
void BlendLine(uchar* bits, qsizetype bytesPerLine, int x, int y, const std::vector<SLinePixel>& pixels, QRgb colour,
               int top = std::numeric_limits<int>::min(), int bottom = std::numeric_limits<int>::max())
{
    for (const SLinePixel& p : pixels) {
        const int row = y + p.dy;
        if (row < top || row >= bottom)
            continue;
        QRgb& target = reinterpret_cast<QRgb*>(bits + row * bytesPerLine)[x + p.dx];
        target = MultiplyChannels(colour, p.coverage) + MultiplyChannels(target, 255u - p.coverage);
    }
}

// Takes the shape of the line to (dx, dy) from the painter: drawn in opaque
// white over transparent pixels, the alpha of each is its coverage. The
// shape is then drawn both ways over two backgrounds, in two colours, at two
// places of an image of the format, and kept only where the pixels agree.
void RecordLineShape(SLineShape& shape, int dx, int dy, QImage::Format format)
{
    const int c = kLineReach + kLineMargin;
    QImage coverage(kLineScratchSide, kLineScratchSide, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    PaintLine(coverage, QPoint(c, c), QPoint(c + dx, c + dy), 0xffffffffu);
    shape.pixels.clear();
    for (int y = 0; y < kLineScratchSide; ++y) {
        for (int x = 0; x < kLineScratchSide; ++x) {
            const int a = qAlpha(coverage.pixel(x, y));
            if (a != 0)
                shape.pixels.push_back({static_cast<std::int8_t>(x - c), static_cast<std::int8_t>(y - c),
                                        static_cast<std::uint8_t>(a)});
        }
    }
    const struct {
        QRgb background;
        QRgb colour;
        int shift;
    } checks[] = {{0xff102030u, 0xffffd040u, 0}, {0xffc0c8d0u, 0xff2050e0u, 1}, {0xff804020u, 0xff40ff80u, -1}};
    for (const auto& check : checks) {
        QImage painted(kLineScratchSide, kLineScratchSide, format);
        painted.fill(QColor::fromRgba(check.background));
        QImage blended = painted.copy();
        const QPoint from(c + check.shift, c - check.shift);
        PaintLine(painted, from, from + QPoint(dx, dy), check.colour);
        BlendLine(blended.bits(), blended.bytesPerLine(), from.x(), from.y(), shape.pixels, check.colour);
        if (painted != blended) {
            shape.pixels.clear();
            shape.state = SLineShape::PainterOnly;
            return;
        }
    }
    shape.state = SLineShape::Usable;
}

} // namespace

CDirectStarPainter::CDirectStarPainter(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (device == nullptr)
        return;
    // A widget's painter may paint straight into its window's image.
    QPaintDevice* target = device;
    if (device->devType() == QInternal::Widget) {
        QPaintEngine* engine = painter.paintEngine();
        if (engine == nullptr || engine->type() != QPaintEngine::Raster)
            return;
        target = engine->paintDevice();
        if (target == nullptr || target->devicePixelRatio() != 1.0)
            return;
    }
    if (target->devType() != QInternal::Image)
        return;
    auto* image = static_cast<QImage*>(target);
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        return;
    // Shared pixels would be copied on the first write, away from the
    // painter's.
    if (!image->isDetached())
        return;
    if (painter.hasClipping() || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx())
        || transform.dy() != std::floor(transform.dy()))
        return;
    m_dx = static_cast<int>(transform.dx());
    m_dy = static_cast<int>(transform.dy());
    m_width = image->width();
    m_height = image->height();
    if (target != device) {
        // The widget's rectangle in the window's image, where the transform
        // puts its origin.
        const QRect mine = QRect(m_dx, m_dy, device->width(), device->height()) & image->rect();
        if (mine.isEmpty())
            return;
        m_left = mine.left();
        m_top = mine.top();
        m_width = mine.right() + 1;
        m_height = mine.bottom() + 1;
    }
    m_bytesPerLine = image->bytesPerLine();
    m_format = image->format();
    m_antialiased = painter.testRenderHint(QPainter::Antialiasing);
    m_bandTop = m_top;
    m_bandBottom = m_height;
    m_bits = image->bits();
}

CDirectStarPainter::CDirectStarPainter(QPainter& painter, const QRect& area) : CDirectStarPainter(painter)
{
    if (m_bits == nullptr)
        return;
    const QRect mine = area.translated(m_dx, m_dy) & QRect(QPoint(m_left, m_top), QPoint(m_width - 1, m_height - 1));
    if (mine.isEmpty()) {
        m_bits = nullptr;
        return;
    }
    m_left = mine.left();
    m_top = mine.top();
    m_width = mine.right() + 1;
    m_height = mine.bottom() + 1;
    m_bandTop = m_top;
    m_bandBottom = m_height;
}

CDirectStarPainter::SStamp CDirectStarPainter::Stamp(const QImage& image)
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied || image.width() != image.height()
        || image.bytesPerLine() != 4 * image.width() || image.width() > kMostStampSide)
        return {};
    SStamp stamp;
    stamp.pixels = reinterpret_cast<const QRgb*>(image.constBits());
    stamp.side = image.width();
    for (int row = 0; row < stamp.side; ++row) {
        const QRgb* line = stamp.pixels + row * stamp.side;
        int from = 0;
        while (from < stamp.side && line[from] == 0)
            ++from;
        int to = stamp.side;
        while (to > from && line[to - 1] == 0)
            --to;
        stamp.rowFrom[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(from);
        stamp.rowTo[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(to);
    }
    return stamp;
}

void CDirectStarPainter::SetBand(int top, int bottom)
{
    m_bandTop = std::max(top, m_top);
    m_bandBottom = std::min(bottom, m_height);
}

void CDirectStarPainter::Draw(int x, int y, const SStamp& stamp)
{
    const int side = stamp.side;
    const int left = x - side / 2 + m_dx;
    const int top = y - side / 2 + m_dy;
    const int fromX = std::max(0, m_left - left);
    const int toX = std::min(side, m_width - left);
    const int fromY = std::max(0, m_bandTop - top);
    const int toY = std::min(side, m_bandBottom - top);
    for (int row = fromY; row < toY; ++row) {
        const QRgb* source = stamp.pixels + row * side;
        QRgb* target = reinterpret_cast<QRgb*>(m_bits + (top + row) * m_bytesPerLine) + left;
        const int rowTo = std::min<int>(toX, stamp.rowTo[static_cast<std::size_t>(row)]);
        for (int column = std::max<int>(fromX, stamp.rowFrom[static_cast<std::size_t>(row)]); column < rowTo;
             ++column) {
            const QRgb s = source[column];
            if (s >= 0xff000000u)
                target[column] = s;
            else if (s != 0)
                target[column] = s + MultiplyChannels(target[column], qAlpha(~s));
        }
    }
}

bool CDirectStarPainter::DrawLine(int x1, int y1, int x2, int y2, QRgb colour)
{
    const SLineShape* shape = nullptr;
    switch (FindLine(x1, y1, x2, y2, shape)) {
    case ELinePath::Offside:
        return true;
    case ELinePath::Direct:
        if (qAlpha(colour) != 255)
            return false;
        DrawLineShape(x1, y1, *shape, colour);
        return true;
    case ELinePath::Painter:
        break;
    }
    return false;
}

CDirectStarPainter::ELinePath CDirectStarPainter::FindLine(int x1, int y1, int x2, int y2, const SLineShape*& shape)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (m_bits == nullptr || !m_antialiased)
        return ELinePath::Painter;
    const int x = x1 + m_dx;
    const int y = y1 + m_dy;
    const int left = std::min(x, x + dx) - kLineMargin;
    const int right = std::max(x, x + dx) + kLineMargin;
    const int top = std::min(y, y + dy) - kLineMargin;
    const int bottom = std::max(y, y + dy) + kLineMargin;
    // Wholly off what is drawn on (the stars half a chart beyond its edges):
    // the painter would draw nothing of it either.
    if (right < m_left || left >= m_width || bottom < m_top || top >= m_height)
        return ELinePath::Offside;
    if (dx < -kLineReach || dx > kLineReach || dy < -kLineReach || dy > kLineReach || left < m_left
        || right >= m_width || top < m_top || bottom >= m_height)
        return ELinePath::Painter;
    SLineShape& found = LineShapes(m_format)[static_cast<std::size_t>((dy + kLineReach) * kLineShapesAcross + dx + kLineReach)];
    if (found.state == SLineShape::Unknown)
        RecordLineShape(found, dx, dy, m_format);
    if (found.state != SLineShape::Usable)
        return ELinePath::Painter;
    shape = &found;
    return ELinePath::Direct;
}

void CDirectStarPainter::DrawLineShape(int x1, int y1, const SLineShape& shape, QRgb colour)
{
    BlendLine(m_bits, m_bytesPerLine, x1 + m_dx, y1 + m_dy, shape.pixels, colour, m_bandTop, m_bandBottom);
}

void CDirectStarPainter::SetPixel(int x, int y, QRgb colour)
{
    x += m_dx;
    y += m_dy;
    if (x < m_left || y < m_top || x >= m_width || y >= m_height)
        return;
    reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine)[x] = colour | 0xff000000u;
}

COLORREF StarColorClassColor(int colorClass)
{
    return colorClass >= 0 && colorClass < kStarColorClasses ? kClassColors[colorClass] : RGB(255, 255, 255);
}

QString GetColorKeyLabel(int colorClass)
{
    if (colorClass < 0 || colorClass >= kStarColorClasses)
        return QString();
    return QString::fromLatin1(kClassLabels[colorClass]);
}

