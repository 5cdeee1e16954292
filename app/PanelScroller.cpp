#include "PanelScroller.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

CPanelScroller::CPanelScroller(QWidget* panel, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(panel->objectName() + QStringLiteral("Scroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The panel's own controls take the keys; the scroller is no stop of
    // the Tab key. It brings a control that gets the focus into view.
    setFocusPolicy(Qt::NoFocus);
    // The panel's surface shows through, as it did on the bar itself.
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    setWidget(panel);
    FitToPanel();
    // The toolkit scrolls to a control only when Tab moves within the
    // panel, not when the focus comes in from outside (Tab from the search
    // box, Shift+Tab from the bar below). A control the mouse
    // gave the focus stays where it is, under the pointer, and so does the
    // panel when its own surface has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now != widget() && widget() != nullptr && widget()->isAncestorOf(now)
            && QGuiApplication::mouseButtons() == Qt::NoButton)
            ensureWidgetVisible(now);
    });
}

bool CPanelScroller::Scrolls() const
{
    return widget() != nullptr && height() < widget()->height();
}

QSize CPanelScroller::sizeHint() const
{
    if (widget() == nullptr)
        return QScrollArea::sizeHint();
    QSize size = widget()->size();
    if (m_scrolls)
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    return size;
}

QSize CPanelScroller::minimumSizeHint() const
{
    // As wide as the panel needs; as low as the scroll bar allows.
    return QSize(sizeHint().width(), std::min(sizeHint().height(), QScrollArea::minimumSizeHint().height()));
}

void CPanelScroller::FitToPanel()
{
    m_scrolls = Scrolls();
    setMaximumSize(sizeHint());
    updateGeometry();
}

void CPanelScroller::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (Scrolls() != m_scrolls)
        FitToPanel();
}
