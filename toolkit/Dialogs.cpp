#include "toolkit/Dialogs.h"

#include "platform/win32/Unicode.h"
#include "toolkit/WinControl.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Set by the application object's constructor, which may run before this
// file's own initialisation: constinit guarantees there is none left to run.
constinit std::wstring boxTitle;
// The window, not its handle: the handle is gone once the window is destroyed.
constinit const TWinControl* boxOwner = nullptr;

HWND OwnerWindow() noexcept
{
    return boxOwner ? boxOwner->Handle() : nullptr;
}

// Set while a box is open. A box asked for meanwhile waits for it to close:
// shown at once, it would enable the owner again when it closes, while the
// first still waited for an answer.
constinit bool boxOpen = false;

struct WaitingBox {
    std::wstring Text;
    UINT Type;
};
constinit std::vector<WaitingBox> waitingBoxes;

void OpenBox(const wchar_t* text, UINT type) noexcept
{
    MessageBoxW(OwnerWindow(), text, boxTitle.c_str(), type);
}

void ShowBox(const wchar_t* text, UINT type) noexcept
{
    if (boxOpen) {
        // Without the memory to keep it the box is lost: nothing is left to tell.
        try {
            waitingBoxes.push_back({text, type});
        } catch (...) {
        }
        return;
    }
    boxOpen = true;
    OpenBox(text, type);
    // Taken out before it shows, since a box asked for while it is open grows the list.
    while (!waitingBoxes.empty()) {
        const WaitingBox next = std::move(waitingBoxes.front());
        waitingBoxes.erase(waitingBoxes.begin());
        OpenBox(next.Text.c_str(), next.Type);
    }
    boxOpen = false;
}

} // namespace

void SetBoxTitle(std::string_view title)
{
    boxTitle = WideFromUtf8(title);
}

void SetBoxOwner(const TWinControl* window) noexcept
{
    boxOwner = window;
}

void ShowMessage(std::string_view text)
{
    ShowBox(WideFromUtf8(text).c_str(), MB_OK);
}

void ShowErrorBox(const wchar_t* text) noexcept
{
    ShowBox(text, MB_ICONERROR | MB_OK);
}
