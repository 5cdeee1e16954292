#pragma once

#include "Color.h"

#include <QWidget>

// The colour swatch beside each colour item of a Colors page: a rectangle in
// the colour, framed in the window-text colour. It takes no input; the page
// sets the colour and the swatch repaints.
class CColorPreviewCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CColorPreviewCtrl(QWidget* parent = nullptr);

    COLORREF Color() const { return m_color; }
    void SetColor(COLORREF color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_color = 0;
};
