# The Python unit tests as CTests: qrv_unittest(NAME TESTS...) runs the unittest names TESTS (a
# module, a class or a test of the calling folder, which is the working directory) through
# tests/support/unittests.py. Its status 77, when a test skipped itself and none failed, is the
# CTest's SKIP_RETURN_CODE, so that CTest reports such a test as skipped, as gtest_discover_tests'
# skip pattern has it report a gtest that skipped itself; ./test.sh sees both (cmake/check-not-run).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(qrv_unittest name)
  add_test(NAME ${name} COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tests/support/unittests.py ${ARGN}
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
