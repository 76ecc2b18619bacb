# Read by CTest before the tests run: one CTest test for each GoogleTest suite
# of the test program, so that each suite starts one process rather than each
# test starting its own. A failing suite's output names the failing tests.
# ZURBO_TEST_PROGRAM and ZURBO_TEST_WORKDIR are set by the including file.
execute_process(
  COMMAND "${ZURBO_TEST_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${ZURBO_TEST_WORKDIR}"
  OUTPUT_VARIABLE zurbo_listing
  RESULT_VARIABLE zurbo_result)
if(NOT zurbo_result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${ZURBO_TEST_PROGRAM} failed (${zurbo_result}):\n${zurbo_listing}")
endif()
string(REPLACE "\n" ";" zurbo_lines "${zurbo_listing}")
foreach(zurbo_line IN LISTS zurbo_lines)
  # A suite's line ends with a dot; its tests follow, indented.
  if(zurbo_line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(zurbo_suite "${CMAKE_MATCH_1}")
    add_test("${zurbo_suite}" "${ZURBO_TEST_PROGRAM}" "--gtest_filter=${zurbo_suite}.*" "--gtest_brief=1")
    set_tests_properties("${zurbo_suite}" PROPERTIES WORKING_DIRECTORY "${ZURBO_TEST_WORKDIR}")
  endif()
endforeach()
