#include "LooksStyle.h"

#include "ImageTint.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <cstdlib>

namespace {

// How far a pixel's channels may stray from the tint's proportions and still
// count as a shade of it: the rounding of a picture tinted already.
constexpr int kShadeTolerance = 2;
// A disabled picture is drawn a third as bright, as the commands' are.
constexpr int kDisabledDimming = 3;

// Whether every visible pixel is a shade of `tint` (its channels in the tint's
// proportions): a picture tinted already, or drawn in the tint's colour.
bool IsInShadesOf(const QImage& picture, const QColor& tint)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int t[3] = {tint.red(), tint.green(), tint.blue()};
    const int brightest = qMax(t[0], qMax(t[1], t[2]));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const int p[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            for (int a = 0; a < 3; ++a) {
                for (int b = a + 1; b < 3; ++b) {
                    if (std::abs(p[a] * t[b] - p[b] * t[a]) > kShadeTolerance * brightest)
                        return false;
                }
            }
        }
    }
    return true;
}

// An icon drawn through the style's icon tint: while a tint is set, each of
// its pictures in shades of it (the disabled one dimmer, as the commands'),
// else the icon's own pictures.
class CTintedIconEngine final : public QIconEngine {
public:
    CTintedIconEngine(const QIcon& icon, const CLooksStyle* style)
        : m_icon(icon)
        , m_style(style)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = scaledPixmap(rect.size() * scale, mode, state, scale);
        picture.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` in device pixels, as QIcon asks for it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QSize logical = scale > 0.0 ? size / scale : size;
        const QPixmap own = m_icon.pixmap(logical, scale, mode, state);
        const QColor tint = m_style ? m_style->IconTint() : QColor();
        if (!tint.isValid() || own.isNull())
            return own;
        const QImage image = own.toImage();
        if (IsInShadesOf(image, tint))
            return own;
        // The style greys a disabled picture; the dimmed tint is made from
        // the picture itself, as for the commands.
        const bool disabled = mode == QIcon::Disabled;
        const QImage source = disabled ? m_icon.pixmap(logical, scale, QIcon::Normal, state).toImage() : image;
        QPixmap tinted = QPixmap::fromImage(TintImage(source, tint, disabled ? kDisabledDimming : 1));
        tinted.setDevicePixelRatio(own.devicePixelRatio());
        return tinted;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new CTintedIconEngine(m_icon, m_style); }
    QString key() const override { return QStringLiteral("tinted"); }
    QString iconName() override { return m_icon.name(); }
    bool isNull() override { return m_icon.isNull(); }

private:
    QIcon m_icon;
    QPointer<const CLooksStyle> m_style;
};

QIcon Tinted(const QIcon& icon, const CLooksStyle* style)
{
    return icon.isNull() ? icon : QIcon(new CTintedIconEngine(icon, style));
}

// Draws through `draw` with the option's icon tinted, when the option is of
// type `Option` and shows an icon.
template <typename Option, typename Draw>
bool DrawTinted(const QStyleOption* option, QIcon Option::*icon, const CLooksStyle* style, Draw draw)
{
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (typed == nullptr || (typed->*icon).isNull())
        return false;
    Option copy(*typed);
    copy.*icon = Tinted(typed->*icon, style);
    draw(&copy);
    return true;
}

} // namespace

CLooksStyle::CLooksStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

void CLooksStyle::SetIconTint(const QColor& tint)
{
    m_iconTint = tint;
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

QIcon CLooksStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // Tinted whenever drawn: a dialog's buttons and a message box's picture
    // take their icons once, when they are made.
    return Tinted(QProxyStyle::standardIcon(standardIcon, option, widget), this);
}

void CLooksStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const auto draw = [&](const QStyleOption* tinted) { QProxyStyle::drawControl(element, tinted, painter, widget); };
    // Every element that shows an icon; the icons of the parts an element
    // draws through the style again are tinted once only, as they are in
    // shades of the tint by then.
    if (m_iconTint.isValid()
        && (DrawTinted(option, &QStyleOptionButton::icon, this, draw)
            || DrawTinted(option, &QStyleOptionToolButton::icon, this, draw)
            || DrawTinted(option, &QStyleOptionViewItem::icon, this, draw)
            || DrawTinted(option, &QStyleOptionMenuItem::icon, this, draw)
            || DrawTinted(option, &QStyleOptionTab::icon, this, draw)
            || DrawTinted<QStyleOptionHeaderV2>(option, &QStyleOptionHeaderV2::icon, this, draw)
            || DrawTinted(option, &QStyleOptionHeader::icon, this, draw)
            || DrawTinted(option, &QStyleOptionComboBox::currentIcon, this, draw)
            || DrawTinted(option, &QStyleOptionToolBox::icon, this, draw)))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}
