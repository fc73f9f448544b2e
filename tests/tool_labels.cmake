# Read by CTest after the tests that gtest_discover_tests found. A test that
# runs an outside program gets the program's name as a label, so that a build
# without the program can leave it out: ctest -LE 'chromium|tidy'. Each rule
# is a pattern of test names and one label; a rule that matches no test stops
# CTest, so that a renamed test does not lose its label unseen. Each of these
# tests runs with a PATH that holds, of the programs the rules name, only
# those of its own labels, so a test that runs one without its label fails.
# HAHMOT_TOOL_PATH is the folder for those PATHs, set by the build tree.
set(rules
  "^BuiltSeed\\.FakedClock"      faketime
  "^HtmlDocument\\.PassesTidy$"  tidy
  "/ManPage\\."                  man
  "/ManPage\\.Mandoc"            mandoc
  "^ManPages\\."                 man
  "/Completion(Of)?\\."          bash
  "^CompletionOfWeb\\."          bash
  "/PrintedPage\\."              chromium
  "/PrintedPage\\."              pdfinfo
  "/PrintedPage\\."              pdftotext
  "^StatsHtml\\.PrintsToPdf"     chromium
  "^StatsHtml\\.PrintsToPdf"     pdftotext
  "^WebQrCode\\."                zbarimg
  "^WebQrCode\\."                rsvg-convert
)

# Every list of discovered tests, one an executable.
get_cmake_property(variables VARIABLES)
list(FILTER variables INCLUDE REGEX "_TESTS$")
set(tests)
foreach(list IN LISTS variables)
  list(APPEND tests ${${list}})
endforeach()

set(unmatched)
set(labelled)
set(all_labels)
while(rules)
  list(POP_FRONT rules pattern label)
  list(APPEND all_labels "${label}")
  set(matched FALSE)
  foreach(test IN LISTS tests)
    if(test MATCHES "${pattern}")
      set(matched TRUE)
      list(APPEND "labels_${test}" "${label}")
      list(APPEND labelled "${test}")
    endif()
  endforeach()
  if(NOT matched)
    list(APPEND unmatched "${pattern}")
  endif()
endwhile()

if(unmatched)
  message(FATAL_ERROR "tests/tool_labels.cmake: no test's name matches ${unmatched}")
endif()
list(REMOVE_DUPLICATES labelled)
foreach(test IN LISTS labelled)
  set_tests_properties("${test}" PROPERTIES LABELS "${labels_${test}}")
endforeach()

# HAHMOT_TOOL_PATH/all: every program on PATH but those the labels name;
# HAHMOT_TOOL_PATH/LABEL: the program a label names. A name with brackets
# (the program "[") cannot stand in a CMake list, and the shell has its own.
list(REMOVE_DUPLICATES all_labels)
file(REMOVE_RECURSE "${HAHMOT_TOOL_PATH}")
file(MAKE_DIRECTORY "${HAHMOT_TOOL_PATH}/all")
string(REPLACE ":" ";" path_dirs "$ENV{PATH}")
foreach(dir IN LISTS path_dirs)
  if(NOT IS_ABSOLUTE "${dir}")
    continue()
  endif()
  file(GLOB programs LIST_DIRECTORIES false "${dir}/*")
  string(REGEX REPLACE "[^;]*[][][^;]*;?" "" programs "${programs}")
  foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    list(FIND all_labels "${name}" labelled_program)
    if(labelled_program GREATER -1)
      set(link "${HAHMOT_TOOL_PATH}/${name}/${name}")
    else()
      set(link "${HAHMOT_TOOL_PATH}/all/${name}")
    endif()
    if(NOT IS_SYMLINK "${link}")
      get_filename_component(folder "${link}" DIRECTORY)
      file(MAKE_DIRECTORY "${folder}")
      file(CREATE_LINK "${program}" "${link}" SYMBOLIC)
    endif()
  endforeach()
endforeach()
foreach(test IN LISTS tests)
  set(path "${HAHMOT_TOOL_PATH}/all")
  foreach(label IN LISTS "labels_${test}")
    string(APPEND path ":${HAHMOT_TOOL_PATH}/${label}")
  endforeach()
  set_tests_properties("${test}" PROPERTIES ENVIRONMENT_MODIFICATION "PATH=set:${path}")
endforeach()
