#pragma once

#include "SearchActions.h"

#include <functional>

class COrbeluneView;

// The searches' actions carried out on the chart view: its centre-once, lock
// and fixed-point operations, which set the target and the mark and request
// a render. The search history and the properties dialogs belong to the main
// window and the object information, which hand them in as functions (either
// may be empty: nothing happens).
class CViewSearchActions : public CSearchActions {
public:
    CViewSearchActions(COrbeluneView& view, std::function<void(const QString&)> addHistory,
                       std::function<void(const SObjectRef&)> showProperties);

    void CenterObject(const SObjectRef& object) override;
    void LockObject(const SObjectRef& object) override;
    void CenterFixedPoint(int type, double longitude, double latitude) override;
    void ShowProperties(const SObjectRef& object) override;
    void AddSearchHistory(const QString& text) override;

private:
    COrbeluneView& m_view;
    std::function<void(const QString&)> m_addHistory;
    std::function<void(const SObjectRef&)> m_showProperties;
};
