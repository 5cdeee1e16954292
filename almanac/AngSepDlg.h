#pragma once

#include "AngularSeparation.h"

#include <QDialog>

class COrbeluneDoc;
class QPushButton;

// "Angular Separation": shows the six texts of a measurement, computes
// nothing, and copies them with the place and instant (Copy leaves it open).
class CAngSepDlg : public QDialog {
    Q_OBJECT
public:
    CAngSepDlg(const COrbeluneDoc& doc, const SAngularSeparation& result, QWidget* parent = nullptr);

    const SAngularSeparation& Result() const { return m_result; }
    QString Report() const;
    QPushButton* CopyButton() const { return m_copyButton; }

private:
    const COrbeluneDoc& m_doc;
    SAngularSeparation m_result;
    QPushButton* m_copyButton = nullptr;
};
