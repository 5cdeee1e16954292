#include "DateTime.h"
#include "EditorTestSupport.h"
#include "LocPropsDlg.h"
#include "LocationDlg.h"
#include "MeteorShowerCatDlg.h"
#include "MeteorShowerDataDlg.h"
#include "ModalDialogs.h"
#include "OrbitCatDlg.h"
#include "OrbitElemsDlg.h"
#include "TestSupport.h"
#include "UserFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace {

QList<QByteArray> LinesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.push_back(line);
    }
    return lines;
}

QByteArray Fixture(const char* name)
{
    return ReadBytes(FixturePath(QStringLiteral("user/") + QString::fromUtf8(name)));
}

// Edits the selected record of a list editor through its record editor.
template <typename RecordDlg>
void EditSelected(CRecordListDlg& dlg, std::function<void(RecordDlg&)> change)
{
    CModalScript script;
    script.Then<RecordDlg>([change](RecordDlg& editor) {
        change(editor);
        editor.accept();
    });
    dlg.OnEdit();
    EXPECT_TRUE(script.Done());
}

} // namespace

TEST(AsteroidCatDlg, EditsKeepEveryColumnTheyDidNotChange)
{
    CMessageRecorder messages;
    const QString path = CAsteroidCatalog::GetPath(true);
    const QByteArray original = Fixture("Asteroids published.txt");
    WriteBytes(path, original);
    const QList<QByteArray> originalLines = LinesOf(original);

    CAsteroidCatDlg dlg;
    EXPECT_EQ(dlg.ListNames(), (QStringList{QStringLiteral("(1) Ceres"), QStringLiteral("(2) Pallas"),
                                            QStringLiteral("(123456) A name cut by the l")}));

    // OK through the editor without a change: every line as it was.
    dlg.List()->setCurrentRow(1);
    EditSelected<CAsteroidElemsDlg>(dlg, [](CAsteroidElemsDlg&) {});
    EXPECT_TRUE(dlg.IsModified());
    dlg.accept();
    EXPECT_EQ(LinesOf(ReadBytes(path)), originalLines);

    // A changed mean anomaly changes its columns (27 to 35) and nothing else.
    CAsteroidCatDlg again;
    again.List()->setCurrentRow(0);
    EditSelected<CAsteroidElemsDlg>(again, [](CAsteroidElemsDlg& editor) {
        editor.NumberField(0)->setText(QStringLiteral("100.5"));
    });
    again.accept();
    const QList<QByteArray> lines = LinesOf(ReadBytes(path));
    ASSERT_EQ(lines.size(), originalLines.size());
    EXPECT_EQ(lines[1], originalLines[1]);
    EXPECT_EQ(lines[2], originalLines[2]);
    EXPECT_EQ(lines[0].mid(26, 9), QByteArray("100.50000"));
    EXPECT_EQ(lines[0].left(26), originalLines[0].left(26));
    EXPECT_EQ(lines[0].mid(35), originalLines[0].mid(35));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(AsteroidCatDlg, AddDatesTheEpochAsTheReaderDoes)
{
    CMessageRecorder messages;
    WriteBytes(CAsteroidCatalog::GetPath(true), Fixture("Asteroids published.txt"));
    CAsteroidCatDlg dlg;
    CModalScript script;
    script.Then<CAsteroidElemsDlg>([](CAsteroidElemsDlg& editor) {
        EXPECT_EQ(editor.NameField()->text(), QStringLiteral("Asteroid"));
        EXPECT_EQ(editor.YearField()->text(), QStringLiteral("2000"));
        editor.NameField()->setText(QStringLiteral("(4) Vesta"));
        editor.YearField()->setText(QStringLiteral("2023"));
        editor.MonthField()->setCurrentIndex(1); // "Feb."
        editor.DayField()->setText(QStringLiteral("31"));
        editor.NumberField(1)->setText(QStringLiteral("2.36"));
        editor.accept();
    });
    dlg.OnAdd();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(dlg.ListNames().at(2), QStringLiteral("(4) Vesta"));
    EXPECT_EQ(dlg.List()->currentRow(), 2);
    const CAsteroidElems& vesta = dlg.Records().at(2);
    // 31 February 2023 is 3 March; the fields keep what was typed.
    EXPECT_EQ(vesta.m_epochMonth, 2);
    EXPECT_EQ(vesta.m_epochDay, 31);
    EXPECT_DOUBLE_EQ(vesta.m_epoch, (CDateTime{CDateTime::kUniversal, 2023, 3, 3, 0, 0, 0}.GetJulianDate()));
    EXPECT_TRUE(vesta.m_fileLine.isEmpty());

    // Cancel in the editor adds nothing.
    CModalScript cancel;
    cancel.Then<CAsteroidElemsDlg>([](CAsteroidElemsDlg& editor) { editor.reject(); });
    dlg.OnAdd();
    EXPECT_EQ(dlg.ListNames().size(), 4);
}

TEST(OrbitElemsDlg, RangesHoldEveryPublishedRecord)
{
    struct Case {
        const char* what;
        std::function<void(COrbitElemsDlg&)> set;
        int message; // 0: accepted
    };
    CCometElems comet;
    comet.m_name = QStringLiteral("2I/Borisov");
    comet.m_perihelionYear = 2019;
    comet.m_perihelionMonth = 12;
    comet.m_perihelionDay = 8.5;
    comet.m_perihelionDistance = 2.0;
    comet.m_eccentricity = 1.2;
    comet.m_absoluteMagnitude = -2.0;
    const Case cometCases[] = {
        {"unchanged: hyperbolic, H below 0", [](COrbitElemsDlg&) {}, 0},
        {"day 31.5, late on the 31st", [](COrbitElemsDlg& d) { d.DayField()->setText(QStringLiteral("31.5")); }, 0},
        {"day 32", [](COrbitElemsDlg& d) { d.DayField()->setText(QStringLiteral("32")); }, 61715},
        {"day 0.5", [](COrbitElemsDlg& d) { d.DayField()->setText(QStringLiteral("0.5")); }, 61715},
        {"year 0", [](COrbitElemsDlg& d) { d.YearField()->setText(QStringLiteral("0")); }, 61714},
        {"q as text", [](COrbitElemsDlg& d) { d.NumberField(0)->setText(QStringLiteral("far")); }, 61713},
        {"inclination 181", [](COrbitElemsDlg& d) { d.NumberField(4)->setText(QStringLiteral("181")); }, 61715},
    };
    for (const Case& c : cometCases) {
        CMessageRecorder messages;
        CCometElemsDlg dlg(comet);
        c.set(dlg);
        dlg.accept();
        EXPECT_EQ(messages.Ids(), c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.what;
        EXPECT_EQ(dlg.result(), c.message ? QDialog::Rejected : QDialog::Accepted) << c.what;
    }

    // A quarter of a day more is a quarter of a day later.
    CCometElemsDlg day15(comet);
    day15.DayField()->setText(QStringLiteral("15"));
    day15.accept();
    CCometElemsDlg day15quarter(comet);
    day15quarter.DayField()->setText(QStringLiteral("15.25"));
    day15quarter.accept();
    EXPECT_NEAR(day15quarter.Record().m_perihelionTime - day15.Record().m_perihelionTime, 0.25, 1e-9);
    EXPECT_EQ(day15quarter.Record().m_perihelionDay, 15.25);

    // An asteroid far out (a above 999 AU), a negative slope, a month the
    // list does not know: opened and closed unchanged but for that month.
    CAsteroidElems asteroid;
    asteroid.m_name = QStringLiteral("(541132) Leleakuhonua");
    asteroid.m_epochYear = 2024;
    asteroid.m_epochMonth = 13;
    asteroid.m_epochDay = 1;
    asteroid.m_semiMajorAxis = 1085.7;
    asteroid.m_eccentricity = 0.94;
    asteroid.m_slope = -0.04;
    CMessageRecorder messages;
    CAsteroidElemsDlg dlg(asteroid);
    EXPECT_EQ(dlg.MonthField()->currentIndex(), -1);
    dlg.accept();
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(dlg.Record().m_epochMonth, 0);
    EXPECT_EQ(dlg.Record().m_semiMajorAxis, 1085.7);
    EXPECT_EQ(dlg.Record().m_slope, -0.04);
    EXPECT_EQ(dlg.NameField()->maxLength(), 28);
}

// OK takes no value the file cannot give back or the editor's range leaves
// out: the asteroid's packed epoch ends with the year 3599, a comet's
// eccentricity at 2. The refusal names the range.
TEST(OrbitElemsDlg, RefusesYearsAndEccentricitiesOutsideTheirRange)
{
    struct Case {
        const char* what;
        bool comet;
        int field; // -1: the year
        const char* text;
        const char* message; // nullptr: accepted
    };
    const Case cases[] = {
        {"asteroid, year 3599", false, -1, "3599", nullptr},
        {"asteroid, year 3600", false, -1, "3600", "Enter an integer between 1 and 3599."},
        {"asteroid, year 9999", false, -1, "9999", "Enter an integer between 1 and 3599."},
        {"comet, year 9999", true, -1, "9999", nullptr},
        {"comet, e 2", true, 1, "2", nullptr},
        {"comet, e 2.0000001", true, 1, "2.0000001", "Enter a number between 0 and 2."},
        {"comet, e 9.999999", true, 1, "9.999999", "Enter a number between 0 and 2."},
        {"asteroid, e 1", false, 2, "1", nullptr},
        {"asteroid, e 1.5", false, 2, "1.5", "Enter a number between 0 and 1."},
    };
    for (const Case& c : cases) {
        CMessageRecorder messages;
        std::unique_ptr<COrbitElemsDlg> dlg;
        if (c.comet)
            dlg = std::make_unique<CCometElemsDlg>(CCometCatDlg::DefaultRecord());
        else
            dlg = std::make_unique<CAsteroidElemsDlg>(CAsteroidCatDlg::DefaultRecord());
        QLineEdit* field = c.field < 0 ? dlg->YearField() : dlg->NumberField(c.field);
        field->setText(QString::fromLatin1(c.text));
        dlg->accept();
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.Messages().empty()) << c.what;
            EXPECT_EQ(dlg->result(), QDialog::Accepted) << c.what;
        } else {
            ASSERT_EQ(messages.Messages().size(), 1u) << c.what;
            EXPECT_EQ(messages.Messages()[0].text, QString::fromLatin1(c.message)) << c.what;
            EXPECT_EQ(dlg->result(), QDialog::Rejected) << c.what;
        }
    }
}

// The last day the asteroid file holds goes in and comes out as that day.
TEST(AsteroidCatDlg, TheLastEpochTheFileHoldsReadsBack)
{
    CMessageRecorder messages;
    const QString path = CAsteroidCatalog::GetPath(true);
    WriteBytes(path, Fixture("Asteroids published.txt"));
    CAsteroidCatDlg dlg;
    CModalScript script;
    script.Then<CAsteroidElemsDlg>([](CAsteroidElemsDlg& editor) {
        editor.NameField()->setText(QStringLiteral("Far future"));
        editor.YearField()->setText(QStringLiteral("9999"));
        editor.MonthField()->setCurrentIndex(11);
        editor.DayField()->setText(QStringLiteral("31"));
        editor.accept(); // refused: the year
        editor.YearField()->setText(QStringLiteral("3599"));
        editor.accept();
    });
    dlg.OnAdd();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(messages.Ids(), std::vector<int>{61714});
    dlg.accept();
    std::vector<CAsteroidElems> records;
    int count = 0;
    ASSERT_TRUE(CAsteroidCatalog::Read(path, records, count));
    const auto far = std::find_if(records.begin(), records.begin() + count,
                                  [](const CAsteroidElems& r) { return r.m_name == QStringLiteral("Far future"); });
    ASSERT_NE(far, records.begin() + count);
    EXPECT_EQ(far->m_epochYear, 3599);
    EXPECT_EQ(far->m_epochMonth, 12);
    EXPECT_EQ(far->m_epochDay, 31);
}

TEST(CometCatDlg, ListsPeriodicCometsFirstAndFindsByPartOfAName)
{
    CMessageRecorder messages;
    WriteBytes(CCometCatalog::GetPath(true), Fixture("Comets published.txt"));
    CCometCatDlg dlg;
    const QStringList names = dlg.ListNames();
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names[0], QStringLiteral("1P/Halley"));
    // The others by their designation without "C/": 2023, 2024, ...
    EXPECT_TRUE(names[1].startsWith(QLatin1String("C/2023")));
    dlg.FindBox()->setText(QStringLiteral("atlas"));
    dlg.OnFindNext();
    EXPECT_TRUE(dlg.List()->currentItem()->text().contains(QLatin1String("ATLAS")));
    EXPECT_TRUE(messages.Messages().empty());
}

// Typing in "Find what" selects nothing; Find next, and Enter (its default
// button), looks from the entry after the selection on, round the end to the
// selection itself. On the shipped lists, which open on their first entry.
TEST(CatalogEditors, TypingSelectsNothingAndEnterFindsTheNextName)
{
    const auto shipped = [](const char* path) {
        return ReadBytes(QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/") + QLatin1String(path));
    };
    WriteBytes(GetLocationsFilePath(true), shipped("Locations/Locations.dat"));
    WriteBytes(CAsteroidCatalog::GetPath(true), shipped("Asteroids/Asteroids.txt"));
    WriteBytes(CCometCatalog::GetPath(true), shipped("Comets/Comets.txt"));
    struct SCase {
        std::function<std::unique_ptr<CRecordListDlg>()> open;
        const char* typed;
        std::vector<std::string> found; // after each Enter
    };
    const SCase cases[] = {
        {[] {
             SLocationSet places;
             places.current.m_name = "No such place";
             return std::make_unique<CLocationDlg>(places, 0);
         },
         "zealand", {"Auckland, New Zealand", "Black Birch, New Zealand"}},
        // The only match found again from itself.
        {[] { return std::make_unique<CAsteroidCatDlg>(); }, "vesta", {"(4) Vesta", "(4) Vesta"}},
        // Typing used to select 8P as it went, so that Enter went on to 41P.
        {[] { return std::make_unique<CCometCatDlg>(); }, "tuttle",
         {"8P/Tuttle", "41P/Tuttle-Giacobini-Kresak", "55P/Tempel-Tuttle"}},
    };
    for (const SCase& c : cases) {
        CMessageRecorder messages;
        const std::unique_ptr<CRecordListDlg> dlg = c.open();
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        ASSERT_EQ(dlg->Selected(), 0) << c.typed;
        const std::string first = dlg->List()->currentItem()->text().toStdString();
        dlg->FindBox()->setFocus(Qt::ShortcutFocusReason);
        QTest::keyClicks(dlg->FindBox(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dlg->FindBox()->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dlg->Selected(), 0) << c.typed;
        EXPECT_EQ(dlg->List()->currentItem()->text().toStdString(), first) << c.typed;
        for (const std::string& name : c.found) {
            // Find next gives the list the focus; Enter there is the dialog's too.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_NE(dlg->List()->currentItem(), nullptr) << c.typed;
            EXPECT_EQ(dlg->List()->currentItem()->text().toStdString(), name) << c.typed;
        }
        EXPECT_TRUE(dlg->isVisible()) << c.typed;
        EXPECT_TRUE(messages.Messages().empty()) << c.typed;
    }
}

TEST(MeteorShowerCatDlg, MonthsDefaultsAndAFailedWrite)
{
    CMessageRecorder messages;
    const QString path = GetMeteorShowerFilePath(true);
    const QByteArray original = Fixture("Meteor Showers.txt");
    WriteBytes(path, original);

    CMeteorShowerCatDlg dlg;
    dlg.show();
    const QStringList names = dlg.ListNames();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), MeteorShowerNameLess);
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(names.size(), LinesOf(original).size() - 1);

    CModalScript script;
    script.Then<CMeteorShowerDataDlg>([](CMeteorShowerDataDlg& data) {
        // A new shower: 1 January throughout, "MET", rate "0".
        EXPECT_EQ(data.Fields().abbrev->text(), QStringLiteral("MET"));
        EXPECT_EQ(data.Fields().maxMonth->currentText(), QStringLiteral("Jan"));
        EXPECT_EQ(data.Fields().zhr->text(), QStringLiteral("0"));
        data.Fields().name->setText(QStringLiteral("Ursids"));
        data.Fields().maxMonth->setCurrentIndex(11);
        data.Fields().maxDay->setText(QStringLiteral("22"));
        data.Fields().dec->setText(QStringLiteral("-91"));
        data.accept(); // refused: the declination
        data.Fields().dec->setText(QStringLiteral("75"));
        data.accept();
    });
    dlg.OnAdd();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(messages.Ids(), std::vector<int>{61714});
    messages.Clear();
    EXPECT_EQ(dlg.List()->currentItem()->text(), QStringLiteral("Ursids"));

    {
        CFullDisk full;
        dlg.accept();
    }
    EXPECT_EQ(messages.Ids(), std::vector<int>{16390});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(ReadBytes(path), original);

    dlg.accept();
    EXPECT_FALSE(dlg.isVisible());
    std::vector<CMeteorShower> showers;
    int count = 0;
    ASSERT_TRUE(ReadMeteorShowerFile(path, showers, count));
    const auto ursids = std::find_if(showers.begin(), showers.begin() + count,
                                       [](const CMeteorShower& s) { return s.m_name == QStringLiteral("Ursids"); });
    ASSERT_NE(ursids, showers.begin() + count);
    EXPECT_EQ(ursids->m_maxMonth, 12);
    EXPECT_EQ(ursids->m_maxDay, 22);
    EXPECT_EQ(ursids->m_dec, 75);
    // The others as they were, line for line.
    for (const QByteArray& line : LinesOf(original))
        EXPECT_TRUE(LinesOf(ReadBytes(path)).contains(line)) << line.constData();

    // A month the list does not know shows nothing; OK stores 0.
    CMeteorShower odd = CMeteorShowerCatDlg::DefaultShower();
    odd.m_beginMonth = 13;
    CMeteorShowerDataDlg data(odd);
    EXPECT_EQ(data.Fields().beginMonth->currentIndex(), -1);
    data.accept();
    EXPECT_EQ(data.Shower().m_beginMonth, 0);
}

namespace {

// One of the three catalogue editors, as the damaged-file tests drive it.
struct SEditorCase {
    const char* what;
    QString (*path)(bool forWriting);
    const char* damaged;  // every line unreadable
    int unreadLines;      // in that file
    const char* unicode;  // saved by an editor as UTF-16 with a byte-order mark
    const char* original; // the same catalogue in the code page
    std::function<std::unique_ptr<CRecordListDlg>()> open;
    // Scripts the record editor of an Add: named `name`, otherwise the
    // defaults, then OK.
    std::function<void(CModalScript&, const QString& name)> fillNew;
    // The names of the records the reader finds in the file.
    std::function<QStringList(const QString& path)> namesIn;
    // The catalogue as the document reads it at the start and again after
    // the editor's OK; returns its records.
    std::function<int()> documentRead;
};

template <typename Record, typename Read>
QStringList NamesOfRecords(Read read, const QString& path)
{
    std::vector<Record> records;
    int count = 0;
    read(path, records, count);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.push_back(records[static_cast<std::size_t>(i)].m_name);
    return names;
}

std::vector<SEditorCase> EditorCases()
{
    return {
        {"asteroids", &CAsteroidCatalog::GetPath, "Asteroids damaged.txt", 3, "Asteroids UTF-16LE.txt",
         "Asteroids published.txt", [] { return std::make_unique<CAsteroidCatDlg>(); },
         [](CModalScript& script, const QString& name) {
             script.Then<CAsteroidElemsDlg>([name](CAsteroidElemsDlg& editor) {
                 editor.NameField()->setText(name);
                 editor.accept();
             });
         },
         [](const QString& path) {
             return NamesOfRecords<CAsteroidElems>(
                 [](const QString& p, auto& r, int& c) { return CAsteroidCatalog::Read(p, r, c); }, path);
         },
         [] {
             // As the document's catalogue: left for later at the start
             // (read at once when the file looks damaged), read when first
             // needed.
             CAsteroidCatalog catalog(QProcess::nullDevice());
             catalog.ReloadWhenNeeded();
             return catalog.Count();
         }},
        {"comets", &CCometCatalog::GetPath, "Comets damaged.txt", 4, "Comets UTF-16LE.txt", "Comets published.txt",
         [] { return std::make_unique<CCometCatDlg>(); },
         [](CModalScript& script, const QString& name) {
             script.Then<CCometElemsDlg>([name](CCometElemsDlg& editor) {
                 editor.NameField()->setText(name);
                 editor.accept();
             });
         },
         [](const QString& path) {
             return NamesOfRecords<CCometElems>(
                 [](const QString& p, auto& r, int& c) { return CCometCatalog::Read(p, r, c); }, path);
         },
         [] {
             CCometCatalog catalog(QProcess::nullDevice());
             catalog.ReloadWhenNeeded();
             return catalog.Count();
         }},
        {"meteor showers", &GetMeteorShowerFilePath, "Meteor Showers damaged.txt", 6, "Meteor Showers UTF-16LE.txt",
         "Meteor Showers.txt", [] { return std::make_unique<CMeteorShowerCatDlg>(); },
         [](CModalScript& script, const QString& name) {
             script.Then<CMeteorShowerDataDlg>([name](CMeteorShowerDataDlg& editor) {
                 editor.Fields().name->setText(name);
                 editor.accept();
             });
         },
         [](const QString& path) {
             return NamesOfRecords<CMeteorShower>(
                 [](const QString& p, auto& r, int& c) { return ReadMeteorShowerFile(p, r, c); }, path);
         },
         [] {
             std::vector<CMeteorShower> showers;
             int count = 0;
             ReadMeteorShowerFile(showers, count);
             return count;
         }},
    };
}

// Adds a record named `name` through Add and the record editor.
void AddRecord(const SEditorCase& editor, CRecordListDlg& dlg, const QString& name)
{
    CModalScript script;
    editor.fillNew(script, name);
    dlg.OnAdd();
    EXPECT_TRUE(script.Done()) << editor.what;
}

} // namespace

// A catalogue damaged as a whole (here saved as UTF-16 without a byte-order
// mark) lists none of its lines. Saving it would drop them: OK asks first,
// saying how many lines, and No leaves the file as it was, byte for byte,
// with the dialog open; Yes writes the records of the list, and nothing else.
TEST(CatalogEditors, SavingOverADamagedFileAsksBeforeDroppingItsLines)
{
    for (const SEditorCase& editor : EditorCases()) {
        ForgetSaidDamage();
        const QString path = editor.path(true);
        const QByteArray damaged = Fixture(editor.damaged);
        WriteBytes(path, damaged);

        CMessageRecorder no(IDNO);
        const std::unique_ptr<CRecordListDlg> dlg = editor.open();
        dlg->show();
        EXPECT_EQ(dlg->ListNames(), QStringList()) << editor.what;
        AddRecord(editor, *dlg, QStringLiteral("Added"));
        no.Clear();
        dlg->accept();
        EXPECT_TRUE(dlg->isVisible()) << editor.what;
        EXPECT_EQ(ReadBytes(path), damaged) << editor.what;
        ASSERT_EQ(no.Ids(), std::vector<int>{16619}) << editor.what;
        const SMessage& question = no.Messages().front();
        EXPECT_EQ(question.buttons, MessageButtons::YesNoDefaultNo) << editor.what;
        EXPECT_TRUE(question.text.contains(path)) << editor.what;
        EXPECT_TRUE(question.text.contains(QStringLiteral("%1 of its lines").arg(editor.unreadLines)))
            << qPrintable(question.text);

        CMessageRecorder yes(IDYES);
        dlg->accept();
        EXPECT_EQ(yes.Ids(), std::vector<int>{16619}) << editor.what;
        EXPECT_FALSE(dlg->isVisible()) << editor.what;
        yes.Clear();
        EXPECT_EQ(editor.namesIn(path), QStringList{QStringLiteral("Added")}) << editor.what;
        EXPECT_TRUE(yes.Messages().empty()) << editor.what << ": the file reads whole";
    }
}

// A catalogue saved as UTF-16 with a byte-order mark (as `iconv -t utf-16`
// or a Windows editor writes it) is no damaged file: the editor lists every
// record, and OK writes them back in the code page, the unchanged ones as
// the lines of the code-page catalogue they came from.
TEST(CatalogEditors, ACatalogueSavedAsUnicodeOpensWholeAndSavesInTheCodePage)
{
    for (const SEditorCase& editor : EditorCases()) {
        ForgetSaidDamage();
        const QString path = editor.path(true);
        WriteBytes(path, Fixture(editor.unicode));
        const QStringList originalNames = editor.namesIn(FixturePath(QStringLiteral("user/")
                                                                     + QString::fromLatin1(editor.original)));
        CMessageRecorder messages;
        const std::unique_ptr<CRecordListDlg> dlg = editor.open();
        dlg->show();
        QStringList listed = dlg->ListNames();
        QStringList expected = originalNames;
        listed.sort();
        expected.sort();
        EXPECT_EQ(listed, expected) << editor.what;
        AddRecord(editor, *dlg, QStringLiteral("Added"));
        dlg->accept();
        EXPECT_FALSE(dlg->isVisible()) << editor.what;
        EXPECT_TRUE(messages.Messages().empty()) << editor.what;

        const QByteArray written = ReadBytes(path);
        EXPECT_FALSE(written.contains('\0')) << editor.what;
        const QList<QByteArray> lines = LinesOf(written);
        QList<QByteArray> originalLines = LinesOf(Fixture(editor.original));
        if (editor.path == &GetMeteorShowerFilePath)
            originalLines.removeFirst(); // the header, which the writer writes anew
        for (const QByteArray& line : originalLines)
            EXPECT_TRUE(lines.contains(line)) << editor.what << ": " << line.constData();
        EXPECT_EQ(editor.namesIn(path).size(), originalNames.size() + 1) << editor.what;
    }
}

// A catalogue most of whose lines are records keeps the rest as entries of
// their own: OK writes those lines back as they were.
TEST(CatalogEditors, AMostlyReadableFileKeepsItsUnreadLines)
{
    const SEditorCase asteroids = EditorCases()[0];
    const QString path = asteroids.path(true);
    WriteBytes(path, Fixture("Asteroids faults.txt"));
    const QByteArray shortLine = "        12.34  0.15 K249B  20.00000   30.00000";
    const QByteArray junk = "        ab.cd  nan  K249B  ab.cdefg   30.00000   40.00000   50.00000  1.5000000";
    ASSERT_TRUE(LinesOf(ReadBytes(path)).contains(shortLine));
    ASSERT_TRUE(LinesOf(ReadBytes(path)).contains(junk));

    CMessageRecorder messages;
    const std::unique_ptr<CRecordListDlg> dlg = asteroids.open();
    AddRecord(asteroids, *dlg, QStringLiteral("Added"));
    dlg->accept();
    EXPECT_TRUE(messages.Messages().empty());
    const QList<QByteArray> lines = LinesOf(ReadBytes(path));
    EXPECT_TRUE(lines.contains(shortLine));
    EXPECT_TRUE(lines.contains(junk));
    EXPECT_TRUE(asteroids.namesIn(path).contains(QStringLiteral("Added")));
}

// From the start to the editor's OK and the document's reading after it, a
// damaged catalogue is said once: at the start. Its editor and the reading
// after OK do not say it again; what OK asks, and a write that fails, are
// said.
TEST(CatalogEditors, ADamagedCatalogueIsSaidOnceFromTheStartToOK)
{
    for (const SEditorCase& editor : EditorCases()) {
        const QString path = editor.path(true);
        const QByteArray damaged = Fixture(editor.damaged);
        WriteBytes(path, damaged);
        ForgetSaidDamage(); // the start
        CMessageRecorder messages(IDYES);
        EXPECT_EQ(editor.documentRead(), 0) << editor.what;
        EXPECT_EQ(messages.Ids(), std::vector<int>{16395}) << editor.what;

        // Opened and closed with OK, nothing changed: nothing written.
        {
            const std::unique_ptr<CRecordListDlg> dlg = editor.open();
            dlg->accept();
        }
        editor.documentRead();
        EXPECT_EQ(messages.Ids(), std::vector<int>{16395}) << editor.what;
        EXPECT_EQ(ReadBytes(path), damaged) << editor.what;

        // A write that fails is a fault of its own.
        {
            const std::unique_ptr<CRecordListDlg> dlg = editor.open();
            dlg->show();
            AddRecord(editor, *dlg, QStringLiteral("Added"));
            {
                CFullDisk full;
                dlg->accept();
            }
            EXPECT_EQ(messages.Ids(), (std::vector<int>{16395, 16619, 16390})) << editor.what;
            EXPECT_TRUE(dlg->isVisible()) << editor.what;
            EXPECT_EQ(ReadBytes(path), damaged) << editor.what;

            // Saved: the file is whole, and the document reads it so.
            dlg->accept();
            EXPECT_FALSE(dlg->isVisible()) << editor.what;
        }
        EXPECT_EQ(editor.documentRead(), 1) << editor.what;
        EXPECT_EQ(messages.Ids(), (std::vector<int>{16395, 16619, 16390, 16619})) << editor.what;
    }
}

namespace {

// An editor of a user's file, as the unreadable-file tests drive it: the
// three catalogue editors and the list of places.
struct SListEditorCase {
    const char* what;
    QString (*path)(bool forWriting);
    const char* original; // a file the editor reads whole
    std::function<std::unique_ptr<CRecordListDlg>()> open;
    std::function<void(CModalScript&, const QString& name)> fillNew;
    std::function<QStringList(const QString& path)> namesIn;
};

std::vector<SListEditorCase> ListEditorCases()
{
    std::vector<SListEditorCase> cases;
    for (const SEditorCase& editor : EditorCases())
        cases.push_back({editor.what, editor.path, editor.original, editor.open, editor.fillNew, editor.namesIn});
    cases.push_back({"places", &GetLocationsFilePath, "Locations.dat",
                     [] { return std::make_unique<CLocationDlg>(SLocationSet{}, 0); },
                     [](CModalScript& script, const QString& name) {
                         script.Then<CLocPropsDlg>([name](CLocPropsDlg& props) {
                             props.Fields().name->setText(name);
                             props.accept();
                         });
                     },
                     [](const QString& path) {
                         std::vector<SLocationRecord> records;
                         int count = 0;
                         ReadLocationsFile(path, records, count);
                         QStringList names;
                         for (int i = 0; i < count; ++i)
                             names.push_back(records[static_cast<std::size_t>(i)].Name());
                         return names;
                     }});
    return cases;
}

void AddRecord(const SListEditorCase& editor, CRecordListDlg& dlg, const QString& name)
{
    CModalScript script;
    editor.fillNew(script, name);
    dlg.OnAdd();
    EXPECT_TRUE(script.Done()) << editor.what;
}

bool IsNamedPipe(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

// A file the editor could not read at all lists nothing, and saving would
// replace all of it: OK asks first, naming the file, and No leaves the file
// as it was with the dialog open; Yes writes the list. Such a file is one
// the user may not read, or a named pipe in the file's place; a file that is
// not there loses nothing, and nothing is asked.
TEST(CatalogEditors, SavingOverAFileThatCouldNotBeReadAsksFirst)
{
    for (const SListEditorCase& editor : ListEditorCases()) {
        const QString path = editor.path(true);
        for (const bool pipe : {false, true}) {
            const std::string what = std::string(editor.what) + (pipe ? ", a named pipe" : ", refused");
            const QByteArray original = Fixture(editor.original);
            QFile::remove(path);
            std::optional<CUnreadableFile> refused;
            if (pipe) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << what;
            } else {
                WriteBytes(path, original);
                refused.emplace(path);
            }

            CMessageRecorder no(IDNO);
            const std::unique_ptr<CRecordListDlg> dlg = editor.open();
            dlg->show();
            EXPECT_EQ(no.Ids(), std::vector<int>{16387}) << what;
            EXPECT_EQ(dlg->ListNames(), QStringList()) << what;
            AddRecord(editor, *dlg, QStringLiteral("Added"));
            no.Clear();
            dlg->accept();
            EXPECT_TRUE(dlg->isVisible()) << what;
            if (pipe)
                EXPECT_TRUE(IsNamedPipe(path)) << what;
            else
                EXPECT_EQ(ReadBytes(path), original) << what;
            ASSERT_EQ(no.Ids(), std::vector<int>{16618}) << what;
            const SMessage& question = no.Messages().front();
            EXPECT_EQ(question.buttons, MessageButtons::YesNoDefaultNo) << what;
            EXPECT_TRUE(question.text.contains(path)) << what;

            CMessageRecorder yes(IDYES);
            dlg->accept();
            EXPECT_EQ(yes.Ids(), std::vector<int>{16618}) << what;
            EXPECT_FALSE(dlg->isVisible()) << what;
            refused.reset();
            EXPECT_EQ(editor.namesIn(path), QStringList{QStringLiteral("Added")}) << what;
        }

        // No file at all: said at the opening, and saved without a question.
        QFile::remove(path);
        CMessageRecorder messages(IDNO);
        const std::unique_ptr<CRecordListDlg> dlg = editor.open();
        dlg->show();
        AddRecord(editor, *dlg, QStringLiteral("New"));
        dlg->accept();
        EXPECT_FALSE(dlg->isVisible()) << editor.what;
        EXPECT_EQ(messages.Ids(), std::vector<int>{16387}) << editor.what;
        EXPECT_EQ(editor.namesIn(path), QStringList{QStringLiteral("New")}) << editor.what;
    }
}

// A NUL byte is the file's as much as any other: in a line that holds no
// record and in the columns of a record the reader does not use, it goes back
// to the file as it was, and the record reads as without it.
TEST(CatalogEditors, NulBytesGoBackToTheFileAsTheyWere)
{
    for (const SEditorCase& editor : EditorCases()) {
        ForgetSaidDamage();
        const QString path = editor.path(true);
        QList<QByteArray> lines = LinesOf(Fixture(editor.original));
        const int first = editor.path == &GetMeteorShowerFilePath ? 1 : 0; // past the header
        const QByteArray record = lines[first] + QByteArray("\0 kept", 6);
        const QByteArray unread("No record\0 here", 15);
        lines[first] = record;
        lines.push_back(unread);
        WriteBytes(path, lines.join("\r\n") + "\r\n");
        const QStringList names = editor.namesIn(FixturePath(QStringLiteral("user/")
                                                             + QString::fromLatin1(editor.original)));

        CMessageRecorder messages;
        const std::unique_ptr<CRecordListDlg> dlg = editor.open();
        dlg->show();
        for (const QString& name : names)
            EXPECT_TRUE(dlg->ListNames().contains(name)) << editor.what << ": " << qPrintable(name);
        AddRecord(editor, *dlg, QStringLiteral("Added"));
        dlg->accept();
        EXPECT_FALSE(dlg->isVisible()) << editor.what;
        EXPECT_TRUE(messages.Messages().empty()) << editor.what;

        const QList<QByteArray> written = LinesOf(ReadBytes(path));
        EXPECT_TRUE(written.contains(record)) << editor.what;
        EXPECT_TRUE(written.contains(unread)) << editor.what;
        EXPECT_TRUE(editor.namesIn(path).contains(QStringLiteral("Added"))) << editor.what;
    }
}
