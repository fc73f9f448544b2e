# The layer graph, stated once: each folder's CMakeLists declares its library
# a layer, with the layers right below it, which it links.
#   hahmot_layer(LIBRARY [FOLDER folder] [BELOW layer...])
# FOLDER defaults to the calling CMakeLists' folder. A layer's files include
# only its own folder's headers and those of the layers below it, at any
# depth; tests/include_layers.cmake checks that against the graph that
# hahmot_write_layers() writes at configure time.
function(hahmot_layer library)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "FOLDER" "BELOW")
  if(layer_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hahmot_layer(${library}): unknown arguments ${layer_UNPARSED_ARGUMENTS}")
  endif()
  set(folder "${layer_FOLDER}")
  if(folder STREQUAL "")
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  get_property(layers GLOBAL PROPERTY hahmot_layers)
  foreach(below IN LISTS layer_BELOW)
    if(NOT below IN_LIST layers)
      message(FATAL_ERROR "hahmot_layer(${library}): ${below} is not a layer declared before it")
    endif()
  endforeach()
  get_target_property(type ${library} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${library} INTERFACE ${layer_BELOW})
  else()
    target_link_libraries(${library} PUBLIC ${layer_BELOW})
  endif()
  set_property(GLOBAL APPEND PROPERTY hahmot_layers ${library})
  set_property(GLOBAL PROPERTY hahmot_layer_folder_${library} "${folder}/")
  set_property(GLOBAL PROPERTY hahmot_layer_below_${library} ${layer_BELOW})
endfunction()

# Writes the graph as a CMake list of pairs: a layer's folder, and the folders
# its files may include from (its own first, then every layer below it).
function(hahmot_write_layers file)
  get_property(layers GLOBAL PROPERTY hahmot_layers)
  set(text "# Written by cmake/layers.cmake from the hahmot_layer() declarations.\nset(layers\n")
  foreach(library IN LISTS layers)
    get_property(folder GLOBAL PROPERTY hahmot_layer_folder_${library})
    # Layers are declared after those below them, so each one's reach is known.
    set(reach "${folder}")
    get_property(below GLOBAL PROPERTY hahmot_layer_below_${library})
    foreach(under IN LISTS below)
      list(APPEND reach ${reach_${under}})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set(reach_${library} ${reach})
    list(JOIN reach " " allowed)
    string(APPEND text "  \"${folder}\" \"${allowed}\"  # ${library}\n")
  endforeach()
  string(APPEND text ")\n")
  file(CONFIGURE OUTPUT "${file}" CONTENT "${text}" @ONLY)
endfunction()
