# What a user meets when running the example hosts, one case per call:
#
#   cmake -DFALL=<case> -DZIEL=<own directory> [-DCWIRT=<C host>] [-DWIRT=<C++ host>]
#         [-DDOKUMENT=<good document>] [-DUNGUELTIG=<document with a finding>]
#         [-DLAUF=<verdil_dokumentlauf>] [-DWERKZEUG=<tool>] -P LaeufePruefen.cmake
#
#   ZweiLaeufe  the C host on a cut-off document, then on a good one in the
#               same directory: 1, then 0, and the second run's lines hold
#               nothing of the first's
#   Ordner      the C host makes a missing output directory; one it cannot
#               make is said as such (with the reason), not as the input's
#               failure
#   Befunde     the CTE written from a document with a finding: both hosts
#               load it, and both exit with 0
#   Abbruch     Ctrl-C while the hosts run on a large document: 130, the
#               German line on standard error, and no file left beside a
#               target
#   Aufruf      a call with more arguments than any form takes: 2 and the usage
foreach(v FALL ZIEL)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} fehlt")
  endif()
endforeach()
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})

# Runs the command; its exit code in rc, its standard output and error in aus
# and fehler, both together in alles.
macro(starte)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE aus ERROR_VARIABLE fehler RESULT_VARIABLE rc)
  set(alles "${aus}${fehler}")
endmacro()

if(FALL STREQUAL "ZweiLaeufe")
  file(READ ${DOKUMENT} anfang LIMIT 2000)
  file(WRITE ${ZIEL}/kurz.xml "${anfang}")
  starte(${CWIRT} ${ZIEL}/kurz.xml ${ZIEL}/aus)
  if(rc EQUAL 0 OR NOT fehler MATCHES "kurz.xml wurde nicht geladen:\n  [^ \n][^\n]*Zeile 14")
    message(FATAL_ERROR "the cut-off document: exit ${rc}, no reason on standard error:\n${alles}")
  endif()
  starte(${CWIRT} ${DOKUMENT} ${ZIEL}/aus)
  if(NOT rc EQUAL 0 OR alles MATCHES "kurz\\.xml|nicht geladen")
    message(FATAL_ERROR "the good document after the cut-off one: exit ${rc}\n${alles}")
  endif()
elseif(FALL STREQUAL "Ordner")
  starte(${CWIRT} ${DOKUMENT} ${ZIEL}/neu/tiefer)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${ZIEL}/neu/tiefer/cbeispiel.xml)
    message(FATAL_ERROR "a missing output directory: exit ${rc}\n${fehler}")
  endif()
  file(WRITE ${ZIEL}/datei "kein Ordner\n")
  starte(${CWIRT} ${DOKUMENT} ${ZIEL}/datei/unten)
  if(rc EQUAL 0 OR NOT fehler MATCHES "Der Ausgabeordner [^\n]*datei/unten kann nicht angelegt werden: [^\n]+"
     OR alles MATCHES "nicht geladen|Fehlercode")
    message(FATAL_ERROR "an output directory below a file: exit ${rc}\n${alles}")
  endif()
elseif(FALL STREQUAL "Befunde")
  starte(${WIRT} ${UNGUELTIG} ${ZIEL}/quelle)
  if(NOT rc EQUAL 0 OR NOT aus MATCHES "Pruefung: mit Befunden")
    message(FATAL_ERROR "the document with a finding: exit ${rc}\n${alles}")
  endif()
  foreach(wirt ${WIRT} ${CWIRT})
    starte(${wirt} ${ZIEL}/quelle/beispiel.cte ${ZIEL}/aus)
    if(NOT rc EQUAL 0 OR alles MATCHES "nicht geladen")
      message(FATAL_ERROR "${wirt} on the CTE of the document with a finding: exit ${rc}\n${alles}")
    endif()
  endforeach()
elseif(FALL STREQUAL "Abbruch")
  # A document whose run lasts well over the two seconds before the signal.
  starte(${CMAKE_COMMAND} -E env TMPDIR=${ZIEL} ${LAUF} erzeuge punkte 200000)
  string(REGEX MATCH "^[^\n]+" gross "${aus}")
  if(NOT rc EQUAL 0 OR NOT EXISTS "${gross}")
    message(FATAL_ERROR "the document was not made: ${alles}")
  endif()
  # One signal to the host alone, as Ctrl-C gives it (timeout would signal its
  # whole process group again otherwise, and a second signal ends a host at once).
  foreach(wirt ${WIRT} ${CWIRT})
    file(REMOVE_RECURSE ${ZIEL}/aus)
    file(MAKE_DIRECTORY ${ZIEL}/aus)
    starte(timeout --foreground --preserve-status -s INT 2 ${wirt} ${gross} ${ZIEL}/aus)
    if(NOT rc EQUAL 130 OR NOT fehler MATCHES "Abgebrochen durch Strg\\+C")
      message(FATAL_ERROR "${wirt} after Ctrl-C: exit ${rc}\n${fehler}")
    endif()
    file(GLOB neben ${ZIEL}/aus/*.xml.* ${ZIEL}/aus/*.cte.* ${ZIEL}/aus/*.sqlite.*)
    if(neben)
      message(FATAL_ERROR "${wirt} left files beside its targets: ${neben}")
    endif()
  endforeach()
  # The large document and its copy for GDAL go again after a good run.
  file(REMOVE_RECURSE ${ZIEL})
elseif(FALL STREQUAL "Aufruf")
  starte(${WERKZEUG} a b c d e)
  if(NOT rc EQUAL 2 OR NOT fehler MATCHES "^Aufruf:")
    message(FATAL_ERROR "${WERKZEUG} a b c d e: exit ${rc}, no usage:\n${alles}")
  endif()
else()
  message(FATAL_ERROR "unknown case ${FALL}")
endif()
message("${FALL}: ok")
