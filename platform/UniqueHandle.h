#pragma once

#include <utility>

// A move-only owner of one handle of the system; Traits names the invalid value and
// how to release it. Every platform's handles are owned by it: the kernel's
// in win32/UniqueHandle.h, descriptors in posix/, the window layer's (GDI
// objects, windows) in toolkit/.
template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) noexcept : FHandle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : FHandle(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    Handle get() const noexcept { return FHandle; }
    explicit operator bool() const noexcept { return FHandle != Traits::Invalid(); }

    Handle release() noexcept { return std::exchange(FHandle, Traits::Invalid()); }
    void reset(Handle handle = Traits::Invalid()) noexcept
    {
        if (FHandle != Traits::Invalid())
            Traits::Close(FHandle);
        FHandle = handle;
    }

private:
    Handle FHandle = Traits::Invalid();
};

// The traits of most handles: null when there is none, given back by one call
// of the system, Release.
template <typename H, auto Release>
struct NullHandleTraits {
    using Handle = H;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { Release(h); }
};
