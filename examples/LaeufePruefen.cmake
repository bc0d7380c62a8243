# What a user meets when running the example hosts, one case per call:
#
#   cmake -DFALL=<case> -DZIEL=<own directory> [-DCWIRT=<C host>] [-DWIRT=<C++ host>]
#         [-DDOKUMENT=<good document>] [-DUNGUELTIG=<document with a finding>]
#         [-DLAUF=<verdil_dokumentlauf>] [-DWERKZEUG=<tool>] [-DBIB=<library directory>]
#         [-DHAUPTWEG=<verdil_hauptweg>] [-DSPEICHERN=<verdil_speichern>] -P LaeufePruefen.cmake
#
#   ZweiLaeufe    the C host on a cut-off document, then on a good one in the
#                 same directory: 1, then 0, and the second run's lines hold
#                 nothing of the first's
#   Ordner        both hosts make a missing output directory; one they cannot
#                 make (below a file, or a file itself) is said as such (with
#                 the reason) before any work, not as the input's failure
#   Befunde       the CTE written from a document with a finding: both hosts
#                 load it, and both exit with 0
#   Abbruch       Ctrl-C and SIGTERM while the hosts run on a large document:
#                 130 or 143, the German line on standard error, and no file
#                 left beside a target; the C++ host stops within a second (its
#                 cancel signal stops the load), a second signal ends the C host
#                 at once, without its line
#   Fortschritt   the C++ host's progress on a large document: each phase's
#                 last line names it without the stale count of its last step
#   Hilfe         --help gives the usage and exit code 0, an option the hosts
#                 do not know the usage and 2; neither runs or touches a folder
#   Konfiguration both hosts with a VERDIL_HOME that is empty, missing, holds
#                 only the configuration, or a SchemaDB line with a typo: 1,
#                 and the missing schema database said once, with the path
#                 tried and where it was looked for; a misspelt key and a
#                 refused value are named once each with file and line, and
#                 the run goes on (0)
#   Fehlladen     both hosts on a CTE file of a version the catalogue lacks
#                 after a good run into the same directory: 1, the version read
#                 said once, and the earlier outputs kept byte for byte; on the
#                 sample whose header names another version than its namespaces
#                 do: 0, its objects loaded
#   Ablage        the bench tools the README names leave nothing in $TMPDIR,
#                 also when their bench folder cannot be made (then 2, the
#                 reason and the usage)
#   Aufruf        a call with more arguments than any form takes: 2 and the usage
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

# The generated point document of that many members, made in this case's
# folder (with its copy for GDAL); its path in gross.
macro(grosses_dokument mitglieder)
  starte(${CMAKE_COMMAND} -E env VERDIL_BENCHABLAGE=${ZIEL} ${LAUF} erzeuge punkte ${mitglieder})
  string(REGEX MATCH "^[^\n]+" gross "${aus}")
  if(NOT rc EQUAL 0 OR NOT EXISTS "${gross}")
    message(FATAL_ERROR "the document was not made: ${alles}")
  endif()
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
  starte(${WIRT} ${DOKUMENT} ${ZIEL}/neu/cpp)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${ZIEL}/neu/cpp/beispiel.xml)
    message(FATAL_ERROR "${WIRT}: a missing output directory: exit ${rc}\n${fehler}")
  endif()
  file(WRITE ${ZIEL}/datei "kein Ordner\n")
  # Said first: the C++ host has loaded nothing (no "Dokument" line) when it
  # says it.
  foreach(wirt ${CWIRT} ${WIRT})
    foreach(ordner datei/unten datei)
      starte(${wirt} ${DOKUMENT} ${ZIEL}/${ordner})
      if(rc EQUAL 0 OR NOT fehler MATCHES "Der Ausgabeordner [^\n]*/${ordner} kann nicht angelegt werden: [^\n]+"
         OR alles MATCHES "nicht geladen|Fehlercode|Dokument ")
        message(FATAL_ERROR "${wirt}: an output directory ${ordner}: exit ${rc}\n${alles}")
      endif()
    endforeach()
  endforeach()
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
  # A document whose load lasts well over a second after the signal, so that a
  # load that does not stop runs past the bound.
  grosses_dokument(400000)
  # The signals go to the host alone, as Ctrl-C gives it, half a second after
  # it has set up its handlers (read from /proc): the load runs then. The
  # script gives the exit code and the milliseconds from the last signal to
  # the end.
  file(WRITE ${ZIEL}/signal.sh [=[
wirt=$1 dokument=$2 ordner=$3 signal=$4 anzahl=$5 protokoll=$6
"$wirt" "$dokument" "$ordner" >"$protokoll.aus" 2>"$protokoll.fehler" &
p=$!
i=0
while [ $i -lt 1000 ]; do
  maske=$(sed -n 's/^SigCgt:[[:space:]]*//p' /proc/$p/status 2>/dev/null)
  [ -z "$maske" ] && break
  [ $(( 0x${maske#${maske%????}} & 0x4002 )) -eq $((0x4002)) ] && break
  i=$((i + 1))
  sleep 0.01
done
sleep 0.5
kill -"$signal" $p
if [ "$anzahl" = 2 ]; then sleep 0.3; kill -"$signal" $p; fi
t0=$(date +%s%N)
wait $p
rc=$?
t1=$(date +%s%N)
echo "rc=$rc ms=$(( (t1 - t0) / 1000000 ))"
]=])
  # Sends the signal (once or twice) while the host runs on the document; rc,
  # ms, and the host's output in aus and fehler.
  macro(signalisiere wirt signal anzahl)
    file(REMOVE_RECURSE ${ZIEL}/aus)
    file(MAKE_DIRECTORY ${ZIEL}/aus)
    execute_process(COMMAND sh ${ZIEL}/signal.sh ${wirt} ${gross} ${ZIEL}/aus ${signal} ${anzahl} ${ZIEL}/lauf
                    OUTPUT_VARIABLE ergebnis)
    file(READ ${ZIEL}/lauf.aus aus)
    file(READ ${ZIEL}/lauf.fehler fehler)
    string(REGEX MATCH "rc=([0-9]+) ms=([0-9]+)" gelesen "${ergebnis}")
    set(rc "${CMAKE_MATCH_1}")
    set(ms "${CMAKE_MATCH_2}")
    if(NOT gelesen)
      message(FATAL_ERROR "${wirt}: the signal script said: ${ergebnis}")
    endif()
  endmacro()
  foreach(wirt ${WIRT} ${CWIRT})
    foreach(fall "INT;130;Strg\\+C" "TERM;143;SIGTERM")
      list(GET fall 0 signal)
      list(GET fall 1 erwartet)
      list(GET fall 2 name)
      signalisiere(${wirt} ${signal} 1)
      if(NOT rc EQUAL erwartet OR NOT fehler MATCHES "Abgebrochen durch ${name}")
        message(FATAL_ERROR "${wirt} after SIG${signal}: exit ${rc}\n${fehler}")
      endif()
      # The C++ host hands the signal to the kernel, whose load stops; the C
      # host can only stop after the step that runs.
      if(wirt STREQUAL WIRT AND ms GREATER 1000)
        message(FATAL_ERROR "${wirt} took ${ms} ms to stop after SIG${signal}\n${fehler}")
      endif()
      file(GLOB neben ${ZIEL}/aus/*.xml.* ${ZIEL}/aus/*.cte.* ${ZIEL}/aus/*.sqlite.*)
      if(neben)
        message(FATAL_ERROR "${wirt} left files beside its targets: ${neben}")
      endif()
    endforeach()
  endforeach()
  # A second Ctrl-C ends the C host at once, in the load that the first one
  # could not stop.
  signalisiere(${CWIRT} INT 2)
  if(NOT rc EQUAL 130 OR ms GREATER 1000 OR fehler MATCHES "Abgebrochen durch")
    message(FATAL_ERROR "${CWIRT} after a second Ctrl-C: exit ${rc} after ${ms} ms\n${fehler}")
  endif()
  # The large document and its copy for GDAL go again after a good run.
  file(REMOVE_RECURSE ${ZIEL})
elseif(FALL STREQUAL "Fortschritt")
  # Large enough that the storage write shows its progress (a phase shows
  # nothing in its first second).
  grosses_dokument(200000)
  starte(${WIRT} ${gross} ${ZIEL}/aus)
  if(NOT rc EQUAL 0 OR NOT fehler MATCHES ": fertig\n" OR fehler MATCHES "[0-9] von [0-9][^\n]*: fertig")
    message(FATAL_ERROR "progress on the large document: exit ${rc}\n${fehler}")
  endif()
  file(REMOVE_RECURSE ${ZIEL})
elseif(FALL STREQUAL "Hilfe")
  # Nothing but the usage: no catalogue walk, no load, no output directory
  # (whose log the C host would empty).
  foreach(wirt ${WIRT} ${CWIRT})
    starte(${wirt} --help)
    if(NOT rc EQUAL 0 OR NOT aus MATCHES "^Aufruf: [^\n]+\n$" OR NOT fehler STREQUAL "")
      message(FATAL_ERROR "${wirt} --help: exit ${rc}\n${alles}")
    endif()
    foreach(aufruf "--help;${ZIEL}/aus" "-x" "${DOKUMENT};--ordner")
      starte(${wirt} ${aufruf})
      if(NOT rc EQUAL 2 OR NOT fehler MATCHES "^Aufruf: " OR NOT aus STREQUAL "" OR EXISTS ${ZIEL}/aus)
        message(FATAL_ERROR "${wirt} ${aufruf}: exit ${rc}\n${alles}")
      endif()
    endforeach()
  endforeach()
elseif(FALL STREQUAL "Konfiguration")
  # Installations that lack their schema database in four ways; each says so
  # once, naming the path tried and where it was looked for.
  file(MAKE_DIRECTORY ${ZIEL}/leer ${ZIEL}/nurkonfiguration/res)
  file(COPY ${BIB}/res/config.cfg DESTINATION ${ZIEL}/nurkonfiguration/res)
  file(COPY ${BIB}/res ${BIB}/fbliste ${BIB}/schema DESTINATION ${ZIEL}/tippfehler)
  file(APPEND ${ZIEL}/tippfehler/res/config.cfg "\nSchemaDB=${ZIEL}/tippfehler/res/Viakt.db\n")
  set(faelle
      "leer|${ZIEL}/leer/res/Viakat.db|Gesucht unter VERDIL_HOME=\"${ZIEL}/leer\""
      "fehlt|${ZIEL}/fehlt/res/Viakat.db|Gesucht unter VERDIL_HOME=\"${ZIEL}/fehlt\""
      "nurkonfiguration|${ZIEL}/nurkonfiguration/res/Viakat.db|Gesucht im Basisverzeichnis der Konfigurationsdatei \"${ZIEL}/nurkonfiguration/res/config.cfg\""
      "tippfehler|${ZIEL}/tippfehler/res/Viakt.db|Genannt von der Zeile SchemaDB der Konfigurationsdatei \"${ZIEL}/tippfehler/res/config.cfg\"")
  foreach(fall ${faelle})
    string(REPLACE "|" ";" teile "${fall}")
    list(GET teile 0 heim)
    list(GET teile 1 pfad)
    list(GET teile 2 wo)
    foreach(wirt ${WIRT} ${CWIRT})
      # An empty registry of its own: one of the user's could name a database.
      starte(${CMAKE_COMMAND} -E env VERDIL_HOME=${ZIEL}/${heim} XDG_CONFIG_HOME=${ZIEL}/registrierung
             ${wirt} ${DOKUMENT} ${ZIEL}/aus)
      string(REGEX MATCHALL "Schemadatenbank mit Namen" mal "${alles}")
      list(LENGTH mal n)
      string(FIND "${fehler}" "Schemadatenbank mit Namen \"${pfad}\" ist nicht vorhanden. ${wo}" stelle)
      if(NOT rc EQUAL 1 OR NOT n EQUAL 1 OR stelle EQUAL -1)
        message(FATAL_ERROR "${wirt} with VERDIL_HOME=${heim}: exit ${rc}, said ${n} times:\n${alles}")
      endif()
    endforeach()
  endforeach()
  # The configuration is read with the first kernel object, before the hosts
  # register their loggers: what it did not take still reaches them.
  file(COPY ${BIB}/res ${BIB}/fbliste ${BIB}/schema DESTINATION ${ZIEL}/schluessel)
  file(READ ${ZIEL}/schluessel/res/config.cfg geliefert)
  file(WRITE ${ZIEL}/schluessel/res/config.cfg "Verbos=ja\nPagePoolLimit=zweitausend\n${geliefert}")
  set(eins 1)
  set(zwei 2)
  set(datei "der Konfigurationsdatei \"${ZIEL}/schluessel/res/config.cfg\"")
  foreach(wirt ${WIRT} ${CWIRT})
    starte(${CMAKE_COMMAND} -E env VERDIL_HOME=${ZIEL}/schluessel XDG_CONFIG_HOME=${ZIEL}/registrierung
           ${wirt} ${DOKUMENT} ${ZIEL}/aus)
    string(REGEX MATCHALL "\"Verbos\" ist unbekannt" mal "${alles}")
    list(LENGTH mal m)
    string(FIND "${alles}" "Zeile ${eins} ${datei}: der Schl" stelle1)
    string(FIND "${alles}" "zweitausend\" ist keine ganze Zahl von -2147483648 bis 2147483647 (Zeile ${zwei} ${datei})" stelle2)
    if(NOT rc EQUAL 0 OR NOT m EQUAL 1 OR stelle1 EQUAL -1 OR stelle2 EQUAL -1)
      message(FATAL_ERROR "${wirt} with a misspelt key: exit ${rc}, named ${m} times:\n${alles}")
    endif()
  endforeach()
elseif(FALL STREQUAL "Fehlladen")
  starte(${WIRT} ${DOKUMENT} ${ZIEL}/quelle)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the good document: exit ${rc}\n${alles}")
  endif()
  file(READ ${ZIEL}/quelle/beispiel.cte cte)
  string(REPLACE "'VIAKAT 2.019'" "'VIAKAT 9.999'" unbekannt "${cte}")
  if(unbekannt STREQUAL cte)
    message(FATAL_ERROR "the CTE file names no VIAKAT 2.019")
  endif()
  file(WRITE ${ZIEL}/unbekannt.cte "${unbekannt}")
  file(READ ${DOKUMENT} xml)
  string(REPLACE "VIAKAT 2.019</schema_identifiers>" "VIAKAT 2.016</schema_identifiers>" anders "${xml}")
  file(WRITE ${ZIEL}/anders.xml "${anders}")
  foreach(wirt ${WIRT} ${CWIRT})
    starte(${wirt} ${DOKUMENT} ${ZIEL}/aus)
    # The data files; the C host's log is its run's own.
    file(GLOB vorher RELATIVE ${ZIEL}/aus ${ZIEL}/aus/*.xml ${ZIEL}/aus/*.cte ${ZIEL}/aus/*.sqlite*)
    set(summen "")
    foreach(datei ${vorher})
      file(SHA256 ${ZIEL}/aus/${datei} summe)
      list(APPEND summen "${datei}=${summe}")
    endforeach()
    starte(${wirt} ${ZIEL}/unbekannt.cte ${ZIEL}/aus)
    string(REGEX MATCHALL "Schema-Version ist fehlerhaft" mal "${fehler}")
    list(LENGTH mal n)
    if(NOT rc EQUAL 1 OR NOT fehler MATCHES "unbekannt.cte wurde nicht geladen:[ \n]+[^\n]*Gelesen: VIAKAT 9.999"
       OR alles MATCHES "Pruefung:")
      message(FATAL_ERROR "${wirt} on a CTE file of version 9.999: exit ${rc}\n${alles}")
    endif()
    # The C host shows its logger's lines too, which hold the kernel's line.
    if(NOT (n EQUAL 1 OR (wirt STREQUAL CWIRT AND n EQUAL 2)))
      message(FATAL_ERROR "${wirt}: the refused version said ${n} times\n${alles}")
    endif()
    file(GLOB nachher RELATIVE ${ZIEL}/aus ${ZIEL}/aus/*.xml ${ZIEL}/aus/*.cte ${ZIEL}/aus/*.sqlite*)
    foreach(eintrag ${summen})
      string(REGEX REPLACE "=.*" "" datei "${eintrag}")
      file(SHA256 ${ZIEL}/aus/${datei} summe)
      if(NOT eintrag STREQUAL "${datei}=${summe}")
        message(FATAL_ERROR "${wirt}: ${datei} changed by the failed load")
      endif()
    endforeach()
    if(NOT nachher STREQUAL vorher)
      message(FATAL_ERROR "${wirt}: the folder held ${vorher}, now ${nachher}")
    endif()
    starte(${wirt} ${ZIEL}/anders.xml ${ZIEL}/anders)
    if(NOT rc EQUAL 0 OR NOT aus MATCHES "\n  Strasse: 1\n" OR NOT alles MATCHES "Die Versionsangabe .VIAKAT 2.016. im Header")
      message(FATAL_ERROR "${wirt} on the sample with header version 2.016: exit ${rc}\n${alles}")
    endif()
  endforeach()
elseif(FALL STREQUAL "Ablage")
  # The generated documents and the tools' own outputs go to the bench folder
  # (here one of this test's), never to the temporary directory.
  file(MAKE_DIRECTORY ${ZIEL}/tmp)
  foreach(aufruf "${HAUPTWEG};kern;1000" "${HAUPTWEG};c;1000" "${SPEICHERN};dokument;1000"
                 "${LAUF};erzeuge;punkte;1000")
    starte(${CMAKE_COMMAND} -E env TMPDIR=${ZIEL}/tmp VERDIL_BENCHABLAGE=${ZIEL}/ablage ${aufruf})
    file(GLOB_RECURSE geblieben ${ZIEL}/tmp/*)
    if(NOT rc EQUAL 0 OR geblieben)
      message(FATAL_ERROR "${aufruf}: exit ${rc}, left in TMPDIR: ${geblieben}\n${alles}")
    endif()
  endforeach()
  # A bench folder that cannot be made (below a file, as one in a tree the user
  # may not write): the reason, the usage, 2, and still nothing left behind.
  file(WRITE ${ZIEL}/datei "kein Ordner\n")
  foreach(aufruf "${HAUPTWEG};kern;10" "${SPEICHERN};dokument;10" "${LAUF};erzeuge;punkte;10")
    starte(${CMAKE_COMMAND} -E env TMPDIR=${ZIEL}/tmp VERDIL_BENCHABLAGE=${ZIEL}/datei/ablage ${aufruf})
    file(GLOB_RECURSE geblieben ${ZIEL}/tmp/*)
    if(NOT rc EQUAL 2 OR geblieben OR NOT fehler MATCHES "Der Aufruf kann nicht ausgefuehrt werden: [^\n]*datei/ablage[^\n]*\nAufruf:\n")
      message(FATAL_ERROR "${aufruf} with a bench folder below a file: exit ${rc}, left in TMPDIR: ${geblieben}\n${alles}")
    endif()
  endforeach()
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
