# The build's targets as CMake holds them once the whole tree is read: for
# each, its type, folder, sources and what it links, one line each, in
# <build>/target-graph.txt. scripts/check-layers.sh judges what may link
# what from this file, so a link given by any command (target_link_libraries,
# link_libraries, a property set by hand, object files taken in) is seen as
# the build sees it.
#
# A line: target|name|type|source folder|sources|link libraries|interface link libraries
# with the properties' own ";"-lists, generator expressions unevaluated.

function(drillbook_targets_of dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    drillbook_targets_of("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(drillbook_write_target_graph)
  drillbook_targets_of("${CMAKE_SOURCE_DIR}" targets)
  set(text "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    set(line "target|${target}|${type}|${dir}")
    foreach(property SOURCES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(value ${target} ${property})
      if(NOT value)
        set(value "")
      endif()
      string(APPEND line "|${value}")
    endforeach()
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/target-graph.txt.new" "${text}")
  file(COPY_FILE "${CMAKE_BINARY_DIR}/target-graph.txt.new" "${CMAKE_BINARY_DIR}/target-graph.txt" ONLY_IF_DIFFERENT)
  file(REMOVE "${CMAKE_BINARY_DIR}/target-graph.txt.new")
endfunction()

# Written when the top folder is read to its end, so a target made anywhere
# in the tree is in it.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL drillbook_write_target_graph)
