#include "PrintSetupDlg.h"

#include "KeyboardFocus.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The papers of a PDF file, or of a printer that names none: the sizes a
// desktop's PDF printer offers.
constexpr QPageSize::PageSizeId kFilePapers[] = {
    QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid, QPageSize::A3,
    QPageSize::A4,     QPageSize::A5,    QPageSize::B4,        QPageSize::B5,
};

QList<QPageSize> PapersOf(const QString& printerName)
{
    QList<QPageSize> papers;
    if (!printerName.isEmpty())
        papers = QPrinterInfo::printerInfo(printerName).supportedPageSizes();
    if (papers.isEmpty()) {
        for (const QPageSize::PageSizeId id : kFilePapers)
            papers.append(QPageSize(id));
    }
    return papers;
}

QPageSize DefaultPaperOf(const QString& printerName)
{
    const QPageSize paper
        = printerName.isEmpty() ? QPageSize() : QPrinterInfo::printerInfo(printerName).defaultPageSize();
    return paper.isValid() ? paper : QPageSize(QPageSize::A4);
}

} // namespace

CPrintSetupDlg::CPrintSetupDlg(const QPrinter& printer, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Setup"));

    // An empty name stands for the PDF file.
    m_printers = new QComboBox(this);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QStringList names = QPrinterInfo::availablePrinterNames();
    for (const QString& name : names)
        m_printers->addItem(name, name);
    if (names.isEmpty() || toFile)
        m_printers->addItem(QStringLiteral("Print to PDF"), QString());
    const int current = m_printers->findData(toFile ? QString() : printer.printerName());
    m_printers->setCurrentIndex(current >= 0 ? current : 0);

    m_papers = new QComboBox(this);
    m_portrait = new QRadioButton(QStringLiteral("P&ortrait"), this);
    m_landscape = new QRadioButton(QStringLiteral("L&andscape"), this);
    const QPageLayout layout = printer.pageLayout();
    FillPapers(layout.pageSize());
    (layout.orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    TabToChosenOption({m_portrait, m_landscape});
    connect(m_printers, &QComboBox::currentIndexChanged, this, [this] { FillPapers(ChosenPaper()); });

    auto* printerGroup = new QGroupBox(QStringLiteral("Printer"), this);
    auto* printerForm = new QFormLayout(printerGroup);
    printerForm->addRow(QStringLiteral("&Name:"), m_printers);

    auto* paperGroup = new QGroupBox(QStringLiteral("Paper"), this);
    auto* paperForm = new QFormLayout(paperGroup);
    paperForm->addRow(QStringLiteral("Si&ze:"), m_papers);

    auto* orientationGroup = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientationColumn = new QVBoxLayout(orientationGroup);
    orientationColumn->addWidget(m_portrait);
    orientationColumn->addWidget(m_landscape);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(paperGroup, 1);
    pageRow->addWidget(orientationGroup);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintSetupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintSetupDlg::reject);

    auto* main = new QVBoxLayout(this);
    main->addWidget(printerGroup);
    main->addLayout(pageRow);
    main->addWidget(buttons);
}

void CPrintSetupDlg::FillPapers(const QPageSize& wanted)
{
    const QString printerName = m_printers->currentData().toString();
    m_paperSizes = PapersOf(printerName);
    int chosen = -1;
    int fallback = 0;
    const QPageSize printerDefault = DefaultPaperOf(printerName);
    for (int i = 0; i < m_paperSizes.size(); ++i) {
        if (chosen < 0 && wanted.isValid() && m_paperSizes[i].isEquivalentTo(wanted))
            chosen = i;
        if (m_paperSizes[i].isEquivalentTo(printerDefault))
            fallback = i;
    }
    m_papers->clear();
    for (const QPageSize& paper : m_paperSizes)
        m_papers->addItem(paper.name());
    m_papers->setCurrentIndex(chosen >= 0 ? chosen : fallback);
}

QPageSize CPrintSetupDlg::ChosenPaper() const
{
    const int index = m_papers->currentIndex();
    return index >= 0 && index < m_paperSizes.size() ? m_paperSizes[index] : QPageSize();
}

void CPrintSetupDlg::ApplyTo(QPrinter& printer) const
{
    const QString printerName = m_printers->currentData().toString();
    if (printerName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(printerName);
    }
    if (const QPageSize paper = ChosenPaper(); paper.isValid())
        printer.setPageSize(paper);
    printer.setPageOrientation(m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}
