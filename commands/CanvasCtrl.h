#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A picture area with an off-screen image of its own size into which its
// owner draws (the about box, the legend and the orrery use one). The owner
// paints into Canvas() and calls update(); a paint only copies the image, so
// redrawing never flickers.
//
// When the control changes size its image is made anew at the new size and
// Resized() asks the owner to draw again. Until then the new image holds the
// background colour, never leftover memory and never the old picture
// stretched.
class CCanvasCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CCanvasCtrl(QWidget* parent = nullptr);

    // The image the owner draws into, of the control's size.
    QImage& Canvas() { return m_image; }
    const QImage& Canvas() const { return m_image; }

    // The colour a new image starts with; the window colour unless set.
    void SetBackground(const QColor& color);
    QColor Background() const;

signals:
    // The image was made anew for a new size: draw it again.
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateBuffer();

    QImage m_image;
    QColor m_background;
};
