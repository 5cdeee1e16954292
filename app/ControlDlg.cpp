#include "ControlDlg.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "DialogUnits.h"
#include "FrameServices.h"
#include "KeyboardFocus.h"
#include "OrbeluneDoc.h"
#include "Readouts.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace {


// The one-pixel frame the panel draws around itself.
constexpr int kBorder = 1;

// A value button: its control, the command a press sends, the menu of its
// arrow (0 for none), its place in dialog units.
struct SValueButton {
    int control;
    int command;
    int menu;
    QRect dlu;
};
constexpr SValueButton kValueButtons[] = {
    {ReadoutFieldOfView, kViewFieldOfView, 1050, {4, 15, 78, 14}},
    {ReadoutMagnitudeLimit, kViewMagnitudeLimit, 1051, {86, 15, 78, 14}},
    {ReadoutDateTime, kDateAndTime, 1054, {4, 63, 160, 14}},
    {ReadoutJulianDate, kJulianDate, 1052, {4, 145, 78, 14}},
    {ReadoutSiderealTime, kSiderealTime, 1053, {86, 145, 78, 14}},
    {ReadoutAnimationFactor, kTimeStep, 1055, {4, 185, 48, 14}},
    {ReadoutAnimationUnits, kTimeStep, 1056, {68, 185, 96, 14}},
};

// The move buttons, one column per unit: forward above, backward below.
struct SMoveColumn {
    int forward;
    int backward;
    int x;
    const char* label;
};
constexpr SMoveColumn kMoveColumns[] = {
    {kMoveYearForward, kMoveYearBackward, 19, "Y"},
    {kMoveMonthForward, kMoveMonthBackward, 41, "M"},
    {kMoveDayForward, kMoveDayBackward, 63, "D"},
    {kMoveHourForward, kMoveHourBackward, 85, "h"},
    {kMoveMinuteForward, kMoveMinuteBackward, 107, "m"},
    {kMoveSecondForward, kMoveSecondBackward, 129, "s"},
};
constexpr int kMoveForwardY = 84;
constexpr int kMoveBackwardY = 100;
constexpr int kMoveLabelY = 119;
constexpr int kMoveWidth = 20;
constexpr int kMoveHeight = 14;

struct SAnimationButton {
    int command;
    int x;
};
constexpr SAnimationButton kAnimationButtons[] = {
    {kPlayBackward, 31}, {kStepBackward, 58}, {kStepForward, 85}, {kPlayForward, 112},
};
constexpr int kAnimationY = 206;
constexpr int kAnimationWidth = 25;
constexpr int kAnimationHeight = 14;

} // namespace

CControlDlg::CControlDlg(CFrameServices& frame, QWidget* parent)
    : QWidget(parent)
    , m_frame(frame)
    , m_commands(frame.Commands())
{
    setObjectName(QStringLiteral("ControlPanel"));
    // A click on the panel's own surface takes the keyboard focus away from
    // the chart's fields, as a dialog's surface does.
    setFocusPolicy(Qt::ClickFocus);
    Build();
    const QRect size = MapDialogRect(this, QRect(0, 0, kWidthDlu, kHeightDlu));
    setFixedSize(size.width() + 2 * kBorder, size.height() + 2 * kBorder);
    RefreshButtons();
}

QToolButton* CControlDlg::AddButton(int control, int command, const QRect& dialogUnits)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("control%1").arg(control));
    button->setGeometry(MapDialogRect(this, dialogUnits).translated(kBorder, kBorder));
    button->setFocusPolicy(Qt::TabFocus);
    m_buttons[control] = {button, command};
    if (const QAction* action = m_commands.Action(command)) {
        button->setToolTip(action->toolTip());
        button->setStatusTip(action->statusTip());
    }
    connect(button, &QToolButton::clicked, this, [this, command] { m_commands.Execute(command); });
    return button;
}

void CControlDlg::AddLabel(const QString& text, const QRect& dialogUnits, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(MapDialogRect(this, dialogUnits).translated(kBorder, kBorder));
}

void CControlDlg::AddEtchedLine(const QRect& dialogUnits)
{
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    QRect pixels = MapDialogRect(this, dialogUnits).translated(kBorder, kBorder);
    pixels.setHeight(2);
    line->setGeometry(pixels);
}

void CControlDlg::Build()
{
    AddLabel(QStringLiteral("Field of view:"), {4, 4, 78, 8});
    AddLabel(QStringLiteral("Magnitude limit:"), {86, 4, 78, 8});
    AddEtchedLine({4, 36, 160, 1});
    AddLabel(QStringLiteral("Time:"), {4, 46, 28, 8});
    AddLabel(QStringLiteral("Julian date:"), {4, 134, 78, 8});
    AddLabel(QStringLiteral("Sidereal time:"), {86, 134, 78, 8});
    AddEtchedLine({4, 166, 160, 1});
    AddLabel(QStringLiteral("Animation time step:"), {4, 174, 100, 8});
    AddLabel(QStringLiteral("x"), {56, 188, 8, 8}, Qt::AlignHCenter);

    for (const SValueButton& value : kValueButtons) {
        QToolButton* button = AddButton(value.control, value.command, value.dlu);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // A split button: the face sends the command, the arrow opens the presets.
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setMenu(m_commands.CreateMenu(value.menu, button));
    }

    m_timeModeCombo = new QComboBox(this);
    m_timeModeCombo->setObjectName(QStringLiteral("control4804"));
    m_timeModeCombo->addItems({QStringLiteral("Local"), QStringLiteral("Universal")});
    QRect comboRect = MapDialogRect(this, {33, 44, 64, 12}).translated(kBorder, kBorder);
    comboRect.setHeight(std::max(comboRect.height(), m_timeModeCombo->sizeHint().height()));
    m_timeModeCombo->setGeometry(comboRect);
    m_timeModeCombo->setCurrentIndex(-1);
    connect(m_timeModeCombo, &QComboBox::activated, this, &CControlDlg::OnTimeModeChosen);

    QToolButton* dst = AddButton(kDaylightSaving, kDaylightSaving, {104, 45, 33, 10});
    dst->setText(QStringLiteral("DST"));
    dst->setCheckable(true);
    dst->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button shows the document's flag, whatever the press did to it.
    connect(dst, &QToolButton::clicked, this, [this] { SetDst(m_frame.Document().m_dst); });

    for (const SMoveColumn& column : kMoveColumns) {
        AddButton(column.forward, column.forward, {column.x, kMoveForwardY, kMoveWidth, kMoveHeight});
        AddButton(column.backward, column.backward, {column.x, kMoveBackwardY, kMoveWidth, kMoveHeight});
        AddLabel(QString::fromLatin1(column.label), {column.x, kMoveLabelY, kMoveWidth, 8}, Qt::AlignHCenter);
    }
    for (const SAnimationButton& animation : kAnimationButtons)
        AddButton(animation.command, animation.command, {animation.x, kAnimationY, kAnimationWidth, kAnimationHeight});

    // The move and animation buttons show their commands' pictures.
    for (auto& [control, bound] : m_buttons) {
        if (bound.button->toolButtonStyle() == Qt::ToolButtonTextOnly)
            continue;
        if (QAction* action = m_commands.Action(bound.command)) {
            QToolButton* button = bound.button;
            button->setIcon(action->icon());
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            // The picture changes with night vision.
            connect(action, &QAction::changed, button, [button, action] { button->setIcon(action->icon()); });
        }
    }

    // Tab goes through the panel as its controls are listed: the two values
    // at the top, the time mode and daylight saving, the date and time with
    // its move buttons unit by unit (forward, then back), the Julian date and
    // sidereal time, the animation step and the animation buttons.
    QList<QWidget*> order = {Button(ReadoutFieldOfView), Button(ReadoutMagnitudeLimit), m_timeModeCombo,
                             Button(kDaylightSaving), Button(ReadoutDateTime)};
    for (const SMoveColumn& column : kMoveColumns)
        order << Button(column.forward) << Button(column.backward);
    order << Button(ReadoutJulianDate) << Button(ReadoutSiderealTime) << Button(ReadoutAnimationFactor)
          << Button(ReadoutAnimationUnits);
    for (const SAnimationButton& animation : kAnimationButtons)
        order << Button(animation.command);
    SetTabOrder(order);
}

bool CControlDlg::AnimationRuleAllows(int command) const
{
    switch (command) {
    case kPlayBackward:
        return m_animationState != 1;
    case kPlayForward:
        return m_animationState != -1;
    case kStepBackward:
    case kStepForward:
        return m_animationState == 0;
    default:
        return true;
    }
}

void CControlDlg::RefreshButtons()
{
    // Only the animation buttons have a rule of their own; a press of any
    // button reaches its command only when the command's handler and rule
    // allow it (CCommandTable::Execute).
    for (auto& [control, bound] : m_buttons)
        bound.button->setEnabled(AnimationRuleAllows(bound.command));
}

void CControlDlg::EnableAnimationButtons(int state)
{
    m_animationState = state;
    RefreshButtons();
}

void CControlDlg::SetTimeMode(int mode)
{
    m_timeMode = mode;
    m_timeModeCombo->setCurrentIndex(mode >= 0 && mode < m_timeModeCombo->count() ? mode : -1);
}

void CControlDlg::SetDst(bool on)
{
    m_dst = on;
    if (QToolButton* button = Button(kDaylightSaving))
        button->setChecked(on);
}

void CControlDlg::OnTimeModeChosen(int index)
{
    // The one control that acts itself: the time button shows local or
    // universal time at once; nothing is rendered.
    m_timeMode = index;
    m_frame.Document().m_prefsTimeMode = index;
    m_frame.Readouts().UpdateDateTimeField();
}

bool CControlDlg::SetReadout(int control, const QString& text)
{
    QToolButton* button = Button(control);
    if (button == nullptr)
        return false;
    button->setText(text);
    return true;
}

QToolButton* CControlDlg::Button(int control) const
{
    const auto it = m_buttons.find(control);
    return it == m_buttons.end() ? nullptr : it->second.button;
}

void CControlDlg::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CControlDlg::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
}
