/*
 * Forwards calls to members of Umgebung and UmgebungIntern, so that tests can drive configuration
 * reading, text storage and coordinate system naming directly. The struct holds no state: what a
 * call changes is the environment shared by the whole process, and it stays changed for later
 * tests until something resets it. Testinstallation sets the library directory here first and
 * reads the profile afterwards, so that the reading finds the test folder.
 */
#pragma once
// The tests' and benchmarks' access to what the environment keeps to the
// kernel (its one test friend).

#include "AufzaehlungenDienste.h"
#include "Dateihilfen.h"
#include "Liste.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"
#include "environment/ServiceContainer.h"
#include "environment/UmgebungIntern.h"

#include <atomic>
#include <cstring>
#include <string>

namespace Verdil {

struct UmgebungZugriff {
    // For callers that don't need the string type: the read gets a local variable starting at
    // eString, and whatever it leaves there is dropped. The overload below hands the caller's own
    // variable through instead.
    static bool LiesProfil(int modus)
    {
        Text::eStringType kind = Text::eString;
        return Umgebung::LiesProfil(kind, modus);
    }
    static bool LiesProfil(Text::eStringType& kind, int modus) { return Umgebung::LiesProfil(kind, modus); }
    // Returns the live atomic flag, so a test can set it as well as read it.
    static std::atomic<bool>& ProfilGelesen() { return UmgebungIntern::s_bProfilGelesen; }
    // The kernel library's directory as the configuration reading sees it.
    static void SetzeBibliotheksverzeichnis(std::string const& pfad)
    {
        // Clearing the whole buffer does two jobs: std::string::copy writes no terminator, and a
        // shorter path would otherwise keep the tail of a longer one. Without it, "/tmp/ab" set
        // after "/tmp/abcd" would still read "/tmp/abcd".
        std::memset(g_szKernVerzeichnis, 0, kKernVerzeichnisGroesse);
        // At most size - 1 characters are copied, which keeps the last byte zero; a longer path is
        // cut without notice, and an empty one leaves an empty string.
        pfad.copy(g_szKernVerzeichnis, kKernVerzeichnisGroesse - 1);
    }
    static std::string& Basisverzeichnis() { return UmgebungIntern::Basisverzeichnis(); }
    static void VerwerfeAusstehendeKonfigurationsfehler(bool nachholen)
    {
        UmgebungIntern::VerwerfeAusstehendeKonfigurationsfehler(nachholen);
    }
    // Hands out a reference, as do Container and Pool, so edits act on the environment's own
    // object.
    static Umgebung::Textwerte& Texte() { return Umgebung::Texte(); }
    static ServiceContainer& Container() { return Umgebung::getServiceContainer(); }
    static char const* S_Text(char const* s, bool statisch) { return Umgebung::S_Text(s, statisch); }
    static void L_Text(char const* s) { Umgebung::L_Text(s); }
    static UmgebungIntern::Stringpool& Pool() { return UmgebungIntern::Pool(); }
    static void CODEnachSRS(Text const& name, Text& datum, Text& system)
    {
        Umgebung::CODEnachSRS(name, datum, system);
    }
    static void WandleSrsName(Text const& t, eKoordRefSys& h, eKoordRefSys& v)
    {
        Umgebung::WandleSrsName(t, h, v);
    }
    static Text GibSrsName(Koordinate const* k, Geometrie const* g) { return Umgebung::GibSrsName(k, g); }
    static void SpeichereKompakteGeometrie(bool k) { Umgebung::SpeichereKompakteGeometrie(k); }
    static void EntferneProtokollant(Protokollant* p) { Umgebung::EntferneProtokollant(p); }
    // The two trailing lists are optional outputs, passed on as null when the caller leaves them
    // out.
    static bool Gib_Langtexte_FbListe(Fachobjekt const* objekt, Fachbedeutungsliste const* liste,
                                      char const* kennung, eFbVersion version, eFbGeoTyp symbolart,
                                      eBundesland land, Liste<Text>* texte, Liste<Text>* proLand = nullptr,
                                      Liste<Text>* zweite = nullptr)
    {
        return Umgebung::Gib_Langtexte_FbListe(objekt, liste, kennung, version, symbolart, land, texte,
                                               proLand, zweite);
    }
};

} // namespace Verdil
