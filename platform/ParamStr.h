#pragma once

#include <string>

// ParamStr(0) is the full path of the running executable, in UTF-8. The
// program reads no arguments, so every other index yields an empty text.
std::string ParamStr(int index);
