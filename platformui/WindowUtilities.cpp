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
#include <QWidget>

namespace {

const QString kColorSection = QStringLiteral("Color");
const QString kCustomColorValue = QStringLiteral("Custom%1");
constexpr COLORREF kWhite = RGB(255, 255, 255);

QFont DeviceFont(const QPaintDevice* device, const SLogFont& font)
{
    return ToQFont(font, device ? device->logicalDpiY() : 96);
}

} // namespace

void LoadCustomColors()
{
    CRegistryKey key;
    const bool open = CreateRegistryKey(key, kColorSection);
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        unsigned color = kWhite;
        if (open && (!key.Read(kCustomColorValue.arg(i), color) || color > kMaxColor))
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
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *font = FromQFont(dialog.selectedFont());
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
