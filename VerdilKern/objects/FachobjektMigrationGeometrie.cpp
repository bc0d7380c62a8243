// The geometry of a migrating object across the two geometry models:
// EXPRESS-modelled versions hold it in the implicit properties "GeoPunkt",
// "GeoLinie", "GeoFlaeche", "GeoVolumen" or in relations to geometry objects,
// UML-modelled ones in geometry attributes whose unit names the kind, or in
// the components of a "Multigeometrie" object; 2.017 holds the geometry of
// point and stretch objects in attributes of their own. In the compatibility
// format (the EXPRESS geometry switch) UML-modelled objects refer to geometry
// objects instead, which are found in the target by their identifiers.
//
// The source object is only read: its geometry is copied, never moved.

#include "AnyEnumerator.h"
#include "AnyWert.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenUmgebung.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Geometrie.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Migrationsdienste.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationssonderfall.h"

#include <memory>

namespace Verdil {

namespace M = Migrationsmeldung;
namespace N = Migrationsname;

namespace {

constexpr int kKeineArt = -1;
// The unit of a "Multigeometrie" relation: the kind stays as it is.
constexpr int kMultigeometrie = 500;

// The kind (0 point, 1 line, 2 surface, 3 volume) of a geometry unit, single
// or multiple; none for any other unit.
int ArtDerEinheit(int einheit)
{
    return einheit >= einh_GM_Point && einheit <= einh_GM_MultiSolid ? (einheit - einh_GM_Point) % 4
                                                                     : kKeineArt;
}

bool IstGeometriewert(AnyWert const& wert)
{
    eTyp const typ = wert.GibTyp();
    return typ == typ_geometrie || (typ >= typ_punkt && typ <= typ_multivolumen);
}

} // namespace

// ------------------------------------------------------------------ shared

Geometrie* Fachobjekt::Migrationsschritt::KopiereGeometrie(Geometrie const* quelle) const
{
    if (!quelle)
        return nullptr;
    Geometrie::Kopiertabelle* tabelle = m_pZiel->m_pMigrationstabelle.get();
    if (tabelle) {
        auto gefunden = tabelle->find(quelle);
        if (gefunden != tabelle->end())
            return gefunden->second->Kopiere(nullptr);
    }
    return quelle->Kopiere(tabelle);
}

bool Fachobjekt::Migrationsschritt::FindeGeometrieobjekte(AnyWert const& bezuege, AnyWert& gefunden) const
{
    gefunden.Loesche();
    if (bezuege.GibAnzahl() > 1)
        gefunden.SetzeTypUndAggregation(typ_leer, bezuege.GibAggregation());
    bool etwas = false;
    AnyWert::AnyEnumerator<Fachobjekt*>* objekte = bezuege.GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabe(objekte);
    for (; !objekte->IstBeendet(); objekte->Weiter()) {
        Fachobjekt* objekt = objekte->GibObjekt();
        if (!objekt)
            continue;
        FixMe halt(objekt);
        Text kennung = objekt->ObjektIdErfragen();
        if (kennung.size() == 0)
            kennung = VergibKennung(objekt);
        if (Fachobjekt* ziel = m_pZiel->Suche(kennung)) {
            gefunden.FuegeHinzu<Fachobjekt*>(ziel);
            etwas = true;
        }
    }
    return etwas;
}

// ------------------------------------------------------------------ before the loop: the model

AnyWert const* Fachobjekt::Migrationsschritt::LiesExpressGeometrie(Eigenschaft const* eigenschaft, int art,
                                                                   bool bezuege) const
{
    unsigned int index = 0;
    Eigenschaft const* relation = m_Quellart.FindeEigenschaft(Text(N::kGeoRelationen[art]), index);
    AnyWert const* objekte = relation ? m_Quelle.Gib(relation) : nullptr;
    if (bezuege)
        return objekte;
    // What the object holds itself; a type that keeps its geometry in the
    // relation has nothing to derive from an empty one (and the derivation
    // would only report that).
    AnyWert const* eigen = m_Quelle.Suche(static_cast<unsigned int>(eigenschaft->GibIndex()));
    if (!Leer(eigen))
        return eigen;
    if (relation && Leer(objekte))
        return nullptr;
    return m_Quelle.Gib(eigenschaft);
}

void Fachobjekt::Migrationsschritt::WechsleGeometriemodell()
{
    bool const kompatibel = Umgebung::m_bExpressGeometrie;
    Objektart const& zielart = *m_pZielart;
    bool const express = zielart.GibVersion()->GibModellierung() == mod_express;
    // Asked only where a report needs it: most objects have no geometry.
    bool const zielHatGeometrie = (kompatibel || express) && zielart.HatGeometrie(geo_ohne, false);
    if (kompatibel && zielHatGeometrie)
        Melde(M::kDieGeometrieFuer + Name(&zielart) + M::kImModellBelassen + V());
    if (express) {
        // What the EXPRESS model can take of UML geometry is carried by the
        // property loop and after it.
        if (zielHatGeometrie)
            Melde(M::kDieGeometrieFuer + Name(&m_Quellart) + M::kNichtUmgestellt + V());
        return;
    }
    // The source's EXPRESS geometry of each kind, until it is handed over.
    Eigenschaft const* offen[4] = {};
    bool vorhanden = false;
    for (Eigenschaft const* e : m_Quellart.LiesEigenschaften()) {
        if (!e || e->GibTyp() != typ_geometrie)
            continue;
        for (int k = 0; k < 4; ++k)
            if (N::kGeoEigenschaften[k] == Name(e)) {
                offen[k] = e;
                vorhanden = true;
            }
    }
    if (!vorhanden)
        return;
    int art = kKeineArt;
    for (Eigenschaft const* ziel : m_pZielart->LiesEigenschaften()) {
        if (!ziel || ziel->IstImplizit())
            continue;
        AnyWert const* geometrie = nullptr;
        int einheit = 100;
        Text komponente;
        Objektart const* partner = ziel->GibTyp() == typ_fachobjekt ? ziel->GibAssoziation() : nullptr;
        if (partner && N::kMultigeometrie == Name(partner)) {
            // The first kind the source holds, unless an earlier attribute
            // took a kind already.
            for (int k = 0; art == kKeineArt && k < 3; ++k)
                if (offen[k] && !Leer(geometrie = LiesExpressGeometrie(offen[k], k, false)))
                    art = k;
            if (art != kKeineArt) {
                einheit = kMultigeometrie;
                for (Eigenschaft const* e : partner->LiesEigenschaften())
                    if (e && e->GibTyp() == typ_geometrie && ArtDerEinheit(e->GibEinheit()) == art) {
                        komponente = Name(e);
                        break;
                    }
            }
        } else if (ziel->GibTyp() == typ_geometrie) {
            einheit = ziel->GibEinheit();
        }
        if (einheit != kMultigeometrie) {
            art = ArtDerEinheit(einheit);
            geometrie = nullptr;
            if (art != kKeineArt && offen[art])
                geometrie = LiesExpressGeometrie(offen[art], art, kompatibel);
        }
        if (Leer(geometrie) || art == kKeineArt)
            continue;
        Text const wort = Text(M::kDie) + M::kGeometrieworte[art] + M::kGeometrieFuer + Name(&m_Quellart);
        bool const einzeln = IstGeometriewert(*geometrie);
        bool const bezug = geometrie->GibTyp() == typ_fachobjekt;
        if (!einzeln && !bezug) {
            Melde(wort + M::kKannBeimUebergang + V() + M::kNichtBelegtAttribut + Name(ziel));
            continue;
        }
        offen[art] = nullptr;
        Melde(wort + M::kWirdBeimUebergang + V() + M::kUebernommenInAttribut + Name(ziel));
        Wert wert;
        std::unique_ptr<Geometrie, Vernichter> kopie;
        bool gefuellt = false;
        if (einzeln && m_bPhase1) {
            kopie.reset(KopiereGeometrie(geometrie->GibAnfangswert<Geometrie*>()));
            if (kopie) {
                wert.w.Setze<Geometrie*>(kopie.get());
                gefuellt = true;
            }
        } else if (bezug && m_bPhase2) {
            gefuellt = FindeGeometrieobjekte(*geometrie, wert.w);
        }
        if (!gefuellt)
            continue;
        if (einheit != kMultigeometrie) {
            Schreibe(Name(ziel), wert.w);
        } else if (komponente.size() != 0) {
            Fachobjekt* multi = Sonderfall::Erstes(m_pZielobjekt->Gib(ziel));
            if (!multi) {
                multi = m_pZiel->FuegeHinzu(partner);
                FixMe halt(multi);
                Wert verweis;
                verweis.w.Setze<Fachobjekt*>(multi);
                Schreibe(Name(ziel), verweis.w);
                multi = Sonderfall::Erstes(m_pZielobjekt->Gib(ziel));
            }
            FixMe halt(multi);
            if (multi)
                multi->Setze(komponente, wert.w, true, false, false);
        }
        // The record adopted the copy.
        kopie.release();
    }
}

// ------------------------------------------------------------------ in the loop

// The point and line geometry that 2.017 holds in attributes of the point and
// stretch objects.
void Fachobjekt::Migrationsschritt::UebertrageImpliziteEigenschaft(Eigenschaft const* quelle)
{
    Text const& name = Name(quelle);
    bool const punkt = N::kGeoEigenschaften[0] == name;
    if (!punkt && !(N::kGeoEigenschaften[1] == name))
        return;
    Version const& version = *m_pZielart->GibVersion();
    if (!Migrationsdienste::IstVersion(version, 2, 17) ||
        Migrationsdienste::IstVor(*quelle->GibVersion(), 2, 16))
        return;
    auto Ist = [&](char const* basis) {
        Objektart const* art = Objektart::Gib(Text(basis), &version);
        return art && art->IstKonfiguriert() && m_pZielart->HatTyp(*art, version);
    };
    bool const istPunkt = Ist(N::kPunktobjekt);
    bool const istStrecke = !istPunkt && Ist(N::kStreckenobjekt);
    if (!istPunkt && !istStrecke)
        return;
    unsigned int index = 0;
    Eigenschaft const* ziel = nullptr;
    if (punkt)
        ziel = m_pZielart->FindeEigenschaft(Text(N::kGeometriePunktobjekt), index);
    else if (istStrecke)
        ziel = m_pZielart->FindeEigenschaft(Text(N::kGeometrieStreckenobjekt), index);
    if (!ziel || ziel->GibTyp() != typ_geometrie)
        return;
    AnyWert const* wert = m_Quelle.Gib(quelle);
    if (Leer(wert) || !IstGeometriewert(*wert))
        return;
    Melde(M::kDieEigenschaft + name + M::kFuerObjektart + quelle->GibObjektart()->GibName() +
          M::kWirdAufEigenschaft + Name(ziel) + M::kAngepasstInVersion + V());
    std::unique_ptr<Geometrie, Vernichter> kopie(wert->GibAnfangswert<Geometrie*>()->Kopiere(nullptr));
    Wert neu;
    neu.w.Setze<Geometrie*>(kopie.get());
    Schreibe(ziel, index, neu.w);
    kopie.release();
}

// A "Multigeometrie" of a UML-modelled source whose EXPRESS-modelled target
// refers to geometry objects instead: the first component it holds decides
// the relation.
bool Fachobjekt::Migrationsschritt::ErsetzeMultigeometrie(Eigenschaft const* quelle, AnyWert const& wert,
                                                          Eigenschaft const*& ziel, unsigned int& index,
                                                          AnyWert& ersatz)
{
    Objektart const* partner = quelle->GibAssoziation();
    if (!partner || !(N::kMultigeometrie == Name(partner)) || wert.IstUnbelegt() ||
        quelle->GibVersion()->GibModellierung() != mod_uml ||
        m_pZielart->GibVersion()->GibModellierung() != mod_express)
        return false;
    Fachobjekt* multi = Sonderfall::Erstes(&wert);
    if (!multi)
        return false;
    FixMe halt(multi);
    struct Zeile {
        char const* komponente;
        char const* relation;
    };
    constexpr Zeile kZeilen[] = {{N::kPunktgeometrie, N::kGeoRelationen[0]},
                                 {N::kLiniengeometrie, N::kGeoRelationen[1]}};
    for (Zeile const& zeile : kZeilen) {
        AnyWert const* komponente = Sonderfall::Feld(multi, zeile.komponente);
        if (!komponente || komponente->IstUnbelegt())
            continue;
        ziel = m_pZielart->FindeEigenschaft(Text(zeile.relation), index);
        if (!ziel)
            return false;
        Melde(M::kDieEigenschaft + quelle->GibName() + M::kKlammerAuf + zeile.komponente + M::kKlammerZu +
              M::kFuerObjektart + quelle->GibObjektart()->GibName() + M::kWirdAufEigenschaft + Name(ziel) +
              M::kUmgestelltInVersion + V());
        ersatz = *komponente;
        return true;
    }
    return false;
}

// Without phase 1: geometry held as references to geometry objects, resolved
// in the target; a reference not found there is left out without a word.
void Fachobjekt::Migrationsschritt::LoeseGeometriebezuegeAuf(Eigenschaft const* quelle,
                                                             Eigenschaft const* ziel, unsigned int index,
                                                             AnyWert const& wert, bool ersetzt)
{
    (void)quelle;
    if (m_bPhase1 || wert.GibTyp() != typ_fachobjekt || !(ersetzt || ziel->GibTyp() == typ_geometrie))
        return;
    // A geometry attribute takes references in the compatibility format only.
    if (ziel->GibTyp() == typ_geometrie && !Umgebung::m_bExpressGeometrie)
        return;
    Wert gefunden;
    if (FindeGeometrieobjekte(wert, gefunden.w))
        Schreibe(ziel, index, gefunden.w);
}

// ------------------------------------------------------------------ after the loop

// Phase 2 of the compatibility format, UML source, EXPRESS target: per kind
// the first geometry attribute that refers to a geometry object the target
// dataset holds gives the EXPRESS relation.
void Fachobjekt::Migrationsschritt::UebergibGeometrieobjekte()
{
    Objektart const& zielart = *m_pZielart;
    if (!zielart.HatGeometrie(geo_ohne, false))
        return;
    constexpr eGeoTyp kArten[4] = {geo_punkt, geo_linie, geo_flaeche, geo_volumen};
    Text const artname = m_Quelle.GibObjektartname();
    for (int k = 0; k < 4; ++k) {
        if (!zielart.HatGeometrie(kArten[k], false))
            continue;
        unsigned int index = 0;
        Eigenschaft const* relation = zielart.FindeEigenschaft(Text(N::kGeoRelationen[k]), index);
        for (Eigenschaft const* e : m_Quellart.LiesEigenschaften()) {
            if (!e || e->GibTyp() != typ_geometrie || ArtDerEinheit(e->GibEinheit()) != k)
                continue;
            AnyWert const* wert = m_Quelle.Gib(e);
            if (Leer(wert) || wert->GibTyp() != typ_fachobjekt || wert->GibAnzahl() != 1)
                continue;
            Fachobjekt* objekt = Sonderfall::Erstes(wert);
            if (!objekt)
                continue;
            FixMe halt(objekt);
            Fachobjekt* gegenstueck = m_pZiel->ObjektFinden(objekt->ObjektIdErfragen());
            if (!gegenstueck)
                continue;
            FixMe gegenhalt(gegenstueck);
            Melde(Text(M::kDie) + M::kGeometrieworte[k] + M::kGeometrieFuer + artname +
                  M::kWirdBeimUebergang + V() + M::kUebernommenInAttribut + N::kGeoRelationen[k]);
            if (relation) {
                Wert verweis;
                verweis.w.Setze<Fachobjekt*>(gegenstueck);
                Schreibe(relation, index, verweis.w);
            }
            break;
        }
    }
}

} // namespace Verdil
