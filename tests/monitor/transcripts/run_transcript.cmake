# Runs one transcript: SIMULATOR, stand alone, with INPUT on standard input;
# its standard output goes to ACTUAL and must equal EXPECTED, and it must
# end with status 0. A difference is shown as a unified diff.
#
# Optional: ARGS, the simulator's arguments (default -noqrv; "none" for
# none); WORKDIR, a fresh empty directory made for the run and given to the
# simulator as $qrvtmp, so that it finds no broker; RUN_IN, the working
# directory of the run; TIMEOUT, the seconds after which the simulator is
# ended (default 30).
if(NOT DEFINED TIMEOUT)
  set(TIMEOUT 30)
endif()
if(NOT DEFINED ARGS)
  set(ARGS -noqrv)
elseif(ARGS STREQUAL "none")
  set(ARGS "")
endif()
if(DEFINED WORKDIR)
  file(REMOVE_RECURSE ${WORKDIR})
  file(MAKE_DIRECTORY ${WORKDIR})
  set(ENV{qrvtmp} ${WORKDIR})
endif()
set(_where "")
if(DEFINED RUN_IN)
  set(_where WORKING_DIRECTORY ${RUN_IN})
endif()
execute_process(COMMAND ${SIMULATOR} ${ARGS} ${_where}
                INPUT_FILE ${INPUT}
                OUTPUT_FILE ${ACTUAL}
                ERROR_VARIABLE _stderr
                RESULT_VARIABLE _status
                TIMEOUT ${TIMEOUT})
# The expected file is rewritten only when QRV_UPDATE_TRANSCRIPTS is exactly
# 1 (README: "Golden files").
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
