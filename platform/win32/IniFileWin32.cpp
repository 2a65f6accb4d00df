#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "platform/win32/Unicode.h"
#include "platform/win32/UniqueHandle.h"

#include <windows.h>

#include <functional>

namespace {

// The profile functions rewrite the whole file in place, so a second picker
// reading it at that moment sees it cut short and writes back only its own
// section. One named mutex per file keeps the calls of all processes apart.
class ProfileLock {
public:
    explicit ProfileLock(const std::wstring& file)
        : FMutex(CreateMutexW(nullptr, FALSE, (L"Local\\MorvellaProfile-" + std::to_wstring(std::hash<std::wstring>{}(file))).c_str()))
    {
        // A holder that hangs must not hang us: after a while, go on unguarded.
        const DWORD waited = FMutex ? WaitForSingleObject(FMutex.get(), 5000) : WAIT_FAILED;
        FOwned = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~ProfileLock()
    {
        if (FOwned)
            ReleaseMutex(FMutex.get());
    }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    UniqueKernelHandle FMutex;
    bool FOwned = false;
};

}

TIniFile::~TIniFile()
{
    // Asks the profile layer to write out its cache; it reports nothing.
    // After reads alone there is nothing to write, and the call would cost
    // another pass over the file before the window can show.
    if (!FWritten)
        return;
    const std::wstring file = WideFromUtf8(FFileName);
    const ProfileLock lock(file);
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view defaultValue) const
{
    const std::wstring file = WideFromUtf8(FFileName);
    const std::wstring sectionW = WideFromUtf8(section);
    const std::wstring identW = WideFromUtf8(ident);
    const std::wstring defaultW = WideFromUtf8(defaultValue);
    const ProfileLock lock(file);
    // A value that fills the buffer to size - 1 may have been cut: grow and ask again.
    std::wstring value(256, L'\0');
    for (;;) {
        const DWORD length = GetPrivateProfileStringW(sectionW.c_str(), identW.c_str(), defaultW.c_str(),
                                                      value.data(), static_cast<DWORD>(value.size()),
                                                      file.c_str());
        if (length + 1 < value.size()) {
            value.resize(length);
            return Utf8FromWide(value);
        }
        value.resize(value.size() * 2);
    }
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    const std::wstring file = WideFromUtf8(FFileName);
    const ProfileLock lock(file);
    if (!WritePrivateProfileStringW(WideFromUtf8(section).c_str(), WideFromUtf8(ident).c_str(),
                                    WideFromUtf8(value).c_str(), file.c_str()))
        throw EIniFileException(CannotWriteIniMessage(FFileName));
    FWritten = true;
}
