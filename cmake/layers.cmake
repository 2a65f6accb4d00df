# Fails when a source includes a header of a layer above its own, when the
# calendar control enters its accessibility servers other than through their
# one header, when the window layer reaches up to its application object,
# when portable code reaches for Win32 (by include or by link), when a
# library links a layer above its own, when a test includes from the
# application, when the tests' support reaches the product, or when a
# folder's include path is exported again. Run with -DROOT=<project root>.
#
# The layers from the bottom up, each with what it may include:
#   platform                    platform
#   calendar                    calendar, platform (all of it portable)
#   toolkit                     toolkit, platform
#   calendarview/accessibility  itself, calendar, toolkit, platform
#   calendarview                calendarview, calendar, toolkit, platform, and
#                               of accessibility/ only AccessibleCalendar.h
#   core                        core, platform (portable parts only)
#   ui                          ui, core, calendarview, calendar, toolkit, platform
#   app                         everything above
#   testbuild                   everything above: the test build, which nothing
#                               of the product includes or links, and which
#                               alone names the test build's switches
#                               (MORVELLA_TEST_...)
#   tests                       anything but app
cmake_minimum_required(VERSION 3.25)

set(allowed_platform                   platform)
set(allowed_calendar                   calendar platform)
set(allowed_toolkit                    toolkit platform)
set(allowed_calendarview_accessibility calendarview_accessibility calendar toolkit platform)
set(allowed_calendarview               calendarview calendar toolkit platform)
set(allowed_core                       core platform)
set(allowed_ui                         ui core calendarview calendar toolkit platform)
set(allowed_app                        app ui core calendarview calendarview_accessibility calendar toolkit platform)
set(allowed_testbuild                  testbuild ${allowed_app})
# The calendar control's one way into its accessibility servers.
set(accessibility_entrance calendarview/accessibility/AccessibleCalendar.h)

# The layer a file of ours belongs to.
function(layer_of path out)
  if(path MATCHES "^calendarview/accessibility/")
    set(${out} calendarview_accessibility PARENT_SCOPE)
  else()
    string(REGEX MATCH "^[^/]+" layer "${path}")
    set(${out} ${layer} PARENT_SCOPE)
  endif()
endfunction()

set(problems "")

include(${CMAKE_CURRENT_LIST_DIR}/product-sources.cmake)
set(sources ${product_sources} ${testbuild_sources})
foreach(source IN LISTS sources)
  layer_of("${source}" layer)
  if(NOT layer STREQUAL "testbuild")
    file(STRINGS ${ROOT}/${source} test_build_names REGEX "MORVELLA_TEST")
    if(test_build_names)
      list(APPEND problems "${source}: the product names the test build's switches, which only testbuild/ may")
    endif()
  endif()
  set(portable FALSE)
  if(layer STREQUAL "calendar")
    # The Win32 calendar control is calendarview/: nothing of calendar/ is Win32.
    set(portable TRUE)
    if(source MATCHES "/(win32|posix)/")
      list(APPEND problems "${source}: calendar/ holds portable code only")
    endif()
  elseif(layer MATCHES "^(platform|core)$" AND NOT source MATCHES "/(win32|posix)/")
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
      layer_of("${header}" target)
      if(layer STREQUAL "calendarview" AND target STREQUAL "calendarview_accessibility")
        if(NOT header STREQUAL accessibility_entrance)
          list(APPEND problems "${source}: enters the accessibility servers by \"${header}\", not by ${accessibility_entrance}")
        endif()
      elseif(NOT target IN_LIST allowed_${layer})
        list(APPEND problems "${source}: includes \"${header}\" from a layer above its own")
      endif()
      # The application hands down what the window layer needs from it (the
      # error handler, the boxes' owner and title): nothing below reaches up.
      if(header STREQUAL "toolkit/Application.h" AND layer MATCHES "^(toolkit|calendarview|calendarview_accessibility)$"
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

# Tests check the layers through what they offer, never the application's
# entry or resources.
file(GLOB_RECURSE test_sources RELATIVE ${ROOT} ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.rc)
list(FILTER test_sources EXCLUDE REGEX "^tests/googletest/")
foreach(source IN LISTS test_sources)
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"app/")
  if(includes)
    list(APPEND problems "${source}: includes from app/")
  endif()
endforeach()
# The tests' support, which the end-to-end driver links too, holds and links
# no code of the product.
file(GLOB support_sources RELATIVE ${ROOT} ${ROOT}/tests/support/*.h ${ROOT}/tests/support/*.cpp)
foreach(source IN LISTS support_sources)
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  list(FILTER includes EXCLUDE REGEX "\"tests/support/")
  if(includes)
    list(APPEND problems "${source}: the tests' support includes from the product")
  endif()
endforeach()
file(STRINGS ${ROOT}/tests/support/CMakeLists.txt support_links REGEX "target_link_libraries")
foreach(library platform calendar core toolkit calendarview_accessibility calendarview ui)
  if(support_links MATCHES "[ \t]${library}([ \t)]|$)")
    list(APPEND problems "tests/support/CMakeLists.txt: the tests' support links ${library}")
  endif()
endforeach()
file(STRINGS ${ROOT}/tests/CMakeLists.txt app_paths REGEX "PROJECT_SOURCE_DIR}/app/")
if(app_paths)
  list(APPEND problems "tests/CMakeLists.txt: takes a file from app/")
endif()

# What each library may link of ours. The portable ones link nothing else:
# no Win32 library, no window layer.
set(links_platform                   "")
set(links_calendar                   platform)
set(links_core                       platform)
set(links_toolkit                    platform)
set(links_calendarview_accessibility calendar toolkit platform)
set(links_calendarview               calendarview_accessibility calendar toolkit platform)
set(links_ui                         core calendar calendarview toolkit platform)
set(links_calendarview_probe         calendarview)
set(links_program                    ui calendarview toolkit platform)
set(links_Morvella                   program)
set(links_testbuild                  program calendarview_probe ui calendarview toolkit platform)
set(links_MorvellaTestHooks          testbuild)
set(our_libraries platform calendar core toolkit calendarview_accessibility calendarview calendarview_probe ui
    program Morvella testbuild MorvellaTestHooks)
set(portable_libraries calendar core)
foreach(folder platform calendar calendarview/accessibility calendarview core toolkit ui app testbuild)
  file(READ ${ROOT}/${folder}/CMakeLists.txt content)
  string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" calls "${content}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^target_link_libraries\\(|\\)$" "" arguments "${call}")
    string(REGEX REPLACE "[ \t\r\n]+" ";" arguments "${arguments}")
    list(FILTER arguments EXCLUDE REGEX "^(PUBLIC|PRIVATE|INTERFACE|)$")
    list(POP_FRONT arguments library)
    if(NOT library IN_LIST our_libraries)
      continue()
    endif()
    foreach(item IN LISTS arguments)
      if(item IN_LIST links_${library})
        continue()
      endif()
      if(item IN_LIST our_libraries)
        list(APPEND problems "${folder}/CMakeLists.txt: ${library} links ${item}, a layer above its own")
      elseif(library IN_LIST portable_libraries)
        list(APPEND problems "${folder}/CMakeLists.txt: portable ${library} links ${item}")
      endif()
    endforeach()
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
