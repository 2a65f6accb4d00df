#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/win32/Unicode.h"
#include "tests/unit/TestDirectory.h"

#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

DWORD AttributesOf(const std::string& path)
{
    return GetFileAttributesW(WideFromUtf8(path).c_str());
}

bool UnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::wstring AccessListText(const std::string& path)
{
    DWORD size = 0;
    const std::wstring name = WideFromUtf8(path);
    GetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::string descriptor(size, '\0');
    if (size == 0 || !GetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
        return L"(none)";
    wchar_t* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor.data(), SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return L"(unreadable)";
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(text, &LocalFree);
    return text;
}


}

// What the user set with attrib stays after a pick, on both files.
TEST(Replacement, KeepsTheAttributesTheUserSet)
{
    const DWORD sets[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_NOT_CONTENT_INDEXED,
                          FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED};
    constexpr DWORD shown = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    int checked = 0;
    for (const DWORD set : sets) {
        SCOPED_TRACE(set);
        TestDirectory dir;
        dir.Write("pickeddate.txt", "2020/01/01");
        dir.Write("settings.ini", "[FormatConfig]\r\nSelectedFormat=Format2\r\n");
        for (const char* name : {"pickeddate.txt", "settings.ini"})
            ASSERT_TRUE(SetFileAttributesW(WideFromUtf8(dir.File(name)).c_str(), set));
        // Wine keeps hidden and system, but not "not content indexed".
        if ((AttributesOf(dir.File("pickeddate.txt")) & shown) != set)
            continue;
        ++checked;

        TFile::WriteAllText(dir.File("pickeddate.txt"), "2026/10/06", TUTF8Encoding(false));
        TIniFile(dir.File("settings.ini")).WriteString("FormatConfig", "SelectedFormat", "Format3");

        EXPECT_EQ(dir.Read("pickeddate.txt"), "2026/10/06");
        EXPECT_EQ(dir.Read("settings.ini"), "[FormatConfig]\r\nSelectedFormat=Format3\r\n");
        for (const char* name : {"pickeddate.txt", "settings.ini"})
            EXPECT_EQ(AttributesOf(dir.File(name)) & shown, set) << name;
        EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"pickeddate.txt", "settings.ini"}));
    }
    if (checked == 0)
        GTEST_SKIP() << "this file system keeps none of the attributes";
}

// Who may read the file stays as the user set it. A move gives the target the
// temporary's access list, which the folder's would otherwise be.
TEST(Replacement, KeepsTheAccessListTheUserSet)
{
    if (UnderWine())
        GTEST_SKIP() << "Wine keeps no access list that is set on a file (it derives one from the Unix mode bits); "
                        "this case runs on Windows";
    TestDirectory dir;
    dir.Write("pickeddate.txt", "2020/01/01");
    const std::wstring path = WideFromUtf8(dir.File("pickeddate.txt"));
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // Protected, so nothing of the folder's comes in: everyone reads, the owner does all.
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FR;;;WD)(A;;FA;;;OW)", SDDL_REVISION_1,
                                                                     &descriptor, nullptr));
    const std::unique_ptr<void, decltype(&LocalFree)> owner(descriptor, &LocalFree);
    ASSERT_TRUE(SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor));
    const std::wstring before = AccessListText(dir.File("pickeddate.txt"));

    TFile::WriteAllText(dir.File("pickeddate.txt"), "2026/10/06", TUTF8Encoding(false));

    EXPECT_EQ(dir.Read("pickeddate.txt"), "2026/10/06");
    EXPECT_EQ(AccessListText(dir.File("pickeddate.txt")), before);
}
