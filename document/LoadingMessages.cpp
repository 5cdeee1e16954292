#include "LoadingMessages.h"

#include "InstalledData.h"
#include "StringTable.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr int kCannotReadFile = 16387;
constexpr int kDamagedFile = 16395;
constexpr int kDataFolderMissing = 16436;
constexpr int kDataFolderDamaged = 16437;
// "%s and %s": the last two parts of a list.
constexpr int kListEnd = 16447;

// The parts of the chart by the folder below "Data/" that holds their files,
// in the order the message lists them, with the name it gives each.
struct SPart {
    const char* folder;
    int name;
};
constexpr std::array kParts = {
    SPart {"Stars", 16439},     SPart {"Constellations", 16440}, SPart {"Asterisms", 16441},
    SPart {"Deep-Sky Objects", 16442}, SPart {"Milky Way", 16443}, SPart {"Asteroids", 16444},
    SPart {"Comets", 16445},    SPart {"Meteor Showers", 16446},
};
constexpr std::size_t kMilkyWayPart = 4;

// The part whose folder holds `relative` (a path below "Data/"), or -1.
int PartOf(const QString& relative)
{
    const QString folder = relative.section(u'/', 0, 0);
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        if (folder == QLatin1String(kParts[i].folder))
            return static_cast<int>(i);
    }
    return -1;
}

bool IsFileMessage(const SHeldMessage& message, int id)
{
    return message.id == id && message.args.size() == 1;
}

// The path of `path` below `folder` (which ends with '/'), or empty.
QString Below(const QString& path, const QString& folder)
{
    const QString clean = QDir::fromNativeSeparators(path);
    if (folder.isEmpty() || !clean.startsWith(folder))
        return {};
    return clean.mid(folder.size());
}

QString ListText(const std::vector<QString>& items)
{
    if (items.empty())
        return {};
    QString head = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        head += QStringLiteral(", ") + items[i];
    return items.size() == 1 ? head : FormatString(kListEnd, {head, items.back()});
}

} // namespace

SLoadingReport GatherLoadingMessages(const std::vector<SHeldMessage>& said, const QString& dataFolder,
                                     const QString& userDataFolder, bool userFoldersSaid)
{
    SLoadingReport report;
    // The messages that go into the data folder's one message, by index.
    std::vector<bool> gathered(said.size(), false);
    // The folder's files the readers could not read, below the folder.
    QStringList failed;
    std::vector<std::size_t> userCopiesMissing;
    for (std::size_t i = 0; i < said.size(); ++i) {
        const SHeldMessage& message = said[i];
        if (!IsFileMessage(message, kCannotReadFile) && !IsFileMessage(message, kDamagedFile))
            continue;
        const QString fixed = Below(message.args.front(), dataFolder);
        if (!fixed.isEmpty()) {
            gathered[i] = true;
            if (!failed.contains(fixed))
                failed << fixed;
            continue;
        }
        const QString user = Below(message.args.front(), userDataFolder);
        if (user.isEmpty() || message.id != kCannotReadFile)
            continue;
        if (QFileInfo::exists(message.args.front()))
            continue; // there, but not readable: its own message says so
        if (userFoldersSaid && !QFileInfo(QFileInfo(message.args.front()).absolutePath()).isDir())
            gathered[i] = true; // its folder could not be made, which the start said
        else if (!QFileInfo::exists(dataFolder + user))
            userCopiesMissing.push_back(i); // nothing to copy it from
    }

    const bool folderMissing = !failed.isEmpty() && !QFileInfo(dataFolder).isDir();
    // The files the folder's one message names, below the folder.
    QStringList named;
    if (!failed.isEmpty()) {
        // Every file of the folder is looked at now, so that the message
        // names them all: those no reader has opened yet (the Milky Way, read
        // by the first New; the star numbers and spectral types, looked up
        // when asked for; the stars' other files, not read without the
        // stars) and the damaged ones past the first that the check of sizes
        // reports.
        named = FindUnreadableDataFiles(dataFolder);
        for (const QString& file : failed) {
            if (!named.contains(file))
                named << file;
        }
        // In the order of the folder's files, any other after them.
        const QStringList order = InstalledDataFiles();
        std::stable_sort(named.begin(), named.end(), [&order](const QString& a, const QString& b) {
            const auto rank = [&order](const QString& file) {
                const qsizetype i = order.indexOf(file);
                return i < 0 ? order.size() : i;
            };
            return rank(a) < rank(b);
        });
        if (named.size() >= 2 || folderMissing) {
            for (const std::size_t i : userCopiesMissing) {
                gathered[i] = true;
                const QString user = Below(said[i].args.front(), userDataFolder);
                if (!named.contains(user))
                    named << user;
            }
        } else {
            // One file: its own message says which.
            for (std::size_t i = 0; i < said.size(); ++i) {
                if (gathered[i] && !Below(said[i].args.front(), dataFolder).isEmpty())
                    gathered[i] = false;
            }
            named.clear();
        }
    }

    std::array<bool, kParts.size()> lost {};
    for (const QString& file : named) {
        if (const int part = PartOf(file); part >= 0)
            lost[static_cast<std::size_t>(part)] = true;
    }
    // The first New, which reads the Milky Way, keeps quiet about what was
    // said of it here.
    report.milkyWaySaid = lost[kMilkyWayPart];
    std::vector<QString> parts;
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        if (lost[i])
            parts.push_back(LoadString(kParts[i].name));
    }
    QStringList files;
    for (const QString& file : named)
        files << QDir::toNativeSeparators(file);
    bool folderSaid = named.isEmpty();
    for (std::size_t i = 0; i < said.size(); ++i) {
        if (!gathered[i]) {
            report.messages.push_back(said[i]);
            continue;
        }
        if (folderSaid || Below(said[i].args.front(), dataFolder).isEmpty())
            continue;
        // In the place of the first of the folder's files.
        folderSaid = true;
        const QString folder = QDir::toNativeSeparators(dataFolder);
        if (folderMissing)
            report.messages.push_back({kDataFolderMissing, {folder, ListText(parts)}});
        else
            report.messages.push_back({kDataFolderDamaged, {folder, QString::number(named.size()),
                                                            files.join(u'\n'), ListText(parts)}});
    }
    return report;
}
