/*
 * Presents the program's messages as modal Qt message boxes. InstallMessageBoxes registers ShowBox
 * as the presenter. ShowBox maps each message's icon and button set onto a QMessageBox and returns
 * the matching ID code.
 */
#include "MessageBoxes.h"

#include "MessageBox.h"
#include "StringTable.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The string holding the program's name, the title of its message boxes.
constexpr int kProgramNameString = 57344;

int ShowBox(const SMessage& message, QWidget* parent)
{
    // With no parent and no active window, the box has no parent.
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(LoadString(kProgramNameString));
    box.setText(message.text);
    switch (message.icon) {
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (message.buttons == MessageButtons::YesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        // Any result other than Yes, such as Escape, counts as IDNO.
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

} // namespace

void InstallMessageBoxes()
{
    // Messages shown before this call do not reach ShowBox.
    SetMessagePresenter(ShowBox);
}
