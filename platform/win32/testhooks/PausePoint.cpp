#include "platform/PausePoint.h"

#include "platform/win32/Unicode.h"
#include "platform/win32/UniqueHandle.h"

#include <windows.h>

#include <map>
#include <string>

namespace {

std::wstring Variable(const wchar_t* name)
{
    wchar_t value[256] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, static_cast<DWORD>(std::size(value)));
    return length < std::size(value) ? value : L"";
}

}

// MORVELLA_TEST_PAUSE names "step/n": the n-th time the step is reached, the
// event that MORVELLA_TEST_PAUSED_EVENT names is set and the process waits
// for the test to kill it.
void PausePoint(std::string_view step) noexcept
{
    static std::map<std::string, int, std::less<>> reached;
    const int times = ++reached[std::string(step)];
    const std::wstring request = Variable(L"MORVELLA_TEST_PAUSE");
    if (request != WideFromUtf8(step) + L"/" + std::to_wstring(times))
        return;
    const UniqueKernelHandle paused(OpenEventW(EVENT_MODIFY_STATE, FALSE, Variable(L"MORVELLA_TEST_PAUSED_EVENT").c_str()));
    if (paused)
        SetEvent(paused.get());
    for (;;)
        Sleep(INFINITE);
}
