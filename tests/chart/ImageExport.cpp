#include "ImageExport.h"

#include "ChartTestSupport.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kMessageWriteFailed = 16388;

// Four flat blocks of 16 pixels, aligned to JPEG's 8-pixel blocks so that
// even the lossy encoder keeps their centres close.
QImage BlockImage()
{
    const QRgb colours[] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200), qRgb(240, 240, 240)};
    QImage image(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colours[(x / 16 + 2 * (y / 16)) % 4]);
    }
    return image;
}

int ChannelError(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ImageExport, ExtensionPicksTheFormat)
{
    const struct {
        const char* path;
        ImageFileFormat format;
    } cases[] = {
        {"/tmp/a.bmp", ImageFileFormat::Bmp},    {"/tmp/a.DIB", ImageFileFormat::Bmp},
        {"/tmp/a.gif", ImageFileFormat::Gif},    {"/tmp/a.jpg", ImageFileFormat::Jpeg},
        {"/tmp/a.jpeg", ImageFileFormat::Jpeg},  {"/tmp/a.Jpe", ImageFileFormat::Jpeg},
        {"/tmp/a.jfif", ImageFileFormat::Jpeg},  {"/tmp/x.gif.png", ImageFileFormat::Png},
        {"/tmp/a.tif", ImageFileFormat::Tiff},   {"/tmp/a.TIFF", ImageFileFormat::Tiff},
        {"/tmp/a.xyz", ImageFileFormat::Unknown}, {"/tmp/png", ImageFileFormat::Unknown},
        {"/tmp/a.png/", ImageFileFormat::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageFormatFromPath(QString::fromUtf8(c.path)), c.format) << c.path;
}

TEST(ImageExport, SizeModePicksTheSize)
{
    const QSize client(640, 400);
    const QSize screen(1920, 1080);
    const struct {
        int mode;
        QSize expected;
    } cases[] = {{0, client}, {1, screen}, {2, QSize(1200, 900)}, {7, client}, {-1, client}};
    for (const auto& c : cases)
        EXPECT_EQ(ChooseExportSize(c.mode, 1200, 900, client, screen), c.expected) << "mode " << c.mode;
}

TEST(ImageExport, EachFormatIsWrittenAndReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage image = BlockImage();
    const struct {
        const char* name;
        const char* readerFormat;
        int tolerance;
    } cases[] = {{"chart.bmp", "bmp", 0}, {"chart.gif", "gif", 0},  {"chart.jpeg", "jpeg", 12},
                 {"chart.png", "png", 0}, {"chart.tif", "tiff", 0}, {"chart.dib", "bmp", 0}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        int message = 0;
        ASSERT_TRUE(WriteImageFile(image, path, &message)) << c.name << " message " << message;
        QImageReader reader(path);
        // The content, not the extension, tells the reader the format.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(c.readerFormat)) << c.name;
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), image.size()) << c.name;
        for (const QPoint p : {QPoint(8, 8), QPoint(24, 8), QPoint(40, 24), QPoint(8, 24)})
            EXPECT_LE(ChannelError(back.pixel(p), image.pixel(p)), c.tolerance) << c.name << " at " << p.x();
    }
}

TEST(ImageExport, SaveAsImageWritesTheChartAtTheChosenSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SChartFixture f;
    f.doc.m_imageSizeMode = 2;
    f.doc.m_imageWidth = 320;
    f.doc.m_imageHeight = 200;
    f.view.resize(150, 100);
    const QString path = dir.filePath("sky.png");
    CMessageRecorder recorder;
    ASSERT_TRUE(f.view.SaveAsImage(path));
    EXPECT_TRUE(recorder.Messages().empty());
    const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(written, f.Render(320, 200));
    // The screen chart is rendered again at the next paint; the export buffer
    // is gone.
    EXPECT_TRUE(f.view.NeedsRender());
    EXPECT_TRUE(f.view.ExportBuffer().isNull());

    f.doc.m_imageSizeMode = 0;
    ASSERT_TRUE(f.view.SaveAsImage(path));
    EXPECT_EQ(QImage(path).size(), QSize(150, 100));
    f.doc.m_imageSizeMode = 1;
    EXPECT_EQ(f.view.ExportImageSize(), QGuiApplication::primaryScreen()->size());

    // Night vision exports in its own colours, never the printer's.
    f.doc.m_imageSizeMode = 2;
    f.view.SetNightVision(true);
    ASSERT_TRUE(f.view.SaveAsImage(path));
    const QImage night = QImage(path).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(night, f.Render(320, 200));
    EXPECT_NE(night, written);
}

TEST(ImageExport, FailedSaveKeepsTheOldFileAndNamesThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SChartFixture f;
    f.doc.m_imageSizeMode = 2;
    const QByteArray old("the old file, whole");
    const struct {
        const char* name;
        int width;
        int height;
    } cases[] = {
        {"old.xyz", 64, 48},    // no encoder for the extension
        {"old.gif", 65536, 2},  // wider than a GIF can be
        {"old.png", 0, 48},     // no image to write
        {"old.bmp", 64, -5},    // a hand-edited negative height
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        f.doc.m_imageWidth = c.width;
        f.doc.m_imageHeight = c.height;
        CMessageRecorder recorder;
        EXPECT_FALSE(f.view.SaveAsImage(path)) << c.name;
        EXPECT_EQ(recorder.Ids(), std::vector<int>{kMessageWriteFailed}) << c.name;
        if (!recorder.Messages().empty()) {
            EXPECT_TRUE(recorder.Messages()[0].text.contains(QDir::toNativeSeparators(path))) << c.name;
        }
        EXPECT_EQ(FileBytes(path), old) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << c.name << ": a temporary file was left";
        QFile::remove(path);
    }
}

TEST(ImageExport, CopyPutsTheChartOnTheScreenOnTheClipboard)
{
    SChartFixture f;
    f.view.resize(200, 120);
    f.view.show(); // delivers the resize that makes the back buffer
    ASSERT_EQ(f.view.BufferSize().width(), 200);
    // One paint, as the window receives it.
    QImage window(200, 120, QImage::Format_RGB32);
    {
        QPainter painter(&window);
        f.view.OnDraw(painter);
    }
    QGuiApplication::clipboard()->clear();
    f.view.OnMapCopy();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(200, 120));
    EXPECT_EQ(copied, window);
    // The copy takes the chart as it stands; it asks for no new render.
    EXPECT_FALSE(f.view.NeedsRender());
}
