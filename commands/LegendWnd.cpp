#include "LegendWnd.h"

#include "CanvasCtrl.h"
#include "DialogUnits.h"
#include "LegendSymbols.h"
#include "LogFont.h"
#include "OrbeluneDoc.h"
#include "PagePanels.h"
#include "RegistryKey.h"
#include "StarSprites.h"
#include "QtColor.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

const QString kLegendSection = QStringLiteral("Legend");
const QString kLeftValue = QStringLiteral("Left");
const QString kTopValue = QStringLiteral("Top");

// The window's fonts: a bold 10-point heading and 8-point text.
constexpr int kHeadingPoints = 10;
constexpr int kTextPoints = 8;
// The margin around the canvas, dialog units.
constexpr int kMarginDialogUnits = 7;
// The key: twelve places; the largest size and colour class.
constexpr int kKeyCells = 12;
constexpr int kLargestClass = 11;
// The space the key's two rows and their labels take beyond the text rows.
constexpr int kKeyExtraHeight = 46;
constexpr int kKeyPlaceMargin = 69;

// Texts: light grey, or dark red in night vision; the background black.
constexpr COLORREF kTextColor = 0xCCCCCC;
constexpr COLORREF kNightTextColor = RGB(153, 0, 0);

QFont LegendFont(int points, bool bold, int dpiY)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(std::max(1, PointsToPixels(points, dpiY)));
    font.setBold(bold);
    return font;
}

QSize ExtentOfE(const QFont& font)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(u'E'), metrics.height()};
}

} // namespace

SLegendWindowLayout ComputeLegendWindowLayout(const SLegendMetrics& m)
{
    const int r = kLegendSymbolRadius;
    const int halfGap = 3 * m.tx / 2;
    const int symbols = 3 * (halfGap + 2 * r) + 10 * m.tx + m.globularClusterWidth + m.supernovaRemnantWidth
        + m.meteorShowerWidth;
    const int key = (kKeyCells - 1) * kLegendStarGap + 4 * (m.tx + kKeyPlaceMargin);
    const int height = 3 * (3 * m.ty / 2 + kLegendRowGap + m.ty) + 2 * (m.ty / 2 + 4 * r + m.my + m.hy)
        + kKeyExtraHeight;

    SLegendWindowLayout l;
    l.client = QSize(std::max(symbols, key) + 2 * m.mx, height);
    l.symbolsHeading = QPoint(2 * m.tx, m.ty);
    l.columnX[0] = 2 * m.tx + r;
    l.columnX[1] = l.columnX[0] + halfGap + 3 * m.tx + 2 * r + m.globularClusterWidth;
    l.columnX[2] = l.columnX[1] + halfGap + 3 * m.tx + 2 * r + m.supernovaRemnantWidth;
    for (int row = 0; row < 4; ++row)
        l.rowY[static_cast<std::size_t>(row)] = 2 * m.ty + m.hy + row * (kLegendRowGap + 2 * r);
    l.keyHeading = QPoint(2 * m.tx, l.rowY[3] + 3 * m.ty / 2 + 2 * r);
    l.magnitudeRowY = l.keyHeading.y() + m.hy + m.ty;
    l.temperatureRowY = l.magnitudeRowY + 3 * m.ty / 2 + kLegendStarPlace + m.ty / 2;
    l.firstStarX = 2 * m.tx + 11;
    l.starStep = kLegendStarPlace + kLegendStarGap;
    return l;
}

CLegendDlg::CLegendDlg(const COrbeluneDoc& doc, const CStarSpriteSet& sprites, std::function<bool()> nightVision,
                       QWidget* parent)
    : QDialog(parent)
    , m_doc(doc)
    , m_sprites(sprites)
    , m_nightVision(std::move(nightVision))
{
    setObjectName(QStringLiteral("CLegendDlg"));
    setWindowTitle(QStringLiteral("Legend"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    m_canvas = new CCanvasCtrl(this);
    m_canvas->SetBackground(Qt::black);
    PlaceWindow();
}

CLegendDlg::~CLegendDlg()
{
    SavePosition();
}

SLegendMetrics CLegendDlg::Measure() const
{
    const int dpiY = logicalDpiY();
    const QFont heading = LegendFont(kHeadingPoints, true, dpiY);
    const QFont text = LegendFont(kTextPoints, false, dpiY);
    const QSize h = ExtentOfE(heading);
    const QSize t = ExtentOfE(text);
    const QFontMetrics textMetrics(text);
    const QRect margin = MapDialogRect(this, QRect(0, 0, kMarginDialogUnits, kMarginDialogUnits));
    SLegendMetrics m;
    m.hx = h.width();
    m.hy = h.height();
    m.tx = t.width();
    m.ty = t.height();
    m.globularClusterWidth = textMetrics.horizontalAdvance(LegendSymbolCaption(LegendGlobularCluster));
    m.supernovaRemnantWidth = textMetrics.horizontalAdvance(LegendSymbolCaption(LegendSupernovaRemnant));
    m.meteorShowerWidth = textMetrics.horizontalAdvance(LegendSymbolCaption(LegendMeteorShower));
    m.mx = margin.width();
    m.my = margin.height();
    return m;
}

void CLegendDlg::PlaceWindow()
{
    const SLegendMetrics metrics = Measure();
    m_layout = ComputeLegendWindowLayout(metrics);
    setFixedSize(m_layout.client);
    m_canvas->setGeometry(metrics.mx, metrics.my, std::max(1, m_layout.client.width() - 2 * metrics.mx),
                          std::max(1, m_layout.client.height() - 2 * metrics.my));
    // The saved place, as it was saved: a place off every screen is kept.
    // Without one the window stays where it is made, and closing it there
    // writes nothing of its own (see CRegistryKey::ReadOrDefault): a place
    // another instance of the program saved meanwhile stays.
    CRegistryKey key;
    int left = pos().x();
    int top = pos().y();
    if (CreateRegistryKey(key, kLegendSection)) {
        key.ReadOrDefault(kLeftValue, left);
        key.ReadOrDefault(kTopValue, top);
        move(left, top);
    }
}

void CLegendDlg::SavePosition() const
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kLegendSection))
        return;
    key.Write(kLeftValue, pos().x());
    key.Write(kTopValue, pos().y());
}

void CLegendDlg::Redraw()
{
    QImage& canvas = m_canvas->Canvas();
    if (canvas.isNull())
        return;
    QPainter painter(&canvas);
    DrawLegend(painter, canvas.rect());
    painter.end();
    m_canvas->update();
}

void CLegendDlg::DrawLegend(QPainter& painter, const QRect& rect)
{
    const COrbeluneDoc& doc = m_doc;
    const bool night = m_nightVision && m_nightVision();
    const int scheme = night ? ColorSchemeNightVision : ColorSchemeScreen;
    const int dpiY = painter.device() != nullptr ? painter.device()->logicalDpiY() : 96;
    const QFont heading = LegendFont(kHeadingPoints, true, dpiY);
    const QFont text = LegendFont(kTextPoints, false, dpiY);
    const QSize t = ExtentOfE(text);
    const QColor textColor = ToQColor(night ? kNightTextColor : kTextColor);
    const int r = kLegendSymbolRadius;
    const QPoint origin = rect.topLeft();

    painter.save();
    painter.fillRect(rect, Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(origin);
    const QFontMetrics headingMetrics(heading);
    const QFontMetrics textMetrics(text);

    painter.setFont(heading);
    painter.setPen(textColor);
    painter.drawText(m_layout.symbolsHeading + QPoint(0, headingMetrics.ascent()), QStringLiteral("Symbols"));

    const SLegendSymbolSize size = ScreenLegendSymbolSize();
    painter.setFont(text);
    for (int symbol = 0; symbol < kLegendSymbolCount; ++symbol) {
        const int x = m_layout.columnX[static_cast<std::size_t>(symbol / kLegendRows)];
        const int y = m_layout.rowY[static_cast<std::size_t>(symbol % kLegendRows)];
        const int yc = y + r;
        DrawLegendSymbol(painter, symbol, x, yc, size, ToQColor(LegendSymbolColor(doc, symbol, scheme)));
        const int captionX = x + 3 * t.width() / 2 + r + (symbol == LegendGalaxy ? 1 : 0);
        painter.setPen(textColor);
        painter.drawText(QPoint(captionX, yc - t.height() / 2 + textMetrics.ascent()), LegendSymbolCaption(symbol));
    }

    const bool temperatures = doc.m_starsStarColorMode != 0;
    painter.setFont(heading);
    painter.drawText(m_layout.keyHeading + QPoint(0, headingMetrics.ascent()),
                     temperatures ? QStringLiteral("Magnitudes and temperatures (\u00D7 1000 K)")
                                  : QStringLiteral("Magnitudes"));
    painter.setFont(text);
    const int faintest = KeyFaintestMagnitude(doc.m_viewMagLim);
    const COLORREF starColor = doc.m_starsStarColor[scheme];
    auto drawStar = [&](int x, int y, int colourClass, int sizeClass, const QString& label) {
        const int yc = y + 11;
        if (doc.m_starsSymbolMode == 0) {
            const COLORREF fill = temperatures ? StarColorClassColor(colourClass) : starColor;
            painter.setPen(ToQColor(fill));
            painter.setBrush(ToQColor(fill));
            if (sizeClass == 0)
                painter.drawPoint(x, yc);
            else
                painter.drawEllipse(QRect(QPoint(x - sizeClass, yc - sizeClass), QPoint(x + sizeClass, yc + sizeClass)));
            painter.setBrush(Qt::NoBrush);
        } else {
            const int set = night ? -1 : (temperatures ? colourClass : -2);
            m_sprites.DrawSprite(painter, x, yc, set, sizeClass);
        }
        painter.setPen(textColor);
        const int width = textMetrics.horizontalAdvance(label);
        painter.drawText(QPoint(x + 1 - width / 2, y + 22 + t.height() / 4 + textMetrics.ascent()), label);
    };
    for (int i = 0; i < kKeyCells; ++i)
        drawStar(m_layout.firstStarX + i * m_layout.starStep, m_layout.magnitudeRowY, kLargestClass, kLargestClass - i,
                 QString::number(faintest - kLargestClass + i));
    if (temperatures) {
        for (int i = 0; i < kKeyCells; ++i)
            drawStar(m_layout.firstStarX + i * m_layout.starStep, m_layout.temperatureRowY, kLargestClass - i,
                     kLargestClass, GetColorKeyLabel(kLargestClass - i));
    }
    painter.restore();
}
