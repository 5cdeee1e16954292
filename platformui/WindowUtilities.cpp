#include "WindowUtilities.h"

#include "QtColor.h"
#include "QtFont.h"
#include "RegistryKey.h"

#include <QClipboard>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

namespace {

const QString kColorSection = QStringLiteral("Color");
const QString kCustomColorValue = QStringLiteral("Custom%1");
constexpr COLORREF kWhite = RGB(255, 255, 255);

QFont DeviceFont(const QPaintDevice* device, const SLogFont& font)
{
    return ToQFont(font, device ? device->logicalDpiY() : 96);
}

// The stored font after the chooser's OK. The chooser shows a face that is
// not installed as one that is, often in another style, so what it hands
// back is taken only where the user changed it: the face with its style,
// the size and each effect apart. What the user left as the chooser showed
// it stays as it was stored.
SLogFont ChosenFont(const SLogFont& stored, const QFont& shown, const QFont& chosen)
{
    const SLogFont picked = FromQFont(chosen);
    SLogFont result = stored;
    if (chosen.family() != shown.family() || chosen.weight() != shown.weight()
        || chosen.italic() != shown.italic()) {
        result.lfFaceName = picked.lfFaceName;
        result.lfWeight = picked.lfWeight;
        result.lfItalic = picked.lfItalic;
    }
    if (chosen.pointSize() != shown.pointSize())
        result.lfHeight = picked.lfHeight;
    if (chosen.underline() != shown.underline())
        result.lfUnderline = picked.lfUnderline;
    if (chosen.strikeOut() != shown.strikeOut())
        result.lfStrikeOut = picked.lfStrikeOut;
    return result;
}

} // namespace

void LoadCustomColors()
{
    CRegistryKey key;
    const bool open = CreateRegistryKey(key, kColorSection);
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        // Read over the built-in white: the colour picker writes every custom
        // colour back when it closes, and a white written back over a missing
        // value is then no change of this instance's own (a colour another
        // instance saved meanwhile stays).
        unsigned color = kWhite;
        if (open && (!key.ReadOrDefault(kCustomColorValue.arg(i), color) || color > kMaxColor))
            color = kWhite;
        QColorDialog::setCustomColor(i, ToQColor(color));
    }
}

void SaveCustomColors()
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kColorSection))
        return;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        key.Write(kCustomColorValue.arg(i), FromQColor(QColorDialog::customColor(i)));
}

void FitPreferredSizeToScreen(QWidget* window)
{
    const QWidget* parent = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = (parent != nullptr ? parent : window)->screen();
    if (screen == nullptr)
        return;
    // The frame is known once the window manager has framed a window; the
    // parent's is the best guess before this one is shown.
    const QSize frame = parent != nullptr ? parent->frameGeometry().size() - parent->size() : QSize(0, 0);
    const QSize room = screen->availableGeometry().size() - frame;
    window->resize(window->sizeHint().boundedTo(room).expandedTo(window->minimumSizeHint()));
}

bool CopyWindowToClipboard(QWidget* window)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (window == nullptr || clipboard == nullptr)
        return false;
    clipboard->setImage(window->grab().toImage());
    return true;
}

bool PickColor(COLORREF* color, QWidget* parent)
{
    LoadCustomColors();
    QColorDialog dialog(ToQColor(*color), parent);
    // The program's own dialog, so that it looks and behaves the same on every
    // desktop and keeps its custom colours where the program keeps them.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    SaveCustomColors();
    if (accepted)
        *color = FromQColor(dialog.selectedColor());
    return accepted;
}

bool PickFont(SLogFont* font, bool /*screen*/, QWidget* parent)
{
    QFontDialog dialog(ToQFont(*font), parent);
    // The program's own dialog, as for the colours, so that it behaves the
    // same on every desktop.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *font = ChosenFont(*font, shown, dialog.selectedFont());
    return true;
}

int DefaultPrinterDotsPerInch()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return 0;
    QPrinter printer(info, QPrinter::HighResolution);
    return printer.logicalDpiY();
}

void ScalePrinterFontHeight(const QPaintDevice* device, int* height)
{
    const int printerDpi = DefaultPrinterDotsPerInch();
    if (device == nullptr || printerDpi <= 0)
        return;
    const long long product = static_cast<long long>(*height) * device->logicalDpiY();
    const long long half = printerDpi / 2;
    *height = static_cast<int>(product >= 0 ? (product + half) / printerDpi : (product - half) / printerDpi);
}

QSize GetFontCellSize(const QPaintDevice* device, const SLogFont& font)
{
    const QFontMetrics metrics(DeviceFont(device, font), const_cast<QPaintDevice*>(device));
    return QSize(metrics.horizontalAdvance(u'E'), metrics.height());
}

int GetTextSizeInFont(const QPaintDevice* device, const SLogFont& font, const QString& text, int width)
{
    const QFontMetrics metrics(DeviceFont(device, font), const_cast<QPaintDevice*>(device));
    return metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, text).height();
}
