#include "OrbeluneDoc.h"

#include "InstalledData.h"
#include "LoadingMessages.h"
#include "ProgramFolder.h"
#include "RegistryKey.h"
#include "UserFolder.h"

#include <QProcess>

#include <array>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>
#include <type_traits>

namespace {

// The daylight-saving correction while daylight-saving time is in effect:
// the clock runs one hour ahead of standard time.
constexpr double kDstCorrectionHours = -1.0;

// The Sun, the planets and the Moon by SolarSystemIndex (0 Sun, 1 Mercury,
// 2 Venus, 3 Moon, 4 Mars ... 9 Pluto): their show flags and colours.
constexpr std::array kBodyFlags = {
    &COrbeluneDoc::m_planetsSun,     &COrbeluneDoc::m_planetsMercury, &COrbeluneDoc::m_planetsVenus,
    &COrbeluneDoc::m_planetsMoon,    &COrbeluneDoc::m_planetsMars,    &COrbeluneDoc::m_planetsJupiter,
    &COrbeluneDoc::m_planetsSaturn,  &COrbeluneDoc::m_planetsUranus,  &COrbeluneDoc::m_planetsNeptune,
    &COrbeluneDoc::m_planetsPluto,
};

constexpr std::array kBodyColors = {
    &COrbeluneDoc::m_planetsSunColor,     &COrbeluneDoc::m_planetsMercuryColor,
    &COrbeluneDoc::m_planetsVenusColor,   &COrbeluneDoc::m_planetsMoonColor,
    &COrbeluneDoc::m_planetsMarsColor,    &COrbeluneDoc::m_planetsJupiterColor,
    &COrbeluneDoc::m_planetsSaturnColor,  &COrbeluneDoc::m_planetsUranusColor,
    &COrbeluneDoc::m_planetsNeptuneColor, &COrbeluneDoc::m_planetsPlutoColor,
};

bool IsBodyIndex(int index)
{
    return index >= 0 && index < static_cast<int>(kBodyFlags.size());
}

// The PlanetNumber of each record of m_planets; the Earth (3) has none.
constexpr std::array kPlanetNumbers = {
    kPlanetMercury, kPlanetVenus,  kPlanetMars,    kPlanetJupiter,
    kPlanetSaturn,  kPlanetUranus, kPlanetNeptune, kPlanetPluto,
};
static_assert(kPlanetNumbers.size() == std::extent_v<decltype(COrbeluneDoc::m_planets)>);

// The place of a PlanetNumber in m_planets, or -1.
int PlanetSlot(int planetNumber)
{
    for (std::size_t i = 0; i < kPlanetNumbers.size(); ++i) {
        if (kPlanetNumbers[i] == planetNumber)
            return static_cast<int>(i);
    }
    return -1;
}

constexpr int kCannotReadFile = 16387;

// "<programFolder>/Data/".
QString DataFolderOf(QString programFolder)
{
    if (!programFolder.isEmpty() && !programFolder.endsWith(u'/'))
        programFolder += u'/';
    return programFolder + QStringLiteral("Data/");
}

} // namespace

// The user's asteroids and comets are read by their catalogues' constructors;
// the null device gives them an empty file, so that a document without
// catalogues reads nothing and reports nothing.
COrbeluneDoc::COrbeluneDoc()
    : m_asteroidCatalog(QProcess::nullDevice())
    , m_cometCatalog(QProcess::nullDevice())
{
    InitialiseModel();
}

COrbeluneDoc::COrbeluneDoc(const QString& programFolder)
    : COrbeluneDoc()
{
    m_dataFolder = DataFolderOf(programFolder);
    ReadFixedCatalogues(nullptr);
    ReadUserCatalogues();
}

COrbeluneDoc::COrbeluneDoc(const QString& programFolder, std::function<void()> faintStarsDecoded)
    : COrbeluneDoc()
{
    m_dataFolder = DataFolderOf(programFolder);
    m_loadingPending = true;
    auto read = std::make_shared<std::function<void()>>(std::move(faintStarsDecoded));
    try {
        m_loading = std::thread([this, read] {
            // No box may be shown from here: the readers' reports wait.
            HoldMessagesOnThisThread(&m_loadingMessages);
            ReadFixedCatalogues(std::move(*read));
            HoldMessagesOnThisThread(nullptr);
        });
    } catch (const std::system_error&) {
        ReadFixedCatalogues(std::move(*read));
    }
}

void COrbeluneDoc::FinishLoading()
{
    if (!m_loadingPending)
        return;
    m_loadingPending = false;
    if (m_loading.joinable())
        m_loading.join();
    // The user's catalogues say theirs after the fixed ones', and all are
    // said together, so that a folder missing as a whole is said once.
    std::vector<SHeldMessage> said = std::exchange(m_loadingMessages, {});
    std::vector<SHeldMessage>* outer = HoldMessagesOnThisThread(&said);
    ReadUserCatalogues();
    HoldMessagesOnThisThread(outer);
    if (said.empty())
        return;
    SLoadingReport report = GatherLoadingMessages(said, m_dataFolder, GetUserFolder() + QStringLiteral("Data/"),
                                                  m_userFoldersSaid);
    m_milkyWaySaid = report.milkyWaySaid;
    for (const SHeldMessage& message : report.messages)
        ShowMessage(message.id, message.args);
}

void COrbeluneDoc::ReadFixedCatalogues(std::function<void()> faintStarsDecoded)
{
    // Each reader reports its own unreadable file and leaves its part empty;
    // a damaged install still gives a working, if sparser, chart.
    // The star records, the largest file by far, are decoded and given their
    // sub-cells on a second thread while this one reads the other catalogues.
    // The deep-sky objects' sub-cells are worked out on a thread of their
    // own while this one reads on; it touches nothing but their records.
    std::thread dsoCells;
    const auto alongside = [this, &dsoCells] {
        m_constellations.LoadBoundaries(m_dataFolder);
        m_constellations.LoadFigures(m_dataFolder);
        m_constellations.LoadNames(m_dataFolder);
        m_constellations.LoadCoordinates(m_dataFolder);
        m_asterisms.LoadFigures(m_dataFolder);
        m_asterisms.LoadNames(m_dataFolder);
        m_asterisms.LoadCoordinates(m_dataFolder);
        m_dsoCatalog.Load(m_dataFolder);
        try {
            dsoCells = std::thread([this] { m_dsoCatalog.AssignSkyCells(); });
        } catch (const std::system_error&) {
            m_dsoCatalog.AssignSkyCells();
        }
        m_dsoOutlines.Load(m_dataFolder);
    };
    // At the program's start only the stars the first chart shows are
    // decoded before it; the rest follow it.
    if (faintStarsDecoded)
        m_starCatalog.LoadBrightFirst(m_dataFolder, kFirstChartStarsV, alongside, std::move(faintStarsDecoded));
    else
        m_starCatalog.Load(m_dataFolder, alongside);
    m_starSkyCellsAssigned = true;
    if (dsoCells.joinable())
        dsoCells.join();
    m_dsoSkyCellsAssigned = true;
}

void COrbeluneDoc::ReadUserCatalogues()
{
    // The readers keep whatever a damaged file holds; one message says the
    // installation is broken rather than leaving a sparse sky unexplained.
    CheckInstalledDataFiles(m_dataFolder);
    // A damaged catalogue is said at the start, then not again while it
    // stays as it is (its editor and the searches read it too).
    ForgetSaidDamage();
    // The user's asteroids and comets are read when something first asks for
    // them (a shown layer, a search, a form): a large catalogue of a hidden
    // layer does not hold up the first chart.
    m_asteroidCatalog.ReloadWhenNeeded();
    m_cometCatalog.ReloadWhenNeeded();
    ReadMeteorShowerFile(m_meteorShowers, m_meteorShowerCount);
}

COrbeluneDoc::~COrbeluneDoc()
{
    if (m_loading.joinable())
        m_loading.join();
}

bool COrbeluneDoc::TakeFaintStars()
{
    FinishLoading();
    return m_starCatalog.TakeRemainingStars();
}

void COrbeluneDoc::InitialiseModel()
{
    m_skyCells.Build();
    m_localTime = CDateTime { CDateTime::kLocal, 1, 1, 1, 0, 0, 0 };
    m_universalTime = m_localTime;
    // Numbered from the start, not only by the first New: an update before
    // it must not compute Mercury eight times.
    for (std::size_t i = 0; i < kPlanetNumbers.size(); ++i)
        m_planets[i].m_number = kPlanetNumbers[i];
}

void COrbeluneDoc::PrepareCatalogues()
{
    FinishLoading();
    if (!m_cataloguesPending)
        return;
    m_cataloguesPending = false;

    // The program's document gave its stars their sub-cells as it read them.
    if (!m_starSkyCellsAssigned)
        m_starCatalog.AssignSkyCells();
    if (!m_dsoSkyCellsAssigned)
        m_dsoCatalog.AssignSkyCells();
    m_dsoOutlines.AssignSkyCells();

    // The Milky Way is read here rather than at construction; a document
    // without catalogues has no folder to read it from.
    // The start may have said already that its files cannot be read.
    std::vector<SHeldMessage> said;
    std::vector<SHeldMessage>* outer = m_milkyWaySaid ? HoldMessagesOnThisThread(&said) : nullptr;
    for (int i = 0; i < static_cast<int>(std::size(m_milkyWayLevels)); ++i) {
        m_milkyWayLevels[i].m_level = i + 1;
        if (!m_dataFolder.isEmpty())
            m_milkyWayLevels[i].Load(m_dataFolder);
    }
    if (m_milkyWaySaid) {
        HoldMessagesOnThisThread(outer);
        for (const SHeldMessage& message : said) {
            if (message.id != kCannotReadFile)
                ShowMessage(message.id, message.args);
        }
    }
    for (CMilkyWayLevel& level : m_milkyWayLevels)
        level.AssignSkyCells();

    for (std::size_t i = 0; i < kPlanetNumbers.size(); ++i)
        m_planets[i].m_number = kPlanetNumbers[i];
}

SPlanet* COrbeluneDoc::GetPlanet(int planetNumber)
{
    const int slot = PlanetSlot(planetNumber);
    return slot < 0 ? nullptr : &m_planets[slot];
}

const SPlanet* COrbeluneDoc::GetPlanet(int planetNumber) const
{
    const int slot = PlanetSlot(planetNumber);
    return slot < 0 ? nullptr : &m_planets[slot];
}

double COrbeluneDoc::GetDstCorrection() const
{
    return m_dst ? kDstCorrectionHours : 0.0;
}

void COrbeluneDoc::RestoreDefaultSettings(const std::function<void()>& recentre)
{
    CSettingsBatch batch; // all of it goes to the settings file in one write
    SetDefaults();
    if (recentre)
        recentre();
    SaveSettings();
    SetDefaultPreferences();
    SetDefaultColors();
    SetDefaultFonts();
    SavePreferences();
    SaveColors();
    SaveFonts();
}

void COrbeluneDoc::RestoreDefaultColors()
{
    SetDefaultColors();
    SaveColors();
}

void COrbeluneDoc::RestoreDefaultFonts()
{
    SetDefaultFonts();
    SaveFonts();
}

bool COrbeluneDoc::IsBodyShown(int solarSystemIndex) const
{
    return IsBodyIndex(solarSystemIndex) && this->*kBodyFlags[static_cast<size_t>(solarSystemIndex)];
}

const COLORREF* COrbeluneDoc::GetBodyColors(int solarSystemIndex) const
{
    if (!IsBodyIndex(solarSystemIndex))
        return nullptr;
    return this->*kBodyColors[static_cast<size_t>(solarSystemIndex)];
}
