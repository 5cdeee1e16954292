#pragma once

#include <QPoint>

struct SChartHits;

// What the pointer finds at a logical point of the chart in the hit lists of
// a render: the nearest entry within its drawn radius and two units more (a
// deep-sky object within its smaller semi-axis and two units), of two
// entries equally near the later one, as the object's kind and index. When
// nothing is within reach the outputs are left alone and the result is
// false. The view's hit tests map a client point and ask these.
bool FindStar(const SChartHits& hits, QPoint point, int& type, int& index);
bool FindDeepSkyObject(const SChartHits& hits, QPoint point, int& type, int& index);
bool FindSolarSystemBody(const SChartHits& hits, QPoint point, int& type, int& index);
bool FindMeteorShower(const SChartHits& hits, QPoint point, int& type, int& index);
bool FindAntisolarPoint(const SChartHits& hits, QPoint point, int& type, int& index);
bool FindEarthShadow(const SChartHits& hits, QPoint point, int& type, int& index);
// A path position within 6 units (path points have no drawn size): the
// path's object and the position's Julian date (universal time).
bool FindPathPosition(const SChartHits& hits, QPoint point, int& type, int& index, double& jd);
