#include "paging/PasUmgebung.h"

#include "Text.h"

#include "paging/PasTexte.h"

#include <atomic>
#include <cstdio>

namespace Verdil {

namespace {

// Registered by the kernel's load initialiser before any thread calls in.
std::atomic<PasUmgebung const*> s_pUmgebung{nullptr};

// The settings without an environment.
constinit std::atomic<unsigned int> const s_nKeinePoolgrenze{0};
constinit std::atomic<int> const s_nKeineStufe{0};

} // namespace

constinit std::atomic<std::atomic<unsigned int> const*> PasUmgebung::s_pPoolgrenze{&s_nKeinePoolgrenze};
constinit std::atomic<std::atomic<int> const*> PasUmgebung::s_pStufe{&s_nKeineStufe};

void PasUmgebung::Registriere(PasUmgebung const* umgebung, std::atomic<unsigned int> const* poolgrenze,
                              std::atomic<int> const* stufe)
{
    s_pPoolgrenze.store(poolgrenze, std::memory_order_release);
    s_pStufe.store(stufe, std::memory_order_release);
    s_pUmgebung.store(umgebung, std::memory_order_release);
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
