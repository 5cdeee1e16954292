#pragma once

#include <QMainWindow>

#include <array>

class COrbeluneView;
class QLabel;

// The main window: holds the chart view, the bars around it and the status bar.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Status-bar panes after the message pane, in their order on the bar.
    enum StatusPane { PaneName = 1, PaneCoordinates, PaneTimeZone, PaneElevation };

    explicit CMainFrame(QWidget* parent = nullptr);

    // Shows the window at its saved placement, or, on the first start, as a
    // normal window as large as the screen's work area.
    void RestoreWindowPosition();

    // The window title: the chart's title followed by the program's name.
    void SetDocumentTitle(const QString& title);

    void SetPaneText(StatusPane pane, const QString& text);
    QString PaneText(StatusPane pane) const;

    // The chart view, the window's central widget.
    COrbeluneView* GetActiveView() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateStatusBar();
    void SaveWindowPosition() const;

    std::array<QLabel*, 4> m_panes {};
    COrbeluneView* m_view = nullptr;
};
