#pragma once

#include "EventBlocksDlg.h"
#include "SeasonsTable.h"

class COrbeluneDoc;

// "Seasons": the year's four season beginnings at the chart's place, as
// local and universal time and Julian date with each season's length,
// stepped a year at a time from the chart's year. A go-to ends the dialog
// with kFirstGoToResult + the season; Copy puts the table on the clipboard.
class CSeasonsDlg : public CEventBlocksDlg {
    Q_OBJECT
public:
    explicit CSeasonsDlg(const COrbeluneDoc& doc, QWidget* parent = nullptr,
                         const QTimeZone& rules = QTimeZone::systemTimeZone());

    const SSeasons& Seasons() const { return m_seasons; }
    QString Report() const override;
    // The season of a go-to result, centred on the Sun; false otherwise.
    bool GoToFor(int result, SAlmanacGoTo& goTo) const;

    void OnBack() override;
    void OnForward() override;

private:
    void UpdateSeasons(const CDateTime& date);

    const COrbeluneDoc& m_doc;
    QTimeZone m_rules;
    CDateTime m_date;
    SSeasons m_seasons;
};
