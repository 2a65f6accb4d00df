/*
 * Closes Win32 handles automatically through one template whose traits supply the empty value and
 * the closing call. Ownership moves by release, which leaves the source empty, and reset closes
 * what was held before storing the next handle.
 */
#pragma once

#include <windows.h>

#include <utility>

// A move-only owner of one Win32 handle; Traits names the invalid value and
// how to release it. The kernel's handles are owned here, the window layer's
// (GDI objects, windows) in toolkit/.
template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) noexcept : FHandle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : FHandle(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        // release runs first, so moving an object onto itself empties it and then puts the same
        // handle back unclosed.
        reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    Handle get() const noexcept { return FHandle; }
    explicit operator bool() const noexcept { return FHandle != Traits::Invalid(); }

    // From here on the caller must close the handle.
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

// CreateFileW signals failure with INVALID_HANDLE_VALUE, not null, so a failed open tests false.
struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { CloseHandle(h); }
};
using UniqueFile = UniqueHandle<FileHandleTraits>;

struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    // Search handles are released by FindClose, not CloseHandle.
    static void Close(Handle h) noexcept { FindClose(h); }
};
using UniqueFind = UniqueHandle<FindHandleTraits>;

// CreateMutexW and OpenProcess return null on failure, hence a different empty value from that of
// files.
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { CloseHandle(h); }
};
using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
