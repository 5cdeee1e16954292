#pragma once

#include <QColor>
#include <QProxyStyle>

// The program's style: Fusion, whose every icon can be drawn in shades of one
// colour. Night vision sets that colour, so that nothing on the screen keeps
// a colour of its own: the pictures of the style's buttons and message boxes,
// those of lists, tabs, menus and tool buttons, wherever they came from, are
// tinted as the commands' pictures are (ImageTint.h). The pictures are tinted
// as they are drawn, so a window made before the switch changes with it, and
// one already in shades of the colour (a command's picture) stays as it is.
class CLooksStyle : public QProxyStyle {
    Q_OBJECT
public:
    CLooksStyle();

    // The colour of every icon; an invalid colour gives every icon its own
    // colours again. Repaints the program's widgets.
    void SetIconTint(const QColor& tint);
    QColor IconTint() const { return m_iconTint; }

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    QColor m_iconTint;
};
