#pragma once

#include "Color.h"
#include "FixedPropertyPage.h"
#include "FontsPage.h"
#include "LogFont.h"

#include <array>

class CColorPreviewCtrl;
class CFontPreviewCtrl;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The Page Setup sheet: how a chart is printed. Four pages on copies of the
// document's page settings: "General" (title, notes, the panels printed,
// colour or black and white, whether the sheet comes before printing),
// "Margins" (in centimetres where the user's locale is metric, else inches),
// "Colors" and "Fonts" of the printed panels (one each, no schemes; the fonts
// are printer fonts, edited in the default printer's dots).

class CPageSetupGeneralPage : public CFixedPropertyPage {
    Q_OBJECT
public:
    explicit CPageSetupGeneralPage(QWidget* parent = nullptr);

    void LoadFrom(const COrbeluneDoc& doc) override;
    void StoreTo(COrbeluneDoc& doc) const override;
    bool UpdateData(bool saveAndValidate) override;

    QString m_title;
    bool m_centerTitle = false;
    QString m_notes;
    bool m_legend = false;
    bool m_info = false;
    int m_outputSel = -1; // 0 black and white, 1 colour
    int m_showPageSetup = 0;

private:
    QPlainTextEdit* m_titleEdit = nullptr;
    QCheckBox* m_centerBox = nullptr;
    QPlainTextEdit* m_notesEdit = nullptr;
    QCheckBox* m_legendBox = nullptr;
    QCheckBox* m_infoBox = nullptr;
    QButtonGroup* m_outputGroup = nullptr;
    QCheckBox* m_showBox = nullptr;
};

class CPageSetupMarginsPage : public CFixedPropertyPage {
    Q_OBJECT
public:
    // `metric`: the margins are shown in centimetres.
    explicit CPageSetupMarginsPage(bool metric, QWidget* parent = nullptr);

    void LoadFrom(const COrbeluneDoc& doc) override;
    void StoreTo(COrbeluneDoc& doc) const override;
    bool UpdateData(bool saveAndValidate) override;

    // Top, bottom, left, right in the unit shown.
    std::array<double, 4> m_margins {};
    QString m_units;

    static constexpr double kMaxMargin = 99.999;

private:
    bool m_metric;
    std::array<QLineEdit*, 4> m_edits {};
    std::array<QLabel*, 4> m_unitLabels {};
};

class CPageSetupColorsPage : public CFixedPropertyPage {
    Q_OBJECT
public:
    explicit CPageSetupColorsPage(QWidget* parent = nullptr);

    void LoadFrom(const COrbeluneDoc& doc) override;
    void StoreTo(COrbeluneDoc& doc) const override;
    void OnInitDialog() override;

    // Title, note text, heading, other text, border, background.
    static constexpr int kItems = 6;
    std::array<COLORREF, kItems> m_defaultColors {};
    std::array<COLORREF, kItems> m_colors {};

    CColorPreviewCtrl* Preview(int item) const { return m_previews[static_cast<std::size_t>(item)]; }
    void ShowColors();
    void RestoreDefaults();
    void ChooseColor(int item);

private:
    std::array<CColorPreviewCtrl*, kItems> m_previews {};
};

class CPageSetupFontsPage : public CFixedPropertyPage {
    Q_OBJECT
public:
    explicit CPageSetupFontsPage(const SFontDevices& devices, QWidget* parent = nullptr);

    void LoadFrom(const COrbeluneDoc& doc) override;
    void StoreTo(COrbeluneDoc& doc) const override;
    void OnInitDialog() override;

    // Title, note text, heading, other text; heights in the printer's dots.
    static constexpr int kItems = 4;
    std::array<SLogFont, kItems> m_defaultFonts {};
    std::array<SLogFont, kItems> m_fonts {};

    CFontPreviewCtrl* Preview(int item) const { return m_previews[static_cast<std::size_t>(item)]; }
    void ShowFonts();
    void RestoreDefaults();
    void ChooseFont(int item);

private:
    SFontDevices m_devices;
    std::array<CFontPreviewCtrl*, kItems> m_previews {};
};

// Runs the sheet modally on the document's page settings, opening on
// `lastPage` and leaving there the page active when it closed. On OK the
// settings go back into the document (margins in inches, fonts in points)
// and the result is true; Cancel changes nothing. `metric` picks the margins'
// unit, `devices` the resolutions the fonts are edited in.
bool RunPageSetup(COrbeluneDoc& doc, QWidget* parent, int& lastPage, bool metric, const SFontDevices& devices);
