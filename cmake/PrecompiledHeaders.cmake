# Precompiled headers: the standard and Qt headers that nearly every source file of a kind of
# target includes are parsed once instead of once per file (they are most of what a file costs to
# compile). A kind's header is compiled by a target of its own and reused by every target of that
# kind, which shares its flags:
#   core     QtCore only (the models, platform_core, frame_core)                   pch/core.h
#   tables   the table libraries, QtCore only with their exports alone visible     pch/core.h
#   widgets  the windows, the program, the benchmarks and the small test programs  pch/widgets.h
#   tests    a test program of many files compiles pch/tests.h itself: Qt Test's headers depend
#            on the program's folder (QT_TESTCASE_BUILDDIR)
# A target is given its kind by what it links; targets outside the project's flags and Qt's
# generated resource targets have none. The headers add nothing a file does not see anyway: each
# of them is included by most files of its kind. GCC checks that a precompiled header fits the
# file's flags (-Winvalid-pch, an error under PELVANT_WERROR).

set(PELVANT_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)
# Test programs of at least this many files compile a header of their own.
set(PELVANT_PCH_OWN_TESTS 20)

# Every library a target links, directly or through others.
function(_pelvant_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR NOT TARGET "${item}")
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(type ${item} TYPE)
    get_target_property(imported ${item} IMPORTED)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT imported)
      get_target_property(links ${item} LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endif()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The targets defined in a folder and the folders below it.
function(_pelvant_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _pelvant_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The number of the target's own C++ source files.
function(_pelvant_cpp_sources target out)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# Gives every target of the project its precompiled header; called once all targets exist.
function(pelvant_precompiled_headers)
  foreach(kind core tables widgets)
    add_library(pelvant_pch_${kind} OBJECT ${PELVANT_PCH_DIR}/pch.cpp)
  endforeach()
  target_precompile_headers(pelvant_pch_core PRIVATE ${PELVANT_PCH_DIR}/core.h)
  target_precompile_headers(pelvant_pch_tables PRIVATE ${PELVANT_PCH_DIR}/core.h)
  target_precompile_headers(pelvant_pch_widgets PRIVATE ${PELVANT_PCH_DIR}/widgets.h)
  target_link_libraries(pelvant_pch_core PRIVATE pelvant_flags Qt6::Core)
  target_link_libraries(pelvant_pch_tables PRIVATE pelvant_flags Qt6::Core)
  set_target_properties(pelvant_pch_tables PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(pelvant_pch_widgets PRIVATE pelvant_flags Qt6::Widgets Qt6::Xml)

  _pelvant_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(target MATCHES "^pelvant_pch_|_resources_[0-9]+$"
        OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _pelvant_cpp_sources(${target} sources)
    _pelvant_link_closure(${target} links)
    if(sources EQUAL 0 OR NOT "pelvant_flags" IN_LIST links)
      continue()
    endif()
    if(visibility)
      if(visibility STREQUAL "hidden" AND NOT "Qt6::Gui" IN_LIST links)
        target_precompile_headers(${target} REUSE_FROM pelvant_pch_tables)
      endif()
    elseif("Qt6::Test" IN_LIST links AND sources GREATER_EQUAL PELVANT_PCH_OWN_TESTS)
      target_precompile_headers(${target} PRIVATE ${PELVANT_PCH_DIR}/tests.h)
    elseif("Qt6::Widgets" IN_LIST links AND "Qt6::Xml" IN_LIST links)
      target_precompile_headers(${target} REUSE_FROM pelvant_pch_widgets)
    elseif("Qt6::Core" IN_LIST links)
      target_precompile_headers(${target} REUSE_FROM pelvant_pch_core)
    endif()
  endforeach()
endfunction()
