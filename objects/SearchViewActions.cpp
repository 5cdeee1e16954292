#include "SearchViewActions.h"

#include "OrbeluneView.h"

CViewSearchActions::CViewSearchActions(COrbeluneView& view, std::function<void(const QString&)> addHistory,
                                       std::function<void(const SObjectRef&)> showProperties)
    : m_view(view)
    , m_addHistory(std::move(addHistory))
    , m_showProperties(std::move(showProperties))
{
}

void CViewSearchActions::CenterObject(const SObjectRef& object)
{
    m_view.CenterObject(object);
}

void CViewSearchActions::LockObject(const SObjectRef& object)
{
    m_view.LockObject(object);
}

void CViewSearchActions::CenterFixedPoint(int type, double longitude, double latitude)
{
    m_view.CenterFixedPoint(type, longitude, latitude);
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
