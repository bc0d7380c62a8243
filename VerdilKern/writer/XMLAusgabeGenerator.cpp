// The streaming XML generator over its inner writer in generator mode.

#include "XMLAusgabeGenerator.h"

#include "Ausgabe.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "BoundingBox.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "LockingConditional.h"
#include "Menge.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "XMLAdapter.h"
#include "XMLAusgabeKonverter.h"
#include "base/Ausnahmebericht.h"
#include "io/Ausgabeschalter.h"
#include "writer/XMLAusgabeLauf.h"
#include "writer/XMLAusgabemeldungen.h"
#include "xml/XmlTag.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Verdil {

namespace M = XMLAusgabemeldung;

namespace {

Datum Offen()
{
    return Datum::Gib(9999, 0, 0);
}

// Whether an object other than geometry or a symbol still names the object
// through its inverse relations: a member that held it in place was written
// before and took it there, so this one is still to come.
bool NochGehalten(Fachobjekt* objekt, XMLAusgabeKonverter::Lauf& lauf)
{
    std::vector<PasIdentifizierer> ziele;
    for (Eigenschaft const* e : lauf.Eigenschaften(objekt->GibObjektart())) {
        if (e == nullptr || e->GibTyp() != typ_fachobjekt || !e->IstInvers() || !objekt->HatEigenschaft(e->GibName()))
            continue;
        AnyWert const* wert = objekt->GibInhalt(e->GibName());
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt)
            continue;
        ziele.clear();
        XMLAusgabeKonverter::Lauf::AlleZiele(wert, ziele);
        for (PasIdentifizierer const& z : ziele) {
            Fachobjekt const* halter = z;
            if (halter != nullptr && !lauf.GeometrieOderSymbol(halter->GibObjektart()))
                return true;
        }
    }
    return false;
}

// The message of the exception being handled.
Text Fehlertext()
{
    try {
        throw;
    } catch (AusnahmeBehaelter const& b) {
        return b.GibMeldungstext();
    } catch (Ausnahme const& a) {
        return a.GibMeldungstext();
    } catch (structured_exception const& e) {
        return Umgebung::GibFehlermeldung(e, "", M::kSchwererFehler, M::kOrt);
    } catch (std::exception const& e) {
        return Text(e.what());
    } catch (...) {
        return Text(M::kSchwererFehler);
    }
}

// Closes the output of a document whose write failed. The failure that ended
// the document is the one passed on; one of the close itself is reported as
// stopped here, a processor fault included.
void SchliesseNachFehlschlag(Ausgabe& ausgabe) noexcept
{
    try {
        ausgabe.Schliesse();
    } catch (AusnahmeBehaelter const& b) {
        MeldeGestoppteAusnahme(b, M::kOrtGenerator);
    } catch (std::exception const& e) {
        MeldeGestoppteAusnahme(e, M::kOrtGenerator);
    } catch (...) {
        // Neither the kernel's nor the standard library's: its text is all there is.
        MeldeGestoppteAusnahme(std::runtime_error(Fehlertext().AlsString()), M::kOrtGenerator);
    }
}

} // namespace

// The dataset the converter and its adapter write from for one call; the
// generator's own again afterwards, whatever ends the call.
struct XMLAusgabeGenerator::Bestandswechsel {
    XMLAusgabeGenerator& g;
    Bestandswechsel(XMLAusgabeGenerator& generator, Datenbestand* bestand) : g(generator) { g.SetzeBestand(bestand); }
    ~Bestandswechsel() { g.SetzeBestand(g.m_pDatenbestand); }
    Bestandswechsel(Bestandswechsel const&) = delete;
    Bestandswechsel& operator=(Bestandswechsel const&) = delete;
};

void XMLAusgabeGenerator::SetzeBestand(Datenbestand* bestand)
{
    m_pKonverter->m_pDatenbestand = bestand;
    m_pKonverter->m_pAdapter->m_pDatenbestand = bestand;
}

// What went out before the failure is no document: later members would go
// into a closed channel, and a close would answer success for a file that
// is not there.
template <class Schritt>
void XMLAusgabeGenerator::Schreibend(Schritt&& schritt)
{
    try {
        schritt();
    } catch (...) {
        if (!m_bFehlgeschlagen) {
            m_bFehlgeschlagen = true;
            m_strFehlschlag = Fehlertext();
        }
        if (Ausgabe* ausgabe = m_pKonverter->m_pAusgabe) {
            // Closed before its end, the file goes and the one it would
            // replace stays.
            SchliesseNachFehlschlag(*ausgabe);
            ausgabe->SetzeKodierung(static_cast<eKodierung>(m_eKodierungVorher));
        }
        throw;
    }
}

XMLAusgabeGenerator* XMLAusgabeGenerator::Erzeuge(Ausgabe* ausgabe)
{
    XMLAusgabeGenerator* g = new XMLAusgabeGenerator();
    try {
        g->m_pKonverter = XMLAusgabeKonverter::Erzeuge(ausgabe);
    } catch (...) {
        g->Vernichte();
        throw;
    }
    g->m_pKonverter->m_bGenerator = true;
    g->m_pKonverter->BetteSchluesseltabellenEin(true);
    g->SetzeAusgabekanal(ausgabe);
    return g;
}

XMLAusgabeGenerator::~XMLAusgabeGenerator()
{
    auto melde = [](Text const& text) {
        Umgebung::Melde(-1, Text(M::kVernichtung) + Text(M::kMeldung) + text, mt_fehler, pt_meldungen);
    };
    try {
        // A document whose write failed has nothing left to end.
        if (m_bGeoeffnet && !m_bGeschlossen && !m_bFehlgeschlagen)
            Schliesse();
        if (m_pKonverter != nullptr)
            m_pKonverter->Vernichte();
        m_pKonverter = nullptr;
        if (m_pDatenbestand != nullptr)
            m_pDatenbestand->Vernichte();
        m_pDatenbestand = nullptr;
    } catch (AusnahmeBehaelter const& b) {
        melde(b.GibMeldungstext());
    } catch (Ausnahme const& a) {
        melde(a.GibMeldungstext());
    } catch (structured_exception const& e) {
        Umgebung::Melde(-1, Umgebung::GibFehlermeldung(e, "", M::kVernichtung, M::kOrt), mt_fehler, pt_meldungen);
    }
}

void XMLAusgabeGenerator::Austragen(VerdilObjekt* objekt)
{
    // What went out is no document, and nothing more can follow it.
    if (objekt != nullptr && objekt == m_pAusgabe && m_bGeoeffnet && !m_bGeschlossen && !m_bFehlgeschlagen) {
        m_bFehlgeschlagen = true;
        m_strFehlschlag = Text(M::kKanalVernichtet);
    }
    AusgabeKonverter::Austragen(objekt);
}

Text XMLAusgabeGenerator::GibKlassenname() const
{
    return Text("XMLAusgabeGenerator");
}

void XMLAusgabeGenerator::SetzeSortierung(eSort sortierung)
{
    m_eSortierung = sortierung;
    m_pKonverter->SetzeSortierung(sortierung);
}

void XMLAusgabeGenerator::TransportiereErweiterungen(bool an)
{
    m_bErweiterungen = an;
    m_pKonverter->TransportiereErweiterungen(an);
}

void XMLAusgabeGenerator::SetzeMetadaten(eMetadaten art, Text const& text)
{
    m_pKonverter->SetzeMetadaten(art, text);
}

void XMLAusgabeGenerator::SetzeFblVersion(FblVersion const* version)
{
    if (version != nullptr)
        m_FblVersion = *version;
    m_pKonverter->SetzeFblVersion(version);
}

void XMLAusgabeGenerator::Komprimiere(bool an)
{
    m_bKomprimieren = an;
    m_pKonverter->Komprimiere(an);
}

void XMLAusgabeGenerator::SetzeProfilerkennung(bool an)
{
    m_bProfilPruefen = an;
    m_pKonverter->SetzeProfilerkennung(an);
}

void XMLAusgabeGenerator::KonkordanzSetzen(Ausgabe* ausgabe, char const* trenner, char const* quote,
                                           char const* praefix)
{
    m_pKonverter->KonkordanzSetzen(ausgabe, trenner, quote, praefix);
}

void XMLAusgabeGenerator::SetzeRootTag(eRootTag art, Text const& name)
{
    m_pKonverter->SetzeRootTag(art, name);
}

void XMLAusgabeGenerator::SetzeSchemaLocation(Text const& ort)
{
    m_pKonverter->SetzeSchemaLocation(ort);
}

bool XMLAusgabeGenerator::SetzeZeichensatz(Text const& name)
{
    return m_pKonverter->SetzeZeichensatz(name);
}

void XMLAusgabeGenerator::Oeffne(Version const* version)
{
    Oeffne(*version, BoundingBox(), nullptr);
}

void XMLAusgabeGenerator::Oeffne(Version const* version, double x1, double y1, double x2, double y2)
{
    BoundingBox const box(std::max(x1, x2), std::max(y1, y2), std::min(x1, x2), std::min(y1, y2),
                          static_cast<eKoordRefSys>(0), static_cast<eKoordRefSys>(1));
    Oeffne(*version, box, nullptr);
}

void XMLAusgabeGenerator::Oeffne(Version const& version, BoundingBox const& box, Datenbestand* bestand)
{
    Kanalhalt const halt(*m_pKonverter);
    XMLAusgabeKonverter& k = *m_pKonverter;
    if (m_bFehlgeschlagen)
        throw FehlerOeffnen(Text(M::kNachFehlschlag) + m_strFehlschlag, at_OeffnenVerboten, mt_fehler, this);
    if (m_bGeoeffnet) {
        if (m_bGeschlossen)
            throw FehlerOeffnen(Text(M::kGeschlossen), at_OeffnenVerboten, mt_warnung, this);
        if (k.m_Version != version)
            throw VersionVerschieden(Text(M::kVersion) + k.m_Version.GibText(false) + Text(M::kUnpassendAngegeben) +
                                         version.GibText(false),
                                     at_VersionFalsch, mt_fehler, this);
        return;
    }
    if (XMLAusgabeKonverter::Lauf::Vergleiche(version, 1, 7) < 0)
        throw VersionUngueltig(Text(M::kVorVersion), at_VersionFalsch, mt_fehler, const_cast<Version*>(&version));
    if (k.m_pAusgabe == nullptr)
        throw FehlerOeffnen(Text(M::kKeineAusgabe), at_OeffnenVerboten, mt_fehler, this);
    k.m_Version = version;
    delete k.m_pBBox;
    k.m_pBBox = new BoundingBox(box);
    // Between calls the converter holds the generator's own empty dataset of
    // the version, also when the head was written from the caller's: that
    // one may be gone by the next call.
    Datenbestand* eigener = Datenbestand::Erzeuge(&version);
    // Each call of the generator runs with the writer's extensions, which go
    // with the call, not with the thread between calls.
    Erweiterungsschalter const erweiterungen(k.m_bErweiterungen);
    try {
        // A refused profile leaves the channel untouched.
        k.BeginneEntladen(bestand != nullptr ? bestand : eigener, Datum(), Offen());
        // The channel writes the declared encoding from the head to the end.
        m_eKodierungVorher = k.m_pAusgabe->GibKodierung();
        Schreibend([&] {
            k.m_pAusgabe->SetzeKodierung(XMLAusgabeKonverter::Lauf::KodierungZu(k.m_strZeichensatz));
            k.m_nAusgabeBegonnen = 0;
            k.m_pLauf->BeginneAusgabe();
        });
    } catch (...) {
        SetzeBestand(nullptr);
        eigener->Vernichte();
        throw;
    }
    m_pDatenbestand = eigener;
    SetzeBestand(eigener);
    m_bGeoeffnet = true;
}

void XMLAusgabeGenerator::Entlade(Datenbestand* bestand, bool leeren)
{
    Kanalhalt const halt(*m_pKonverter);
    XMLAusgabeKonverter& k = *m_pKonverter;
    if (bestand == nullptr)
        throw FehlerSchreiben(Text(M::kKeinBestand), at_SchreibenVerboten, mt_fehler, this);
    PruefeOffen();
    Erweiterungsschalter const erweiterungen(k.m_bErweiterungen);
    if (!m_bGeoeffnet) {
        BoundingBox box;
        Menge<PasIdentifizierer> besucht;
        Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
        try {
            for (; !e->IstBeendet(); e->Weiter()) {
                besucht.clear();
                e->GibObjekt<Fachobjekt*>()->BoundingBoxErfragen(box, Datum(), &besucht);
            }
        } catch (...) {
            e->Vernichte();
            throw;
        }
        e->Vernichte();
        Oeffne(bestand->GibVersion(), box, bestand);
    }
    if (k.m_Version != bestand->GibVersion())
        throw VersionVerschieden(Text(M::kVersion) + k.m_Version.GibText(false) + Text(M::kUnpassendBestand) +
                                     bestand->GibVersion().GibText(false),
                                 at_VersionFalsch, mt_fehler, this);
    {
        Bestandswechsel const wechsel(*this, bestand);
        Schreibend([&] { k.Entlade(bestand, Datum(), Offen()); });
    }
    if (leeren)
        bestand->Leere();
}

void XMLAusgabeGenerator::Entlade(Fachobjekt* objekt, bool vernichten)
{
    if (objekt == nullptr)
        return;
    Kanalhalt const halt(*m_pKonverter);
    PruefeOffen();
    XMLAusgabeKonverter& k = *m_pKonverter;
    Erweiterungsschalter const erweiterungen(k.m_bErweiterungen);
    {
        FixMe pin(objekt);
        PasHaltebereich bereich;
        Objektart const* art = objekt->GibObjektart();
        if (art->IstSchluesseltabelle() || art->IstKonzeptionell() || objekt->IstReferenz())
            return;
        LockingConditional sperre(1, true, __LINE__, "XMLAusgabeGenerator");
        Version const& version = *art->GibVersion();
        if (!m_bGeoeffnet) {
            k.m_nAusgabeBegonnen = 0;
            Oeffne(version, BoundingBox(), nullptr);
        }
        if (k.m_Version != version)
            throw VersionVerschieden(Text(M::kVersion) + k.m_Version.GibText(false) + Text(M::kUnpassendObjekt) +
                                         version.GibText(false),
                                     at_VersionFalsch, mt_fehler, this);
        // The object's own dataset is the one its identifiers and profile
        // are looked up in, as when its dataset is written whole.
        Datenbestand* eigenerBestand = objekt->GibDatenbestand();
        Bestandswechsel const wechsel(*this, eigenerBestand != nullptr ? eigenerBestand : m_pDatenbestand);
        XMLAusgabeKonverter::Lauf& lauf = *k.m_pLauf;
        // The member element as the writer's own walk chooses it, by modelling;
        // a section its owner holds in place is written there. Geometry and
        // symbols wait for the end: written then unless a member held them.
        // One that goes now cannot wait: unless a member held it already, it
        // is written at once, since no later member can hold what is gone.
        Schreibend([&] {
            if (lauf.GeometrieOderSymbol(art) && XMLAusgabeKonverter::Lauf::IstMitgliedsart(objekt)) {
                if (vernichten) {
                    // What holds it and is still to come loses the reference with it.
                    if (lauf.imOrt.count(PasIdentifizierer(objekt)) == 0 && NochGehalten(objekt, lauf))
                        k.Fehler(Text(M::kVorHalterVernichtet), objekt, mt_warnung, nullptr);
                    lauf.FreieMitglieder({PasIdentifizierer(objekt)}, lauf.Mitgliedname());
                } else {
                    lauf.aufgeschoben.emplace_back(objekt);
                }
            } else if (!lauf.ImBesitzer(objekt))
                lauf.Mitglied(objekt, lauf.Mitgliedname(), true);
            lauf.IdsUebernehmen();
        });
    }
    // The pin is released before the object goes.
    if (vernichten)
        objekt->Vernichte();
}

// The closing tag and the trailer are written: what came after them would be
// outside the document.
void XMLAusgabeGenerator::PruefeOffen() const
{
    if (m_bFehlgeschlagen)
        throw FehlerSchreiben(Text(M::kNachFehlschlag) + m_strFehlschlag, at_SchreibenVerboten, mt_fehler,
                              const_cast<XMLAusgabeGenerator*>(this));
    if (m_bGeschlossen)
        throw FehlerSchreiben(Text(M::kGeschlossenSchreiben), at_SchreibenVerboten, mt_warnung,
                              const_cast<XMLAusgabeGenerator*>(this));
}

void XMLAusgabeGenerator::Schliesse()
{
    Kanalhalt const halt(*m_pKonverter);
    if (m_bFehlgeschlagen)
        PruefeOffen();
    if (!m_bGeoeffnet)
        throw FehlerSchreiben(Text(M::kNichtGeoeffnet), at_SchreibenVerboten, mt_warnung, this);
    if (m_bGeschlossen)
        return;
    m_bGeschlossen = true;
    XMLAusgabeKonverter& k = *m_pKonverter;
    Erweiterungsschalter const erweiterungen(k.m_bErweiterungen);
    struct Wiederherstellung {
        XMLAusgabeGenerator& g;
        ~Wiederherstellung()
        {
            g.m_pKonverter->m_pAusgabe->SetzeKodierung(static_cast<eKodierung>(g.m_eKodierungVorher));
        }
    } wiederherstellung{*this};
    XMLAusgabeKonverter::Lauf& lauf = *k.m_pLauf;
    Schreibend([&] {
        std::vector<PasIdentifizierer> aufgeschoben;
        aufgeschoben.swap(lauf.aufgeschoben);
        lauf.FreieMitglieder(aufgeschoben, lauf.Mitgliedname());
        lauf.putOutro();
        k.Fehler(Text(M::kLogEnde) + k.m_pAusgabe->GibBeschreibung(), mt_info);
        k.Fehler(Datum::Zeitstempel(), mt_info);
        k.m_pAusgabe->Schliesse();
    });
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
}

} // namespace Verdil
