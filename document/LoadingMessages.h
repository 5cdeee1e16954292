#pragma once

#include "MessageBox.h"

#include <QString>

#include <vector>

// What the start says of the catalogue files it could not read. Each reader
// reports its own file, which suits one lost or damaged file; a data folder
// that is missing or broken as a whole would instead put up a box for every
// file of it, one after the other, before the window comes. Those are said
// as one message, naming the folder and what the chart lacks without it.
//
// The readers' messages of the start, in the order said:
// - "Can't read the file" (16387) and "The file is damaged" (16395) for
//   files below `dataFolder` ("<program>/Data/"): when one is said, every
//   file of the folder is looked at (FindUnreadableDataFiles: those no
//   reader has opened yet, such as the Milky Way's, read later by the first
//   New, count too). When the folder is missing, or two or more of its files
//   are missing, unreadable or damaged, they become one message: 16436 for a
//   missing folder; 16437 for a damaged one, counting and naming each of its
//   files (below the folder, one a line). Both name the parts of the chart
//   the files leave empty. One failed file keeps its own message.
// - "Can't read the file" (16387) for the user's catalogues below
//   `userDataFolder` ("<user>/Data/") that are not there: with
//   `userFoldersSaid` (the start could not make a folder of the user's and
//   has said so), one whose folder does not exist is not said again; one
//   that the program folder has no copy of either joins the broken data
//   folder's message, as a part the chart lacks and, by the path of that
//   copy, as one of the folder's files.
// Every other message stays as it was, in its place.
struct SLoadingReport {
    std::vector<SHeldMessage> messages; // to be said, in order
    // Whether the Milky Way's unreadable files were said already: the first
    // New, which reads them, then keeps quiet about them.
    bool milkyWaySaid = false;
};
SLoadingReport GatherLoadingMessages(const std::vector<SHeldMessage>& said, const QString& dataFolder,
                                     const QString& userDataFolder, bool userFoldersSaid);
