// A DLL named as one the picker loads later, planted beside the program, as
// a download folder may hold one: the program must still get the system's.
// Each run is a probe program of its own, started with native DLLs preferred
// for OLEACC.dll, which under Wine is what lets a planted one load at all.
#include "tests/unit/TestDirectory.h"
#include "tests/unit/win32/BuiltExe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Lower(std::wstring text)
{
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::wstring SystemFolder()
{
    std::wstring folder(32768, L'\0');
    folder.resize(GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size())));
    return folder;
}

// The DLL's environment variable for the probe alone: the test program itself
// imports OLEACC.dll.
class PlantedOleacc : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CopyFileW(BuiltFile(DLL_SEARCH_PROBE_EXE).c_str(), Probe().c_str(), FALSE)) << GetLastError();
        ASSERT_TRUE(CopyFileW(BuiltFile(PLANTED_OLEACC_DLL).c_str(), (Folder() + L"\\oleacc.dll").c_str(), FALSE))
            << GetLastError();
    }

    std::wstring Folder() const { return PathFromUtf8(FDirectory.Path()).wstring(); }
    std::wstring Probe() const { return Folder() + L"\\probe.exe"; }

    // The module the probe got, as it wrote it, or an empty text.
    std::wstring LoadedBy(const std::wstring& windows, const std::wstring& how)
    {
        const std::wstring report = Folder() + L"\\loaded.txt";
        DeleteFileW(report.c_str());
        std::wstring commandLine = L"\"" + Probe() + L"\" " + windows + L" " + how + L" \"" + report + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        std::wstring kept(32768, L'\0');
        kept.resize(GetEnvironmentVariableW(L"WINEDLLOVERRIDES", kept.data(), static_cast<DWORD>(kept.size())));
        SetEnvironmentVariableW(L"WINEDLLOVERRIDES", L"oleacc=n,b");
        const BOOL started = CreateProcessW(Probe().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                            Folder().c_str(), &startup, &process);
        SetEnvironmentVariableW(L"WINEDLLOVERRIDES", kept.empty() ? nullptr : kept.c_str());
        EXPECT_TRUE(started) << GetLastError();
        if (!started)
            return {};
        const UniqueKernelHandle processHandle(process.hProcess);
        const UniqueKernelHandle threadHandle(process.hThread);
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        EXPECT_EQ(code, 0u) << "the probe failed";
        const std::string bytes = FDirectory.Read("loaded.txt");
        return Lower(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)));
    }

    TestDirectory FDirectory{"planted"};
};

} // namespace

// The probe's own sight of the plant: loaded by its bare name, it is the one
// beside the program, so the cases below can see a fault.
TEST_F(PlantedOleacc, IsWhatABareNameFinds)
{
    EXPECT_EQ(LoadedBy(L"unprotected", L"name"), Lower(Folder() + L"\\oleacc.dll"));
}

TEST_F(PlantedOleacc, NeverLoadsOnAnyWindowsTheExeNames)
{
    const std::wstring system = Lower(SystemFolder() + L"\\oleacc.dll");
    for (const wchar_t* windows : {L"newer", L"fallback"})
        for (const wchar_t* how : {L"helper", L"name", L"unlisted"})
            EXPECT_EQ(LoadedBy(windows, how), system) << "playing " << testing::PrintToString(std::wstring(windows))
                                                      << ", asked for through " << testing::PrintToString(std::wstring(how));
}
