# Read by ctest with the tests of a folder (pelvant_test_entries in tests/CMakeLists.txt): asks the
# folder's test program for the entries of the tests that run in both languages and adds them, in
# a Czech and an English process each. Set before it: TEST_ENTRIES_FOLDER, _PROGRAM, _CMAKE,
# _ENVIRONMENT and _TESTS.
execute_process(
  COMMAND "${TEST_ENTRIES_CMAKE}" -E env ${TEST_ENTRIES_ENVIRONMENT} "${TEST_ENTRIES_PROGRAM}" -entries
    ${TEST_ENTRIES_TESTS}
  OUTPUT_VARIABLE test_entries_lines
  RESULT_VARIABLE test_entries_result)
if(NOT test_entries_result EQUAL 0)
  # The program is not built or names none: an entry that fails and shows why.
  add_test(${TEST_ENTRIES_FOLDER}.entries "${TEST_ENTRIES_PROGRAM}" -entries ${TEST_ENTRIES_TESTS})
  set_tests_properties(${TEST_ENTRIES_FOLDER}.entries PROPERTIES ENVIRONMENT "${TEST_ENTRIES_ENVIRONMENT}")
else()
  # A line "tst_Name" runs the whole test, "tst_Name function" one test function of it.
  string(REPLACE "\n" ";" test_entries_lines "${test_entries_lines}")
  foreach(test_entries_line IN LISTS test_entries_lines)
    separate_arguments(test_entries_args UNIX_COMMAND "${test_entries_line}")
    list(LENGTH test_entries_args test_entries_count)
    if(test_entries_count GREATER 0)
      list(GET test_entries_args 0 test_entries_test)
      set(test_entries_suffix "")
      if(test_entries_count GREATER 1)
        list(GET test_entries_args 1 test_entries_function)
        set(test_entries_suffix ".${test_entries_function}")
      endif()
      set(test_entries_name ${TEST_ENTRIES_FOLDER}.${test_entries_test})
      add_test(${test_entries_name}${test_entries_suffix} "${TEST_ENTRIES_PROGRAM}" ${test_entries_args})
      add_test(${test_entries_name}_en${test_entries_suffix} "${TEST_ENTRIES_PROGRAM}" ${test_entries_args})
      set_tests_properties(${test_entries_name}${test_entries_suffix} PROPERTIES
        ENVIRONMENT "${TEST_ENTRIES_ENVIRONMENT};LC_ALL=cs_CZ.UTF-8")
      set_tests_properties(${test_entries_name}_en${test_entries_suffix} PROPERTIES
        ENVIRONMENT "${TEST_ENTRIES_ENVIRONMENT};LC_ALL=en_US.UTF-8")
    endif()
  endforeach()
endif()
