#pragma once

#include "ChartTypes.h"
#include "ObjectEvents.h"

class COrbeluneDoc;
class COrbeluneView;
class QWidget;
struct SObjectProperties;

// The properties operation that the chart's double click, its context menu
// and the search lists' Properties buttons call: for an object of any kind
// with properties, fills the form from the document, runs the dialog modally
// and acts on the button that closed it:
// - a go-to button searches that event of the day again and, when it
//   happens, turns the computer's clock off, stops the animation, sets the
//   document's local time to it and centres once on the object;
// - Center centres once on the object; Lock locks the chart on it;
// - OK, Esc and the close box change nothing.
// Centring, locking and stopping the animation go through `actions` (the
// chart view's owner supplies them); without a centre or lock action the
// dialog's Center or Lock button is disabled, and a changed time still
// requests a render of `view`. The object is checked against its catalogue
// first: a kind without properties or an index its catalogue does not hold
// opens nothing. Returns the dialog's result, 0 when none opened.
int ShowObjectProperties(COrbeluneDoc& doc, COrbeluneView& view, const SObjectRef& object, QWidget* parent,
                         SChartActions actions = {});

// The action on a dialog's result, without the dialog: what
// ShowObjectProperties does after the dialog has closed.
void ActOnPropertiesResult(COrbeluneDoc& doc, const SObjectProperties& properties, int result,
                           const SChartActions& actions);
