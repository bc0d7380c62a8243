// Whole-dataset operations that hand every object to a per-object routine: the
// copy within one version (Kopiere), the conversion through registered
// converters (Wandle), and the migration driver along the version chain
// (Migriere). Copy and migration share the two sweeps (values, then relations
// by identifier), the progress in whole steps and the cancel poll.

#include "Datenbestand.h"

#include "AlsText.h"
#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Fachbedeutungsliste.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "Geometrie.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Objekthalter.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "objects/Bezugshalt.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationsdienste.h"

#include <cstdio>
#include <deque>
#include <memory>

namespace Verdil {

namespace M = Migrationsmeldung;

namespace {

Sync::CriticalRegion* Bestandssperre()
{
    return SyncContainer::Objekt()->GibDatenbestandSperre();
}

void Info(Text const& text, eProtokollTyp kanal = pt_meldungen)
{
    Umgebung::Melde(-1, text, mt_info, kanal);
}

void Warnung(Text const& text)
{
    Umgebung::Melde(-1, text, mt_warnung, pt_meldungen);
}

// Sweep 1 and, unless cancelled, sweep 2 over the source's objects: pro is
// called with each object and the sweep number. Progress: start, about 50
// whole steps per sweep through a single-precision accumulator, end; the
// cancel signal is polled after every object. The sweep in which the walk was
// cancelled, or 0.
template <class Pro>
int ZweiDurchgaenge(Datenbestand const* quelle, Pro&& pro)
{
    unsigned int const anzahl = quelle->GibAnzahl();
    float const zuwachs = anzahl == 0 ? 0.0f : 50.0f / static_cast<float>(anzahl);
    float stand = 0.0f;
    int zaehler = 0;
    Umgebung::Fortschrittsmeldung(0, ft_start);
    std::unique_ptr<Datenbestand::FachobjektEnumerator, Vernichter> objekte(quelle->GibEnumerator(nullptr));
    int abbruch = 0;
    for (int durchgang = 1; durchgang <= 2 && abbruch == 0; ++durchgang) {
        if (durchgang == 2)
            objekte->ZumAnfang();
        while (!objekte->IstBeendet()) {
            if (Fachobjekt* objekt = objekte->GibObjekt<Fachobjekt*>()) {
                // The object and what its copy or migration reaches stay meanwhile.
                Bezugshalt halt(objekt);
                pro(objekt, durchgang);
            }
            objekte->Weiter();
            stand += zuwachs;
            while (stand >= 1.0f) {
                ++zaehler;
                Umgebung::Fortschrittsmeldung(zaehler, ft_schritt);
                stand -= 1.0f;
            }
            if (Umgebung::AbbruchstatusErfragen()) {
                abbruch = durchgang;
                break;
            }
        }
    }
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    return abbruch;
}

// The code as "0x" and lower-case hexadecimal digits.
Text Hexcode(unsigned int code)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "0x%x", code);
    return Text(puffer);
}

} // namespace

// ------------------------------------------------------------------ copy and conversion

Datenbestand* Datenbestand::Kopiere() const
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    std::unique_ptr<Datenbestand, Vernichter> kopie(Erzeuge(&m_Version));
    Menge<Text> gemeldet;
    Text const start = M::kKopiereBestand + AlsText(GibAnzahl()) + M::kObjekten;
    gemeldet.insert(start);
    Info(start);
    Datenbestand* ziel = kopie.get();
    int const abbruch = ZweiDurchgaenge(this, [&](Fachobjekt* objekt, int durchgang) {
        objekt->Migriere(ziel, &m_Version, 0, gemeldet, durchgang);
    });
    if (abbruch != 0)
        Info(M::kKopieAbgebrochen + AlsText(ziel->GibAnzahl()) + M::kObjektenImDurchgang + AlsText(abbruch) +
             M::kAbgebrochen);
    else
        Info(M::kKopieFertig + AlsText(ziel->GibAnzahl()) + M::kObjekteUebertragen);
    return kopie.release();
}

void Datenbestand::Wandle(Datenbestand* ziel) const
{
    auto* selbst = const_cast<Datenbestand*>(this);
    if (!ziel)
        throw FehlerLesen(Text(M::kWandlungOhneZiel), at_FehlerInhalt, mt_fehler, selbst);
    if (ziel == this)
        throw FehlerLesen(Text(M::kWandlungInSich), at_FehlerInhalt, mt_fehler, selbst);
    std::unique_ptr<Objektartfilter, Vernichter> filter(Objektartfilter::Erzeuge(nullptr));
    for (Text const& name : GibObjektarten()) {
        Objektart const* art = Objektart::Gib(name, &m_Version);
        if (art && art->IstKonfiguriert() && art->GibObjektWandler())
            filter->FuegeHinzu(art);
    }
    // An empty filter would admit every type.
    if (filter->IstLeer())
        return;
    std::unique_ptr<FachobjektEnumerator, Vernichter> objekte(GibEnumerator(filter.get()));
    for (; !objekte->IstBeendet(); objekte->Weiter())
        if (Fachobjekt* objekt = objekte->GibObjekt<Fachobjekt*>()) {
            Bezugshalt halt(objekt);
            objekt->Wandle(ziel);
        }
}

// ------------------------------------------------------------------ migration

void Datenbestand::Migriere(Datenbestand const* quelle, Version const* version, Datenbestand* ziel)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    if (!version)
        throw VersionUngueltig(Text(M::kVersionNull), at_VersionFalsch, mt_fehler, nullptr);
    if (!quelle)
        throw FehlerLesen(Text(M::kMigrationOhneQuelle), at_FehlerInhalt, mt_fehler, ziel);
    if (!ziel)
        ziel = GibStandardbestand(version);
    else if (ziel->GibVersion() != *version)
        throw VersionVerschieden(M::kBestandVersion + ziel->GibVersion().GibText(false) +
                                     M::kUnpassendZurVersion + version->GibText(false),
                                 at_VersionFalsch, mt_fehler, ziel);
    Migrationsdienste::PruefeBekannt(*version);
    Version const& quellversion = quelle->m_Version;
    int const richtung = quellversion < *version ? 1 : (quellversion > *version ? -1 : 0);
    // A target of another model, or off the chain, is never reached: nothing
    // is carried on the way.
    if (richtung != 0 && !Migrationsdienste::FuehrtZu(quellversion, *version, richtung)) {
        Warnung(Migrationsdienste::KeineKette(quellversion, *version));
        Info(Text(""), pt_statuszeilen);
        return;
    }
    bool const referenzGeometrie = Umgebung::GibEinstellung<bool>(es_ReferenzGeometrie);
    Menge<Text> gemeldet;
    // At most two: the one being read and the one being written; the last
    // link writes into the caller's target and reads only one. Whatever way
    // the walk ends, they go; nothing that lived in them may leave this call.
    std::deque<std::unique_ptr<Datenbestand, Vernichter>> zwischen;
    // A kernel exception (or its carrier) ends the walk as one AbbruchFehler.
    auto Abbruch = [&](auto const& fehler) {
        // Decided before the intermediate datasets go.
        VerdilObjekt* objekt = Migrationsdienste::Ueberdauernd(fehler.GibObjekt(), quelle, ziel);
        Text const klasse = fehler.GibKlassenname();
        Text const meldung = fehler.GibMeldungstext();
        zwischen.clear();
        Warnung(Text(M::kAbbruchFehler));
        Text zeile = meldung + M::kCode + Hexcode(fehler.GibCode()) + "\"";
        if (fehler.trace() && *fehler.trace())
            zeile += Umgebung::GibZeilenumbruch() + Text(fehler.trace());
        Warnung(zeile);
        Warnung(Text(M::kMigrationEnde));
        Info(Text(""), pt_statuszeilen);
        throw AbbruchFehler(M::kAusnahmeVomTyp + klasse + M::kMitMeldung + meldung, fehler.GibCode(),
                            fehler.GibSchwere(), objekt);
    };
    try {
        auto naechste = [richtung](Version const& v) {
            return std::unique_ptr<Version, Vernichter>(richtung > 0 ? v.GibNachfolgerversion()
                                                                     : v.GibVorlaeuferversion());
        };
        std::unique_ptr<Version, Vernichter> schritt;
        if (richtung != 0)
            schritt = naechste(quellversion);
        Datenbestand const* schrittquelle = quelle;
        while (schritt && (richtung > 0 ? *schritt <= *version : *schritt >= *version)) {
            Datenbestand* schrittziel = ziel;
            if (*schritt != *version) {
                zwischen.emplace_back(Erzeuge(schritt.get()));
                schrittziel = zwischen.back().get();
                // Its ending belongs to the migration's own progress.
                schrittziel->m_bFortschritt = false;
            }
            if (referenzGeometrie) {
                if (schrittziel->m_pMigrationstabelle)
                    schrittziel->m_pMigrationstabelle->clear();
                else
                    schrittziel->m_pMigrationstabelle =
                        std::make_unique<std::map<Geometrie const*, Geometrie*>>();
            }
            {
                std::unique_ptr<FblVersion, Vernichter> fbl(schrittquelle->GibFblVersion());
                if (fbl) {
                    std::unique_ptr<Fachbedeutungsliste, Vernichter> liste(
                        Fachbedeutungsliste::Erzeuge(fbl.get()));
                    schrittziel->SetzeFbl(liste.get());
                }
            }
            schrittziel->SetzeMetadaten(schrittquelle->GibMetadaten());
            Text const start = M::kMigriereBestand + AlsText(schrittquelle->GibAnzahl()) +
                M::kObjektenVonVersion + schrittquelle->m_Version.GibText(false) + M::kNachVersion +
                schritt->GibText(false);
            gemeldet.insert(start);
            Info(start);
            Info(start, pt_statuszeilen);
            unsigned int const vorher = schrittziel->GibAnzahl();
            Version const* schrittversion = schritt.get();
            int const abbruch = ZweiDurchgaenge(schrittquelle, [&](Fachobjekt* objekt, int durchgang) {
                if (!objekt->IstGeloescht(static_cast<VerdilObjekt const*>(objekt)))
                    objekt->Migriere(schrittziel, schrittversion, richtung, gemeldet, durchgang);
            });
            unsigned int const uebertragen = schrittziel->GibAnzahl() - vorher;
            if (abbruch != 0) {
                Info(M::kMigrationAbgebrochen + AlsText(uebertragen) + M::kObjektenImDurchgang +
                     AlsText(abbruch) + M::kAbgebrochen);
                break;
            }
            Info(M::kMigrationNach + schritt->GibText(false) + M::kAbgeschlossen + AlsText(uebertragen) +
                 M::kObjekteUebertragen);
            if (schrittziel->m_pMigrationstabelle)
                schrittziel->m_pMigrationstabelle->clear();
            schritt = naechste(*schritt);
            schrittquelle = schrittziel;
            // Only the new step source is read from now on: an earlier
            // intermediate goes before the next one is made.
            while (zwischen.size() > 1)
                zwischen.pop_front();
        }
    } catch (AusnahmeBehaelter const& fehler) {
        Abbruch(fehler);
    } catch (Ausnahme const& fehler) {
        Abbruch(fehler);
    } catch (structured_exception const& fehler) {
        zwischen.clear();
        Text const text = Umgebung::GibFehlermeldung(fehler, nullptr, M::kAbbruchFehler, M::kOrt);
        Warnung(text);
        Warnung(Text(M::kMigrationEnde));
        Info(Text(""), pt_statuszeilen);
        throw AbbruchFehler(M::kAusnahmeVomTyp + text, static_cast<eAusnTyp>(fehler.code()), mt_warnung,
                            nullptr);
    }
    zwischen.clear();
    Info(Text(""), pt_statuszeilen);
}

} // namespace Verdil
