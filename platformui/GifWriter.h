#pragma once

#include <QByteArray>

class QImage;

// Encodes an image as a GIF file. Qt reads GIF but cannot write it, so the
// encoding goes through giflib. A GIF holds at most 256 colours: an image
// with no more keeps every colour exactly; one with more is reduced to a
// fixed palette, without dithering so that thin chart lines stay clean.
// Transparency is dropped (the chart is opaque). Returns false, leaving
// `out` empty, for an empty image or one wider or taller than a GIF can be
// (65535 pixels).
bool EncodeGif(const QImage& image, QByteArray& out);
