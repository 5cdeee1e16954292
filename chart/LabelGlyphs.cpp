#include "LabelGlyphs.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace {

// A text's glyphs in one font at one resolution, placed from the top of its
// line, and where its baseline lies below that top.
struct SShapedLabel {
    QList<QGlyphRun> runs;
    qreal ascent = 0.0;
    int width = 0;
};

// The labels shaped so far, by font, resolution and text. A chart writes a
// few hundred labels, mostly the same from one render to the next; the kept
// ones are let go all at once when there are many more, as after a long
// drag across the sky. It relies on the single UI thread.
constexpr qsizetype kMostShapedLabels = 4096;
QHash<QString, SShapedLabel>& ShapedLabels()
{
    static QHash<QString, SShapedLabel> labels;
    return labels;
}

// Whether kept glyphs give this painter drawText's pixels: an unscaled
// painter on a raster device, in a font without lines drawn with its text.
bool KeptGlyphsFit(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (device == nullptr)
        return false;
    const int type = device->devType();
    if (type != QInternal::Image && type != QInternal::Widget && type != QInternal::Pixmap)
        return false;
    if (painter.deviceTransform().type() > QTransform::TxTranslate)
        return false;
    const QFont& font = painter.font();
    return !font.underline() && !font.strikeOut() && !font.overline();
}

const SShapedLabel& Shaped(const QPainter& painter, const QString& text)
{
    QHash<QString, SShapedLabel>& labels = ShapedLabels();
    QPaintDevice* device = painter.device();
    const QString key = painter.font().key() + QChar(u'\n') + QString::number(device->logicalDpiY())
        + QChar(u'\n') + text;
    const auto found = labels.constFind(key);
    if (found != labels.constEnd())
        return *found;
    if (labels.size() >= kMostShapedLabels)
        labels.clear();
    SShapedLabel shaped;
    QTextLayout layout(text, painter.font(), device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        shaped.runs = layout.glyphRuns();
        shaped.ascent = line.ascent();
    }
    shaped.width = QFontMetrics(painter.font(), device).horizontalAdvance(text);
    return *labels.insert(key, shaped);
}

} // namespace

void DrawLabel(QPainter& painter, QPoint baseline, const QString& text)
{
    if (!KeptGlyphsFit(painter)) {
        painter.drawText(baseline, text);
        return;
    }
    const SShapedLabel& shaped = Shaped(painter, text);
    const QPointF top(baseline.x(), baseline.y() - shaped.ascent);
    for (const QGlyphRun& run : shaped.runs)
        painter.drawGlyphRun(top, run);
}

int LabelWidth(const QPainter& painter, const QString& text)
{
    if (!KeptGlyphsFit(painter))
        return QFontMetrics(painter.font(), painter.device()).horizontalAdvance(text);
    return Shaped(painter, text).width;
}
