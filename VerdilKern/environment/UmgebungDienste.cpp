// The environment's side of the hook through which the areas below it reach it.

#include "base/Umgebungsdienste.h"

#include "Umgebung.h"
#include "environment/UmgebungIntern.h"

namespace Verdil {

namespace {

// Fills one constant table with captureless lambdas and addresses of static settings, which
// RegistriereDienste hands to the lower areas so that they can call up into the environment.
// Entries match the members of Umgebungsdienste by position, so two of the same type swapped by
// mistake would still compile. The settings go in as addresses, so a later change shows through;
// m_bMeldet is thread-local and is read in a lambda, giving the calling thread's value.
constexpr Umgebungsdienste kDienste{
    [] { return static_cast<VerdilObjekt*>(Umgebung::Objekt()); },
    [] { return Umgebung::Beendend(); },
    [](Text::eStringType& kind, int modus) { return UmgebungIntern::LiesProfil(kind, modus); },
    [] { return &UmgebungIntern::SperreUmgebung(); },
    [](int nummer, Text const& text, eMeldTyp typ, eProtokollTyp kanal) {
        // Waits for the delivery lock, and drops the message when no logger holds the channel.
        Umgebung::Melde(nummer, text, typ, kanal);
    },
    [](Text const& text, eMeldTyp typ, char const* schluessel) { Umgebung::Meldung(text, typ, schluessel); },
    [] { return Umgebung::m_bMeldet; },
    [] { return Umgebung::GibZeilenumbruch(); },
    [](int (*funktion)()) { Umgebung::Finalisierer(funktion); },
    [](VerdilObjekt* dienst) { UmgebungIntern::EntferneAusSlots(dienst); },
    [] { return Umgebung::GibTransformierer(); },
    [] { return Umgebung::m_ePlattformKodierung.load(); },
    [](std::string const& s, eKodierung quelle, eKodierung ziel, std::string& ergebnis) {
        return UmgebungIntern::TranskodiereText(s, quelle, ziel, ergebnis);
    },
    &Umgebung::m_bVerbose,
    &Umgebung::m_bVerboseMultithreading,
    &Umgebung::m_bMemHole,
    &Umgebung::m_bThreading,
    &Umgebung::m_nThreadingLevel,
    &Umgebung::m_bLogging,
    &Umgebung::m_nLogLevel,
};

} // namespace

void UmgebungIntern::RegistriereDienste()
{
    // Only the address is passed: the table has static storage, so it outlives this call.
    GibUmgebungsdienste().Setze(&kDienste);
}

} // namespace Verdil
