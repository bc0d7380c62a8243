// The header of a CTE file: FILE_DESCRIPTION, FILE_NAME and FILE_SCHEMA in this
// order, the schema version found among the schema identifiers, and the
// accessors through which the fields are served as metadata.
#include "Ausnahme.h"
#include "CTEEingabeKonverter.h"
#include "Dateihilfen.h"
#include "Eingabe.h"
#include "Umgebung.h"
#include "io/CTELeser.h"
#include "io/CTELesermeldungen.h"
#include "io/CTEMeldungen.h"

#include <initializer_list>
#include <string>

namespace Verdil {

namespace M = CTELesermeldung;

namespace {

// One field of a header entity: a string or a string list.
struct Feld {
    char const* name;
    Text* text;
    Liste<Text>* liste;
    bool melden; // report faults of the escapes
};

Text Verbinde(char const* a, char const* b, char const* c, char const* d = "", char const* e = "")
{
    return Text(a) + Text(b) + Text(c) + Text(d) + Text(e);
}

// The identifier upper-cased with leading blanks removed; the rest after
// "VIAKAT" when it begins so, else false.
bool VersionsRest(Text const& kennung, Text& rest)
{
    std::string s = kennung.upper().AlsString();
    std::size_t const anfang = s.find_first_not_of(' ');
    s.erase(0, anfang == std::string::npos ? s.size() : anfang);
    std::size_t const laenge = sizeof M::kSchemakennung - 1;
    if (s.compare(0, laenge, M::kSchemakennung) != 0)
        return false;
    rest = Text(s.substr(laenge));
    return true;
}

bool Kopiere(Liste<Text> const& quelle, Liste<Text>& ziel)
{
    ziel.clear();
    for (Text const& t : quelle)
        ziel.push_back(t);
    return ziel.size() != 0;
}

bool Kopiere(Text const& quelle, Text& ziel)
{
    ziel = quelle;
    return ziel.size() != 0;
}

} // namespace

bool CTELeser::Erwarte(char c, Text const& meldung, bool& gueltig)
{
    if (!gueltig)
        return false;
    gueltig = m_Tok.Trim() == c;
    if (!gueltig)
        Fehler(meldung, mt_fehler);
    return gueltig;
}

bool CTELeser::FindeEntity(char const* name)
{
    return m_Tok.ReadNext(name) || m_Tok.ReadUpTo(name);
}

bool CTELeser::ReadHeader(bool)
{
    bool gueltig = true;
    // Without its opening statements the input is no clear-text file at all: a
    // header that counted as valid let it load as an empty dataset.
    if (!m_Tok.ReadNext(CTEMeldung::kZeileAnfang) || !m_Tok.ReadNext(CTEMeldung::kZeileHeader)) {
        Fehler(Text(M::kKeinEinfuehrung), mt_fehler);
        return false;
    }

    // Reads one entity's body: "(" fields separated by "," ")" ";". nachFeldern
    // runs after the last field was read.
    auto entity = [&](char const* name, std::initializer_list<Feld> felder, auto nachFeldern) {
        if (!gueltig || !FindeEntity(name))
            return;
        if (!Erwarte('(', Verbinde(M::kOeffnend, name, M::kEntityImHeader), gueltig))
            return;
        std::size_t i = 0;
        for (Feld const& feld : felder) {
            if (feld.liste != nullptr)
                gueltig = m_Tok.ExtractStringList(*feld.liste);
            else
                m_Tok.ExtractString(*feld.text, true, feld.melden);
            if (!gueltig) {
                Fehler(Verbinde(M::kFehlerIn, name, ".", feld.name, M::kImHeader), mt_fehler);
                return;
            }
            if (++i < felder.size() &&
                !Erwarte(',', Verbinde(M::kKomma, name, ".", feld.name, M::kImHeader), gueltig))
                return;
        }
        nachFeldern();
        if (Erwarte(')', Verbinde(M::kSchliessend, name, M::kEntityImHeader), gueltig))
            Erwarte(';', Verbinde(M::kSemikolon, name, M::kEntityImHeader), gueltig);
    };
    auto nichts = [] {};

    entity(M::kFileDescription,
           {{"DESCRIPTION", nullptr, &m_Beschreibung, true},
            {"IMPLEMENTATION_LEVEL", &m_strImplementierung, nullptr, true}},
           nichts);
    entity(M::kFileName,
           {{"NAME", &m_strName, nullptr, false},
            {"TIME_STAMP", &m_strZeitstempel, nullptr, true},
            {"AUTHOR", nullptr, &m_Autoren, true},
            {"ORGANIZATION", nullptr, &m_Organisationen, true},
            {"PREPROCESSOR_VERSION", &m_strPraeprozessor, nullptr, true},
            {"ORIGINATING_SYSTEM", &m_strSystem, nullptr, true},
            {"AUTHORIZATION", &m_strAutorisierung, nullptr, true}},
           nichts);
    entity(M::kFileSchema, {{"SCHEMA_IDENTIFIERS", nullptr, &m_SchemaKennungen, true}}, [&] {
        // Every identifier is tried; the last usable one sets the version.
        bool treffer = false;
        for (Text const& kennung : m_SchemaKennungen) {
            Text rest;
            int haupt, unter, entwicklung, code;
            if (VersionsRest(kennung, rest) && m_K.GetVersion(haupt, unter, entwicklung, code, rest)) {
                m_K.SetVersion(haupt, unter, entwicklung, kennung.AlsString().c_str());
                treffer = true;
            }
        }
        if (!treffer) {
            Fehler(Text(M::kKeineVersion), mt_fehler);
            gueltig = false;
        }
        m_K.SetFblVersion(m_K.m_nFblSetups == 0);
        m_K.SetProfil(m_K.m_nProfilSetups == 0);
    });

    if (!gueltig)
        Fehler(Text(M::kHeaderFehlerhaft), mt_fehler);
    if (!m_Tok.ReadUpTo(CTEMeldung::kZeileEndsec) || !m_Tok.ReadNext(CTEMeldung::kZeileData))
        Fehler(Text(M::kKeinDataTeil), mt_fehler);
    return gueltig;
}

bool CTELeser::HeaderLaden(bool r)
{
    Eingabe* eingabe = m_Tok.GibEingabe();
    if (eingabe == nullptr)
        return true;
    Text const beschreibung = eingabe->GibBeschreibung();
    // A channel that cannot be opened, or a file channel over no file, has no
    // header to read; other channels (text buffers) describe themselves by
    // their class and are read all the same.
    bool offen = true;
    try {
        eingabe->Schliesse();
        eingabe->Oeffne();
        offen = file_exists(beschreibung) || !eingabe->IstBeendet();
    } catch (Ausnahme const&) {
        offen = false;
    }
    if (!offen) {
        Umgebung::Melde(-1, Text(M::kDatei) + beschreibung + Text(M::kDateiNichtGefunden), mt_warnung,
                        pt_meldungen);
        return false;
    }
    if (r) {
        Umgebung::Melde(-1, Text(), mt_info, pt_meldungen);
        Umgebung::Melde(-1, Text(M::kLogHeader) + beschreibung, mt_info, pt_meldungen);
        Umgebung::Melde(-1, Datum::Zeitstempel(), mt_info, pt_meldungen);
    }
    m_Tok.Zuruecksetzen();
    ReadHeader(r);
    eingabe->Schliesse();
    return true;
}

bool CTELeser::E_FDDescription(Liste<Text>& liste) const
{
    return Kopiere(m_Beschreibung, liste);
}
bool CTELeser::E_FDImplementationLevel(Text& text) const
{
    return Kopiere(m_strImplementierung, text);
}
bool CTELeser::E_FNName(Text& text) const
{
    return Kopiere(m_strName, text);
}
bool CTELeser::E_FNTimeStamp(Text& text) const
{
    return Kopiere(m_strZeitstempel, text);
}
bool CTELeser::E_FNAuthor(Liste<Text>& liste) const
{
    return Kopiere(m_Autoren, liste);
}
bool CTELeser::E_FNOrganization(Liste<Text>& liste) const
{
    return Kopiere(m_Organisationen, liste);
}
bool CTELeser::E_FNPreprocessorVersion(Text& text) const
{
    return Kopiere(m_strPraeprozessor, text);
}
bool CTELeser::E_FNOriginatingSystem(Text& text) const
{
    return Kopiere(m_strSystem, text);
}
bool CTELeser::E_FNAuthorization(Text& text) const
{
    return Kopiere(m_strAutorisierung, text);
}
bool CTELeser::E_FSSchemaIdentifiers(Liste<Text>& liste) const
{
    return Kopiere(m_SchemaKennungen, liste);
}

Version CTELeser::ErfrageVIAKATVersion()
{
    if (m_SchemaKennungen.size() == 0) {
        m_strVersionstext = Text(M::kKennungFehlt);
        return CTEEingabeKonverter::GibLeereVersion();
    }
    for (Text const& kennung : m_SchemaKennungen) {
        m_strVersionstext = kennung;
        Text rest;
        int haupt, unter, entwicklung, code;
        if (!VersionsRest(kennung, rest) || !m_K.GetVersion(haupt, unter, entwicklung, code, rest))
            continue;
        // Numbers the catalogue does not know count as unusable.
        Version* version = nullptr;
        try {
            version = Version::Erzeuge(haupt, unter, entwicklung);
        } catch (Ausnahme const&) {
            version = nullptr;
        }
        if (version == nullptr)
            continue;
        Version const ergebnis(*version);
        version->Vernichte();
        return ergebnis;
    }
    Fehler(Text(M::kKeineZulaessigeVersion), mt_fehler);
    if (m_strVersionstext.size() == 0)
        m_strVersionstext = Text(M::kVersionUnbekannt);
    return CTEEingabeKonverter::GibLeereVersion();
}

Text CTELeser::ErfrageVIAKATVersionString()
{
    if (m_strVersionstext.size() == 0)
        ErfrageVIAKATVersion();
    return m_strVersionstext;
}

} // namespace Verdil
