# The headless client on a data folder whose save folder is taken by a plain file, so that no save can be written
# there: the session must say that its save failed and the run must end with 1, not report success.
# cmake -DCLIENT=<hollowmere> -DDATA=<folder> -P ClientSaveFailure.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(WRITE "${DATA}/LocalData" "not a folder")
set(ENV{HM_DATA_DIR} "${DATA}")
execute_process(COMMAND "${CLIENT}" --headless RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 110)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "the client exited with '${code}', not 1\n${out}\n${err}")
endif()
if(NOT out MATCHES "session: save failed: [^\n]*the player could not be written to ")
  message(FATAL_ERROR "the client did not report the failed save\n${out}\n${err}")
endif()
