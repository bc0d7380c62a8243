/*
 * Sets up an adapter, binds it to one model version and releases what it holds. The constructor
 * fills names and namespaces for the empty version; SetzeVIAKATVersion then replaces the
 * namespaces and refills the cached special types and the symbol table. IstSonderart and
 * VorNeuenNetzklassen read that state, so their answers change with the version, and IstSonderart
 * is false for each kind until a version has filled the cache. The long-text names of key tables
 * are found on demand and remembered per type under m_Cachesperre.
 */
#include "XMLAdapter.h"

#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Fachobjekt.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "io/Symboltabelle.h"
#include "reader/Adaptermeldungen.h"
#include "reader/Kennungstabelle.h"
#include "schema/Schemanamen.h"
#include "xml/XercesXML.h"

#include <string>

namespace Verdil {

namespace N = Adaptername;

namespace {

// The cached special types, in the order of XMLAdapter::Sonderart, each with
// the versions that use it.
enum Gruppe { g_immer, g_geometrie, g_topologie, g_vor1012 };

struct Sonderzeile {
    char const* name;
    Gruppe gruppe;
};

// Row i describes the enum value i, because FuelleSonderarten uses one index for this table and
// for m_Sonderarten. Move or insert a row only together with its enum value. Too many rows do not
// compile, but a missing one does: it leaves a null name in the group g_immer.
Sonderzeile const kSonderarten[XMLAdapter::sa_Anzahl] = {
    {"Strecke", g_immer},
    {"Strecke_SO", g_vor1012},
    {"Punkt", g_geometrie},
    {"Punktobjekt", g_immer},
    {"direct_position", g_geometrie},
    {"Linie", g_geometrie},
    {"Flaeche", g_geometrie},
    {"gerades_Linienelement", g_geometrie},
    {"Streckenobjekt", g_immer},
    {"Netzbereich", g_immer},
    {"Teilabschnitt", g_immer},
    {"Strassenpunkt", g_immer},
    {"Strassenbezeichnung", g_immer},
    {"identisches_Netzteil", g_immer},
    {"Punktvermarkung", g_immer},
    {"Koerper", g_topologie},
    {"Volumen", g_geometrie},
    {"Linienfunktion", g_geometrie},
    {"Linie_Flaechenelement", g_geometrie},
    {"Flaechenelement", g_geometrie},
    {"Linienelement_Spline", g_geometrie},
    {"Kreisbogen", g_geometrie},
    {"Knoten", g_topologie},
    {"Kante", g_topologie},
    {"Masche", g_topologie},
    {"Objekt_ID", g_immer},
    {"Strassenpunkt_PO", g_vor1012},
    {"Strassenpunkt_PoB", g_vor1012},
    {"Strassenpunkt_TA", g_vor1012},
    {"Teilabschnitt_SO", g_vor1012},
    {"Teilabschnitt_Str", g_vor1012},
    {"Teilabschnitt_NB", g_vor1012},
    {"Teilabschnitt_IdNT", g_vor1012},
    {"isolierter_Knoten", g_topologie},
    {"nicht_isolierter_Knoten", g_topologie},
    {"Punktobjekt_Modell", g_geometrie},
    {"Linienobjekt_Modell", g_geometrie},
    {"Flaechenobjekt_Modell", g_geometrie},
    {"Volumenobjekt_Modell", g_geometrie},
    {"komplexe_Flaeche", g_geometrie},
    {"Abschnitt_oder_Ast", g_immer},
};

constexpr int kNeueNetzklassen = 10120;   // 1.012: the network classes lose their _SO/_PO forms
constexpr int kViakatUnterordner = 20170; // 2.017: the base namespaces move below "/viakat"

// The type has a configured property of that name.
bool HatEigenschaft(Objektart const* art, Text const& name)
{
    // Eigenschaft::Gib reports an absent or unconfigured property by an exception, which is an
    // ordinary "no" here. Other exceptions pass through to the caller.
    try {
        return Eigenschaft::Gib(name, art) != nullptr;
    } catch (EigenschaftFehlt const&) {
        return false;
    } catch (EigenschaftNichtKonfiguriert const&) {
        return false;
    }
}

} // namespace

XMLAdapter* XMLAdapter::Erzeuge()
{
    // The false makes an ordinary adapter, which starts and ends the XML toolkit itself; a geo
    // adapter does neither.
    return new XMLAdapter(false);
}

XMLAdapter::XMLAdapter(bool geoAdapter)
    : m_eDefaultNamespace(ns_kein),
      m_pEingabeKonverter(nullptr),
      m_Version(Version::Leer()),
      m_pUmgebung(Umgebung::Objekt()),
      m_pDatenbestand(nullptr),
      m_pGeoAdapter(nullptr),
      m_pElternAdapter(nullptr),
      m_pGeoDatenbestand(nullptr),
      m_pSchluesselDatenbestand(nullptr),
      m_bGeoAdapter(geoAdapter),
      m_nGeometrieModus(2),
      m_bMeldungOptionaleRelation(false),
      m_bMeldungRelation(false),
      m_bNurZaehlen(false),
      m_Sonderarten{}
{
    NeuerNamensstand();
    SichereElementnamen();
    LockingConditional sperre(1, true, __LINE__, __FILE__);
    // Every ordinary adapter holds one start of the XML toolkit for its lifetime.
    if (!m_bGeoAdapter)
        XercesXML::initializeSystem(XercesXML::kLocalCodePage);
    try {
        InitialisiereKonstanten(false);
        // The key is the name a document uses, the value the property name in the model.
        // Topologiename and the gml branches look names up in this direction only.
        for (auto const& zeile : N::kTopologieEigenschaften)
            m_TopologieEigenschaften[zeile[0]] = Text(zeile[1]);
        for (auto const& zeile : N::kGeometrieEigenschaften)
            m_GeometrieEigenschaften[zeile[0]] = Text(zeile[1]);
        // The empty version's namespaces: the base namespace on the schema host
        // under the number 0, unversioned GML.
        std::string const basis = std::string(Schemaname::kViakatUri) + "/0" + N::kViakatPfad;
        NamespaceRepSetzen(ns_viakat, basis.c_str());
        NamespaceRepSetzen(ns_gml, N::kGml);
        NamespaceRepSetzen(ns_wfs, N::kWfs);
        NamespaceRepSetzen(ns_xlink, N::kXlink);
        NamespaceRepSetzen(ns_xsi, N::kXsi);
        UrnNamespaceSetzen(nullptr, m_str_x_viakat_object);
        InitPrefix();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the toolkit start
        // has to be given back here. The lock object was declared before the try block and is
        // still held at this point.
        if (!m_bGeoAdapter)
            XercesXML::terminateSystem();
        throw;
    }
}

XMLAdapter::~XMLAdapter()
{
    for (XMLAdapter** adapter : {&m_pGeoAdapter}) {
        if (*adapter != nullptr)
            (*adapter)->Vernichte();
        *adapter = nullptr;
    }
    for (Datenbestand** bestand : {&m_pGeoDatenbestand, &m_pSchluesselDatenbestand}) {
        if (*bestand != nullptr)
            (*bestand)->Vernichte();
        *bestand = nullptr;
    }
    // The map owns the descriptions that Beschreibung made, so pointers handed out by
    // E_Eigenschaftsinfo for such names end with the adapter. Protected entries are left alone.
    for (auto& [name, eigenschaft] : m_AbgeleiteteEigenschaften)
        if (eigenschaft != nullptr && !IstGeschuetzt(eigenschaft))
            eigenschaft->Vernichte();
    m_AbgeleiteteEigenschaften.clear();
    LockingConditional sperre(1, true, __LINE__, __FILE__);
    // Mirrors the condition in the constructor, so that starts and ends stay paired; a geo adapter
    // must not end a start it never made.
    if (!m_bGeoAdapter && XercesXML::isSystemInitialized())
        XercesXML::terminateSystem();
}

Text XMLAdapter::GibKlassenname() const
{
    return Text(Adaptermeldung::kKlassenname);
}

bool XMLAdapter::MessageOptionalRelationMissing(bool an)
{
    // The old setting is returned so that a caller can switch the message for a while and then put
    // it back.
    bool const vorher = m_bMeldungOptionaleRelation;
    m_bMeldungOptionaleRelation = an;
    return vorher;
}

bool XMLAdapter::MessageRelationMissing(bool an)
{
    bool const vorher = m_bMeldungRelation;
    m_bMeldungRelation = an;
    return vorher;
}

// ---------------------------------------------------------------- version

void XMLAdapter::SetzeVIAKATVersion(Version const& version)
{
    // An equal version needs no rebuild: namespaces, special types and symbol table stay as they
    // are, and only the version object is taken over.
    if (version == m_Version) {
        m_Version = version;
        return;
    }
    Fachmodell const* modell = version.GibFachdatenmodell();
    // Thrown before the first member changes, so an adapter given a version without a model keeps
    // its previous version and namespaces.
    if (modell == nullptr)
        throw VersionUngueltig(Text(Adaptermeldung::kFachmodellFehlt), at_VersionFalsch, mt_fehler,
                               const_cast<Version*>(&version));
    Text const basis = modell->GibEigenschaft(me_xmlnamespace, &version);
    NamespaceRepSetzen(ns_viakat, basis.c_str());
    bool const uml = version.GibModellierung() == mod_uml;
    // A UML version set earlier may have left ns_basis and ns_typen behind, hence the erasing in
    // this branch. Models other than the standard take the else branch whatever their modelling.
    if (modell->GibName() == Text(Schemaname::kViakat) && !uml) {
        // EXPRESS-modelled versions of the standard have one namespace of their own.
        m_NamespaceNamen.erase(ns_basis);
        m_NamespaceNamen.erase(ns_typen);
        NamespaceRepSetzen(ns_gml, N::kGml);
    } else {
        Text b = basis;
        // A UML version 2.017 of the standard gives 20170, which meets the limit, so the path is
        // put between the base and both suffixes. With a lower number, or for another model, the
        // suffixes follow the base directly.
        if (modell->GibName() == Text(Schemaname::kViakat) && version.ToInt() >= kViakatUnterordner)
            b += Text(N::kViakatPfad);
        NamespaceRepSetzen(ns_basis, (b + Text(N::kBasis)).c_str());
        NamespaceRepSetzen(ns_typen, (b + Text(N::kTypen)).c_str());
        NamespaceRepSetzen(ns_gml, N::kGml32);
    }
    // Has to come before the calls below: FuelleSonderarten looks its types up in m_Version, and
    // the symbol table is filled for it.
    m_Version = version;
    InitPrefix();
    FuelleSonderarten();
    InitialisiereSymbolischeTabelle(m_SymbolischeTabelle, m_Version);
    NeuerNamensstand();
}

bool XMLAdapter::VorNeuenNetzklassen() const
{
    // Version 1.012 itself gives 10120, is not below the limit and so already counts as new.
    return m_Version.ToInt() < kNeueNetzklassen;
}

bool XMLAdapter::IstSonderart(Fachobjekt const* objekt, Sonderart art) const
{
    return IstSonderart(objekt->GibObjektart(), art);
}

bool XMLAdapter::IstSonderart(Objektart const* art, Sonderart sonderart) const
{
    // Null marks a type the current version does not use; no object is then of that kind, and the
    // type is not asked.
    Objektart const* typ = m_Sonderarten[sonderart];
    return typ != nullptr && art->HatTyp(*typ, m_Version);
}

void XMLAdapter::FuelleSonderarten()
{
    auto gib = [this](char const* name) {
        Objektart const* art = Objektart::Gib(Text(name), &m_Version);
        // Called for its effect, not its result: the type is configured once here, before
        // IstSonderart compares against it.
        art->IstKonfiguriert();
        return art;
    };
    bool const express = m_Version.GibModellierung() == mod_express;
    // A UML-modelled version keeps its geometry in objects only while it has
    // the position type; otherwise its geometry is compact.
    bool const geometrie = express || gib(kSonderarten[sa_direct_position].name)->IstKonfiguriert();
    bool const alt = VorNeuenNetzklassen();
    // Each entry is written, with null where the version does not use the type, so no pointer of
    // the previous version survives a change.
    for (int i = 0; i < sa_Anzahl; ++i) {
        bool verwendet = false;
        switch (kSonderarten[i].gruppe) {
        case g_immer:
            verwendet = true;
            break;
        case g_geometrie:
            verwendet = geometrie;
            break;
        case g_topologie:
            verwendet = express;
            break;
        case g_vor1012:
            verwendet = alt;
            break;
        }
        m_Sonderarten[i] = verwendet ? gib(kSonderarten[i].name) : nullptr;
    }
}

void XMLAdapter::InitialisiereSymbolischeTabelle(Symboltabelle& tabelle, Version const& version)
{
    FuelleSymboltabelle(tabelle, version);
}

// ------------------------------------------------------- key-table long text

Text XMLAdapter::LangtextPropZuKeytable(Fachobjekt const* objekt)
{
    return LangtextPropZuKeytable(objekt->GibObjektart());
}

Text XMLAdapter::KennungPropZuKeytable(Objektart const* art)
{
    // A type that names no key property of its own falls back to the common key name, so callers
    // need no empty check of the type's answer.
    Text const name = art->GibKennungsname();
    return name.size() != 0 ? name : m_str_Kennung;
}

Text XMLAdapter::LangtextPropZuKeytable(Objektart const* art)
{
    {
        Sync::RegionLock sperre(&m_Cachesperre);
        auto gefunden = m_LangtextEigenschaften.find(art);
        if (gefunden != m_LangtextEigenschaften.end())
            return gefunden->second;
    }
    // Worked out outside the lock: it configures the type. Two threads may both
    // work it out; they come to the same name.
    Text const langtext = m_str_Langtext.size() == 0 ? Text("Langtext") : m_str_Langtext;
    // The name the type gives counts only if the type really has that property. Otherwise the
    // common long-text name is tried, and then the first explicit property that is not the key. A
    // table with just Kennung and Bezeichnung thus yields Bezeichnung.
    Text name = art->GibLangtextname();
    if (name.size() == 0 || !HatEigenschaft(art, name)) {
        name.clear();
        if (HatEigenschaft(art, langtext)) {
            name = langtext;
        } else if (art->IstKonfiguriert()) {
            Text const schluessel = art->GibKennungsname();
            Text const kennung = m_str_Kennung.size() == 0 ? Text("Kennung") : m_str_Kennung;
            Liste<Eigenschaft const*> const alle = art->GibEigenschaften(true);
            for (Liste<Eigenschaft const*>::const_iterator it = alle.begin(); it != alle.end(); ++it) {
                Eigenschaft const* e = *it;
                if (!e->IstImplizit() && e->GibName() != schluessel && e->GibName() != kennung) {
                    name = e->GibName();
                    break;
                }
            }
        }
        // With no candidate left the common name is returned although the type lacks it. Callers
        // have to check that the property exists, as S_Langtext does.
        if (name.size() == 0)
            name = langtext;
    }
    Sync::RegionLock sperre(&m_Cachesperre);
    // emplace keeps an entry that another thread has put in since the first lookup.
    m_LangtextEigenschaften.emplace(art, name);
    return name;
}

} // namespace Verdil
