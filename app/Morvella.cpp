#include "calendarview/accessibility/DelayLoaded.h"
#include "toolkit/Application.h"
#include "toolkit/NewerWindows.h"
#include "toolkit/StartupShow.h"
#include "ui/Unit1.h"

#ifdef MORVELLA_TEST_HOOKS
#include "app/TestHooks.h"
#endif

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Before anything loads a DLL at run time: from the system directory only,
    // never one planted beside the exe or in the working directory.
    LoadLibrariesFromSystemOnly(DelayLoadedLibraries);
    // A window nobody sees would keep the calling script waiting for ever:
    // such a run ends as a close does, before it shows or writes anything.
    if (!StationIsSeen(ProcessStationFlags()))
        return 0;
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(Form1);
#ifdef MORVELLA_TEST_HOOKS
        InstallTestHooks();
#endif
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return 0;
}
