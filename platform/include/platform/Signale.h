#pragma once
// Turns synchronous processor signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL) into calls
// of a translator that throws. One SA_SIGINFO handler for the process runs on an
// alternate signal stack of each armed thread; code that faults must be built with
// -fnon-call-exceptions so that the throw can unwind through it. A fault on a thread
// that is not armed goes to the handler that was installed before.

#include <cstdint>

namespace Verdil::Plattform {

// Windows exception codes the signals map to.
inline constexpr uint32_t kZugriffsverletzung = 0xC0000005u;
inline constexpr uint32_t kSeitenfehler = 0xC0000006u;
inline constexpr uint32_t kUngueltigerBefehl = 0xC000001Du;
inline constexpr uint32_t kBereichsueberschreitung = 0xC000008Cu;
inline constexpr uint32_t kFliesskommaDenormal = 0xC000008Du;
inline constexpr uint32_t kFliesskommaDivisionDurchNull = 0xC000008Eu;
inline constexpr uint32_t kFliesskommaUngenau = 0xC000008Fu;
inline constexpr uint32_t kFliesskommaUngueltig = 0xC0000090u;
inline constexpr uint32_t kFliesskommaUeberlauf = 0xC0000091u;
inline constexpr uint32_t kFliesskommaUnterlauf = 0xC0000093u;
inline constexpr uint32_t kGanzzahlDivisionDurchNull = 0xC0000094u;
inline constexpr uint32_t kGanzzahlUeberlauf = 0xC0000095u;
inline constexpr uint32_t kPrivilegierterBefehl = 0xC0000096u;
inline constexpr uint32_t kStapelueberlauf = 0xC00000FDu;
inline constexpr uint32_t kFehlausrichtung = 0x80000002u;

// Called inside the signal handler with the signal already unblocked; it is
// expected to throw. Should it return, the fault goes to the previous handler.
using Uebersetzer = void (*)(uint32_t code, void const* adresse);

// Installs the process-wide handler once and remembers the translator (a second
// call only replaces the translator).
void InstalliereUebersetzer(Uebersetzer uebersetzer);

// Arms the calling thread: its alternate signal stack (freed when the thread ends)
// and its flag. Installs nothing process-wide. Idempotent; true on the first call
// of the thread.
bool ArmeThread();
// Read inside the signal handler and for every kernel object made, so plain
// data with the static TLS model: one load from the thread pointer.
extern __attribute__((tls_model("initial-exec"), visibility("hidden"))) constinit thread_local bool t_armiert;
inline bool IstThreadArmiert()
{
    return t_armiert;
}

// The Windows code of a signal as the handler maps it, from the signal number, its
// si_code and whether the faulting address lies at the end of the thread's stack.
uint32_t GibWindowsCode(int signal, int sicode, bool stapelueberlauf);

} // namespace Verdil::Plattform
