// RunParts.h: work shared out among the application's pool of threads.

#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

// Runs work(0) .. work(parts - 1), spread over the threads of the global
// pool that are free and the calling thread, and returns when all are done.
// Each part must touch only what is its own.
template <typename Work>
void RunParts(int parts, const Work& work)
{
    std::atomic<int> next{0};
    const auto drain = [&] {
        for (int part = next.fetch_add(1); part < parts; part = next.fetch_add(1))
            work(part);
    };
    QThreadPool* pool = QThreadPool::globalInstance();
    const int helpers = std::min(parts, pool->maxThreadCount()) - 1;
    QSemaphore done;
    int started = 0;
    for (int h = 0; h < helpers; ++h) {
        if (pool->tryStart([&] {
                drain();
                done.release();
            }))
            ++started;
    }
    drain();
    done.acquire(started);
}
