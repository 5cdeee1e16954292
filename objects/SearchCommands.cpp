#include "SearchCommands.h"

#include "ChartTypes.h"
#include "MessageBox.h"
#include "OrbeluneDoc.h"
#include "SearchList.h"
#include "SearchListDlg.h"
#include "SearchRows.h"

#include <new>

namespace {

// "There isn’t enough memory. Quit other programs, and then try again."
constexpr int kMsgOutOfMemory = 16391;

// The planet list's rows of the two points.
constexpr int kAntisolarPointRow = 10;
constexpr int kEarthShadowRow = 11;

// The sheets' pages shown when they last closed, for this run only.
int g_starSheetPage = 0;
int g_deepSkySheetPage = 0;

SSearchChoice ChoiceOf(int result, const CSearchListPage& page, int type)
{
    SSearchChoice choice;
    if (result != static_cast<int>(SearchAction::Center) && result != static_cast<int>(SearchAction::Lock)
        && result != static_cast<int>(SearchAction::Properties))
        return choice;
    choice.action = static_cast<SearchAction>(result);
    choice.object = SObjectRef{type, page.m_selection};
    choice.name = page.m_selectedName;
    return choice;
}

// Builds the rows and runs the dialog; a failed allocation is reported and
// shows no dialog.
template <typename Build, typename Run>
SSearchChoice RunGuarded(Build build, Run run)
{
    try {
        auto rows = build();
        return run(std::move(rows));
    } catch (const std::bad_alloc&) {
        ShowMessage(kMsgOutOfMemory);
        return SSearchChoice{};
    }
}

SSearchChoice RunListDialog(const QString& caption, const QString& label, std::unique_ptr<CSearchList> list,
                            int buttons, int type, QWidget* parent)
{
    CSearchListDlg dlg(caption, std::move(list), label, buttons, parent);
    const int result = dlg.exec();
    return ChoiceOf(result, *dlg.Page(), type);
}

SSearchChoice RunSheet(CSearchSheet& sheet, int& rememberedPage, int type)
{
    sheet.SetActivePage(rememberedPage);
    const int result = sheet.exec();
    // Whatever closed it, the sheet opens on this page next time.
    rememberedPage = sheet.ActivePageIndex();
    const CSearchListPage* page = sheet.Page(rememberedPage);
    return page != nullptr ? ChoiceOf(result, *page, type) : SSearchChoice{};
}

bool RunPickList(const QString& caption, const QString& label, std::unique_ptr<CSearchList> list, int& selection,
                 QWidget* parent)
{
    CSearchListDlg dlg(caption, std::move(list), label, ButtonsNone, parent);
    dlg.Page()->SetStartObject(selection);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    selection = dlg.Page()->m_selection;
    return true;
}

} // namespace

void ActOnSearchChoice(const SSearchChoice& choice, CSearchActions& actions)
{
    switch (choice.action) {
    case SearchAction::Center:
        actions.CenterObject(choice.object);
        actions.AddSearchHistory(choice.name);
        break;
    case SearchAction::Lock:
        actions.LockObject(choice.object);
        actions.AddSearchHistory(choice.name);
        break;
    case SearchAction::Properties:
        // The two points of the planet list have no properties.
        if (choice.object.type != ObjectAntisolarPoint && choice.object.type != ObjectEarthShadow)
            actions.ShowProperties(choice.object);
        break;
    case SearchAction::None:
        break;
    }
}

SSearchChoice RunConstellationSearch(COrbeluneDoc& doc, QWidget* parent)
{
    return RunGuarded([&] { return BuildConstellationRows(doc); },
                      [&](std::vector<SConstellationSearchRow> rows) {
                          return RunListDialog(QStringLiteral("Constellation Search"), QStringLiteral("Co&nstellation:"),
                                               MakeConstellationList(std::move(rows)), ButtonsCenterOnly,
                                               ObjectConstellation, parent);
                      });
}

SSearchChoice RunAsterismSearch(COrbeluneDoc& doc, QWidget* parent)
{
    return RunGuarded([&] { return BuildAsterismRows(doc); },
                      [&](std::vector<SAsterismSearchRow> rows) {
                          return RunListDialog(QStringLiteral("Asterism Search"), QStringLiteral("Aste&rism:"),
                                               MakeAsterismList(std::move(rows)), ButtonsCenterOnly, ObjectAsterism,
                                               parent);
                      });
}

SSearchChoice RunStarSearch(COrbeluneDoc& doc, QWidget* parent)
{
    if (doc.m_starCatalog.Count() == 0)
        return SSearchChoice{};
    return RunGuarded([&] { return BuildStarRows(doc); },
                      [&](SStarSearchRows rows) {
                          CSearchSheet sheet(QStringLiteral("Star Search"), parent);
                          const QString label = QStringLiteral("&Star:");
                          sheet.AddPage(new CSearchListPage(MakeSearchRowList(SearchListKind::StarNames,
                                                                              std::move(rows.names)),
                                                            label, ButtonsAll),
                                        QStringLiteral("Names"));
                          sheet.AddPage(new CSearchListPage(MakeSearchRowList(SearchListKind::StarBayerLetters,
                                                                              std::move(rows.bayerLetters)),
                                                            label, ButtonsAll),
                                        QStringLiteral("Bayer letters"));
                          sheet.AddPage(new CSearchListPage(MakeSearchRowList(SearchListKind::StarFlamsteedNumbers,
                                                                              std::move(rows.flamsteedNumbers)),
                                                            label, ButtonsAll),
                                        QStringLiteral("Flamsteed numbers"));
                          return RunSheet(sheet, g_starSheetPage, ObjectStar);
                      });
}

SSearchChoice RunDeepSkySearch(COrbeluneDoc& doc, QWidget* parent)
{
    if (doc.m_dsoCatalog.Count() == 0)
        return SSearchChoice{};
    return RunGuarded([&] { return BuildDsoRows(doc); },
                      [&](SDsoSearchRows rows) {
                          CSearchSheet sheet(QStringLiteral("Deep-Sky Object Search"), parent);
                          const QString label = QStringLiteral("&Deep-sky object:");
                          sheet.AddPage(new CSearchListPage(MakeDsoList(SearchListKind::DsoNames, std::move(rows.names)),
                                                            label, ButtonsAll),
                                        QStringLiteral("Names"));
                          sheet.AddPage(new CSearchListPage(MakeDsoList(SearchListKind::DsoCatalogNumbers,
                                                                        std::move(rows.catalogNumbers)),
                                                            label, ButtonsAll),
                                        QStringLiteral("Catalog numbers"));
                          return RunSheet(sheet, g_deepSkySheetPage, ObjectDeepSky);
                      });
}

SSearchChoice RunPlanetSearch(COrbeluneDoc& doc, QWidget* parent)
{
    SSearchChoice choice = RunGuarded(
        [&] { return BuildPlanetRows(doc); },
        [&](std::vector<SSearchRow> rows) {
            return RunListDialog(QStringLiteral("Planet Search"), QStringLiteral("&Planet:"),
                                 MakeSearchRowList(SearchListKind::Planets, std::move(rows)), ButtonsAll,
                                 ObjectSolarSystem, parent);
        });
    // The rows after Pluto are the two points, each a kind of its own.
    if (choice.object.index == kAntisolarPointRow)
        choice.object.type = ObjectAntisolarPoint;
    else if (choice.object.index == kEarthShadowRow)
        choice.object.type = ObjectEarthShadow;
    return choice;
}

SSearchChoice RunAsteroidSearch(COrbeluneDoc& doc, QWidget* parent)
{
    if (doc.m_asteroidCatalog.Count() == 0)
        return SSearchChoice{};
    return RunGuarded([&] { return MakeAsteroidSearchRows(doc); },
                      [&](std::unique_ptr<CMinorBodyRows> rows) {
                          return RunListDialog(QStringLiteral("Asteroid Search"), QStringLiteral("As&teroid:"),
                                               MakeMinorBodyList(SearchListKind::Asteroids, std::move(rows)),
                                               ButtonsAll, ObjectAsteroid, parent);
                      });
}

SSearchChoice RunCometSearch(COrbeluneDoc& doc, QWidget* parent)
{
    if (doc.m_cometCatalog.Count() == 0)
        return SSearchChoice{};
    return RunGuarded([&] { return MakeCometSearchRows(doc); },
                      [&](std::unique_ptr<CMinorBodyRows> rows) {
                          return RunListDialog(QStringLiteral("Comet Search"), QStringLiteral("C&omet:"),
                                               MakeMinorBodyList(SearchListKind::Comets, std::move(rows)),
                                               ButtonsAll, ObjectComet, parent);
                      });
}

SSearchChoice RunMeteorShowerSearch(COrbeluneDoc& doc, QWidget* parent)
{
    if (doc.m_meteorShowerCount <= 0)
        return SSearchChoice{};
    return RunGuarded([&] { return BuildMeteorShowerRows(doc); },
                      [&](std::vector<SMeteorShowerSearchRow> rows) {
                          return RunListDialog(QStringLiteral("Meteor Shower Search"),
                                               QStringLiteral("M&eteor shower:"),
                                               MakeMeteorShowerList(std::move(rows), doc.m_prefsDateFormat),
                                               ButtonsAll, ObjectMeteorShower, parent);
                      });
}

bool RunAsteroidPickList(const COrbeluneDoc& doc, int& selection, QWidget* parent)
{
    if (doc.m_asteroidCatalog.Count() == 0)
        return false;
    try {
        return RunPickList(QStringLiteral("Select Asteroid"), QStringLiteral("As&teroid:"),
                           MakeMinorBodyList(SearchListKind::AsteroidPicks, MakeAsteroidPickRows(doc)), selection,
                           parent);
    } catch (const std::bad_alloc&) {
        ShowMessage(kMsgOutOfMemory);
        return false;
    }
}

bool RunCometPickList(const COrbeluneDoc& doc, int& selection, QWidget* parent)
{
    if (doc.m_cometCatalog.Count() == 0)
        return false;
    try {
        return RunPickList(QStringLiteral("Select Comet"), QStringLiteral("C&omet:"),
                           MakeMinorBodyList(SearchListKind::CometPicks, MakeCometPickRows(doc)), selection, parent);
    } catch (const std::bad_alloc&) {
        ShowMessage(kMsgOutOfMemory);
        return false;
    }
}

int StarSearchSheetPage()
{
    return g_starSheetPage;
}

int DeepSkySearchSheetPage()
{
    return g_deepSkySheetPage;
}
