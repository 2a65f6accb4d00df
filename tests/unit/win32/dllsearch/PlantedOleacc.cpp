// A DLL named as the accessibility DLL, as someone might leave one in a
// download folder: it offers the function the probe calls, and nothing else.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT WINAPI LresultFromObject(const GUID&, WPARAM, void*)
{
    return 0;
}
