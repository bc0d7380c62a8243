/*
 * Runs a task or a program in a forked child and collects its report and status within a time
 * limit. ImKind and StarteProgramm each hand Verzweige a lambda for the child; Verzweige makes the
 * pipe and forks, and Warte reads the pipe in the parent. The child never returns into the
 * caller's code. Speichergrenze forks nothing and changes the limit of the calling process itself.
 */
#include "support/Kindprozess.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Verdil::Testhilfe {

namespace {

// The address space the process holds now, in bytes.
unsigned long long Adressraum()
{
    // The first field of statm is the total size in pages: 50000 pages of 4096 bytes give
    // 204800000 bytes. If it cannot be read the result is 0.
    unsigned long long seiten = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu", &seiten) != 1)
            seiten = 0;
        std::fclose(f);
    }
    return seiten * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

void SchreibeAlles(int fd, std::string const& text)
{
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        ssize_t const n = write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n <= 0)
            return;
        geschrieben += static_cast<std::size_t>(n);
    }
}

// Reads the child's pipe until it closes or the time is up (then the child is
// killed), and collects its status.
Kindergebnis Warte(pid_t kind, int rohr, unsigned sekunden)
{
    Kindergebnis ergebnis;
    auto const ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    char puffer[4096];
    for (;;) {
        // Computed anew each round, so a child that keeps writing cannot extend its time; an
        // interrupted or empty poll also comes back here.
        auto const rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now());
        if (rest.count() <= 0) {
            kill(kind, SIGKILL);
            ergebnis.zeitAus = true;
            break;
        }
        pollfd p{rohr, POLLIN, 0};
        int const bereit = poll(&p, 1, static_cast<int>(std::min<long long>(rest.count(), 1000)));
        if (bereit <= 0)
            continue;
        ssize_t const n = read(rohr, puffer, sizeof puffer);
        if (n <= 0)
            break;
        ergebnis.bericht.append(puffer, static_cast<std::size_t>(n));
    }
    close(rohr);
    int status = 0;
    // A child that closed its pipe early may still run: it has its time, too.
    while (waitpid(kind, &status, ergebnis.zeitAus ? 0 : WNOHANG) == 0) {
        // Reached only while the child still runs. After the kill, zeitAus makes the next waitpid
        // block until the child is reaped.
        if (std::chrono::steady_clock::now() > ende) {
            kill(kind, SIGKILL);
            ergebnis.zeitAus = true;
        } else {
            usleep(10000);
        }
    }
    if (WIFEXITED(status)) {
        // A child that exits just as its time runs out may still have a code, but Gelungen() stays
        // false.
        ergebnis.beendet = !ergebnis.zeitAus;
        ergebnis.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        ergebnis.signal = WTERMSIG(status);
    }
    return ergebnis;
}

// Forks; the child runs imKind with the writing end of its report pipe (and
// leaves with code 127 should it return), the parent waits for it.
template <class ImKind>
Kindergebnis Verzweige(unsigned sekunden, ImKind imKind)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return {};
    // Text still buffered would be copied into the child, where a flush could print it twice.
    std::fflush(nullptr);
    pid_t const kind = fork();
    if (kind < 0) {
        close(rohr[0]);
        close(rohr[1]);
        return {};
    }
    if (kind == 0) {
        close(rohr[0]);
        imKind(rohr[1]);
        _exit(127);
    }
    // The pipe reports its end only once every writing end is closed; with this one open, each run
    // would last until its time-out.
    close(rohr[1]);
    return Warte(kind, rohr[0], sekunden);
}

} // namespace

std::string Kindergebnis::Beschreibung() const
{
    std::string text;
    if (zeitAus)
        text = "killed after its time";
    else if (beendet)
        text = "exit code " + std::to_string(code);
    else
        text = "ended by signal " + std::to_string(signal);
    return text + ", report: " + bericht.substr(0, 2000);
}

bool UnterSanitizer()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

Kindergebnis ImKind(std::function<std::string()> const& aufgabe, unsigned speicherMB, unsigned sekunden)
{
    return Verzweige(sekunden, [&](int schreibende) {
        if (speicherMB != 0 && !UnterSanitizer()) {
            rlimit grenze{};
            // The cast comes before the shift because 4096 MB shifted by 20 is 2^32, too large for
            // 32 bits. Lowering rlim_max too keeps an unprivileged task from raising the bound
            // again.
            grenze.rlim_cur = grenze.rlim_max = Adressraum() + (static_cast<rlim_t>(speicherMB) << 20);
            setrlimit(RLIMIT_AS, &grenze);
        }
        int code = 0;
        std::string bericht;
        // Nothing may escape from here: an exception would unwind into the child's copy of the
        // test's own stack.
        try {
            bericht = aufgabe();
        } catch (std::exception const& e) {
            bericht = std::string("Ausnahme: ") + e.what();
            code = 3;
        } catch (...) {
            bericht = "Ausnahme";
            code = 3;
        }
        SchreibeAlles(schreibende, bericht);
        close(schreibende);
        _exit(code);
    });
}

Speichergrenze::Speichergrenze(unsigned speicherMB)
{
    rlimit grenze{};
    if (UnterSanitizer() || getrlimit(RLIMIT_AS, &grenze) != 0)
        return;
    m_nVorher = grenze.rlim_cur;
    grenze.rlim_cur = Adressraum() + (static_cast<rlim_t>(speicherMB) << 20);
    // setrlimit refuses a soft limit above the hard one. The hard limit itself stays as it was, so
    // the destructor can raise the soft limit again.
    if (grenze.rlim_max != RLIM_INFINITY && grenze.rlim_cur > grenze.rlim_max)
        grenze.rlim_cur = grenze.rlim_max;
    m_bGesetzt = setrlimit(RLIMIT_AS, &grenze) == 0;
}

Speichergrenze::~Speichergrenze()
{
    rlimit grenze{};
    if (!m_bGesetzt || getrlimit(RLIMIT_AS, &grenze) != 0)
        return;
    grenze.rlim_cur = static_cast<rlim_t>(m_nVorher);
    setrlimit(RLIMIT_AS, &grenze);
}

Kindergebnis StarteProgramm(std::vector<std::string> const& aufruf,
                            std::vector<std::pair<std::string, std::string>> const& umgebung, unsigned sekunden,
                            std::string const& verzeichnis)
{
    if (aufruf.empty())
        return {};
    return Verzweige(sekunden, [&](int schreibende) {
        dup2(schreibende, STDOUT_FILENO);
        dup2(schreibende, STDERR_FILENO);
        close(schreibende);
        if (!verzeichnis.empty() && chdir(verzeichnis.c_str()) != 0)
            return;
        for (auto const& [name, wert] : umgebung)
            setenv(name.c_str(), wert.c_str(), 1);
        std::vector<char*> argumente;
        for (std::string const& a : aufruf)
            argumente.push_back(const_cast<char*>(a.c_str()));
        argumente.push_back(nullptr);
        // Returns only on failure, and Verzweige then ends the child with 127. A name without a
        // slash is looked up in PATH, including one set through umgebung.
        execvp(argumente[0], argumente.data());
    });
}

bool WerdeUnprivilegiert()
{
    // The order matters: once setuid has given up the privilege, the groups and the group id could
    // no longer be changed.
    return setgroups(0, nullptr) == 0 && setgid(kUnprivilegiert) == 0 && setuid(kUnprivilegiert) == 0;
}

} // namespace Verdil::Testhilfe
