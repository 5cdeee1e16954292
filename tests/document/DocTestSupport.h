#pragma once

#include "OrbeluneDoc.h"
#include "RegistryKey.h"
#include "SaveFile.h"
#include "TestSupport.h"

#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <span>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A document test with its own empty settings file and a fixed locale (U.S.
// English unless a test sets another), both restored afterwards.
class CDocStoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a raw value into the store, as a hand-edited file would.
    void Plant(const QString& section, const QString& name, const QVariant& value);
    // The raw stored value, invalid when there is none.
    QVariant Stored(const QString& section, const QString& name) const;
    // How many values a section holds.
    int CountValues(const QString& section) const;

    QTemporaryDir m_dir;
    QString m_previousFile;
    QLocale m_previousLocale;
};

// Stands in for the atomic writer's plain write while it lives: counts the
// writes and, when given a limit, stops after that many bytes with `error`
// (ENOSPC: a full disk), as no small filesystem is at hand in a test.
class CWriteProbe {
public:
    explicit CWriteProbe(qint64 limit = -1, int error = 0);
    ~CWriteProbe();
    CWriteProbe(const CWriteProbe&) = delete;
    CWriteProbe& operator=(const CWriteProbe&) = delete;

    int Writes() const { return m_writes; }

private:
    DeviceWriter m_previous;
    int m_writes = 0;
};


// Every setting, preference, colour and font of the document and the five
// places, each as "Section/Value" (or "Place/…") with its value as text: two
// documents hold the same settings when their snapshots are equal.
std::map<QString, QString> Snapshot(COrbeluneDoc& doc);

// Moves every stored setting, preference, colour, font and place of the
// document to a valid value other than its built-in one.
void ChangeEverything(COrbeluneDoc& doc);

// The built-in display settings, preferences, colours and fonts.
void SetAllDefaults(COrbeluneDoc& doc);
// Loads all that the store holds, as the first New of a run does.
void LoadAll(COrbeluneDoc& doc);
// Saves all, as a close with "SaveOnExit" set does.
void SaveAll(COrbeluneDoc& doc);

// The entries in which two snapshots differ, for a readable failure.
QString DescribeDifferences(const std::map<QString, QString>& expected,
                            const std::map<QString, QString>& actual);

// The numbers the dialogs accept for each stored value, written down from
// the dialogs themselves (their spin boxes, radio buttons and checks in
// accept()): the lowest and the highest accepted value, in the unit the
// member holds (page margins in inches), and whether the field takes whole
// numbers only. A choice is the numbers of its radio buttons. The chart's
// centre, which no dialog sets, may lie anywhere the chart can put it: right
// ascension and azimuth in [0, 2 pi], declination and altitude between the
// poles.
struct SDialogRange {
    const char* section;
    const char* name;
    double lowest;
    double highest;
    bool whole;
};
std::span<const SDialogRange> DialogRanges();
