#pragma once

#include <memory>
#include <type_traits>
#include <utility>

// An allocator for large arrays that are written before they are read: a
// vector that grows with it leaves new elements of a trivial type
// uninitialised instead of zeroing them, so that the memory of a large array
// (one entry per catalogue record) is not touched, and not made resident,
// before something is written there.
template <typename T>
struct SDefaultInitAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = SDefaultInitAllocator<U>;
    };

    SDefaultInitAllocator() = default;
    template <typename U>
    SDefaultInitAllocator(const SDefaultInitAllocator<U>&) noexcept
    {
    }

    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
