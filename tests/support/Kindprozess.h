#pragma once
// Runs part of a test in a process of its own with bounds on its time and its
// memory, so that a hostile input that a missing bound of the kernel would let
// grow without end fails the test instead of exhausting the machine or hanging
// the test run. The child is killed when its time has passed; under a memory
// bound an allocation beyond it fails (std::bad_alloc), which the child reports
// like any other exception.
//
// The sanitizers reserve terabytes of address space, so under them the memory
// bound is left out and only the time bound holds.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Verdil::Testhilfe {

struct Kindergebnis {
    bool beendet = false; // ended by itself (not killed)
    int code = -1;        // its exit code when it ended by itself
    bool zeitAus = false; // killed when its time had passed
    int signal = 0;       // the signal that ended it otherwise
    std::string bericht;  // what it reported (the task's result, or "Ausnahme: " + what())

    // Ended by itself with code 0.
    bool Gelungen() const { return beendet && code == 0; }
    // For failure messages.
    std::string Beschreibung() const;
};

// Runs aufgabe in a forked child whose address space may grow by at most
// speicherMB megabytes beyond what the test process holds now (0: no memory
// bound), for at most sekunden seconds. The task's text is the report; an
// exception out of it ends the child with code 3 and its what() as report.
// The child leaves by _exit: no exit handler of the test process runs in it.
Kindergebnis ImKind(std::function<std::string()> const& aufgabe, unsigned speicherMB, unsigned sekunden);

// Bounds the address space of the test's process to speicherMB megabytes beyond
// what it holds now while the bound lives (nothing under the sanitizers): an
// allocation beyond it fails with std::bad_alloc. For work that must stay in the
// test's process, such as work on a small page pool: a child shares the page
// store's files with its parent and would write into them.
class Speichergrenze {
public:
    explicit Speichergrenze(unsigned speicherMB);
    ~Speichergrenze();
    Speichergrenze(Speichergrenze const&) = delete;
    Speichergrenze& operator=(Speichergrenze const&) = delete;

private:
    unsigned long long m_nVorher = 0;
    bool m_bGesetzt = false;
};

// Runs a program with its arguments (no shell) and the given environment
// variables added, for at most sekunden seconds, in the working directory
// verzeichnis (the test's own when empty; a folder it cannot enter ends the
// child with code 127); the report is what it wrote to standard output and
// standard error.
Kindergebnis StarteProgramm(std::vector<std::string> const& aufruf,
                            std::vector<std::pair<std::string, std::string>> const& umgebung,
                            unsigned sekunden, std::string const& verzeichnis = {});

// The process runs under AddressSanitizer or ThreadSanitizer.
bool UnterSanitizer();

// The unprivileged user (nobody) that a child of a privileged test process
// becomes to try what a user without privileges may do.
inline constexpr unsigned kUnprivilegiert = 65534;
// In a child: gives up every privilege for that user's ids; false when it
// cannot. A privileged process may write every file.
bool WerdeUnprivilegiert();

} // namespace Verdil::Testhilfe
