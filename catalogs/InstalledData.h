#pragma once

#include <QString>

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

// Shows message 16387 (which tells the user to reinstall) for the first
// damaged file, once however many are damaged. Returns whether all fit.
bool CheckInstalledDataFiles(const QString& dataFolder);
