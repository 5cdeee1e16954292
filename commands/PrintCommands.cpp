#include "PrintCommands.h"

#include "CommandTable.h"
#include "FileCommands.h"
#include "FrameServices.h"
#include "ImageSetupDlg.h"
#include "LegendWnd.h"
#include "MessageBox.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "PageLayout.h"
#include "PageSetupDlg.h"
#include "PrintChart.h"
#include "PrintSetupDlg.h"
#include "PrinterProbe.h"
#include "ProgramFolder.h"
#include "SettingsSheets.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <utility>

namespace {

constexpr int kFilePageSetup = 57605;
constexpr int kFilePrintSetup = 57606;
constexpr int kFilePrint = 57607;
constexpr int kFilePrintPreview = 57609;
constexpr int kFileImageSetup = 32768;
constexpr int kFileSaveAsImage = 32769;
constexpr int kViewLegend = 32774;

constexpr int kMessageCommandFailed = 61705;
constexpr int kMessageWriteFailed = 16388;
constexpr int kMessageNoRoomOnPaper = 16396;
constexpr int kMessageNoRoomForChart = 16398;

struct SImageType {
    const char* filter;
    const char* suffix;
};
constexpr SImageType kImageTypes[] = {
    {"Bitmap Image (*.bmp *.dib)", "bmp"},
    {"GIF Image (*.gif)", "gif"},
    {"JPEG Image (*.jpg *.jpeg *.jpe *.jfif)", "jpg"},
    {"PNG Image (*.png)", "png"},
    {"TIFF Image (*.tif *.tiff)", "tif"},
};
constexpr int kImageTypeCount = static_cast<int>(std::size(kImageTypes));

bool RunPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    // One page, no range or selection; a PDF file is among the printers.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

QString PromptImagePath(QWidget* parent, const QString& suggestedName, int& filter)
{
    QFileDialog dialog(parent, QStringLiteral("Save As"), suggestedName, ImageFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const int first = filter >= 0 && filter < kImageTypeCount ? filter : 0;
    dialog.selectNameFilter(QString::fromLatin1(kImageTypes[first].filter));
    // A name typed without an extension takes the chosen type's.
    dialog.setDefaultSuffix(QString::fromLatin1(kImageTypes[first].suffix));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        for (const SImageType& type : kImageTypes) {
            if (chosen == QLatin1String(type.filter))
                dialog.setDefaultSuffix(QString::fromLatin1(type.suffix));
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    for (int i = 0; i < kImageTypeCount; ++i) {
        if (dialog.selectedNameFilter() == QLatin1String(kImageTypes[i].filter))
            filter = i;
    }
    return dialog.selectedFiles().constFirst();
}

PrintDialogRunner& DialogRunner()
{
    static PrintDialogRunner runner;
    return runner;
}

ImagePathPrompt& PathPrompt()
{
    static ImagePathPrompt prompt;
    return prompt;
}

bool AskWhereToPrint(QPrinter& printer, QWidget* parent)
{
    const PrintDialogRunner& runner = DialogRunner();
    return runner ? runner(printer, parent) : RunPrintDialog(printer, parent);
}

// The PDF file printed in place of a printer: in the user's folder.
QString PdfPath(const QString& pdfName)
{
    return QDir(GetUserFolder()).filePath(pdfName + QStringLiteral(".pdf"));
}

// A printer of the system, or without one a PDF file in the user's folder.
std::unique_ptr<QPrinter> NewPrinter(bool hasDefaultPrinter, const QString& pdfName)
{
    if (hasDefaultPrinter)
        return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(PdfPath(pdfName));
    return printer;
}

// Whether the document's margins leave the chart room on the printer's paper,
// beside the title, notes, legend and information boxes; when they do not,
// says why (a page without a chart is never printed).
bool CheckMargins(const COrbeluneDoc& doc, const QPrinter& printer, QWidget* parent)
{
    const SPageInput page = MeasurePage(doc, printer);
    if (!MarginsLeaveRoom(page)) {
        ShowMessage(kMessageNoRoomOnPaper, {}, parent);
        return false;
    }
    if (!BoxesLeaveRoom(page)) {
        ShowMessage(kMessageNoRoomForChart, {}, parent);
        return false;
    }
    return true;
}

// Prints, and says so when the page could not be printed. The margins are
// checked here, on the paper the print dialog left.
bool PrintAndReport(COrbeluneView& view, QPrinter& printer, QWidget* parent)
{
    if (view.GetDocument() != nullptr && !CheckMargins(*view.GetDocument(), printer, parent))
        return false;
    if (PrintChart(view, printer))
        return true;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        ShowMessage(kMessageWriteFailed, {QDir::toNativeSeparators(printer.outputFileName())}, parent);
    else
        ShowMessage(kMessageCommandFailed, {}, parent);
    return false;
}

QString ChartName(const COrbeluneDoc& doc)
{
    return QFileInfo(MapFileName(doc)).completeBaseName();
}

// What the commands keep between runs: the printer as set up (paper, printer,
// file), the Page Setup page last shown, the image type last chosen and the
// legend window while it is open. A child of the main window.
class CPrintState : public QObject {
public:
    using QObject::QObject;

    // The printer, asking the print service again: a printer installed or
    // removed since the last command is noticed here.
    QPrinter& Printer(COrbeluneDoc& doc)
    {
        doc.m_hasDefaultPrinter = ProbeDefaultPrinterAgain().exists;
        if (!m_printer)
            m_printer = NewPrinter(doc.m_hasDefaultPrinter, ChartName(doc));
        return *m_printer;
    }

    std::unique_ptr<QPrinter> m_printer;
    int m_pageSetupPage = 0;
    int m_imageFilter = 0;
    QPointer<CLegendDlg> m_legend;
};

bool OnPageSetup(CFrameServices& frame, CPrintState& state)
{
    COrbeluneDoc& doc = frame.Document();
    doc.m_hasDefaultPrinter = ProbeDefaultPrinterAgain().exists;
    if (!RunPageSetup(doc, frame.Window(), state.m_pageSetupPage, IsMetricLocale(), CurrentFontDevices(doc)))
        return false;
    frame.View().RequestRender();
    return true;
}

void OnFilePrint(CFrameServices& frame, CPrintState& state)
{
    COrbeluneDoc& doc = frame.Document();
    if (doc.m_prefsShowPageSetup == 1 && !OnPageSetup(frame, state))
        return;
    QPrinter& printer = state.Printer(doc);
    if (!AskWhereToPrint(printer, frame.Window()))
        return;
    PrintAndReport(frame.View(), printer, frame.Window());
}

void OnFilePrintPreview(CFrameServices& frame, CPrintState& state)
{
    COrbeluneDoc& doc = frame.Document();
    if (doc.m_prefsShowPageSetup == 1 && !OnPageSetup(frame, state))
        return;
    COrbeluneView& view = frame.View();
    QPrinter& printer = state.Printer(doc);
    if (!CheckMargins(doc, printer, frame.Window()))
        return;
    QPrintPreviewDialog dialog(&printer, frame.Window());
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    // The preview's own page settings (its orientation, its page setup) and
    // its Print button come back here: a page they leave without room for the
    // chart is refused as the commands refuse it; nothing is drawn, and the
    // preview, which would go on showing the page before, ends.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&view, &doc, &dialog](QPrinter* printer) {
                         if (CheckMargins(doc, *printer, &dialog))
                             PrintChart(view, *printer);
                         else
                             QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
                     });
    // Closing the main window while the preview shows only ends the preview.
    // The preview therefore does not block the main window, as a modal
    // dialog would (the window manager's Close would not reach it); the
    // main window takes no other input meanwhile (SetPreviewMode).
    frame.SetPreviewMode(true, [&dialog] { dialog.reject(); });
    QEventLoop shown;
    QObject::connect(&dialog, &QDialog::finished, &shown, &QEventLoop::quit);
    dialog.show();
    shown.exec(QEventLoop::DialogExec);
    frame.SetPreviewMode(false);
    view.RequestRender();
}

void OnFilePrintSetup(CFrameServices& frame, CPrintState& state)
{
    COrbeluneDoc& doc = frame.Document();
    QPrinter& printer = state.Printer(doc);
    CPrintSetupDlg dialog(printer, frame.Window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.ApplyTo(printer);
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        printer.setOutputFileName(PdfPath(ChartName(doc)));
}

void OnSaveAsImage(CFrameServices& frame, CPrintState& state)
{
    COrbeluneDoc& doc = frame.Document();
    if (doc.m_prefsShowImageSetup == 1 && !ShowImageSetup(doc, frame.Window()))
        return;
    int filter = state.m_imageFilter;
    const ImagePathPrompt& prompt = PathPrompt();
    const QString path = prompt ? prompt(frame.Window(), ChartName(doc), filter)
                                : PromptImagePath(frame.Window(), ChartName(doc), filter);
    if (path.isEmpty())
        return;
    state.m_imageFilter = filter;
    frame.View().SaveAsImage(path);
}

void OnViewLegend(CFrameServices& frame, CPrintState& state)
{
    if (state.m_legend != nullptr) {
        state.m_legend->raise();
        state.m_legend->activateWindow();
        return;
    }
    auto* legend = new CLegendDlg(frame.Document(), frame.View().StarSprites(),
                                  [&frame] { return frame.IsNightVision(); }, frame.Window());
    state.m_legend = legend;
    legend->show();
    legend->Redraw();
}

} // namespace

QString ImageFileFilter()
{
    QStringList filters;
    for (const SImageType& type : kImageTypes)
        filters << QString::fromLatin1(type.filter);
    return filters.join(QStringLiteral(";;"));
}

PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner)
{
    return std::exchange(DialogRunner(), std::move(runner));
}

ImagePathPrompt SetImagePathPrompt(ImagePathPrompt prompt)
{
    return std::exchange(PathPrompt(), std::move(prompt));
}

bool PrintFromCommandLine(COrbeluneView& view, QWidget* parent, const QString& printerName)
{
    std::unique_ptr<QPrinter> printer;
    if (!printerName.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull()) {
            ShowMessage(kMessageCommandFailed, {}, parent);
            return false;
        }
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        const bool hasPrinter = ProbeDefaultPrinterAgain().exists;
        printer = NewPrinter(hasPrinter, view.GetDocument() != nullptr ? ChartName(*view.GetDocument())
                                                                       : QStringLiteral("Map"));
        // Without a printer the dialog says where the PDF file goes.
        if (!hasPrinter && !AskWhereToPrint(*printer, parent))
            return false;
    }
    return PrintAndReport(view, *printer, parent);
}

void RegisterPrintCommands(CCommandTable& table, CFrameServices& frame)
{
    auto* state = new CPrintState(frame.Window());
    table.SetHandler(kFilePrint, [&frame, state] { OnFilePrint(frame, *state); });
    table.SetHandler(kFilePrintPreview, [&frame, state] { OnFilePrintPreview(frame, *state); });
    table.SetUpdate(kFilePrintPreview, [&frame](SCommandState& command) {
        command.enabled = !frame.IsFullScreen() && !frame.IsNightVision();
    });
    table.SetHandler(kFilePrintSetup, [&frame, state] { OnFilePrintSetup(frame, *state); });
    table.SetHandler(kFilePageSetup, [&frame, state] { OnPageSetup(frame, *state); });
    table.SetHandler(kFileImageSetup, [&frame] { ShowImageSetup(frame.Document(), frame.Window()); });
    table.SetHandler(kFileSaveAsImage, [&frame, state] { OnSaveAsImage(frame, *state); });
    table.SetHandler(kViewLegend, [&frame, state] { OnViewLegend(frame, *state); });
    // The legend follows every new chart: the magnitude limit, the colours,
    // night vision and the star settings.
    frame.AddRenderListener([state] {
        if (state->m_legend != nullptr)
            state->m_legend->Redraw();
    });
}
