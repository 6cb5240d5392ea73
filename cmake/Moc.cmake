# moc reads the headers a file includes, to know the macros the file uses. Following them into Qt's
# and the standard library's headers made it read a thousand files for each test source, two
# seconds each time and a fifth of a clean build of the test tree on two cores; what it writes for
# our classes is the same without them. moc is therefore given only the project's own folders
# (sources and build tree) to look in; a header it does not find it skips, as it always did.

# Gives every target of the project that runs moc the moc above; called once all targets exist.
function(pelvant_moc_own_headers)
  set(moc ${CMAKE_BINARY_DIR}/moc-own-headers)
  file(READ ${CMAKE_SOURCE_DIR}/cmake/moc-own-headers.in script)
  string(CONFIGURE "${script}" script @ONLY)
  file(GENERATE OUTPUT ${moc} CONTENT "${script}"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  _pelvant_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${moc})
    endif()
  endforeach()
endfunction()
