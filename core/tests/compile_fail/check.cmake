# Checks that SRC does not compile, and that it does with QUORBET_CONTROL defined, so
# that it is refused for the reason it was written for. Writes STAMP when both hold.
# Run as: cmake -DCXX=... -DINCLUDE=... -DSRC=... -DSTAMP=... -P check.cmake
set(command ${CXX} -std=c++17 -fsyntax-only -Wall -Wextra -Werror -I${INCLUDE} ${SRC})
execute_process(COMMAND ${command} -DQUORBET_CONTROL RESULT_VARIABLE control ERROR_VARIABLE control_log)
if(NOT control EQUAL 0)
  message(FATAL_ERROR "${SRC} does not compile even with QUORBET_CONTROL:\n${control_log}")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE refused OUTPUT_QUIET ERROR_QUIET)
if(refused EQUAL 0)
  message(FATAL_ERROR "${SRC} compiles, but the engine must refuse it")
endif()
file(TOUCH ${STAMP})
