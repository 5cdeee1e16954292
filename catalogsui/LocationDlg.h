#pragma once

#include "EditList.h"
#include "Location.h"
#include "LocationsFile.h"
#include "RecordListDlg.h"
#include "UnreadLinesQuestion.h"

#include <array>

class QLabel;
class QPushButton;

// The five places the location dialog shows and changes: the home place,
// sites 1 to 3 and the current place of every computation.
struct SLocationSet {
    CLocation home;
    std::array<CLocation, 3> sites;
    CLocation current;
};

// The user's list of places ("Locations.dat") with find, edit, add and
// delete, the home place and the three sites beside it, and any listed place
// made the home place or a site. OK writes the list when it changed (a list
// emptied of every place is not written: the file keeps its places) and
// makes the selected place the current one; the caller takes Places() then.
// A file that is there but could not be read is replaced only when the user
// says so at OK; No keeps the dialog open and the file as it is.
//
// The list is in plain code-unit order of the names (capitals before small
// letters); searches ignore case.
class CLocationDlg : public CRecordListDlg {
    Q_OBJECT
public:
    // Read-out lines of each place group, in order.
    enum ReadoutLine { ReadoutName, ReadoutCoordinates, ReadoutTimeZone, ReadoutElevation };
    static constexpr int kReadoutLines = 4;
    // The place groups: 0 home, 1 to 3 the sites.
    static constexpr int kPlaceGroups = 4;

    // Reads the list (a file that cannot be read gives its message and an
    // empty list) and selects the current place's name when it is listed.
    // A place added gets `newPlaceUnit` (0 metres, 1 feet) for its elevation.
    CLocationDlg(const SLocationSet& places, int newPlaceUnit, QWidget* parent = nullptr);

    const SLocationSet& Places() const { return m_places; }
    const std::vector<SLocationRecord>& Records() const { return m_records.Records(); }

    // Set home (0) and Set site 1 to 3 (1 to 3): the selected place becomes
    // that place and its read-outs follow. Nothing is stored until OK.
    void OnSetPlace(int group);

    QPushButton* SetPlaceButton(int group) const { return m_setButtons[static_cast<std::size_t>(group)]; }
    QLabel* Readout(int group, int line) const;

protected:
    void SortRecords() override { m_records.Sort(); }
    int RecordCount() const override { return m_records.Count(); }
    QString RecordName(int index) const override { return m_records.NameAt(index); }
    bool EditRecord(int index) override;
    bool EditNewRecord(QString& name) override;
    void StoreNewRecord(int replace) override;
    void RemoveRecord(int index) override { m_records.Remove(index); }
    bool WriteRecords() override;
    void OnAccepted() override;
    // A double-click chooses the place, as OK does.
    void OnListDoubleClicked() override { accept(); }

private:
    void ShowReadouts(int group);
    CLocation& Place(int group);

    SLocationSet m_places;
    int m_newPlaceUnit;
    CEditList<SLocationRecord> m_records;
    SLocationRecord m_pending;
    // Whether the file could not be read, or only in part, which a write
    // would replace.
    SFileAsRead m_file;
    std::array<QPushButton*, kPlaceGroups> m_setButtons {};
    std::array<QLabel*, kPlaceGroups * kReadoutLines> m_readouts {};
};
