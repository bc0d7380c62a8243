// Geometry repair after a load of a UML-modelled document: geometry properties
// that refer to the object carrying the geometry get the geometry itself, the
// geometry-model objects go; and properties that named a domain object instead
// of a geometry get the geometry of that object.
#include "XMLEingabeKonverter.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Fachobjekt.h"
#include "GeoFlaeche.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Umgebung.h"
#include "XMLAdapter.h"
#include "objects/Bezugshalt.h"
#include "profile/Geometrieregeln.h"
#include "reader/Adaptermeldungen.h"
#include "reader/GmlGlieder.h"
#include "reader/Lesermeldungen.h"
#include "schema/Schemanamen.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Verdil {

namespace M = Lesermeldung;

namespace {

// The carrier property of the geometry kind a unit names; null for other units.
char const* Traeger(eEinheitTyp einheit)
{
    switch (einheit) {
    case einh_GM_Point:
    case einh_GM_MultiPoint:
        return M::kGeoPunkt;
    case einh_GM_Curve:
    case einh_GM_MultiCurve:
        return M::kGeoLinie;
    case einh_GM_Surface:
    case einh_GM_MultiSurface:
        return M::kGeoFlaeche;
    case einh_GM_Solid:
    case einh_GM_MultiSolid:
        return M::kGeoVolumen;
    default:
        return nullptr;
    }
}

// A key-table entry that names a member of the document: a bare key read from
// the member made it, and it is data as much as the member is.
template <class IstMitglied>
bool NenntMitglied(Fachobjekt const* eintrag, IstMitglied const& istMitglied)
{
    Liste<Eigenschaft const*> const eigenschaften = eintrag->GibObjektart()->GibEigenschaften(true);
    for (Liste<Eigenschaft const*>::const_iterator it = eigenschaften.begin(); it != eigenschaften.end(); ++it) {
        Eigenschaft const* e = *it;
        if (e == nullptr || e->GibTyp() != typ_fachobjekt)
            continue;
        AnyWert const* wert = eintrag->GibInhalt(e->GibName());
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt)
            continue;
        // One partner at a time: reaching the next may push the one before out.
        AnyType::AnyEnumerator<Fachobjekt*>* ziele = wert->GibEnumerator<Fachobjekt*>();
        ObjektFreigabe freigabe(ziele);
        for (; !ziele->IstBeendet(); ziele->Weiter())
            if (Fachobjekt const* ziel = ziele->GibObjekt())
                if (istMitglied(ziel->GibIdentifizierer()))
                    return true;
    }
    return false;
}

// A new value holding a copy of the geometry the value holds; null when it
// holds none.
std::unique_ptr<AnyType, Vernichter> GeometrieKopie(AnyWert const* wert)
{
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
        return nullptr;
    Geometrie const* geometrie = wert->Gib<Geometrie*>();
    if (geometrie == nullptr)
        return nullptr;
    // As a content, which the object it goes to takes over as it is.
    std::unique_ptr<AnyType, Vernichter> neu(AnyType::Erzeuge());
    neu->AnyWert::Setze<Geometrie*>(geometrie->Kopiere());
    return neu;
}

// The type is a geometry-model type or derives from one: its objects are the
// document's own (allgemeines_Punktobjekt and its kin), not the geometry
// objects a value was read through.
bool TraegtGeometriemodell(Objektart const* art)
{
    if (art == nullptr)
        return false;
    if (art->IstGeometriemodell())
        return true;
    Liste<Objektart const*> const basen = art->GibBasisobjektarten();
    for (Liste<Objektart const*>::const_iterator it = basen.begin(); it != basen.end(); ++it)
        if (*it != art && TraegtGeometriemodell(*it))
            return true;
    return false;
}

void Fortschritt(std::size_t erledigt, std::size_t gesamt, int& gemeldet)
{
    int const wert = static_cast<int>(100 * erledigt / (gesamt != 0 ? gesamt : 1));
    if (wert > gemeldet) {
        gemeldet = wert;
        Umgebung::Fortschrittsmeldung(wert, ft_schritt);
    }
}

} // namespace

void XMLEingabeKonverter::SammleGeoFehler(unsigned int modus, unsigned int&, Text const& id,
                                          Eigenschaft const* eigenschaft, Text const& partner)
{
    if (!Umgebung::TesteKorrektur(modus))
        return;
    // One entry per object: the first one stays.
    m_mapGeoFehler.emplace(id, std::make_pair(eigenschaft, partner));
}

void XMLEingabeKonverter::KorrigiereGeoFehler(unsigned int modus, Datenbestand* bestand)
{
    if (!Umgebung::TesteKorrektur(modus) || bestand == nullptr || m_mapGeoFehler.empty())
        return;
    Fachmodell const* modell = bestand->GibVersion().GibFachdatenmodell();
    if (modell == nullptr || modell->GibName() != Text(Schemaname::kViakat))
        return;
    unsigned int bearbeitet = 0, korrigiert = 0;
    for (auto& [id, eintrag] : m_mapGeoFehler) {
        Eigenschaft const* eigenschaft = eintrag.first;
        if (eigenschaft == nullptr || eigenschaft->GibTyp() != typ_geometrie)
            continue;
        Fachobjekt* objekt = bestand->Suche(id);
        Fachobjekt* partner = bestand->Suche(eintrag.second);
        char const* traeger = Traeger(eigenschaft->GibEinheit());
        if (objekt == nullptr || partner == nullptr || traeger == nullptr)
            continue;
        ++bearbeitet;
        try {
            std::unique_ptr<AnyType, Vernichter> kopie = GeometrieKopie(partner->GibInhalt(Text(traeger)));
            if (kopie != nullptr) {
                objekt->Setze(eigenschaft->GibName(), kopie.get());
                ++korrigiert;
            }
            eintrag.first = nullptr;
            partner->Vernichte();
        } catch (Ausnahme const&) {
            eintrag.first = nullptr;
        }
    }
    if (bearbeitet == 0 && korrigiert == 0)
        return;
    Umgebung::Melde(-1,
                    Text(M::kKorrekturVorn) + AlsText(korrigiert) + Text(M::kFachobjekt) +
                        Text(korrigiert != 1 ? M::kEn : "") + Text(M::kBei) + AlsText(bearbeitet) +
                        Text(M::kBearbeitet) + Text(bearbeitet != 1 ? M::kEn : ""),
                    mt_warnung, pt_meldungen);
}

bool XMLEingabeKonverter::RepariertGeometrie(Objektart const* art)
{
    // The point and position objects of a value read in place belong to the
    // geometry schema, whether or not the catalogue flags them; the schema's
    // domain types that carry a geometry model stay.
    bool const geometrieobjekt = art->GibSchemaname().find(Adaptermeldung::kGeometrieschema) != Text::npos &&
                                 !TraegtGeometriemodell(art);
    return !art->IstGeometriemodell() && !geometrieobjekt;
}

Geometrie* XMLEingabeKonverter::LeiteGeometrieAb(Fachobjekt const* objekt, int einheit, AnyWert const* wert,
                                                 Datum const& heute)
{
    switch (einheit) {
    case einh_GM_Point:
    case einh_GM_MultiPoint:
        return ErzeugeDargestelltenPunkt(objekt, heute, wert);
    case einh_GM_Curve:
    case einh_GM_MultiCurve:
        return ErzeugeDargestellteLinie(objekt, heute, wert);
    case einh_GM_Surface:
    case einh_GM_MultiSurface:
        return ErzeugeDargestellteFlaeche(objekt, heute, wert);
    default:
        // Solids have no rule.
        return nullptr;
    }
}

int32_t XMLEingabeKonverter::GibGeometriemodusNachDemLaden() const
{
    if (m_nGeometriemodus == 2 && m_pAdapter != nullptr && m_pAdapter->m_nGeometrieModus == 0)
        return Umgebung::m_bExpressGeometrie ? 0 : 1;
    return m_nGeometriemodus;
}

bool XMLEingabeKonverter::IstLesehilfe(Fachobjekt const* objekt) const
{
    // A member of the document is data, whatever its type; only the objects
    // the reader made while reading a value in place go.
    return !IstMitglied(objekt->GibIdentifizierer()) &&
           !(objekt->GibObjektart()->IstSchluesseltabelle() &&
             NenntMitglied(objekt, [this](uint64_t nummer) { return IstMitglied(nummer); }));
}

unsigned int XMLEingabeKonverter::ZaehleLesehilfen(Datenbestand const* bestand) const
{
    if (bestand == nullptr || bestand->GibVersion().GibModellierung() != mod_uml ||
        GibGeometriemodusNachDemLaden() != 1)
        return 0;
    // Only a load that made objects of such types walks the dataset.
    bool moeglich = false;
    for (auto const& [name, eintrag] : m_mapStatistik)
        moeglich = moeglich || (eintrag.first != nullptr && eintrag.first->IstKonfiguriert() &&
                                !RepariertGeometrie(eintrag.first) && !eintrag.first->IstGeometriemodell() &&
                                bestand->GibAnzahlObjekte(name) != 0);
    if (!moeglich)
        return 0;
    std::unordered_map<Objektart const*, bool> repariert;
    unsigned int anzahl = 0;
    for (auto it = bestand->cbegin(), ende = bestand->cend(); it != ende; ++it) {
        Fachobjekt const* objekt = *it;
        if (objekt == nullptr || IstGeloescht(objekt))
            continue;
        FixMe halt(objekt);
        Objektart const* art = objekt->GibObjektart();
        // The geometry-model objects the diagnosis counts by their type.
        auto [typ, neu] = repariert.try_emplace(art, false);
        if (neu)
            typ->second = RepariertGeometrie(art) || art->IstGeometriemodell();
        if (!typ->second && IstLesehilfe(objekt))
            ++anzahl;
    }
    return anzahl;
}

bool XMLEingabeKonverter::RepariertNachDemLaden() const
{
    // As the end of the load decides it, for an adapter that reads in place.
    bool const repariert = m_nGeometriemodus == 1 || (m_nGeometriemodus == 2 && !Umgebung::m_bExpressGeometrie);
    // A transformation runs before the repair, on the position objects.
    bool const transformiert = m_bTransformieren && m_eZielsystem != krs_undefiniert;
    return repariert && !transformiert && !m_bZaehlen;
}

void XMLEingabeKonverter::BereinigeGeometrie(Datenbestand* bestand)
{
    if (bestand == nullptr || bestand->GibVersion().GibModellierung() != mod_uml)
        return;
    std::unique_ptr<Datum, Vernichter> heute(Datum::Heute());
    Umgebung::Melde(-1, Text(M::kBereinigeDurchgang) + Text("1)"), mt_info, pt_statuszeilen);
    Umgebung::Fortschrittsmeldung(0, ft_start);

    // What the sweep needs of a type, found once per type: a document holds
    // few types and many objects of each.
    struct Typ {
        bool repariert;
        std::vector<Eigenschaft const*> geometrie; // non-artificial geometry properties
        std::vector<unsigned int> kopieIndex;      // XMLAdapter::GeometriekopieIndex of each
    };
    std::unordered_map<Objektart const*, Typ> typen;
    auto gibTyp = [&typen](Objektart const* art) -> Typ const& {
        auto [eintrag, neu] = typen.try_emplace(art);
        if (neu) {
            eintrag->second.repariert = RepariertGeometrie(art);
            Liste<Eigenschaft const*> const eigenschaften = art->GibEigenschaften(true);
            for (Liste<Eigenschaft const*>::const_iterator it = eigenschaften.begin(); it != eigenschaften.end(); ++it)
                if (*it != nullptr && !(*it)->IstKuenstlich() && (*it)->GibTyp() == typ_geometrie) {
                    eintrag->second.geometrie.push_back(*it);
                    eintrag->second.kopieIndex.push_back(XMLAdapter::GeometriekopieIndex(art, *it));
                }
        }
        return eintrag->second;
    };
    // As the sweep below decides it for an object nothing has touched since:
    // its geometry stays as it is.
    // A failure here is left to the sweep, which meets it in its place.
    auto bleibt = [this](Fachobjekt const* objekt, Typ const& typ) {
        if (!typ.repariert || typ.geometrie.empty() || !IstMitglied(objekt->GibIdentifizierer()))
            return false;
        try {
            for (std::size_t g = 0; g < typ.geometrie.size(); ++g) {
                AnyWert const* wert = objekt->GibInhalt(typ.geometrie[g]->GibName());
                if (wert != nullptr && !wert->IstUnbelegt() &&
                    (wert->GibTyp() == typ_fachobjekt ||
                     !XMLAdapter::GeometriekopieLaesstGleich(objekt, typ.kopieIndex[g])))
                    return false;
            }
        } catch (...) {
            return false;
        }
        return true;
    };
    // The objects as the dataset's enumerator gives them, deleted ones left
    // out; walked over the collection itself, which resolves each handle once
    // where the enumerator resolves it twice and makes an end position per step.
    // With each its type, in the order the sweep meets them, and whether the
    // sweep leaves it as it is: found while the object is at hand, which saves
    // looking it up again; exact until the sweep first writes.
    std::vector<PasIdentifizierer> objekte;
    std::vector<Typ const*> typVon;
    std::vector<char> unveraendert;
    objekte.reserve(bestand->GibAnzahl());
    typVon.reserve(bestand->GibAnzahl());
    unveraendert.reserve(bestand->GibAnzahl());
    Objektart const* letzteArt = nullptr;
    Typ const* letzterTyp = nullptr;
    for (auto it = bestand->cbegin(), ende = bestand->cend(); it != ende; ++it) {
        PasIdentifizierer handle = *it;
        Fachobjekt* objekt = handle;
        if (objekt == nullptr || IstGeloescht(objekt))
            continue;
        objekte.push_back(std::move(handle));
        if (typVon.size() + 1 < objekte.size()) {
            // Past a type that failed: the sweep finds them.
            unveraendert.push_back(0);
            continue;
        }
        FixMe halt(objekt);
        Objektart const* art = objekt->GibObjektart();
        try {
            if (art != letzteArt) {
                letzterTyp = &gibTyp(art);
                letzteArt = art;
            }
        } catch (...) {
            // Found again in the sweep, which fails there as it would.
            typen.erase(art);
            unveraendert.push_back(0);
            continue;
        }
        typVon.push_back(letzterTyp);
        unveraendert.push_back(bleibt(objekt, *letzterTyp) ? 1 : 0);
    }
    bool geschrieben = false;
    // The objects sweep 2 destroys: their numbers and their positions in objekte.
    std::vector<std::pair<uint64_t, std::size_t>> modellobjekte;
    int gemeldet = 0;
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        Fortschritt(i + 1, objekte.size(), gemeldet);
        if (!geschrieben && unveraendert[i] != 0)
            continue;
        Fachobjekt* objekt = objekte[i];
        if (objekt == nullptr)
            continue;
        // The rules that derive its geometry follow relations by address.
        Bezugshalt halt(objekt);
        Objektart const* art = objekt->GibObjektart();
        Typ const& typ = i < typVon.size() ? *typVon[i] : gibTyp(art);
        // Only the load holds the geometries of the members it made: their
        // own copies differ from them in nothing anyone can see.
        bool const eigenesMitglied = !typ.geometrie.empty() && IstMitglied(objekt->GibIdentifizierer());
        if (!typ.repariert) {
            if (IstLesehilfe(objekt))
                modellobjekte.emplace_back(objekt->GibIdentifizierer(), i);
            continue;
        }
        for (std::size_t g = 0; g < typ.geometrie.size(); ++g) {
            Eigenschaft const* e = typ.geometrie[g];
            Text const name = e->GibName();
            AnyWert const* wert = objekt->GibInhalt(name);
            bool const verweis = wert != nullptr && !wert->IstUnbelegt() && wert->GibTyp() == typ_fachobjekt;
            geschrieben = geschrieben || verweis;
            int const einheit =
                verweis && m_pAdapter != nullptr ? m_pAdapter->Geometrieeinheit(e, wert) : e->GibEinheit();
            Geometrie* abgeleitet = verweis ? LeiteGeometrieAb(objekt, einheit, wert, *heute) : nullptr;
            if (abgeleitet != nullptr) {
                std::unique_ptr<AnyType, Vernichter> neu(AnyType::Erzeuge());
                neu->AnyWert::Setze<Geometrie*>(abgeleitet);
                objekt->Setze(name, neu.get());
                continue;
            }
            if (wert == nullptr || wert->IstUnbelegt())
                continue;
            // A geometry replaced by its own copy stays as it is where the
            // copy equals it, the write changes nothing else, and no one
            // outside the load can hold it.
            if (!verweis && eigenesMitglied && XMLAdapter::GeometriekopieLaesstGleich(objekt, typ.kopieIndex[g]))
                continue;
            if (verweis) {
                char const* traeger = Traeger(static_cast<eEinheitTyp>(einheit));
                wert = nullptr;
                try {
                    Fachobjekt* ziel = objekt->GibInhalt(name)->GibAnfangswert<Fachobjekt*>();
                    if (ziel != nullptr && traeger != nullptr)
                        wert = ziel->GibInhalt(Text(traeger));
                } catch (Ausnahme const&) {
                    wert = nullptr;
                }
            }
            std::unique_ptr<AnyType, Vernichter> kopie = GeometrieKopie(wert);
            geschrieben = geschrieben || kopie != nullptr;
            if (kopie != nullptr)
                objekt->Setze(name, kopie.get());
            else if (verweis)
                objekt->Loesche(name, nullptr);
        }
    }

    Umgebung::Melde(-1, Text(M::kBereinigeDurchgang) + Text("2)"), mt_info, pt_statuszeilen);
    Umgebung::Fortschrittsmeldung(0, ft_start);
    gemeldet = 0;
    // In the order they were made: a reader makes a line before its elements
    // and points, and a part destroyed after its owner finds its side of their
    // relation cleared. In the dataset's order (by type) the parts went first,
    // and each searched its owner's list of all parts for itself.
    std::sort(modellobjekte.begin(), modellobjekte.end());
    for (std::size_t k = 0; k < modellobjekte.size(); ++k) {
        Fortschritt(k + 1, modellobjekte.size(), gemeldet);
        if (Fachobjekt* objekt = objekte[modellobjekte[k].second])
            objekt->Vernichte();
    }
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
}

} // namespace Verdil
