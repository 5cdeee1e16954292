#pragma once

#include <QDialog>
#include <QPageSize>

class QComboBox;
class QPrinter;
class QRadioButton;

// File > Print setup: the printer the program prints on, its paper and the
// orientation of the page. The printers are the system's; without any (and
// while the program prints to a file) a PDF file stands among them, "Print to
// PDF", as in the print dialog. The paper sizes are the chosen printer's own.
class CPrintSetupDlg : public QDialog {
    Q_OBJECT
public:
    // Shows the settings of `printer`.
    explicit CPrintSetupDlg(const QPrinter& printer, QWidget* parent = nullptr);

    // Gives `printer` the printer, paper and orientation chosen. A PDF file
    // chosen in place of a printer keeps the file the printer had, if any.
    void ApplyTo(QPrinter& printer) const;

    QComboBox* PrinterBox() const { return m_printers; }
    QComboBox* PaperBox() const { return m_papers; }
    QRadioButton* PortraitButton() const { return m_portrait; }
    QRadioButton* LandscapeButton() const { return m_landscape; }

private:
    // Lists the papers of the printer chosen, selecting `wanted` when that
    // printer has it, else its own default paper.
    void FillPapers(const QPageSize& wanted);
    QPageSize ChosenPaper() const;

    QComboBox* m_printers = nullptr;
    QComboBox* m_papers = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    QList<QPageSize> m_paperSizes;
};
