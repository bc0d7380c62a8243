#pragma once
// Peak memory of the benchmark process (VmHWM, which can be reset) and of a
// program it runs, for benchmarks that compare themselves with a command-line tool.

#include <functional>
#include <string>
#include <vector>

namespace VerdilBench {

// The process's peak resident memory in MiB since the last reset.
double SpitzeMiB();
// Its resident memory now, in MiB.
double RssMiB();
// Resets the peak to the current resident memory.
void SetzeSpitzeZurueck();

// Runs the program (argv[0] searched in PATH, its output to /dev/null) and waits for it; its exit code,
// -1 when it could not be started. spitzeMiB gets its peak resident memory.
int StarteProgramm(std::vector<std::string> const& argumente, double& spitzeMiB);

// The peak resident memory (MiB) of one run of arbeit in a child process forked
// for it; -1 when the child could not be made.
double SpitzeImKind(std::function<void()> const& arbeit);

} // namespace VerdilBench
