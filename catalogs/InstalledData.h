#pragma once

#include <QString>
#include <QStringList>

// The binary files below the program's "Data/" folder come with the program;
// a file that was cut short, overwritten or mixed in from another version
// still reads (the readers never go past what a file holds) but gives a
// sparse or garbled sky. This check catches that at start-up by the one
// thing every such file promises: a size that fits its records.

// The full path of the first binary data file whose size does not fit the
// records it holds, or an empty string when all fit. Counted files must hold
// exactly their count of records, files of records a whole number of them,
// the per-star number files no more records than the star catalogue has
// stars, and the outlines file whole blocks. Missing files are left to their
// readers, which report them.
QString FindDamagedDataFile(const QString& dataFolder);

// The program's own catalogue files, as paths below "Data/", by the parts of
// the chart they hold: stars, constellations, asterisms, deep-sky objects,
// Milky Way. The user's catalogues, which the first start copies from the
// program folder, are not among them.
QStringList InstalledDataFiles();

// The files of InstalledDataFiles that are missing, cannot be read, or are
// damaged by the checks of FindDamagedDataFile, as paths below "Data/", in
// that order.
QStringList FindUnreadableDataFiles(const QString& dataFolder);

// Shows message 16387 (which tells the user to reinstall) for the first
// damaged file, once however many are damaged. Returns whether all fit.
bool CheckInstalledDataFiles(const QString& dataFolder);
