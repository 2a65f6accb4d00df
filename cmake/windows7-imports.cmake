# Fails when the program EXE imports a function that is not allowed below.
# Windows 7 SP1 refuses a program that imports anything it lacks before its
# first line runs ("procedure entry point not found"), while Wine, which has
# everything, runs it; so every function the program may import is listed
# here under the oldest Windows that Microsoft's documentation gives for it
# ("Minimum supported client"), and a new import fails until it has been
# checked and added. A function newer than 7 SP1 is looked up at run time
# instead (toolkit/NewerWindows.h). OBJDUMP reads the import table. The DLLs
# loaded on first use are bound by name only then, so the functions of their
# definition files in DELAY_IMPORTS (a folder) are held to the same list.
#
#   cmake -DOBJDUMP=<objdump> -DEXE=<program> [-DDELAY_IMPORTS=<folder>] -P windows7-imports.cmake
cmake_minimum_required(VERSION 3.25)

# "XP" stands for Windows XP or earlier: the documentation names no older
# release than Windows 2000 Professional, and 64-bit Windows began with XP.
set(minimums XP Vista 7)
set(allowed)
function(allow dll minimum)
  if(NOT minimum IN_LIST minimums)
    message(FATAL_ERROR "${dll}: ${minimum} is not a Windows the program runs on (${minimums})")
  endif()
  set(functions ${allowed})
  foreach(function IN LISTS ARGN)
    list(APPEND functions ${dll}!${function})
  endforeach()
  set(allowed ${functions} PARENT_SCOPE)
endfunction()

allow(kernel32.dll XP
  CloseHandle CreateEventA CreateFileW CreateMutexW CreateSemaphoreA DeleteCriticalSection DeleteFileW
  DeviceIoControl DuplicateHandle EnterCriticalSection FindClose FindFirstFileExW FindNextFileW FindResourceExW FlushFileBuffers
  FoldStringW FormatMessageW FreeLibrary GetComputerNameExW GetComputerNameW GetCurrentProcess GetCurrentProcessId
  GetCurrentThread GetCurrentThreadId GetExitCodeProcess GetFileAttributesW GetFileInformationByHandle GetFullPathNameW
  GetHandleInformation GetLastError GetLocalTime GetLongPathNameW GetModuleFileNameW GetModuleHandleW GetProcAddress
  GetProcessAffinityMask GetProcessTimes GetStartupInfoW GetSystemDirectoryW GetSystemTimeAsFileTime
  GetThreadContext GetThreadPriority GetUserDefaultUILanguage InitializeCriticalSection IsDBCSLeadByteEx
  IsDebuggerPresent LeaveCriticalSection LoadLibraryA LoadLibraryExW LoadLibraryW LoadResource LocalAlloc LocalFree
  LockResource MoveFileExW MulDiv MultiByteToWideChar OpenProcess OutputDebugStringA RaiseException ReadFile
  ReleaseMutex ReleaseSemaphore ResetEvent ResumeThread SetEvent SetLastError SetProcessAffinityMask
  SetThreadContext SetThreadPriority SetUnhandledExceptionFilter SizeofResource Sleep SuspendThread TlsAlloc
  TlsGetValue TlsSetValue TryEnterCriticalSection VirtualProtect VirtualQuery WaitForMultipleObjects
  WaitForSingleObject WideCharToMultiByte WriteFile
  # XP with SP1
  SetDllDirectoryW
  # The run time's unwinding on x64, where every kernel32 has had them
  AddVectoredExceptionHandler RemoveVectoredExceptionHandler RtlCaptureContext RtlLookupFunctionEntry RtlUnwindEx
  RtlVirtualUnwind __C_specific_handler)
allow(kernel32.dll Vista
  CompareStringOrdinal GetCalendarInfoEx GetFileInformationByHandleEx GetFinalPathNameByHandleW GetLocaleInfoEx
  GetTickCount64 LCMapStringEx SetFileInformationByHandle)
allow(user32.dll XP
  AdjustWindowRectEx BeginPaint CharLowerBuffW CreateWindowExW DefWindowProcW DestroyWindow DispatchMessageW
  DrawTextW EndPaint FillRect FrameRect GetCapture GetClassInfoExW GetClassNameW GetClientRect GetDC
  GetDoubleClickTime GetFocus GetKeyState GetMessageTime GetMessageW GetNextDlgTabItem GetParent GetSysColor
  GetProcessWindowStation GetSysColorBrush GetSystemMetrics GetUserObjectInformationW GetWindow GetWindowLongPtrW
  GetWindowLongW InflateRect InvalidateRect IsChild
  IsDialogMessageW IsIconic IsRectEmpty IsWindowEnabled IsWindowVisible IsZoomed LoadCursorW LoadImageW
  MapWindowPoints MessageBeep MessageBoxW MonitorFromWindow NotifyWinEvent PostMessageW PostQuitMessage PtInRect
  RegisterClassExW ReleaseCapture ReleaseDC ScreenToClient SendMessageW SetCapture SetFocus SetTimer
  SetWindowLongPtrW SetWindowPos ShowWindow SystemParametersInfoW TrackMouseEvent TranslateMessage UpdateWindow)
allow(gdi32.dll XP
  BitBlt CreateCompatibleBitmap CreateCompatibleDC CreateDIBSection CreateFontIndirectW DeleteDC DeleteObject
  GetDeviceCaps GetStockObject GetTextExtentPoint32W GetTextMetricsW Polygon SelectObject SetBkColor SetBkMode
  SetDCBrushColor SetDCPenColor SetTextColor)
allow(advapi32.dll XP
  AddAce GetAce GetFileSecurityW GetSecurityDescriptorControl GetSecurityDescriptorDacl InitializeAcl SetSecurityInfo)
# Imports refused whatever the list above says. SetKernelObjectSecurity sets
# a file's access list as it is given, inherited entries and all, where
# SetSecurityInfo derives them from the folder; Microsoft's page for it says
# not to use it on file system objects.
set(refused advapi32.dll!SetKernelObjectSecurity)
# Version 5.8 and on; the manifest asks for 6.
allow(comctl32.dll XP DefSubclassProc InitCommonControlsEx RemoveWindowSubclass SetWindowSubclass)
# The system's C run time, documented as a whole: what the static C++ run
# time and MinGW-w64's start-up code call, each in the msvcrt.dll of XP.
allow(msvcrt.dll XP
  ___lc_codepage_func ___mb_cur_max_func __iob_func __set_app_type __setusermatherr __wgetmainargs __winitenv
  _amsg_exit _beginthreadex _cexit _close _commode _endthreadex _errno _fmode _initterm _onexit _read _setjmp _strdup
  _ultoa _wcmdln abort calloc exit fprintf fputc fputs fputwc free fwprintf fwrite localeconv longjmp malloc memchr
  memcmp memcpy memmove memset printf realloc signal strcmp strerror strlen strncmp vfprintf wcslen)
# Loaded on first use, for a screen reader.
allow(oleacc.dll XP AccessibleObjectFromWindow LresultFromObject)
allow(ole32.dll XP CoDisconnectObject CoInitializeEx CoUninitialize)
allow(oleaut32.dll XP SafeArrayCreateVector SafeArrayDestroy SafeArrayPutElement SysAllocStringLen VariantInit)

execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed")
endif()
string(REPLACE ";" "," dump "${dump}")
string(REPLACE "\n" ";" lines "${dump}")
set(dll "")
set(imports)
foreach(line IN LISTS lines)
  if(line MATCHES "DLL Name: (.+)$")
    string(STRIP "${CMAKE_MATCH_1}" dll)
    string(TOLOWER "${dll}" dll)
  elseif(dll AND line MATCHES "^\t[0-9a-fA-F]+[ \t]+[0-9]+[ \t]+([A-Za-z_][A-Za-z0-9_@]*)")
    list(APPEND imports "${dll}!${CMAKE_MATCH_1}")
  elseif(line MATCHES "^[A-Z]")
    set(dll "")
  endif()
endforeach()
# A table that this script could not read would pass any program.
if(NOT "user32.dll!CreateWindowExW" IN_LIST imports OR NOT "kernel32.dll!GetModuleHandleW" IN_LIST imports)
  message(FATAL_ERROR "no import table read from ${EXE}:\n${dump}")
endif()

set(delayed)
if(DELAY_IMPORTS)
  file(GLOB definitions ${DELAY_IMPORTS}/*.def)
  foreach(definition IN LISTS definitions)
    file(STRINGS ${definition} entries)
    set(dll "")
    foreach(entry IN LISTS entries)
      string(STRIP "${entry}" entry)
      if(entry MATCHES "^LIBRARY[ \t]+(.+)$")
        string(TOLOWER "${CMAKE_MATCH_1}" dll)
      elseif(dll AND entry MATCHES "^[A-Za-z_][A-Za-z0-9_@]*$" AND NOT entry STREQUAL "EXPORTS")
        list(APPEND delayed "${dll}!${entry}")
      endif()
    endforeach()
  endforeach()
  if(NOT delayed)
    message(FATAL_ERROR "no function read from the definition files in ${DELAY_IMPORTS}")
  endif()
endif()

set(faults)
foreach(import IN LISTS imports delayed)
  if(import IN_LIST refused)
    message(FATAL_ERROR "${EXE} imports ${import}, which the program must never call")
  elseif(NOT import IN_LIST allowed)
    list(APPEND faults ${import})
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${EXE} imports what is not checked against Windows 7 SP1:\n  ${text}\n"
          "Add each that its documentation gives as Windows 7 or older to cmake/windows7-imports.cmake; "
          "look up any newer one at run time.")
endif()
list(LENGTH imports count)
list(LENGTH delayed delayed_count)
message(STATUS "${count} imports and ${delayed_count} loaded on first use, each in Windows 7 SP1")
