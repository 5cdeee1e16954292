#pragma once

#include "Color.h"
#include "FixedPropertyPage.h"

#include <span>
#include <vector>

class CColorPreviewCtrl;
class QComboBox;

// One colour item of a Colors page: its row on the page and the document's
// colour array it edits. `item` is the item's place in the document's order
// of that class's colours (and in its block of built-in colours), which is
// also the row's place on the page except where a page lists them otherwise.
struct SColorRow {
    int item = 0;
    const char* label = "";
    int swatchId = 0;
    int buttonId = 0;
    COLORREF (COrbeluneDoc::*member)[kColorSchemeCount] = nullptr;
};

// The document's built-in colours of one class: item by item, the three
// schemes of an item together.
using DefaultColorsOf = std::span<const COLORREF> (*)(const COrbeluneDoc&);

// The Colors page of a settings sheet: a choice of scheme (screen, printer,
// night vision), a button that puts back the built-in colours of the chosen
// scheme, and one row per colour item with its swatch and a "..." button that
// opens the colour chooser. It edits all three schemes at once; the document
// gets them when the sheet closes with OK.
class CColorsPage : public CFixedPropertyPage {
    Q_OBJECT
public:
    CColorsPage(std::span<const SColorRow> rows, DefaultColorsOf defaults, QWidget* parent = nullptr);

    void LoadFrom(const COrbeluneDoc& doc) override;
    void StoreTo(COrbeluneDoc& doc) const override;
    void OnInitDialog() override;
    bool UpdateData(bool saveAndValidate) override;

    // The scheme shown (a ColorScheme); set before the sheet opens.
    int Scheme() const { return m_scheme; }
    void SetScheme(int scheme) { m_scheme = scheme; }

    // The swatch of an item.
    CColorPreviewCtrl* Preview(int item) const;

    // Puts every item's colour of the chosen scheme on its swatch.
    void ShowColors();
    // The built-in colours of the chosen scheme, every item.
    void RestoreDefaultColors();
    // The "..." button of an item: the chooser, starting from the swatch's colour.
    void ChooseColor(int item);

    static constexpr int kSchemeComboId = 4722;
    static constexpr int kRestoreButtonId = 4688;

private:
    void OnSchemeChanged();
    size_t Index(int item, int scheme) const;

    std::span<const SColorRow> m_rows;
    DefaultColorsOf m_defaultsOf = nullptr;
    int m_itemCount = 0;
    int m_scheme = ColorSchemeScreen;
    std::vector<COLORREF> m_defaultColors;
    std::vector<COLORREF> m_colors;
    std::vector<CColorPreviewCtrl*> m_previews; // by item
    QComboBox* m_schemeCombo = nullptr;
};
