#include "PointerDlg.h"

#include "CommandTable.h"
#include "DialogUnits.h"
#include "FrameServices.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "Readouts.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kBorder = 1;

} // namespace

CPointerDlg::CPointerDlg(CFrameServices& frame, QWidget* parent)
    : QWidget(parent)
    , m_frame(frame)
{
    setObjectName(QStringLiteral("PointerReadout"));
    setFocusPolicy(Qt::ClickFocus);
    const auto place = [this](QWidget* widget, const QRect& dialogUnits) {
        widget->setGeometry(MapDialogRect(this, dialogUnits).translated(kBorder, kBorder));
    };
    place(new QLabel(QStringLiteral("Coordinates:"), this), {4, 6, 50, 8});
    m_coordsCombo = new QComboBox(this);
    m_coordsCombo->setObjectName(QStringLiteral("control4230"));
    m_coordsCombo->addItems({QStringLiteral("Equatorial"), QStringLiteral("Horizontal"),
                             QStringLiteral("Ecliptic"), QStringLiteral("Galactic")});
    QRect comboRect = MapDialogRect(this, {60, 4, 104, 12}).translated(kBorder, kBorder);
    comboRect.setHeight(std::max(comboRect.height(), m_coordsCombo->sizeHint().height()));
    m_coordsCombo->setGeometry(comboRect);
    m_coordsCombo->setCurrentIndex(m_coordsMode);
    connect(m_coordsCombo, &QComboBox::activated, this, &CPointerDlg::OnCoordsChosen);

    m_coordsButton = AddButton(ReadoutPointerCoordinates, {4, 20, 160, 14});
    place(new QLabel(QStringLiteral("Constellation:"), this), {4, 41, 60, 8});
    m_constellationButton = AddButton(ReadoutPointerConstellation, {4, 52, 160, 14});

    const QRect size = MapDialogRect(this, QRect(0, 0, kWidthDlu, kHeightDlu));
    setFixedSize(size.width() + 2 * kBorder, size.height() + 2 * kBorder);
}

QToolButton* CPointerDlg::AddButton(int command, const QRect& dialogUnits)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("control%1").arg(command));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setGeometry(MapDialogRect(this, dialogUnits).translated(kBorder, kBorder));
    CCommandTable& commands = m_frame.Commands();
    connect(button, &QToolButton::clicked, this, [&commands, command] { commands.Execute(command); });
    return button;
}

void CPointerDlg::SetCoordsMode(int mode)
{
    m_coordsMode = mode;
    m_coordsCombo->setCurrentIndex(mode >= 0 && mode < m_coordsCombo->count() ? mode : -1);
}

void CPointerDlg::OnCoordsChosen(int index)
{
    m_coordsMode = index;
    m_frame.Document().m_prefsCoordsMode = index;
    // The read-out changes system at once, not at the next move of the pointer.
    const QPoint point = m_frame.View().mapFromGlobal(QCursor::pos());
    m_frame.Readouts().ShowPointerCoordinates(point.x(), point.y());
}

bool CPointerDlg::SetReadout(int control, const QString& text)
{
    if (control == ReadoutPointerCoordinates)
        m_coordsButton->setText(text);
    else if (control == ReadoutPointerConstellation)
        m_constellationButton->setText(text);
    else
        return false;
    return true;
}

void CPointerDlg::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CPointerDlg::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
}
