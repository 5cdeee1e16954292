/*
 * Provides SVG icons whose files are parsed once and shared. PictureOf keeps one CSvgPicture per
 * path in a process-wide table behind a mutex. Each CSvgPicture parses its file lazily under a
 * once-flag, so any thread may trigger the read. Each CSvgIconEngine holds a shared picture and
 * caches the pixmaps it renders, keyed by size, mode and state. PrepareSvgIcons forces the reads
 * ahead of time, so later icon requests only render.
 */
#include "SvgIcon.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <mutex>

namespace {

// One SVG file, read once, by whichever thread first asks for it.
class CSvgPicture {
public:
    // Existence is checked at construction, so isNull can answer without parsing.
    explicit CSvgPicture(const QString& path)
        : m_path(path)
        , m_exists(QFile::exists(path))
    {
    }

    bool Exists() const { return m_exists; }

    // The read picture; nullptr when the file is not a picture.
    QSvgRenderer* Renderer()
    {
        // call_once makes concurrent callers wait for a single read. A failed read is not retried,
        // and it leaves the renderer null for the rest of the run.
        std::call_once(m_read, [this] {
            if (!m_exists)
                return;
            auto renderer = std::make_unique<QSvgRenderer>(m_path);
            if (!renderer->isValid())
                return;
            // Drawn on the user interface's thread, whichever thread read it.
            const QCoreApplication* app = QCoreApplication::instance();
            // A renderer built on a worker thread belongs to that thread, so it is moved to the
            // application's thread, where painting happens.
            if (app != nullptr && renderer->thread() != app->thread())
                renderer->moveToThread(app->thread());
            m_renderer = std::move(renderer);
        });
        return m_renderer.get();
    }

private:
    const QString m_path;
    const bool m_exists;
    std::once_flag m_read;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

// The mutex serialises lookup and insertion, so concurrent callers for one path get the same
// picture.
std::shared_ptr<CSvgPicture> PictureOf(const QString& path)
{
    static std::mutex mutex;
    // Kept for the whole run, as the icons that draw from them are.
    static auto* const pictures = new QHash<QString, std::shared_ptr<CSvgPicture>>;
    const std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<CSvgPicture>& picture = (*pictures)[path];
    if (picture == nullptr)
        picture = std::make_shared<CSvgPicture>(path);
    return picture;
}

// Draws as Qt's SVG engine does: the picture fitted to the size asked for
// with its proportions kept, and for the modes other than Normal the style's
// version of that picture (greyed when disabled).
class CSvgIconEngine final : public QIconEngine {
public:
    explicit CSvgIconEngine(std::shared_ptr<CSvgPicture> picture)
        : m_picture(std::move(picture))
    {
    }

    // A clone shares the parsed picture but starts with an empty pixmap cache.
    CSvgIconEngine(const CSvgIconEngine& other)
        : QIconEngine(other)
        , m_picture(other.m_picture)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        // The size is scaled to device pixels, so the pixmap is sharp on high-density screens;
        // drawPixmap then fits it back into `rect`.
        if (painter->device() != nullptr)
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSvgRenderer* renderer = m_picture->Renderer();
        return renderer != nullptr ? renderer->defaultSize().scaled(size, Qt::KeepAspectRatio) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // Packs width into the high 32 bits, the low 24 bits of height from bit 8, mode from bit 1
        // and state in bit 0. For example, 16×16, Disabled (1), Off (1) gives 0x1000001003.
        const quint64 key = (quint64(quint32(size.width())) << 32) | (quint64(quint32(size.height()) & 0xFFFFFF) << 8)
            | (quint64(mode) << 1) | quint64(state);
        if (const auto found = m_pixmaps.constFind(key); found != m_pixmaps.constEnd())
            return *found;
        QSvgRenderer* renderer = m_picture->Renderer();
        if (renderer == nullptr)
            return QPixmap();
        // The picture's own size fitted into the request. A 24×16 picture asked for at 32×32
        // becomes 32×21.
        QSize drawn = renderer->defaultSize();
        if (!drawn.isNull())
            drawn.scale(size, Qt::KeepAspectRatio);
        // Empty results are not cached, so they are recomputed on each request.
        if (drawn.isEmpty())
            return QPixmap();
        QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer->render(&painter);
        painter.end();
        QPixmap made = QPixmap::fromImage(image);
        // Styling needs a widget QApplication; a plain GUI or core application keeps the unstyled
        // pixmap.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, made, &option);
            if (!styled.isNull())
                made = styled;
        }
        m_pixmaps.insert(key, made);
        return made;
    }

    QIconEngine* clone() const override { return new CSvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("svg"); }
    // Null only for a missing file; an unparsable file is not null, but it draws nothing.
    bool isNull() override { return !m_picture->Exists(); }

private:
    std::shared_ptr<CSvgPicture> m_picture;
    QHash<quint64, QPixmap> m_pixmaps;
};

} // namespace

QIcon SvgIcon(const QString& path)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new CSvgIconEngine(PictureOf(path)));
}

void PrepareSvgIcons(const QStringList& paths)
{
    // Called only for its side effect of parsing each file.
    for (const QString& path : paths)
        PictureOf(path)->Renderer();
}
