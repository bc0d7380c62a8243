#include "EingabeKonverter.h"

#include "AlsText.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "DateiEingabe.h"
#include "HttpEingabe.h"
#include "Dateihilfen.h"
#include "Datenbestand.h"
#include "Fachbedeutungsliste.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "io/CTEFormat.h"
#include "io/Konvertermeldungen.h"
#include "io/Konverterdienste.h"
#include "io/Symboltabelle.h"

#include <cctype>

namespace Verdil {

namespace M = Konvertermeldung;

EingabeKonverter::EingabeKonverter()
    : m_Version(Version::Leer()),
      m_eZielsystem(krs_undefiniert),
      m_nFortschritt(0),
      m_nFblSetups(0),
      m_nFblStatus(0),
      m_nProfilSetups(0),
      m_bKeinProfil(true),
      m_bZaehlen(false),
      m_bErzeugeReferenzierte(true),
      m_bVerschmelzen(Umgebung::GibVerschmelzungSymbolischeObjekte()),
      m_bProfilPruefen(false),
      m_bTransformieren(true)
{
}

void EingabeKonverter::PruefeDateieingabe(Eingabe* eingabe)
{
    if (eingabe == nullptr) {
        m_strLadefehler = Text(M::kKeineEingabe);
        throw FehlerOeffnen(m_strLadefehler, at_OeffnenVerboten, mt_fehler, this);
    }
    // A download that failed is no document of an unknown version either: the
    // caller learns why it failed.
    if (auto* http = dynamic_cast<HttpEingabe*>(eingabe); http != nullptr && !http->IstGueltig()) {
        m_strLadefehler = http->GibFehlermeldung();
        throw FehlerOeffnen(m_strLadefehler, at_OeffnenVerboten, mt_fehler, this);
    }
    auto* datei = dynamic_cast<DateiEingabe*>(eingabe);
    if (datei == nullptr || datei->IstGueltig())
        return;
    Text const name = datei->GibBeschreibung();
    m_strLadefehler = Text(M::kDatei) + name + Text(file_exists(name) ? M::kNichtLesbar : M::kNichtGefunden);
    throw FehlerOeffnen(m_strLadefehler, at_OeffnenVerboten, mt_fehler, this);
}

EingabeKonverter::EingabeKonverter(EingabeKonverter const& andere)
    : VerdilObjekt(), m_Version(Version::Leer()), m_eZielsystem(krs_undefiniert)
{
    *this = andere;
}

EingabeKonverter& EingabeKonverter::operator=(EingabeKonverter const& andere)
{
    if (this == &andere)
        return *this;
    m_Version = andere.m_Version;
    m_FblVersion = andere.m_FblVersion;
    m_Metadaten = andere.m_Metadaten;
    m_eZielsystem = andere.m_eZielsystem;
    m_strEntity = andere.m_strEntity;
    m_strKlasse = andere.m_strKlasse;
    m_nFortschritt = andere.m_nFortschritt;
    // The symbolic bookkeeping names objects of the other reader's load.
    m_SymbolischeTabelle.clear();
    m_Wartende.clear();
    m_nFblSetups = andere.m_nFblSetups;
    m_nFblStatus = andere.m_nFblStatus;
    m_nProfilSetups = andere.m_nProfilSetups;
    m_bKeinProfil = andere.m_bKeinProfil;
    m_strProfilname = andere.m_strProfilname;
    m_bZaehlen = andere.m_bZaehlen;
    m_bErzeugeReferenzierte = andere.m_bErzeugeReferenzierte;
    m_bVerschmelzen = andere.m_bVerschmelzen;
    m_bProfilPruefen = andere.m_bProfilPruefen;
    m_bTransformieren = andere.m_bTransformieren;
    m_strLadefehler = andere.m_strLadefehler;
    m_strVersionsfehler = andere.m_strVersionsfehler;
    return *this;
}

// What a load left replaced goes with the reader, unless its dataset took it
// along already.
EingabeKonverter::~EingabeKonverter()
{
    try {
        VernichteErsetzte();
    } catch (Ausnahme const&) {
    }
}

bool EingabeKonverter::GetVersion(int& haupt, int& unter, int& entwicklung, int& code, Text& text)
{
    return Version::Zerlege(text, haupt, unter, entwicklung, code);
}

void EingabeKonverter::SetVersion(int haupt, int unter, int entwicklung, char const* kennung, bool, int)
{
    int code = 0;
    Version* v = nullptr;
    // The numbers check allows minor numbers the version table cannot hold; the
    // table's refusal counts as a faulty version too, never as a failed load.
    if (Version::Pruefe(haupt, unter, entwicklung, code)) {
        try {
            v = Version::Erzeuge(haupt, unter, entwicklung);
        } catch (VersionUngueltig const&) {
            v = nullptr;
        }
    }
    if (v == nullptr) {
        Text const gelesen = kennung != nullptr && *kennung != '\0'
            ? Text(kennung)
            : AlsText(haupt) + Text(".") + AlsText(unter, 3, '0') +
                (entwicklung != 0 ? Text(".") + AlsText(entwicklung) : Text());
        Text const meldung = Text(M::kSchemaversionFehlerhaft) + Text(M::kGelesen) + gelesen;
        if (meldung != m_strVersionsfehler)
            Fehler(meldung, mt_fehler);
        m_strVersionsfehler = meldung;
        v = Version::Erzeuge(1, 0, 0);
    } else {
        m_strVersionsfehler.clear();
    }
    m_Version = *v;
    v->Vernichte();
    FuelleSymboltabelle(m_SymbolischeTabelle, m_Version);
}

int EingabeKonverter::SetFblVersion(bool melden)
{
    int status = 1;
    ++m_nFblSetups;
    m_FblVersion = FblVersion();
    Liste<Text> kennungen;
    E_FSSchemaIdentifiers(kennungen);
    for (Liste<Text>::const_iterator it = kennungen.begin(); it != kennungen.end(); ++it) {
        try {
            int const ergebnis = m_FblVersion.Lies(*it, melden);
            if (ergebnis >= -1)
                status = ergebnis;
        } catch (Ausnahme const&) {
            // The state the reading had reached.
            status = m_FblVersion.m_nStatus;
        }
        // The code list's reading marks a full success with 0; here it counts
        // as recognised.
        if (status == 0)
            status = 1;
    }
    m_nFblStatus = status;
    return status;
}

bool EingabeKonverter::SetProfil(bool melden)
{
    m_bKeinProfil = true;
    m_strProfilname.clear();
    ++m_nProfilSetups;
    Liste<Text> kennungen;
    E_FSSchemaIdentifiers(kennungen);
    std::size_t const laenge = sizeof M::kProfilKennung - 1;
    for (Liste<Text>::const_iterator it = kennungen.begin(); it != kennungen.end(); ++it) {
        Text const& kennung = *it;
        if (kennung.size() < laenge)
            continue;
        bool profil = true;
        for (std::size_t i = 0; i < laenge && profil; ++i)
            profil = std::tolower(static_cast<unsigned char>(kennung.c_str()[i])) == M::kProfilKennung[i];
        if (!profil)
            continue;
        Text const name = trim(kennung.substr(static_cast<uint32_t>(laenge)));
        if (name.size() != 0) {
            // A later identifier overrides an earlier one.
            m_strProfilname = name;
            m_bKeinProfil = false;
        } else if (melden) {
            Fehler(Text(M::kProfil) + kennung + Text(M::kProfilUngueltig), mt_warnung);
        }
    }
    return !m_bKeinProfil;
}

void EingabeKonverter::Fehler(Text const& meldung, eMeldTyp typ)
{
    if (m_strEntity.size() == 0) {
        Umgebung::Meldung(meldung, typ, nullptr);
        return;
    }
    Text text = meldung + Text(M::kEntity) + m_strEntity;
    if (m_strKlasse.size() != 0)
        text += Text(M::kKlasse) + m_strKlasse;
    Umgebung::Melde(-1, text, typ, pt_meldungen);
}

bool EingabeKonverter::PruefeProfil(Datenbestand* bestand)
{
    return PruefeProfilFalls(m_bProfilPruefen, bestand);
}

void EingabeKonverter::UebergibFachbedeutungen(Datenbestand* bestand)
{
    Text const fbl = m_FblVersion.GibText();
    bestand->SetzeImportFblDefinition(fbl);
    if (fbl.size() != 0) {
        try {
            FblVersion* version = FblVersion::Erzeuge(fbl);
            Text const status = version->GibStatus();
            version->Vernichte();
            if (status.size() != 0 && status != Text(M::kFblTransient) && status != Text(M::kFblKeineAngabe))
                Umgebung::Melde(-1, Text(M::kFblStatus) + status, mt_warnung, pt_meldungen);
        } catch (Ausnahme const& a) {
            Umgebung::Melde(-1, a.GibMeldungstext(), mt_warnung, pt_meldungen);
        }
    }
    Umgebung::Melde(-1, Text(M::kLadeFbl) + fbl + Text(M::kPunkte), mt_info, pt_statuszeilen);
    Fachbedeutungsliste* liste = nullptr;
    try {
        liste = Fachbedeutungsliste::Erzeuge(&m_FblVersion);
        bestand->SetzeFbl(liste);
        liste->Vernichte();
        Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
    } catch (AusnahmeBehaelter const& a) {
        if (liste != nullptr)
            liste->Vernichte();
        Umgebung::Melde(-1, a.GibMeldungstext(), mt_warnung, pt_meldungen);
        Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
    } catch (Ausnahme const& a) {
        if (liste != nullptr)
            liste->Vernichte();
        Umgebung::Melde(-1, a.GibMeldungstext(), mt_warnung, pt_meldungen);
    }
}

void EingabeKonverter::VerschmelzeFachobjekte(Datenbestand* bestand)
{
    if (m_bVerschmelzen && bestand != nullptr)
        GibKonverterdienste()->VerschmelzeSymbolischeObjekte(bestand, Umgebung::GibKennungKorrektur());
}

bool EingabeKonverter::Dekodiere(Text const& name, char const* zeichen, unsigned int anzahl, Text& bytes,
                                 Text& fehler)
{
    return CTEFormat::Dekodiere(name, zeichen, anzahl, bytes, fehler);
}

} // namespace Verdil
