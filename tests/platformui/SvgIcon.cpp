#include "CommandTable.h"
#include "SvgIcon.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

#include <thread>

namespace {

QImage Picture(const QIcon& icon, const QSize& size, QIcon::Mode mode)
{
    return icon.pixmap(size, 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Every command icon, read on another thread as the start reads them, draws
// the pixels Qt's own SVG icon engine draws from the same file: at the sizes
// of menus and bars, at a size of other proportions, and in each mode (the
// style's greyed picture when disabled).
TEST(SvgIcon, DrawsWhatQtsOwnSvgEngineDraws)
{
    const QStringList paths = CCommandTable::IconPaths();
    ASSERT_GT(paths.size(), 50);
    std::thread([&paths] { PrepareSvgIcons(paths); }).join();
    const QSize sizes[] = {{16, 16}, {24, 24}, {32, 20}};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (const QString& path : paths) {
        const QIcon ours = SvgIcon(path);
        const QIcon qts(path);
        ASSERT_FALSE(ours.isNull()) << qPrintable(path);
        ASSERT_FALSE(qts.isNull()) << qPrintable(path);
        for (const QSize& size : sizes) {
            EXPECT_EQ(ours.actualSize(size), qts.actualSize(size)) << qPrintable(path);
            for (const QIcon::Mode mode : modes) {
                const QImage picture = Picture(ours, size, mode);
                ASSERT_FALSE(picture.isNull()) << qPrintable(path);
                EXPECT_EQ(picture, Picture(qts, size, mode)) << qPrintable(path) << " " << size.width() << "x"
                                                            << size.height() << " mode " << mode;
            }
        }
    }
}

// A file that is not there, or not a picture, gives nothing to draw.
TEST(SvgIcon, NoPictureFromAMissingOrBrokenFile)
{
    const QIcon missing = SvgIcon(QStringLiteral(":/icons/no such icon.svg"));
    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(missing.pixmap(16, 16).isNull());
    const QIcon broken = SvgIcon(QStringLiteral(":/commands.txt"));
    EXPECT_TRUE(broken.pixmap(16, 16).isNull());
    EXPECT_FALSE(broken.actualSize(QSize(16, 16)).isValid());
}
