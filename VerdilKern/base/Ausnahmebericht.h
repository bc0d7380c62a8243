#pragma once
// Places that must not let an exception go on (destructors, clean-ups, the load)
// still must not swallow one unseen: a processor fault there is a
// structured_exception like any other. They catch the kernel's exceptions by
// name, and report what is not a kernel refusal on the message channel.

#include "AusnahmeBehaelter.h"
#include "VerdilExport.h"
#include "structured_exception.h"

#include <exception>
#include <string>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Receives the text of one stopped exception. The environment registers the
// message channel; until then the text goes to standard error.
using Ausnahmeberichter = void (*)(std::string const& text);

// Installs the receiver (null restores standard error); returns the previous one.
Ausnahmeberichter SetzeAusnahmeberichter(Ausnahmeberichter berichter) noexcept;

// Reports an exception that stops at `ort` (the function that stops it): the
// catalogue's error text of a structured_exception, what() of another exception.
void MeldeGestoppteAusnahme(std::exception const& e, char const* ort) noexcept;
void MeldeGestoppteAusnahme(AusnahmeBehaelter const& b, char const* ort) noexcept;

// Runs `schritt` where nothing may leave: a refusal of the kernel (Ausnahme or its
// carrier) ends here quietly, as the caller expects it; a processor fault or a
// library's exception ends here too, but is reported. Anything else is no
// exception of this system and ends the process.
template <class Schritt>
void FuehreAusOhneAusnahme(char const* ort, Schritt&& schritt) noexcept
{
    try {
        schritt();
    } catch (AusnahmeBehaelter const&) {
    } catch (Ausnahme const&) {
    } catch (std::exception const& e) {
        MeldeGestoppteAusnahme(e, ort);
    }
}

} // namespace Verdil

VERDIL_PRIVAT_ENDE
