# The program's version block: laid out at compile time from the project version and linked into
# the program, where the about and splash windows read it back from the program file.
function(pelvant_version_block target)
  foreach(part MAJOR MINOR PATCH TWEAK)
    set(PELVANT_VERSION_${part} "${PROJECT_VERSION_${part}}")
    if(PELVANT_VERSION_${part} STREQUAL "")
      set(PELVANT_VERSION_${part} 0)
    endif()
  endforeach()
  set(PELVANT_VERSION_TEXT
    "${PELVANT_VERSION_MAJOR}.${PELVANT_VERSION_MINOR}.${PELVANT_VERSION_PATCH}.${PELVANT_VERSION_TWEAK}")
  math(EXPR PELVANT_VERSION_BITS "${CMAKE_SIZEOF_VOID_P} * 8")
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_VersionBlock.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VersionBlock.cpp.in ${generated} @ONLY)
  target_sources(${target} PRIVATE ${generated})
endfunction()
