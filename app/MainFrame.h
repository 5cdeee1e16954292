#pragma once

#include "Animation.h"
#include "CommandTable.h"
#include "FixedStatusBar.h"
#include "FrameServices.h"
#include "Readouts.h"
#include "SearchHistory.h"
#include "WindowImage.h"

#include <QByteArray>
#include <QMainWindow>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QComboBox>

class CControlDlg;
class COrbeluneDoc;
class COrbeluneView;
class CPointerDlg;
class QDockWidget;
class QTimer;
class QToolBar;

// The search box: an editable list that says when its open list closes.
class CSearchCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void hidePopup() override;

signals:
    void ListClosing();
};

// The main window: the chart view in the middle, the menu bar, the five
// toolbars ("Standard", "Map", "Search", "Objects", "Lines"), the "Control" and
// "Pointer" bars at the left and the status bar. It owns the command table
// that every menu, toolbar, key and panel button goes through, applies the
// looks, full screen and night vision, keeps the search box's history, and
// saves its placement and bar layout.
//
// Commands are registered once, in RegisterCommands: the frame's own
// (ShellCommands.cpp), the control panel's, and each subsystem's through its
// registration function, all given the frame as CFrameServices.
class CMainFrame : public QMainWindow, public CFrameServices {
    Q_OBJECT
public:
    // Status-bar panes after the message pane, in their order on the bar.
    enum StatusPane { PaneName = 1, PaneCoordinates, PaneTimeZone, PaneElevation };

    // The bars, by the ids of the commands that show and hide them.
    enum BarId {
        BarStandard = 1027,
        BarMap = 1028,
        BarSearch = 1029,
        BarObjects = 1030,
        BarLines = 1031,
        BarControl = 1049,
        BarPointer = 1057,
        BarStatus = 59393,
    };

    explicit CMainFrame(COrbeluneDoc& doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Shows the window at its saved placement when that placement has a
    // positive size and lies on a screen; otherwise (first start, damaged
    // value, a screen that is gone) as a normal window whose whole frame,
    // the window manager's title bar and borders included, fills the
    // primary screen's work area. The window's own rectangle (without the
    // window manager's frame) comes back exactly, with or without a window
    // manager. The window is then activated with the keys on the chart.
    void RestoreWindowPosition();
    // The start's first half of it: places the window as it will be shown,
    // without showing it, and brings in the memory of the image it is
    // painted into, on a thread of its own, while the start does the rest of
    // its work. RestoreWindowPosition then shows it where it was placed.
    void PrepareToShow();

    // The window title: the chart's title followed by the program's name.
    void SetDocumentTitle(const QString& title);

    void SetPaneText(StatusPane pane, const QString& text);
    QString PaneText(StatusPane pane) const;

    // The chart view, the window's central widget.
    COrbeluneView* GetActiveView() const { return m_view; }

    // After every New and Open: the view follows the document, the animation
    // stops, then the control panel (time mode, daylight saving, animation
    // buttons) and the pointer read-out (coordinate system) follow. The first
    // call starts the idle timer.
    void OnInitialUpdate();

    // One pass of the idle timer, except while the print preview shows: the
    // pointer read-out is written for where the pointer stands (empty unless
    // the window is in front with the pointer over the chart) unless a menu
    // is open, when the pointer may have gone unfollowed; the computer's clock and the animation are served
    // (CAnimation::OnIdleTick) unless a dialog or menu is open, as they wait
    // for the user.
    void OnIdleTick();
    // For the tests: where the pointer's position on the screen is read from
    // (QCursor::pos when empty).
    void SetCursorSource(std::function<QPoint()> source);
    QTimer* IdleTimer() const { return m_idleTimer; }

    // How a dropped file is opened (the application's Open).
    void SetOpenDocument(std::function<bool(const QString&)> open) { m_openDocument = std::move(open); }

    // The search box: its text confirmed (Enter or a choice from its list) goes
    // to the history and then to the find routine.
    void OnSearchExecute();
    // Ctrl+E: the keyboard focus to the box, when it is shown.
    void OnSearch();
    CSearchCombo* SearchBox() const { return m_searchBox; }
    const CSearchHistory& SearchHistory() const { return m_searchHistory; }

    // Preferences > Customize and View > Toolbars > Customize.
    void OnCustomize();

    // The bars, for the tests and the commands.
    QToolBar* ToolBar(int barId) const;
    QDockWidget* DockBar(int barId) const;
    CControlDlg* ControlPanel() const { return m_controlDlg; }
    CPointerDlg* PointerReadout() const { return m_pointerDlg; }
    CFixedStatusBar* StatusBar() const { return m_statusBar; }

    // --- CFrameServices ------------------------------------------------------
    CCommandTable& Commands() override { return m_commands; }
    COrbeluneDoc& Document() override { return m_doc; }
    COrbeluneView& View() override { return *m_view; }
    CReadouts& Readouts() override { return *m_readouts; }
    QWidget* Window() override { return this; }
    bool IsFullScreen() const override { return m_fullScreen; }
    void ToggleFullScreen() override;
    bool IsNightVision() const override { return m_nightVision; }
    void ToggleNightVision() override;
    int Theme() const override { return m_theme; }
    void SetTheme(int theme) override;
    bool IsPreviewMode() const override { return m_previewMode; }
    void SetPreviewMode(bool on, std::function<void()> closePreview = {}) override;
    void AddSearchHistory(const QString& text) override;
    void SetFindByText(std::function<void(const QString&)> find) override { m_findByText = std::move(find); }
    void EnableAnimationButtons(int state) override;
    void SetDaylightSavingButton(bool on) override;
    CAnimation& Animation() override;
    void ShowPopupMenu(const std::vector<int>& items, const QPoint& globalPos) override;
    void AddRenderListener(std::function<void()> listener) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateBars();
    QToolBar* CreateToolBar(int barId, const QString& title);
    QDockWidget* CreateDockBar(const QString& title, QWidget* content);
    QWidget* CreateSearchBox(QToolBar* bar);
    void RegisterCommands();
    void LoadSearchHistory();
    void SaveSearchHistory();
    void ShowSearchHistory();
    // The heights of the "Control" and "Pointer" bars when they are docked
    // one above the other: each as high as its panel while the window has
    // the room, and when it has not, the pointer read-out whole and the
    // control panel scrolling in what is left.
    void FitPanelBars();
    void LoadBarLayout();
    void SaveBarLayout();
    void SaveWindowPosition();
    bool RestorePlacement(const QByteArray& stored);
    // The saved placement when it is usable, else the default one; true for
    // the saved one.
    bool PlaceWindow();
    // The default placement in `workArea`: the frame filling it when the
    // frame is known, else the frame's corner at its corner, the size to
    // follow once the shown window is framed (FillWorkArea).
    void PlaceInWorkArea(const QRect& workArea);
    void FillWorkArea();
    // Activates the window and gives the chart the keys: at the start and
    // whenever a modal dialog of the window's closes.
    void ReturnKeysToChart();
    bool IsPlacementUsable() const;
    bool WriteReadout(int control, const QString& text);
    // The pointer's point in the chart's coordinates when the window is in
    // front, else (0, 0), which is off the chart.
    QPoint PointerInView() const;
    void ShowPointerAt(QPoint point);
    void ShowPointerAtCursor();

    COrbeluneDoc& m_doc;
    CCommandTable m_commands;
    COrbeluneView* m_view = nullptr;
    std::unique_ptr<CReadouts> m_readouts;
    CFixedStatusBar* m_statusBar = nullptr;
    CControlDlg* m_controlDlg = nullptr;
    CPointerDlg* m_pointerDlg = nullptr;
    std::array<QToolBar*, 5> m_toolBars {};
    QDockWidget* m_controlBar = nullptr;
    QDockWidget* m_pointerBar = nullptr;
    CSearchCombo* m_searchBox = nullptr;
    CSearchHistory m_searchHistory;
    std::function<void(const QString&)> m_findByText;
    // A choice in the search box's list is under way (a click or Enter there).
    bool m_choosingFromList = false;
    std::function<bool(const QString&)> m_openDocument;
    // What follows each new chart besides the read-outs.
    std::vector<std::function<void()>> m_renderListeners;
    // The chart's clock and animation, and the timer that drives them.
    QTimer* m_idleTimer = nullptr;
    std::function<QPoint()> m_cursorSource;
    // The pointer may stand elsewhere than the read-out says without the
    // chart having heard of a move: the window came to the front or went
    // behind, or the pointer left the chart (for a menu, too). The next idle
    // pass reads where it is.
    bool m_pointerUnfollowed = true;

    // Set by PrepareToShow: the window is placed, as saved or not.
    std::optional<bool> m_placedAsSaved;
    // The work area that the default placement fills once the window
    // manager's frame is known; empty when there is nothing left to do.
    std::optional<QRect> m_workAreaToFill;
    CWindowImageWarmUp m_imageWarmUp;
    // Whether the user pressed on a toolbar's handle (or beside its buttons)
    // this run: the bar layout is then written at the close.
    bool m_barsHandled = false;

    int m_theme;
    bool m_fullScreen = false;
    bool m_nightVision = false;
    bool m_previewMode = false;
    std::function<void()> m_closePreview;
    // Holds back the window's input while the preview shows.
    QObject* m_previewInputGuard = nullptr;

    // What full screen put aside: the placement, the bar layout and whether
    // the status bar was shown.
    QByteArray m_normalGeometry;
    QByteArray m_normalLayout;
    bool m_statusBarWasVisible = true;
    // The look in force when night vision began.
    int m_themeBeforeNightVision;
    // The bars shown when print preview began.
    std::vector<QWidget*> m_barsBeforePreview;
};
