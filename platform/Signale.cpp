// Processor signals to thrown exceptions: one SA_SIGINFO handler for the process,
// an alternate signal stack per armed thread (so that a stack overflow can still be
// handled), and the previous handlers for threads that are not armed.

#include "platform/Signale.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

namespace Verdil::Plattform {

namespace {

constexpr int kSignale[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
// Room for the translator, the exception object and the unwinder.
constexpr size_t kAltStapelGroesse = 256 * 1024;
// Faults this close below the stack's lowest address (the guard gap) or this close
// to the interrupted stack pointer count as stack overflow.
constexpr uintptr_t kSchutzbereich = 1024 * 1024;
constexpr uintptr_t kStapelzeigerNaehe = 64 * 1024;

struct sigaction g_vorherige[NSIG];
std::atomic<Uebersetzer> g_uebersetzer{nullptr};
std::once_flag g_installiert;

// Read inside the handler, so plain data with the static TLS model (no allocation
// on first access).
__attribute__((tls_model("initial-exec"))) thread_local uintptr_t t_stapelUnten = 0;

// The thread's alternate stack; given back when the thread ends.
struct AlternativerStapel {
    void* speicher = nullptr;
    ~AlternativerStapel()
    {
        if (speicher == nullptr)
            return;
        t_armiert = false;
        stack_t aus{};
        aus.ss_flags = SS_DISABLE;
        sigaltstack(&aus, nullptr);
        munmap(speicher, kAltStapelGroesse);
    }
};
thread_local AlternativerStapel t_altStapel;

// Hands the fault on as if the kernel's handler were not there.
void WeiterAnVorherigen(int signal, siginfo_t* info, void* kontext)
{
    struct sigaction const& vorher = g_vorherige[signal];
    if ((vorher.sa_flags & SA_SIGINFO) != 0 && vorher.sa_sigaction != nullptr) {
        vorher.sa_sigaction(signal, info, kontext);
        return;
    }
    if (vorher.sa_handler != SIG_DFL && vorher.sa_handler != SIG_IGN && vorher.sa_handler != nullptr) {
        vorher.sa_handler(signal);
        return;
    }
    // Default action: restore it and let the fault happen again (a signal sent by
    // kill is raised again instead, since returning would not repeat it).
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    if (info == nullptr || info->si_code <= 0)
        raise(signal);
}

void const* Befehlsadresse([[maybe_unused]] siginfo_t* info, void* kontext)
{
#if defined(__x86_64__)
    auto* uc = static_cast<ucontext_t*>(kontext);
    return reinterpret_cast<void const*>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    auto* uc = static_cast<ucontext_t*>(kontext);
    return reinterpret_cast<void const*>(uc->uc_mcontext.pc);
#else
    (void)kontext;
    return info->si_addr;
#endif
}

uintptr_t Stapelzeiger(void* kontext)
{
#if defined(__x86_64__)
    return static_cast<uintptr_t>(static_cast<ucontext_t*>(kontext)->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
    return static_cast<uintptr_t>(static_cast<ucontext_t*>(kontext)->uc_mcontext.sp);
#else
    (void)kontext;
    return 0;
#endif
}

bool IstStapelueberlauf(siginfo_t* info, void* kontext)
{
    auto const adresse = reinterpret_cast<uintptr_t>(info->si_addr);
    if (adresse == 0)
        return false;
    uintptr_t const unten = t_stapelUnten;
    if (unten != 0 && adresse < unten + kStapelzeigerNaehe && adresse + kSchutzbereich >= unten)
        return true;
    uintptr_t const sp = Stapelzeiger(kontext);
    return sp != 0 && adresse < sp + kStapelzeigerNaehe && adresse + kStapelzeigerNaehe >= sp;
}

void Behandle(int signal, siginfo_t* info, void* kontext)
{
    Uebersetzer const uebersetzer = g_uebersetzer.load(std::memory_order_acquire);
    // Only synchronous faults of armed threads are translated; a signal sent with
    // kill or raise (si_code <= 0) is no fault of the interrupted code.
    if (!t_armiert || uebersetzer == nullptr || info == nullptr || info->si_code <= 0) {
        WeiterAnVorherigen(signal, info, kontext);
        return;
    }
    bool const ueberlauf = signal == SIGSEGV && IstStapelueberlauf(info, kontext);
    uint32_t const code = GibWindowsCode(signal, info->si_code, ueberlauf);

    // The throw leaves the handler without sigreturn: unblock the signal first, so
    // that the next fault of this thread is delivered again.
    sigset_t menge;
    sigemptyset(&menge);
    sigaddset(&menge, signal);
    pthread_sigmask(SIG_UNBLOCK, &menge, nullptr);

    uebersetzer(code, Befehlsadresse(info, kontext));

    pthread_sigmask(SIG_BLOCK, &menge, nullptr);
    WeiterAnVorherigen(signal, info, kontext);
}

void Installiere()
{
    struct sigaction neu {};
    neu.sa_sigaction = &Behandle;
    neu.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&neu.sa_mask);
    for (int signal : kSignale)
        sigaction(signal, &neu, &g_vorherige[signal]);
}

} // namespace

void InstalliereUebersetzer(Uebersetzer uebersetzer)
{
    g_uebersetzer.store(uebersetzer, std::memory_order_release);
    std::call_once(g_installiert, Installiere);
}

bool ArmeThread()
{
    if (t_armiert)
        return false;

    void* speicher = mmap(nullptr, kAltStapelGroesse, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (speicher != MAP_FAILED) {
        stack_t stapel{};
        stapel.ss_sp = speicher;
        stapel.ss_size = kAltStapelGroesse;
        if (sigaltstack(&stapel, nullptr) == 0)
            t_altStapel.speicher = speicher;
        else
            munmap(speicher, kAltStapelGroesse);
    }

    pthread_attr_t attribute;
    if (pthread_getattr_np(pthread_self(), &attribute) == 0) {
        void* adresse = nullptr;
        size_t groesse = 0;
        if (pthread_attr_getstack(&attribute, &adresse, &groesse) == 0)
            t_stapelUnten = reinterpret_cast<uintptr_t>(adresse);
        pthread_attr_destroy(&attribute);
    }
    t_armiert = true;
    return true;
}

__attribute__((tls_model("initial-exec"), visibility("hidden"))) constinit thread_local bool t_armiert = false;

uint32_t GibWindowsCode(int signal, int sicode, bool stapelueberlauf)
{
    switch (signal) {
    case SIGSEGV:
        return stapelueberlauf ? kStapelueberlauf : kZugriffsverletzung;
    case SIGBUS:
        if (sicode == BUS_ADRALN)
            return kFehlausrichtung;
        return sicode == BUS_ADRERR || sicode == BUS_OBJERR ? kSeitenfehler : kZugriffsverletzung;
    case SIGFPE:
        switch (sicode) {
        case FPE_INTDIV:
            return kGanzzahlDivisionDurchNull;
        case FPE_INTOVF:
            return kGanzzahlUeberlauf;
        case FPE_FLTDIV:
            return kFliesskommaDivisionDurchNull;
        case FPE_FLTOVF:
            return kFliesskommaUeberlauf;
        case FPE_FLTUND:
            return kFliesskommaUnterlauf;
        case FPE_FLTRES:
            return kFliesskommaUngenau;
        case FPE_FLTSUB:
            return kBereichsueberschreitung;
        default:
            return kFliesskommaUngueltig;
        }
    case SIGILL:
        return sicode == ILL_PRVOPC || sicode == ILL_PRVREG ? kPrivilegierterBefehl : kUngueltigerBefehl;
    default:
        return kZugriffsverletzung;
    }
}

} // namespace Verdil::Plattform
