#pragma once

#include <unknwn.h>

#include <utility>

// One counted reference to a COM object, released when the owner goes: the
// servers' only way to hold one, so that no AddRef waits for its Release by hand.
template <typename Interface>
class ComReference {
public:
    ComReference() noexcept = default;
    // Takes over a reference the caller was given (a new object, an out-parameter).
    explicit ComReference(Interface* adopted) noexcept : FHeld(adopted) {}
    // A reference of its own to an object someone else holds.
    static ComReference Share(Interface* held) noexcept
    {
        if (held)
            held->AddRef();
        return ComReference(held);
    }
    ComReference(const ComReference& other) noexcept : ComReference(Share(other.FHeld).Detach()) {}
    ComReference(ComReference&& other) noexcept : FHeld(std::exchange(other.FHeld, nullptr)) {}
    ComReference& operator=(ComReference other) noexcept
    {
        std::swap(FHeld, other.FHeld);
        return *this;
    }
    ~ComReference()
    {
        if (FHeld)
            FHeld->Release();
    }

    Interface* get() const noexcept { return FHeld; }
    Interface* operator->() const noexcept { return FHeld; }
    explicit operator bool() const noexcept { return FHeld != nullptr; }

    // For an out-parameter: what was held goes first.
    Interface** put() noexcept
    {
        *this = ComReference();
        return &FHeld;
    }
    // Hands the reference over to a caller, who releases it.
    [[nodiscard]] Interface* Detach() noexcept { return std::exchange(FHeld, nullptr); }

private:
    Interface* FHeld = nullptr;
};
