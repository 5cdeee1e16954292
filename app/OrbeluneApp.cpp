#include "OrbeluneApp.h"

#include "DeltaT.h"
#include "MainFrame.h"
#include "Nutation.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "ProgramFolder.h"
#include "SiderealTime.h"
#include "StringTable.h"

#include <QDateTime>

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    PrepareDocument();
    m_mainFrame = std::make_unique<CMainFrame>();
    COrbeluneView* view = m_mainFrame->GetActiveView();
    view->SetDocument(m_doc.get());
    view->OnInitialUpdate();
    m_mainFrame->RestoreWindowPosition();
    return true;
}

void COrbeluneApp::PrepareDocument()
{
    // Julian date of the Unix epoch, 1970 January 1, 0h UT.
    constexpr double kUnixEpochJd = 2440587.5;
    constexpr double kMillisecondsPerDay = 86400000.0;
    m_doc = std::make_unique<COrbeluneDoc>();
    m_doc->SetDefaults();
    m_doc->SetDefaultPreferences();
    m_doc->SetDefaultColors();
    m_doc->SetDefaultFonts();
    m_doc->LoadSettings();
    m_doc->LoadPreferences();
    m_doc->LoadColors();
    m_doc->LoadFonts();
    const double jd = kUnixEpochJd + QDateTime::currentMSecsSinceEpoch() / kMillisecondsPerDay;
    m_doc->m_jd = jd;
    m_doc->m_jde = jd + DeltaT(jd);
    m_doc->m_siderealTime = SiderealTime(jd, m_doc->m_jde, m_doc->m_location.m_longitude);
    m_doc->m_obliquity = TrueObliquity(m_doc->m_jde);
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
