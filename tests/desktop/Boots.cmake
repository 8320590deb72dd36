# The desktop game boots through the logo into the loading scene: run for a few seconds in a
# fresh data folder, the loading scene has made the save ("d.dat") by then. Called with
# -DPOMELDY=<program> -DDATA=<folder>.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(
  COMMAND timeout 4 ${POMELDY} --data-dir ${DATA} --size 270x480 --lang ja
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
# timeout ends the game, which runs until its window is closed: 124 says it was still running.
if(NOT result EQUAL 124)
  message(FATAL_ERROR "the game stopped by itself (${result}):\n${output}")
endif()
if(NOT EXISTS ${DATA}/d.dat)
  message(FATAL_ERROR "the loading scene made no save:\n${output}")
endif()
