#pragma once

#include "PlanetEventsTable.h"

#include <QDialog>

#include <array>

class COrbeluneDoc;
class QLabel;
class QPushButton;

// "Planet Events": the day's rise, transit and set of the Sun, the Moon and
// the planets, starting on the chart's local date and stepped a day at a
// time; Copy puts the table on the clipboard. The chart's time is never
// touched.
class CPlanetEventsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPlanetEventsDlg(const COrbeluneDoc& doc, QWidget* parent = nullptr);

    const SPlanetEvents& Events() const { return m_events; }
    QString Report() const;

    // A day back or forward; stops at the program's first and last years.
    void OnPrevDay();
    void OnNextDay();

    QPushButton* BackButton() const { return m_backButton; }
    QPushButton* ForwardButton() const { return m_forwardButton; }
    QPushButton* CopyButton() const { return m_copyButton; }

private:
    void UpdateEvents(const CDateTime& date);

    const COrbeluneDoc& m_doc;
    SPlanetEvents m_events;
    QLabel* m_dateText = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_forwardButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    std::array<std::array<QLabel*, 3>, kAlmanacBodyCount> m_cells{};
};
