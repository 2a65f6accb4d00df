#include "platform/IniFile.h"

std::string CannotWriteIniMessage(const std::string& fileName)
{
    return "\"" + fileName + "\" に書き込めません";
}
