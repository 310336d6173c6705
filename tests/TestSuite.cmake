# How a test suite joins the build: one call.
#
#   ekapi_add_test_suite(AREA LABEL
#     SOURCES file...
#     [PROGRAMS MACRO=target...]
#     [LIBRARIES target...])
#
# builds the GoogleTest program ekapi_AREA_LABEL_tests from SOURCES with the
# one test main (tests/support/TestMain.cpp), the core library and the test
# support, and registers each of its tests with CTest under LABEL:
#
#   unit    in-process tests: they run no program and take seconds in all
#           (`ctest -L unit`; the target ekapi_unit_tests builds just them)
#   child   tests that run a built program as a child process
#
# Each PROGRAMS entry names a program the tests run: the target is built
# before the suite, and the suite's code finds it as the string MACRO.
# Every test runs without a display.

set(EKAPI_TEST_LABELS unit child)
add_custom_target(ekapi_unit_tests)

function(ekapi_add_test_suite area label)
  cmake_parse_arguments(PARSE_ARGV 2 suite "" "" "SOURCES;PROGRAMS;LIBRARIES")
  if(NOT label IN_LIST EKAPI_TEST_LABELS)
    message(FATAL_ERROR "Test suite ${area}: the label is one of ${EKAPI_TEST_LABELS}, not \"${label}\"")
  endif()
  set(target ekapi_${area}_${label}_tests)
  add_executable(${target} ${suite_SOURCES})
  target_link_libraries(${target} PRIVATE ekapi_test_main ekapi_test_support ekapi_core ${suite_LIBRARIES})
  foreach(program ${suite_PROGRAMS})
    string(REPLACE "=" ";" macro_and_target ${program})
    list(GET macro_and_target 0 macro)
    list(GET macro_and_target 1 program_target)
    target_compile_definitions(${target} PRIVATE ${macro}="$<TARGET_FILE:${program_target}>")
    add_dependencies(${target} ${program_target})
  endforeach()
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${label}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES)
  if(label STREQUAL "unit")
    add_dependencies(ekapi_unit_tests ${target})
  endif()
endfunction()
