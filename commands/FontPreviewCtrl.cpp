#include "FontPreviewCtrl.h"
#include "QtFont.h"

#include <QFont>
#include <QPainter>

#include <cstdlib>

namespace {

constexpr int kPreferredWidth = 120;
constexpr int kPreferredHeight = 36;

} // namespace

CFontPreviewCtrl::CFontPreviewCtrl(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CFontPreviewCtrl::SetLogFont(const SLogFont& font)
{
    m_logFont = font;
    update();
}

QString CFontPreviewCtrl::SampleText()
{
    return QStringLiteral("Orbelune");
}

QFont CFontPreviewCtrl::PixelFont(const SLogFont& font)
{
    SLogFont unsized = font;
    unsized.lfHeight = 0;
    QFont result = ToQFont(unsized);
    const int pixels = std::abs(font.lfHeight);
    if (pixels > 0)
        result.setPixelSize(pixels);
    return result;
}

QSize CFontPreviewCtrl::sizeHint() const
{
    return {kPreferredWidth, kPreferredHeight};
}

void CFontPreviewCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, palette().color(QPalette::WindowText));
    const QRect inside = all.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, palette().color(QPalette::Button));
    painter.setClipRect(inside);
    painter.setFont(PixelFont(m_logFont));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, SampleText());
}
