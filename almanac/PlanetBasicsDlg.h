#pragma once

#include "PlanetBasicsTable.h"

#include <QDialog>

class COrbeluneDoc;
class QLabel;
class QPushButton;

// "Planet Basics": the places, constellations, magnitudes, sizes and phases
// of the Sun, the Moon and the planets at the chart's instant, filled once
// when it opens; Copy puts the table on the clipboard as a text report.
class CPlanetBasicsDlg : public QDialog {
    Q_OBJECT
public:
    // Brings the bodies to the document's time and fills the table.
    explicit CPlanetBasicsDlg(COrbeluneDoc& doc, QWidget* parent = nullptr);

    const SPlanetBasics& Basics() const { return m_basics; }
    QString Report() const;
    QPushButton* CopyButton() const { return m_copyButton; }

private:
    void BuildTable();

    COrbeluneDoc& m_doc;
    SPlanetBasics m_basics;
    QPushButton* m_copyButton = nullptr;
};
