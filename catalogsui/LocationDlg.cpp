/*
 * Runs the place list over CRecordListDlg, which calls its overrides to sort, name, edit, add,
 * remove and write the records kept in a CEditList. Besides the list it shows four groups (home
 * and sites 1 to 3) with a set button each. A set button copies the selected record into m_places
 * and refreshes that group's read-outs. OK makes the selected record the current place. Records
 * change only in memory until WriteRecords, which writes the file only when it holds records and
 * MaySaveOver allows it.
 */
#include "LocationDlg.h"

#include "AngleText.h"
#include "LocPropsDlg.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Gives CEditList a place's name to sort and search by.
QString NameOfRecord(const SLocationRecord& record)
{
    return record.Name();
}

// The place names and read-out texts arrive as std::string; fromStdString reads them as UTF-8.
QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CLocationDlg::CLocationDlg(const SLocationSet& places, int newPlaceUnit, QWidget* parent)
    : CRecordListDlg(parent, QStringLiteral("Location"), QStringLiteral("&Location:"), true),
      m_places(places), m_newPlaceUnit(newPlaceUnit), m_records(NameOfRecord, LocationNameLess)
{
    // Each array has one entry per group, or per read-out line, in the order of the loops below.
    static const char* const kGroupTitles[kPlaceGroups] = {"Home", "Site 1", "Site 2", "Site 3"};
    static const char* const kButtonTexts[kPlaceGroups] = {"Set &home", "Set site &1", "Set site &2",
                                                           "Set site &3"};
    static const char* const kLineLabels[kReadoutLines] = {"Name:", "Coordinates:", "Time zone:",
                                                           "Elevation:"};
    for (int group = 0; group < kPlaceGroups; ++group) {
        auto* button = new QPushButton(QString::fromUtf8(kButtonTexts[group]), this);
        button->setAutoDefault(false);
        ExtraButtonLayout()->addWidget(button);
        // The group is captured by value, so each button sets its own place.
        connect(button, &QPushButton::clicked, this, [this, group] { OnSetPlace(group); });
        m_setButtons[static_cast<std::size_t>(group)] = button;

        auto* box = new QGroupBox(QString::fromUtf8(kGroupTitles[group]), this);
        auto* form = new QFormLayout(box);
        for (int line = 0; line < kReadoutLines; ++line) {
            auto* readout = new QLabel(box);
            readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addRow(QString::fromUtf8(kLineLabels[line]), readout);
            m_readouts[static_cast<std::size_t>(group * kReadoutLines + line)] = readout;
        }
        SideLayout()->addWidget(box);
        ShowReadouts(group);
    }
    ExtraButtonLayout()->addStretch(1);
    SideLayout()->addStretch(1);
    CloseButtonsAfter(m_setButtons.back());

    std::vector<SLocationRecord> records;
    int count = 0;
    bool damaged = false;
    m_file = FileAsRead(GetLocationsFilePath(false), ReadLocationsFile(records, count, 0, &damaged));
    // (An empty file holds nothing a save could lose.)
    m_file.damaged = damaged && QFileInfo(GetLocationsFilePath(false)).size() > 0;
    m_file.recordsRead = count;
    m_records.Assign(std::move(records), count);
    FillList();
    // Nothing is selected when the current place's name is not in the list.
    SelectName(FromUtf8(m_places.current.m_name).trimmed());
}

QLabel* CLocationDlg::Readout(int group, int line) const
{
    return m_readouts[static_cast<std::size_t>(group * kReadoutLines + line)];
}

CLocation& CLocationDlg::Place(int group)
{
    // Group 0 is home; groups 1 to 3 map to sites[0] to sites[2].
    return group == 0 ? m_places.home : m_places.sites[static_cast<std::size_t>(group - 1)];
}

void CLocationDlg::ShowReadouts(int group)
{
    const CLocation& place = Place(group);
    Readout(group, ReadoutName)->setText(FromUtf8(place.m_name));
    Readout(group, ReadoutCoordinates)->setText(FromUtf8(FormatGeoLonLat(place.m_longitude, place.m_latitude)));
    Readout(group, ReadoutTimeZone)->setText(FromUtf8(FormatGmtOffset(place.m_timeZone)));
    Readout(group, ReadoutElevation)->setText(FromUtf8(FormatElevation(place.m_elevationUnit, place.m_elevation)));
}

void CLocationDlg::OnSetPlace(int group)
{
    const int row = Selected();
    // With no selection, or a group out of range, the click does nothing.
    if (row < 0 || row >= m_records.Count() || group < 0 || group >= kPlaceGroups)
        return;
    Place(group) = LocationFromRecord(m_records.At(row));
    ShowReadouts(group);
}

bool CLocationDlg::EditRecord(int index)
{
    // The dialog edits a copy; the listed record changes only after OK.
    CLocPropsDlg dlg(m_records.At(index), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    m_records.At(index) = dlg.Record();
    return true;
}

bool CLocationDlg::EditNewRecord(QString& name)
{
    SLocationRecord record;
    record.SetName(QStringLiteral("Location"));
    // Any unit other than 1 gives metres; for example, 2 gives 0.
    record.m_elevationUnit = static_cast<std::uint8_t>(m_newPlaceUnit == 1 ? 1 : 0);
    CLocPropsDlg dlg(record, this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // Held until StoreNewRecord, so the base class can place the name first.
    m_pending = dlg.Record();
    name = m_pending.Name();
    return true;
}

void CLocationDlg::StoreNewRecord(int replace)
{
    m_records.Store(m_pending, replace);
}

bool CLocationDlg::WriteRecords()
{
    // A list whose places were all deleted leaves the file as it was, so the
    // places are there again the next time the dialog opens.
    if (m_records.Count() == 0)
        return true;
    // A file that could not be read goes only when the user says so.
    return MaySaveOver(this, GetLocationsFilePath(false), m_file)
        && WriteLocationsFile(m_records.Records(), m_records.Count());
}

void CLocationDlg::OnAccepted()
{
    const int row = Selected();
    if (row >= 0 && row < m_records.Count())
        m_places.current = LocationFromRecord(m_records.At(row));
}
