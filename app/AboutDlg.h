#pragma once

#include <QDialog>
#include <QImage>

// Help > About: a banner with the program's icon and name, the version, OK.
// The banner is drawn once, when the box opens: white with black text, or
// black with dark red text in night vision.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(bool nightVision, QWidget* parent = nullptr);

    // The banner as drawn.
    const QImage& Banner() const { return m_banner; }
    // The name and version line of the banner, and the text below it.
    static QString BannerText();
    static QString VersionText();

private:
    void DrawBanner(bool nightVision, const QSize& size);

    QImage m_banner;
};
