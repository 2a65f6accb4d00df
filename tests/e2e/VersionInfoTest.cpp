#include "tests/support/BuiltFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The version information of an exe, as Explorer and a script read it.
class VersionInfo {
public:
    explicit VersionInfo(const std::wstring& exe)
    {
        DWORD ignored = 0;
        FBlock.resize(GetFileVersionInfoSizeW(exe.c_str(), &ignored));
        FRead = !FBlock.empty() && GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(FBlock.size()), FBlock.data());
    }

    bool Read() const { return FRead; }

    DWORD Flags() const
    {
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT size = 0;
        if (!VerQueryValueW(FBlock.data(), L"\\", reinterpret_cast<void**>(&fixed), &size) || size < sizeof *fixed)
            return ~DWORD{0};
        return fixed->dwFileFlags & fixed->dwFileFlagsMask;
    }

    // A value of the US English strings; nothing where there is none.
    std::optional<std::wstring> String(const wchar_t* name) const
    {
        wchar_t* value = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(FBlock.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
            return std::nullopt;
        return std::wstring(value, length > 0 && value[length - 1] == L'\0' ? length - 1 : length);
    }

private:
    std::vector<BYTE> FBlock;
    bool FRead = false;
};

}

// Explorer and a script tell the test build from the release by its version
// information; both are the same version of the program.
TEST(TestBuildVersion, SaysWhatItIs)
{
    const VersionInfo shipped(BuiltFile(MORVELLA_EXE));
    const VersionInfo hooked(BuiltFile(MORVELLA_TEST_HOOKS_EXE));
    ASSERT_TRUE(shipped.Read() && hooked.Read());

    EXPECT_EQ(shipped.Flags() & VS_FF_SPECIALBUILD, 0u);
    EXPECT_EQ(shipped.String(L"SpecialBuild"), std::nullopt);
    EXPECT_EQ(shipped.String(L"FileDescription"), L"Morvella date picker");
    EXPECT_EQ(shipped.String(L"OriginalFilename"), L"Morvella.exe");

    EXPECT_EQ(hooked.Flags() & VS_FF_SPECIALBUILD, static_cast<DWORD>(VS_FF_SPECIALBUILD));
    const std::optional<std::wstring> special = hooked.String(L"SpecialBuild");
    ASSERT_TRUE(special);
    EXPECT_TRUE(special->starts_with(L"Test build")) << testing::PrintToString(*special);
    EXPECT_EQ(hooked.String(L"FileDescription"), L"Morvella date picker, test build");
    EXPECT_EQ(hooked.String(L"OriginalFilename"), L"MorvellaTestHooks.exe");
    EXPECT_EQ(hooked.String(L"FileVersion"), shipped.String(L"FileVersion"));
    EXPECT_EQ(hooked.String(L"ProductName"), shipped.String(L"ProductName"));
}
