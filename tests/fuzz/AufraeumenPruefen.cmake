# Runs a fuzz target's seeds (no mutations) with a temporary directory of its
# own and checks that the run leaves nothing there: a target's scratch folders
# go with its process.
#
#   cmake -DPROGRAMM=<fuzz program> -DORDNER=<temporary directory> -P AufraeumenPruefen.cmake
foreach(v PROGRAMM ORDNER)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} fehlt")
  endif()
endforeach()
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${ORDNER} ${PROGRAMM} --mutationen=0
                OUTPUT_VARIABLE aus ERROR_VARIABLE aus RESULT_VARIABLE rc)
file(GLOB geblieben LIST_DIRECTORIES true ${ORDNER}/* ${ORDNER}/.*)
if(NOT rc EQUAL 0 OR geblieben)
  message(FATAL_ERROR "${PROGRAMM}: exit ${rc}, left in TMPDIR: ${geblieben}\n${aus}")
endif()
file(REMOVE_RECURSE ${ORDNER})
