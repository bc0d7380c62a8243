#include "Spitzenspeicher.h"

#include <fstream>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace VerdilBench {

namespace {

// A field in kB of the process's status, in MiB.
double Statusfeld(char const* feld)
{
    std::string const name = feld;
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(name, 0) == 0)
            return std::stod(zeile.substr(name.size())) / 1024.0;
    return 0;
}

} // namespace

double SpitzeMiB()
{
    return Statusfeld("VmHWM:");
}

double RssMiB()
{
    return Statusfeld("VmRSS:");
}

void SetzeSpitzeZurueck()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

int StarteProgramm(std::vector<std::string> const& argumente, double& spitzeMiB)
{
    std::vector<std::string> kopien = argumente;
    std::vector<char*> vektor;
    for (std::string& a : kopien)
        vektor.push_back(a.data());
    vektor.push_back(nullptr);
    pid_t kind = 0;
    spitzeMiB = 0;
    // What the program lists would only clutter the benchmark's table.
    posix_spawn_file_actions_t aktionen;
    ::posix_spawn_file_actions_init(&aktionen);
    ::posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    int const gestartet = vektor.size() < 2 ? -1
                                            : ::posix_spawnp(&kind, vektor[0], &aktionen, nullptr, vektor.data(), environ);
    ::posix_spawn_file_actions_destroy(&aktionen);
    if (gestartet != 0)
        return -1;
    int status = 0;
    struct rusage nutzung {};
    if (::wait4(kind, &status, 0, &nutzung) != kind)
        return -1;
    spitzeMiB = static_cast<double>(nutzung.ru_maxrss) / 1024.0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double SpitzeImKind(std::function<void()> const& arbeit)
{
    // The child starts with the parent's resident pages, and its peak counts
    // them. Heap the parent freed (the loads run before) but still holds
    // would be counted as the child's: it goes back to the system first.
    ::malloc_trim(0);
    pid_t const kind = ::fork();
    if (kind == 0) {
        arbeit();
        ::_exit(0);
    }
    int status = 0;
    struct rusage nutzung {};
    if (kind < 0 || ::wait4(kind, &status, 0, &nutzung) < 0)
        return -1.0;
    return static_cast<double>(nutzung.ru_maxrss) / 1024.0;
}

} // namespace VerdilBench
