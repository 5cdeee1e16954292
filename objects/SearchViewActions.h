#pragma once

#include "SearchActions.h"

#include <functional>

class COrbeluneView;

// The searches' actions carried out on the chart view: the centring, lock and
// mark state of the view, then a render request. The search history and the
// properties dialogs belong to the main window and the object information,
// which hand them in as functions (either may be empty: nothing happens).
//
// The centre-once and lock rules themselves belong to the view's own
// commands; until the view offers them this class sets the view's state the
// way those rules do.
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
    // The "Mark" preference of the view's document.
    bool MarkPreference() const;

    COrbeluneView& m_view;
    std::function<void(const QString&)> m_addHistory;
    std::function<void(const SObjectRef&)> m_showProperties;
};
