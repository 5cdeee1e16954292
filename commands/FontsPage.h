#pragma once

#include "FixedPropertyPage.h"
#include "LogFont.h"

#include <span>
#include <vector>

class CFontPreviewCtrl;
class QComboBox;

// One font item of a Fonts page and the document's font array it edits;
// `item` is its place in the class's font order and block of built-in fonts.
struct SFontRow {
    int item = 0;
    const char* label = "";
    int sampleId = 0;
    int buttonId = 0;
    SLogFont (COrbeluneDoc::*member)[kFontSchemeCount] = nullptr;
};

using DefaultFontsOf = std::span<const SLogFont> (*)(const COrbeluneDoc&);

// The resolutions a Fonts page converts with: the screen's, and the default
// printer's (the screen's again when there is no printer), in dots per inch.
struct SFontDevices {
    int screenDpi = 96;
    int printerDpi = 96;

    int DotsPerInch(int scheme) const { return scheme == FontSchemePrinter ? printerDpi : screenDpi; }
};

// A page font from a document font and back. The document keeps sizes in
// points; a page keeps the character height in pixels of the scheme's device,
// as a negative number (9 points on a 96-dpi screen: -12), so that what the
// user picks is what that device draws. Both round to the nearest unit.
SLogFont ToPageFont(const SLogFont& documentFont, int dotsPerInch);
SLogFont ToDocumentFont(const SLogFont& pageFont, int dotsPerInch);
// A printer-scheme page height as the screen shows the same size.
int PrinterHeightOnScreen(int height, const SFontDevices& devices);

// The Fonts page of a settings sheet: a choice of scheme (screen, printer), a
// button that puts back the built-in fonts of the chosen scheme, and one row
// per font item with its sample and a "..." button that opens the font
// chooser. Night vision draws with the screen fonts, so it has no scheme here.
class CFontsPage : public CFixedPropertyPage {
    Q_OBJECT
public:
    CFontsPage(std::span<const SFontRow> rows, DefaultFontsOf defaults, const SFontDevices& devices,
               QWidget* parent = nullptr);

    void LoadFrom(const COrbeluneDoc& doc) override;
    void StoreTo(COrbeluneDoc& doc) const override;
    void OnInitDialog() override;
    bool UpdateData(bool saveAndValidate) override;

    int Scheme() const { return m_scheme; }
    void SetScheme(int scheme) { m_scheme = scheme; }

    // The page's font of an item and scheme (height in device units).
    SLogFont PageFont(int item, int scheme) const;
    CFontPreviewCtrl* Preview(int item) const;

    void ShowFonts();
    void RestoreDefaultFonts();
    // The "..." button of an item: the chooser on the item's font of the
    // chosen scheme, shown at its size in points.
    void ChooseFont(int item);

    static constexpr int kSchemeComboId = 4722;
    static constexpr int kRestoreButtonId = 4689;

private:
    void OnSchemeChanged();
    size_t Index(int item, int scheme) const;
    bool IsScheme(int scheme) const { return scheme >= 0 && scheme < kFontSchemeCount; }

    std::span<const SFontRow> m_rows;
    DefaultFontsOf m_defaultsOf = nullptr;
    SFontDevices m_devices;
    int m_itemCount = 0;
    int m_scheme = FontSchemeScreen;
    std::vector<SLogFont> m_defaultFonts;
    std::vector<SLogFont> m_fonts;
    std::vector<CFontPreviewCtrl*> m_previews;
    QComboBox* m_schemeCombo = nullptr;
};
