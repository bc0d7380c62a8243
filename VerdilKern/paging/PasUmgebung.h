#pragma once
// What the page store asks of the environment: the settings it starts with,
// its verbose report and the message channel for failures it must not pass on.
// The environment implements the protected side and registers it when the
// kernel is loaded; the store calls the static side.

#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "structured_exception.h"

#include <atomic>
#include <exception>

namespace Verdil {
class Text; // declared before the hidden part, which would hide it
}

#pragma GCC visibility push(hidden)

namespace Verdil {

class PasUmgebung {
public:
    // Lent for the life of the process, as are the two settings, which the
    // environment keeps where they are given (a host changes them in place).
    static void Registriere(PasUmgebung const* umgebung, std::atomic<unsigned int> const* poolgrenze,
                            std::atomic<int> const* stufe);

    // The pool limit (0 unbounded) and the debug level a starting store takes.
    // Without an environment the pool is unbounded and nothing is tracked.
    // Every handle made asks: they are read in place, without a call.
    static unsigned int GibPoolgrenze()
    {
        return s_pPoolgrenze.load(std::memory_order_acquire)->load(std::memory_order_relaxed);
    }
    static int GibStufe()
    {
        return s_pStufe.load(std::memory_order_acquire)->load(std::memory_order_relaxed);
    }
    // A line of the verbose report; the environment keeps it only when it
    // reports verbosely.
    static void MeldeAusfuehrlich(Text const& text);
    // Reports the exception through the message channel, or on standard error
    // without an environment.
    static void MeldeFehler(std::exception const& fehler, char const* situation, char const* ort);

    // Runs a step of a close or a release whose failure must not stop the steps
    // after it. The kernel's own exceptions end the step quietly, as they always
    // did there; anything else, a processor fault above all, is reported.
    template <class Schritt>
    static void Fuehre(char const* situation, char const* ort, Schritt&& schritt)
    {
        try {
            schritt();
        } catch (AusnahmeBehaelter const&) {
        } catch (Ausnahme const&) {
        } catch (std::exception const& fehler) {
            MeldeFehler(fehler, situation, ort);
        }
    }

protected:
    ~PasUmgebung() = default;

    virtual void Ausfuehrlich(Text const& text) const = 0;
    virtual void Fehler(structured_exception const& fehler, char const* subsystem, char const* situation,
                        char const* ort) const = 0;

private:
    static std::atomic<std::atomic<unsigned int> const*> s_pPoolgrenze;
    static std::atomic<std::atomic<int> const*> s_pStufe;
};

} // namespace Verdil

#pragma GCC visibility pop
