#pragma once

#include <QDialog>

class CSpinEdit;
class QLineEdit;

// The field of view as the dialog shows it: whole degrees, arcminutes and
// arcseconds, the seconds rounded to the nearest whole one with the carries
// into the minutes and degrees (1.9999999 degrees shows 2° 00′ 00″).
struct SFovParts {
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
};
SFovParts SplitFieldOfView(double fovRadians);
// The parts joined into radians and held to the limits: 0° 0′ 0″ gives the
// smallest field, 200° 59′ 59″ the largest.
double JoinFieldOfView(const SFovParts& parts, double minimum, double maximum);

// View > Field of view: the field in degrees (0 to 200), minutes and seconds
// (0 to 59) with wrapping arrows, and the factor of one zoom step (1.01 to
// 9.99). OK checks the fields in that order and stays open on a bad one.
class CFovDlg : public QDialog {
    Q_OBJECT
public:
    CFovDlg(const SFovParts& fov, double zoomFactor, QWidget* parent = nullptr);

    const SFovParts& Fov() const { return m_fov; }
    double ZoomFactor() const { return m_zoomFactor; }

    void accept() override;

    CSpinEdit* DegreesField() const { return m_degrees; }
    CSpinEdit* MinutesField() const { return m_minutes; }
    CSpinEdit* SecondsField() const { return m_seconds; }
    QLineEdit* FactorField() const { return m_factor; }

private:
    SFovParts m_fov;
    double m_zoomFactor;
    CSpinEdit* m_degrees = nullptr;
    CSpinEdit* m_minutes = nullptr;
    CSpinEdit* m_seconds = nullptr;
    QLineEdit* m_factor = nullptr;
};
