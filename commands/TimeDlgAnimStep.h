#pragma once

#include <QDialog>

class CSpinEdit;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The animation's time step and pace.
struct SAnimStep {
    int factor = 1;         // 1 to 9999
    int units = 0;          // 0 seconds ... 9 Saros cycles
    int updateType = 0;     // 0 as quickly as possible, 1 every `update` seconds
    double update = 0.0;    // 0 to 999 seconds
};

// Animation Time Step: the factor (its arrows stop at 1 and 9999), the unit,
// and how often the map is updated while animating.
class CAnimTimeStepDlg : public QDialog {
    Q_OBJECT
public:
    static const QStringList& UnitNames();

    explicit CAnimTimeStepDlg(const SAnimStep& step, QWidget* parent = nullptr);
    const SAnimStep& Step() const { return m_step; }

    CSpinEdit* FactorField() const { return m_factor; }
    QComboBox* UnitBox() const { return m_units; }
    QRadioButton* QuicklyButton() const { return m_quickly; }
    QRadioButton* EveryButton() const { return m_every; }
    QLineEdit* UpdateField() const { return m_update; }
    void accept() override;

private:
    CSpinEdit* m_factor = nullptr;
    QComboBox* m_units = nullptr;
    QRadioButton* m_quickly = nullptr;
    QRadioButton* m_every = nullptr;
    QLineEdit* m_update = nullptr;
    SAnimStep m_step;
};
