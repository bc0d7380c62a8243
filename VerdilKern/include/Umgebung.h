#pragma once
// The kernel's environment: one process-wide object that holds the configuration,
// the registered host services, the message reporting and the numbered settings.
// Nearly all state is static; the instance only marks that the environment is up.
//
// Start-up is lazy: the first kernel object calls Objekt(), which reads the
// configuration and makes the instance under the environment lock. Settings and
// service registrations are plain statics without locks: hosts set them before
// they start work on several threads.

#include "AufzaehlungenBasis.h"
#include "Benutzerkreis.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>
#include <string>

class structured_exception;

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class Protokollant;
class Fortschrittswaechter;
class Abbruchsignal;
class Transformierer;
class Transkodierer;
class Objektart;
class ObjektWandler;
class ServiceContainer;
class Koordinate;
class Geometrie;
class Fachobjekt;
class Fachbedeutungsliste;
class Datenbestand;
class Version;

// Named here only in declarations; a caller includes the header of the values it
// passes (AufzaehlungenUmgebung.h, AufzaehlungenKoordRefSys.h, AufzaehlungenTypen.h),
// so that a change to one of them does not rebuild every user of the environment.
enum eEinstellung : int;
enum eAufzaehlungen : int;
enum eGeoFormat : int;
enum eModellierung : int;
enum eTypkennzeichner : int;
enum eKoordRefSys : int;
enum eTyp : int;
enum eBundesland : int;
enum eFbGeoTyp : int;
enum eFbVersion : int;

class Umgebung : public VerdilObjekt {
    friend class ServiceContainer;
    friend struct UmgebungIntern;  // the environment's own units
    friend struct UmgebungZugriff; // the tests' access (tests/support)
    // Readers and writers that turn srsName texts into codes and back.
    friend class XMLAdapter;
    friend class XMLEingabeKonverter;
    friend class XMLAusgabeKonverter; // the srsName texts of written positions
    friend class XMLAusgabeGenerator;
    friend class Profil;
    friend class AnyWert;             // the text form of object references
    friend class Fachobjekt;          // the key-meaning check reaches the code-list lookup
    friend class Fachbedeutungsliste; // interns the strings of its rows; its lookup

public:
    Umgebung(Umgebung const& other);
    Umgebung& operator=(Umgebung const& other);

    Text GibKlassenname() const override;
    // Removes a service object from every registry slot that holds it.
    void Austragen(VerdilObjekt* objekt) override;

    // ---------------------------------------------------------------- life cycle
    // The instance; starts the environment on first use. Null while the instance
    // is being made on this thread (its own base constructor asks too).
    static Umgebung* Objekt();
    // Keeps the environment alive; every Starte wants one Beende.
    static Umgebung* Starte();
    // The last Beende destroys the instance and cleans every subsystem up; the
    // next Starte or Objekt starts the environment again.
    static void Beende();
    // True before the first instance is complete.
    static bool Startend();
    // True during any clean-up and for good once the process exit has begun.
    static bool Beendend();
    // Functions run after every making of the instance, in registration order;
    // a function is listed once. Returns true.
    static bool Initialisierer(bool (*funktion)());
    // Functions run by every clean-up, in registration order; listed once.
    static void Finalisierer(int (*funktion)());
    // Callback that worker threads run as they end (null removes it).
    static void Detacher(void (*funktion)());
    static void Detach();

    // ---------------------------------------------------------- service registries
    // Each returns the object it replaces; the environment never owns them.
    // Loggers for channels 0, 1 and 3 only; any other channel registers nothing
    // and returns null.
    static Protokollant* Registriere(Protokollant* logger, eProtokollTyp kanal);
    static Fortschrittswaechter* Registriere(Fortschrittswaechter* waechter);
    static Abbruchsignal* Registriere(Abbruchsignal* signal);
    static Transformierer* Registriere(Transformierer* transformierer);
    static Transkodierer* Registriere(Transkodierer* transkodierer);
    // Enters the object converter for the type (the converter stays the
    // host's). TypUngueltig 0xA0493003 for a missing argument, a key table or
    // a conceptual type.
    static void Registriere(Objektart const* art, ObjektWandler* wandler);
    // The transformer in force, never null: the registered one, else the built-in
    // OGR transformer (with grid files) while the setting OGRTransformierer is on,
    // else the built-in formula transformer. The defaults belong to the environment.
    static Transformierer* GibTransformierer();
    // The transcoder in force, never null: the registered one, else the built-in
    // IconvTranskodierer, made on the first call and owned by the kernel.
    static Transkodierer* GibTranskodierer();
    // The text converted by the transcoder in force.
    static Text Transkodiere(Text const& text, eKodierung quelle, eKodierung ziel);
    // Transforms the coordinate in place with the transformer in force, which may
    // initialise reference systems lazily while SrsInitialisieren is on; its
    // result (the built-in transformers throw KoordinatensystemUngueltig instead
    // of answering false).
    static bool Transformiere(Koordinate& koordinate, eKoordRefSys ziel, bool option);
    // The registered logger of a channel (null when none or channel 2).
    static Protokollant* GibProtokollant(eProtokollTyp kanal);
    // What the configuration in force did not take: a file that could not be
    // read, a line with an unknown key or none, a value refused, each with file,
    // line and key; one per line, empty when everything was taken. Those said
    // before any logger was registered on the messages channel (the reading runs
    // with the first kernel object) are handed to the first one registered.
    static Text GibKonfigurationsfehler();
    static Fortschrittswaechter* GibFortschrittswaechter();
    static Abbruchsignal* GibAbbruchsignal();
    // The registered watcher or signal held for a call that uses it while it
    // runs (Benutzerkreis.h); empty when none is registered or it is going.
    static Benutzerhalt<Fortschrittswaechter> GibFortschrittswaechterHalt();
    static Benutzerhalt<Abbruchsignal> GibAbbruchsignalHalt();

    // ---------------------------------------------------------- message reporting
    // Hands one message to the logger of the channel; number -1 for a message
    // without catalogue number. Geometry messages may be filtered on channel 0.
    static void Melde(int nummer, Text const& text, eMeldTyp typ, eProtokollTyp kanal);
    // Catalogue severity (0 info, 1 warning, 2 error, 3 fatal) to eMeldTyp.
    static eMeldTyp Fehlerstufe(int const& schwere);
    // A free text through the catalogue entry of the key, or of the generic entry
    // of the level ("Abbruch", "Fehler", "Warnung", "Debug", "Info").
    static void Meldung(Text const& text, eMeldTyp typ, char const* schluessel);
    // Catalogue message about a domain object: &0 the object type, &1.. the
    // parameters, &9 the identification ("?" for null). The last argument is not
    // read (callers give null); without defaults the overloads stay distinct.
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* kennung,
                              char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                              char const* kennung, char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                              char const* p3, char const* kennung, char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                              char const* p3, char const* p4, char const* kennung, char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                              char const* p3, char const* p4, char const* p5, char const* kennung,
                              char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                              char const* p3, char const* p4, char const* p5, char const* p6,
                              char const* kennung, char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1,
                              unsigned int const& n1, char const* kennung, char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1,
                              unsigned int const& n1, unsigned int const& n2, char const* kennung,
                              char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1,
                              unsigned int const& n1, unsigned int const& n2, unsigned int const& n3,
                              char const* kennung, char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                              unsigned int const& n1, unsigned int const& n2, unsigned int const& n3,
                              char const* kennung, char const*);
    static void Fehlermeldung(char const* klasse, char const* schluessel, unsigned int const& n1,
                              char const* kennung, char const*);
    // Shows a warning when warnings are switched on. Never blocks: the text goes
    // to the message channel, or to standard error when no logger is registered.
    static void Warnung(void* fenster, Text const& text, wchar_t const* titel, int stil);
    // Report text of a caught processor exception; subsystem "Verdil" when empty.
    static Text GibFehlermeldung(structured_exception const& e, char const* subsystem, char const* situation,
                                 char const* ort);
    static void Fortschrittsmeldung(int wert, eFortTyp typ);
    static bool AbbruchstatusErfragen();

    // ------------------------------------------------------------- settings
    // Typed access to the numbered settings; the wrong type throws TypUngueltig.
    template <class T>
    static T GibEinstellung(eEinstellung einstellung);
    template <class T>
    static void SetzeEinstellung(eEinstellung einstellung, T const& wert);
    // The setting's eTyp (10 for a number above 58); art becomes 25 (eTyp).
    static eTyp GibTyp(eEinstellung einstellung, eAufzaehlungen& art);
    static eTyp GibTyp(eTypkennzeichner kennzeichner, eAufzaehlungen& art);
    // The display text of a value of the enumeration art names (AlsText), with
    // that enumeration's fallback for a value it lacks; "<unbekannt>" for an
    // art outside 0 to 28.
    static Text GibTextZuWert(eAufzaehlungen art, int wert);

    // Every setter below reads the configuration first when it has not been
    // read yet, so that the start of the environment never undoes a setting a
    // host made before its first kernel object.
    // The extensions are the host's setting: a reader or writer runs with its
    // own (Laufmodus), and within its run, on its threads, GibErweiterungen
    // answers the run's state; everywhere else the setting.
    static void AktiviereErweiterungen();
    static void DeaktiviereErweiterungen();
    static bool GibErweiterungen();
    static void SetzeNebenlaeufigkeit(bool an);
    static bool GibNebenlaeufigkeit() { return m_bThreading; }
    static void SetzeAufrufprotokollierung(bool an, int stufe);
    static bool GibAufrufprotokollierung() { return m_bLogging; }
    static int GibAufrufprotokollierungStufe() { return m_nLogLevel; }
    static void ProtokolliereSpeicherverbrauch(bool an, int stufe);
    static void SchreibeSpeicherverbrauch() {}
    static void ProtokolliereStatistik(bool an, int stufe);
    static void ProtokolliereVerdilObjekte(bool an, unsigned int anzahl);
    // Reports the unfreed objects; 0 stands for m_nMemHoleReportSize.
    static void SchreibeVerdilObjekte(unsigned int anzahl, bool leer);
    static Text GibXMLSchemaVerzeichnis();
    static void SetzeXMLSchemaVerzeichnis(Text const& t);
    static Text GibFbVerzeichnis();
    static void SetzeFbVerzeichnis(Text const& t);
    static Text GibRessourcenVerzeichnis();
    static void SetzeRessourcenVerzeichnis(Text const& t);
    static Text GibSRSPraefix();
    static void SetzeSRSPraefix(Text const& t);
    static Text GibURNPraefix();
    static void SetzeURNPraefix(Text const& t);
    static void SetzeFachbedeutungspruefung(bool einfach);
    static bool GibFachbedeutungspruefung();
    static void SetzeFachbedeutungslistenmeldung(bool an);
    static bool GibFachbedeutungslistenmeldung() { return m_bFbListValidate; }
    static void SetzeSchluesseltabellenpruefung(bool an);
    static bool GibSchluesseltabellenpruefung() { return m_bValidateKeyTable; }
    static void SetzeSchluesseltabelleneinbettung(bool an);
    static bool GibSchluesseltabelleneinbettung() { return m_bEmbedKeytable; }
    static void SetzeXMLSchemavalidierung(bool an);
    static bool GibXMLSchemavalidierung() { return m_bXMLSchemaValidierung; }
    static void SetzeVerschmelzungSymbolischeObjekte(bool an);
    static bool GibVerschmelzungSymbolischeObjekte() { return m_bDomainMerge; }
    static void SetzeKennungKorrektur(bool an);
    static bool GibKennungKorrektur() { return m_bIDFix; }
    static Text::eStringType GibTextTyp();
    static Text GibPfadTrenner();
    static Text GibZeilenumbruch();
    static double GibVergleichsgenauigkeit();
    static void SetzeVergleichsgenauigkeit(double d);
    static double GibKoordinatengenauigkeit(eKoordRefSys krs);
    static void SetzeKoordinatengenauigkeit(double d);
    static double GibLaengengenauigkeit(eKoordRefSys krs);
    // The share of a metre that a length in the system's units stands for, as
    // the coordinate precision takes it: 1 in systems of metres, 1e-6 in
    // systems of degrees. Tolerances given in metres are scaled by it.
    static double GibLaengenmassstab(eKoordRefSys krs);
    static eGeoFormat GibGeometrieformat();
    static Text GibSchemaDBName();
    // The password that storage databases are opened with (key DatenbankKennwort,
    // default in UmgebungGrundwerte.h). Never reported or written to a log.
    static Text GibDatenbankKennwort();
    static void SetzeDatenbankKennwort(Text const& kennwort);
    // The schema database's own version record (setting 25), and its model's
    // name, namespace prefix, URI and metadata element; each reads the database.
    static Text GibSchemaDBVersion();
    static Text GibModell();
    static Text GibXmlNs();
    static Text GibXmlUri();
    static Text GibMetadatenKnoten();
    // The version texts of the built-in identifier-rule sets.
    static Text GibExpressVersion();
    static Text GibVERDILReleaseDatum();
    static Text GibVERDILReleaseVersion();
    static Text GibVERDILReleaseVersionURL();
    // Whether the compact geometry output is on (setting Geometrieformat).
    static bool GibKompakteGeometrie();
    // True when the automatic-correction mask shares a bit with the given mask.
    static bool TesteKorrektur(unsigned int const& maske);

    // Orderings of the environment's maps.
    struct ccmp {
        bool operator()(char const* a, char const* b) const;
    };
    // Identifier order; ignores letter case while m_bXmlIdCaseInsensitive is set.
    struct lessCaseConditional {
        bool operator()(Text const& a, Text const& b) const;
    };

    // ------------------------------------------------- state the kernel reads
    // The settings are atomic: a host may change them on one thread while calls
    // run on others. Each reading takes the value once (a plain load on this
    // platform); a call that needs one value throughout reads it into a local.
    // Life state: 0 never started, 1 running, 2 clean-up, 3 clean-up finished.
    // Every new object reads it (Beendend) while another thread may start the
    // environment.
    static std::atomic<long> m_nExitFlag;
    static Text::eStringType m_eTextType; // kind written by the configuration reading

    static std::atomic<bool> m_bThreading;
    static std::atomic<int> m_nThreadingLevel;
    static std::atomic<bool> m_bLogging;
    static std::atomic<int> m_nLogLevel;
    static std::atomic<bool> m_bMemHole;
    static std::atomic<unsigned int> m_nMemHoleReportSize;
    static std::atomic<bool> m_bMemStat;
    static std::atomic<int> m_nMemLevel;
    static std::atomic<bool> m_bStatistic;
    static std::atomic<int> m_nStatLevel;
    static std::atomic<bool> m_bVerbose;
    static std::atomic<bool> m_bVerboseMultithreading;
    static std::atomic<bool> m_bShowMultithreading;
    // True while Melde delivers on this thread: a re-entry guard of the delivering
    // thread, so other threads' reports are never suppressed by it.
    static thread_local bool m_bMeldet;
    static std::atomic<unsigned int> m_nPagePoolSize;
    static std::atomic<int> m_nPasLevel;
    static std::atomic<bool> m_bStackTrace;
    static std::atomic<bool> m_bGeometrieMessages;
    static std::atomic<bool> m_bWarnungen;
    static std::atomic<bool> m_bWriteMessageNumbers;
    static std::atomic<eKodierung> m_ePlattformKodierung; // default encoding of new loggers and channels
    static std::atomic<eKodierung> m_eStandardKodierung;

    static std::atomic<bool> m_bXMLSchemaValidierung;
    static std::atomic<bool> m_bEmbedKeytable;
    static std::atomic<unsigned int> m_nCharPerCTELine;
    static std::atomic<bool> m_bDomainMerge;
    static std::atomic<bool> m_bIDFix;
    static std::atomic<bool> m_bFbListValidate;
    static std::atomic<bool> m_bGeoKomp;
    static std::atomic<bool> m_bExtension;
    static std::atomic<bool> m_bExpressGeometrie;
    static std::atomic<bool> m_bDeveloper;
    static std::atomic<bool> m_bGeometrieDelete;
    static std::atomic<bool> m_bReferenzGeometrie;
    static std::atomic<bool> m_bFremddatenVerpacken;
    static std::atomic<bool> m_bXMLSchemaError;
    static std::atomic<eModellierung> m_eExportModel;
    static std::atomic<unsigned int> m_nTimeoutFactor;
    static std::atomic<bool> m_bIconvTranskodierer;
    static std::atomic<bool> m_bDoppelpunkte;
    static std::atomic<bool> m_bSrsInitialisieren;
    static std::atomic<unsigned int> m_nNumThreads;
    static std::atomic<unsigned int> m_nMaxThreads;
    static std::atomic<unsigned int> m_nLimitThreads;
    static std::atomic<unsigned int> m_nThreadFaktor;
    static std::atomic<bool> m_bKurzVersion;
    static std::atomic<unsigned int> m_nMaxChannel;
    static std::atomic<unsigned int> m_nStdChannel;
    static std::atomic<unsigned int> m_nChannelTimeout;
    static std::atomic<unsigned int> m_nHttpTimeout; // seconds; configuration key HttpTimeout
    // Milliseconds a storage database waits for another process's lock; key
    // DatenbankTimeout. Read by every new database handle.
    static std::atomic<unsigned int> m_nDatenbankTimeout;
    static std::atomic<unsigned int> m_nMaxEntpackfaktor; // configuration key MaxEntpackfaktor
    static std::atomic<unsigned int> m_nMaxAntwort;       // megabytes; configuration key MaxAntwort
    static std::atomic<bool> m_bBackend;
    static std::atomic<bool> m_bFrontend;
    static std::atomic<bool> m_bXMLSchemaNetzzugriff;
    static std::atomic<bool> m_bKanalAlleAdressen; // configuration key KanalAlleAdressen
    static std::atomic<bool> m_bCTE1010Error;
    static std::atomic<bool> m_bOgrTransformierer;
    static std::atomic<unsigned int> m_nCorrGeoError;
    static std::atomic<bool> m_bXMLRelBeidseitig;
    static std::atomic<bool> m_bExtendedStats;
    static std::atomic<bool> m_bXmlIdCaseInsensitive;
    static std::atomic<unsigned int> m_nAutoCorrect;
    static std::atomic<double> m_dTolerance;
    // The text-valued settings (m_strXMLSchema, ...), kernel-internal: built on
    // first use, so that the first configuration reading, which can come while the
    // library is still being loaded, finds them made. Hosts use the settings.
    struct Textwerte;
    static Textwerte& Texte();

    // Code-list and key-table checks of domain objects (settings 9 and 11).
    static std::atomic<bool> m_bValidateFbSimple;
    static std::atomic<bool> m_bValidateKeyTable;

    // ---------------------------------------------------------- standard datasets
    // The protected standard dataset of the version, made on first request; it
    // belongs to the environment and goes with it. UnerlaubterBereich
    // 0xA0494002 for a version index beyond the known versions.
    Datenbestand* GibStandardbestand(Version const* version);
    Datenbestand* Standardbestand(Version const* version);
    // Moves the object into the standard dataset of its type's version.
    void Registriere(Fachobjekt* objekt);

protected:
    bool KannVernichten() const override;

private:
    Umgebung();
    ~Umgebung() override;
    // Sizes the table of standard datasets to the number of known versions.
    void InitBestandVektor();

    // Reads the configuration: mode 0 main (resets the defaults first), 1 the
    // resource directory's file, 2 the user configuration. Fills kind.
    static bool LiesProfil(Text::eStringType& kind, int modus);
    static void Finalize();
    static void Cleanup();
    static void EntferneProtokollant(Protokollant* logger);
    static void EntferneTransformierer(Transformierer* transformierer);
    static void EntferneTranskodierer(Transkodierer* transkodierer);
    // The 8-bit string converted by the transcoder in force: a registered one
    // through a Text, else the default's own conversion of strings.
    static std::string Transkodiere(std::string const& s, eKodierung quelle, eKodierung ziel);
    static void SpeichereKompakteGeometrie(bool kompakt);
    // The identifier text of a domain object as of today (empty for null), for
    // messages and the text form of values.
    static Text Fachobjektkennung(Fachobjekt* objekt);

    // Interned C strings with use counts (code lists).
    static char const* S_Text(char const* s, bool statisch);
    static void L_Text(char const* s);
    static void ClearPoolString();

    // The long texts of a code: the object's type qualifies it (null: none),
    // the code-list kind chooses the built-in lists (0: 1.6, then 1.5, 1.4 and
    // 1.3 until one gives a text; 1: all four, true only when all four search;
    // 2 to 5: one of them) or the rows the list read from its file (6 to 9).
    // Empties texte first and appends the texts found; proLand and zweite may be
    // null and are not filled. False for a null code, a kind without tables, or
    // kind 0 without a text.
    static bool Gib_Langtexte_FbListe(Fachobjekt const* objekt, Fachbedeutungsliste const* liste,
                                      char const* kennung, eFbVersion version, eFbGeoTyp symbolart,
                                      eBundesland const& land, Liste<Text>* texte, Liste<Text>* proLand,
                                      Liste<Text>* zweite);

    // Coordinate reference system tables and srsName texts.
    static ServiceContainer& getServiceContainer();
    static void CODEnachSRS(Text const& name, Text& datum, Text& zone);
    static void CODEnachSRS(Text const& name, eKoordRefSys& krs);
    static void WandleSrsName(Text const& srsName, eKoordRefSys& krs, eKoordRefSys& hoehe);
    // The srsName of a geometry, else of a coordinate (either may be null; empty
    // for neither or a system without a name).
    static Text GibSrsName(Koordinate const* koordinate, Geometrie const* geometrie);

    static Protokollant* m_pProtoObj;
    static Protokollant* m_pProtoLogg;
    static Protokollant* m_pProtoStatus;
    static Fortschrittswaechter* m_pFortschrObj;
    static Abbruchsignal* m_pAbbruchObj;
    static Transformierer* m_pTransformer;
    static Transkodierer* m_pTranscoder;
    static int m_RefCount;
    static std::atomic<bool> m_bFinalisiert;
    static void (*m_pDetacherJava)();

    friend class Protokollant;
    friend class Fortschrittswaechter;
    friend class Abbruchsignal;
    friend class Transformierer;
    friend class Transkodierer;
};

template <>
Text Umgebung::GibEinstellung<Text>(eEinstellung);
template <>
int Umgebung::GibEinstellung<int>(eEinstellung);
template <>
bool Umgebung::GibEinstellung<bool>(eEinstellung);
template <>
double Umgebung::GibEinstellung<double>(eEinstellung);
template <>
void Umgebung::SetzeEinstellung<Text>(eEinstellung, Text const&);
template <>
void Umgebung::SetzeEinstellung<int>(eEinstellung, int const&);
template <>
void Umgebung::SetzeEinstellung<bool>(eEinstellung, bool const&);
template <>
void Umgebung::SetzeEinstellung<double>(eEinstellung, double const&);

} // namespace Verdil
