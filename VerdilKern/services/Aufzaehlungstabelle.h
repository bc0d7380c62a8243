#pragma once
// Look-up of the enumeration texts: tables of C strings in the Windows-1252 code
// page, turned into a Text of the process-wide kind; "<unbekannt>" for a value
// without a text.

#include "Aufzaehlungstexte.h"
#include "Text.h"
#include "VerdilExport.h"

#include <cstddef>

VERDIL_PRIVAT_BEGINN

namespace Verdil::Aufzaehlungstabelle {

struct Eintrag {
    int wert;
    char const* text;
};

// The text of a contiguous enumeration starting at `erster`; a null entry has no
// text.
template <std::size_t N>
Text AusFolge(char const* const (&texte)[N], int erster, int wert)
{
    if (wert < erster || static_cast<long long>(wert) - erster >= static_cast<long long>(N) ||
        texte[wert - erster] == nullptr)
        return GibUnbekanntText();
    return Text(texte[wert - erster]);
}

// The text of an enumeration with gaps; null when the value has none.
template <std::size_t N>
char const* SucheText(Eintrag const (&tabelle)[N], int wert)
{
    for (Eintrag const& e : tabelle)
        if (e.wert == wert)
            return e.text;
    return nullptr;
}

template <std::size_t N>
Text AusTabelle(Eintrag const (&tabelle)[N], int wert)
{
    char const* text = SucheText(tabelle, wert);
    return text != nullptr ? Text(text) : GibUnbekanntText();
}

} // namespace Verdil::Aufzaehlungstabelle

VERDIL_PRIVAT_ENDE
