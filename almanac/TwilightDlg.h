#pragma once

#include "AlmanacGoTo.h"
#include "TwilightTable.h"

#include <QDialog>

#include <array>

class COrbeluneDoc;
class QLabel;
class QPushButton;

// "Twilight": the day's dawns, sunrise, the Sun's transit, sunset and dusks,
// starting on the chart's local date and stepped a day at a time. Each row's
// arrow ends the dialog with kFirstGoToResult + the row (only rows with an
// event can be pressed); Copy puts the table on the clipboard.
class CTwilightDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTwilightDlg(const COrbeluneDoc& doc, QWidget* parent = nullptr);

    const STwilight& Twilight() const { return m_twilight; }
    QString Report() const;
    // The event of a go-to result, centred on the Sun; false for any other
    // result and for a row without an event.
    bool GoToFor(int result, SAlmanacGoTo& goTo) const;

    void OnPrevDay();
    void OnNextDay();

    QPushButton* BackButton() const { return m_backButton; }
    QPushButton* ForwardButton() const { return m_forwardButton; }
    QPushButton* GoToButton(int row) const;
    QPushButton* CopyButton() const { return m_copyButton; }

private:
    void UpdateTimes(const CDateTime& date);

    const COrbeluneDoc& m_doc;
    STwilight m_twilight;
    QLabel* m_dateText = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_forwardButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    std::array<QLabel*, kTwilightRowCount> m_timeTexts{};
    std::array<QPushButton*, kTwilightRowCount> m_goToButtons{};
};
