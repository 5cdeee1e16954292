/*
 * Exercises the places dialog and the place properties dialog against a real places file written
 * by the fixture. The dialog lists the file's places, lets the user find, add, delete and assign
 * them, and on OK writes the list only when it changed. The writing path is checked for a full
 * disk, an emptied list and a damaged file. Message boxes are caught by CMessageRecorder, which
 * also supplies the answer. Nested properties dialogs are driven by CModalScript, which must be
 * armed before the call that opens them.
 */
#include "LocationDlg.h"

#include "DialogFields.h"
#include "EditorTestSupport.h"
#include "LocPropsDlg.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "UserFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Builds a record from whole degrees and hours only, with each direction flag stored as 1 or 0;
// the other fields keep their defaults. The casts keep the low byte, which is enough for the
// values used here (at most 174).
SLocationRecord Place(const char* name, int lonDeg, bool west, int latDeg, bool south, int zoneHours, bool zoneWest)
{
    SLocationRecord record;
    record.SetName(QString::fromUtf8(name));
    record.m_longitudeDegrees = static_cast<std::uint8_t>(lonDeg);
    record.m_longitudeWest = west ? 1 : 0;
    record.m_latitudeDegrees = static_cast<std::uint8_t>(latDeg);
    record.m_latitudeSouth = south ? 1 : 0;
    record.m_timeZoneHours = static_cast<std::uint8_t>(zoneHours);
    record.m_timeZoneWest = zoneWest ? 1 : 0;
    return record;
}

class LocationDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The four places are written in this order, deliberately unsorted, and one name starts
        // with a lowercase letter so that the dialog's ordering shows. Home is Paris and the
        // current place is Zurich.
        m_records = {
            Place("Paris", 2, false, 48, false, 1, false),
            Place("auckland", 174, false, 36, true, 12, false),
            Place("Zurich", 8, false, 47, false, 1, false),
            Place("Boulder", 105, true, 40, false, 7, true),
        };
        ASSERT_TRUE(WriteLocationsFile(m_records, static_cast<int>(m_records.size())));
        m_places.home = LocationFromRecord(m_records[0]);
        m_places.current = LocationFromRecord(m_records[2]);
    }

    // Reads the file back and trims the vector to the count the reader reports, so any slots past
    // it are dropped.
    static std::vector<SLocationRecord> FileRecords()
    {
        std::vector<SLocationRecord> records;
        int count = 0;
        ReadLocationsFile(records, count);
        records.resize(static_cast<std::size_t>(count));
        return records;
    }

    static QStringList Names(const std::vector<SLocationRecord>& records)
    {
        QStringList names;
        for (const SLocationRecord& record : records)
            names.push_back(record.Name());
        return names;
    }

    std::vector<SLocationRecord> m_records;
    SLocationSet m_places;
};

// The dialog's OK button, as the user presses it; null when there is none.
QPushButton* OkButton(const QDialog& dlg)
{
    for (QPushButton* button : dlg.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK"))
            return button;
    }
    return nullptr;
}

} // namespace

TEST_F(LocationDlgTest, ListsByCodeUnitsSelectsTheCurrentPlaceAndTakesTheChoice)
{
    CMessageRecorder messages;
    CLocationDlg dlg(m_places, 0);
    // Names sort by UTF-16 code unit, so 'a' (0x61) comes after 'Z' (0x5A) and "auckland" is last.
    EXPECT_EQ(dlg.ListNames(), (QStringList{QStringLiteral("Boulder"), QStringLiteral("Paris"),
                                            QStringLiteral("Zurich"), QStringLiteral("auckland")}));
    // The row of the current place, Zurich, is selected on opening, while readout 0 shows the home
    // place.
    EXPECT_EQ(dlg.List()->currentItem()->text(), QStringLiteral("Zurich"));
    EXPECT_EQ(dlg.Readout(0, CLocationDlg::ReadoutName)->text(), QStringLiteral("Paris"));

    // Find next: inside names, without regard to case, on round the end.
    dlg.FindBox()->setText(QStringLiteral("AUCK"));
    // "AUCK" matches row 3 "auckland" whatever the case.
    dlg.OnFindNext();
    EXPECT_EQ(dlg.Selected(), 3);
    dlg.FindBox()->setText(QStringLiteral("r"));
    // The search starts after row 3 and wraps to row 0, and "Boulder" is the first name there that
    // contains "r".
    dlg.OnFindNext();
    EXPECT_EQ(dlg.Selected(), 0); // "Boulder", round the end
    dlg.FindBox()->setText(QStringLiteral("Tokyo"));
    // With no match the selection stays at row 0, and the single message recorded over the three
    // searches comes from this one.
    dlg.OnFindNext();
    EXPECT_EQ(dlg.Selected(), 0);
    EXPECT_EQ(messages.Ids(), std::vector<int>{16386});

    // Set site 2 from the selection; OK takes the selection as the current place
    // and writes nothing, as nothing in the list changed.
    dlg.OnSetPlace(2);
    // OnSetPlace(2) fills sites[1] from the selected row 0 (Boulder), so the site number counts
    // from 1.
    EXPECT_EQ(dlg.Places().sites[1].m_name, "Boulder");
    // Boulder's zone of 7 hours with the west flag set reads as a negative offset.
    EXPECT_EQ(dlg.Readout(2, CLocationDlg::ReadoutTimeZone)->text(), QStringLiteral("GMT-07:00"));
    // The bytes are read before OK so the check afterwards shows that assigning a site and the
    // current place leaves the file untouched.
    const QByteArray before = ReadBytes(GetLocationsFilePath(false));
    dlg.List()->setCurrentRow(1);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Places().current.m_name, "Paris");
    EXPECT_EQ(ReadBytes(GetLocationsFilePath(false)), before);
}

TEST_F(LocationDlgTest, AddingANameThatDiffersOnlyInCaseAsksFirst)
{
    // The script is queued before OnAdd because OnAdd opens the properties dialog modally and only
    // returns after it closes. Done confirms the step ran.
    auto addPlace = [](CLocationDlg& dlg, const QString& name) {
        CModalScript script;
        script.Then<CLocPropsDlg>([name](CLocPropsDlg& props) {
            props.Fields().name->setText(name);
            props.accept();
        });
        dlg.OnAdd();
        EXPECT_TRUE(script.Done());
    };
    {
        // Yes: the new place replaces "Paris".
        CMessageRecorder messages(IDYES);
        // Here the second constructor argument is 1, and the record added below ends up with an
        // elevation unit of 1.
        CLocationDlg dlg(m_places, 1);
        addPlace(dlg, QStringLiteral("PARIS"));
        ASSERT_EQ(messages.Ids(), std::vector<int>{16616});
        EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::YesNoDefaultNo);
        // The answer Yes makes "PARIS" replace "Paris" in the same slot. That slot is position 1,
        // after "Boulder" and before "Zurich".
        EXPECT_EQ(dlg.ListNames(), (QStringList{QStringLiteral("Boulder"), QStringLiteral("PARIS"),
                                                QStringLiteral("Zurich"), QStringLiteral("auckland")}));
        EXPECT_EQ(dlg.List()->currentItem()->text(), QStringLiteral("PARIS"));
        // A new place's elevation is in the unit of the measurement system.
        EXPECT_EQ(dlg.Records()[1].m_elevationUnit, 1);
    }
    {
        // No: both stay.
        CMessageRecorder messages(IDNO);
        CLocationDlg dlg(m_places, 0);
        addPlace(dlg, QStringLiteral("PARIS"));
        // The answer No keeps both spellings, giving five names.
        EXPECT_EQ(messages.Ids(), std::vector<int>{16616});
        EXPECT_EQ(dlg.ListNames().size(), 5);
        // The same name exactly replaces without a question.
        messages.Clear();
        addPlace(dlg, QStringLiteral("Zurich"));
        EXPECT_TRUE(messages.Messages().empty());
        EXPECT_EQ(dlg.ListNames().size(), 5);
        // OK writes the list in the order it is shown, which the comparison with the file's names
        // relies on.
        dlg.accept();
        EXPECT_EQ(Names(FileRecords()), dlg.ListNames());
    }
}

TEST_F(LocationDlgTest, AFailedWriteKeepsTheDialogOpenWithTheEdits)
{
    CMessageRecorder messages;
    const QByteArray before = ReadBytes(GetLocationsFilePath(false));
    CLocationDlg dlg(m_places, 0);
    dlg.show();
    // Deletes row 0 (Boulder) so there is an unsaved change to write.
    dlg.List()->setCurrentRow(0);
    dlg.OnDelete();
    EXPECT_EQ(dlg.ListNames().size(), 3);
    {
        // The write fails only while this object is in scope. The retry below runs after it is
        // destroyed.
        CFullDisk full;
        dlg.accept();
    }
    EXPECT_EQ(messages.Ids(), std::vector<int>{16390});
    // A failed write leaves the dialog open with the edit kept, and the file keeps its old bytes.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.ListNames().size(), 3);
    EXPECT_EQ(ReadBytes(GetLocationsFilePath(false)), before);

    // Room again: OK writes and closes.
    dlg.accept();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Names(FileRecords()), dlg.ListNames());
}

// Deleting every place and pressing OK keeps the file as it was: the places
// are listed again the next time the dialog opens, and nothing is said.
TEST_F(LocationDlgTest, DeletingSelectsTheNextAndAnEmptyListChangesNothing)
{
    CMessageRecorder messages;
    const QByteArray before = ReadBytes(GetLocationsFilePath(false));
    // The file holds a 4-byte count followed by the four records.
    ASSERT_EQ(before.size(), 4 + 118 * 4);
    {
        CLocationDlg dlg(m_places, 0);
        dlg.show();
        dlg.List()->setCurrentRow(3);
        dlg.DeleteButton()->click();
        // Deleting the last row selects the row before it.
        EXPECT_EQ(dlg.Selected(), 2); // the last went, the new last
        dlg.List()->setCurrentRow(0);
        dlg.DeleteButton()->click();
        // Deleting row 0 selects the item that moves into row 0.
        EXPECT_EQ(dlg.List()->currentItem()->text(), QStringLiteral("Paris"));
        dlg.DeleteButton()->click();
        dlg.DeleteButton()->click();
        EXPECT_EQ(dlg.List()->count(), 0);
        EXPECT_TRUE(dlg.IsModified());
        // Nothing to edit, delete or set.
        dlg.EditButton()->click();
        dlg.DeleteButton()->click();
        dlg.SetPlaceButton(0)->click();
        EXPECT_EQ(dlg.Places().home.m_name, "Paris");
        QPushButton* ok = OkButton(dlg);
        ASSERT_NE(ok, nullptr);
        ok->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(dlg.isVisible());
        // Accepting an empty list keeps the current place and does not write.
        EXPECT_EQ(dlg.Places().current.m_name, "Zurich");
    }
    EXPECT_EQ(ReadBytes(GetLocationsFilePath(false)), before);
    EXPECT_TRUE(messages.Messages().empty());
    // A new dialog reads the file again and lists all four places.
    CLocationDlg again(m_places, 0);
    EXPECT_EQ(again.ListNames(), (QStringList{QStringLiteral("Boulder"), QStringLiteral("Paris"),
                                              QStringLiteral("Zurich"), QStringLiteral("auckland")}));
}

TEST(LocPropsDlg, RangesAndTheLatitudeLimit)
{
    SLocationRecord record;
    record.SetName(QStringLiteral("Somewhere"));
    // A unit the combo box lacks leaves it with no selection (index -1), as checked after the
    // loop.
    record.m_elevationUnit = 7; // not a unit the list knows
    struct Case {
        const char* what;
        std::function<void(const CLocPropsDlg::SFields&)> set;
        int message; // 0: accepted
        QString text;
    };
    // Each case changes one field of a fresh dialog. Latitude 90 is accepted exactly, but 90 with
    // any minutes or seconds is refused. Elevation stops at 99999.
    const Case cases[] = {
        {"longitude 181", [](auto& f) { f.lonDegrees->SetValue(181); }, 61714,
         QStringLiteral("Enter an integer between 0 and 180.")},
        {"minute 60", [](auto& f) { f.latMinutes->SetValue(60); }, 61714,
         QStringLiteral("Enter an integer between 0 and 59.")},
        {"no number", [](auto& f) { f.zoneHours->Edit()->setText(QString()); }, 61712, QStringLiteral("Enter an integer.")},
        {"elevation 100000", [](auto& f) { f.elevation->setText(QStringLiteral("100000")); }, 61715,
         QStringLiteral("Enter a number between 0 and 99999.")},
        {"latitude 90 30", [](auto& f) { f.latDegrees->SetValue(90); f.latMinutes->SetValue(30); }, 16617,
         QStringLiteral("Enter a latitude of 90° or less.")},
        {"latitude 90 0 1", [](auto& f) { f.latDegrees->SetValue(90); f.latSeconds->SetValue(1); }, 16617, {}},
        {"latitude 90", [](auto& f) { f.latDegrees->SetValue(90); }, 0, {}},
        {"elevation 99999", [](auto& f) { f.elevation->setText(QStringLiteral("99999")); }, 0, {}},
    };
    for (const Case& c : cases) {
        CMessageRecorder messages;
        CLocPropsDlg dlg(record);
        // The dialog is shown so that isVisible can tell whether a refused OK left it open.
        dlg.show();
        c.set(dlg.Fields());
        dlg.accept();
        if (c.message == 0) {
            EXPECT_TRUE(messages.Messages().empty()) << c.what;
            EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.what;
        } else {
            ASSERT_EQ(messages.Ids(), std::vector<int>{c.message}) << c.what;
            // An empty text means only the message id is checked.
            if (!c.text.isEmpty()) {
                EXPECT_EQ(messages.Messages()[0].text, c.text) << c.what;
            }
            EXPECT_TRUE(dlg.isVisible()) << c.what;
        }
    }

    // No unit chosen stores 255; the fields go into the record.
    CLocPropsDlg dlg(record);
    EXPECT_EQ(dlg.Fields().unit->currentIndex(), -1);
    // The surrounding spaces are trimmed from the stored name.
    dlg.Fields().name->setText(QStringLiteral("  Cape Town  "));
    dlg.Fields().lonDegrees->SetValue(18);
    // Hemisphere index 1 sets the south flag. The zone sign index is set here, but only the hours
    // are checked.
    dlg.Fields().latHemisphere->setCurrentIndex(1);
    dlg.Fields().zoneSign->setCurrentIndex(0);
    dlg.Fields().zoneHours->SetValue(2);
    dlg.accept();
    EXPECT_EQ(dlg.Record().Name(), QStringLiteral("Cape Town"));
    EXPECT_EQ(dlg.Record().m_longitudeDegrees, 18);
    EXPECT_EQ(dlg.Record().m_latitudeSouth, 1);
    EXPECT_EQ(dlg.Record().m_timeZoneHours, 2);
    EXPECT_EQ(dlg.Record().m_elevationUnit, 255);
    EXPECT_EQ(dlg.Fields().name->maxLength(), 48);
}

// A file of places whose size does not fit its count is read only in part:
// the dialog shows the complete places it holds, and OK asks before a save
// replaces the file with them. No keeps the file byte for byte and the
// dialog open; Yes writes the list. An empty file loses nothing and is
// replaced without a question.
TEST_F(LocationDlgTest, SavingOverADamagedFileOfPlacesAsksFirst)
{
    const QString path = GetLocationsFilePath(false);
    const QByteArray whole = ReadBytes(path);
    // The bytes after the 4-byte count, that is, the records in the order the fixture wrote them:
    // Paris, auckland, Zurich, Boulder.
    const QByteArray records = whole.mid(4);
    // Builds a file from any count followed by the first recordBytes record bytes, so the count
    // and the length can disagree.
    const auto withCount = [&records](qint32 count, qsizetype recordBytes) {
        QByteArray bytes(4, '\0');
        qToLittleEndian<qint32>(count, bytes.data());
        return bytes + records.left(recordBytes);
    };
    const qsizetype size = kLocationRecordSize;
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList read;
        bool asked;
    } cases[] = {
        {"negative count", withCount(-1, 4 * size), {}, true},
        {"count below the records", withCount(1, 4 * size), {QStringLiteral("Paris")}, true},
        {"last record cut short", withCount(4, 3 * size + 20),
         {QStringLiteral("Paris"), QStringLiteral("Zurich"), QStringLiteral("auckland")}, true},
        {"empty file", QByteArray(), {}, false},
    };
    auto addPlace = [](CLocationDlg& dlg) {
        CModalScript script;
        script.Then<CLocPropsDlg>([](CLocPropsDlg& props) {
            props.Fields().name->setText(QStringLiteral("Added"));
            props.accept();
        });
        dlg.OnAdd();
        EXPECT_TRUE(script.Done());
    };
    for (const auto& c : cases) {
        // Called before each case, so every case's dialog records its own message on opening, the
        // empty file included.
        ForgetSaidDamage();
        WriteBytes(path, c.bytes);
        // This recorder answers No to any question asked while it is current.
        CMessageRecorder no(IDNO);
        CLocationDlg dlg(m_places, 0);
        dlg.show();
        QStringList read = dlg.ListNames();
        EXPECT_EQ(read, c.read) << c.what;
        EXPECT_EQ(no.Ids(), std::vector<int>{16395}) << c.what;
        addPlace(dlg);
        // Clearing drops the message from opening, so only what OK says is counted.
        no.Clear();
        dlg.accept();
        if (c.asked) {
            ASSERT_EQ(no.Ids(), std::vector<int>{16628}) << c.what;
            EXPECT_EQ(no.Messages()[0].buttons, MessageButtons::YesNoDefaultNo) << c.what;
            EXPECT_TRUE(no.Messages()[0].text.contains(path)) << c.what;
            EXPECT_TRUE(dlg.isVisible()) << c.what;
            // After No the file keeps its damaged bytes exactly.
            EXPECT_EQ(ReadBytes(path), c.bytes) << c.what;

            // The second OK is answered Yes, recorded here, and writes the list.
            CMessageRecorder yes(IDYES);
            dlg.accept();
            EXPECT_EQ(yes.Ids(), std::vector<int>{16628}) << c.what;
        } else {
            EXPECT_TRUE(no.Ids().empty()) << c.what;
        }
        EXPECT_FALSE(dlg.isVisible()) << c.what;
        read.push_back(QStringLiteral("Added"));
        QStringList written = Names(FileRecords());
        // Both lists are sorted because the expectation only concerns which names are written, not
        // their order.
        written.sort();
        read.sort();
        EXPECT_EQ(written, read) << c.what;
    }
}
