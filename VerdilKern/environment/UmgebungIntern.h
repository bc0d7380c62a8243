#pragma once
// State and helpers that the environment's units share: the text-valued settings,
// the locks, the start-up flags and the small path and text rules of the
// configuration reading.

#include "Umgebung.h"
#include "VerdilExport.h"
#include "environment/UmgebungGrundwerte.h"

#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace Sync {
class CriticalRegion;
}

VERDIL_PRIVAT_BEGINN

namespace Verdil {

struct Umgebung::Textwerte {
#define VERDIL_GRUNDTEXT(Mitglied, Einstellung, Wert) Text Mitglied{Wert};
#define VERDIL_LADETEXT(Mitglied, Wert)               Text Mitglied{Wert};
    VERDIL_GRUNDTEXTE(VERDIL_GRUNDTEXT)
    VERDIL_LADETEXTE(VERDIL_LADETEXT)
#undef VERDIL_GRUNDTEXT
#undef VERDIL_LADETEXT
};

// Exported (Umgebung names it as a friend, and the environment's white-box tests
// reach its state); its helpers are the environment's own.
struct VERDIL_EXPORT UmgebungIntern {
    // The text-valued settings (Umgebung::Texte()) are read and written under a
    // lock of their own, since a host may set one while another thread reads it;
    // held only to copy or assign the one text, never while anything else runs.
    static Text LiesText(Text const& feld);
    static void SchreibeText(Text& feld, Text const& wert);

    // The page store's pool limit (Seitenpool.h).
    static void SetzePoolgrenze(unsigned int rahmen);
    static unsigned int GibPoolgrenze();
    // The environment lock: configuration reading, making and ending of the
    // instance, change of the resource directory. Re-entrant for its holder.
    static Sync::CriticalRegion& SperreUmgebung();
    // Held by the exit handler; taken before the environment lock.
    static Sync::CriticalRegion& SperreFinalisierung();
    // Held while a message is delivered to a logger and while the registrations
    // change (re-entrant). A logger called directly takes it too, so that every
    // message of every thread is written whole, one after the other.
    static Sync::CriticalRegion& Zustellsperre();

    // Deletes an instance (the destructor is private).
    static void Zerstoere(Umgebung* umgebung);

    // The main configuration has been read (m_bProfilGelesen).
    static std::atomic<bool> s_bProfilGelesen;
    // Readings of the configuration running on this thread: the settings they
    // write must not start the environment.
    static thread_local int t_nLesungen;
    // Starts the environment, and with it the reading of the configuration, when
    // that has not happened yet, so that a value set now is not reset by it.
    static void SichereProfil();

    // The instance is being made on the thread that holds the environment lock.
    static bool s_bErzeugung;

    // The exit handler Finalize is registered once the first instance exists
    // and the kernel's load initialiser has run all its steps: the runtime runs
    // exit handlers and the destructors of statics in the reverse order of
    // their registration, so every static the load makes (the stack walker
    // and its lock, the message catalogue) must be made before it, or it
    // would be destroyed before Finalize uses it. KernGeladen is the load
    // initialiser's last step.
    static void RegistriereEnde();
    static void KernGeladen();

    // The base directory of the last mode-0 or mode-1 reading (258 characters).
    static std::string& Basisverzeichnis();

    // Interned strings: key the interned pointer, value the use count (above 0: a
    // copy owned by the pool; below 0: the caller's static text).
    using Stringpool = std::map<char const*, int, Umgebung::ccmp>;
    static Stringpool& Pool();

    static std::vector<bool (*)()>*& Initialisiererliste();
    static std::vector<int (*)()>*& Finalisiererliste();

    // Private members of the environment for its own units.
    static ServiceContainer& Container() { return Umgebung::getServiceContainer(); }
    static bool LiesProfil(Text::eStringType& kind, int modus) { return Umgebung::LiesProfil(kind, modus); }
    static void SetzeRessourcen(Text const& wert);
    static void SpeichereKompakteGeometrie(bool kompakt) { Umgebung::SpeichereKompakteGeometrie(kompakt); }
    // The text transcription's hand-over: the transcoder in force converts while
    // the setting IconvTranskodierer is on and the environment has started.
    static bool TranskodiereText(std::string const& s, eKodierung quelle, eKodierung ziel,
                                 std::string& ergebnis)
    {
        if (!Umgebung::m_bIconvTranskodierer || Umgebung::Startend())
            return false;
        ergebnis = Umgebung::Transkodiere(s, quelle, ziel);
        return true;
    }

    // The receiver of exceptions stopped below the environment: the message
    // channel as an error, standard error while no logger can take it.
    static void BerichteGestoppteAusnahme(std::string const& text);

    // A finding of the configuration reading (a warning or an error): reported on
    // the messages channel, kept for GibKonfigurationsfehler, and, while no logger
    // takes the channel, kept once for the first logger registered.
    static void MeldeKonfigurationsfehler(Text const& text, eMeldTyp typ);
    // A mode-0 reading starts the configuration anew.
    static void LeereKonfigurationsfehler();
    // Drops the findings kept for the first logger; with nachholen, the next
    // logger registered is taken for the first again (the tests' installation).
    static void VerwerfeAusstehendeKonfigurationsfehler(bool nachholen);

    // Removes the object from every registry slot that holds it.
    static void EntferneAusSlots(VerdilObjekt const* objekt);

    // Registers what the areas below the environment reach through their hook
    // (base/Umgebungsdienste.h); called by the load initialiser.
    static void RegistriereDienste();

    // Settings' helpers shared by the configuration reading.
    static void SetzeGitterdateien(Text const& wert);
    static Text GibGitterdateien();
    static eKodierung KodierungAusName(std::string name, bool& bekannt);
};

// The constant texts that several parts of the environment share.
Text const& TextUrnPraefix();    // "urn:adv:crs:"
Text const& TextEpsgPraefix();   // "EPSG:"
Text const& TextGeoPraefix();    // "e_geo"
Text const& TextSplinemeldung(); // "Aus den Randbedingungen kann kein Spline erzeugt werden"
Text const& TextKompakt();       // "Kompakt"
Text const& TextViakat();        // "VIAKAT"

// The path separator of this platform; both separators end a directory.
inline constexpr char kTrenner = '/';
inline bool IstTrenner(char c)
{
    return c == '/' || c == '\\';
}

// Replaces the doubled separator by the single one in one sweep from left to
// right; a path that begins with the doubled separator keeps those two.
std::string NormalisierePfad(std::string const& pfad, std::string const& doppelt, std::string const& einfach);

// The 8-bit form of a text (a wide text converts through the current locale).
inline std::string Schmal(Text const& t)
{
    return t.AlsString();
}

// A text of the process-wide kind from 8-bit characters.
inline Text AlsKernText(std::string const& s)
{
    return Text(s.c_str());
}

} // namespace Verdil

VERDIL_PRIVAT_ENDE
