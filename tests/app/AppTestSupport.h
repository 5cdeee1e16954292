#pragma once

#include "MainFrame.h"
#include "OrbeluneDoc.h"
#include "TestSupport.h"

#include <QKeySequence>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QAction;
class QDialog;
class QMenu;

// A main window over a document without catalogues, started as New starts it,
// on clocks that stand still until the test moves them (`clocks`): the idle
// timer may tick as it likes, but the computer's clock is read again and the
// animation steps only when the test advances them.
struct SFrameFixture {
    SFrameFixture();
    ~SFrameFixture();

    // Closes the window as the user would (saving what it saves) and makes a
    // new one over the same document, as the next start would.
    void Restart();

    STestClocks clocks;
    COrbeluneDoc doc;
    std::unique_ptr<CMainFrame> frame;
};

// Empties the settings store, so that a test starts as the first start does.
void ResetStore();

// The program started on the shipped data folder, as `make run` starts it,
// with its main window shown; the window is closed and the tests' program
// folder put back after each test.
class CShippedProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CMainFrame* m_frame = nullptr;
};

// Runs `answer` on the next modal dialog to open, once the event loop turns,
// or on the print preview, which shows without blocking the window.
void AnswerNextDialog(std::function<void(QDialog*)> answer);

// A menu of the window's menu bar by its path of titles without "&", such as
// {"View", "Toolbars"}; null when there is none.
QMenu* FindMenu(const CMainFrame& frame, const QStringList& path);
// An item of a menu by its text without "&" and dots; null when there is none.
QAction* FindItem(const QMenu* menu, const QString& text);
// The key a menu item shows after its text; empty when it shows none.
QKeySequence MenuKey(const QAction* action);
