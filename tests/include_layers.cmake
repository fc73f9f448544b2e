# Checks that every include of the project's own headers points down the
# layers, or sideways within a folder: run as `cmake -DSOURCE_DIR=... -P`.
#
#   core/text <- core/rules <- core/sheet <- core/stats <- console (hahmot-ag, hahmot-ho)
#                                         <- web (hahmot-web, beside the console programs)
#                core/rules <- core/query <- console, web
#
# A volume's races and their text layouts are data of the rules and the
# sheet, read by both front-ends.

# A file's layer: the first prefix that its path starts with, and the
# folders it may include from.
set(layers
  "core/text/"          "core/text/"
  "core/rules/"         "core/text/ core/rules/"
  "core/query/"         "core/text/ core/rules/ core/query/"
  "core/sheet/"         "core/text/ core/rules/ core/sheet/"
  "core/stats/"         "core/text/ core/rules/ core/sheet/ core/stats/"
  "volume1/"            "core/text/ core/rules/ core/sheet/ volume1/"
  "volume2/"            "core/text/ core/rules/ core/sheet/ volume2/"
  "console/"            "core/text/ core/rules/ core/query/ core/sheet/ core/stats/ volume1/ volume2/ console/"
  "web/"                "core/text/ core/rules/ core/query/ core/sheet/ volume1/volume volume2/volume web/"
)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/core/*.hpp" "${SOURCE_DIR}/core/*.cpp"
  "${SOURCE_DIR}/volume1/*.hpp" "${SOURCE_DIR}/volume1/*.cpp"
  "${SOURCE_DIR}/volume2/*.hpp" "${SOURCE_DIR}/volume2/*.cpp"
  "${SOURCE_DIR}/console/*.hpp" "${SOURCE_DIR}/console/*.cpp"
  "${SOURCE_DIR}/web/*.hpp" "${SOURCE_DIR}/web/*.cpp")

set(faults "")
foreach(source IN LISTS sources)
  set(allowed "")
  set(table ${layers})
  while(table)
    list(POP_FRONT table prefix)
    list(POP_FRONT table below)
    string(FIND "${source}" "${prefix}" at)
    if(at EQUAL 0)
      string(REPLACE " " "|" allowed "${below}")
      break()
    endif()
  endwhile()
  if(allowed STREQUAL "")
    string(APPEND faults "${source}: in no layer; add its folder to tests/include_layers.cmake\n")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
    if(NOT header MATCHES "/")
      string(APPEND faults "${source}: '${header}' is not written from the project root\n")
    elseif(NOT header MATCHES "^(${allowed})")
      string(APPEND faults "${source}: includes '${header}', which is not below it\n")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(count LESS 50)
  message(FATAL_ERROR "found only ${count} sources under ${SOURCE_DIR}")
endif()
if(faults)
  message(FATAL_ERROR "includes that point up the layers:\n${faults}")
endif()
