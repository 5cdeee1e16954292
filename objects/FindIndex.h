#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class COrbeluneDoc;

// The index behind the search box: the names and designations of the stars
// and deep-sky objects in the form the search compares them in
// (PrepareSearchText), each mapped to the first object that bears it in the
// order the search tries them, so that one look-up gives what a walk through
// the catalogue would find first. The star catalogue holds some 600,000
// stars of which only a few thousand have a name, a Bayer letter or a
// Flamsteed number, and the numbers of the other catalogues live in files;
// without the index each typed name would walk every star several times and
// read the number files star by star.
class CFindIndex {
public:
    // Builds the name tables from the document's star and deep-sky catalogues;
    // the catalogue numbers are read later, on the first text that asks for
    // them.
    explicit CFindIndex(const COrbeluneDoc& doc);

    // Whether the index was built from this document's catalogues as they
    // stand (same document, same numbers of stars and objects).
    bool IsFor(const COrbeluneDoc& doc) const;

    // The stars with a proper name, a Bayer letter or a Flamsteed number, in
    // catalogue order: the only stars a name can find.
    const std::vector<int>& DesignatedStars() const { return m_designatedStars; }

    // The first star that a prepared text names: by proper name, then by
    // Bayer designation (the letter spelt out, then in the document's Bayer
    // style; always with the genitive), then by Flamsteed designation. -1 for
    // none.
    int FindStarByName(const COrbeluneDoc& doc, const QString& prepared);
    // The first star whose Tycho-2, Hipparcos, Henry Draper or ASCC-2.5
    // number the text gives after its prefix ("tyc ", "hip ", "hd ",
    // "ascc "), written as the catalogue lookups write it. -1 for none.
    int FindStarByNumber(const COrbeluneDoc& doc, const QString& prepared);
    // The first deep-sky object by common name, then by designation, then by
    // second designation. -1 for none.
    int FindDeepSkyObject(const QString& prepared) const;

private:
    enum NumberCatalog { Tycho2, Hipparcos, HenryDraper, Ascc25, NumberCatalogCount };
    using NameTable = QHash<QString, int>;
    // Number (Tycho-2: its three parts packed) and star, sorted: the first
    // entry of a number is its lowest star index.
    using NumberTable = std::vector<std::pair<qint64, int>>;

    void BuildBayerTable(const COrbeluneDoc& doc, int bayerType);
    bool LoadNumbers(const COrbeluneDoc& doc, NumberCatalog catalog);
    int FindNumber(const COrbeluneDoc& doc, NumberCatalog catalog, qint64 key);

    const COrbeluneDoc* m_doc = nullptr;
    int m_starCount = 0;
    int m_dsoCount = 0;

    std::vector<int> m_designatedStars;
    NameTable m_starNames;
    NameTable m_bayerDesignations;
    int m_bayerType = -1; // the Bayer style m_bayerDesignations was built with
    NameTable m_flamsteedDesignations;
    std::array<NumberTable, NumberCatalogCount> m_numbers;
    std::array<bool, NumberCatalogCount> m_numbersLoaded{};

    NameTable m_dsoNames;
    NameTable m_dsoDesignations;
    NameTable m_dsoOtherDesignations;
};

// A whole number as the catalogue lookups write one: ASCII digits only, no
// sign, no leading zero, from 1 to `maximum`. False for anything else, the
// empty text included.
bool ParseWrittenNumber(QStringView text, qint64 maximum, qint64& value);
