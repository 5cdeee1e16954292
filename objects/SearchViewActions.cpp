#include "SearchViewActions.h"

#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

CViewSearchActions::CViewSearchActions(COrbeluneView& view, std::function<void(const QString&)> addHistory,
                                       std::function<void(const SObjectRef&)> showProperties)
    : m_view(view)
    , m_addHistory(std::move(addHistory))
    , m_showProperties(std::move(showProperties))
{
}

bool CViewSearchActions::MarkPreference() const
{
    const COrbeluneDoc* doc = m_view.GetDocument();
    return doc != nullptr && doc->m_prefsMark != 0;
}

void CViewSearchActions::CenterObject(const SObjectRef& object)
{
    SChartTarget& target = m_view.Target();
    target.m_centerPending = true;
    target.m_locked = false;
    target.m_target = object;
    target.m_marked = MarkPreference();
    m_view.RequestRender();
}

void CViewSearchActions::LockObject(const SObjectRef& object)
{
    SChartTarget& target = m_view.Target();
    target.m_target = object;
    target.m_centerPending = false;
    target.m_locked = true;
    target.m_marked = MarkPreference();
    m_view.RequestRender();
}

void CViewSearchActions::CenterFixedPoint(int type, double longitude, double latitude)
{
    double* position = nullptr;
    switch (type) {
    case ObjectFixedEquatorial:
        position = m_view.Target().m_fixedEqu;
        break;
    case ObjectFixedHorizontal:
        position = m_view.Target().m_fixedHor;
        break;
    case ObjectFixedEcliptic:
        position = m_view.Target().m_fixedEcl;
        break;
    case ObjectFixedGalactic:
        position = m_view.Target().m_fixedGal;
        break;
    default:
        return;
    }
    position[0] = longitude;
    position[1] = latitude;
    CenterObject(SObjectRef{type, -1});
}

void CViewSearchActions::ShowProperties(const SObjectRef& object)
{
    if (m_showProperties)
        m_showProperties(object);
}

void CViewSearchActions::AddSearchHistory(const QString& text)
{
    if (m_addHistory)
        m_addHistory(text);
}
