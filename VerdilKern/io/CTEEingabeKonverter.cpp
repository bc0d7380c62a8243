// The outward face of the CTE reader: creation, options, the load that returns
// the dataset with its code list, the header queries and the object-type
// queries with their counting run.
#include "CTEEingabeKonverter.h"

#include "AufzaehlungenDienste.h"
#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eingabe.h"
#include "Fachbedeutungsliste.h"
#include "Metadaten.h"
#include "Umgebung.h"
#include "io/CTELeser.h"
#include "io/CTELesermeldungen.h"

namespace Verdil {

namespace M = CTELesermeldung;

CTEEingabeKonverter* CTEEingabeKonverter::Erzeuge(Eingabe* eingabe)
{
    return new CTEEingabeKonverter(eingabe);
}

CTEEingabeKonverter::CTEEingabeKonverter(Eingabe* eingabe) : m_pLeser(std::make_unique<CTELeser>(*this))
{
    // The tokenizer reads the channel at every later call: the reader hears
    // when it goes (Austragen).
    if (eingabe != nullptr)
        eingabe->TrageBenutzerEin(this);
    m_pLeser->m_Tok.SetzeEingabe(eingabe);
    m_pLeser->m_strVersionstext.clear();
}

CTEEingabeKonverter::~CTEEingabeKonverter()
{
    if (Eingabe* eingabe = m_pLeser->m_Tok.GibEingabe())
        eingabe->TrageBenutzerAus(this);
}

void CTEEingabeKonverter::Austragen(VerdilObjekt* objekt)
{
    if (objekt != nullptr && objekt == m_pLeser->m_Tok.GibEingabe())
        m_pLeser->m_Tok.SetzeEingabe(nullptr);
    EingabeKonverter::Austragen(objekt);
}

Text CTEEingabeKonverter::GibKlassenname() const
{
    return Text(M::kOrt);
}

void CTEEingabeKonverter::TransportiereErweiterungen(bool an)
{
    m_pLeser->m_bErweiterungen = an;
}

void CTEEingabeKonverter::VerschmelzeSymbolischeObjekte(bool an)
{
    m_bVerschmelzen = an;
}

void CTEEingabeKonverter::SetzeProfilerkennung(bool an)
{
    m_bProfilPruefen = an;
}

void CTEEingabeKonverter::Transformiere(eKoordRefSys ziel)
{
    m_eZielsystem = ziel;
}

Eingabe* CTEEingabeKonverter::GibEingabe()
{
    return m_pLeser->m_Tok.GibEingabe();
}

void CTEEingabeKonverter::ErlaubeFormatfehler(bool erlaubt)
{
    m_pLeser->m_bStreng = !erlaubt;
}

bool CTEEingabeKonverter::E_FSSchemaIdentifiers(Liste<Text>& kennungen)
{
    return m_pLeser->E_FSSchemaIdentifiers(kennungen);
}

Version CTEEingabeKonverter::ErfrageVIAKATVersion()
{
    return m_pLeser->ErfrageVIAKATVersion();
}

Text CTEEingabeKonverter::ErfrageVIAKATVersionString()
{
    return m_pLeser->ErfrageVIAKATVersionString();
}

void CTEEingabeKonverter::Identitaetswechsel(Fachobjekt* alt, Fachobjekt* neu, Text const& id)
{
    m_pLeser->Identitaetswechsel(alt, neu, id);
}

Datenbestand* CTEEingabeKonverter::Lade(Objektartfilter const* auslassen, Objektartfilter const* symbolisch)
{
    // Freed while the load reads it, the input goes when the load returns.
    Benutzerhalt<Eingabe> const halt =
        Benutzerkreis::HalteGelesen([this] { return m_pLeser->m_Tok.GibEingabe(); });
    return m_pLeser->LadeBestand(auslassen, symbolisch);
}

Datenbestand* CTELeser::LadeBestand(Objektartfilter const* ignorieren, Objektartfilter const* symbol)
{
    Eingabe* eingabe = m_Tok.GibEingabe();
    m_K.m_strLadefehler.clear();
    // The load says a refused version once, whatever an earlier query said.
    m_K.m_strVersionsfehler.clear();
    m_K.PruefeDateieingabe(eingabe);
    // A missing file is no empty dataset.
    if (!HeaderLaden(true)) {
        m_K.m_strLadefehler = Text(M::kDatei) + eingabe->GibBeschreibung() + Text(M::kDateiNichtGefunden);
        throw FehlerLesen(m_K.m_strLadefehler, at_LesenVerboten, mt_fehler, &m_K);
    }
    m_K.m_Metadaten.Uebernimm(&m_K);
    if (eingabe != nullptr)
        m_K.m_Metadaten.SetzeDateiname(eingabe->GibBeschreibung());

    Datenbestand* bestand = Datenbestand::Erzeuge(&m_K.m_Version);
    bestand->m_pCteLeser = &m_K;
    try {
        Lade(bestand, ignorieren, symbol);
    } catch (...) {
        bestand->m_pCteLeser = nullptr;
        bestand->Vernichte();
        throw;
    }
    bestand->m_pCteLeser = nullptr;
    // A load that did not run to its end gives no dataset: half a file taken
    // for the whole would lose the rest without a word.
    // Nor does a file whose version the catalogue refuses, read as 1.000, when
    // that took none of its records: an empty dataset is no load of the file.
    bool const ohneVersion = m_K.m_strVersionsfehler.size() != 0 && bestand->GibAnzahl() == 0;
    if (m_bAbgebrochen || m_bSchwererFehler || ohneVersion) {
        bestand->Vernichte();
        m_K.m_strLadefehler = m_bAbgebrochen ? Text(M::kAbgebrochen)
            : m_bSchwererFehler              ? m_strAbbruchgrund
                                             : m_K.m_strVersionsfehler;
        throw FehlerLesen(m_K.m_strLadefehler, at_LesenVerboten, mt_fehler, &m_K);
    }

    bestand->SetzeMetadaten(m_K.m_Metadaten);
    m_K.UebergibFachbedeutungen(bestand);
    return bestand;
}

Version* CTEEingabeKonverter::GibVersion(bool)
{
    Eingabe* eingabe = m_pLeser->m_Tok.GibEingabe();
    if (eingabe != nullptr)
        eingabe->Oeffne();
    m_pLeser->m_Tok.Zuruecksetzen();
    if (!m_pLeser->ReadHeader(true))
        Fehler(Text(M::kHeaderFehlerhaft), mt_warnung);
    if (eingabe != nullptr)
        eingabe->Schliesse();
    return m_Version.Kopiere();
}

FblVersion* CTEEingabeKonverter::GibFblVersion()
{
    Version* version = GibVersion(true);
    version->Vernichte();
    return m_FblVersion.Kopiere();
}

Liste<Text> CTEEingabeKonverter::GibMetadaten(eMetadaten art)
{
    Liste<Text> liste;
    Text text;
    switch (art) {
    case md_description:
        m_pLeser->E_FDDescription(liste);
        break;
    case md_author:
        m_pLeser->E_FNAuthor(liste);
        break;
    case md_organization:
        m_pLeser->E_FNOrganization(liste);
        break;
    case md_schema_identifiers:
        m_pLeser->E_FSSchemaIdentifiers(liste);
        break;
    case md_originating_system:
        if (m_pLeser->E_FNOriginatingSystem(text))
            liste.push_back(text);
        break;
    case md_authorization:
        if (m_pLeser->E_FNAuthorization(text))
            liste.push_back(text);
        break;
    case md_preprocessor_version:
        if (m_pLeser->E_FNPreprocessorVersion(text))
            liste.push_back(text);
        break;
    case md_time_stamp:
        if (m_pLeser->E_FNTimeStamp(text))
            liste.push_back(text);
        break;
    default:
        break;
    }
    return liste;
}

Liste<Text> CTEEingabeKonverter::GibObjektarten()
{
    if (m_pLeser->m_Statistik.empty())
        m_pLeser->Zaehle();
    Liste<Text> namen;
    for (auto const& [name, eintrag] : m_pLeser->m_Statistik)
        if (eintrag.anzahl > 0)
            namen.push_back(name);
    return namen;
}

unsigned int CTEEingabeKonverter::GibAnzahlObjekte(Text const& objektart)
{
    if (m_pLeser->m_Statistik.empty())
        m_pLeser->Zaehle();
    auto const eintrag = m_pLeser->m_Statistik.find(objektart);
    if (eintrag == m_pLeser->m_Statistik.end() || eintrag->second.anzahl <= 0)
        return 0;
    return static_cast<unsigned>(eintrag->second.anzahl);
}

} // namespace Verdil
