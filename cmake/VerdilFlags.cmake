# Flags shared by every target of the project.
#
# Fixed texts of the kernel are single-byte Windows-1252 in the binary while the
# sources stay UTF-8: every target (kernel, facades and tests alike) compiles its
# narrow literals into CP1252, so expected texts in tests are the same bytes.
add_library(verdil_flags INTERFACE)

# clang has no such conversion: the fuzzing build (scripts/fuzz) hands it sources
# already converted to Windows-1252, whose bytes it keeps in the literals.
set(_gnu "$<CXX_COMPILER_ID:GNU>")
target_compile_options(verdil_flags INTERFACE
  -Wall -Wextra
  $<${_gnu}:-finput-charset=UTF-8>
  $<${_gnu}:-fexec-charset=CP1252>
  $<$<NOT:${_gnu}>:-Wno-invalid-source-encoding>
  -ffp-contract=off
)
# Warnings fail the build where VERDIL_WERROR is on (CI, .ci/run). Set for the
# whole project, not only through verdil_flags: every target made after this
# line, in any directory (new areas, the facades, a generator program), gets
# the warnings and refuses them, whether or not it links verdil_flags.
option(VERDIL_WERROR "Compiler warnings are errors in every target" OFF)
if(VERDIL_WERROR)
  add_compile_options(-Wall -Wextra)
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

# Debug information: full (-g, as the build type gives it), lines (-g1: line
# tables only, enough for backtraces and profilers) or none. The generated code is
# the same; CI builds with lines (.ci/run), which saves about a quarter of the
# kernel's compile time.
set(VERDIL_DEBUG_INFO full CACHE STRING "Debug information: full, lines or none")
set_property(CACHE VERDIL_DEBUG_INFO PROPERTY STRINGS full lines none)
if(VERDIL_DEBUG_INFO STREQUAL "lines")
  target_compile_options(verdil_flags INTERFACE -g1)
elseif(VERDIL_DEBUG_INFO STREQUAL "none")
  target_compile_options(verdil_flags INTERFACE -g0)
elseif(NOT VERDIL_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "VERDIL_DEBUG_INFO must be full, lines or none, not ${VERDIL_DEBUG_INFO}")
endif()

# The project's shared libraries export their classes, but not the inline
# functions of those classes: each user compiles its own copy. Private headers
# hide their symbols themselves (#pragma GCC visibility); VerdilExport.h marks
# the few that stay exported.
target_compile_options(verdil_flags INTERFACE
  $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-fvisibility-inlines-hidden>)

# Sanitizer builds: ON (or address) for AddressSanitizer with UndefinedBehaviorSanitizer,
# thread for ThreadSanitizer. The two cannot be combined in one build.
set(VERDIL_SANITIZE OFF CACHE STRING "Sanitizer build: OFF, ON (address and undefined) or thread")
set_property(CACHE VERDIL_SANITIZE PROPERTY STRINGS OFF ON address thread)
string(TOLOWER "${VERDIL_SANITIZE}" _sanitize)
if(_sanitize STREQUAL "thread")
  # The processor-fault tests leave the signal handler by throwing, which
  # ThreadSanitizer cannot follow; they test for __SANITIZE_THREAD__ and stay out.
  target_compile_options(verdil_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(verdil_flags INTERFACE -fsanitize=thread)
elseif(_sanitize STREQUAL "address" OR VERDIL_SANITIZE)
  target_compile_options(verdil_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(verdil_flags INTERFACE -fsanitize=address,undefined)
endif()

# Collects the sources of a directory tree; an area without sources yields none,
# so only what has code gets built.
function(verdil_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# A libFuzzer build (tests/fuzz/, clang) instruments every target for coverage;
# only the fuzz targets link libFuzzer itself.
if(VERDIL_FUZZ STREQUAL "libfuzzer")
  target_compile_options(verdil_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
