#include "PlanetVisDlg.h"

#include "AlmanacDates.h"
#include "AlmanacWidgets.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "WindowUtilities.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kChartWidthDlu = 351;
constexpr int kChartHeightDlu = 192;
constexpr int kDateWidthDlu = 82;
constexpr int kMarginDlu = 7;
constexpr double kMinutesPerHour = 60.0;
constexpr double kSecondsPerHour = 3600.0;

} // namespace

CPlanetVisChartWidget::CPlanetVisChartWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("planetVisChart"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPlanetVisChartWidget::SetPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void CPlanetVisChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void CPlanetVisChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Released(event->position());
    QWidget::mouseReleaseEvent(event);
}

CPlanetVisDlg::CPlanetVisDlg(const COrbeluneDoc& doc, bool nightVision, QWidget* parent)
    : QDialog(parent)
    , m_doc(doc)
    , m_nightVision(nightVision)
{
    setObjectName(QStringLiteral("CPlanetVisDlg"));
    setWindowTitle(QStringLiteral("Planet Visibility"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, layout->contentsMargins().top(), 0, layout->contentsMargins().bottom());

    const SStepRow step = MakeStepRow(this, QStringLiteral("Date:"), kDateWidthDlu);
    m_dateText = step.text;
    m_backButton = step.back;
    m_forwardButton = step.forward;
    connect(m_backButton, &QPushButton::clicked, this, &CPlanetVisDlg::OnPrevDay);
    connect(m_forwardButton, &QPushButton::clicked, this, &CPlanetVisDlg::OnNextDay);
    step.layout->setContentsMargins(DialogUnitsX(this, kMarginDlu), 0, DialogUnitsX(this, kMarginDlu), 0);
    layout->addLayout(step.layout);

    m_chart = new CPlanetVisChartWidget(this);
    m_chart->setFixedSize(DialogUnitsX(this, kChartWidthDlu), DialogUnitsY(this, kChartHeightDlu));
    connect(m_chart, &CPlanetVisChartWidget::Released, this, &CPlanetVisDlg::OnChartReleased);
    layout->addWidget(m_chart);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(DialogUnitsX(this, kMarginDlu), 0, DialogUnitsX(this, kMarginDlu), 0);
    buttons->addStretch();
    QPushButton* ok = MakeRowButton(this, QStringLiteral("OK"), QStringLiteral("okButton"));
    ok->setDefault(true);
    m_copyButton = MakeRowButton(this, QStringLiteral("&Copy"), QStringLiteral("copyButton"));
    buttons->addWidget(ok);
    buttons->addWidget(m_copyButton);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_copyButton, &QPushButton::clicked, this, [this] { CopyWindowToClipboard(m_chart); });
    layout->addWidget(MakeEtchedLine(this));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const CDateTime& now = doc.m_localTime;
    m_nowHours = now.m_hour + now.m_minute / kMinutesPerHour + now.m_second / kSecondsPerHour;
    ComputeEvents(now);
    m_ready = true;
}

SVisibilityStyle CPlanetVisDlg::Style() const
{
    SVisibilityStyle style =
        VisibilityStyleOf(m_doc, m_nightVision, font(), palette().color(QPalette::Window),
                          palette().color(QPalette::ButtonText));
    style.marginX = DialogUnitsX(this, kMarginDlu);
    style.marginY = DialogUnitsY(this, kMarginDlu);
    return style;
}

void CPlanetVisDlg::ComputeEvents(const CDateTime& date)
{
    m_date = date;
    m_events = ComputeVisibilityEvents(m_doc, date);
    m_dateText->setText(Utf8(date.FormatDate(m_doc.DateTimePrefs())));
    CDateTime probe = date;
    m_backButton->setEnabled(StepDays(probe, -1));
    probe = date;
    m_forwardButton->setEnabled(StepDays(probe, 1));
    PaintChart();
}

void CPlanetVisDlg::PaintChart()
{
    const qreal ratio = devicePixelRatioF();
    QImage picture(m_chart->size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    SVisibilityStyle style = Style();
    style.dateText = m_dateText->text();
    PaintVisibilityChart(painter, QRectF(QPointF(0, 0), QSizeF(m_chart->size())), m_events, style, m_nowHours);
    painter.end();
    m_chart->SetPicture(picture);
}

QRectF CPlanetVisDlg::PlotRect() const
{
    SVisibilityStyle style = Style();
    return VisibilityPlotRect(QRectF(QPointF(0, 0), QSizeF(m_chart->size())), style);
}

void CPlanetVisDlg::OnPrevDay()
{
    CDateTime date = m_date;
    if (StepDays(date, -1))
        ComputeEvents(date);
}

void CPlanetVisDlg::OnNextDay()
{
    CDateTime date = m_date;
    if (StepDays(date, 1))
        ComputeEvents(date);
}

void CPlanetVisDlg::OnChartReleased(const QPointF& point)
{
    double hours = 0.0;
    if (!VisibilityHourAt(PlotRect(), point.x(), point.y(), hours))
        return;
    m_date.SetTimeOfDay(hours);
    done(kChooseTimeResult);
}

void CPlanetVisDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        if (m_ready)
            PaintChart();
}
