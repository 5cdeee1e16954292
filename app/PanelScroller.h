#pragma once

#include <QScrollArea>

// Holds a panel of fixed size (the control panel, the pointer read-out) in
// its bar at the side of the main window, so that the window may be shorter
// than its bars' panels need (a screen 600 pixels high): the panel then
// scrolls up and down in its bar, with a scroll bar beside it while it does
// not fit. The bar never asks for more room than the panel and that scroll
// bar take, and it has the room of the panel whenever the window has it. A
// control that the keys give the focus is scrolled into view.
class CPanelScroller : public QScrollArea {
public:
    explicit CPanelScroller(QWidget* panel, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the panel is taller than the room it has, which shows the
    // scroll bar and makes the bar that much wider.
    bool Scrolls() const;
    void FitToPanel();

    bool m_scrolls = false;
};
