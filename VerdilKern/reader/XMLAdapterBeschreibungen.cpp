// Property descriptions for the names of a document: the catalogue's, or made
// by the adapter for names the catalogue does not describe.

#include "XMLAdapter.h"

#include "Eigenschaft.h"
#include "Objektart.h"
#include "reader/Stationsnamen.h"
#include "schema/Schema.h"

namespace Verdil {

namespace {

// The kinds of type that an element can stand for by its own name. E_Eigenschaftsinfo uses this
// both for the target of a relation and for a type named by the element.
bool IstVerweisziel(Objektart const* art)
{
    return art->IstKonzeptionell() || art->IstSchluesseltabelle() || art->IstAufzaehlung();
}

// Inserts the names before the first occurrence of vor (at the end without one).
void FuegeEinVor(Liste<Text>& namen, Text const& vor, std::initializer_list<Text const*> neue)
{
    auto stelle = namen.begin();
    while (stelle != namen.end() && *stelle != vor)
        ++stelle;
    // Stepping past each inserted element keeps the given order: x and y put before v in a, v, b
    // give a, x, y, v, b.
    for (Text const* neu : neue)
        stelle = ++namen.insert(stelle, *neu);
}

} // namespace

Eigenschaft const* XMLAdapter::Beschreibung(Text const& name, Beschreibungsart art, Objektart const* typ,
                                            Objektart const* ziel)
{
    // Held until the new entry is in the map, so two threads asking for the same name cannot both
    // create a description.
    Sync::RegionLock sperre(&m_Cachesperre);
    // The name alone is the key. Kind, owning type and target therefore take effect on the first
    // request for a name, and later requests get the same object back.
    auto gefunden = m_AbgeleiteteEigenschaften.find(name);
    if (gefunden != m_AbgeleiteteEigenschaften.end())
        return gefunden->second;
    Eigenschaft* e = new Eigenschaft();
    e->m_strName = name;
    // Its queries configure the owning type first: the type it was made for.
    e->m_pObjektart = typ;
    e->m_bKonfiguriert = true;
    switch (art) {
    case ba_kennung:
        e->m_eTyp = typ_string;
        e->m_nMinKard = 1;
        e->m_nMaxKard = 1;
        break;
    case ba_text:
        e->m_eTyp = typ_string;
        e->m_bOptional = true;
        e->m_nMinKard = 0;
        e->m_nMaxKard = 1;
        break;
    case ba_verweis:
        e->m_eTyp = typ_fachobjekt;
        e->m_pDatentyp = ziel;
        e->m_bOptional = true;
        e->m_nMinKard = 1;
        e->m_nMaxKard = 1;
        break;
    // Nothing is set beyond name, owning type and the configured mark; the rest keeps the defaults
    // of a new Eigenschaft.
    case ba_leer:
        break;
    }
    m_AbgeleiteteEigenschaften.emplace(name, e);
    return e;
}

void XMLAdapter::E_Eigenschaftsinfo(Objektart const* art, Text const& name, Text const& praefix, Text const& lokal,
                                    Eigenschaft const*& eigenschaft)
{
    // The rules below run from the special to the general and the first match decides. Null
    // remains for a prefix that is not handled and for xlink names other than href.
    eigenschaft = nullptr;
    if (IstKennungsname(name)) {
        eigenschaft = Beschreibung(name, ba_kennung, art, nullptr);
        return;
    }
    // Tested before the prefix is looked at, so a long text is described as text under whatever
    // prefix it comes.
    if (lokal == m_str_Langtext || name == m_str_Objektklasse) {
        eigenschaft = Beschreibung(name, ba_text, art, nullptr);
        return;
    }
    switch (NamespaceZuPrefix(praefix)) {
    case ns_viakat:
        break;
    case ns_gml: {
        auto gml = m_GeometrieEigenschaften.find(lokal.AlsString());
        // The gml name is kept out of the geometry lookup because it carries the key as text, as
        // E_Eigenschaft reads it. Names not in the table are described as text too.
        if (lokal != m_str_name && gml != m_GeometrieEigenschaften.end())
            eigenschaft = Eigenschaft::Gib(gml->second, art);
        else
            eigenschaft = Beschreibung(name, ba_text, art, nullptr);
        return;
    }
    case ns_xlink:
        if (lokal == m_str_href)
            eigenschaft = Beschreibung(name, ba_text, art, nullptr);
        return;
    default:
        return;
    }

    // The type's own property of the name: the answer unless it is a relation
    // to an ordinary object type, which an element named after a key table may
    // still stand for.
    Eigenschaft const* kandidat = nullptr;
    if (art->IstKonfiguriert()) {
        Liste<Eigenschaft const*> const alle = art->GibEigenschaften(true);
        for (auto it = alle.begin(); it != alle.end(); ++it) {
            Eigenschaft const* e = *it;
            if (e->GibName() != lokal)
                continue;
            // A relation to an ordinary type is only remembered, since the name may also be that
            // of a key table. A property without an association, or with a reference target, is
            // answered at once. The loop ends at the first property of that name.
            if (e->GibTyp() == typ_fachobjekt)
                kandidat = e;
            Objektart const* ziel = e->GibAssoziation();
            if (ziel == nullptr || IstVerweisziel(ziel)) {
                eigenschaft = e;
                return;
            }
            break;
        }
    }
    Text schreibweise;
    if (Schema::GibObjektartname(lokal, &m_Version, schreibweise)) {
        Objektart const* benannt = Objektart::Gib(schreibweise, &m_Version);
        if (IstVerweisziel(benannt)) {
            // The type's own relation is preferred over a made description, because it carries the
            // catalogue's data.
            eigenschaft = kandidat != nullptr ? kandidat : Beschreibung(name, ba_verweis, art, benannt);
            return;
        }
    }

    // The newer network names on types that keep them the older way.
    Text abgebildet = lokal;
    // abgebildet changes only when this returns true. On a Streckenobjekt hat_Teilabschnitt
    // becomes hat_Strecke, and the last line then describes that relation.
    if (AlteNetzrelation(art, abgebildet)) {
        // in every version: the catalogue describes only the older relation
    } else if (IstSonderart(art, sa_Teilabschnitt) && m_Sonderarten[sa_Strassenpunkt] != nullptr) {
        if (Text const* punkteigenschaft = Punkteigenschaft(lokal)) {
            // The description comes from the road point's type, not the section's:
            // beginnt_bei_Station is answered with the property Station there. Section names that
            // are not station names go on to the last line.
            eigenschaft = Eigenschaft::Gib(*punkteigenschaft, m_Sonderarten[sa_Strassenpunkt]);
            return;
        }
    } else if (art->GibName() == m_str_Strecke_SO && lokal == m_str_zu_Streckenobjekt) {
        eigenschaft = Beschreibung(name, ba_leer, art, nullptr);
        return;
    }
    eigenschaft = Eigenschaft::Gib(Topologiename(abgebildet), art);
}

void XMLAdapter::E_Eigenschaftsnamen(Objektart const* art, Liste<Text>& namen) const
{
    namen.push_back(Text(m_stlGmlName));
    // The names of the schema follow the gml name; the branches below then adapt this list. Only
    // the first matching branch runs, so their order matters for a type of several kinds.
    Schema::GibEigenschaftsnamen(art->GibName(), &namen, &m_Version, false, true);
    auto entferne = [&namen](Text const& name) { namen.remove(name); };
    if (IstSonderart(art, sa_Strassenbezeichnung)) {
        namen.push_back(m_str_Strassenbezeichnung);
    } else if (IstSonderart(art, sa_Strassenpunkt) && art->GibName() != m_str_Nullpunktsort &&
               art->GibName() != m_str_Nullpunktort) {
        namen.push_back(m_str_Strassenpunkt);
    } else if (IstSonderart(art, sa_Teilabschnitt)) {
        namen.push_back(m_str_Teilabschnitt);
        // The inserting must come before the removals, since beginnt_bei_SP marks the place. The
        // six entries are listed one by one, so a longer kStationsnamen would need another entry
        // here.
        FuegeEinVor(namen, m_str_beginnt_bei_SP,
                    {kStationsnamen[0].name, kStationsnamen[1].name, kStationsnamen[2].name, kStationsnamen[3].name,
                     kStationsnamen[4].name, kStationsnamen[5].name});
        entferne(m_str_beginnt_bei_SP);
        entferne(m_str_endet_bei_SP);
    } else if (art->GibName() == m_str_Strecke_SO) {
        entferne(m_str_zu_Streckenobjekt);
    } else if (IstSonderart(art, sa_identisches_Netzteil)) {
        namen.push_back(m_str_identisches_Netzteil);
    } else if (IstSonderart(art, sa_Punktvermarkung)) {
        namen.push_back(m_str_Punktvermarkung);
    } else if (IstSonderart(art, sa_Streckenobjekt)) {
        auto stelle = namen.begin();
        while (stelle != namen.end() && *stelle != m_str_hat_Strecke)
            ++stelle;
        // hat_Teilabschnitt goes directly behind hat_Strecke, or to the end of the list if that
        // name is absent.
        if (stelle != namen.end())
            ++stelle;
        namen.insert(stelle, m_str_hat_Teilabschnitt);
    } else if (IstSonderart(art, sa_Netzbereich)) {
        // The single component relation of the model is replaced, at its own place, by the three
        // relations a document writes; E_Eigenschaft later sorts the members among them.
        FuegeEinVor(namen, m_str_enthaelt_Netzbereichskomp,
                    {&m_str_enthaelt_Netzbereich, &m_str_enthaelt_Strecke, &m_str_enthaelt_Teilabschnitt});
        entferne(m_str_enthaelt_Netzbereichskomp);
    }
    // Applies after every branch: the geometry properties are not among the names handed out,
    // whatever the type.
    for (Text const* geometrie :
         {&m_str_Geometrie, &m_str_GeoPunkt, &m_str_GeoLinie, &m_str_GeoRegion, &m_str_GeoVolumen, &m_str_BoundingBox})
        entferne(*geometrie);
}

} // namespace Verdil
