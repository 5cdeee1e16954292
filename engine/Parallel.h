#pragma once

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

// The number of threads for `count` items when fewer than `minPerThread`
// per thread are not worth a thread of their own: 1 up to the machine's
// cores (or up to `threads` when that is above 0).
inline std::size_t PartsFor(std::size_t count, std::size_t minPerThread, int threads = 0)
{
    const std::size_t most = threads > 0 ? static_cast<std::size_t>(threads)
                                         : std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(count / std::max<std::size_t>(minPerThread, 1), 1, most);
}

// Runs work(part, first, last) for `parts` consecutive ranges covering
// [0, count), each but the first on a thread of its own; the first, and any
// part no thread can be had for, runs on this thread. Returns when every
// part is done.
template <typename Work>
void ForEachPart(std::size_t count, std::size_t parts, const Work& work)
{
    parts = std::max<std::size_t>(parts, 1);
    const auto begin = [count, parts](std::size_t k) { return count * k / parts; };
    std::vector<std::thread> helpers;
    helpers.reserve(parts - 1);
    for (std::size_t k = 1; k < parts; ++k) {
        try {
            helpers.emplace_back([&work, k, first = begin(k), last = begin(k + 1)] { work(k, first, last); });
        } catch (const std::system_error&) {
            work(k, begin(k), begin(k + 1));
        }
    }
    work(0, begin(0), begin(1));
    for (std::thread& helper : helpers)
        helper.join();
}
