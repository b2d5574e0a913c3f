# Runs one transcript of xchrig_sim: the simulator reads INPUT on standard
# input with no broker to find ($qrvtmp is a fresh empty directory, so it
# starts with "No connection to QRV. Running stand alone."), from the
# source root so that command files name config/ as the README does; its
# standard output goes to ACTUAL and must equal EXPECTED, and it must end
# with status 0. QRV_UPDATE_TRANSCRIPTS=1 rewrites EXPECTED.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
set(ENV{qrvtmp} ${WORKDIR})
execute_process(COMMAND ${SIMULATOR}
                WORKING_DIRECTORY ${SOURCE_ROOT}
                INPUT_FILE ${INPUT}
                OUTPUT_FILE ${ACTUAL}
                ERROR_VARIABLE _stderr
                RESULT_VARIABLE _status
                TIMEOUT 30)
if("$ENV{QRV_UPDATE_TRANSCRIPTS}" STREQUAL "1")
  configure_file(${ACTUAL} ${EXPECTED} COPYONLY)
endif()
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "No expected output ${EXPECTED}")
endif()
file(READ ${EXPECTED} _expected)
file(READ ${ACTUAL} _actual)
if(NOT _expected STREQUAL _actual)
  find_program(_diff diff)
  if(_diff)
    execute_process(COMMAND ${_diff} -u ${EXPECTED} ${ACTUAL} OUTPUT_VARIABLE _delta)
  else()
    set(_delta "expected:\n${_expected}\nactual:\n${_actual}")
  endif()
  message(FATAL_ERROR "Transcript differs from ${EXPECTED}:\n${_delta}")
endif()
if(NOT _status STREQUAL "0")
  message(FATAL_ERROR "The simulator ended with status ${_status}\n${_stderr}")
endif()
