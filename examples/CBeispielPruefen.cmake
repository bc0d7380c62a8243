# Installs the build into a fresh prefix, builds the plain C example host from
# the installed header and pkg-config alone (and compiles the header as C++), and
# runs the host against the installed libraries.
#
#   cmake -DBAU=<build dir> -DZIEL=<prefix> -DQUELLE=<CBeispiel.c> -DCC=<cc> -DCXX=<c++>
#         [-DZUSATZ=<extra compiler flags>] [-DDOKUMENT=<document>] -P CBeispielPruefen.cmake
# With a document the host runs the main road on it, writing into the prefix.
foreach(v BAU ZIEL QUELLE CC CXX)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} fehlt")
  endif()
endforeach()
separate_arguments(ZUSATZ UNIX_COMMAND "${ZUSATZ}")

function(pruefe rc was)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${was} scheiterte (${rc})")
  endif()
endfunction()

file(REMOVE_RECURSE ${ZIEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BAU} --prefix ${ZIEL} RESULT_VARIABLE rc OUTPUT_QUIET)
pruefe("${rc}" "cmake --install")

file(GLOB_RECURSE pc ${ZIEL}/*/verdil.pc)
list(LENGTH pc n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "verdil.pc nicht installiert")
endif()
get_filename_component(pcverzeichnis ${pc} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pcverzeichnis} pkg-config --cflags --libs verdil
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
pruefe("${rc}" "pkg-config")
separate_arguments(flags UNIX_COMMAND "${flags}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pcverzeichnis} pkg-config --variable=libdir verdil
                OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
# The library directory goes into a host's run path as it stands: the plain
# absolute path of the install, no "..", no doubled slash.
file(GLOB_RECURSE kern ${ZIEL}/*/libVerdilKern1132.so)
get_filename_component(kernverzeichnis "${kern}" DIRECTORY)
if(NOT libdir STREQUAL kernverzeichnis OR libdir MATCHES "//|/\\.\\.?(/|$)")
  message(FATAL_ERROR "libdir of verdil.pc is '${libdir}', not the install's '${kernverzeichnis}'")
endif()

# The README's line: the install's library directory goes into the program as
# its run path, so that it starts without LD_LIBRARY_PATH.
execute_process(COMMAND ${CC} -std=c99 -Wall -Wextra -pedantic -Werror ${ZUSATZ} ${QUELLE} ${flags}
                        -Wl,-rpath,${libdir} -o ${ZIEL}/cbeispiel RESULT_VARIABLE rc)
pruefe("${rc}" "C99 build of the example host")
file(WRITE ${ZIEL}/kopf.cpp "#include <VerdilStdC.h>\nint main() { CText* t = VerdilCErzeugeText(1); VerdilCBefreieText(&t); }\n")
execute_process(COMMAND ${CXX} -std=c++17 -Wall -Wextra -pedantic -Werror ${ZUSATZ} ${ZIEL}/kopf.cpp ${flags}
                        -o ${ZIEL}/kopf RESULT_VARIABLE rc)
pruefe("${rc}" "C++ build of the header")

set(argumente)
if(DEFINED DOKUMENT)
  set(argumente ${DOKUMENT} ${ZIEL})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${ZIEL}/cbeispiel ${argumente}
                OUTPUT_VARIABLE aus ERROR_VARIABLE fehler RESULT_VARIABLE rc)
message("${aus}${fehler}")
pruefe("${rc}" "the example host")
