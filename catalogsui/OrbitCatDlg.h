#pragma once

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "EditList.h"
#include "RecordListDlg.h"
#include "UnreadLinesQuestion.h"

// The twin editors of the user's asteroid and comet catalogues ("Asteroids.txt",
// "Comets.txt"): the records' names in the catalogue's own order, find by part
// of a name, Edit, Add and Delete. OK writes the catalogue when it changed
// (a failed write keeps the dialog open with the edits); the caller then
// reloads the document's catalogue. The writer puts every record the user
// did not change back as the line it came from, and keeps the columns this
// program does not read in an edited one. A file that is there but could not
// be read is replaced, and the lines of a damaged file that the reader left
// out are dropped, by a write only when the user says so (asked at OK); No
// keeps the dialog open and the file as it is.
//
// Asteroids are listed numbered first, by number, then by name; comets with
// a periodic number first, by number, then by designation without its prefix.

class CAsteroidCatDlg : public CRecordListDlg {
    Q_OBJECT
public:
    // Reads the user's catalogue; a file that cannot be read gives its
    // message and an empty list.
    explicit CAsteroidCatDlg(QWidget* parent = nullptr);

    const std::vector<CAsteroidElems>& Records() const { return m_records.Records(); }
    // The record a new asteroid starts from: "Asteroid", epoch 2000 January 1,
    // every element 0.
    static CAsteroidElems DefaultRecord();

protected:
    void SortRecords() override { m_records.Sort(); }
    int RecordCount() const override { return m_records.Count(); }
    QString RecordName(int index) const override { return m_records.NameAt(index); }
    bool EditRecord(int index) override;
    bool EditNewRecord(QString& name) override;
    void StoreNewRecord(int replace) override { m_records.Store(m_pending, replace); }
    void RemoveRecord(int index) override { m_records.Remove(index); }
    bool WriteRecords() override;

private:
    CEditList<CAsteroidElems> m_records;
    CAsteroidElems m_pending;
    // What the reader left out of the file, which a write would lose.
    SFileAsRead m_file;
};

class CCometCatDlg : public CRecordListDlg {
    Q_OBJECT
public:
    explicit CCometCatDlg(QWidget* parent = nullptr);

    const std::vector<CCometElems>& Records() const { return m_records.Records(); }
    // "Comet", perihelion 2000 January 1.0 with a Julian date of 0, every
    // element 0.
    static CCometElems DefaultRecord();

protected:
    void SortRecords() override { m_records.Sort(); }
    int RecordCount() const override { return m_records.Count(); }
    QString RecordName(int index) const override { return m_records.NameAt(index); }
    bool EditRecord(int index) override;
    bool EditNewRecord(QString& name) override;
    void StoreNewRecord(int replace) override { m_records.Store(m_pending, replace); }
    void RemoveRecord(int index) override { m_records.Remove(index); }
    bool WriteRecords() override;

private:
    CEditList<CCometElems> m_records;
    CCometElems m_pending;
    SFileAsRead m_file;
};
