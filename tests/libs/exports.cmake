# Fails unless the dynamic symbol table of LIBRARY defines exactly the names in EXPORTS
# (comma-separated): the table libraries must hide everything but their exports. Left out are the
# compiler's own weak instances that no visibility setting hides from clang in an unoptimised
# sanitizer build: the standard library's templates (its namespaces are declared visible) and the
# type records of function types that -fsanitize=function checks calls against.
# Run as: cmake -DNM=... -DLIBRARY=... -DEXPORTS=a,b,c -P exports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(found)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] +" "" name "${line}")
  if(NOT name MATCHES "^_Z(St|NK?St|NK?9__gnu_cxx|TIF|TSF)")
    list(APPEND found ${name})
  endif()
endforeach()
string(REPLACE "," ";" expected "${EXPORTS}")
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports\n  ${found}\nexpected\n  ${expected}")
endif()
