#pragma once

#include "LocationsFile.h"

#include <QDialog>

class CSpinEdit;
class QComboBox;
class QLineEdit;

// The properties of one place of the user's list: its name, longitude and
// latitude in degrees, minutes and seconds with their hemispheres, time zone
// as a sign with hours and minutes, and elevation with its unit. The list
// dialog runs it for Edit and Add and takes Record() after OK.
//
// OK checks every field against its range (the message names the range and
// the dialog stays open on the field) and refuses a latitude past 90°, which
// is no place on the Earth. A record byte the lists do not know (a
// hemisphere, sign or unit other than 0 and 1) shows no choice; OK with no
// choice stores 255, the low byte of "none".
class CLocPropsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = SLocationRecord::kNameUnits - 1;

    explicit CLocPropsDlg(const SLocationRecord& record, QWidget* parent = nullptr);

    // The record as the fields give it, after OK.
    const SLocationRecord& Record() const { return m_record; }

    void accept() override;

    // The fields, for the tests.
    struct SFields {
        QLineEdit* name = nullptr;
        CSpinEdit* lonDegrees = nullptr;
        CSpinEdit* lonMinutes = nullptr;
        CSpinEdit* lonSeconds = nullptr;
        QComboBox* lonHemisphere = nullptr;
        CSpinEdit* latDegrees = nullptr;
        CSpinEdit* latMinutes = nullptr;
        CSpinEdit* latSeconds = nullptr;
        QComboBox* latHemisphere = nullptr;
        QComboBox* zoneSign = nullptr;
        CSpinEdit* zoneHours = nullptr;
        CSpinEdit* zoneMinutes = nullptr;
        QLineEdit* elevation = nullptr;
        QComboBox* unit = nullptr;
    };
    const SFields& Fields() const { return m_fields; }

private:
    SFields m_fields;
    SLocationRecord m_record;
};
