// Reading the configuration: finding the installation's base directory and its
// configuration file, the line format key=value and the handler of every key.

#include "Umgebung.h"

#include "AlsText.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Dateihilfen.h"
#include "Genauigkeit.h"
#include "Sync.h"
#include "Zeichenketten.h"
#include "base/Zahlform.h"
#include "environment/Geometriedienste.h"
#include "environment/ServiceContainer.h"
#include "environment/UmgebungGrundwerte.h"
#include "environment/UmgebungIntern.h"
#include "environment/UmgebungMeldungen.h"
#include "platform/Profil.h"
#include "platform/Registry.h"
#include "structured_exception.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Set once the configuration has been read the first time: from then on a call
// of a pure virtual function throws instead of ending the process.
std::atomic<bool> g_bPureCallHandler{false};

} // namespace

// The C++ runtime's pure-call hook: the kernel's handler for the whole process.
extern "C" void __cxa_pure_virtual()
{
    if (g_bPureCallHandler.load())
        throw Verdil::AbbruchFehler(Verdil::Text(Verdil::Umgebungsmeldung::kPureCall),
                                    Verdil::at_FatalerFehler, Verdil::mt_abbruch, nullptr);
    std::fputs("pure virtual method called\n", stderr);
    std::terminate();
}

namespace Verdil {

namespace {

constexpr char kRegistrierungsschluessel[] = "Software\\Tevo\\Verdil";
// The base directory is remembered in a buffer of 259 bytes.
constexpr std::size_t kBasisverzeichnisGrenze = 258;

// What one reading works with.
struct Lesekontext {
    int modus = 0;
    std::string V;         // base directory, with its trailing separator once found
    std::string U;         // configuration file
    std::string S;         // default schema database (may be empty)
    std::string fund;      // how V was found, for a message about the schema database
    bool benutzer = false; // a BenutzerKonfiguration line was accepted
};

void Berichte(std::string const& text, eMeldTyp typ = mt_debug)
{
    Umgebung::Melde(-1, AlsKernText(text), typ, pt_meldungen);
}

// A file or a line the reading did not take: kept for the host as well, which
// may register its logger only after the reading (GibKonfigurationsfehler).
void BerichteBefund(std::string const& text, eMeldTyp typ)
{
    UmgebungIntern::MeldeKonfigurationsfehler(AlsKernText(text), typ);
}

bool Existiert(std::string const& pfad)
{
    std::error_code fehler;
    return !pfad.empty() && std::filesystem::exists(pfad, fehler);
}

std::string MitTrenner(std::string v)
{
    if (v.empty() || !IstTrenner(v.back()))
        v += kTrenner;
    return v;
}

std::string Kleinbuchstaben(std::string s)
{
    return basic_lower(s);
}

bool IstJa(std::string const& wert)
{
    return Kleinbuchstaben(wert) == "ja";
}

// The value as a whole number of the key's range, read strictly: one decimal
// number, optionally signed, nothing else. Anything else, a number out of range
// included, is refused with the kernel's error, which the reading reports with the
// key before it goes on; the setting keeps its value. Keys whose rule gives
// negative numbers a meaning take the int range of the settings' setters.
long long Ganzzahl(std::string const& wert, long long minimum = std::numeric_limits<int>::min(),
                   long long maximum = std::numeric_limits<int>::max())
{
    long long zahl = 0;
    if (!Zahlform::LiesGanzzahl(wert, zahl) || zahl < minimum || zahl > maximum)
        throw UnerlaubterBereich(AlsKernText(Umgebungsmeldung::kKeineGanzzahl1 + wert +
                                             Umgebungsmeldung::kKeineGanzzahl2 + Zahlform::Ganz(minimum) +
                                             Umgebungsmeldung::kKeineGanzzahl3 + Zahlform::Ganz(maximum)),
                                 at_FehlerInhalt, mt_fehler, nullptr);
    return zahl;
}

// A count stored in an unsigned member that is read back as an int.
long long Anzahl(std::string const& wert)
{
    return Ganzzahl(wert, 0, std::numeric_limits<int>::max());
}

// A decimal as a classic stream reads it; 0 when none can be read.
double Dezimalzahl(std::string const& wert)
{
    double zahl = 0.0;
    Zahlform::LiesWieStrom(wert, zahl);
    return zahl;
}

std::string AlsZahltext(double d)
{
    return Schmal(AlsText(d));
}

// "~/" or "~" at the start stands for the base directory of the reading.
std::string ErsetzeTilde(std::string const& wert, std::string const& basis)
{
    if (wert.size() >= 2 && wert[0] == '~' && IstTrenner(wert[1]))
        return basis + kTrenner + wert.substr(2);
    if (!wert.empty() && wert[0] == '~')
        return basis + kTrenner + wert.substr(1);
    return wert;
}

std::string Pfad(std::string const& wert, Lesekontext const& k, bool verzeichnis)
{
    std::string pfad = NormalisierePfad(ErsetzeTilde(wert, k.V), "//", "/");
    return verzeichnis ? MitTrenner(pfad) : pfad;
}

// Looks for res/config, then res/config.cfg, below V (V takes U when empty). A
// directory of that name counts as found. Not found: V is emptied and U keeps
// the name ending in ".cfg".
bool SucheKonfiguration(std::string& U, std::string& V)
{
    if (V.empty())
        V = U;
    V = MitTrenner(V);
    U = V + "res" + kTrenner + "config";
    if (Existiert(U))
        return true;
    U += ".cfg";
    if (Existiert(U))
        return true;
    V.clear();
    return false;
}

std::string Registrierungswert(char const* name)
{
    return Plattform::LiesRegistrierungswert(kRegistrierungsschluessel, name);
}

// ------------------------------------------------------------ the key table

enum class Form { JaNein, Wort, Ganzzahl, Dezimal, Pfad, Sonder };

struct Schluessel {
    char const* name;
    Form form;
    void (*handler)(std::string const& wert, Lesekontext& k);
};

void Setze(std::atomic<bool>& ziel, std::string const& wert, char const* label)
{
    ziel = IstJa(wert);
    Berichte(label + wert);
}

void SetzeZahl(std::atomic<unsigned int>& ziel, unsigned int wert, char const* label)
{
    ziel = wert;
    Berichte(label + std::to_string(wert));
}

// Reports the decimal read and hands a positive one on.
template <class F>
void SetzeDezimal(std::string const& wert, char const* label, F setzen)
{
    double zahl = Dezimalzahl(wert);
    Berichte(label + AlsZahltext(zahl));
    if (zahl > 0)
        setzen(zahl);
}

Umgebung::Textwerte& T()
{
    return Umgebung::Texte();
}

// The schema database's name, kept with the search that chose it: a message
// about a missing file then says where it was looked for.
void SetzeSchemaDB(std::string const& name, std::string const& suche)
{
    UmgebungIntern::SchreibeText(T().m_strSchemaDBName, AlsKernText(name));
    UmgebungIntern::SchreibeText(T().m_strSchemaDBGesucht, AlsKernText(name));
    UmgebungIntern::SchreibeText(T().m_strSchemaDBSuche, AlsKernText(suche));
}

// Every key the configuration file knows; the pre-scan handles Textformat and
// Warnung, the main scan all others.
Schluessel const kSchluessel[] = {
    // yes/no
    {"Erweiterungen", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         if (IstJa(w))
             Umgebung::AktiviereErweiterungen();
         else
             Umgebung::DeaktiviereErweiterungen();
         Berichte("Erweiterungen: " + w);
     }},
    {"StackTrace", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Umgebung::m_bStackTrace = IstJa(w);
         set_stack_trace_enabled(Umgebung::m_bStackTrace);
         Berichte("Stack Trace: " + w);
     }},
    {"Schluesseltabellenpruefung", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Umgebung::SetzeSchluesseltabellenpruefung(IstJa(w));
         Berichte("Schlüsseltabellenprüfung: " + w);
     }},
    {"Schluesseltabelleneinbettung", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Umgebung::SetzeSchluesseltabelleneinbettung(IstJa(w));
         Berichte("Schlüsseltabellen einbetten: " + w);
     }},
    {"FbListenpruefung", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Umgebung::SetzeFachbedeutungslistenmeldung(IstJa(w));
         Berichte("Fehler Fachbedeutungslisten melden: " + w);
     }},
    {"CTE1010Korrektur", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bCTE1010Error, w, "Fehler CTE-Reihenfolge korrigieren: ");
     }},
    {"XMLRelationenBeidseitig", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bXMLRelBeidseitig, w, "XML-Relation beidseitig betrachten: ");
     }},
    {"XMLSchemavalidierung", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bXMLSchemaValidierung, w, "XML-Schemavalidierung: ");
     }},
    {"Symbolverschmelzung", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bDomainMerge, w, "Verschmelze symbolische Objekte: ");
     }},
    {"Kennungskorrektur", Form::JaNein,
     [](std::string const& w, Lesekontext&) { Setze(Umgebung::m_bIDFix, w, "Korrigiere Kennungen: "); }},
    {"Verbose", Form::JaNein,
     [](std::string const& w, Lesekontext&) { Setze(Umgebung::m_bVerbose, w, "Verbose: "); }},
    {"OGRTransformierer", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bOgrTransformierer, w, "OGR-Transformierer: ");
     }},
    {"ExpressGeometrie", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bExpressGeometrie, w, "Express-Kompatibilitätsformat für Geometrie: ");
     }},
    {"Entwickler", Form::JaNein,
     [](std::string const& w, Lesekontext&) { Setze(Umgebung::m_bDeveloper, w, "Entwickler: "); }},
    {"GeoMeldungen", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bGeometrieMessages, w, "Geometrie-Meldungen: ");
     }},
    {"GeoFreigeben", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bGeometrieDelete, w, "Geometrie bereinigen: ");
     }},
    {"ReferenzGeometrie", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bReferenzGeometrie, w, "Geometrie referenzieren: ");
     }},
    {"FremddatenVerpacken", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bFremddatenVerpacken, w, "Fremdaten verpacken: ");
     }},
    {"XMLSchemafehlerErlauben", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bXMLSchemaError, w, "XML-Schemafehler erlauben: ");
     }},
    {"MessageNumbers", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Umgebung::m_bWriteMessageNumbers = IstJa(w);
         Berichte(std::string("Ausgabe Meldungsnummern: ") +
                  (Umgebung::m_bWriteMessageNumbers ? "ja" : "nein"));
     }},
    {"IconvTranskodierer", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bIconvTranskodierer, w, "Iconv-Transkodierer: ");
     }},
    {"DoppelpunkteVermeiden", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bDoppelpunkte, w, "Doppelpunkte vermeiden: ");
     }},
    {"SrsInitialisieren", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bSrsInitialisieren, w, "Unbelegtes SRS belegen: ");
     }},
    {"MultithreadingDebug", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bVerboseMultithreading, w, "Debug-Meldungen Multithreading: ");
     }},
    {"MultithreadingShow", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bShowMultithreading, w, "Status-Meldungen Multithreading: ");
     }},
    {"StatistikKonverter", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bExtendedStats, w, "Status-Meldungen Konverter: ");
     }},
    {"GeometrieKorrektur", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Umgebung::m_nCorrGeoError = IstJa(w) ? 1 : 0;
         Berichte("Geometriekorrektur: " + w);
     }},
    {"XmlIdCaseInsensitive", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bXmlIdCaseInsensitive, w, "XML-ID Gross-/Kleinschreibung tolerieren: ");
     }},
    {"KurzVersion", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bKurzVersion, w, "Kurzversion in preprocessor_version ausgeben: ");
     }},
    {"Backend", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bBackend, w, "Prozess läuft als Backend: ");
     }},
    {"Frontend", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bFrontend, w, "Prozess läuft als Frontend: ");
     }},
    {"XMLSchemaNetzzugriff", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bXMLSchemaNetzzugriff, w, "XML-Schemata aus dem Netz laden: ");
     }},
    {"KanalAlleAdressen", Form::JaNein,
     [](std::string const& w, Lesekontext&) {
         Setze(Umgebung::m_bKanalAlleAdressen, w, "Kanal auf allen Adressen: ");
     }},
    {"Warnung", Form::JaNein, [](std::string const& w, Lesekontext&) { Umgebung::m_bWarnungen = IstJa(w); }},

    // words
    {"Textformat", Form::Wort, nullptr}, // pre-scan, below
    {"Geometrieformat", Form::Wort,
     [](std::string const& w, Lesekontext&) {
         UmgebungIntern::SpeichereKompakteGeometrie(Kleinbuchstaben(w) == "kompakt");
         Berichte("Geometriespeicherung: " + w);
     }},
    {"FbFehlerbehandlung", Form::Wort,
     [](std::string const& w, Lesekontext&) {
         Umgebung::SetzeFachbedeutungspruefung(Kleinbuchstaben(w) == "einfach");
         Berichte("Fachbedeutungsprüfung: " + w);
     }},
    {"SRSPraefix", Form::Wort,
     [](std::string const& w, Lesekontext&) {
         Umgebung::SetzeSRSPraefix(Kleinbuchstaben(w) == "epsg" ? TextEpsgPraefix() : Text("urn:"));
     }},
    {"CTEExport", Form::Wort,
     [](std::string const& w, Lesekontext&) {
         Umgebung::m_eExportModel = Kleinbuchstaben(w) == "express" ? mod_express : mod_uml;
         Berichte("Exportmodell: " + w);
     }},
    {"PlattformKodierung", Form::Wort,
     [](std::string const& w, Lesekontext&) {
         bool bekannt = false;
         eKodierung kodierung = UmgebungIntern::KodierungAusName(w, bekannt);
         Umgebung::m_ePlattformKodierung = bekannt ? kodierung : kod_windows1252;
         Berichte("Zeichenkodierung in Dateien: " + w + (bekannt ? "" : " (unbekannt)"));
     }},

    // whole numbers
    {"CTEZeilenlaenge", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         int n = static_cast<int>(Ganzzahl(w));
         if (n > 50)
             SetzeZahl(Umgebung::m_nCharPerCTELine, static_cast<unsigned int>(n), "Länge CTE-Zeilen: ");
         else
             Berichte("Länge CTE-Zeilen Wert wurde ignoriert: " + w);
     }},
    {"PagePoolLimit", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         int n = static_cast<int>(Ganzzahl(w));
         if (n > 8)
             SetzeZahl(Umgebung::m_nPagePoolSize, static_cast<unsigned int>(n), "Größe PAS-Page-Pool: ");
         else
             Berichte("Größe PAS-Page-Pool wurde ignoriert: " + w);
     }},
    {"PasDebugLevel", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         int n = static_cast<int>(Ganzzahl(w));
         if (n == 0) {
             Umgebung::m_nPasLevel = n;
             Berichte("PAS Debug-Level: " + std::to_string(n));
         } else {
             Berichte("PAS Debug-Level wurde ignoriert: " + w);
         }
     }},
    {"AutoKorrektur", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         // A bit mask: every bit of the member may be set.
         Umgebung::m_nAutoCorrect =
             static_cast<unsigned int>(Ganzzahl(w, 0, std::numeric_limits<unsigned int>::max()));
         Berichte("Auto-Korrektur Level: " + w);
     }},
    {"AnzahlThreads", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         int n = static_cast<int>(Ganzzahl(w));
         unsigned int anzahl = n < 0 ? 0u : n == 0 ? number_of_processors() : static_cast<unsigned int>(n);
         if (anzahl > Umgebung::m_nMaxThreads) {
             Umgebung::m_nNumThreads = Umgebung::m_nMaxThreads.load();
             Berichte("Anzahl Threads in XML Reader wurde beschränkt: " +
                      std::to_string(Umgebung::m_nNumThreads));
         } else {
             SetzeZahl(Umgebung::m_nNumThreads, anzahl, "Anzahl Threads in XML Reader: ");
         }
     }},
    {"TimeoutFaktor", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         int n = static_cast<int>(Ganzzahl(w));
         SetzeZahl(Umgebung::m_nTimeoutFactor,
                   n > 0 ? static_cast<unsigned int>(n) : Grundwert::kTimeoutFaktor, "TimeoutFaktor: ");
     }},
    {"ThreadFaktor", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         int n = static_cast<int>(Ganzzahl(w));
         SetzeZahl(Umgebung::m_nThreadFaktor, n >= 0 ? static_cast<unsigned int>(n) : 0u, "ThreadFaktor: ");
     }},
    {"ThreadLimit", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         int n = static_cast<int>(Ganzzahl(w));
         SetzeZahl(Umgebung::m_nLimitThreads, n >= 0 ? static_cast<unsigned int>(n) : 0u, "ThreadLimit: ");
     }},
    {"MaxKanal", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         SetzeZahl(Umgebung::m_nMaxChannel, static_cast<unsigned int>(Anzahl(w)), "Maximale Anzahl Kanäle: ");
     }},
    {"StandardKanal", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         // The same range as the setting StandardKanal: a TCP port 1 to 65534.
         int n = static_cast<int>(Ganzzahl(w));
         SetzeZahl(Umgebung::m_nStdChannel,
                   n <= 0 || n >= 65535 ? Grundwert::kStandardkanal : static_cast<unsigned int>(n),
                   "Standardkanal: ");
     }},
    {"KanalTimeout", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         SetzeZahl(Umgebung::m_nChannelTimeout, static_cast<unsigned int>(Anzahl(w)), "Kanal Timeout: ");
     }},
    {"HttpTimeout", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         // Every request keeps a limit: 0 gives the default.
         long long n = Anzahl(w);
         SetzeZahl(Umgebung::m_nHttpTimeout, n > 0 ? static_cast<unsigned int>(n) : Grundwert::kHttpTimeout,
                   "HTTP Timeout: ");
     }},
    {"DatenbankTimeout", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         // 0 lets a busy database fail at once.
         SetzeZahl(Umgebung::m_nDatenbankTimeout, static_cast<unsigned int>(Anzahl(w)), "Datenbank Timeout: ");
     }},
    {"MaxEntpackfaktor", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         SetzeZahl(Umgebung::m_nMaxEntpackfaktor, static_cast<unsigned int>(Anzahl(w)), "Entpackfaktor: ");
     }},
    {"MaxAntwort", Form::Ganzzahl,
     [](std::string const& w, Lesekontext&) {
         // Every answer keeps a bound: 0 gives the default.
         long long n = Anzahl(w);
         SetzeZahl(Umgebung::m_nMaxAntwort, n > 0 ? static_cast<unsigned int>(n) : Grundwert::kMaxAntwort,
                   "Maximale Antwort (MB): ");
     }},

    // decimals
    {"Vergleichsgenauigkeit", Form::Dezimal,
     [](std::string const& w, Lesekontext&) {
         SetzeDezimal(w, "Genauigkeitsschranke: ", [](double d) { SetzeGenauigkeitsschranke(d); });
     }},
    {"Koordinatengenauigkeit", Form::Dezimal,
     [](std::string const& w, Lesekontext&) {
         SetzeDezimal(w, "Koordinatengenauigkeit: ", [](double d) { SetzeGenauigkeitKoordinaten(d); });
     }},
    {"ToleranzStation", Form::Dezimal,
     [](std::string const& w, Lesekontext&) {
         SetzeDezimal(w, "ToleranzStation: ", [](double d) { Umgebung::m_dTolerance = d; });
     }},

    // paths and texts
    {"XMLSchema", Form::Pfad,
     [](std::string const& w, Lesekontext& k) {
         std::string p = Pfad(w, k, true);
         Umgebung::SetzeXMLSchemaVerzeichnis(AlsKernText(p));
         Berichte("XML-Schema: " + p);
     }},
    {"Fachbedeutungen", Form::Pfad,
     [](std::string const& w, Lesekontext& k) {
         std::string p = Pfad(w, k, true);
         Umgebung::SetzeFbVerzeichnis(AlsKernText(p));
         Berichte("Fachbedeutungslisten: " + p);
     }},
    {"Profile", Form::Pfad,
     [](std::string const& w, Lesekontext& k) {
         std::string p = Pfad(w, k, true);
         Berichte("Profile: " + p);
         Umgebung::SetzeEinstellung<Text>(es_Profile, Text());
         Umgebung::SetzeEinstellung<Text>(es_Profile, AlsKernText(p));
     }},
    {"Protokoll", Form::Pfad,
     [](std::string const& w, Lesekontext& k) {
         std::string p = Pfad(w, k, false);
         Umgebung::SetzeEinstellung<Text>(es_Protokoll, AlsKernText(p));
         Berichte("Protokoll: " + p);
     }},
    {"GDAL_DATA", Form::Pfad,
     [](std::string const& w, Lesekontext& k) {
         std::string p = Pfad(w, k, false);
         Umgebung::SetzeEinstellung<Text>(es_GDAL_DATA, AlsKernText(p));
         Berichte("GDAL_DATA: " + p);
     }},
    {"DatenbankKennwort", Form::Wort,
     [](std::string const& w, Lesekontext&) {
         // The value itself is never reported.
         UmgebungIntern::SchreibeText(T().m_strDatenbankKennwort, AlsKernText(w));
         Berichte(Umgebungsmeldung::kDatenbankKennwort);
     }},
    {"ProfilNamensraum", Form::Wort,
     [](std::string const& w, Lesekontext&) {
         Umgebung::SetzeEinstellung<Text>(es_ProfilNamensraum, AlsKernText(w));
         Berichte("Profil-Namensraum: " + w);
     }},
    {"Dokumentation", Form::Pfad,
     [](std::string const& w, Lesekontext& k) {
         std::string p = Pfad(w, k, false);
         Umgebung::SetzeEinstellung<Text>(es_Dokumentation, AlsKernText(p));
         Berichte("Dokumentation: " + p);
     }},
    {"OrdnerGitterdateien", Form::Pfad,
     [](std::string const& w, Lesekontext& k) {
         std::string p = Pfad(w, k, false);
         Umgebung::SetzeEinstellung<Text>(es_OrdnerGitterdateien, AlsKernText(p));
         Berichte("Ordner für Gitterdateien: " + p);
     }},
    {"Gitterdatei", Form::Pfad,
     [](std::string const& w, Lesekontext&) {
         Berichte("Gitterdatei: " + w);
         Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, AlsKernText(w));
     }},
    {"Referenzpraefix", Form::Pfad,
     [](std::string const& w, Lesekontext&) { Umgebung::SetzeURNPraefix(AlsKernText(Kleinbuchstaben(w))); }},
    {"BenutzerKonfiguration", Form::Pfad,
     [](std::string const& w, Lesekontext& k) {
         if (k.modus == 2) {
             Berichte("Ignoriere nachfolgende Benutzerkonfiguration: " + w);
             return;
         }
         std::string p = Pfad(w, k, false);
         Berichte(Umgebungsmeldung::kBenutzerkonfiguration + p);
         // Files written elsewhere may name the file with backslashes.
         std::replace(p.begin(), p.end(), '\\', kTrenner);
         Umgebung::SetzeEinstellung<Text>(es_BenutzerKonfiguration, AlsKernText(p));
         k.benutzer = true;
     }},
    {"SchemaDB", Form::Pfad,
     [](std::string const& w, Lesekontext& k) {
         // A file named here that is missing is an error of the configuration:
         // no default stands in for it, the load names it.
         std::string p = Pfad(w, k, false);
         SetzeSchemaDB(p, Umgebungsmeldung::kSucheZeile1 + k.U + Umgebungsmeldung::kSucheZeile2);
         if (Existiert(p))
             Umgebung::Meldung(AlsKernText(Umgebungsmeldung::kSchemaDBGenannt + p), mt_debug, nullptr);
         else
             Berichte(Umgebungsmeldung::kFehlendeSchemaDB1 + p + Umgebungsmeldung::kFehlendeSchemaDB2, mt_fehler);
     }},

    // special
    {"EnableDebug", Form::Sonder,
     [](std::string const& w, Lesekontext&) {
         static bool angehalten = false;
         if (!IstJa(w) || angehalten)
             return;
         angehalten = true;
         // Only with a debugger attached: the process must not end because of it.
         std::ifstream status("/proc/self/status");
         std::string zeile;
         while (std::getline(status, zeile))
             if (zeile.rfind("TracerPid:", 0) == 0) {
                 int verfolger = 0;
                 if (Zahlform::LiesWieStrom(std::string_view(zeile).substr(10), verfolger) && verfolger != 0)
                     std::raise(SIGTRAP);
                 break;
             }
     }},
};
// The 64 keys of the configuration, XMLSchemaNetzzugriff, HttpTimeout, ProfilNamensraum,
// KanalAlleAdressen, DatenbankTimeout, DatenbankKennwort, MaxEntpackfaktor and MaxAntwort.
static_assert(sizeof(kSchluessel) / sizeof(kSchluessel[0]) == 72);

struct Altname {
    char const* alt;
    char const* neu;
};

Altname const kAltnamen[] = {
    {"XMLSchemaValidierung", "XMLSchemavalidierung"},
    {"SchluesseltabellenEinbetten", "Schluesseltabelleneinbettung"},
    {"VerschmelzeSymbolobjekt", "Symbolverschmelzung"},
    {"FachbedeutungenValidieren", "FbListenpruefung"},
    {"Fachbedeutungspruefung", "FbFehlerbehandlung"},
    {"SchemaDBName", "SchemaDB"},
};

enum class Zeilenart { Leer, OhneSchluessel, Unbekannt, Bekannt };

// Splits one line. Only a known key is taken; the main scan names a line with
// another key or none, so that a misspelt key does not pass unseen.
Zeilenart ZerlegeProfilzeile(std::string& zeile, Schluessel const*& schluessel, std::string& key,
                             std::string& wert)
{
    wert.clear();
    key.clear();
    zeile = basic_trim(zeile, '\0');
    if (zeile.empty() || zeile[0] == '#')
        return Zeilenart::Leer;
    std::size_t kommentar = zeile.find('#');
    if (kommentar != std::string::npos)
        zeile.erase(kommentar);
    std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos || gleich == 0)
        return basic_trim(zeile, '\0').empty() ? Zeilenart::Leer : Zeilenart::OhneSchluessel;
    key = basic_trim(zeile.substr(0, gleich), '\0');
    wert = basic_trim(zeile.substr(gleich + 1), '\0');
    for (Altname const& a : kAltnamen)
        if (key == a.alt) {
            key = a.neu;
            break;
        }
    for (Schluessel const& s : kSchluessel)
        if (key == s.name) {
            schluessel = &s;
            return Zeilenart::Bekannt;
        }
    return Zeilenart::Unbekannt;
}

bool IstVorpruefung(Schluessel const* s)
{
    return std::string(s->name) == "Textformat" || std::string(s->name) == "Warnung";
}

// Textformat: the kind of new texts, written into both kind variables.
void LiesTextformat(std::string const& wert, Text::eStringType& kind)
{
    std::string wort = Kleinbuchstaben(wert);
    Text::eStringType neu = Text::eString;
    if (wort == "string") {
        Berichte(Umgebungsmeldung::kTextformat + wert);
    } else if (wort == "wstring" || wort == "widestring") {
        neu = Text::eWString;
        Berichte(Umgebungsmeldung::kTextformat + wert);
    } else {
        Berichte(Umgebungsmeldung::kTextformatUnbekannt + wert + Umgebungsmeldung::kVerwendeString);
    }
    kind = neu;
    Umgebung::m_eTextType = neu;
}

// Only a regular file is read: a device such as /dev/zero, a pipe or a socket
// would never end (or never begin), and a directory holds no lines.
bool IstLesbareDatei(std::string const& pfad)
{
    std::error_code fehler;
    return std::filesystem::is_regular_file(pfad, fehler);
}

// One line up to its line feed; false at the end of the file. Of a line longer
// than kMaxZeilenlaenge only the beginning is kept and lang is set; the reading
// skips it. No key or path comes near the bound.
constexpr std::size_t kMaxZeilenlaenge = 65536;

bool LiesZeile(std::istream& datei, std::string& zeile, bool& lang)
{
    zeile.clear();
    lang = false;
    std::streambuf* puffer = datei.rdbuf();
    bool gelesen = false;
    for (int c = puffer->sbumpc(); c != std::char_traits<char>::eof(); c = puffer->sbumpc()) {
        gelesen = true;
        if (c == '\n')
            return true;
        if (zeile.size() < kMaxZeilenlaenge)
            zeile.push_back(static_cast<char>(c));
        else
            lang = true;
    }
    datei.setstate(std::ios::eofbit);
    return gelesen;
}

// "Zeile n der Konfigurationsdatei "U"", the place every finding of a line names.
std::string Zeilenort(Lesekontext const& k, std::size_t nummer)
{
    return Umgebungsmeldung::kZeileZuLang1 + Zahlform::Ganz(static_cast<unsigned long long>(nummer)) +
        Umgebungsmeldung::kZeileZuLang2 + k.U + "\"";
}

void BerichteLangeZeile(Lesekontext const& k, std::size_t nummer)
{
    BerichteBefund(Umgebungsmeldung::kZeileZuLang1 + Zahlform::Ganz(static_cast<unsigned long long>(nummer)) +
                 Umgebungsmeldung::kZeileZuLang2 + k.U + Umgebungsmeldung::kZeileZuLang3 +
                 Zahlform::Ganz(static_cast<unsigned long long>(kMaxZeilenlaenge)) +
                 Umgebungsmeldung::kZeileZuLang4,
             mt_warnung);
}

// Runs the pre-scan and the main scan over U. A file that cannot be opened, or is
// no regular file, reads as an empty one.
void LiesDatei(Lesekontext& k, Text::eStringType& kind)
{
    std::string zeile, key, wert;
    Schluessel const* schluessel = nullptr;
    bool lang = false;

    // A directory counts as found and reads as empty without a word; any other
    // file that is not a regular one is named.
    bool lesbar = IstLesbareDatei(k.U);
    std::error_code fehler;
    if (!lesbar && Existiert(k.U) && !std::filesystem::is_directory(k.U, fehler))
        BerichteBefund(Umgebungsmeldung::kKeineGewoehnlicheDatei1 + k.U +
                     Umgebungsmeldung::kKeineGewoehnlicheDatei2,
                 mt_warnung);
    if (lesbar) {
        // A file the user may not read would otherwise read as an empty one.
        std::FILE* probe = std::fopen(k.U.c_str(), "rb");
        if (probe == nullptr) {
            int const grund = errno;
            BerichteBefund(Umgebungsmeldung::kKeineGewoehnlicheDatei1 + k.U + Umgebungsmeldung::kNichtLesbar +
                         std::strerror(grund),
                     mt_warnung);
            lesbar = false;
        } else {
            std::fclose(probe);
        }
    }

    bool textformat = false;
    if (lesbar) {
        std::ifstream datei(k.U, std::ios::binary);
        int gesehen = 0;
        while (datei.good() && !datei.eof() && gesehen < 2 && LiesZeile(datei, zeile, lang)) {
            if (lang)
                continue;
            if (ZerlegeProfilzeile(zeile, schluessel, key, wert) != Zeilenart::Bekannt ||
                !IstVorpruefung(schluessel))
                continue;
            ++gesehen;
            if (key == "Textformat") {
                textformat = true;
                LiesTextformat(wert, kind);
            } else {
                schluessel->handler(wert, k);
            }
        }
    }
    if (!textformat && k.modus != 2)
        Berichte(Umgebungsmeldung::kKeinTextformat);

    if (k.modus != 2) {
        std::string& basis = UmgebungIntern::Basisverzeichnis();
        basis = k.V.substr(0, kBasisverzeichnisGrenze);
        Berichte(Umgebungsmeldung::kBasisverzeichnis + k.V + Umgebungsmeldung::kKonfigurationsdatei + k.U);
        Berichte(Umgebungsmeldung::kSchemaDBInitialisierung + k.S);
    } else {
        Berichte(Umgebungsmeldung::kBenutzerkonfiguration + k.U);
    }

    if (!lesbar)
        return;
    std::ifstream datei(k.U, std::ios::binary);
    for (std::size_t nummer = 1; LiesZeile(datei, zeile, lang); ++nummer) {
        if (lang) {
            BerichteLangeZeile(k, nummer);
            continue;
        }
        Zeilenart const art = ZerlegeProfilzeile(zeile, schluessel, key, wert);
        if (art == Zeilenart::OhneSchluessel) {
            BerichteBefund(Zeilenort(k, nummer) + Umgebungsmeldung::kOhneSchluessel, mt_warnung);
            continue;
        }
        if (art == Zeilenart::Unbekannt) {
            BerichteBefund(Zeilenort(k, nummer) + Umgebungsmeldung::kUnbekannterSchluessel1 + key +
                         Umgebungsmeldung::kUnbekannterSchluessel2,
                     mt_warnung);
            continue;
        }
        if (art != Zeilenart::Bekannt || IstVorpruefung(schluessel))
            continue;
        // A value a setting refuses must not stop the rest of the file.
        try {
            schluessel->handler(wert, k);
        } catch (Ausnahme const& e) {
            BerichteBefund(key + ": " + Schmal(e.GibMeldungstext()) + " (" + Zeilenort(k, nummer) + ")", mt_fehler);
        }
    }
}

// The defaults a mode-0 reading starts from (UmgebungGrundwerte.h).
void SetzeGrundeinstellungen(Text::eStringType& kind)
{
    UmgebungIntern::Container().Initialisiere();
    Umgebung::m_eTextType = Text::eString;
    kind = Text::eString;

#define VERDIL_SETZE(Typ, Mitglied, Wert) Umgebung::Mitglied = Wert;
    VERDIL_GRUNDWERTE(VERDIL_SETZE)
#undef VERDIL_SETZE

    // The profile setting appends: emptied first, it holds the default alone.
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text());
#define VERDIL_SETZE_TEXT(Mitglied, Einstellung, Wert)                                                       \
    Umgebung::SetzeEinstellung<Text>(Einstellung, Text(Wert));
    VERDIL_GRUNDTEXTE(VERDIL_SETZE_TEXT)
#undef VERDIL_SETZE_TEXT

    // The capture of stack traces goes off; the StackTrace setting keeps its value.
    set_stack_trace_enabled(false);

    unsigned int threads = std::max(Grundwert::kThreads, number_of_processors());
    Umgebung::m_nMaxThreads = threads;
    Umgebung::m_nLimitThreads = threads;
}

// Mode 1 and 2 start from the resource directory, else from the remembered base
// directory; "~" stands for the kernel library's directory.
std::string Ressourcenbasis()
{
    std::string v = Schmal(UmgebungIntern::LiesText(T().m_strRessourcen));
    if (v.empty())
        v = UmgebungIntern::Basisverzeichnis();
    std::string const bibliothek = g_szKernVerzeichnis;
    if (v.size() >= 2 && v[0] == '~' && IstTrenner(v[1]))
        v = bibliothek + kTrenner + v.substr(2);
    else if (!v.empty() && v[0] == '~')
        v = bibliothek + kTrenner + v.substr(1);
    return NormalisierePfad(v, "//", "/");
}

// The base directory of the main configuration. An explicitly set VERDIL_HOME
// wins over every installation default, the library's own directory included;
// then the library's directory, the profiles, the working directory and last the
// registry. False when nothing was found (the reading then ends).
bool SucheBasisverzeichnis(Lesekontext& k)
{
    std::string heim = Plattform::LiesUmgebungsvariable("VERDIL_HOME");
    Berichte(Umgebungsmeldung::kVerdilHome + heim + "\"");
    if (!heim.empty()) {
        k.V = heim;
        k.U.clear();
        k.fund = Umgebungsmeldung::kFundHeim;
        // Without a configuration there, the database is looked for below it
        // alone: an installation elsewhere does not stand in.
        if (!SucheKonfiguration(k.U, k.V))
            SetzeSchemaDB(MitTrenner(heim) + "res" + kTrenner + "Viakat.db",
                          Umgebungsmeldung::kSucheHeim1 + heim + Umgebungsmeldung::kSucheHeim2);
        return true;
    }

    std::string orte; // the places searched, for the message of a missing database
    auto suche = [&](std::string const& basis, char const* fund) {
        k.V = basis;
        k.fund = fund;
        orte += (orte.empty() ? "" : ", ") + MitTrenner(basis);
        return SucheKonfiguration(k.U, k.V);
    };
    if (suche(g_szKernVerzeichnis, Umgebungsmeldung::kFundBibliothek))
        return true;
    for (std::string profil : {Plattform::GibBenutzerprofil(), Plattform::GibAllgemeinesProfil()}) {
        if (profil.empty())
            continue;
        if (suche(MitTrenner(profil) + "Verdil", Umgebungsmeldung::kFundProfil))
            return true;
    }
    if (suche(".", Umgebungsmeldung::kFundArbeitsverzeichnis))
        return true;

    Text const schemaDB = UmgebungIntern::LiesText(T().m_strSchemaDBName);
    std::string relativ = std::string("res") + kTrenner + Schmal(schemaDB);
    if (schemaDB.size() != 0 && !Existiert(Schmal(schemaDB)) && Existiert(relativ))
        UmgebungIntern::SchreibeText(T().m_strSchemaDBName, AlsKernText(relativ));
    k.U = Registrierungswert("Config");
    k.V.clear();
    k.fund = Umgebungsmeldung::kFundRegistrierung;
    if (SucheKonfiguration(k.U, k.V))
        return true;
    Text const name = UmgebungIntern::LiesText(T().m_strSchemaDBName);
    SetzeSchemaDB(Schmal(name), Umgebungsmeldung::kSucheNichts + orte + Umgebungsmeldung::kSucheNichtsRegistrierung);
    return false;
}

void WaehleSchemaDB(Lesekontext& k)
{
    if (k.V.empty())
        return;
    std::string const beiBasis = MitTrenner(k.V) + "res" + kTrenner + "Viakat.db";
    std::string const suche = Umgebungsmeldung::kSucheBasis1 + k.U + Umgebungsmeldung::kSucheBasis2 + k.fund +
        Umgebungsmeldung::kSucheBasis3;
    k.S = beiBasis;
    if (Existiert(k.S)) {
        SetzeSchemaDB(k.S, suche);
        return;
    }
    k.S = Registrierungswert("SchemaDB");
    if (Existiert(k.S)) {
        SetzeSchemaDB(k.S, suche);
        return;
    }
    Berichte(Umgebungsmeldung::kKeineSchemaDB + k.S, mt_fehler);
    k.S.clear();
    // The path tried beside the configuration, not a name from before.
    SetzeSchemaDB(beiBasis, suche);
}

} // namespace

std::string NormalisierePfad(std::string const& pfad, std::string const& doppelt, std::string const& einfach)
{
    if (pfad.compare(0, doppelt.size(), doppelt) == 0)
        return doppelt + basic_replace(pfad.substr(doppelt.size()), doppelt, einfach);
    return basic_replace(pfad, doppelt, einfach);
}

std::string& UmgebungIntern::Basisverzeichnis()
{
    static std::string* verzeichnis = new std::string;
    return *verzeichnis;
}

thread_local int UmgebungIntern::t_nLesungen = 0;

bool Umgebung::LiesProfil(Text::eStringType& kind, int modus)
{
    // The first text of the process runs the first reading; any other reading
    // comes after it.
    Text::init();
    struct Lesung {
        Lesung() { ++UmgebungIntern::t_nLesungen; }
        ~Lesung() { --UmgebungIntern::t_nLesungen; }
    } lesung;
    // The environment lock also serialises the reading that the first text starts.
    Sync::RegionLock sperre(&UmgebungIntern::SperreUmgebung());
    if (modus != 0 && modus != 1)
        modus = 2;
    if (modus == 0) {
        UmgebungIntern::LeereKonfigurationsfehler();
        SetzeGrundeinstellungen(kind);
        GibGeometriedienste()->Initialisiere();
    }
    g_bPureCallHandler.store(true);
    if (g_szKernVerzeichnis[0] == '\0')
        basename();

    Lesekontext k;
    k.modus = modus;
    if (modus == 0) {
        if (!SucheBasisverzeichnis(k))
            return true;
        WaehleSchemaDB(k);
    } else {
        k.V = Ressourcenbasis();
        Text const ressourcen = UmgebungIntern::LiesText(Texte().m_strRessourcen);
        if (modus == 1) {
            std::string name = Schmal(ressourcen);
            if (!SucheKonfiguration(k.U, k.V)) {
                Berichte(Umgebungsmeldung::kKonfigurationInOrdner + name + Umgebungsmeldung::kNichtGefunden);
                return false;
            }
            Berichte(Umgebungsmeldung::kKonfigurationInOrdner + name + Umgebungsmeldung::kUebernommen);
            k.S = MitTrenner(k.V) + "res" + kTrenner +
                (ressourcen.find("quorv", 0) != Text::npos ? "QUORV.db" : "Viakat.db");
            if (Existiert(k.S))
                UmgebungIntern::SchreibeText(Texte().m_strSchemaDBName, AlsKernText(k.S));
        } else {
            std::string datei = Schmal(UmgebungIntern::LiesText(Texte().m_strUserConfig));
            if (!Existiert(datei)) {
                Berichte(Umgebungsmeldung::kBenutzerkonfigurationInDatei + datei +
                         Umgebungsmeldung::kNichtGefunden);
                return true;
            }
            Berichte(Umgebungsmeldung::kBenutzerkonfigurationInDatei + datei +
                     Umgebungsmeldung::kUebernommen);
            k.U = datei;
            k.S = Schmal(UmgebungIntern::LiesText(Texte().m_strSchemaDBName));
        }
    }

    LiesDatei(k, kind);
    if (k.benutzer && modus != 2)
        return LiesProfil(kind, 2);
    return true;
}

} // namespace Verdil
