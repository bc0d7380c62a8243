# Runs an example host on an input that cannot be loaded and checks what a user
# meets: a non-zero exit, the German message of the failed load (its reason
# once), and no file of data written (XML, CTE, SpatiaLite) into the output
# directory, which exists and is empty before the run.
#
#   cmake -DPROGRAMM=<host> -DEINGABE=<input> -DZIEL=<output directory>
#         -DMELDUNG=<regular expression the output must match> -P FehleingabePruefen.cmake
foreach(v PROGRAMM EINGABE ZIEL MELDUNG)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} fehlt")
  endif()
endforeach()
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})
execute_process(COMMAND ${PROGRAMM} ${EINGABE} ${ZIEL} OUTPUT_VARIABLE aus ERROR_VARIABLE fehler
                RESULT_VARIABLE rc)
set(alles "${aus}${fehler}")
if(rc EQUAL 0)
  message(FATAL_ERROR "exit code 0 for ${EINGABE}:\n${alles}")
endif()
if(NOT alles MATCHES "${MELDUNG}")
  message(FATAL_ERROR "no message matching '${MELDUNG}' for ${EINGABE}:\n${alles}")
endif()
# A host that says the failure in one line with its reason says the reason once:
# the kernel's lines that repeat it are left out.
if(fehler MATCHES "wurde nicht geladen: ([^\n]+)")
  set(grund "${CMAKE_MATCH_1}")
  set(rest "${alles}")
  set(mal 0)
  string(FIND "${rest}" "${grund}" stelle)
  while(NOT stelle EQUAL -1)
    math(EXPR mal "${mal} + 1")
    string(LENGTH "${grund}" laenge)
    math(EXPR stelle "${stelle} + ${laenge}")
    string(SUBSTRING "${rest}" ${stelle} -1 rest)
    string(FIND "${rest}" "${grund}" stelle)
  endwhile()
  if(NOT mal EQUAL 1)
    message(FATAL_ERROR "the reason said ${mal} times for ${EINGABE}:\n${alles}")
  endif()
endif()
file(GLOB geschrieben ${ZIEL}/*.xml ${ZIEL}/*.cte ${ZIEL}/*.sqlite ${ZIEL}/*.sqlite.*)
if(geschrieben)
  message(FATAL_ERROR "written for ${EINGABE}: ${geschrieben}")
endif()
message("${PROGRAMM} ${EINGABE}: exit ${rc}, nothing written")
