// The kernel loads with dlopen into a running process, as plug-in hosts and the
// COM server load it: its static TLS must fit the little room the loader keeps
// for libraries opened late.

#include "VerdilRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Lauf {
    int status = -1;
    std::string ausgabe;
};

// Runs a program with its arguments (no shell) and collects what it writes.
Lauf Starte(std::string const& programm, std::string const& argument)
{
    Lauf lauf;
    int rohr[2];
    if (pipe(rohr) != 0)
        return lauf;
    pid_t const kind = fork();
    if (kind == 0) {
        dup2(rohr[1], STDOUT_FILENO);
        dup2(rohr[1], STDERR_FILENO);
        close(rohr[0]);
        close(rohr[1]);
        // Default loader settings, whatever the test's environment holds.
        unsetenv("GLIBC_TUNABLES");
        unsetenv("LD_PRELOAD");
        execl(programm.c_str(), programm.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(rohr[1]);
    char puffer[512];
    ssize_t n = 0;
    while ((n = read(rohr[0], puffer, sizeof puffer)) > 0)
        lauf.ausgabe.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    if (kind > 0 && waitpid(kind, &status, 0) == kind && WIFEXITED(status))
        lauf.status = WEXITSTATUS(status);
    return lauf;
}

std::string KernPfad()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Verdil::VerdilRoot::GibAnzahlFreigaben), &info) == 0 ||
        info.dli_fname == nullptr)
        return {};
    return std::filesystem::canonical(info.dli_fname).string();
}

} // namespace

TEST(KernLaden, OpensWithDlopenAndKeepsItsStaticTlsSmall)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer run time must come first in the process";
#endif
    std::string const kern = KernPfad();
    ASSERT_FALSE(kern.empty());
    std::filesystem::path const helfer =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "verdil_kernladen";
    ASSERT_TRUE(std::filesystem::exists(helfer)) << helfer;

    Lauf const lauf = Starte(helfer.string(), kern);
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
    // Well below the loader's default surplus of 512 bytes, which every
    // library opened late shares (the kernel's block stores alone once took
    // more than 2 KiB).
    unsigned long const tls = std::strtoul(lauf.ausgabe.c_str(), nullptr, 10);
    EXPECT_LE(tls, 384u) << lauf.ausgabe;
}
