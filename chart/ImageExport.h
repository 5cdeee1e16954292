#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QImage;

// Writing the chart to image files. The file's extension alone picks the
// encoder, as the save dialog's filter promises: BMP, JPEG, PNG and TIFF go
// through Qt's image writers, GIF through giflib. The view's own handlers
// (COrbeluneView::SaveAsImage, OnMapCopy) build on these.

enum class ImageFileFormat { Unknown, Bmp, Gif, Jpeg, Png, Tiff };

// The format of a path's extension, in any letter case: .bmp .dib, .gif,
// .jpg .jpeg .jpe .jfif, .png, .tif .tiff; Unknown for any other.
ImageFileFormat ImageFormatFromPath(const QString& path);

// The size of an exported image for the "Images" size mode: 0 the chart
// window's client size, 1 the display's size, 2 `width` by `height`. A mode
// outside 0 to 2 (only a hand-edited setting holds one) counts as 0.
QSize ChooseExportSize(int sizeMode, int width, int height, const QSize& clientSize, const QSize& screenSize);

// Encodes the image in the format with the encoder's default settings.
// False, with `out` empty, for Unknown or when the encoder fails.
bool EncodeImageFile(const QImage& image, ImageFileFormat format, QByteArray& out);

// Encodes the image in the format of the path's extension and replaces the
// file at `path` with it atomically, so a failed write leaves an old file as
// it was. On failure gives the id of the message that describes it: 16388
// for an extension no encoder handles or a failed encoding, else the id of
// the failed write (16388, 16389 or 16390). Shows nothing.
bool WriteImageFile(const QImage& image, const QString& path, int* failureMessage = nullptr);
