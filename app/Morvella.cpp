#include "toolkit/Application.h"
#include "ui/Unit1.h"

#ifdef MORVELLA_TEST_HOOKS
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Only in the test build: a fault asked for by the end-to-end cases of the error boxes.
std::wstring RequestedFault()
{
    wchar_t name[32] = {};
    const DWORD length = GetEnvironmentVariableW(L"MORVELLA_TEST_FAULT", name, std::size(name));
    return length < std::size(name) ? name : L"";
}

// A handler fault replaces the pick once the window has set itself up.
void FailPicks(std::function<void()> fault)
{
    Form1->OnShow = [show = std::move(Form1->OnShow), fault = std::move(fault)] {
        show();
        Form1->CalendarView1.OnChange = fault;
    };
}

void InjectFault(const std::wstring& fault)
{
    if (fault == L"startup-exception")
        throw Exception("start-up fault");
    if (fault == L"startup-other")
        throw std::runtime_error("start-up fault");
    if (fault == L"handler-exception")
        FailPicks([] { throw Exception("handler fault"); });
    if (fault == L"handler-other")
        FailPicks([] { throw std::runtime_error("handler fault"); });
}

}
#endif

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Before anything loads a DLL at run time: from the system directory only,
    // never one planted beside the exe or in the working directory.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(Form1);
#ifdef MORVELLA_TEST_HOOKS
        InjectFault(RequestedFault());
#endif
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return 0;
}
