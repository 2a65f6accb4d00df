# Registers a GoogleTest program with CTest from its sources, without running
# it: under Wine every start of a program costs a second or more, so the cases
# run one suite per entry (or the whole program as one entry, WHOLE) rather
# than one case per entry. A failing entry's output still names the case and
# its file and line. Each entry keeps gtest's XML report in
# ${CMAKE_BINARY_DIR}/test-results/<entry>.xml and fails when its filter
# selects no case at all; the test command checks that every entry that ran
# left its report (cmake/reports.cmake reads the list gtest_reports_expected
# writes).
#
#   add_gtest_entries(<target> PREFIX <name> [WHOLE] [EXCLUDE <suite>...] [OUT <variable>])
#
# Entries are named <name>.<Suite> (or <name> with WHOLE) and labelled <name>;
# OUT receives their names for set_tests_properties. EXCLUDE leaves suites to
# entries of the caller's own. Per suite, one more entry,
# <name>.every-case-has-an-entry, fails when the program holds a case that no
# entry runs, so a case the scan below misses cannot go unnoticed.

set(gtest_results ${CMAKE_BINARY_DIR}/test-results)
file(MAKE_DIRECTORY ${gtest_results})
# gtest built for Windows takes a path that begins with / as relative: under
# Wine the report would land below the entry's working folder. Drive Z: is
# the Unix root there.
if(CMAKE_CROSSCOMPILING AND gtest_results MATCHES "^/")
  set(gtest_results_seen_by_tests "Z:${gtest_results}")
else()
  set(gtest_results_seen_by_tests ${gtest_results})
endif()

# Entries that keep a report of their own making (a script that runs the
# program), besides those add_gtest_entries makes.
function(expect_gtest_reports)
  set_property(GLOBAL APPEND PROPERTY gtest_reported_entries ${ARGN})
endfunction()

# Writes the list of every entry that keeps a report, one a line, to file.
function(gtest_reports_expected file)
  get_property(entries GLOBAL PROPERTY gtest_reported_entries)
  list(JOIN entries "\n" entries)
  file(CONFIGURE OUTPUT ${file} CONTENT "${entries}\n")
endfunction()

function(add_gtest_entries target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WHOLE" "PREFIX;OUT" "EXCLUDE")
  set(results ${gtest_results_seen_by_tests})
  # "[  PASSED  ] 0 tests." is what gtest says when a filter matches nothing.
  set(nothing_ran "\\[  PASSED  \\] 0 tests")

  if(arg_WHOLE)
    add_test(NAME ${arg_PREFIX} COMMAND ${target} --gtest_output=xml:${results}/${arg_PREFIX}.xml)
    set_tests_properties(${arg_PREFIX} PROPERTIES LABELS ${arg_PREFIX} FAIL_REGULAR_EXPRESSION "${nothing_ran}")
    expect_gtest_reports(${arg_PREFIX})
    if(arg_OUT)
      set(${arg_OUT} ${arg_PREFIX} PARENT_SCOPE)
    endif()
    return()
  endif()

  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(suites)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "[.]cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
    # A new suite in a file registers itself at the next build.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(STRINGS ${source} macros REGEX "^(TEST|TEST_F|TEST_P)\\([A-Za-z0-9_]+,")
    foreach(macro IN LISTS macros)
      string(REGEX REPLACE "^[A-Z_]+\\(([A-Za-z0-9_]+),.*" "\\1" suite "${macro}")
      list(APPEND suites ${suite})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  list(SORT suites)

  # A suite's cases, also under a parameterised suite's instantiation prefix.
  set(covered)
  set(entries)
  foreach(suite IN LISTS suites)
    set(filter "${suite}.*:*/${suite}.*")
    list(APPEND covered ${filter})
    if(suite IN_LIST arg_EXCLUDE)
      continue()
    endif()
    set(name ${arg_PREFIX}.${suite})
    add_test(NAME ${name} COMMAND ${target} --gtest_filter=${filter} --gtest_output=xml:${results}/${name}.xml)
    list(APPEND entries ${name})
  endforeach()
  set_tests_properties(${entries} PROPERTIES LABELS ${arg_PREFIX} FAIL_REGULAR_EXPRESSION "${nothing_ran}")

  # gtest lists a suite as "Suite." with each case on the next lines, indented.
  list(JOIN covered ":" covered)
  set(check ${arg_PREFIX}.every-case-has-an-entry)
  add_test(NAME ${check} COMMAND ${target} --gtest_list_tests --gtest_filter=-${covered}
                                   --gtest_output=xml:${results}/${check}.xml)
  set_tests_properties(${check} PROPERTIES LABELS ${arg_PREFIX} FAIL_REGULAR_EXPRESSION "[.]\r?\n  [A-Za-z_]")
  expect_gtest_reports(${entries} ${check})
  if(arg_OUT)
    set(${arg_OUT} ${entries} ${check} PARENT_SCOPE)
  endif()
endfunction()
