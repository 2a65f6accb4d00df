#include "testbuild/TestBuildStart.h"

#include "calendarview/CalendarProbe.h"
#include "testbuild/TestEnvironment.h"
#include "toolkit/Application.h"
#include "ui/Unit1.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// A handler fault replaces the pick once the window has set itself up.
void FailPicks(std::function<void()> fault)
{
    Form1->OnShow = [show = std::move(Form1->OnShow), fault = std::move(fault)] {
        show();
        Form1->CalendarView1.OnChange = fault;
    };
}

std::optional<int> EnterEnvironment()
{
    try {
        EnterTestEnvironment();
    } catch (const Exception& error) {
        Application->ShowException(error);
        return RefusedEnvironmentExitCode;
    }
    return std::nullopt;
}

void InstallTestHooks()
{
    InstallCalendarProbe(Form1->CalendarView1);
    // The fault the end-to-end cases ask for, or nothing.
    const std::wstring fault = EnvironmentVariable(L"MORVELLA_TEST_FAULT");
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

ProgramStart TestBuildStart()
{
    return {.BeforeForms = &EnterEnvironment, .WithMainForm = &InstallTestHooks};
}
