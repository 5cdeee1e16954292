#include "BenchChart.h"

#include "Asterisms.h"
#include "Constants.h"
#include "Constellations.h"
#include "DeltaT.h"
#include "DsoCatalog.h"
#include "DsoOutlines.h"
#include "MilkyWayLevel.h"
#include "Obliquity.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "SiderealTime.h"
#include "StarCatalog.h"

#include <QApplication>
#include <QResizeEvent>
#include <QString>

void LoadBenchSky(COrbeluneDoc& doc, double jd)
{
    const QString data = QStringLiteral(ORBELUNE_SOURCE_DIR "/Data");
    doc.m_starCatalog.Load(data);
    doc.m_starCatalog.AssignSkyCells();
    doc.m_dsoCatalog.Load(data);
    doc.m_dsoCatalog.AssignSkyCells();
    doc.m_dsoOutlines.Load(data);
    doc.m_dsoOutlines.AssignSkyCells();
    doc.m_constellations.LoadBoundaries(data);
    doc.m_constellations.LoadFigures(data);
    doc.m_constellations.LoadNames(data);
    doc.m_constellations.LoadCoordinates(data);
    doc.m_asterisms.LoadFigures(data);
    doc.m_asterisms.LoadNames(data);
    doc.m_asterisms.LoadCoordinates(data);
    for (int i = 0; i < kMilkyWayLevelCount; ++i) {
        CMilkyWayLevel& level = doc.m_milkyWayLevels[i];
        level.m_level = i + 1;
        level.Load(data);
        level.AssignSkyCells();
    }

    doc.SetDefaults();
    doc.SetDefaultPreferences();
    doc.SetDefaultColors();
    doc.SetDefaultFonts();
    doc.m_location.Set("Greenwich", 0.0, 51.4769 * kPi / 180.0, 0.0, 0.0, 0);
    doc.m_jd = jd;
    doc.m_jde = jd + DeltaT(jd);
    doc.m_siderealTime = SiderealTime(jd, doc.m_jde, doc.m_location.m_longitude);
    doc.m_obliquity = TrueObliquity(doc.m_jde);
}

void ShowBenchChart(COrbeluneView& view, COrbeluneDoc& doc, int width, int height)
{
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    QResizeEvent resize(QSize(width, height), QSize());
    QApplication::sendEvent(&view, &resize);
}
