#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The program's help: HTML pages built into the program and shown in a help
// window of its own, and the product's web page in the desktop's browser.

// The product's web page.
inline constexpr char kWebsiteAddress[] = "https://orbelune.example.org/";

// Help topics by their context ids; 0 is the contents page that F1 opens.
namespace HelpTopic {
inline constexpr int kContents = 0;
inline constexpr int kFrequentlyAskedQuestions = 1025;
inline constexpr int kGettingHelp = 1026;
inline constexpr int kGlossary = 1027;
inline constexpr int kKeyboardShortcuts = 1028;
} // namespace HelpTopic

// Command ids of the Help menu.
namespace HelpCommand {
inline constexpr int kHelp = 57667;
inline constexpr int kFrequentlyAskedQuestions = 32883;
inline constexpr int kGettingHelp = 32884;
inline constexpr int kKeyboardShortcuts = 32885;
inline constexpr int kGlossary = 32886;
inline constexpr int kWebsite = 32887;
} // namespace HelpCommand

// The page of a topic; the contents page for an id without one.
QUrl HelpTopicUrl(int contextId);

// A window that shows the help pages, with Back, Forward and Contents;
// links to other sites open in the desktop's browser.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    void ShowTopic(int contextId);
    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
};

// Shows a topic in the one help window, made on first use (beside `parent`,
// and closed with it) and brought to the front afterwards.
CHelpWindow* ShowHelpTopic(int contextId, QWidget* parent);

// Opens the product's web page in the desktop's browser; false when no
// browser could be started (the desktop says so itself).
bool OpenWebsite();
