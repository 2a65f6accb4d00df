# The sources of the program's rooms, and of the test build's, for the checks
# that read them (layers.cmake, include-cycles.cmake).
function(sources_of variable)
  set(globs "")
  foreach(room IN LISTS ARGN)
    list(APPEND globs ${ROOT}/${room}/*.h ${ROOT}/${room}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${globs})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
sources_of(product_sources platform calendar calendarview toolkit core ui app)
sources_of(testbuild_sources testbuild)
