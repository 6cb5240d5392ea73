# Unity builds of the libraries: the source files of one folder of a library (one calculation
# page: model, sheet, handlers, page logic) are compiled as one file, so the templates they share
# are instantiated and compiled once per page instead of once per file. A file in a library's own
# folder stays a file of its own: what an area's pages share has no common prefix to clash on.
# The test programs stay file by file: a page's tests repeat the short names of its fields.

# Gives every library of the project its unity groups; called once all targets exist.
function(pelvant_unity_builds)
  _pelvant_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(NOT type MATCHES "^(STATIC|SHARED)_LIBRARY$" OR source_dir MATCHES "^${CMAKE_SOURCE_DIR}/(tests|bench)(/|$)")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(grouped FALSE)
    foreach(source IN LISTS sources)
      get_filename_component(folder "${source}" DIRECTORY)
      if(source MATCHES "\\.cpp$" AND folder AND NOT IS_ABSOLUTE "${source}")
        set_source_files_properties(${source_dir}/${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${folder}")
        set(grouped TRUE)
      endif()
    endforeach()
    if(grouped)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
  endforeach()
endfunction()
