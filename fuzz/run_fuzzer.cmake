# Fuzz one target for a bounded time, from a fresh copy of its committed corpus
# in the build directory, so that the source tree is never written. New inputs
# and any crash, hang or leak land in WORK. FUZZ_SECONDS in the environment
# overrides SECONDS; FUZZ_JOBS > 1 fuzzes in that many processes at once.
foreach(var FUZZER CORPUS REGRESSIONS DICTIONARY WORK SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_fuzzer.cmake needs -D${var}=...")
  endif()
endforeach()
if(DEFINED ENV{FUZZ_SECONDS})
  set(SECONDS $ENV{FUZZ_SECONDS})
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/artifacts)
file(COPY ${CORPUS}/ DESTINATION ${WORK}/corpus)
set(inputs ${WORK}/corpus)
if(EXISTS ${REGRESSIONS})
  list(APPEND inputs ${REGRESSIONS})
endif()
set(parallel)
if(DEFINED ENV{FUZZ_JOBS} AND "$ENV{FUZZ_JOBS}" GREATER 1)
  set(parallel -fork=$ENV{FUZZ_JOBS})
endif()

execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=5 -rss_limit_mb=2048 -max_len=512
    -dict=${DICTIONARY} -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/ ${parallel} ${inputs}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(GLOB artifacts ${WORK}/artifacts/*)
  message(FATAL_ERROR "${FUZZER} failed (${status}); what it found: ${artifacts}")
endif()
