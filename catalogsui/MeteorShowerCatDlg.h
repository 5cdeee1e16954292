#pragma once

#include "EditList.h"
#include "MeteorShower.h"
#include "RecordListDlg.h"
#include "UnreadLinesQuestion.h"

// The user's meteor-shower catalogue ("Meteor Showers.txt") as a list of
// names, in the case-insensitive collation, with Edit, Add and Delete. OK
// writes the catalogue when it changed (a failed write keeps the dialog open
// with the edits); the caller then reads the file again. As in the asteroid
// and comet editors, a file that is there but could not be read is replaced,
// and the lines of a damaged file that the reader left out are dropped, only
// when the user says so at OK.
class CMeteorShowerCatDlg : public CRecordListDlg {
    Q_OBJECT
public:
    // Reads the user's catalogue; a file that cannot be read gives its
    // message and an empty list.
    explicit CMeteorShowerCatDlg(QWidget* parent = nullptr);

    const std::vector<CMeteorShower>& Showers() const { return m_showers.Records(); }

    // The record a new shower starts from.
    static CMeteorShower DefaultShower();

protected:
    void SortRecords() override { m_showers.Sort(); }
    int RecordCount() const override { return m_showers.Count(); }
    QString RecordName(int index) const override { return m_showers.NameAt(index); }
    bool EditRecord(int index) override;
    bool EditNewRecord(QString& name) override;
    void StoreNewRecord(int replace) override { m_showers.Store(m_pending, replace); }
    void RemoveRecord(int index) override { m_showers.Remove(index); }
    bool WriteRecords() override;

private:
    CEditList<CMeteorShower> m_showers;
    CMeteorShower m_pending;
    // What the reader left out of the file, which a write would lose.
    SFileAsRead m_file;
};
