#include "OrbeluneApp.h"

#include "MainFrame.h"
#include "OrbeluneDoc.h"
#include "ChartTooltip.h"
#include "OrbeluneView.h"
#include "ProgramFolder.h"
#include "StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>

namespace {

// Copies the files (not the folders) of `source` into `target`. Failures are
// silent: a missing default catalogue is reported later by its reader.
void CopyFolderFiles(const QString& source, const QString& target)
{
    const QDir from(source);
    const QStringList files = from.entryList(QDir::Files);
    for (const QString& name : files)
        QFile::copy(from.filePath(name), QDir(target).filePath(name));
}

} // namespace

COrbeluneApp::COrbeluneApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Vantrell"));
    setApplicationName(LoadString(57344));
}

COrbeluneApp::~COrbeluneApp()
{
    // The window goes first: the view reads the document until it is gone.
    m_mainFrame.reset();
}

bool COrbeluneApp::InitInstance()
{
    SetUpUserDataFolders();
    COrbeluneDoc::SetDefaultPrinterProbe([] { return !QPrinterInfo::defaultPrinter().isNull(); });
    m_doc = std::make_unique<COrbeluneDoc>(GetProgramFolder());
    m_mainFrame = std::make_unique<CMainFrame>();
    // Opening a chart named on the command line comes with the chart file;
    // until then every start is a File > New.
    m_doc->OnNewDocument();
    COrbeluneView* view = m_mainFrame->GetActiveView();
    view->SetDocument(m_doc.get());
    InstallChartTooltips(*view);
    view->OnInitialUpdate();
    m_mainFrame->RestoreWindowPosition();
    // The main window's close ends the run: the document saves what it keeps
    // before anything is torn down.
    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_doc)
            m_doc->OnCloseDocument();
    });
    return true;
}

void COrbeluneApp::SetUpUserDataFolders()
{
    const QString userFolder = GetUserFolder();
    if (QFileInfo::exists(userFolder) || !QDir().mkpath(userFolder))
        return;

    const QString programFolder = GetProgramFolder();
    const QDir user(userFolder);
    if (user.mkdir(QStringLiteral("Data"))) {
        for (const char* sub : { "Asteroids", "Comets", "Locations", "Meteor Showers" }) {
            const QString relative = QStringLiteral("Data/") + QString::fromLatin1(sub);
            if (user.mkdir(relative))
                CopyFolderFiles(programFolder + relative, user.filePath(relative));
        }
    }
    const QString samples = QStringLiteral("Sample Maps");
    if (user.mkdir(samples))
        CopyFolderFiles(programFolder + samples, user.filePath(samples));
}
