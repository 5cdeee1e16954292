#pragma once

#include <QDialog>

class CSpinEdit;

// Sidereal Time: the local sidereal time as hours (0 to 23), minutes and
// seconds (0 to 59), filled from radians and giving radians back.
class CSidTimeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSidTimeDlg(double radians, QWidget* parent = nullptr);
    // The entered time in radians, after OK.
    double Radians() const { return m_radians; }

    CSpinEdit* HoursField() const { return m_hours; }
    CSpinEdit* MinutesField() const { return m_minutes; }
    CSpinEdit* SecondsField() const { return m_seconds; }
    void accept() override;

private:
    CSpinEdit* m_hours = nullptr;
    CSpinEdit* m_minutes = nullptr;
    CSpinEdit* m_seconds = nullptr;
    double m_radians;
};
