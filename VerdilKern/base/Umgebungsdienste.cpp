/*
 * Provides the access point to the environment's services and the table that answers until the
 * environment registers its own. Slots with a harmless answer return it, such as null or false;
 * the others throw with the name of the service called.
 */
#include "base/Umgebungsdienste.h"

namespace Verdil {

namespace {

// The table stores the addresses of these two, so they need static storage.
constexpr std::atomic<bool> kAus{false};
constexpr std::atomic<int> kKeineStufe{0};

// Filled by position: a new member of Umgebungsdienste needs its entry at the same place here.
constexpr Umgebungsdienste kUnangeschlossen{
    [] { return static_cast<VerdilObjekt*>(nullptr); },
    [] { return false; },
    [](Text::eStringType&, int) -> bool { WirfNichtAngeschlossen("Umgebung::LiesProfil"); },
    []() -> Sync::CriticalRegion* { WirfNichtAngeschlossen("Umgebung::Sperre"); },
    [](int, Text const&, eMeldTyp, eProtokollTyp) { WirfNichtAngeschlossen("Umgebung::Melde"); },
    [](Text const&, eMeldTyp, char const*) { WirfNichtAngeschlossen("Umgebung::Meldung"); },
    [] { return false; },
    []() -> Text { WirfNichtAngeschlossen("Umgebung::GibZeilenumbruch"); },
    [](int (*)()) { WirfNichtAngeschlossen("Umgebung::Finalisierer"); },
    [](VerdilObjekt*) {},
    []() -> Transformierer* { WirfNichtAngeschlossen("Umgebung::GibTransformierer"); },
    []() -> eKodierung { WirfNichtAngeschlossen("Umgebung::m_ePlattformKodierung"); },
    [](std::string const&, eKodierung, eKodierung, std::string&) { return false; },
    &kAus,
    &kAus,
    &kAus,
    &kAus,
    &kKeineStufe,
    &kAus,
    &kKeineStufe,
};

} // namespace

Anschluss<Umgebungsdienste>& GibUmgebungsdienste()
{
    // Constant-initialised, so static initialisers of other units already find the unconnected
    // table.
    constinit static Anschluss<Umgebungsdienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
