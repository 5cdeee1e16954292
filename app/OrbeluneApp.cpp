#include "OrbeluneApp.h"

#include "MainFrame.h"
#include "ProgramFolder.h"
#include "StringTable.h"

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

COrbeluneApp::~COrbeluneApp() = default;

bool COrbeluneApp::InitInstance()
{
    SetUpUserDataFolders();
    m_mainFrame = std::make_unique<CMainFrame>();
    m_mainFrame->RestoreWindowPosition();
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
