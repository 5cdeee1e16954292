#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

// The main window's status bar: the message pane (command prompts) and four
// panes that describe the current place, which the chart fills. A click on
// any of the four place panes asks for the Location command.
class CFixedStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // The panes after the message pane, in their order on the bar.
    enum Pane { PaneName = 1, PaneCoordinates, PaneTimeZone, PaneElevation };
    static constexpr int kPlacePaneCount = 4;

    explicit CFixedStatusBar(QWidget* parent = nullptr);

    void SetPaneText(Pane pane, const QString& text);
    QString PaneText(Pane pane) const;
    QLabel* PaneLabel(Pane pane) const;

signals:
    // A left click on a place pane was released.
    void PlacePaneClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, kPlacePaneCount> m_panes {};
};
