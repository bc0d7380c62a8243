# Builds the schema database: cmake -DSQLITE3=... -DZIEL=<db> -DSQL="<a.sql;b.sql;...>" -P SchemaDB.cmake
# The SQL files are read in order into a temporary file, which replaces the
# target only when every statement succeeded; a failed run leaves nothing.
set(_lesen)
foreach(sql ${SQL})
  list(APPEND _lesen ".read ${sql}")
endforeach()
file(REMOVE ${ZIEL}.tmp)
execute_process(COMMAND ${SQLITE3} -bail ${ZIEL}.tmp ${_lesen} RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  file(REMOVE ${ZIEL}.tmp)
  message(FATAL_ERROR "The schema database could not be built from the catalogue's SQL.")
endif()
file(RENAME ${ZIEL}.tmp ${ZIEL})
