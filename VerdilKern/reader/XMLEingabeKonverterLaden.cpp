// The top of a load: the version check, the profile named in the header, the
// dataset with its metadata and code list, and around the three passes the
// merge of symbolic objects, the transformation and the geometry repair.
#include "XMLEingabeKonverter.h"

#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "AlsText.h"
#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Benutzerkreis.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Eingabe.h"
#include "Fachbedeutungsliste.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Profil.h"
#include "Sync.h"
#include "Umgebung.h"
#include "Zeichenketten.h"
#include "io/Ausgabeschalter.h"
#include "reader/Lesermeldungen.h"
#include "base/Ausnahmebericht.h"
#include "structured_exception.h"

#include <exception>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Verdil {

namespace M = Lesermeldung;

namespace {

void Melde(Text const& text, eMeldTyp typ, eProtokollTyp kanal)
{
    Umgebung::Melde(-1, text, typ, kanal);
}

// The profile of that name can be used for the version.
bool ProfilBrauchbar(Text const& name, Version const* version)
{
    Profil* profil = nullptr;
    try {
        profil = Profil::Erzeuge(Text(basic_to_platform_encoding(name.AlsString(), true)), version);
    } catch (Ausnahme const&) {
        return false;
    }
    bool const gueltig = profil != nullptr && profil->IstGueltig();
    if (profil != nullptr)
        profil->Vernichte();
    return gueltig;
}

// Calls f with each object handle of a reference value.
template <class F>
void JedesHandle(AnyWert const& wert, F&& f)
{
    if (!wert.IstMehrwertig()) {
        f(wert.Gib<PasIdentifizierer>());
    } else if (wert.IstGeordnet()) {
        for (PasIdentifizierer const& handle : wert.Gib<Liste<PasIdentifizierer>>())
            f(handle);
    } else {
        for (PasIdentifizierer const& handle : wert.Gib<Menge<PasIdentifizierer>>())
            f(handle);
    }
}

// Of the handles, those a reference value of the object names.
void SammleBezogene(Fachobjekt const& objekt, std::set<PasIdentifizierer> const& gesucht,
                    std::set<PasIdentifizierer>& bezogen)
{
    for (Eigenschaft const* eigenschaft : objekt.GibObjektart()->GibEigenschaften(true)) {
        if (eigenschaft == nullptr || eigenschaft->GibTyp() != typ_fachobjekt)
            continue;
        AnyWert const* wert = objekt.GibInhalt(eigenschaft->GibName());
        if (wert == nullptr || wert->GibAnzahl() == 0 || wert->GibTyp() != typ_fachobjekt)
            continue;
        JedesHandle(*wert, [&](PasIdentifizierer const& handle) {
            if (gesucht.count(handle) != 0)
                bezogen.insert(handle);
        });
    }
}

} // namespace

Datenbestand* XMLEingabeKonverter::Lade(Objektartfilter const* auslassen, Objektartfilter const* symbolisch)
{
    // Freed while the load reads it, the input goes when the load returns.
    Benutzerhalt<Eingabe> const halt = Benutzerkreis::Halte(m_pEingabe);
    m_strLadefehler.clear();
    // A load that fails says why, also where it fails before its passes.
    auto grund = [this](Text const& text) {
        if (m_strLadefehler.size() == 0)
            m_strLadefehler = text;
    };
    try {
        return LadeDokument(auslassen, symbolisch);
    } catch (AusnahmeBehaelter const& b) {
        grund(b.GibMeldungstext());
        throw;
    } catch (Ausnahme const& a) {
        grund(a.GibMeldungstext());
        throw;
    } catch (structured_exception const& e) {
        grund(Umgebung::GibFehlermeldung(e, nullptr, M::kSchwererFehler, M::kKlassenname));
        throw;
    }
}

Datenbestand* XMLEingabeKonverter::LadeDokument(Objektartfilter const* auslassen,
                                                Objektartfilter const* symbolisch)
{
    m_nBlockgroesse = 100000;
    // A file that cannot be opened is no document of an unknown version.
    PruefeDateieingabe(m_pEingabe);
    VergissMitglieder();
    // Each load fills datasets of its own: the table of a former one may name
    // datasets a caller has freed since.
    VernichteWeitereBestaende();
    m_Version = GibLeereVersion();
    Version* erkannt = GibVersion(false);
    if (erkannt == nullptr)
        throw VersionUngueltig(Text(M::kVersionNull), at_VersionFalsch, mt_fehler, nullptr);
    erkannt->Vernichte();
    // A server's exception report carries no version: the caller sees the
    // server's message, not a version failure.
    WirfAusnahmebericht();
    if (m_Version.GibHauptversion() == 0 && m_Version.GibUnterversion() == 0 &&
        m_Version.GibEntwicklungsversion() == 0 && m_Version.GibIndex() == 0)
        throw VersionUngueltig(Text(M::kVersionUngueltig) + Text(M::kGelesen) + ErfrageVIAKATVersionString(),
                               at_VersionFalsch, mt_fehler, nullptr);
    PruefeKopfversion();

    // The header's entries; the file name and the envelope's systems were read
    // with the header and stay.
    {
        Text const datei = m_Metadaten.GibDateiname();
        eKoordRefSys const krs = m_Metadaten.GibKoordRefSys();
        eKoordRefSys const hoehe = m_Metadaten.GibHoehensystem();
        m_Metadaten.Uebernimm(this);
        m_Metadaten.SetzeDateiname(datei);
        m_Metadaten.SetzeKoordRefSys(krs);
        m_Metadaten.SetzeHoehensystem(hoehe);
    }
    bool laden = true;
    if (!m_bZaehlen && m_bProfilPruefen && SetProfil(m_nProfilSetups == 0)) {
        if (!ProfilBrauchbar(m_strProfilname, &m_Version)) {
            Fehler(Text(M::kProfilVorn) + Text("\"") + m_strProfilname + Text("\"") + Text(M::kProfilUngueltig),
                   mt_warnung);
            Melde(Text(M::kProfilFehler), mt_warnung, pt_statuszeilen);
            laden = false;
            Fehler(Text(M::kKeineDaten), mt_warnung);
            m_strLadefehler = Text(M::kProfilVorn) + Text("\"") + m_strProfilname + Text("\"") +
                              Text(M::kProfilUngueltig);
        }
    }

    Datenbestand* bestand = Datenbestand::Erzeuge(&m_Version);
    if (laden) {
        try {
            Lade(bestand, auslassen, symbolisch);
        } catch (...) {
            Vergiss(bestand);
            bestand->Vernichte();
            throw;
        }
    }

    bestand->SetzeMetadaten(m_Metadaten);
    UebergibFachbedeutungen(bestand);
    if (m_nBlockgroesse != -1) {
        // The caller owns the dataset from here; the reader keeps only the
        // datasets of further versions, which it destroys unless they are taken.
        Vergiss(bestand);
        return bestand;
    }

    Vergiss(bestand);
    bestand->Vernichte();
    m_nBlockgroesse = 100000;
    throw FehlerLesen(Text(M::kSchemafehlerAbbruch), at_LesenVerboten, mt_warnung, this);
}

void XMLEingabeKonverter::Lade(Datenbestand* bestand, Objektartfilter const* auslassen,
                               Objektartfilter const* symbolisch)
{
    Sync::LockStatistics::Instance().SetActive(Umgebung::m_bVerboseMultithreading);
    setzeKlassenauswahlIgnorieren(auslassen);
    setzeKlassenauswahlSymbol(symbolisch);
    bool const verschmelzen = m_bVerschmelzen;
    if (m_bVerschmelzen && symbolisch != nullptr)
        m_bVerschmelzen = false;
    DomainState const zustand = bestand != nullptr ? bestand->SetzeStatus(ds_xml) : ds_normal;
    // The load's extensions, for its own thread and its worker tasks; the
    // previous state comes back on every way out.
    Erweiterungsschalter const erweiterungen(m_bErweiterungen);

    auto nachbearbeite = [&](Datenbestand* b, bool protokoll) {
        if (m_bAbgebrochen) {
            Melde(Text(M::kAbbruchBereinige), mt_info, pt_statuszeilen);
            b->Leere();
            return;
        }
        VerschmelzeFachobjekte(b);
        if (m_bTransformieren && m_eZielsystem != krs_undefiniert) {
            Melde(Text(M::kTransformiere), mt_info, pt_statuszeilen);
            if (protokoll)
                Melde(Datum::Zeitstempel() + Text(" ") + Text(M::kTransformiere), mt_info, pt_meldungen);
            b->Transformiere(m_eZielsystem);
        }
        Melde(Text(M::kBereinige), mt_info, pt_statuszeilen);
        if (protokoll)
            Melde(Datum::Zeitstempel() + Text(" ") + Text(M::kBereinige), mt_info, pt_meldungen);
        // The DOM id pass decides no geometry mode, as the SAX scan does; values
        // the adapter read in place still leave objects for the clean-up.
        m_nGeometriemodus = GibGeometriemodusNachDemLaden();
        if (m_nGeometriemodus == 1)
            BereinigeGeometrie(b);
        KorrigiereGeoFehler(Umgebung::m_nCorrGeoError, b);
    };

    try {
        if (m_pAdapter != nullptr) {
            m_pAdapter->m_pUmgebung = Umgebung::Objekt();
            // The table of an earlier load may name objects that are gone.
            m_pAdapter->LokaleXmlIdsLoeschen();
        }
        m_nOhneBestandGefuellt = 0;

        bool profilfehler = false;
        Text profilText;
        eAusnTyp profilCode = at_LesenVerboten;
        eMeldTyp profilSchwere = mt_fehler;
        VerdilObjekt* profilObjekt = nullptr;
        try {
            // Every way out of the passes leaves no object of theirs outside
            // a dataset; done before what follows the load destroys objects
            // the table still names.
            struct Verwaistenende {
                XMLEingabeKonverter& k;
                Datenbestand* bestand;
                int const ausnahmen = std::uncaught_exceptions();
                ~Verwaistenende()
                {
                    if (k.m_pAdapter == nullptr)
                        return;
                    bool const rest = std::uncaught_exceptions() > ausnahmen || k.m_bAbgebrochen ||
                                      k.m_strFehlergrund.size() != 0 ||
                                      k.m_pAdapter->GibOhneBestandEingetragen() != k.m_nOhneBestandGefuellt;
                    if (rest)
                        FuehreAusOhneAusnahme("XMLEingabeKonverter::Lade", [this] { k.VerwaisteVernichten(bestand); });
                }
            };
            Verwaistenende const ende{*this, bestand};
            LadenSD(bestand);
        } catch (FehlerLesen const& f) {
            if (f.GibCode() != at_LesenVerboten || f.GibMeldungstext().find(M::kProfilWort) == Text::npos)
                throw;
            profilfehler = true;
            profilText = f.GibMeldungstext();
            profilCode = f.GibCode();
            profilSchwere = f.GibSchwere();
            profilObjekt = f.GibObjekt();
        }
        if (bestand != nullptr)
            nachbearbeite(bestand, true);
        for (auto const& [praefix, weiterer] : m_mapDatenbestaende)
            if (weiterer != nullptr && weiterer != bestand)
                nachbearbeite(weiterer, false);
        VergissMitglieder();
        if (profilfehler)
            throw FehlerLesen(profilText, profilCode, profilSchwere, profilObjekt);
    } catch (AusnahmeBehaelter const& a) {
        Ausnahme const* ausnahme = a.GibAusnahme();
        Fehlerausgang(ausnahme != nullptr ? ausnahme->GibSchwere() : mt_fehler, a.GibDebugMeldung(mt_warnung),
                      a.GibMeldungstext(), a.GibCode(), a.GibObjekt());
    } catch (Ausnahme const& a) {
        Fehlerausgang(a.GibSchwere(), a.GibDebugMeldung(mt_warnung), a.GibMeldungstext(), a.GibCode(),
                      a.GibObjekt());
    } catch (structured_exception const& e) {
        Melde(Text(M::kFehlerLaden), mt_warnung, pt_statuszeilen);
        Text const text = Umgebung::GibFehlermeldung(e, nullptr, M::kSchwererFehler, M::kKlassenname);
        Melde(text, mt_fehler, pt_meldungen);
        Melde(Text(M::kLadevorgangAbgebrochen), mt_abbruch, pt_meldungen);
        m_strLadefehler = text;
    }
    m_bVerschmelzen = verschmelzen;
    // The given dataset is the caller's; the reader must not destroy it.
    Vergiss(bestand);
    if (bestand != nullptr) {
        bestand->SetzeStatus(zustand);
        Melde(Text(M::kFertig) + Datum::Zeitstempel() + Text(M::kDatenbestandMit) + AlsText(bestand->GibAnzahl()) +
                  Text(M::kFachobjekten),
              mt_info, pt_meldungen);
    }
    Melde(Text(), mt_info, pt_statuszeilen);
    if (Umgebung::m_bVerboseMultithreading) {
        Melde(Text(Sync::LockStatistics::Instance().Write()), mt_info, pt_meldungen);
        Sync::LockStatistics::Instance().Clear();
    }
}

void XMLEingabeKonverter::PruefeKopfversion()
{
    int haupt = 0, unter = 0, entwicklung = 0;
    if (!Versionsnummern(m_strVersionstext, haupt, unter, entwicklung))
        return;
    Text namensraeume;
    for (auto const& [praefix, v] : m_mapVersionen) {
        if (v == nullptr || (praefix == m_strKopfeintrag && m_strKopfeintrag.size() != 0))
            continue;
        if (v->GibHauptversion() == haupt && v->GibUnterversion() == unter &&
            v->GibEntwicklungsversion() == entwicklung)
            return;
        if (namensraeume.size() != 0)
            namensraeume += Text(", ");
        namensraeume += v->GibText(false);
    }
    if (namensraeume.size() == 0)
        return;
    Fehler(Text(M::kKopfversion) + m_strVersionstext + Text(M::kKopfversionNamensraeume) + namensraeume +
               Text(M::kKopfversionGeladen) + m_Version.GibText(false) + Text(M::kKopfversionEnde),
           mt_warnung);
}

void XMLEingabeKonverter::VerwaisteVernichten(Datenbestand* bestand)
{
    if (m_pAdapter == nullptr)
        return;
    std::vector<std::pair<Text, PasIdentifizierer>> const verwaiste = m_pAdapter->GibObjekteOhneBestand();
    if (verwaiste.empty())
        return;
    std::set<PasIdentifizierer> gesucht;
    for (auto const& eintrag : verwaiste)
        gesucht.insert(eintrag.second);
    // A reference from an object of the load holds its target: destroying it
    // would change the referring object, or leave it a dangling handle.
    std::set<PasIdentifizierer> bezogen;
    for (PasIdentifizierer const& handle : gesucht) {
        Fachobjekt const* objekt = handle;
        if (objekt != nullptr) {
            FixMe halt(objekt);
            SammleBezogene(*objekt, gesucht, bezogen);
        }
    }
    std::set<Datenbestand*> bestaende;
    if (bestand != nullptr)
        bestaende.insert(bestand);
    for (auto const& eintrag : m_mapDatenbestaende)
        if (eintrag.second != nullptr)
            bestaende.insert(eintrag.second);
    for (Datenbestand* b : bestaende) {
        std::vector<PasIdentifizierer> objekte;
        objekte.reserve(b->GibAnzahl());
        {
            std::unique_ptr<Datenbestand::FachobjektEnumerator, void (*)(Datenbestand::FachobjektEnumerator*)> e(
                b->GibEnumerator(nullptr), [](Datenbestand::FachobjektEnumerator* x) { x->Vernichte(); });
            for (; !e->IstBeendet(); e->Weiter())
                objekte.emplace_back(e->GibObjekt<Fachobjekt*>());
        }
        for (PasIdentifizierer const& handle : objekte) {
            Fachobjekt const* objekt = handle;
            if (objekt != nullptr) {
                FixMe halt(objekt);
                SammleBezogene(*objekt, gesucht, bezogen);
            }
        }
    }
    for (auto const& [id, handle] : verwaiste) {
        if (bezogen.count(handle) != 0)
            continue;
        Fachobjekt* objekt = handle;
        if (objekt == nullptr)
            continue;
        // The table must not name it once it is gone.
        m_pAdapter->LokaleXmlIdEntfernen(id, objekt);
        objekt->Vernichte();
    }
}

void XMLEingabeKonverter::Vergiss(Datenbestand* bestand)
{
    for (auto it = m_mapDatenbestaende.begin(); it != m_mapDatenbestaende.end();)
        it = it->second == bestand ? m_mapDatenbestaende.erase(it) : std::next(it);
}

void XMLEingabeKonverter::VernichteWeitereBestaende()
{
    for (auto& [praefix, bestand] : m_mapDatenbestaende)
        if (bestand != nullptr && VerdilObjekt::IstLebend(static_cast<VerdilObjekt const*>(bestand)))
            bestand->Vernichte();
    m_mapDatenbestaende.clear();
}

void XMLEingabeKonverter::Fehlerausgang(eMeldTyp schwere, Text const& debug, Text const& meldung, eAusnTyp code,
                                        VerdilObjekt* objekt)
{
    Melde(Text(M::kFehlerLaden), mt_warnung, pt_statuszeilen);
    m_strLadefehler = meldung;
    if (schwere < mt_info || m_bAusnahmebericht) {
        Melde(Text(M::kLadenFehlgeschlagen), mt_fehler, pt_meldungen);
        Melde(debug, mt_fehler, pt_meldungen);
        Melde(Text(M::kLadevorgangAbgebrochen), mt_abbruch, pt_meldungen);
        if (m_bAusnahmebericht) {
            m_bAusnahmebericht = false;
            throw ServiceException(debug, code, schwere, objekt);
        }
    }
}

} // namespace Verdil
