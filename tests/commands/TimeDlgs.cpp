#include "Constants.h"
#include "DialogFields.h"
#include "TestSupport.h"
#include "TimeDlgAnimStep.h"
#include "TimeDlgDateTime.h"
#include "TimeDlgJulianDate.h"
#include "TimeDlgSiderealTime.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The fields Tab visits after `start`, in order: the focus chain's widgets
// that take the focus by Tab (a spin box's own edit stands for the box).
std::vector<QWidget*> TabWalk(QWidget* dialog, QWidget* start, int count)
{
    std::vector<QWidget*> walk;
    QWidget* widget = start->focusProxy() ? start->focusProxy() : start;
    while (static_cast<int>(walk.size()) < count) {
        widget = widget->nextInFocusChain();
        if (widget == start || widget == dialog)
            break;
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(dialog) || !widget->isEnabled())
            continue;
        QWidget* field = widget;
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
            field = spin;
        if (field != start && (walk.empty() || walk.back() != field))
            walk.push_back(field);
    }
    return walk;
}

QString RowText(const CDateTimeDlg& dlg)
{
    QString text;
    for (QWidget* widget : dlg.DateRow()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            text += label->text();
        else if (widget == dlg.MonthField())
            text += QStringLiteral("M");
        else if (widget == dlg.DayField())
            text += QStringLiteral("D");
        else if (widget == dlg.YearField())
            text += QStringLiteral("Y");
        else if (widget == dlg.EraBox())
            text += QStringLiteral("E");
    }
    return text;
}

} // namespace

TEST(TimeDlgs, DateFieldsFollowTheUsersFormat)
{
    struct Case {
        int dateFormat;
        const char* separator;
        const char* row;
    };
    const Case cases[] = {
        {0, "/", "M/D/YE"},
        {1, ".", "D.M.YE"},
        {2, "-", "YE-M-D"},
    };
    for (const Case& c : cases) {
        SDateTimeFormat format;
        format.dateFormat = c.dateFormat;
        format.dateSeparator = QString::fromLatin1(c.separator);
        format.timeFormat = 1;
        CLocTimeDlg dlg(format);
        EXPECT_EQ(RowText(dlg), QString::fromLatin1(c.row)) << c.dateFormat;
    }

    // Day/month/year: Tab walks day, month, year, era, then the time.
    SDateTimeFormat format;
    format.dateFormat = 1;
    format.dateSeparator = QStringLiteral(".");
    CLocTimeDlg dlg(format);
    const std::vector<QWidget*> walk = TabWalk(&dlg, dlg.DayField(), 6);
    const std::vector<QWidget*> expected = {dlg.MonthField(), dlg.YearField(), dlg.EraBox(),
                                            dlg.HourField(), dlg.MinuteField(), dlg.SecondField()};
    EXPECT_EQ(walk, expected);
}

TEST(TimeDlgs, ClocksErasAndRanges)
{
    SDateTimeFormat twelve;
    twelve.timeFormat = 0;
    twelve.eraAbbrevs = true;
    CLocTimeDlg local(twelve);
    EXPECT_TRUE(local.IsTwelveHour());
    EXPECT_TRUE(local.AmPmBox()->isVisibleTo(&local));
    EXPECT_EQ(local.HourField()->Low(), 1);
    EXPECT_EQ(local.HourField()->High(), 12);
    EXPECT_EQ(local.EraBox()->itemText(0), QStringLiteral("BCE"));

    SDateTimeFormat day;
    day.timeFormat = 1;
    CLocTimeDlg local24(day);
    EXPECT_FALSE(local24.AmPmBox()->isVisibleTo(&local24));
    EXPECT_EQ(local24.HourField()->High(), 23);
    EXPECT_EQ(local24.EraBox()->itemText(1), QStringLiteral("AD"));

    // The universal time dialog keeps the 24-hour clock whatever the format.
    struct Case {
        const char* what;
        std::function<void(CDateTimeDlg&)> set;
        int message;
        QString text;
    };
    const Case cases[] = {
        {"hour 24", [](CDateTimeDlg& d) { d.HourField()->SetValue(24); }, 61714,
         QStringLiteral("Enter an integer between 0 and 23.")},
        {"year 0", [](CDateTimeDlg& d) { d.YearField()->SetValue(0); }, 61714,
         QStringLiteral("Enter an integer between 1 and 15000.")},
        {"month 13", [](CDateTimeDlg& d) { d.MonthField()->SetValue(13); }, 61714, {}},
        {"empty minute", [](CDateTimeDlg& d) { d.MinuteField()->Edit()->clear(); }, 61712, {}},
        {"year 15000 BC", [](CDateTimeDlg& d) { d.YearField()->SetValue(15000); d.EraBox()->setCurrentIndex(0); }, 0, {}},
        {"31 April", [](CDateTimeDlg& d) { d.MonthField()->SetValue(4); d.DayField()->SetValue(31); }, 0, {}},
    };
    for (const Case& c : cases) {
        CMessageRecorder messages;
        CUnivTimeDlg dlg(twelve);
        EXPECT_FALSE(dlg.IsTwelveHour());
        dlg.SetFields(FieldsFromTime(CDateTime{CDateTime::kUniversal, 2024, 6, 1, 13, 0, 0}, false));
        c.set(dlg);
        dlg.accept();
        EXPECT_EQ(messages.Ids(), c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.what;
        if (!c.text.isEmpty() && !messages.Messages().empty()) {
            EXPECT_EQ(messages.Messages()[0].text, c.text) << c.what;
        }
        EXPECT_EQ(dlg.result(), c.message ? QDialog::Rejected : QDialog::Accepted) << c.what;
    }
    // The fields only take digits, and the arrows wrap round.
    CUnivTimeDlg dlg(day);
    QString text = QStringLiteral("1a");
    int pos = 0;
    EXPECT_EQ(dlg.HourField()->validate(text, pos), QValidator::Invalid);
    dlg.MonthField()->SetValue(12);
    dlg.MonthField()->stepBy(1);
    int month = 0;
    ASSERT_TRUE(dlg.MonthField()->Value(month));
    EXPECT_EQ(month, 1);
}

TEST(TimeDlgs, SiderealJulianDateAndAnimationStep)
{
    auto radians = [](double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * kPi / 12.0; };
    {
        CMessageRecorder messages;
        CSidTimeDlg dlg(radians(23, 59, 59.6));
        int h = -1, m = -1, s = -1;
        dlg.HoursField()->Value(h);
        dlg.MinutesField()->Value(m);
        dlg.SecondsField()->Value(s);
        EXPECT_EQ(h * 10000 + m * 100 + s, 0);
        dlg.HoursField()->SetValue(24);
        dlg.accept();
        EXPECT_EQ(messages.Ids(), std::vector<int>{61714});
        dlg.HoursField()->SetValue(6);
        dlg.MinutesField()->SetValue(30);
        dlg.accept();
        EXPECT_NEAR(dlg.Radians(), radians(6, 30, 0), 1e-12);
    }
    {
        CMessageRecorder messages;
        CJulDateDlg dlg(2451545.1234567);
        EXPECT_EQ(dlg.Field()->text(), QStringLiteral("2451545.123457"));
        dlg.Field()->setText(QStringLiteral("7200062.6"));
        dlg.accept();
        dlg.Field()->setText(QStringLiteral("J2000"));
        dlg.accept();
        EXPECT_EQ(messages.Ids(), (std::vector<int>{61715, 61713}));
        EXPECT_EQ(messages.Messages()[0].text, QStringLiteral("Enter a number between -3757326.5 and 7200062.5."));
        dlg.Field()->setText(QStringLiteral(" 2460000.5 "));
        dlg.accept();
        EXPECT_EQ(dlg.JulianDate(), 2460000.5);
    }
    {
        CMessageRecorder messages;
        CAnimTimeStepDlg dlg(SAnimStep{10, 3, 1, 2.5});
        EXPECT_EQ(dlg.UnitBox()->currentText(), QStringLiteral("Days"));
        EXPECT_TRUE(dlg.EveryButton()->isChecked());
        // The factor's arrows stop at the ends.
        dlg.FactorField()->SetValue(9999);
        dlg.FactorField()->stepBy(1);
        int factor = 0;
        dlg.FactorField()->Value(factor);
        EXPECT_EQ(factor, 9999);
        for (const char* bad : {"0", "10000"}) {
            dlg.FactorField()->Edit()->setText(QString::fromLatin1(bad));
            dlg.accept();
        }
        dlg.FactorField()->SetValue(5);
        dlg.UpdateField()->setText(QStringLiteral("999.5"));
        dlg.accept();
        EXPECT_EQ(messages.Ids(), (std::vector<int>{61714, 61714, 61715}));
        dlg.UpdateField()->setText(QStringLiteral("999"));
        dlg.UnitBox()->setCurrentIndex(9);
        dlg.QuicklyButton()->setChecked(true);
        dlg.accept();
        EXPECT_EQ(dlg.Step().factor, 5);
        EXPECT_EQ(dlg.Step().units, 9);
        EXPECT_EQ(dlg.Step().updateType, 0);
        EXPECT_EQ(dlg.Step().update, 999.0);
    }
}
