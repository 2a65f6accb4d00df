#include "toolkit/Font.h"

#include "platform/Dpi.h"
#include "platform/win32/SystemError.h"

#include <string_view>

UniqueFont CreateUiFont(int designHeight, UINT dpi, int weight)
{
    LOGFONTW font{};
    // Negative: the character height, not the cell height, as the design gives it.
    font.lfHeight = -ScaleToDpi(designHeight, dpi);
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::wstring_view(L"Segoe UI").copy(font.lfFaceName, LF_FACESIZE - 1);
    UniqueFont owner(CreateFontIndirectW(&font));
    if (!owner)
        RaiseLastOSError("CreateFontIndirectW");
    return owner;
}
