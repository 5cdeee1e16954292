#pragma once

#include "ChartTypes.h"

#include <QString>

// What a search does once the user has chosen or typed an object. The
// searches only find; moving the chart is the chart view's business, which it
// offers through CSearchActions, so that the searches run and are tested
// without a window.

// The button that ended a search list (the dialog's result code is the
// command id of that button).
enum class SearchAction {
    None = 0,           // Cancel, Esc or the close box
    Center = 4180,      // Center, Enter or a double click on a row
    Lock = 4535,
    Properties = 4684,
};

// What a search list returns: the button, the object of the chosen row and
// the name the row showed (empty after Properties, which names nothing in
// the search history).
struct SSearchChoice {
    SearchAction action = SearchAction::None;
    SObjectRef object;
    QString name;
};

// The chart view's side of every search. The integration implements it over
// the view; tests record the calls.
class CSearchActions {
public:
    virtual ~CSearchActions() = default;

    // Centre once: the next render moves the chart centre onto the object,
    // any lock ends, the mark follows the "Mark" preference, and a render is
    // requested.
    virtual void CenterObject(const SObjectRef& object) = 0;
    // Lock: every render keeps the object at the centre; the mark follows the
    // preference; a render is requested.
    virtual void LockObject(const SObjectRef& object) = 0;
    // Centre once on a fixed point of the sky: type ObjectFixedEquatorial,
    // ObjectFixedHorizontal, ObjectFixedEcliptic or ObjectFixedGalactic with
    // the point's longitude (or right ascension, or azimuth) and latitude in
    // radians.
    virtual void CenterFixedPoint(int type, double longitude, double latitude) = 0;
    // The object's properties dialog.
    virtual void ShowProperties(const SObjectRef& object) = 0;
    // Puts a text at the top of the search box's history.
    virtual void AddSearchHistory(const QString& text) = 0;
};

// Carries out a search list's result: Center and Lock move the chart and put
// the row's name at the top of the search history, Properties opens the
// object's properties, anything else does nothing.
void ActOnSearchChoice(const SSearchChoice& choice, CSearchActions& actions);
