#pragma once

#include "CatalogRecords.h"
#include "OrbeluneDoc.h"
#include "SearchActions.h"
#include "SearchRows.h"

class CSearchListPage;

#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// The program's document as the application starts it: the user's folder
// holds the default asteroid, comet and meteor-shower catalogues (as the
// first run copies them), the document is built from the shipped data and
// made new, and its time is 2024 January 15, 21:00 UT. Built once per test
// program; a test that changes a setting puts it back.
COrbeluneDoc& ShippedDocument();

// The folder of the shipped program (its "Data/" holds the catalogues).
QString ShippedProgramFolder();

// Installs the default user catalogues where the document reads them.
void InstallDefaultUserCatalogues();

// Every asteroid row at once, the whole catalogue brought to the document's
// time, each row built as a whole: the reference for the search's list,
// which reads its rows one by one as they are shown.
std::vector<SSearchRow> BuildAsteroidRows(COrbeluneDoc& doc);
// The pick lists' rows, the orbits as the catalogue holds them.
std::vector<SOrbitPickRow> BuildAsteroidPickRows(const COrbeluneDoc& doc);
std::vector<SOrbitPickRow> BuildCometPickRows(const COrbeluneDoc& doc);

// The names of a search list's page from top to bottom, and the name of its
// selected row (empty when none is selected).
QStringList ShownNames(const CSearchListPage& page);
QString SelectedName(const CSearchListPage& page);

// Records what a search asked of the chart.
class CRecordingActions : public CSearchActions {
public:
    struct SCall {
        QString what; // "center", "lock", "fixed", "properties", "history"
        SObjectRef object;
        double longitude = 0.0;
        double latitude = 0.0;
        QString text;
    };

    void CenterObject(const SObjectRef& object) override { Record(QStringLiteral("center"), object); }
    void LockObject(const SObjectRef& object) override { Record(QStringLiteral("lock"), object); }
    void CenterFixedPoint(int type, double longitude, double latitude) override
    {
        Record(QStringLiteral("fixed"), SObjectRef{type, -1}, longitude, latitude);
    }
    void ShowProperties(const SObjectRef& object) override { Record(QStringLiteral("properties"), object); }
    void AddSearchHistory(const QString& text) override
    {
        Record(QStringLiteral("history"), SObjectRef{}, 0.0, 0.0, text);
    }

    std::vector<SCall> m_calls;

private:
    void Record(const QString& what, const SObjectRef& object, double longitude = 0.0, double latitude = 0.0,
                const QString& text = QString())
    {
        SCall call;
        call.what = what;
        call.object = object;
        call.longitude = longitude;
        call.latitude = latitude;
        call.text = text;
        m_calls.push_back(call);
    }
};

// A data folder of a few stars written for a test: Stars.dat and, as asked,
// the designation and number files.
class CStarFixture {
public:
    CStarFixture();
    QString Path() const { return m_dir.path() + u'/'; }
    void Write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

// A star record at a place (hours, degrees) and V magnitude x 1000.
SStarFileRecord FixtureStar(double raHours, double decDegrees, int v);
