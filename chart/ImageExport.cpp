#include "ImageExport.h"

#include "GifWriter.h"
#include "MessageBox.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "SaveFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QScreen>

#include <cmath>

namespace {

constexpr int kMessageWriteFailed = 16388;

struct SExtension {
    const char* suffix;
    ImageFileFormat format;
};

// The extensions of the save dialog's filter.
constexpr SExtension kExtensions[] = {
    {"bmp", ImageFileFormat::Bmp},  {"dib", ImageFileFormat::Bmp},   {"gif", ImageFileFormat::Gif},
    {"jpg", ImageFileFormat::Jpeg}, {"jpeg", ImageFileFormat::Jpeg}, {"jpe", ImageFileFormat::Jpeg},
    {"jfif", ImageFileFormat::Jpeg}, {"png", ImageFileFormat::Png},  {"tif", ImageFileFormat::Tiff},
    {"tiff", ImageFileFormat::Tiff},
};

// Qt's writer name of a format it encodes itself.
const char* QtWriterName(ImageFileFormat format)
{
    switch (format) {
    case ImageFileFormat::Bmp:
        return "bmp";
    case ImageFileFormat::Jpeg:
        return "jpeg";
    case ImageFileFormat::Png:
        return "png";
    case ImageFileFormat::Tiff:
        return "tiff";
    default:
        return nullptr;
    }
}

// The primary display's size in device pixels, or an empty size without one.
QSize ScreenPixelSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const double ratio = screen->devicePixelRatio();
    return {static_cast<int>(std::lround(screen->size().width() * ratio)),
            static_cast<int>(std::lround(screen->size().height() * ratio))};
}

} // namespace

ImageFileFormat ImageFormatFromPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const SExtension& extension : kExtensions) {
        if (suffix == QLatin1String(extension.suffix))
            return extension.format;
    }
    return ImageFileFormat::Unknown;
}

QSize ChooseExportSize(int sizeMode, int width, int height, const QSize& clientSize, const QSize& screenSize)
{
    switch (sizeMode) {
    case 1:
        return screenSize;
    case 2:
        return {width, height};
    default:
        return clientSize;
    }
}

bool EncodeImageFile(const QImage& image, ImageFileFormat format, QByteArray& out)
{
    out.clear();
    if (format == ImageFileFormat::Gif)
        return EncodeGif(image, out);
    const char* writerName = QtWriterName(format);
    if (writerName == nullptr || image.isNull())
        return false;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, writerName);
    if (!writer.write(image)) {
        out.clear();
        return false;
    }
    return true;
}

bool WriteImageFile(const QImage& image, const QString& path, int* failureMessage)
{
    QByteArray bytes;
    if (!EncodeImageFile(image, ImageFormatFromPath(path), bytes)) {
        if (failureMessage != nullptr)
            *failureMessage = kMessageWriteFailed;
        return false;
    }
    return WriteFileAtomically(path, bytes, failureMessage);
}

// --- The view's handlers ----------------------------------------------------------

QSize COrbeluneView::ExportImageSize() const
{
    if (m_doc == nullptr)
        return {};
    return ChooseExportSize(m_doc->m_imageSizeMode, m_doc->m_imageWidth, m_doc->m_imageHeight, size(),
                            ScreenPixelSize());
}

bool COrbeluneView::SaveAsImage(const QString& path)
{
    if (m_doc == nullptr)
        return false;
    const QSize imageSize = ExportImageSize();
    // A size the buffer cannot be made for (empty, or too large for memory)
    // leaves a null image; it is reported like any other failed write rather
    // than passed over in silence.
    if (imageSize.width() > 0 && imageSize.height() > 0)
        m_exportBuffer = QImage(imageSize, QImage::Format_RGB32);

    // The export render leaves the view's chart state describing the image;
    // the render flag stays set so that the next paint renders the screen
    // chart again and the hit tests answer for it once more.
    m_needsRender = true;
    if (!m_exportBuffer.isNull())
        RenderToImage(m_exportBuffer);
    RequestRender();

    int messageId = kMessageWriteFailed;
    const bool written = !m_exportBuffer.isNull() && WriteImageFile(m_exportBuffer, path, &messageId);
    ReleaseExportBuffer();
    if (!written)
        ShowMessage(messageId, {QDir::toNativeSeparators(path)}, this);
    return written;
}

void COrbeluneView::ReleaseExportBuffer()
{
    m_exportBuffer = QImage();
}

void COrbeluneView::OnMapCopy()
{
    // The chart as it stands on the screen. A paint of the whole view draws a
    // new chart straight into the window and leaves the back buffer behind
    // (a just made buffer holds nothing at all): the same chart is then
    // rendered into the buffer, here and only here, so that the drag and the
    // first chart pay nothing for the copy. A render asked for and not yet
    // painted is left asked for: the window still shows it at its next paint.
    if (m_doc == nullptr || m_buffer.isNull() || m_bufferWidth <= 0 || m_bufferHeight <= 0)
        return;
    if (m_bufferStale || m_needsRender)
        RenderIntoBuffer();
    QGuiApplication::clipboard()->setImage(m_buffer.copy(0, 0, m_bufferWidth, m_bufferHeight));
}
