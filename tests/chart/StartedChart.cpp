#include "StartedChart.h"

#include "AsteroidCatalog.h"
#include "ChartTestSupport.h"
#include "CometCatalog.h"
#include "MeteorShower.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The first run's copy of one default user catalogue.
void InstallUserCatalogue(const QString& shipped, const QString& target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile::copy(ShippedProgramFolder() + QStringLiteral("Data/") + shipped, target);
}

// The program folder, once the user's default catalogues are in place: the
// document reads them while it is built.
QString ProgramFolderWithUserCatalogues()
{
    InstallUserCatalogue(QStringLiteral("Asteroids/Asteroids.txt"), CAsteroidCatalog::GetPath(true));
    InstallUserCatalogue(QStringLiteral("Comets/Comets.txt"), CCometCatalog::GetPath(true));
    InstallUserCatalogue(QStringLiteral("Meteor Showers/Meteor Showers.txt"), GetMeteorShowerFilePath(true));
    return ShippedProgramFolder();
}

} // namespace

QString ShippedProgramFolder()
{
    return QStringLiteral(ORBELUNE_SOURCE_DIR "/");
}

SStartedChart::SStartedChart()
    : doc(ProgramFolderWithUserCatalogues())
{
    doc.OnNewDocument();
    view.SetDocument(&doc);
    view.OnInitialUpdate();
}

void SStartedChart::SetUniversalTime(int year, int month, int day, int hour, int minute)
{
    doc.m_dst = false;
    doc.SetUniversalTime(CDateTime{CDateTime::kUniversal, year, month, day, hour, minute, 0});
}

void SStartedChart::HideEverything()
{
    doc.m_backgroundVary = false;
    doc.m_backgroundHorFill = false;
    doc.m_viewBelowHorizon = true;
    doc.m_constelsBoundaries = doc.m_constelsFigures = doc.m_constelsLabels = false;
    doc.m_asterismsFigures = doc.m_asterismsLabels = false;
    doc.m_showStars = doc.m_showDsos = doc.m_dsosOutlines = doc.m_showMilkyWay = false;
    doc.m_showPlanets = doc.m_showAsteroids = doc.m_showComets = doc.m_showMeteorShowers = false;
    doc.m_planetsAntisolarPoint = doc.m_planetsEarthShadow = false;
    HideAllLines(doc);
    doc.m_linesCompassPoints = doc.m_linesLabels = false;
    doc.m_showFinderCircles = doc.m_showCompassRose = false;
    view.Target().m_marked = false;
}

QImage SStartedChart::Render(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    view.RenderToImage(image);
    return image;
}
