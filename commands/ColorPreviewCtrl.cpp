#include "ColorPreviewCtrl.h"
#include "QtColor.h"

#include <QPainter>

namespace {

// About the size of a short edit box, so that a row of a Colors page lines up
// with the rows of the other pages.
constexpr int kPreferredWidth = 60;
constexpr int kPreferredHeight = 18;

} // namespace

CColorPreviewCtrl::CColorPreviewCtrl(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CColorPreviewCtrl::SetColor(COLORREF color)
{
    m_color = color;
    update();
}

QSize CColorPreviewCtrl::sizeHint() const
{
    return {kPreferredWidth, kPreferredHeight};
}

void CColorPreviewCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, palette().color(QPalette::WindowText));
    painter.fillRect(all.adjusted(1, 1, -1, -1), ToQColor(m_color));
}
