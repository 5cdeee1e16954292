#pragma once

#include "LogFont.h"

#include <QWidget>

// The font sample beside each font item of a Fonts page: the program's name
// in the font, centred on one line on the face colour of buttons and framed.
// The page hands it a font whose lfHeight is the character height in pixels
// of the screen, as a negative number (the way the pages keep fonts). Text
// that does not fit is cut at the frame; the font is never shrunk to fit.
class CFontPreviewCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CFontPreviewCtrl(QWidget* parent = nullptr);

    const SLogFont& LogFont() const { return m_logFont; }
    void SetLogFont(const SLogFont& font);

    // The sample text.
    static QString SampleText();
    // The Qt font of a page font (height in screen pixels, negative).
    static QFont PixelFont(const SLogFont& font);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SLogFont m_logFont;
};
