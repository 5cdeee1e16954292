#pragma once

#include "ChartTypes.h"

#include <QString>

#include <memory>

class CFindIndex;
class COrbeluneDoc;
class CSearchActions;

// Finding an object by the name or designation typed into the search box.
//
// The text is compared whole with the names of every object class, class by
// class in a fixed order: constellations (Latin name, abbreviation, English
// name), asterisms, stars (proper name, Bayer and Flamsteed designation, and
// after the prefixes "tyc ", "hip ", "hd " and "ascc " the catalogue
// numbers), deep-sky objects (common name, designation, second designation),
// the Sun, the Moon and the planets, the planetary moons, "Antisolar point",
// "Earth's shadow", asteroids, comets, meteor showers and the reference
// points. The first object that matches is the one found. Case is folded for
// the letters A to Z only, a right single quotation mark counts as a straight
// apostrophe, and nothing is trimmed: a blank before, after or doubled inside
// a name finds nothing. Before a class is searched its positions are brought
// to the document's time, so that the chart centres on where the object
// stands now.

// What a find found: an object of the chart, or one of the reference points
// (then `object` is empty and `referencePoint` is its index in
// kReferencePoints).
struct SFoundObject {
    SObjectRef object;
    int referencePoint = -1;
};

// The form in which typed texts and names are compared: the letters A to Z
// lower-cased (no other letter changes) and every right single quotation
// mark turned into a straight apostrophe.
QString PrepareSearchText(const QString& text);

// The search box's finder. It keeps an index of the star and deep-sky names
// and designations, built from the document's fixed catalogues the first
// time it is needed (or by Prepare), so that a find does not walk the whole
// star catalogue; the catalogue-number files are read once, the first time a
// text asks for their numbers. A finder belongs to one document; the index
// is built again when it meets another document or catalogues of another
// size. Single-threaded, like the document.
class CObjectFinder {
public:
    CObjectFinder();
    ~CObjectFinder();
    CObjectFinder(const CObjectFinder&) = delete;
    CObjectFinder& operator=(const CObjectFinder&) = delete;

    // Builds the index now (the program does it after its first chart, so
    // that the first typed name does not wait for it).
    void Prepare(const COrbeluneDoc& doc);
    // Forgets the index, for catalogues read anew.
    void Reset();

    // Finds the object `text` names; false, with `found` empty, when nothing
    // does. The classes searched have been brought to the document's time
    // either way; a star found by a catalogue number is brought there too,
    // whether it has a designation or not.
    bool Find(COrbeluneDoc& doc, const QString& text, SFoundObject& found);

private:
    CFindIndex& Index(const COrbeluneDoc& doc);

    std::unique_ptr<CFindIndex> m_index;
};

// One find with a finder of its own (the index is built for this call).
bool FindObjectByText(COrbeluneDoc& doc, const QString& text, SFoundObject& found);

// What a text confirmed in the search box does after it went into the
// history: finds the object and centres the chart on it once (a reference
// point through its own command, which also names it in the history). When
// nothing matches nothing happens and nothing is shown. True when found.
bool FindAndCenterObject(COrbeluneDoc& doc, CObjectFinder& finder, const QString& text,
                         CSearchActions& actions);
