# Read by CTest after the tests that gtest_discover_tests found. A test that
# runs an outside program gets the program's name as a label, so that a build
# without the program can leave it out: ctest -LE 'chromium|tidy'. Each rule
# is a pattern of test names and one label; a rule that matches no test stops
# CTest, so that a renamed test does not lose its label unseen.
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
while(rules)
  list(POP_FRONT rules pattern label)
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
