#pragma once

#include "MeteorShower.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// The data of one meteor shower: name, abbreviation, the days of activity
// and of the maximum, the solar longitude at the maximum, the radiant, the
// meteors' velocity, the population index and the zenithal hourly rate. The
// limits equal the catalogue's columns, so every shower OK accepts writes a
// line that reads back. A month the lists do not know shows no choice, and
// OK then stores month 0.
class CMeteorShowerDataDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 32;
    static constexpr int kMaxAbbrevLength = 3;
    static constexpr int kMaxZhrLength = 8;

    explicit CMeteorShowerDataDlg(const CMeteorShower& shower, QWidget* parent = nullptr);

    // The shower with the fields taken over, after OK; the fields the dialog
    // does not show (the radiant of date, the line it was read from) are the
    // given shower's.
    const CMeteorShower& Shower() const { return m_shower; }

    void accept() override;

    struct SFields {
        QLineEdit* name = nullptr;
        QLineEdit* abbrev = nullptr;
        QComboBox* beginMonth = nullptr;
        QLineEdit* beginDay = nullptr;
        QComboBox* endMonth = nullptr;
        QLineEdit* endDay = nullptr;
        QComboBox* maxMonth = nullptr;
        QLineEdit* maxDay = nullptr;
        QLineEdit* solarLongitude = nullptr;
        QLineEdit* ra = nullptr;
        QLineEdit* dec = nullptr;
        QLineEdit* velocity = nullptr;
        QLineEdit* populationIndex = nullptr;
        QLineEdit* zhr = nullptr;
    };
    const SFields& Fields() const { return m_fields; }

private:
    SFields m_fields;
    CMeteorShower m_shower;
};
