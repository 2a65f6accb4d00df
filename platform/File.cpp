#include "platform/File.h"

std::string CannotCreateFileMessage(const std::string& path, std::string_view reason,
                                    std::string_view lineBreak)
{
    std::string message = "ファイル \"" + path + "\" を作成できません。";
    message += reason;
    message += lineBreak;
    message += "[" + path + "]";
    return message;
}
