#pragma once

#include <QApplication>

#include <memory>

class CMainFrame;
class COrbeluneDoc;

// The application object: starts the program and owns the main window.
class COrbeluneApp : public QApplication {
    Q_OBJECT
public:
    COrbeluneApp(int& argc, char** argv);
    ~COrbeluneApp() override;

    // Prepares the settings store and the user's folders and opens the main
    // window. Returns false when the program cannot start.
    bool InitInstance();

    // On the first run, creates the user's folder with the default catalogues,
    // locations and sample charts copied from the program folder. Does
    // nothing when the user's folder exists already.
    static void SetUpUserDataFolders();

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    COrbeluneDoc* Document() const { return m_doc.get(); }

private:
    std::unique_ptr<COrbeluneDoc> m_doc;
    std::unique_ptr<CMainFrame> m_mainFrame;
};
