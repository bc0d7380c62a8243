#pragma once
// Entry points of the archive library libVerdilTar1132.so, which the kernel
// loads by name for every archive operation. tarmain takes the argument vector
// of a tar program and answers its exit code; it never ends the process and never
// changes the working directory.
//
//   tarmain: "VerdilTar-Tool" [options] [names]
//     -t / -x / -c     list, extract, create (also --list, --extract, --create)
//     -f ARCHIV        the archive file (also --file=ARCHIV); a relative name is
//                      taken relative to the -C directory when one is given
//     -C VERZEICHNIS   extract into, and take the names to pack from, this
//                      directory (also --directory=VERZEICHNIS)
//     -v, -z           list the names (with tar_mode 1 only), gzip when packing
//     --force-local, --hard-dereference   accepted; names are always local and
//                      packed files are always stored whole
//   Short options may be bundled ("-tvf archiv").
//
// Exit codes: 0 success, 2 failure. Extraction stays inside its directory: an
// entry with an absolute name, with a ".." component, a symbolic link that is
// absolute or contains "..", a hard link to such a name, a device, a pipe or a
// socket is refused and not written; the run then ends with 2.

#ifdef __cplusplus
extern "C" {
#endif

#define VERDIL_TAR_EXPORT __attribute__((visibility("default")))

// The mode of the following runs: 0 silent (the kernel's mode), 1 listing and
// diagnostics on standard output and standard error, as a tar program writes them.
VERDIL_TAR_EXPORT void tar_mode(int modus);
// Runs the command; argv[0] is the program name. 0 on success, else 2.
VERDIL_TAR_EXPORT int tarmain(int argc, char** argv);
// The first diagnostic of the calling thread's last run; empty after a success.
// Valid until the thread's next run.
VERDIL_TAR_EXPORT char const* tar_meldung(void);

typedef void (*VerdilTarModus)(int);
typedef int (*VerdilTarMain)(int, char**);
typedef char const* (*VerdilTarMeldung)(void);

#ifdef __cplusplus
}
#endif
