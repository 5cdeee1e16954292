#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

// View > Magnitude limit: automatic (from the field of view, as each render
// computes it) or fixed at a value between -99.999 and 99.999. In automatic
// mode the field shows the limit the last render computed.
class CMagLimDlg : public QDialog {
    Q_OBJECT
public:
    // mode: 0 automatic, 1 fixed.
    CMagLimDlg(int mode, double limit, QWidget* parent = nullptr);

    int Mode() const { return m_mode; }
    double Limit() const { return m_limit; }

    void accept() override;

    QRadioButton* AutomaticButton() const { return m_automatic; }
    QRadioButton* FixedButton() const { return m_fixed; }
    QLineEdit* LimitField() const { return m_limitField; }

private:
    int m_mode;
    double m_limit;
    QRadioButton* m_automatic = nullptr;
    QRadioButton* m_fixed = nullptr;
    QLineEdit* m_limitField = nullptr;
};
