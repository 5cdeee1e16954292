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
    m_view.m_centerPending = true;
    m_view.m_locked = false;
    m_view.m_target = object;
    m_view.m_marked = MarkPreference();
    m_view.RequestRender();
}

void CViewSearchActions::LockObject(const SObjectRef& object)
{
    m_view.m_target = object;
    m_view.m_centerPending = false;
    m_view.m_locked = true;
    m_view.m_marked = MarkPreference();
    m_view.RequestRender();
}

void CViewSearchActions::CenterFixedPoint(int type, double longitude, double latitude)
{
    double* position = nullptr;
    switch (type) {
    case ObjectFixedEquatorial:
        position = m_view.m_fixedEqu;
        break;
    case ObjectFixedHorizontal:
        position = m_view.m_fixedHor;
        break;
    case ObjectFixedEcliptic:
        position = m_view.m_fixedEcl;
        break;
    case ObjectFixedGalactic:
        position = m_view.m_fixedGal;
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
