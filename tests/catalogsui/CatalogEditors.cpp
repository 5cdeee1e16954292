#include "DateTime.h"
#include "EditorTestSupport.h"
#include "MeteorShowerCatDlg.h"
#include "MeteorShowerDataDlg.h"
#include "ModalDialogs.h"
#include "OrbitCatDlg.h"
#include "OrbitElemsDlg.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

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
    comet.m_eccentricity = 3.356;
    comet.m_absoluteMagnitude = -2.0;
    const Case cometCases[] = {
        {"unchanged: e above 2, H below 0", [](COrbitElemsDlg&) {}, 0},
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
