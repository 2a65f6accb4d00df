# Builds a test program for a short build rather than a small program: its
# sources compile in unity batches, so that gtest.h, windows.h and the
# templates they bring are compiled once a batch rather than once a source,
# and optimised only as far as debugging likes (-Og). Only test programs take
# it: the product's libraries, and the test build of the picker that stands
# in for it, compile as the shipped program does.
#
# In a batch every source sees the names of those before it: a helper in a
# test file's anonymous namespace must not take a name that another test
# file of the program gives one of its own.
function(morvella_test_program target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  # A fixture in an anonymous namespace is then in an included file, which
  # GCC's -Wsubobject-linkage takes for a header.
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:$<$<NOT:$<CONFIG:Debug>>:-Og> -Wno-subobject-linkage>)
endfunction()
