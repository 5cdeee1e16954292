/*
 * Encodes an image as a single-frame GIF through giflib, appending the bytes to a QByteArray.
 * EncodeGif checks the size, drops transparency and reduces the image to an 8-bit palette.
 * WriteGif then writes the screen descriptor with a palette padded to a power of two, one image
 * descriptor and the rows in order. CGifEncoder closes the giflib handle on every early return.
 * The trailer is written only when WriteGif closes the handle explicitly on success.
 */
#include "GifWriter.h"

#include <QImage>

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace {

// GIF stores its width and height in 16 bits.
constexpr int kGifMaxSide = 65535;

// giflib's output callback: UserData is the QByteArray handed to EGifOpen, and returning the full
// length tells giflib every byte was taken.
int AppendToByteArray(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Closes the encoder on every path out of EncodeGif; the close writes the
// trailer, so the caller asks for it explicitly on success.
class CGifEncoder {
public:
    explicit CGifEncoder(QByteArray* out)
    {
        int error = 0;
        // The error code is dropped; a failed open leaves m_gif null, which WriteGif checks.
        m_gif = EGifOpen(out, AppendToByteArray, &error);
    }
    ~CGifEncoder()
    {
        if (m_gif != nullptr)
            EGifCloseFile(m_gif, nullptr);
    }
    CGifEncoder(const CGifEncoder&) = delete;
    CGifEncoder& operator=(const CGifEncoder&) = delete;

    GifFileType* Get() const { return m_gif; }
    // The handle is cleared before closing so the destructor does not close it a second time.
    bool Close()
    {
        GifFileType* gif = m_gif;
        m_gif = nullptr;
        return EGifCloseFile(gif, nullptr) == GIF_OK;
    }

private:
    GifFileType* m_gif = nullptr;
};

// The palette of an indexed image, padded to the power of two a GIF colour
// map must have.
ColorMapObject* MakeColorMap(const QList<QRgb>& colors)
{
    // GifBitSize gives the bits needed for the count, so 3 colours give 2 bits and a 4-entry map,
    // and 200 give 8 bits and 256 entries; padding entries are black.
    const int count = std::max(2, static_cast<int>(colors.size()));
    ColorMapObject* map = GifMakeMapObject(1 << GifBitSize(count), nullptr);
    if (map == nullptr)
        return nullptr;
    for (int i = 0; i < map->ColorCount; ++i) {
        const QRgb rgb = i < colors.size() ? colors[i] : 0;
        map->Colors[i] = {static_cast<GifByteType>(qRed(rgb)), static_cast<GifByteType>(qGreen(rgb)),
                          static_cast<GifByteType>(qBlue(rgb))};
    }
    return map;
}

bool WriteGif(const QImage& indexed, QByteArray& out)
{
    CGifEncoder encoder(&out);
    GifFileType* gif = encoder.Get();
    if (gif == nullptr)
        return false;
    ColorMapObject* map = MakeColorMap(indexed.colorTable());
    if (map == nullptr)
        return false;
    // giflib copies the map into the file's screen descriptor.
    const bool described = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), map->BitsPerPixel, 0, map)
        == GIF_OK;
    // The map is freed before the result is checked, so it is released whether or not the
    // descriptor was written.
    GifFreeMapObject(map);
    // One image at the origin covering the whole screen, not interlaced, with no local map, so it
    // uses the global palette.
    if (!described || EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) != GIF_OK)
        return false;
    // Rows are copied into a buffer of exactly `width` entries, which leaves out the padding at
    // the end of each Qt scanline.
    std::vector<GifPixelType> line(static_cast<std::size_t>(indexed.width()));
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        std::copy(row, row + indexed.width(), line.begin());
        if (EGifPutLine(gif, line.data(), indexed.width()) != GIF_OK)
            return false;
    }
    // Success also requires the close, since that writes the trailer.
    return encoder.Close();
}

} // namespace

bool EncodeGif(const QImage& image, QByteArray& out)
{
    // Cleared first so every failure leaves `out` empty.
    out.clear();
    if (image.isNull() || image.width() > kGifMaxSide || image.height() > kGifMaxSide)
        return false;
    // Converting to RGB32 first discards alpha, so the palette holds only opaque colours.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    const QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8,
                                                  Qt::ColorOnly | Qt::ThresholdDither | Qt::AvoidDither);
    if (indexed.isNull() || !WriteGif(indexed, out)) {
        // WriteGif may already have appended part of a file before failing.
        out.clear();
        return false;
    }
    return true;
}
