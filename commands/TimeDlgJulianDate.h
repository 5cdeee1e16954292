#pragma once

#include <QDialog>

class QLineEdit;

// Julian Date: one number, shown rounded to six decimals, between
// -3757326.5 (0h of January 1, -14999, Julian calendar) and 7200062.5 (0h of
// January 1, 15001, Gregorian); OK names that range for anything outside it.
class CJulDateDlg : public QDialog {
    Q_OBJECT
public:
    explicit CJulDateDlg(double jd, QWidget* parent = nullptr);
    double JulianDate() const { return m_jd; }
    QLineEdit* Field() const { return m_field; }
    void accept() override;

private:
    QLineEdit* m_field = nullptr;
    double m_jd;
};
