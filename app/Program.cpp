#include "app/Program.h"

#include "platform/win32/DelayLoaded.h"
#include "toolkit/Application.h"
#include "toolkit/NewerWindows.h"
#include "toolkit/StartupShow.h"
#include "ui/Unit1.h"

int RunProgram(const ProgramStart& start)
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
        if (start.BeforeForms)
            if (const std::optional<int> ended = start.BeforeForms())
                return *ended;
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(Form1);
        if (start.WithMainForm)
            start.WithMainForm();
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return 0;
}
