#pragma once

#include "PlanetVisChart.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

class COrbeluneDoc;
class QLabel;
class QPushButton;

// The chart's surface in the dialog: shows the picture the dialog prepared
// and reports a left-button release inside it.
class CPlanetVisChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit CPlanetVisChartWidget(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }

signals:
    void Released(const QPointF& point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};

// "Planet Visibility": the day's night, twilight and day bands and the time
// each body stands above the horizon, for the chart's local date and place,
// stepped a day at a time. A click in the plot picks that time of day on the
// shown date and ends the dialog with kChooseTimeResult (ChosenTime holds it);
// Copy puts the chart on the clipboard as a picture. The events and the
// picture are made only when the dialog opens, on each step and when the
// window's colours change; a repaint only shows the picture.
class CPlanetVisDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kChooseTimeResult = 4751;

    // nightVision: whether the chart's night-vision colours are in force.
    CPlanetVisDlg(const COrbeluneDoc& doc, bool nightVision, QWidget* parent = nullptr);

    const SVisibilityEvents& Events() const { return m_events; }
    // The charted date; after a click, with the chosen time of day.
    const CDateTime& ChosenTime() const { return m_date; }
    // The plot rectangle in the chart widget's pixels.
    QRectF PlotRect() const;
    CPlanetVisChartWidget* Chart() const { return m_chart; }

    void OnPrevDay();
    void OnNextDay();
    // A release at a point of the chart widget: inside the plot it picks the
    // time and ends the dialog.
    void OnChartReleased(const QPointF& point);

    QPushButton* BackButton() const { return m_backButton; }
    QPushButton* ForwardButton() const { return m_forwardButton; }
    QPushButton* CopyButton() const { return m_copyButton; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ComputeEvents(const CDateTime& date);
    void PaintChart();
    SVisibilityStyle Style() const;

    const COrbeluneDoc& m_doc;
    bool m_nightVision = false;
    CDateTime m_date;
    // The time of day of the chart's instant when the dialog opened, hours.
    double m_nowHours = 0.0;
    SVisibilityEvents m_events;
    QLabel* m_dateText = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_forwardButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    CPlanetVisChartWidget* m_chart = nullptr;
    // The picture has been made once; a change of the window's colours or
    // font makes it again.
    bool m_ready = false;
};
