#include "toolkit/Dialogs.h"

#include "toolkit/Application.h"
#include "platform/win32/Unicode.h"

void ShowMessage(std::string_view text)
{
    MessageBoxW(Application->MainWindow(), WideFromUtf8(text).c_str(), WideFromUtf8(Application->Title).c_str(),
                MB_OK);
}
