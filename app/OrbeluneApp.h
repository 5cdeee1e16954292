#pragma once

#include "CommandLine.h"
#include "RecentFileList.h"

#include <QApplication>
#include <QThreadPool>

#include <memory>

class CCommandTable;
class CMainFrame;
class COrbeluneDoc;

// The application object: starts the program, owns the document and the main
// window, and answers the File menu's New, Open, Save, Save as and recent
// maps, Exit and Help > About.
class COrbeluneApp : public QApplication {
    Q_OBJECT
public:
    COrbeluneApp(int& argc, char** argv);
    ~COrbeluneApp() override;

    // Starts the program, in this order: the recent-file list, the user's
    // folders, the mail copies more than a day old removed, the document, the
    // main window, a new map or the map named on the command line, the
    // window's placement. Returns false when the program
    // is to end at once; ExitCode then says with which code. May be called
    // again (the tests start the program more than once): it starts afresh.
    bool InitInstance();
    // The same with the given command line (the program's name first).
    bool InitInstance(const QStringList& arguments);
    int ExitCode() const { return m_exitCode; }

    // The user's folder, Documents + "Orbelune 5/": its "Data/Asteroids",
    // "Data/Comets", "Data/Locations" and "Data/Meteor Showers" get every
    // default file of the program folder that they lack, at every start; a file
    // the user has is never replaced. "Sample Maps/" is made and filled only
    // at the start that makes the user's folder. Each copy is written whole or not at all; the first failure
    // of a start is reported with the file's name, or the folder's that cannot
    // be made (the next start tries again, the sample maps excepted). False when a folder could not be
    // made.
    static bool SetUpUserDataFolders();

    // File > New: the document and the view start a new map.
    void OnFileNew();
    // File > Open: the file prompt, then OpenDocumentFile.
    void OnFileOpen();
    // Where File > Open starts: the folder of the most recent map (the last
    // one opened or saved) while it exists, else the user's folder, where
    // Save as starts too.
    QString OpenFolder() const;
    // File > Save (saveAs false) and Save as: on success the window takes the
    // file's name and the file becomes the first recent map.
    void OnFileSave(bool saveAs);
    // A recent map; one that cannot be opened leaves the list.
    void OnOpenRecentFile(int index);
    // Opens a map file (File > Open, a recent map, a dropped file, the command
    // line); on success it becomes the first recent map. A map that cannot be
    // opened is reported and a new map takes the half-reset document's place.
    bool OpenDocumentFile(const QString& path);
    // Help > About.
    void OnAppAbout();

    // Puts the faint stars the start decodes after the first chart in place
    // once they are ready, and draws the chart again with them.
    void TakeFaintStars();

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    COrbeluneDoc* Document() const { return m_doc.get(); }
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    const SCommandLineInfo& CommandLine() const { return m_commandLine; }

private:
    void RegisterCommands(CCommandTable& table);

    // What the start makes ready ahead of need (the session bus, the icons,
    // the image formats), on threads of its own: Qt's painting divides large
    // fills among the threads of the global pool, and waits for them.
    QThreadPool m_readAhead;
    std::unique_ptr<COrbeluneDoc> m_doc;
    std::unique_ptr<CMainFrame> m_mainFrame;
    CRecentFileList m_recentFiles;
    SCommandLineInfo m_commandLine;
    int m_exitCode = 1;
};
