#pragma once

#include <QWidget>

#include <map>

class CCommandTable;
class CFrameServices;
class QComboBox;
class QToolButton;

// The control panel in the main window's "Control" bar: field of view,
// magnitude limit, time mode, daylight saving, date and time with twelve move
// buttons, Julian date, sidereal time, the animation step and the four
// animation buttons.
//
// It does no work on the chart itself. Each button sends a command through the
// command table, the same path as the menus, toolbars and keys: the value
// buttons send the matching menu command (the field-of-view button 32770, View
// > Field of view), the daylight-saving, date-and-time and move buttons their
// own ids (4298, 4800, 4881 ...), the animation buttons their menu commands
// (32842 ...). A split button's arrow opens a menu of preset commands (menus
// 1050 to 1056 of res/menus.txt). A button is enabled while its command is
// (a command without a handler leaves its button greyed); the animation
// buttons also follow EnableAnimationButtons. The chart writes the value
// buttons' captions (Readouts.h); the panel's own work is the time-mode list.
//
// A later control-panel button is one more row of the layout table in
// ControlDlg.cpp bound to a command id, whose handler the owning subsystem
// registers like any other command.
class CControlDlg : public QWidget {
    Q_OBJECT
public:
    // The panel's size in dialog units.
    static constexpr int kWidthDlu = 168;
    static constexpr int kHeightDlu = 224;

    explicit CControlDlg(CFrameServices& frame, QWidget* parent = nullptr);

    // The animation state: 1 playing forward, -1 backward, 0 stopped. Play
    // backward is enabled unless playing forward, play forward unless playing
    // backward, the two steps only while stopped.
    void EnableAnimationButtons(int state);
    int AnimationState() const { return m_animationState; }

    // The time-mode list (0 local, 1 universal) and the daylight-saving button,
    // set by the chart when it follows a new or opened map.
    void SetTimeMode(int mode);
    int TimeMode() const { return m_timeMode; }
    void SetDst(bool on);
    bool Dst() const { return m_dst; }

    // Writes a value button's caption (a ReadoutControl id); false for an id
    // the panel does not show.
    bool SetReadout(int control, const QString& text);

    // The button of a control id (the value, move, daylight-saving and
    // animation buttons), or null.
    QToolButton* Button(int control) const;
    QComboBox* TimeModeList() const { return m_timeModeCombo; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct SBoundButton {
        QToolButton* button = nullptr;
        int command = 0;
    };

    void Build();
    QToolButton* AddButton(int control, int command, const QRect& dialogUnits);
    void AddLabel(const QString& text, const QRect& dialogUnits, Qt::Alignment alignment = Qt::AlignLeft);
    void AddEtchedLine(const QRect& dialogUnits);
    void RefreshButtons();
    bool AnimationRuleAllows(int command) const;
    void OnTimeModeChosen(int index);

    CFrameServices& m_frame;
    CCommandTable& m_commands;
    std::map<int, SBoundButton> m_buttons; // by control id
    QComboBox* m_timeModeCombo = nullptr;
    int m_timeMode = -1;
    bool m_dst = false;
    int m_animationState = 0;
};
