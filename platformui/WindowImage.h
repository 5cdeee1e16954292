#pragma once

#include <thread>
#include <vector>

class QWidget;

// The image a top-level window is painted into (its backing store) is new
// memory at the window's first paint, and on Linux each of its pages costs a
// fault when it is first written: at 1920 × 1080 two thousand of them, tens
// of milliseconds of the first frame on a virtual machine. A warm-up makes
// the image before the window is shown and brings its pages in on a thread
// of their own (a part of the image each), in one call and one read each,
// while the start does other work.
//
// Only the window's own paint may write to the image, and only once it is
// shown; the warm-up reads it, and is waited for before the window is shown
// (Wait) or destroyed (the destructor). The window must be placed at the
// size it will be shown at; a window shown at another size gets a new image,
// which costs nothing more than without the warm-up.
class CWindowImageWarmUp {
public:
    CWindowImageWarmUp() = default;
    ~CWindowImageWarmUp() { Wait(); }
    CWindowImageWarmUp(const CWindowImageWarmUp&) = delete;
    CWindowImageWarmUp& operator=(const CWindowImageWarmUp&) = delete;

    // Makes the hidden top-level `window`'s image at its present size and
    // starts bringing it in. Nothing happens where the platform gives no
    // image in this process's memory.
    void Start(QWidget& window);
    void Wait();

private:
    std::vector<std::thread> m_threads;
};
