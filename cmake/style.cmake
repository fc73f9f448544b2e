# A page's style lives in a .css file of its own, and its script in a .js
# file, so that the build can hash them: hahmot_style(TARGET CSS NAME
# NAMESPACE) writes the header <folder of CSS>/NAME.hpp under the build tree's
# generated/, holding the style as NAME and, as NAME_hash ("'sha256-…'"), the
# hash that a content security policy names for a <style> element that holds
# a line end and the style, as the pages write it; and adds that folder to
# TARGET's includes. hahmot_script(TARGET JS NAME NAMESPACE) does the same
# for a script, for a <script> element that holds a line end and the script.
include_guard(GLOBAL)

# Base64 with padding (RFC 4648) of the bytes that hex spells.
function(hahmot_hex_to_base64 hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(text "")
  set(at 0)
  while(at LESS length)
    math(EXPR left "${length} - ${at}")
    if(left GREATER_EQUAL 6)
      string(SUBSTRING "${hex}" ${at} 6 group)
      set(padding 0)
    elseif(left EQUAL 4)
      string(SUBSTRING "${hex}" ${at} 4 group)
      string(APPEND group "00")
      set(padding 1)
    else()
      string(SUBSTRING "${hex}" ${at} 2 group)
      string(APPEND group "0000")
      set(padding 2)
    endif()
    math(EXPR bits "0x${group}")
    set(quad "")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${bits} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 letter)
      string(APPEND quad "${letter}")
    endforeach()
    if(padding EQUAL 1)
      string(SUBSTRING "${quad}" 0 3 quad)
      string(APPEND quad "=")
    elseif(padding EQUAL 2)
      string(SUBSTRING "${quad}" 0 2 quad)
      string(APPEND quad "==")
    endif()
    string(APPEND text "${quad}")
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(hahmot_embedded target file name namespace tag)
  set(source "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  file(READ "${source}" text)
  string(FIND "${text}" ")${tag}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${source} holds ')${tag}\"', which ends the raw string it is embedded in")
  endif()
  string(SHA256 digest "\n${text}")
  hahmot_hex_to_base64("${digest}" hash)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(header "${PROJECT_BINARY_DIR}/generated/${folder}/${name}.hpp")
  file(CONFIGURE OUTPUT "${header}" @ONLY CONTENT [=[
// Made by the build from @folder@/@file@; edit that file instead.
#pragma once

#include <string_view>

namespace @namespace@ {

inline constexpr std::string_view @name@ = R"@tag@(@text@)@tag@";
inline constexpr std::string_view @name@_hash = "'sha256-@hash@'";

}  // namespace @namespace@
]=])
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  target_include_directories(${target} PUBLIC "${PROJECT_BINARY_DIR}/generated")
endfunction()

function(hahmot_style target css name namespace)
  hahmot_embedded(${target} ${css} ${name} ${namespace} css)
endfunction()

function(hahmot_script target js name namespace)
  hahmot_embedded(${target} ${js} ${name} ${namespace} js)
endfunction()
