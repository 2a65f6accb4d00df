# Fails when the program EXE imports anything that Windows 7 SP1 lacks: the
# loader refuses such a program before its first line runs ("procedure entry
# point not found"), while Wine, which has everything, runs it. OBJDUMP reads
# the import table.
#
#   cmake -DOBJDUMP=<objdump> -DEXE=<program> -P windows7-imports.cmake
cmake_minimum_required(VERSION 3.25)

# The DLLs a Windows 7 SP1 installation has, and that the program may use.
set(windows7_dlls kernel32.dll user32.dll gdi32.dll comctl32.dll msvcrt.dll advapi32.dll shell32.dll ole32.dll
    oleaut32.dll oleacc.dll uxtheme.dll)
# Functions of those DLLs that came after 7 SP1 (or only with an update to
# it): each must be looked up at run time instead.
set(newer_functions
    # user32, Windows 10: the per-monitor v2 family
    GetDpiForWindow AdjustWindowRectExForDpi GetSystemMetricsForDpi SystemParametersInfoForDpi GetDpiForSystem
    EnableNonClientDpiScaling SetThreadDpiAwarenessContext GetThreadDpiAwarenessContext GetWindowDpiAwarenessContext
    AreDpiAwarenessContextsEqual GetAwarenessFromDpiAwarenessContext GetDpiFromDpiAwarenessContext
    SetProcessDpiAwarenessContext IsValidDpiAwarenessContext SetThreadDpiHostingBehavior GetSystemDpiForProcess
    LogicalToPhysicalPointForPerMonitorDPI PhysicalToLogicalPointForPerMonitorDPI
    # user32, Windows 8: pointer input and rotation
    EnableMouseInPointer GetPointerType GetPointerInfo GetPointerFrameInfo SetDisplayAutoRotationPreferences
    GetDisplayAutoRotationPreferences
    # kernel32, Windows 7 only with KB2533623, or Windows 8 on
    SetDefaultDllDirectories AddDllDirectory RemoveDllDirectory
    # kernel32, Windows 8 and later
    GetSystemTimePreciseAsFileTime CreateFile2 CopyFile2 GetCurrentThreadStackLimits GetOverlappedResultEx
    WaitOnAddress WakeByAddressSingle WakeByAddressAll PrefetchVirtualMemory GetFirmwareType
    SetProcessMitigationPolicy GetProcessMitigationPolicy GetCurrentPackageId GetCurrentPackageFullName
    GetPackageFamilyName DiscardVirtualMemory OfferVirtualMemory ReclaimVirtualMemory SetThreadDescription
    GetThreadDescription IsWow64Process2 GetUserDefaultGeoName VirtualAlloc2 MapViewOfFile3 GetTempPath2W)

execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed")
endif()
string(REPLACE ";" "," dump "${dump}")
string(REPLACE "\n" ";" lines "${dump}")
set(dll "")
set(imports)
set(faults)
foreach(line IN LISTS lines)
  if(line MATCHES "DLL Name: (.+)$")
    string(STRIP "${CMAKE_MATCH_1}" dll)
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST windows7_dlls)
      list(APPEND faults "${dll}, a DLL that Windows 7 SP1 lacks or the program should not load")
    endif()
  elseif(dll AND line MATCHES "^\t[0-9a-fA-F]+[ \t]+[0-9]+[ \t]+([A-Za-z_][A-Za-z0-9_@]*)")
    set(function ${CMAKE_MATCH_1})
    list(APPEND imports "${dll}!${function}")
    if(function IN_LIST newer_functions)
      list(APPEND faults "${dll}!${function}")
    endif()
  elseif(line MATCHES "^[A-Z]")
    set(dll "")
  endif()
endforeach()
# A table that this script could not read would pass any program.
if(NOT "user32.dll!CreateWindowExW" IN_LIST imports OR NOT "kernel32.dll!GetModuleHandleW" IN_LIST imports)
  message(FATAL_ERROR "no import table read from ${EXE}:\n${dump}")
endif()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${EXE} imports what Windows 7 SP1 does not have:\n  ${text}")
endif()
list(LENGTH imports count)
message(STATUS "${count} imports, each in Windows 7 SP1")
