# Fails when an entry that ran left no gtest XML report in RESULTS: each entry
# EXPECTED lists (one a line, written by gtest_reports_expected) that ctest's
# JUnit file JUNIT shows as run must have RESULTS/<entry>.xml. An entry the
# run skipped or did not select is left out. Run as
#   cmake -DEXPECTED=<file> -DJUNIT=<file> -DRESULTS=<dir> -P reports.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${EXPECTED} entries)
file(READ ${JUNIT} junit)
set(missing "")
set(checked 0)
foreach(entry IN LISTS entries)
  string(REPLACE "." "[.]" pattern "${entry}")
  if(NOT junit MATCHES "<testcase name=\"${pattern}\"[^>]* status=\"(run|fail)\"")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  if(NOT EXISTS ${RESULTS}/${entry}.xml)
    list(APPEND missing ${entry})
  endif()
endforeach()

if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "No gtest report in ${RESULTS} for:\n  ${text}")
endif()
message(STATUS "${checked} entries, each with its report in ${RESULTS}")
