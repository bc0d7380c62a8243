#include "paging/PasUmgebung.h"

#include "Text.h"

#include "paging/PasTexte.h"

#include <atomic>
#include <cstdio>

namespace Verdil {

namespace {

// Registered by the kernel's load initialiser before any thread calls in.
std::atomic<PasUmgebung const*> s_pUmgebung{nullptr};

} // namespace

void PasUmgebung::Registriere(PasUmgebung const* umgebung)
{
    s_pUmgebung.store(umgebung, std::memory_order_release);
}

unsigned int PasUmgebung::GibPoolgrenze()
{
    PasUmgebung const* u = s_pUmgebung.load(std::memory_order_acquire);
    return u ? u->Poolgrenze() : 0;
}

int PasUmgebung::GibStufe()
{
    PasUmgebung const* u = s_pUmgebung.load(std::memory_order_acquire);
    return u ? u->Stufe() : 0;
}

void PasUmgebung::MeldeAusfuehrlich(Text const& text)
{
    if (PasUmgebung const* u = s_pUmgebung.load(std::memory_order_acquire))
        u->Ausfuehrlich(text);
}

void PasUmgebung::MeldeFehler(std::exception const& fehler, char const* situation, char const* ort)
{
    // Every exception is reported the way a processor fault is: through the
    // catalogue entry of the exceptions, with its text and code.
    auto const* strukturiert = dynamic_cast<structured_exception const*>(&fehler);
    structured_exception const ersatz(fehler.what(), false);
    structured_exception const& bericht = strukturiert ? *strukturiert : ersatz;
    if (PasUmgebung const* u = s_pUmgebung.load(std::memory_order_acquire)) {
        u->Fehler(bericht, PasText::kSubsystem, situation, ort);
        return;
    }
    std::fprintf(stderr, "%s: %s (%s, %s)\n", PasText::kSubsystem, bericht.what(), situation, ort);
}

} // namespace Verdil
