#pragma once
// Runs a piece of a test in a child process of its own, under limits the test
// sets: CPU seconds (the child gets SIGXCPU beyond them), wall seconds (SIGALRM,
// for a child that waits instead of computing) and, outside the sanitizer
// builds, which reserve terabytes of address space, the address space it may
// add to what it starts with. A fault, a runaway loop or allocation ends the
// child, not the test program. The piece's result is its exit code.

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace VerdilTest {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizerBau = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitizerBau = true;
#else
inline constexpr bool kSanitizerBau = false;
#endif
#else
inline constexpr bool kSanitizerBau = false;
#endif

struct Grenzen {
    unsigned cpuSekunden;
    unsigned wandSekunden;
    unsigned long zusaetzlicheMB; // address space beyond the child's start
};

struct Kindergebnis {
    int code = -1;   // the exit code; -1 when it ended by a signal
    int signal = 0;  // the signal that ended it
    double cpuSekunden = 0.0;

    bool Gut() const { return code == 0; }
    std::string Beschreibung() const
    {
        if (signal != 0)
            return std::string("ended by signal ") + std::to_string(signal) + " (" + strsignal(signal) + ") after " +
                   std::to_string(cpuSekunden) + " s CPU";
        return "exit code " + std::to_string(code) + " after " + std::to_string(cpuSekunden) + " s CPU";
    }
};

// The child's address space now, in bytes.
inline unsigned long long AdressraumJetzt()
{
    unsigned long long seiten = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu", &seiten) != 1)
            seiten = 0;
        std::fclose(f);
    }
    return seiten * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

inline Kindergebnis ImKind(Grenzen const& grenzen, std::function<int()> const& arbeit)
{
    std::fflush(nullptr);
    pid_t const kind = fork();
    if (kind == 0) {
        rlimit cpu{grenzen.cpuSekunden, grenzen.cpuSekunden + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        if (!kSanitizerBau) {
            rlim_t const raum = AdressraumJetzt() + grenzen.zusaetzlicheMB * 1024 * 1024;
            rlimit speicher{raum, raum};
            setrlimit(RLIMIT_AS, &speicher);
        }
        alarm(grenzen.wandSekunden);
        int code = 99;
        try {
            code = arbeit();
        } catch (...) {
            code = 98;
        }
        std::fflush(nullptr);
        _exit(code);
    }
    Kindergebnis ergebnis;
    if (kind < 0)
        return ergebnis;
    int status = 0;
    rusage verbrauch{};
    if (wait4(kind, &status, 0, &verbrauch) != kind)
        return ergebnis;
    ergebnis.cpuSekunden = static_cast<double>(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) +
                           static_cast<double>(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1e6;
    if (WIFEXITED(status))
        ergebnis.code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        ergebnis.signal = WTERMSIG(status);
    return ergebnis;
}

} // namespace VerdilTest
