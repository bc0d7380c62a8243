// Reporting of exceptions that stop where nothing may leave.

#include "base/Ausnahmebericht.h"

#include <atomic>
#include <cstdio>

namespace Verdil {

namespace {

// The situation the report names: an exception that went no further.
constexpr char kGestoppt[] = "Ausnahme wurde abgefangen und nicht weitergegeben";

void SchreibeNachStderr(std::string const& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

std::atomic<Ausnahmeberichter> g_pBerichter{&SchreibeNachStderr};

void Berichte(std::string const& text) noexcept
{
    Ausnahmeberichter const berichter = g_pBerichter.load(std::memory_order_acquire);
    // A receiver that fails itself must not lose the report as well.
    try {
        berichter(text);
    } catch (AusnahmeBehaelter const&) {
        SchreibeNachStderr(text);
    } catch (std::exception const&) {
        SchreibeNachStderr(text);
    }
}

} // namespace

Ausnahmeberichter SetzeAusnahmeberichter(Ausnahmeberichter berichter) noexcept
{
    return g_pBerichter.exchange(berichter != nullptr ? berichter : &SchreibeNachStderr,
                                 std::memory_order_acq_rel);
}

void MeldeGestoppteAusnahme(std::exception const& e, char const* ort) noexcept
{
    try {
        if (auto const* strukturiert = dynamic_cast<structured_exception const*>(&e)) {
            Berichte(format_structured_exception(*strukturiert, nullptr, kGestoppt, ort,
                                                 strukturiert->has_stack_trace()));
            return;
        }
        structured_exception const fremd(e.what(), false);
        Berichte(format_structured_exception(fremd, nullptr, kGestoppt, ort, false));
    } catch (std::exception const&) {
        // Formatting needs memory; without it the bare text is all there is.
        SchreibeNachStderr(e.what());
    }
}

void MeldeGestoppteAusnahme(AusnahmeBehaelter const& b, char const* ort) noexcept
{
    if (Ausnahme const* ausnahme = b.GibAusnahme())
        MeldeGestoppteAusnahme(*ausnahme, ort);
}

} // namespace Verdil
