#include "FileCommands.h"

#include "ChartArchive.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "FrameServices.h"
#include "MapDescriptionDlg.h"
#include "MapInformationDlg.h"
#include "MessageBox.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "PathDlg.h"
#include "ProgramFolder.h"
#include "SaveFile.h"
#include "StringTable.h"
#include "SystemClock.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

constexpr int kFileSendMail = 57612;
constexpr int kMapDescription = 32791;
constexpr int kMapInformation = 32792;

// The document string: title, default name, filter, extension, type id, type name.
constexpr int kDocumentString = 1024;
constexpr int kDefaultNamePart = 1;
constexpr int kFilterPart = 3;
constexpr int kExtensionPart = 4;
constexpr int kSaveAsTitle = 61441;
constexpr int kMailFailed = 61858;
constexpr int kCannotWrite = 16388;

const QString kMailProgram = QStringLiteral("xdg-email");

// The temporary folder of each mail's copy: the prefix and QTemporaryDir's
// six random characters.
const QString kMailFolderPrefix = QStringLiteral("orbelune-mail-");
const QString kMailFolderPattern = kMailFolderPrefix + QStringLiteral("XXXXXX");
constexpr int kMailFolderRandomLength = 6;

// How long a mail's copy is kept: a mail program reads its attachment when
// the message is sent, which may be hours after the copy was handed over.
constexpr qint64 kMailCopyLifetimeSeconds = 24 * 60 * 60;

QString DocumentStringPart(int index)
{
    return LoadString(kDocumentString).section(u'\n', index, index);
}

// The desktop's save dialog, asking before it replaces a file. A name typed
// without an extension gets the map's.
QString AskSavePathWithDialog(QWidget* parent, const QString& suggestedPath)
{
    QFileDialog dialog(parent, LoadString(kSaveAsTitle), suggestedPath, DocumentStringPart(kFilterPart));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(DocumentStringPart(kExtensionPart).mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

SavePathPrompt& Prompt()
{
    static SavePathPrompt prompt;
    return prompt;
}

QString AskSavePath(QWidget* parent, const QString& suggestedPath)
{
    return Prompt() ? Prompt()(parent, suggestedPath) : AskSavePathWithDialog(parent, suggestedPath);
}

// A file that exists and may not be written (a read-only sample, a folder of
// someone else's) goes through Save as instead of failing.
bool CanReplace(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isWritable();
}

} // namespace

SavePathPrompt SetSavePathPrompt(SavePathPrompt prompt)
{
    SavePathPrompt previous = std::move(Prompt());
    Prompt() = std::move(prompt);
    return previous;
}

QString MapFileName(const COrbeluneDoc& doc)
{
    if (!doc.m_pathName.isEmpty())
        return QFileInfo(doc.m_pathName).fileName();
    return DocumentStringPart(kDefaultNamePart) + DocumentStringPart(kExtensionPart);
}

QString SaveMap(COrbeluneDoc& doc, QWidget* parent, bool saveAs)
{
    QString path = doc.m_pathName;
    if (saveAs || path.isEmpty() || !CanReplace(path)) {
        const QString suggested = doc.m_pathName.isEmpty() ? GetUserFolder() + MapFileName(doc) : doc.m_pathName;
        path = AskSavePath(parent, suggested);
        if (path.isEmpty())
            return {};
    }
    path = QFileInfo(path).absoluteFilePath();
    return doc.OnSaveDocument(path) ? path : QString();
}

bool IsMailAvailable()
{
    return !QStandardPaths::findExecutable(kMailProgram).isEmpty();
}

void RemoveOldMailCopies()
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(DefaultClocks().universalMs(), Qt::UTC);
    const QDir temp(QDir::tempPath());
    const auto user = static_cast<uint>(::getuid());
    // The names are matched by hand: a wildcard filter would compile a
    // regular expression at every start for a handful of folder names.
    for (const QFileInfo& entry : temp.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        if (!name.startsWith(kMailFolderPrefix) || name.size() != kMailFolderPrefix.size() + kMailFolderRandomLength)
            continue;
        // Only folders of this user's, never what a link points at.
        if (entry.isSymLink() || !entry.isDir() || entry.ownerId() != user)
            continue;
        if (entry.lastModified().secsTo(now) > kMailCopyLifetimeSeconds)
            QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

bool SendMapByEmail(COrbeluneDoc& doc)
{
    const QString program = QStandardPaths::findExecutable(kMailProgram);
    if (program.isEmpty()) {
        ShowMessage(kMailFailed);
        return false;
    }
    RemoveOldMailCopies();
    // A folder of its own for each mail, so that the attachment carries the
    // chart's own name. It stays after the program has handed it on: the mail
    // program reads it when the message is sent, which may be much later; it
    // goes a day later (RemoveOldMailCopies).
    QTemporaryDir folder(QDir::tempPath() + u'/' + kMailFolderPattern);
    if (!folder.isValid()) {
        ShowMessage(kCannotWrite, {QDir::toNativeSeparators(QDir::tempPath())});
        return false;
    }
    folder.setAutoRemove(false);
    const QString path = folder.filePath(MapFileName(doc));
    CChartArchive ar;
    doc.StoreChart(ar);
    int message = 0;
    if (!WriteFileAtomically(path, ar.Bytes(), &message)) {
        ShowMessage(message, {QDir::toNativeSeparators(path)});
        QDir(folder.path()).removeRecursively();
        return false;
    }
    // An argument list, never a command line: the name is passed on exactly
    // as it is, whatever characters it holds.
    if (!QProcess::startDetached(program, {QStringLiteral("--attach"), path})) {
        ShowMessage(kMailFailed);
        return false;
    }
    return true;
}

void RegisterFileCommands(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneDoc& doc = frame.Document();
    COrbeluneView& view = frame.View();

    table.SetHandler(kFileSendMail, [&doc] { SendMapByEmail(doc); });
    // Looked up once: the rule runs on every update pass.
    const bool mailAvailable = IsMailAvailable();
    table.SetUpdate(kFileSendMail, [mailAvailable](SCommandState& state) {
        state.visible = mailAvailable;
        state.enabled = mailAvailable;
    });

    table.SetHandler(kMapDescription, [&doc, &frame] { OnMapDescription(doc, frame.Window()); });
    table.SetHandler(kMapInformation, [&doc, &view, &frame] { OnMapInformation(doc, view, frame.Window()); });
    ShowMapDescriptionAfterOpen(doc, view, frame.Window());

    // The context menu names the object (and the path position) of the last
    // right click in the view; it offers each entry only where it applies, and
    // the rules below say the same to any other sender.
    table.SetHandler(kContextAddPath, [&doc, &view, &frame] {
        EditPath(doc, view, view.Target().m_clickObject, QStringLiteral("Add Path"), frame.Window());
    });
    table.SetUpdate(kContextAddPath, [&doc, &view](SCommandState& state) {
        state.enabled = CanHavePath(doc, view.Target().m_clickObject)
                        && doc.FindPath(view.Target().m_clickObject.type, view.Target().m_clickObject.index) == nullptr;
    });
    table.SetHandler(kContextEditPath, [&doc, &view, &frame] {
        EditPath(doc, view, view.Target().m_clickObject, QStringLiteral("Edit Path"), frame.Window());
    });
    table.SetHandler(kContextDeletePath, [&doc, &view] { DeletePath(doc, view, view.Target().m_clickObject); });
    table.SetHandler(kContextPathPositionTime,
                     [&doc, &view] { SetTimeToPathPosition(doc, view, view.Target().m_clickPathTime); });
    table.SetUpdate(kContextEditPath, [&doc, &view](SCommandState& state) {
        state.enabled = CanHavePath(doc, view.Target().m_clickObject)
                        && doc.FindPath(view.Target().m_clickObject.type, view.Target().m_clickObject.index) != nullptr;
    });
    // Also the path of an asteroid or comet that a smaller catalogue has left
    // behind can go.
    table.SetUpdate(kContextDeletePath, [&doc, &view](SCommandState& state) {
        state.enabled = doc.FindPath(view.Target().m_clickObject.type, view.Target().m_clickObject.index) != nullptr;
    });
    // A path position was under the pointer: its instant is not 0.
    table.SetUpdate(kContextPathPositionTime,
                    [&view](SCommandState& state) { state.enabled = view.Target().m_clickPathTime != 0.0; });
}
