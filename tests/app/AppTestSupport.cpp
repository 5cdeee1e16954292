#include "AppTestSupport.h"

#include "CommandResources.h"
#include "OrbeluneApp.h"
#include "RegistryKey.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>

#include <cstdlib>

void CShippedProgramTest::SetUp()
{
    ResetStore();
    setenv("ORBELUNE_DATA", ORBELUNE_SOURCE_DIR, 1);
    auto* app = qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
    ASSERT_TRUE(app->InitInstance({QStringLiteral("orbelune")}));
    m_frame = app->MainFrame();
    ASSERT_NE(m_frame, nullptr);
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame));
}

void CShippedProgramTest::TearDown()
{
    if (m_frame != nullptr)
        m_frame->close();
    RestoreTestProgramFolder();
}

SFrameFixture::SFrameFixture()
{
    doc.Animation().SetClocks(clocks.Clocks());
    doc.OnNewDocument();
    frame = std::make_unique<CMainFrame>(doc);
    frame->OnInitialUpdate();
    frame->RestoreWindowPosition();
}

SFrameFixture::~SFrameFixture()
{
    if (frame && frame->isVisible())
        frame->close();
}

void SFrameFixture::Restart()
{
    frame->close();
    frame = std::make_unique<CMainFrame>(doc);
    doc.OnNewDocument();
    frame->OnInitialUpdate();
    frame->RestoreWindowPosition();
}

void ResetStore()
{
    QFile::remove(SettingsFile());
}

void AnswerNextDialog(std::function<void(QDialog*)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            answer(dialog);
            return;
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(widget);
            if (preview != nullptr && preview->isVisible()) {
                answer(preview);
                return;
            }
        }
    });
}

QMenu* FindMenu(const CMainFrame& frame, const QStringList& path)
{
    QList<QAction*> actions = frame.menuBar()->actions();
    QMenu* found = nullptr;
    for (const QString& title : path) {
        found = nullptr;
        for (QAction* action : actions) {
            if (action->menu() != nullptr && PlainMenuText(action->text()) == title) {
                found = action->menu();
                break;
            }
        }
        if (found == nullptr)
            return nullptr;
        actions = found->actions();
    }
    return found;
}

QAction* FindItem(const QMenu* menu, const QString& text)
{
    if (menu == nullptr)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && PlainMenuText(action->text().section(u'\t', 0, 0)) == text)
            return action;
    }
    return nullptr;
}

QKeySequence MenuKey(const QAction* action)
{
    // The keypad's signs are shown apart ("Num +"); the toolkit reads "Num++".
    QString shown = action->text().section(u'\t', 1);
    shown.replace(QStringLiteral("Num "), QStringLiteral("Num+"));
    return QKeySequence::fromString(shown, QKeySequence::NativeText);
}
