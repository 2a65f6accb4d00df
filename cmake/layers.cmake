# Fails when a source includes a header of a layer above its own, when the
# window layer reaches up to its application object, when portable code
# reaches for Win32, or when a folder's include path is exported again.
# Run with -DROOT=<project root>.
#
# The layers, each with what it may include:
#   platform        platform
#   calendar        calendar, platform (portable parts only)
#   toolkit         toolkit, platform
#   calendar/win32  calendar, toolkit, platform
#   core            core, platform (portable parts only)
#   ui              ui, core, calendar, toolkit, platform
#   app             everything above
cmake_minimum_required(VERSION 3.25)

set(allowed_platform       platform)
set(allowed_calendar       calendar platform)
set(allowed_calendar_win32 calendar toolkit platform)
set(allowed_toolkit        toolkit platform)
set(allowed_core           core platform)
set(allowed_ui             ui core calendar toolkit platform)
set(allowed_app            app ui core calendar toolkit platform)

set(problems "")

file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/calendar/*.h ${ROOT}/calendar/*.cpp
     ${ROOT}/toolkit/*.h ${ROOT}/toolkit/*.cpp ${ROOT}/core/*.h ${ROOT}/core/*.cpp
     ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" layer "${source}")
  set(portable FALSE)
  if(layer STREQUAL "calendar" AND source MATCHES "^calendar/win32/")
    set(layer calendar_win32)
  elseif(layer MATCHES "^(platform|calendar|core)$" AND NOT source MATCHES "/(win32|posix)/")
    set(portable TRUE)
  endif()

  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "/")
        if(NOT (layer STREQUAL "app" AND header STREQUAL "MorvellaVersion.h"))
          list(APPEND problems "${source}: \"${header}\" does not name its layer")
        endif()
        continue()
      endif()
      string(REGEX MATCH "^[^/]+" target "${header}")
      if(NOT target IN_LIST allowed_${layer})
        list(APPEND problems "${source}: includes \"${header}\" from a layer above its own")
      endif()
      # The application hands down what the window layer needs from it (the
      # error handler, the boxes' owner and title): nothing below reaches up.
      if(header STREQUAL "toolkit/Application.h" AND layer MATCHES "^(toolkit|calendar_win32)$"
         AND NOT source MATCHES "^toolkit/Application\\.")
        list(APPEND problems "${source}: reaches up to the application, which hands down what the window layer needs")
      endif()
      if(portable AND header MATCHES "/win32/")
        list(APPEND problems "${source}: portable code includes \"${header}\"")
      endif()
    elseif(portable AND line MATCHES "<windows\\.h>")
      list(APPEND problems "${source}: portable code includes <windows.h>")
    endif()
  endforeach()
endforeach()

# The project root is the only include root for our own headers.
file(GLOB_RECURSE lists RELATIVE ${ROOT} ${ROOT}/CMakeLists.txt ${ROOT}/*/CMakeLists.txt)
list(FILTER lists EXCLUDE REGEX "^build/")
foreach(list_file IN LISTS lists)
  file(READ ${ROOT}/${list_file} content)
  string(REGEX MATCHALL "include_directories\\([^)]*\\)" calls "${content}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "\\$\\{PROJECT_SOURCE_DIR\\}\\)" "" rest "${call}")
    string(REGEX REPLACE "\\$\\{CMAKE_CURRENT_BINARY_DIR\\}" "" rest "${rest}")
    if(rest MATCHES "SOURCE_DIR|/")
      list(APPEND problems "${list_file}: ${call} exports a folder's include path")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
