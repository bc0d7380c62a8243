// The numbered run-time settings of the environment, its named getters and
// setters, and the small shared stores (interned strings, compact geometry,
// automatic corrections).

#include "Umgebung.h"

#include "AlsText.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahme.h"
#include "Ausnahmen.h"
#include "Genauigkeit.h"
#include "Laufmodus.h"
#include "Sync.h"
#include "base/Zahlform.h"
#include "environment/Geometriedienste.h"
#include "environment/Schemadienste.h"
#include "environment/ServiceContainer.h"
#include "environment/UmgebungGrundwerte.h"
#include "environment/UmgebungIntern.h"
#include "environment/UmgebungMeldungen.h"
#include "environment/Profilpfaddienste.h"
#include "platform/Profil.h"
#include "services/Koordinatenstellen.h"
#include "structured_exception.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

namespace Verdil {

// ------------------------------------------------------ values at load

#define VERDIL_DEFINIERE(Typ, Mitglied, Wert) std::atomic<Typ> Umgebung::Mitglied{Wert};
// Each entry of the two lists supplies a type, a member name and a starting value, and the macro
// turns it into the definition of one atomic static member. The macro must stay defined until both
// lists have expanded. A new flag or number gets its starting value in the list, not here.
VERDIL_GRUNDWERTE(VERDIL_DEFINIERE)
VERDIL_LADEWERTE(VERDIL_DEFINIERE)
#undef VERDIL_DEFINIERE

// Raised by every reading of the main configuration (see Grundwert::kThreads).
std::atomic<unsigned int> Umgebung::m_nMaxThreads{Grundwert::kThreads};
std::atomic<unsigned int> Umgebung::m_nLimitThreads{Grundwert::kThreads};

// Holds every text setting in one object that is built on first use. Code outside this file's
// start-up path reaches the fields through LiesText and SchreibeText, because a Text, unlike the
// atomic members, needs a lock when several threads use it.
Umgebung::Textwerte& Umgebung::Texte()
{
    // This call has to stay ahead of the static below. If the reading of the configuration first
    // ran while the object was being built, it would enter Texte() again during the static's own
    // initialisation, which C++ leaves undefined.
    Text::init();                            // the first text reads the configuration, which writes these
    static Textwerte* werte = new Textwerte; // lives to the end: exit handlers read it
    return *werte;
}

namespace {

constexpr char kReleaseDatum[] = "07. Mai 2021";
// Returned as it stands for es_BibliotheksVersion and used as the start of the es_ReleaseVersion
// text. The path in kReleaseURL spells the same number with hyphens, so a new release has to
// change the date, the number and the URL together.
constexpr char kBibliotheksVersion[] = "1.4.0.4";
constexpr char kReleaseURL[] = "https://www.verdil.de/verdil/2021/1-4-0-4";

// The eTyp of each setting, by number.
constexpr eTyp kTypen[] = {
    typ_string,  typ_boolean, typ_boolean, typ_integer, typ_boolean, typ_boolean, typ_string,  // 0-6
    typ_string,  typ_string,  typ_string,  typ_boolean, typ_boolean, typ_string,  typ_string,  // 7-13
    typ_boolean, typ_boolean, typ_boolean, typ_boolean, typ_integer, typ_boolean, typ_integer, // 14-20
    typ_double,  typ_double,  typ_string,  typ_string,  typ_string,  typ_string,  typ_string,  // 21-27
    typ_string,  typ_boolean, typ_boolean, typ_string,  typ_string,  typ_boolean, typ_boolean, // 28-34
    typ_string,  typ_boolean, typ_string,  typ_string,  typ_boolean, typ_boolean, typ_string,  // 35-41
    typ_boolean, typ_integer, typ_boolean, typ_boolean, typ_boolean, typ_string,  typ_string,  // 42-48
    typ_integer, typ_integer, typ_string,  typ_boolean, typ_integer, typ_integer, typ_integer, // 49-55
    typ_boolean, typ_boolean, typ_boolean, typ_string,  typ_boolean, typ_integer, typ_integer, // 56-62
};
// Catches an entry added to or dropped from the table, but not two entries in the wrong order.
// GibTyp bounds its index by es_MaxAntwort rather than by this count, so a new last setting needs
// its table entry, this number and that bound changed together.
static_assert(sizeof(kTypen) / sizeof(kTypen[0]) == 63);

Text Name(eEinstellung e)
{
    return AlsText(e);
}

// Builds the message from the setting's name, the type the table gives it and the type the caller
// wanted. It is marked noreturn so that callers need no return value or break after it.
[[noreturn]] void WirfFalscherTyp(eEinstellung e, eTyp erwartet)
{
    eAufzaehlungen art;
    throw TypUngueltig(Text(Umgebungsmeldung::kEigenschaft) + Name(e) + Text(Umgebungsmeldung::kFalscherTyp) +
                           AlsText(Umgebung::GibTyp(e, art)) + Text(Umgebungsmeldung::kErwartet) +
                           AlsText(erwartet),
                       at_TypUnpassend, mt_fehler, nullptr);
}

// Guard at the head of the typed getters and setters. It runs before the configuration is read, so
// a call with the wrong type fails without that side effect. An unknown number has typ_leer,
// matches no expected type and therefore throws here too.
void PruefeTyp(eEinstellung e, eTyp erwartet)
{
    eAufzaehlungen art;
    if (Umgebung::GibTyp(e, art) != erwartet)
        WirfFalscherTyp(e, erwartet);
}

// Refuses a write to a setting that is fixed in the build or derived from other state. The bool
// setter also uses it for a setting that can be written in developer mode only.
[[noreturn]] void WirfNichtZurLaufzeit(eEinstellung e)
{
    throw FehlerSchreiben(Text(Umgebungsmeldung::kEigenschaft) + Name(e) +
                              Text(Umgebungsmeldung::kNichtZurLaufzeit),
                          at_SchreibenVerboten, mt_fehler, nullptr);
}

std::string Kleinbuchstaben(std::string s)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127. The conversion goes byte by byte, so it
    // suits the ASCII keywords compared here, not general text.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Grossbuchstaben(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

Text Dezimal(unsigned int n)
{
    return AlsText(n, false);
}

Text ReleaseVersion()
{
    std::string werkzeug = "GCC " + std::to_string(__GNUC__) + "." + std::to_string(__GNUC_MINOR__) + "." +
        std::to_string(__GNUC_PATCHLEVEL__);
    // The pointer width this library was built for, so that a report tells builds apart.
    std::string breite = std::to_string(sizeof(void*) * 8) + " Bit";
    return AlsKernText(std::string(kBibliotheksVersion) + ", " + werkzeug + ", " + breite);
}

// Text form of setting 26 with its file check; throws when the file is unusable.
Text PruefeSchemaDB()
{
    // Works on one copy of the name, so the check, the message and the returned value all refer to
    // the same text even if another thread changes the field meanwhile.
    Text const name = UmgebungIntern::LiesText(Umgebung::Texte().m_strSchemaDBName);
    std::string datei = Schmal(name);
    // The message is started before any check and each failure appends its own reason. It is used
    // only when mangel ends up true.
    std::string meldung = Umgebungsmeldung::kSchemaDB + datei + "\"";
    std::error_code fehler;
    bool mangel = false;
    // The overload with an error code keeps exists() from throwing. A path that cannot be examined
    // gives false and is reported like a missing file.
    if (datei.empty() || !std::filesystem::exists(datei, fehler)) {
        // The search trail is added only while the current name equals the one the reading looked
        // for. After the name has been changed, the recorded trail would describe a different
        // file.
        meldung += Umgebungsmeldung::kSchemaDBFehlt;
        // Where the reading looked, while the name is still the one it chose.
        if (name == UmgebungIntern::LiesText(Umgebung::Texte().m_strSchemaDBGesucht))
            meldung += Schmal(UmgebungIntern::LiesText(Umgebung::Texte().m_strSchemaDBSuche));
        mangel = true;
    } else {
        struct stat status {};
        int ergebnis = ::stat(datei.c_str(), &status);
        if (ergebnis != 0) {
            meldung += Umgebungsmeldung::kSchemaDBGroesse + Zahlform::Ganz(static_cast<long long>(ergebnis));
            mangel = true;
        } else if (status.st_size == 0) {
            // An empty file passes the existence test but cannot hold a database, so it is refused
            // here with its own reason instead of failing later when it is opened.
            meldung += Umgebungsmeldung::kSchemaDBLeer;
            mangel = true;
        }
    }
    if (!mangel)
        return name;
    Text text = AlsKernText(meldung);
    // The warning goes out before the throw, so the reason is reported even when a caller swallows
    // the exception. Reading es_SchemaDBName can therefore both warn and throw, and it does so
    // again on each read while the file stays unusable.
    Umgebung::Warnung(nullptr, text, Umgebungsmeldung::kTitelDateifehler, 0);
    throw AbbruchFehler(text, at_FatalerFehler, mt_fehler, nullptr);
}

} // namespace

namespace {

std::mutex& Textsperre()
{
    static std::mutex* sperre = new std::mutex; // lives to the end: exit handlers read texts
    return *sperre;
}

} // namespace

// Returns a value rather than a reference: the result is built before the lock guard is destroyed,
// so the caller holds its own Text and needs no lock to go on using it.
Text UmgebungIntern::LiesText(Text const& feld)
{
    std::lock_guard<std::mutex> sperre(Textsperre());
    return feld;
}

// One mutex serves all text fields. It is not recursive, so nothing that runs while it is held may
// call LiesText or SchreibeText.
void UmgebungIntern::SchreibeText(Text& feld, Text const& wert)
{
    std::lock_guard<std::mutex> sperre(Textsperre());
    feld = wert;
}

// Makes sure the configuration has been read before a setting is used. It does nothing once the
// flag is set, while t_nLesungen is not zero, or when Beendend() is true; otherwise it calls
// Objekt() purely for its effect.
void UmgebungIntern::SichereProfil()
{
    // The acquire load pairs with the release store in SetzeRessourcen: a thread that sees the
    // flag as true also sees everything the reading thread wrote before setting it.
    if (!s_bProfilGelesen.load(std::memory_order_acquire) && t_nLesungen == 0 && !Umgebung::Beendend())
        Umgebung::Objekt();
}

// ------------------------------------------------------------ types

eTyp Umgebung::GibTyp(eEinstellung einstellung, eAufzaehlungen& art)
{
    // Set even for an unknown number, so art holds a defined value whenever the function returns.
    // For settings, typ_leer means that the number lies outside the table.
    art = auf_eTyp;
    if (einstellung < 0 || einstellung > es_MaxAntwort)
        return typ_leer;
    return kTypen[einstellung];
}

// Here typ_leer does not mean unknown by itself: for tk_basistyp and tk_typkategorie it says that
// the value is an enumeration, and art tells which one. The default branch pairs typ_leer with
// auf_eAufzaehlungen.
eTyp Umgebung::GibTyp(eTypkennzeichner kennzeichner, eAufzaehlungen& art)
{
    switch (kennzeichner) {
    case tk_dezimalstellen:
    case tk_maxlaenge:
        art = auf_eTyp;
        return typ_integer;
    case tk_hatfestelaenge:
        art = auf_eTyp;
        return typ_boolean;
    case tk_masseinheit:
        art = auf_eTyp;
        return typ_string;
    case tk_basistyp:
        art = auf_eTyp;
        return typ_leer;
    case tk_typkategorie:
        art = auf_eTypKategorie;
        return typ_leer;
    default:
        art = auf_eAufzaehlungen;
        return typ_leer;
    }
}

Text Umgebung::GibTextZuWert(eAufzaehlungen art, int wert)
{
    // Each enumeration's own AlsText, which gives its fallback for a value it
    // does not know ("<unbekannt>", the number for the error codes). The
    // enumerations of the higher areas are declared with their underlying type
    // (Aufzaehlungstexte.h), so a value converts without their headers.
    switch (art) {
    case auf_eAufzaehlungen:
        return AlsText(static_cast<eAufzaehlungen>(wert));
    case auf_eGeoFormat:
        return AlsText(static_cast<eGeoFormat>(wert));
    case auf_eGeoTyp:
        return AlsText(static_cast<eGeoTyp>(wert));
    case auf_eLinientyp:
        return AlsText(static_cast<eLinientyp>(wert));
    case auf_eKoordRefSys:
        return AlsText(static_cast<eKoordRefSys>(wert));
    case auf_eMeldTyp:
        return AlsText(static_cast<eMeldTyp>(wert));
    case auf_eAusnTyp:
        // The step through uint32_t turns a negative int into the unsigned number with the same
        // low 32 bits, so -1 becomes 4294967295. Codes with the top bit set thus reach the
        // enumeration as unsigned values.
        return AlsText(static_cast<eAusnTyp>(static_cast<uint32_t>(wert)));
    case auf_eFortTyp:
        return AlsText(static_cast<eFortTyp>(wert));
    case auf_eProtokollTyp:
        return AlsText(static_cast<eProtokollTyp>(wert));
    case auf_eBundesland:
        return AlsText(static_cast<eBundesland>(wert));
    case auf_eEinheitTyp:
        return AlsText(static_cast<eEinheitTyp>(wert));
    case auf_eMetadaten:
        return AlsText(static_cast<eMetadaten>(wert));
    case auf_eRootTag:
        return AlsText(static_cast<eRootTag>(wert));
    case auf_eImplizit:
        return AlsText(static_cast<eImplizit>(wert));
    case auf_eErweiterung:
        return AlsText(static_cast<eErweiterung>(wert));
    case auf_eLocObjState:
        return AlsText(static_cast<eLocObjState>(wert));
    case auf_eFbGeoTyp:
        return AlsText(static_cast<eFbGeoTyp>(wert));
    case auf_eAktion:
        return AlsText(static_cast<eAktion>(wert));
    case auf_eModellierung:
        return AlsText(static_cast<eModellierung>(wert));
    case auf_eTypKategorie:
        return AlsText(static_cast<eTypKategorie>(wert));
    case auf_eElementtyp:
        return AlsText(static_cast<eElementtyp>(wert));
    case auf_eEnumeratorTyp:
        return AlsText(static_cast<eEnumeratorTyp>(wert));
    case auf_eKodierung:
        return AlsText(static_cast<eKodierung>(wert));
    case auf_eTypkennzeichner:
        return AlsText(static_cast<eTypkennzeichner>(wert));
    case auf_eEinstellung:
        return AlsText(static_cast<eEinstellung>(wert));
    case auf_eTyp:
        return AlsText(static_cast<eTyp>(wert));
    case auf_eSort:
        return AlsText(static_cast<eSort>(wert));
    case auf_eModelleigenschaft:
        return AlsText(static_cast<eModelleigenschaft>(wert));
    case auf_eBedingungsTyp:
        return AlsText(static_cast<eBedingungsTyp>(wert));
    }
    // Reached for an art without a case of its own. The switch has no default, so a compiler that
    // checks switches over enumerations can point out a newly added one.
    return GibUnbekanntText();
}

// ------------------------------------------------------------ getters

template <>
Text Umgebung::GibEinstellung<Text>(eEinstellung e)
{
    // Unlike the other getters, this one accepts a setting of any known type and turns numbers
    // into text where a case exists. Only a number outside the table throws, and that happens
    // before the configuration is read.
    eAufzaehlungen art;
    if (GibTyp(e, art) == typ_leer)
        throw TypUngueltig(Text(Umgebungsmeldung::kEigenschaft) + Name(e) +
                               Text(Umgebungsmeldung::kUnbekannterTyp),
                           at_TypUnbekannt, mt_fehler, nullptr);
    UmgebungIntern::SichereProfil();
    Textwerte& t = Texte();
    switch (e) {
    case es_XMLSchema:
        return UmgebungIntern::LiesText(t.m_strXMLSchema);
    case es_Referenzpraefix:
        return UmgebungIntern::LiesText(t.m_strURNPrefix);
    case es_SRSPraefix:
        return UmgebungIntern::LiesText(t.m_strSRSPrefix);
    case es_Fachbedeutungen:
        return UmgebungIntern::LiesText(t.m_strFbliste);
    case es_FbFehlerbehandlung:
        // The flag has two states and reads back as one of these two words. The setter tests for
        // "einfach" and GibFachbedeutungspruefung compares with it, so the word has to stay the
        // same in all three places.
        return Text(m_bValidateFbSimple ? "einfach" : "komplett");
    case es_Ressourcen: {
        Text const ressourcen = UmgebungIntern::LiesText(t.m_strRessourcen);
        // An empty field means that no resource directory was set; the base directory then stands
        // in. The field itself stays empty, so the fallback is worked out anew on each read.
        return ressourcen.size() != 0 ? ressourcen : AlsKernText(UmgebungIntern::Basisverzeichnis());
    }
    case es_Geometrieformat:
        return m_bGeoKomp ? TextKompakt() : TextViakat();
    case es_Vergleichsgenauigkeit:
        return AlsText(ErfrageGenauigkeitsschranke());
    case es_Koordinatengenauigkeit:
        return AlsText(ErfrageGenauigkeitKoordinaten());
    case es_ReleaseDatum:
        return Text(kReleaseDatum);
    case es_ReleaseVersion:
        return ReleaseVersion();
    case es_SchemaDBVersion:
        return GibSchemadienste()->GibDatenbankversion();
    case es_SchemaDBName:
        // More than a plain read: the file is checked first, and an unusable one makes this getter
        // throw. Code that lists all settings has to be ready for that.
        return PruefeSchemaDB();
    case es_Profile:
        return UmgebungIntern::LiesText(t.m_strProfile);
    case es_ProfilNamensraum:
        return UmgebungIntern::LiesText(t.m_strProfilNamensraum);
    case es_Textformat:
        return Text(m_eTextType != Text::eString ? "wstring" : "string");
    case es_Protokoll:
        return UmgebungIntern::LiesText(t.m_strProtokoll);
    case es_GDAL_DATA:
        return UmgebungIntern::LiesText(t.m_strGdalData);
    case es_HerstellungsDatum:
        return Text(__DATE__ " " __TIME__);
    case es_BenutzerKonfiguration:
        return UmgebungIntern::LiesText(t.m_strUserConfig);
    case es_Dokumentation:
        return UmgebungIntern::LiesText(t.m_strDocumentation);
    case es_PlattformKodierung:
        return Text(m_ePlattformKodierung == kod_isolatin1         ? "ISO-8859-1"
                        : m_ePlattformKodierung == kod_windows1252 ? "WINDOWS1252"
                                                                   : "UTF-8");
    case es_TimeoutFaktor:
        return Dezimal(m_nTimeoutFactor);
    case es_OrdnerGitterdateien:
        return UmgebungIntern::LiesText(t.m_strNadGrids);
    case es_Gitterdatei:
        return UmgebungIntern::GibGitterdateien();
    case es_AnzahlThreads:
        return Dezimal(m_nNumThreads);
    case es_MaxThreads:
        return Dezimal(m_nMaxThreads);
    case es_BibliotheksVersion:
        return Text(kBibliotheksVersion);
    case es_MaxKanal:
        return Dezimal(m_nMaxChannel);
    case es_StandardKanal:
        return Dezimal(m_nStdChannel);
    case es_KanalTimeout:
        return Dezimal(m_nChannelTimeout);
    case es_MaxEntpackfaktor:
        return Dezimal(m_nMaxEntpackfaktor);
    case es_MaxAntwort:
        return Dezimal(m_nMaxAntwort);
    default:
        // A setting that has a type but no case above, such as the boolean ones, reads as an empty
        // text rather than as an error.
        return Text();
    }
}

template <>
int Umgebung::GibEinstellung<int>(eEinstellung e)
{
    PruefeTyp(e, typ_integer);
    UmgebungIntern::SichereProfil();
    switch (e) {
    case es_pCTEZeilenlaenge:
        return static_cast<int>(m_nCharPerCTELine);
    case es_AufrufprotokollEbene:
        return m_nLogLevel;
    case es_SpeicherverbrauchEbene:
        return m_nStatLevel;
    case es_TimeoutFaktor:
        return static_cast<int>(m_nTimeoutFactor);
    case es_AnzahlThreads:
        // Zero is the stored form of "no thread count", which the setter writes for a negative
        // number. It reads back as -1, so writing -1 and reading it again agree.
        if (m_nNumThreads == 0)
            return -1;
        return m_nNumThreads > m_nMaxThreads ? 64 : static_cast<int>(m_nNumThreads);
    case es_MaxThreads:
        return 64;
    case es_MaxKanal:
        return static_cast<int>(m_nMaxChannel);
    case es_StandardKanal:
        return static_cast<int>(m_nStdChannel);
    case es_KanalTimeout:
        return static_cast<int>(m_nChannelTimeout);
    case es_MaxEntpackfaktor:
        return static_cast<int>(m_nMaxEntpackfaktor);
    case es_MaxAntwort:
        return static_cast<int>(m_nMaxAntwort);
    default:
        return -1;
    }
}

namespace {
// Single mapping from a boolean setting to its flag, shared by the getter and the setter so that
// the two cannot drift apart. es_Exportmodell is absent because it is stored as an enumeration,
// and both callers deal with it themselves. A new boolean setting needs a case here, or it reads
// as false and ignores writes.
std::atomic<bool>* BoolMitglied(eEinstellung e)
{
    switch (e) {
    case es_XMLSchemavalidierung:
        return &Umgebung::m_bXMLSchemaValidierung;
    case es_Schluesseltabelleneinbettung:
        return &Umgebung::m_bEmbedKeytable;
    case es_Symbolverschmelzung:
        return &Umgebung::m_bDomainMerge;
    case es_Kennungskorrektur:
        return &Umgebung::m_bIDFix;
    case es_FbListenpruefung:
        return &Umgebung::m_bFbListValidate;
    case es_Schluesseltabellenpruefung:
        return &Umgebung::m_bValidateKeyTable;
    case es_Nebenlaeufigkeit:
        return &Umgebung::m_bThreading;
    case es_Erweiterungen:
        return &Umgebung::m_bExtension;
    case es_StackTrace:
        return &Umgebung::m_bStackTrace;
    case es_Aufrufprotokoll:
        return &Umgebung::m_bLogging;
    case es_Speicherverbrauch:
        return &Umgebung::m_bMemStat;
    case es_ExpressGeometrieformat:
        return &Umgebung::m_bExpressGeometrie;
    case es_Entwickler:
        return &Umgebung::m_bDeveloper;
    case es_Geometriemeldungen:
        return &Umgebung::m_bGeometrieMessages;
    case es_Geometriefreigabe:
        return &Umgebung::m_bGeometrieDelete;
    case es_ReferenzGeometrie:
        return &Umgebung::m_bReferenzGeometrie;
    case es_FremddatenVerpacken:
        return &Umgebung::m_bFremddatenVerpacken;
    case es_XMLSchemafehlerErlauben:
        return &Umgebung::m_bXMLSchemaError;
    case es_IconvTranskodierer:
        return &Umgebung::m_bIconvTranskodierer;
    case es_DoppelpunkteVermeiden:
        return &Umgebung::m_bDoppelpunkte;
    case es_SrsInitialisieren:
        return &Umgebung::m_bSrsInitialisieren;
    case es_KurzVersion:
        return &Umgebung::m_bKurzVersion;
    case es_Backend:
        return &Umgebung::m_bBackend;
    case es_Frontend:
        return &Umgebung::m_bFrontend;
    case es_XMLSchemaNetzzugriff:
        return &Umgebung::m_bXMLSchemaNetzzugriff;
    case es_KanalAlleAdressen:
        return &Umgebung::m_bKanalAlleAdressen;
    default:
        return nullptr;
    }
}
} // namespace

template <>
bool Umgebung::GibEinstellung<bool>(eEinstellung e)
{
    PruefeTyp(e, typ_boolean);
    UmgebungIntern::SichereProfil();
    // The export model is kept as an enumeration, and true stands for mod_uml. Any other model
    // reads as false, while writing false stores mod_express.
    if (e == es_Exportmodell)
        return m_eExportModel == mod_uml;
    std::atomic<bool>* mitglied = BoolMitglied(e);
    return mitglied != nullptr && *mitglied;
}

template <>
double Umgebung::GibEinstellung<double>(eEinstellung e)
{
    PruefeTyp(e, typ_double);
    UmgebungIntern::SichereProfil();
    switch (e) {
    case es_Vergleichsgenauigkeit:
        return ErfrageGenauigkeitsschranke();
    case es_Koordinatengenauigkeit:
        return ErfrageGenauigkeitKoordinaten();
    default:
        return 0.0;
    }
}

// ------------------------------------------------------------ setters

void UmgebungIntern::SetzeRessourcen(Text const& wert)
{
    Umgebung::Textwerte& t = Umgebung::Texte();
    // This test comes ahead of the schema check on purpose of order: writing the value that is
    // already stored stays harmless even after the schema has been read, where a different value
    // throws.
    if (wert == LiesText(t.m_strRessourcen))
        return;
    // The catalogue read so far came from the old directory's schema database.
    if (GibSchemadienste()->IstSchemaGelesen())
        throw AbbruchFehler(Text(Umgebungsmeldung::kRessourcenNachSchema), at_FehlerInit, mt_fehler, nullptr);
    // Held to the end of the function, so storing the new directory and reading the profile from
    // it form one step for other users of this lock. The text lock is taken inside it, briefly, by
    // SchreibeText.
    Sync::RegionLock sperre(&UmgebungIntern::SperreUmgebung());
    Text ressourcen = wert;
    std::string text = Schmal(wert);
    // A path that starts with a dot is tied to the working directory of this moment, so a later
    // change of directory does not move it. With "/arbeit" as working directory and "/" as
    // separator, "./daten" becomes "/arbeit/daten" and "../daten" becomes "/arbeit/../daten". If
    // the working directory is unknown, the text is kept as given.
    if (!text.empty() && text[0] == '.') {
        std::string arbeit = Plattform::GibArbeitsverzeichnis();
        if (!arbeit.empty()) {
            if (text.size() > 1 && text[1] == '.')
                ressourcen = AlsKernText(arbeit + kTrenner + text);
            else
                ressourcen = AlsKernText(arbeit + text.substr(1));
        }
    }
    // The field has to be written before LiesProfil runs, so that the reading finds the new
    // directory. It keeps the new value even when that reading fails; the failure is then only
    // reported as a warning and the flag is left as it was.
    SchreibeText(t.m_strRessourcen, ressourcen);
    if (LiesProfil(Umgebung::m_eTextType, 1))
        UmgebungIntern::s_bProfilGelesen.store(true, std::memory_order_release);
    else
        Umgebung::Warnung(nullptr, Text(Umgebungsmeldung::kRessourcenFehler) + wert,
                          Umgebungsmeldung::kTitelRessourcenFehler, 0);
}

namespace {

// Writing this setting adds to it instead of replacing it. After "a" and then "b" the field holds
// "a;b"; an empty text clears the list. To replace the list, write an empty text first and then
// the new value.
void SetzeProfile(Text const& wert)
{
    Text& feld = Umgebung::Texte().m_strProfile;
    Text profile = UmgebungIntern::LiesText(feld);
    if (wert.size() == 0)
        profile = Text();
    else if (profile.size() == 0)
        profile = wert;
    else
        profile += Text(";") + wert;
    UmgebungIntern::SchreibeText(feld, profile);
    // Every write, also of the same value, ends the use of earlier profiles.
    GibProfilpfaddienste()->MeldeAenderung();
}

} // namespace

// Hyphens and case are dropped before comparing, so "iso-8859-1" becomes "ISO88591" and
// "Windows-1252" becomes "WINDOWS1252". An unknown name yields the standard encoding with bekannt
// set to false, which lets a caller tell a fallback from a real match.
eKodierung UmgebungIntern::KodierungAusName(std::string name, bool& bekannt)
{
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    name = Grossbuchstaben(name);
    bekannt = true;
    if (name == "ISO88591" || name == "ISOLATIN1")
        return kod_isolatin1;
    if (name == "WINDOWS1252" || name == "CP1252")
        return kod_windows1252;
    if (name == "UTF8")
        return kod_utf8;
    bekannt = false;
    return Umgebung::m_eStandardKodierung;
}

namespace {

// The words of the configuration file ("epsg", "urn", in any case, with or
// without the colon) name the two forms; any other text is a prefix of its own.
Text SRSPraefixAus(Text const& wert)
{
    std::string wort = Kleinbuchstaben(Schmal(wert));
    // For a text of blanks only, the search gives npos and this erase empties the string. In the
    // next line npos + 1 wraps to 0, so that erase is valid on the empty string as well.
    wort.erase(0, wort.find_first_not_of(" \t"));
    wort.erase(wort.find_last_not_of(" \t") + 1);
    // " EPSG: " is trimmed and lowered to "epsg:" and gives the fixed prefix. A text that matches
    // neither word is returned as it came in, with its case and blanks, because the trimmed copy
    // serves the comparison only.
    if (wort == "epsg" || wort == "epsg:")
        return TextEpsgPraefix();
    if (wort == "urn" || wort == "urn:")
        return Text("urn:");
    return wert;
}

} // namespace

template <>
void Umgebung::SetzeEinstellung<Text>(eEinstellung e, Text const& wert)
{
    PruefeTyp(e, typ_string);
    // Also for texts: a value set before the first kernel object would otherwise
    // be reset by the reading of the configuration at the start.
    UmgebungIntern::SichereProfil();
    Textwerte& t = Texte();
    switch (e) {
    case es_XMLSchema:
        UmgebungIntern::SchreibeText(t.m_strXMLSchema, wert);
        break;
    case es_Referenzpraefix:
        UmgebungIntern::SchreibeText(t.m_strURNPrefix, wert);
        break;
    case es_SRSPraefix:
        UmgebungIntern::SchreibeText(t.m_strSRSPrefix, SRSPraefixAus(wert));
        break;
    case es_Fachbedeutungen:
        UmgebungIntern::SchreibeText(t.m_strFbliste, wert);
        break;
    case es_FbFehlerbehandlung:
        // Only "einfach", in any case, switches the simple check on. Any other text, a misspelt
        // one included, selects the complete check without a message.
        m_bValidateFbSimple = Kleinbuchstaben(Schmal(wert)) == "einfach";
        break;
    case es_Ressourcen:
        UmgebungIntern::SetzeRessourcen(wert);
        break;
    case es_Geometrieformat:
        m_bGeoKomp = Kleinbuchstaben(Schmal(wert)) == "kompakt";
        break;
    case es_ReleaseDatum:
    case es_ReleaseVersion:
    case es_SchemaDBVersion:
    case es_SchemaDBName:
    case es_Textformat:
    case es_HerstellungsDatum:
    case es_BibliotheksVersion:
        // No break is needed after this call, because the function is declared noreturn and
        // control cannot run on into the next case.
        WirfNichtZurLaufzeit(e);
    case es_Profile:
        SetzeProfile(wert);
        break;
    case es_ProfilNamensraum:
        UmgebungIntern::SchreibeText(t.m_strProfilNamensraum, wert);
        break;
    case es_Protokoll:
        UmgebungIntern::SchreibeText(t.m_strProtokoll, wert);
        break;
    case es_GDAL_DATA:
        UmgebungIntern::SchreibeText(t.m_strGdalData, wert);
        break;
    case es_BenutzerKonfiguration:
        UmgebungIntern::SchreibeText(t.m_strUserConfig, wert);
        break;
    case es_Dokumentation:
        UmgebungIntern::SchreibeText(t.m_strDocumentation, wert);
        break;
    case es_PlattformKodierung: {
        bool bekannt;
        // An unknown name is not reported here: the call then returns the standard encoding, and
        // that replaces the value set before. The flag is taken only because the function requires
        // it.
        m_ePlattformKodierung = UmgebungIntern::KodierungAusName(Schmal(wert), bekannt);
        break;
    }
    case es_OrdnerGitterdateien:
        UmgebungIntern::SchreibeText(t.m_strNadGrids, wert);
        break;
    case es_Gitterdatei:
        UmgebungIntern::SetzeGitterdateien(wert);
        break;
    default:
        break;
    }
}

template <>
void Umgebung::SetzeEinstellung<int>(eEinstellung e, int const& wert)
{
    PruefeTyp(e, typ_integer);
    UmgebungIntern::SichereProfil();
    switch (e) {
    case es_pCTEZeilenlaenge:
        m_nCharPerCTELine = static_cast<unsigned int>(wert);
        break;
    case es_AufrufprotokollEbene:
        m_nLogLevel = wert;
        break;
    case es_SpeicherverbrauchEbene:
        m_nStatLevel = wert;
        break;
    case es_TimeoutFaktor:
        m_nTimeoutFactor = static_cast<unsigned int>(wert);
        break;
    case es_AnzahlThreads:
        // Negative stores 0, which reads back as -1. Zero asks for as many threads as there are
        // processors, and that count is stored, so it does not read back as 0. From 64 on the
        // current m_nMaxThreads is stored; 8 is stored as 8.
        if (wert < 0)
            m_nNumThreads = 0;
        else if (wert == 0)
            m_nNumThreads = number_of_processors();
        else if (wert > 63)
            m_nNumThreads = m_nMaxThreads.load();
        else
            m_nNumThreads = static_cast<unsigned int>(wert);
        break;
    case es_MaxThreads:
        throw FehlerSchreiben(Text(Umgebungsmeldung::kEigenschaft) + Name(e) +
                                  Text(Umgebungsmeldung::kNichtAenderbar),
                              at_SchreibenVerboten, mt_fehler, nullptr);
    case es_MaxKanal:
        m_nMaxChannel = static_cast<unsigned int>(wert);
        break;
    case es_StandardKanal:
        // Accepts 1 to 65534. Values outside, such as 0 or 65535, fall back to the standard
        // channel without an error, so a caller who needs to know must read the setting back.
        m_nStdChannel =
            wert <= 0 || wert >= 65535 ? Grundwert::kStandardkanal : static_cast<unsigned int>(wert);
        break;
    case es_KanalTimeout:
        m_nChannelTimeout = static_cast<unsigned int>(wert);
        break;
    case es_MaxEntpackfaktor:
        // Zero is kept as a value of its own here and only a negative number restores the default.
        // es_MaxAntwort below differs: there zero restores the default too.
        m_nMaxEntpackfaktor = wert < 0 ? Grundwert::kEntpackfaktor : static_cast<unsigned int>(wert);
        break;
    case es_MaxAntwort:
        m_nMaxAntwort = wert <= 0 ? Grundwert::kMaxAntwort : static_cast<unsigned int>(wert);
        break;
    default:
        break;
    }
}

template <>
void Umgebung::SetzeEinstellung<bool>(eEinstellung e, bool const& wert)
{
    PruefeTyp(e, typ_boolean);
    UmgebungIntern::SichereProfil();
    // es_Entwickler has to be switched on before this setting can be written; in the opposite
    // order the write throws. Reading it is possible at any time, since the getter has no such
    // test.
    if (e == es_ExpressGeometrieformat && !m_bDeveloper)
        WirfNichtZurLaufzeit(e);
    if (e == es_Exportmodell) {
        m_eExportModel = wert ? mod_uml : mod_express;
        return;
    }
    if (std::atomic<bool>* mitglied = BoolMitglied(e))
        *mitglied = wert;
}

// The two accuracies live behind their own access functions, not in members of this class, so the
// getter and this setter only pass values through. The text getter asks the same functions.
template <>
void Umgebung::SetzeEinstellung<double>(eEinstellung e, double const& wert)
{
    PruefeTyp(e, typ_double);
    UmgebungIntern::SichereProfil();
    if (e == es_Vergleichsgenauigkeit)
        SetzeGenauigkeitsschranke(wert);
    else if (e == es_Koordinatengenauigkeit)
        SetzeGenauigkeitKoordinaten(wert);
}

// ------------------------------------------------------------ grid files

namespace {

eKoordRefSys LoeseSystem(std::string const& text)
{
    // Tries four readings of the text in turn: as given, with the EPSG prefix, with the URN
    // prefix, and as a bare number. Each step runs only while krs is still undefined, so an
    // earlier match wins over a later one.
    ServiceContainer& container = UmgebungIntern::Container();
    eKoordRefSys krs = krs_undefiniert;
    container.GibKoordRefSys(AlsKernText(text), krs);
    if (krs == krs_undefiniert)
        container.GibKoordRefSys(TextEpsgPraefix() + AlsKernText(text), krs);
    if (krs == krs_undefiniert)
        container.GibKoordRefSys(TextUrnPraefix() + AlsKernText(text), krs);
    // The text form of this setting writes codes: a code of a system the tables
    // name reads back as that system, height systems and state-specific ones
    // included, which have no "EPSG:" name.
    int code = 0;
    // A number is accepted only if the tables have a name for it. Without that test, any integer
    // cast to eKoordRefSys would pass as a known system.
    if (krs == krs_undefiniert && Zahlform::LiesGanzzahl(text, code) &&
        container.GibNameZuCode(static_cast<eKoordRefSys>(code)).size() != 0)
        krs = static_cast<eKoordRefSys>(code);
    return krs;
}

// Splits at every separator and keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece. The result is therefore never empty, and callers have to skip empty
// pieces themselves.
std::vector<std::string> Teile(std::string const& text, char trenner)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (true) {
        std::size_t ende = text.find(trenner, anfang);
        teile.push_back(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        if (ende == std::string::npos)
            break;
        anfang = ende + 1;
    }
    return teile;
}

// An empty path counts as missing, and the error code keeps exists() from throwing, so a path that
// cannot be examined counts as missing too.
bool Existiert(std::string const& pfad)
{
    std::error_code fehler;
    return !pfad.empty() && std::filesystem::exists(pfad, fehler);
}

void MeldeUngueltig(std::string const& eintrag, char const* was)
{
    Umgebung::Melde(-1, AlsKernText(eintrag + was), mt_warnung, pt_meldungen);
}

// Splits the setting's text into entries "source@target[@file]". Entries are
// separated by "&" (as the text form writes them) or by ","; a piece without "@"
// after an entry with a file continues that entry's file list, so that a list
// "a,b" of one entry reads back as such.
std::vector<std::string> Eintraege(std::string const& text)
{
    std::vector<std::string> eintraege;
    bool letzterMitDatei = false;
    for (std::string const& gruppe : Teile(text, '&'))
        for (std::string const& stueck : Teile(gruppe, ',')) {
            if (stueck.empty())
                continue;
            // For "1@2@a,b" the piece "b" has no "@" and follows an entry with a file, so the part
            // of that entry up to its last "@" is put in front, which gives "1@2@b". The new entry
            // has a file as well, so the state stays true and a third file would continue the same
            // way.
            if (stueck.find('@') == std::string::npos && letzterMitDatei) {
                eintraege.push_back(eintraege.back().substr(0, eintraege.back().rfind('@') + 1) + stueck);
                continue;
            }
            eintraege.push_back(stueck);
            // Two "@" mean that the entry names a file. After an entry without one, a piece
            // without "@" cannot be a further file; it is kept as an entry of its own and later
            // reported as invalid.
            letzterMitDatei = std::count(stueck.begin(), stueck.end(), '@') == 2;
        }
    return eintraege;
}

} // namespace

// Changes the table entry by entry and does not replace it as a whole. Pairs the text does not
// mention keep their files, a pair without a file is removed, and an empty text clears everything.
// An invalid entry is reported and skipped, while the entries before and after it still take
// effect.
void UmgebungIntern::SetzeGitterdateien(Text const& wert)
{
    auto& tabelle = Container().Gitterdateien();
    std::string text = Schmal(wert);
    // Cached spatial references carry the grids of the old table: every change
    // empties the transformer's caches first.
    if (text.empty()) {
        // Emptying the transformer's caches costs later lookups, so it is left out when the table
        // has nothing to lose.
        if (!tabelle.empty())
            GibGeometriedienste()->LeereTransformiererCache();
        tabelle.clear();
        return;
    }
    std::string ordner = Schmal(LiesText(Umgebung::Texte().m_strNadGrids));
    for (std::string const& eintrag : Eintraege(text)) {
        std::vector<std::string> teile = Teile(eintrag, '@');
        if (teile.size() != 2 && teile.size() != 3) {
            MeldeUngueltig(eintrag, Umgebungsmeldung::kUngueltigeSysteme);
            continue;
        }
        eKoordRefSys quelle = LoeseSystem(teile[0]);
        eKoordRefSys ziel = LoeseSystem(teile[1]);
        if (quelle == krs_undefiniert || ziel == krs_undefiniert) {
            MeldeUngueltig(eintrag, Umgebungsmeldung::kUngueltigeSysteme);
            continue;
        }
        std::string datei = teile.size() == 3 ? Schmal(AlsKernText(teile[2]).trim('\0')) : std::string();
        // The name is tried as given first and only then inside the configured folder, so a file
        // found directly wins. With folder "/gitter" and the name "x.gsb" the second try is
        // "/gitter/x.gsb"; the separator is added only if the folder does not end in one.
        if (!datei.empty() && !Existiert(datei) && !ordner.empty())
            datei = ordner + (IstTrenner(ordner.back()) ? "" : std::string(1, kTrenner)) + datei;
        if (!datei.empty() && !Existiert(datei)) {
            MeldeUngueltig(eintrag, Umgebungsmeldung::kUngueltigeGitterdatei);
            continue;
        }
        // The key is ordered: source to target and target to source are two separate entries, each
        // with its own files.
        ServiceContainer::Systempaar schluessel(quelle, ziel);
        auto it = tabelle.find(schluessel);
        if (it == tabelle.end()) {
            if (!datei.empty()) {
                GibGeometriedienste()->LeereTransformiererCache();
                tabelle.emplace(schluessel, AlsKernText(datei));
            }
        } else if (datei.empty()) {
            // A known pair without a file drops all its files. That also allows a replacement in
            // one text: "1@2&1@2@b" first removes the pair and then adds it again with "b" alone.
            GibGeometriedienste()->LeereTransformiererCache();
            tabelle.erase(it);
        } else {
            std::vector<std::string> liste = Teile(Schmal(it->second), ',');
            // A file already in the list is not added twice, and in that case the caches are left
            // alone because nothing changes. Otherwise the file goes to the end, so the list keeps
            // the order in which files were given.
            if (std::find(liste.begin(), liste.end(), datei) == liste.end()) {
                GibGeometriedienste()->LeereTransformiererCache();
                it->second = AlsKernText(Schmal(it->second) + "," + datei);
            }
        }
    }
}

Text UmgebungIntern::GibGitterdateien()
{
    std::string text;
    // Writes the form that SetzeGitterdateien can read back. A pair 1, 2 with the files "a,b" and
    // a pair 3, 4 with "c" give "1@2@a,b&3@4@c". The "&" separates pairs because the comma is
    // already used inside a file list.
    for (auto const& [paar, dateien] : Container().Gitterdateien()) {
        if (!text.empty())
            text += '&';
        text += std::to_string(static_cast<int>(paar.first)) + "@" +
            std::to_string(static_cast<int>(paar.second)) + "@" + Schmal(dateien);
    }
    return AlsKernText(text);
}

// ------------------------------------------------------ named getters and setters

bool Umgebung::GibErweiterungen()
{
    int8_t const lauf = Laufmodus::Aktuell().nErweiterungen;
    // The current run mode can override the setting: a negative value means no override and the
    // stored flag counts, 0 means off, and any other value means on. Writing es_Erweiterungen
    // therefore has no visible effect here while an override is in force.
    return lauf < 0 ? m_bExtension.load() : lauf != 0;
}

namespace {

// Reads the configuration first (when it has not been read), so that its
// reading cannot undo the value later.
template <class T>
void SetzeNachStart(std::atomic<T>& mitglied, T wert)
{
    UmgebungIntern::SichereProfil();
    mitglied = wert;
}

} // namespace

void Umgebung::AktiviereErweiterungen()
{
    SetzeNachStart(m_bExtension, true);
}
void Umgebung::DeaktiviereErweiterungen()
{
    SetzeNachStart(m_bExtension, false);
}
void Umgebung::SetzeNebenlaeufigkeit(bool an)
{
    SetzeNachStart(m_bThreading, an);
}
void Umgebung::SetzeFachbedeutungslistenmeldung(bool an)
{
    SetzeNachStart(m_bFbListValidate, an);
}
void Umgebung::SetzeSchluesseltabellenpruefung(bool an)
{
    SetzeNachStart(m_bValidateKeyTable, an);
}
void Umgebung::SetzeSchluesseltabelleneinbettung(bool an)
{
    SetzeNachStart(m_bEmbedKeytable, an);
}
void Umgebung::SetzeXMLSchemavalidierung(bool an)
{
    SetzeNachStart(m_bXMLSchemaValidierung, an);
}
void Umgebung::SetzeVerschmelzungSymbolischeObjekte(bool an)
{
    SetzeNachStart(m_bDomainMerge, an);
}
void Umgebung::SetzeKennungKorrektur(bool an)
{
    SetzeNachStart(m_bIDFix, an);
}

void Umgebung::SetzeAufrufprotokollierung(bool an, int stufe)
{
    // As in SetzeNachStart, the configuration is read first so that its values cannot replace
    // these later. The switch and its level are two separate atomics, so another thread may
    // briefly see the new switch with the old level.
    UmgebungIntern::SichereProfil();
    m_bLogging = an;
    m_nLogLevel = stufe;
}

void Umgebung::ProtokolliereSpeicherverbrauch(bool an, int stufe)
{
    UmgebungIntern::SichereProfil();
    m_bMemStat = an;
    m_nMemLevel = stufe;
}

void Umgebung::ProtokolliereStatistik(bool an, int stufe)
{
    UmgebungIntern::SichereProfil();
    m_bStatistic = an;
    m_nStatLevel = stufe;
}

void Umgebung::ProtokolliereVerdilObjekte(bool an, unsigned int anzahl)
{
    UmgebungIntern::SichereProfil();
    m_bMemHole = an;
    m_nMemHoleReportSize = anzahl;
}

void Umgebung::SchreibeVerdilObjekte(unsigned int anzahl, bool leer)
{
    // A count of 0 means "use the count stored by ProtokolliereVerdilObjekte", so 0 cannot be used
    // to ask for an empty report.
    VerdilObjekt::Report(anzahl == 0 ? m_nMemHoleReportSize.load() : anzahl, leer);
}

Text Umgebung::GibXMLSchemaVerzeichnis()
{
    return GibEinstellung<Text>(es_XMLSchema);
}
void Umgebung::SetzeXMLSchemaVerzeichnis(Text const& t)
{
    SetzeEinstellung<Text>(es_XMLSchema, t);
}
Text Umgebung::GibFbVerzeichnis()
{
    return GibEinstellung<Text>(es_Fachbedeutungen);
}
void Umgebung::SetzeFbVerzeichnis(Text const& t)
{
    SetzeEinstellung<Text>(es_Fachbedeutungen, t);
}
Text Umgebung::GibRessourcenVerzeichnis()
{
    return GibEinstellung<Text>(es_Ressourcen);
}
void Umgebung::SetzeRessourcenVerzeichnis(Text const& t)
{
    SetzeEinstellung<Text>(es_Ressourcen, t);
}
Text Umgebung::GibSRSPraefix()
{
    return GibEinstellung<Text>(es_SRSPraefix);
}
void Umgebung::SetzeSRSPraefix(Text const& t)
{
    SetzeEinstellung<Text>(es_SRSPraefix, t);
}
Text Umgebung::GibURNPraefix()
{
    return GibEinstellung<Text>(es_Referenzpraefix);
}
void Umgebung::SetzeURNPraefix(Text const& t)
{
    SetzeEinstellung<Text>(es_Referenzpraefix, t);
}

void Umgebung::SetzeFachbedeutungspruefung(bool einfach)
{
    // Goes through the text setting instead of writing the flag, so the words here must match
    // those the setter understands. Anything but "einfach" would select the complete check.
    SetzeEinstellung<Text>(es_FbFehlerbehandlung, Text(einfach ? "einfach" : "komplett"));
}

bool Umgebung::GibFachbedeutungspruefung()
{
    return Kleinbuchstaben(Schmal(GibEinstellung<Text>(es_FbFehlerbehandlung))) == "einfach";
}

Text::eStringType Umgebung::GibTextTyp()
{
    // The returned text is dropped on purpose: the call is made because it reads the configuration
    // if that is still to be done, and that reading may set m_eTextType. Without it the first
    // caller could get the value from before the reading.
    GibEinstellung<Text>(es_Textformat);
    return m_eTextType;
}

Text Umgebung::GibPfadTrenner()
{
    // The text is built from a narrow or a wide string to match the current text type, so that
    // joining it to other texts does not mix the two kinds. GibZeilenumbruch does the same.
    return m_eTextType == Text::eString ? Text(std::string(1, kTrenner))
                                        : Text(std::wstring(1, static_cast<wchar_t>(kTrenner)));
}

Text Umgebung::GibZeilenumbruch()
{
    return m_eTextType == Text::eString ? Text(std::string("\n")) : Text(std::wstring(L"\n"));
}

double Umgebung::GibVergleichsgenauigkeit()
{
    return GibEinstellung<double>(es_Vergleichsgenauigkeit);
}
void Umgebung::SetzeVergleichsgenauigkeit(double d)
{
    SetzeEinstellung<double>(es_Vergleichsgenauigkeit, d);
}
void Umgebung::SetzeKoordinatengenauigkeit(double d)
{
    SetzeEinstellung<double>(es_Koordinatengenauigkeit, d);
}

double Umgebung::GibKoordinatengenauigkeit(eKoordRefSys krs)
{
    double genauigkeit = GibEinstellung<double>(es_Koordinatengenauigkeit);
    // Geographic systems count in degrees, so the configured value is scaled down by a million. A
    // setting of 0.001 gives 0.001 for a projected system and 1e-9 for a geographic one.
    return IstGeographisch(krs) ? genauigkeit * 1e-6 : genauigkeit;
}

double Umgebung::GibLaengenmassstab(eKoordRefSys krs)
{
    return IstGeographisch(krs) ? 1e-6 : 1.0;
}

double Umgebung::GibLaengengenauigkeit(eKoordRefSys krs)
{
    // The fixed numbers are lower limits: a configured bound of 0 still gives 1e-6, or 1e-12 for
    // geographic systems, while a bound of 0.0001 is larger than both and is used as it is.
    return std::max(ErfrageGenauigkeitsschranke(), IstGeographisch(krs) ? 1e-12 : 1e-6);
}

eGeoFormat Umgebung::GibGeometrieformat()
{
    return GibKompakteGeometrie() ? gf_kompakt : gf_viakat;
}

Text Umgebung::GibSchemaDBName()
{
    return GibEinstellung<Text>(es_SchemaDBName);
}
Text Umgebung::GibDatenbankKennwort()
{
    return UmgebungIntern::LiesText(Texte().m_strDatenbankKennwort);
}
void Umgebung::SetzeDatenbankKennwort(Text const& kennwort)
{
    // The password has no case among the numbered text settings, so this setter has to read the
    // configuration itself before it writes; otherwise a later first reading could replace the
    // value.
    UmgebungIntern::SichereProfil();
    UmgebungIntern::SchreibeText(Texte().m_strDatenbankKennwort, kennwort);
}
Text Umgebung::GibSchemaDBVersion()
{
    return GibEinstellung<Text>(es_SchemaDBVersion);
}
Text Umgebung::GibModell()
{
    // This and the following schema queries are answered by the schema service, not from the
    // stored texts, and have no setter here.
    return GibSchemadienste()->GibModell();
}
Text Umgebung::GibXmlNs()
{
    return GibSchemadienste()->GibXmlNs();
}
Text Umgebung::GibXmlUri()
{
    return GibSchemadienste()->GibXmlUri();
}
Text Umgebung::GibMetadatenKnoten()
{
    return GibSchemadienste()->GibMetadatenKnoten();
}
Text Umgebung::GibExpressVersion()
{
    return GibSchemadienste()->GibExpressVersion();
}
Text Umgebung::GibVERDILReleaseDatum()
{
    return GibEinstellung<Text>(es_ReleaseDatum);
}
Text Umgebung::GibVERDILReleaseVersion()
{
    return GibEinstellung<Text>(es_ReleaseVersion);
}
Text Umgebung::GibVERDILReleaseVersionURL()
{
    return Text(kReleaseURL);
}

// ------------------------------------------------------ shared stores

bool Umgebung::GibKompakteGeometrie()
{
    // The setting reads as one of two fixed texts, which the flag chooses:
    // asked for every object of a load, so without building the text.
    UmgebungIntern::SichereProfil();
    // Has to agree with the es_Geometrieformat case of the text getter, which chooses its text by
    // the same flag. If that setting ever gains a third form, this shortcut must change with it.
    return m_bGeoKomp;
}

void Umgebung::SpeichereKompakteGeometrie(bool kompakt)
{
    // The setter compares the lowered text with "kompakt", so TextKompakt() has to yield that word
    // in some case; with any other word this call would store false.
    SetzeEinstellung<Text>(es_Geometrieformat, kompakt ? TextKompakt() : TextViakat());
}

bool Umgebung::TesteKorrektur(unsigned int const& maske)
{
    // True as soon as one bit is shared, not only when all are set: stored 6 and mask 3 share bit
    // 2 and give true. A mask of 0 gives false.
    return (m_nAutoCorrect & maske) != 0;
}

bool Umgebung::ccmp::operator()(char const* a, char const* b) const
{
    // Compares characters, not addresses, so a container using this order finds an entry from any
    // buffer with the same text. Both pointers must be non-null, as strcmp requires.
    return std::strcmp(a, b) < 0;
}

bool Umgebung::lessCaseConditional::operator()(Text const& a, Text const& b) const
{
    // The order depends on a flag that can differ between calls. A container sorted with it must
    // not hold entries while the flag changes, because its existing order would no longer match
    // the comparison and lookups could miss.
    return m_bXmlIdCaseInsensitive ? a.stricmp(b) < 0 : a < b;
}

UmgebungIntern::Stringpool& UmgebungIntern::Pool()
{
    static Stringpool* pool = new Stringpool; // lives to the end: the exit clean-up empties it
    return *pool;
}

namespace {

// Code lists intern and release their strings on any thread that loads, copies
// or destroys one, so every change of the pool takes this lock.
std::mutex& Poolsperre()
{
    static std::mutex* sperre = new std::mutex; // outlives the exit clean-up, like the pool
    return *sperre;
}

} // namespace

// Returns the shared pointer for a text and counts its users. The result can differ from s, so
// callers must keep the returned pointer. Each call that returns a pointer is to be matched by one
// L_Text.
char const* Umgebung::S_Text(char const* s, bool statisch)
{
    if (s == nullptr)
        return nullptr;
    std::lock_guard<std::mutex> sperre(Poolsperre());
    UmgebungIntern::Stringpool& pool = UmgebungIntern::Pool();
    auto it = pool.find(s);
    if (it != pool.end()) {
        // The sign records ownership and the amount counts users: 3 means three users of a copy
        // the pool made, -2 means two users of a caller's static string. The count moves away from
        // zero either way. The first call decides the ownership; statisch is ignored for a text
        // already present.
        it->second += it->second < 0 ? -1 : 1;
        return it->first;
    }
    if (statisch) {
        // The pool stores the caller's pointer itself, without a copy. The string has to stay
        // valid and unchanged for as long as the entry exists, which a string literal does.
        pool.emplace(s, -1);
        return s;
    }
    std::size_t laenge = std::strlen(s) + 1;
    char* kopie = new char[laenge];
    std::memcpy(kopie, s, laenge);
    pool.emplace(kopie, 1);
    return kopie;
}

// Gives back one use taken by S_Text. The entry is looked up by content, so any pointer to an
// equal text releases it. A null pointer or a text the pool does not hold is ignored.
void Umgebung::L_Text(char const* s)
{
    if (s == nullptr)
        return;
    std::lock_guard<std::mutex> sperre(Poolsperre());
    UmgebungIntern::Stringpool& pool = UmgebungIntern::Pool();
    auto it = pool.find(s);
    if (it == pool.end())
        return;
    if (it->second > 0) {
        if (--it->second == 0)
            delete[] it->first;
    } else {
        // A static string's count climbs back towards zero, from -2 to -1 to 0. At zero the entry
        // is removed below, but the characters are not freed because they do not belong to the
        // pool.
        ++it->second;
    }
    if (it->second == 0)
        pool.erase(it);
}

void Umgebung::ClearPoolString()
{
    // Acts only when the exit flag stands at 2, and sets it to 3 at the end, so a repeated call
    // does nothing. All entries go, whatever their counts, so pointers to copies made by S_Text
    // must not be used after this.
    if (m_nExitFlag != 2)
        return;
    std::lock_guard<std::mutex> sperre(Poolsperre());
    UmgebungIntern::Stringpool& pool = UmgebungIntern::Pool();
    // The iterator is invalid once its entry has been erased, so each round starts again at
    // begin() until the pool is empty.
    for (auto it = pool.begin(); it != pool.end(); it = pool.begin()) {
        // Pointer and ownership are taken out before the erase, since the entry cannot be read
        // afterwards. Freeing the characters last means the pool holds no key whose text is
        // already gone.
        char const* s = it->first;
        bool eigen = it->second > 0;
        pool.erase(it);
        if (eigen)
            delete[] s;
    }
    m_nExitFlag = 3;
}

} // namespace Verdil
