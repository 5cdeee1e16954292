#include "WindowImage.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <system_error>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// Linux 5.14's "populate as if written" (asm-generic/mman-common.h), which
// older C library headers do not name.
constexpr int kPopulateWrite = 23;

void BringIn(std::uintptr_t begin, std::uintptr_t end, std::uintptr_t page)
{
    // Every page made at once (an older kernel refuses, and the reads below
    // make them one by one)...
    (void)madvise(reinterpret_cast<void*>(begin), end - begin, kPopulateWrite);
    // ...then a read of each, which maps it into this process for good: the
    // paint's first write to it is then an ordinary write.
    for (std::uintptr_t at = begin; at < end; at += page)
        (void)*reinterpret_cast<const volatile unsigned char*>(at);
}
#endif

} // namespace

void CWindowImageWarmUp::Start(QWidget& window)
{
    Wait();
#ifdef Q_OS_LINUX
    if (!window.isWindow() || window.isVisible())
        return;
    // The backing store comes with the native window (which a top-level
    // window has anyway).
    window.winId();
    QBackingStore* store = window.backingStore();
    if (store == nullptr)
        return;
    // The size the first paint gives it (the window's own), so that the
    // paint keeps this image.
    if (store->size() != window.size())
        store->resize(window.size());
    const QPaintDevice* device = store->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (image->isNull() || pageSize <= 0)
        return;
    // Whole pages inside the image only.
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto first = reinterpret_cast<std::uintptr_t>(image->constBits());
    const std::uintptr_t begin = (first + page - 1) / page * page;
    const std::uintptr_t end = (first + static_cast<std::uintptr_t>(image->sizeInBytes())) / page * page;
    if (end <= begin)
        return;
    // The pages' faults go in parallel: up to four threads, half the cores.
    const std::size_t pages = (end - begin) / page;
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
    for (std::size_t k = 0; k < threads; ++k) {
        const std::uintptr_t from = begin + pages * k / threads * page;
        const std::uintptr_t to = begin + pages * (k + 1) / threads * page;
        try {
            m_threads.emplace_back(BringIn, from, to, page);
        } catch (const std::system_error&) {
            // Without a thread the first paint brings these pages in as it writes.
        }
    }
#else
    (void)window;
#endif
}

void CWindowImageWarmUp::Wait()
{
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}
