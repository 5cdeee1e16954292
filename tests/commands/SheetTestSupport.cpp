#include "SheetTestSupport.h"

#include "DeltaT.h"
#include "FixedPropertyPage.h"
#include "Obliquity.h"
#include "PreferencesSheet.h"
#include "RegistryKey.h"
#include "SettingsSheets.h"
#include "SiderealTime.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// How long a driver waits for its dialog to appear before it gives up.
constexpr int kMaxPolls = 200;
constexpr int kPollMilliseconds = 5;

void Poll(std::function<bool()> tryDrive, int remaining)
{
    QTimer::singleShot(remaining == kMaxPolls ? 0 : kPollMilliseconds, [tryDrive, remaining] {
        if (tryDrive())
            return;
        if (remaining > 0)
            Poll(tryDrive, remaining - 1);
        else
            ADD_FAILURE() << "the dialog to drive never opened";
    });
}

} // namespace

void CSheetTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_previousFile = SettingsFile();
    Reset();
}

void CSheetTest::Reset()
{
    m_view.reset();
    m_doc.reset();
    SetSettingsFile(m_dir.filePath(QStringLiteral("settings%1.ini").arg(++m_settingsFiles)));
    ForgetSheetPages();
    ForgetPreferencesPage();

    m_doc = std::make_unique<COrbeluneDoc>();
    m_doc->SetDefaults();
    m_doc->SetDefaultPreferences();
    m_doc->SetDefaultColors();
    m_doc->SetDefaultFonts();
    m_doc->m_location.Set("Test", 0.0, 50.0 * kDegree, 0.0, 0.0, 0);
    const double jd = 2451545.0;
    m_doc->m_jd = jd;
    m_doc->m_jde = jd + DeltaT(jd);
    m_doc->m_siderealTime = SiderealTime(jd, m_doc->m_jde, m_doc->m_location.m_longitude);
    m_doc->m_obliquity = TrueObliquity(m_doc->m_jde);

    m_view = std::make_unique<COrbeluneView>();
    m_view->SetDocument(m_doc.get());
    m_view->OnInitialUpdate();
}

void CSheetTest::TearDown()
{
    m_view.reset();
    m_doc.reset();
    SetSettingsFile(m_previousFile);
}

QImage CSheetTest::Render(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    m_view->RenderToImage(image);
    return image;
}

double CSheetTest::StoredNumber(const QString& section, const QString& name, bool* found) const
{
    CRegistryKey key;
    bool present = false;
    double result = 0.0;
    if (CreateRegistryKey(key, section) && key.Contains(name)) {
        double number = 0.0;
        int integer = 0;
        if (key.Read(name, integer)) {
            present = true;
            result = integer;
        } else if (key.Read(name, number)) {
            present = true;
            result = number;
        }
    }
    if (found != nullptr)
        *found = present;
    return result;
}

int CSheetTest::StoredFontPoints(const QString& section, const QString& name) const
{
    CRegistryKey key;
    SLogFont font;
    if (!CreateRegistryKey(key, section) || !key.Read(name, font))
        return 0;
    return font.lfHeight;
}

void WhenSheetOpens(std::function<void(CFixedPropertySheet&)> drive)
{
    Poll(
        [drive] {
            auto* sheet = qobject_cast<CFixedPropertySheet*>(QApplication::activeModalWidget());
            if (sheet == nullptr || !sheet->isVisible())
                return false;
            drive(*sheet);
            return true;
        },
        kMaxPolls);
}

void WhenDialogOpens(std::function<void(QDialog&)> drive)
{
    // The dialog to drive is the newest modal one, above the sheet.
    QWidget* below = QApplication::activeModalWidget();
    Poll(
        [drive, below] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog == below || !dialog->isVisible())
                return false;
            drive(*dialog);
            return true;
        },
        kMaxPolls);
}

void PressOk(CFixedPropertySheet& sheet)
{
    sheet.OkButton()->click();
}

void PressCancel(CFixedPropertySheet& sheet)
{
    sheet.CancelButton()->click();
}

void ClickTab(CFixedPropertySheet& sheet, int index)
{
    QTabBar* bar = sheet.Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void TypeInto(QWidget* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    QLineEdit* line = qobject_cast<QLineEdit*>(edit);
    if (line == nullptr) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(edit))
            line = spin->findChild<QLineEdit*>();
    }
    ASSERT_NE(line, nullptr);
    line->selectAll();
    line->del();
    QTest::keyClicks(line, text);
}

QWidget* ControlOn(CFixedPropertySheet& sheet, int page, int id)
{
    CFixedPropertyPage* p = sheet.Page(page);
    return p != nullptr ? p->Control(id) : nullptr;
}
