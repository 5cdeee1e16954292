#include "Themes.h"

#include "LooksStyle.h"

#include <QApplication>

namespace {

// The colours of one look, as people write them (0xRRGGBB).
struct SThemeColors {
    const char* name;
    unsigned window;          // dialogs, panels and bars
    unsigned windowText;
    unsigned base;            // edit fields and lists
    unsigned text;
    unsigned button;
    unsigned buttonText;
    unsigned highlight;       // the current item of a list or menu
    unsigned highlightedText;
};

constexpr SThemeColors kThemes[kThemeCount] = {
    {"Office 2000", 0xD4D0C8, 0x000000, 0xFFFFFF, 0x000000, 0xD4D0C8, 0x000000, 0x0A246A, 0xFFFFFF},
    {"Office 2003", 0xECF3FC, 0x000000, 0xFFFFFF, 0x000000, 0xDCE9FA, 0x000000, 0xFFC68B, 0x000000},
    {"Office 2007 Aqua", 0xE1EEF4, 0x0C2C3C, 0xFFFFFF, 0x000000, 0xCFE4EE, 0x0C2C3C, 0xFFD97A, 0x000000},
    {"Office 2007 Black", 0x3A3A3A, 0xF0F0F0, 0x2B2B2B, 0xF0F0F0, 0x4A4A4A, 0xF0F0F0, 0xFFC75A, 0x000000},
    {"Office 2007 Blue", 0xDAE6F4, 0x15428B, 0xFFFFFF, 0x000000, 0xC9DCF3, 0x15428B, 0xFFD97A, 0x000000},
    {"Office 2007 Silver", 0xE9ECF0, 0x2B2B2B, 0xFFFFFF, 0x000000, 0xDDE1E7, 0x2B2B2B, 0xFFD97A, 0x000000},
};

QColor Color(unsigned rrggbb)
{
    return QColor::fromRgb(static_cast<QRgb>(rrggbb));
}

// The night-vision colours (red, green, blue) of the desktop elements a
// window is drawn with, and the palette roles that stand for them here.
struct SNightColor {
    QPalette::ColorRole role;
    int red;
};
constexpr SNightColor kNightColors[] = {
    {QPalette::Window, 0},            // face of buttons and dialogs
    {QPalette::WindowText, 204},      // text on them
    {QPalette::Base, 0},              // window background
    {QPalette::AlternateBase, 0},
    {QPalette::Text, 204},            // window text
    {QPalette::Button, 0},
    {QPalette::ButtonText, 204},
    {QPalette::BrightText, 204},
    {QPalette::Highlight, 153},
    {QPalette::HighlightedText, 0},
    {QPalette::ToolTipBase, 0},       // information background
    {QPalette::ToolTipText, 204},     // information text
    {QPalette::Light, 102},           // button highlight
    {QPalette::Midlight, 102},        // 3-D light
    {QPalette::Mid, 51},
    {QPalette::Dark, 51},             // button shadow
    {QPalette::Shadow, 51},           // 3-D dark shadow
    {QPalette::Link, 153},            // hot-tracked item
    {QPalette::LinkVisited, 153},
    {QPalette::PlaceholderText, 102},
};
// Grey text of disabled items.
constexpr int kNightDisabledRed = 51;

} // namespace

bool IsValidTheme(int theme)
{
    return theme >= 0 && theme < kThemeCount;
}

QString ThemeName(int theme)
{
    return IsValidTheme(theme) ? QString::fromLatin1(kThemes[theme].name) : QString();
}

QPalette ThemePalette(int theme)
{
    const SThemeColors& c = kThemes[IsValidTheme(theme) ? theme : kDefaultTheme];
    QPalette palette(Color(c.button), Color(c.window));
    palette.setColor(QPalette::WindowText, Color(c.windowText));
    palette.setColor(QPalette::Base, Color(c.base));
    palette.setColor(QPalette::AlternateBase, Color(c.window));
    palette.setColor(QPalette::Text, Color(c.text));
    palette.setColor(QPalette::ButtonText, Color(c.buttonText));
    palette.setColor(QPalette::Highlight, Color(c.highlight));
    palette.setColor(QPalette::HighlightedText, Color(c.highlightedText));
    palette.setColor(QPalette::ToolTipBase, Color(c.base));
    palette.setColor(QPalette::ToolTipText, Color(c.text));
    // Disabled text halfway between the text and the face it stands on.
    const QColor face = Color(c.window);
    const QColor ink = Color(c.windowText);
    const QColor grey((face.red() + ink.red()) / 2, (face.green() + ink.green()) / 2, (face.blue() + ink.blue()) / 2);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}

QPalette NightVisionPalette()
{
    QPalette palette;
    for (const SNightColor& entry : kNightColors)
        palette.setColor(entry.role, QColor(entry.red, 0, 0));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(kNightDisabledRed, 0, 0));
    return palette;
}

void ApplyThemePalette(const QPalette& palette)
{
    // One style for every look, so that the palettes alone tell them apart.
    static const bool styled = [] {
        QApplication::setStyle(new CLooksStyle);
        return true;
    }();
    (void)styled;
    QApplication::setPalette(palette);
}

void SetIconTint(const QColor& tint)
{
    if (auto* style = qobject_cast<CLooksStyle*>(QApplication::style()))
        style->SetIconTint(tint);
}
