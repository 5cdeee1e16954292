// The path dialog and the path commands of the chart's context menu.

#include "PathDlg.h"

#include "DialogFields.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr SObjectRef kVenus {ObjectSolarSystem, 2};
constexpr SObjectRef kMars {ObjectSolarSystem, 4};
constexpr double kMinute = 1.0 / 1440.0;

// Runs `answer` on the path dialog once it is open.
void AnswerPathDialog(std::function<void(CPathDlg&)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)] {
        auto* dialog = qobject_cast<CPathDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

// The number a field holds; -1 when it holds none.
int FieldValue(const CSpinEdit* field)
{
    int value = -1;
    return field->Value(value) ? value : -1;
}

// The numbers and flags the dialog shows, in the order of its fields.
std::vector<int> Shown(const CPathDlg& dialog)
{
    std::vector<int> shown;
    for (int field = 0; field < CPathDlg::kNumberCount; ++field)
        shown.push_back(FieldValue(dialog.NumberField(field)));
    for (int box = 0; box < 4; ++box)
        shown.push_back(dialog.LabelBox(box)->isChecked() ? 1 : 0);
    for (int type = 0; type < 2; ++type) {
        if (dialog.PathTypeButton(type)->isChecked())
            shown.push_back(type);
    }
    return shown;
}

std::vector<int> Header(const SPath& path)
{
    return {path.numPositions, path.intervalDays, path.intervalHours, path.intervalMinutes, path.markEvery,
            path.labelEvery,   path.labelAngle,   path.labelDate,     path.labelTime,       path.labelMag,
            path.labelDist,    path.pathType};
}

class PathCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        view.SetDocument(&doc);
    }

    COrbeluneDoc doc;
    COrbeluneView view;
};

} // namespace

TEST_F(PathCommands, AddPathOnMarsStartsFromTheDefaults)
{
    QString caption;
    QString name;
    std::vector<int> shown;
    AnswerPathDialog([&](CPathDlg& dialog) {
        caption = dialog.windowTitle();
        name = dialog.ObjectNameLabel()->text();
        shown = Shown(dialog);
        dialog.accept();
    });
    EditPath(doc, view, kMars, QStringLiteral("Add Path"), nullptr);

    EXPECT_EQ(caption, QStringLiteral("Add Path"));
    EXPECT_EQ(name, QStringLiteral("Mars"));
    // 31 positions a day apart, a mark at each, a label with the date and
    // the time at every fifth mark, equatorial.
    EXPECT_EQ(shown, std::vector<int>({31, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0}));
    ASSERT_EQ(doc.m_paths.size(), 1u);
    const SPath& path = *doc.m_paths.front();
    EXPECT_EQ(path.objectType, ObjectSolarSystem);
    EXPECT_EQ(path.objectIndex, 4);
    EXPECT_EQ(Header(path), shown);
    EXPECT_EQ(path.posJd[0], doc.m_jd);
    EXPECT_NEAR(path.posJd[30] - path.posJd[0], 30.0, kMinute);
}

TEST_F(PathCommands, EditPathShowsThePathAndReplacesItOnOk)
{
    doc.AddPath({kMars.type, kMars.index, 10, 2, 6, 30, 2, 3, 45, 0, 1, 1, 0, 1});
    doc.AddPath({kVenus.type, kVenus.index, 5, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0});
    const SPath* mars = doc.m_paths.front().get();

    // Cancel leaves the path as it was, record and all.
    std::vector<int> shown;
    AnswerPathDialog([&](CPathDlg& dialog) {
        shown = Shown(dialog);
        dialog.NumberField(0)->SetValue(99);
        dialog.reject();
    });
    EditPath(doc, view, kMars, QStringLiteral("Edit Path"), nullptr);
    EXPECT_EQ(shown, std::vector<int>({10, 2, 6, 30, 2, 3, 45, 0, 1, 1, 0, 1}));
    ASSERT_EQ(doc.m_paths.size(), 2u);
    EXPECT_EQ(doc.m_paths.front().get(), mars);
    EXPECT_EQ(Header(*mars), shown);

    // OK: the object keeps one path, the edited one, now last in the list.
    // An interval of nothing is allowed and puts every position at one instant.
    AnswerPathDialog([](CPathDlg& dialog) {
        dialog.NumberField(0)->SetValue(4);
        dialog.NumberField(1)->SetValue(0);
        dialog.NumberField(2)->SetValue(0);
        dialog.NumberField(3)->SetValue(0);
        dialog.LabelBox(3)->setChecked(true);
        dialog.PathTypeButton(0)->setChecked(true);
        dialog.accept();
    });
    EditPath(doc, view, kMars, QStringLiteral("Edit Path"), nullptr);
    ASSERT_EQ(doc.m_paths.size(), 2u);
    EXPECT_EQ(doc.m_paths.front()->objectIndex, kVenus.index);
    const SPath& edited = *doc.m_paths.back();
    EXPECT_EQ(edited.objectIndex, kMars.index);
    EXPECT_EQ(Header(edited), std::vector<int>({4, 0, 0, 0, 2, 3, 45, 0, 1, 1, 1, 0}));
    EXPECT_EQ(edited.posJd[0], doc.m_jd);
    EXPECT_EQ(edited.posJd[3], doc.m_jd);
    EXPECT_EQ(edited.posCoord1[3], edited.posCoord1[0]);
}

TEST_F(PathCommands, NoDialogForAnObjectWithoutPaths)
{
    // Planetary moons, stars and the Sun-and-planet kind beyond Pluto have no
    // path; nothing is shown and nothing added.
    for (const SObjectRef object : {SObjectRef {ObjectPlanetMoon, 14}, SObjectRef {ObjectStar, 0},
                                    SObjectRef {ObjectSolarSystem, 10}, SObjectRef {ObjectAsteroid, 0}}) {
        EXPECT_FALSE(CanHavePath(doc, object));
        EditPath(doc, view, object, QStringLiteral("Add Path"), nullptr);
    }
    EXPECT_TRUE(doc.m_paths.empty());
    EXPECT_EQ(PathObjectName(doc, {ObjectSolarSystem, 0}), QStringLiteral("Sun"));
    EXPECT_EQ(PathObjectName(doc, {ObjectSolarSystem, 3}), QStringLiteral("Moon"));
    EXPECT_EQ(PathObjectName(doc, {ObjectSolarSystem, 9}), QStringLiteral("Pluto"));
}

TEST_F(PathCommands, DeleteAndPathPositionTime)
{
    doc.AddPath({kMars.type, kMars.index, 10, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0});
    const double jd = doc.m_paths.front()->posJd[7];
    doc.m_timeUseClock = true;
    doc.Animation().Play(1);
    SetTimeToPathPosition(doc, view, jd);
    EXPECT_EQ(doc.m_jd, jd);
    // A followed clock would replace the instant at its next update: it is
    // switched off; a running animation goes on from the instant.
    EXPECT_FALSE(doc.m_timeUseClock);
    EXPECT_TRUE(doc.Animation().IsRunning());
    doc.Animation().Stop();

    DeletePath(doc, view, kVenus);
    EXPECT_EQ(doc.m_paths.size(), 1u);
    DeletePath(doc, view, kMars);
    EXPECT_TRUE(doc.m_paths.empty());
}

TEST(PathDlg, FieldsKeepTheirRanges)
{
    CPathDlg dialog;
    // The constructor chooses neither path type.
    EXPECT_EQ(dialog.m_pathType, -1);
    dialog.UpdateData(false);
    EXPECT_FALSE(dialog.PathTypeButton(0)->isChecked());
    EXPECT_FALSE(dialog.PathTypeButton(1)->isChecked());

    struct SRange {
        int minimum;
        int maximum;
        bool wraps;
    };
    // Positions, days, hours, minutes, mark step, label step, label angle.
    const SRange ranges[CPathDlg::kNumberCount] = {{2, 999, false}, {0, 999, false}, {0, 23, true}, {0, 59, true},
                                                   {0, 999, false}, {0, 999, false}, {0, 359, true}};
    for (int field = 0; field < CPathDlg::kNumberCount; ++field) {
        CSpinEdit* spin = dialog.NumberField(field);
        EXPECT_EQ(spin->Low(), ranges[field].minimum) << field;
        EXPECT_EQ(spin->High(), ranges[field].maximum) << field;
        spin->SetValue(ranges[field].maximum);
        spin->stepBy(1);
        EXPECT_EQ(FieldValue(spin), ranges[field].wraps ? ranges[field].minimum : ranges[field].maximum) << field;
        // Digits only.
        QString text = QStringLiteral("1x");
        int pos = 0;
        EXPECT_EQ(spin->validate(text, pos), QValidator::Invalid) << field;
    }
}

TEST(PathDlg, OkRefusesANumberOutsideItsFieldAndStaysOnIt)
{
    struct SCase {
        int field;
        const char* typed;
        int message;
        const char* text;
    };
    const SCase cases[] = {
        {2, "24", 61714, "Enter an integer between 0 and 23."},
        {0, "1", 61714, "Enter an integer between 2 and 999."},
        {0, "1000", 61714, "Enter an integer between 2 and 999."},
        {1, "1000", 61714, "Enter an integer between 0 and 999."},
        {3, "60", 61714, "Enter an integer between 0 and 59."},
        {4, "1000", 61714, "Enter an integer between 0 and 999."},
        {5, "1000", 61714, "Enter an integer between 0 and 999."},
        {6, "360", 61714, "Enter an integer between 0 and 359."},
        {3, "", 61712, "Enter an integer."},
    };
    for (const SCase& c : cases) {
        CPathDlg dialog;
        dialog.m_positions = 31;
        dialog.m_intervalDays = 1;
        dialog.m_labelStep = 5;
        dialog.UpdateData(false);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Typed as the user types: the field takes every digit.
        CSpinEdit* field = dialog.NumberField(c.field);
        field->setFocus();
        field->Edit()->selectAll();
        if (*c.typed == 0)
            QTest::keyClick(field->Edit(), Qt::Key_Delete);
        else
            QTest::keyClicks(field->Edit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.typed)) << c.typed;

        CMessageRecorder messages;
        dialog.accept();
        ASSERT_EQ(messages.Ids(), std::vector<int>{c.message}) << c.field << " " << c.typed;
        EXPECT_EQ(messages.Messages()[0].text, QString::fromLatin1(c.text));
        // Still open, on the refused field with its text selected, nothing stored.
        EXPECT_TRUE(dialog.isVisible()) << c.typed;
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(field->hasFocus()) << c.typed;
        EXPECT_EQ(field->Edit()->selectedText(), field->text());
        EXPECT_EQ(dialog.m_positions, 31);
        EXPECT_EQ(dialog.m_intervalHours, 0);
        dialog.reject();
    }
}
