#pragma once

#include "EventBlocksDlg.h"
#include "LunationTable.h"

class COrbeluneDoc;

// "Lunar Phases": the four phases of one lunation as local and universal
// time and Julian date, starting from the lunation of the chart's instant and
// stepped a lunation at a time. A go-to ends the dialog with
// kFirstGoToResult + the phase; Copy puts the table on the clipboard.
class CLunarPhasesDlg : public CEventBlocksDlg {
    Q_OBJECT
public:
    explicit CLunarPhasesDlg(const COrbeluneDoc& doc, QWidget* parent = nullptr,
                             const QTimeZone& rules = QTimeZone::systemTimeZone());

    const SLunation& Lunation() const { return m_lunation; }
    int LunationOffset() const { return m_offset; }
    QString Report() const override;
    // The phase of a go-to result, centred on the Moon; false otherwise.
    bool GoToFor(int result, SAlmanacGoTo& goTo) const;

    void OnBack() override;
    void OnForward() override;

private:
    void UpdatePhases();

    const COrbeluneDoc& m_doc;
    QTimeZone m_rules;
    // The chart's instant when the dialog opened, and the lunations counted from its own.
    double m_baseJde = 0.0;
    int m_offset = 0;
    SLunation m_lunation;
};
