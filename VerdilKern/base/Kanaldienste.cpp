/*
 * Holds the one connection to the channel functions. It starts on a table whose entries all call
 * WirfNichtAngeschlossen, so a call made before a real table is registered reports what is
 * missing.
 */
#include "base/Kanaldienste.h"

namespace Verdil {

namespace {

constexpr char kKanaele[] = "Ein- und Ausgabekanaele";

// Entries are matched to the struct's members by position, so both orders must stay the same.
constexpr Kanaldienste kUnangeschlossen{
    [](Eingabe*) -> VerdilObjekt* { WirfNichtAngeschlossen(kKanaele); },
    [](Ausgabe*) -> VerdilObjekt* { WirfNichtAngeschlossen(kKanaele); },
    [](Eingabe*, VerdilObjekt*) { WirfNichtAngeschlossen(kKanaele); },
    [](Ausgabe*, VerdilObjekt*) { WirfNichtAngeschlossen(kKanaele); },
    [](Textpuffer*) -> Eingabe* { WirfNichtAngeschlossen(kKanaele); },
    [](Textpuffer*) -> Ausgabe* { WirfNichtAngeschlossen(kKanaele); },
    [](Eingabe*) { WirfNichtAngeschlossen(kKanaele); },
    [](Eingabe*) -> bool { WirfNichtAngeschlossen(kKanaele); },
    [](Eingabe*) -> int { WirfNichtAngeschlossen(kKanaele); },
    [](Ausgabe*, int) { WirfNichtAngeschlossen(kKanaele); },
};

} // namespace

Anschluss<Kanaldienste>& GibKanaldienste()
{
    // Initialised at compile time, so static initialisers of other files can use it in any order.
    constinit static Anschluss<Kanaldienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
