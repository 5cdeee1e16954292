#include "AboutDlg.h"

#include "DialogUnits.h"
#include "ImageTint.h"
#include "StringTable.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr QRect kDialogDlu {0, 0, 326, 204};
constexpr QRect kBannerDlu {7, 7, 312, 92};
constexpr QRect kVersionDlu {7, 106, 312, 8};
constexpr QRect kLineDlu {7, 175, 312, 1};
constexpr QRect kOkDlu {269, 183, 50, 14};
constexpr QRect kMarginDlu {0, 0, 7, 7};
constexpr int kIconPixels = 72;
constexpr int kBannerPoints = 22;
const QColor kNightText(204, 0, 0);

// The banner: an image the size of its place, shown as it was drawn.
class CBannerCanvas : public QWidget {
public:
    CBannerCanvas(const QImage& image, QWidget* parent)
        : QWidget(parent)
        , m_image(image)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    const QImage& m_image;
};

} // namespace

QString CAboutDlg::BannerText()
{
    return QStringLiteral("Orbelune™ ") + QCoreApplication::applicationVersion();
}

QString CAboutDlg::VersionText()
{
    return LoadString(57344) + QStringLiteral(", version ") + QCoreApplication::applicationVersion();
}

CAboutDlg::CAboutDlg(bool nightVision, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Orbelune"));
    const QRect dialog = MapDialogRect(this, kDialogDlu);
    setFixedSize(dialog.size());

    const QRect bannerRect = MapDialogRect(this, kBannerDlu);
    DrawBanner(nightVision, bannerRect.size());
    auto* canvas = new CBannerCanvas(m_banner, this);
    canvas->setObjectName(QStringLiteral("control4870"));
    canvas->setGeometry(bannerRect);

    auto* version = new QLabel(VersionText(), this);
    version->setObjectName(QStringLiteral("version"));
    version->setGeometry(MapDialogRect(this, kVersionDlu));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(MapDialogRect(this, kLineDlu).adjusted(0, 0, 0, 1));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(MapDialogRect(this, kOkDlu));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CAboutDlg::DrawBanner(bool nightVision, const QSize& size)
{
    m_banner = QImage(size, QImage::Format_RGB32);
    m_banner.fill(nightVision ? Qt::black : Qt::white);
    const QRect margin = MapDialogRect(this, kMarginDlu);
    const int mx = margin.width();
    const int my = margin.height();

    QPainter painter(&m_banner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QImage icon = QIcon(QStringLiteral(":/icons/orbelune.svg")).pixmap(kIconPixels, kIconPixels).toImage();
    // In night vision the icon, too, is drawn in the dim red.
    if (nightVision)
        icon = TintImage(icon, kNightText);
    painter.drawImage(QRect(mx, my, kIconPixels, kIconPixels), icon);

    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(kBannerPoints * logicalDpiY() / 72);
    painter.setFont(font);
    painter.setPen(nightVision ? kNightText : QColor(Qt::black));
    // Level with the icon's top, one margin to its right.
    const QPoint origin(2 * (mx + kIconPixels / 2), my);
    painter.drawText(QRect(origin, QSize(size.width() - origin.x(), size.height() - my)),
                     Qt::AlignLeft | Qt::AlignTop, BannerText());
}
