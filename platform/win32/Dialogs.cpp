#include "Dialogs.h"

#include "Application.h"
#include "Unicode.h"

void ShowMessage(std::string_view text)
{
    MessageBoxW(Application->MainWindow(), WideFromUtf8(text).c_str(), WideFromUtf8(Application->Title).c_str(),
                MB_OK);
}
