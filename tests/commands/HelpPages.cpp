#include "HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Receives what the program asks the desktop to open.
class CUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> m_urls;

public slots:
    void Open(const QUrl& url) { m_urls << url; }
};

QString ReadPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

TEST(Help, EveryTopicHasAPageWithATitle)
{
    for (const int topic : {HelpTopic::kContents, HelpTopic::kFrequentlyAskedQuestions, HelpTopic::kGettingHelp,
                            HelpTopic::kGlossary, HelpTopic::kKeyboardShortcuts}) {
        const QUrl url = HelpTopicUrl(topic);
        const QString page = ReadPage(QStringLiteral(":") + url.path());
        EXPECT_FALSE(page.isEmpty()) << url.toString().toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("<title>"))) << url.toString().toStdString();
    }
    // An unknown context id shows the contents.
    EXPECT_EQ(HelpTopicUrl(4242), HelpTopicUrl(HelpTopic::kContents));
}

TEST(Help, EveryLinkOfThePagesLeadsSomewhere)
{
    const QDir pages(QStringLiteral(":/help"));
    const QStringList files = pages.entryList(QDir::Files);
    ASSERT_GE(files.size(), 5);
    static const QRegularExpression kLink(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString& file : files) {
        const QString text = ReadPage(pages.filePath(file));
        auto links = kLink.globalMatch(text);
        while (links.hasNext()) {
            const QString target = links.next().captured(1);
            if (target.startsWith(QStringLiteral("https://"))) {
                EXPECT_EQ(target, QString::fromLatin1(kWebsiteAddress)) << file.toStdString();
                continue;
            }
            EXPECT_TRUE(files.contains(target)) << file.toStdString() << " -> " << target.toStdString();
        }
    }
}

TEST(Help, TopicsShowInOneHelpWindow)
{
    QWidget owner;
    CHelpWindow* window = ShowHelpTopic(HelpTopic::kGlossary, &owner);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Browser()->source(), HelpTopicUrl(HelpTopic::kGlossary));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Sidereal time")));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Glossary of astronomical terms")));

    CHelpWindow* again = ShowHelpTopic(HelpTopic::kKeyboardShortcuts, &owner);
    EXPECT_EQ(again, window);
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Ctrl+Space")));
    // Back returns to the glossary.
    window->Browser()->backward();
    EXPECT_EQ(window->Browser()->source(), HelpTopicUrl(HelpTopic::kGlossary));
}

TEST(Help, TheWebsiteOpensInTheDesktopsBrowser)
{
    CUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    EXPECT_TRUE(OpenWebsite());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.m_urls.size(), 1);
    EXPECT_EQ(catcher.m_urls[0], QUrl(QString::fromLatin1(kWebsiteAddress)));
}

#include "HelpPages.moc"
