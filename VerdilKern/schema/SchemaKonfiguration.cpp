// The configuration of an object type on its first query: the stored definition,
// the configured supertypes, the property vector with the built-in meta
// properties, virtual geometry properties, represented and pseudo-inverse
// relations and the key-table columns, the rule record and the conditions.
//
// Runs under the schema section of SyncContainer (re-entrant): a thread that
// meets a type while another configures it waits for the section; only the
// configuring thread itself treats a type in progress as configured.

#include "schema/Schema.h"

#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Textwerkzeuge.h"
#include "Version.h"
#include "schema/Regelsatz.h"
#include "schema/SchemaDBAdapter.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace Verdil {

namespace {

// The largest 32-bit signed value, held as unsigned; it serves as the upper cardinality of
// pseudo-inverse relations.
constexpr unsigned int kUnbegrenzt = 2147483647u;

// The implicit kind of a virtual geometry name (1 to 6), else 0.
int VirtuelleArt(Text const& name)
{
    // The result is the one-based place in kVirtuelleGeometrie and is compared with the imp_
    // constants later on. The order of that array must therefore follow the enumeration; Schritte
    // relies on the same rule when it takes the bounding box name from index imp_bbox - 1.
    int art = 1;
    for (char const* virtuell : Schemaname::kVirtuelleGeometrie) {
        if (name == Text(virtuell))
            return art;
        ++art;
    }
    return 0;
}

eEinheitTyp EinheitDerVirtuellen(int art)
{
    switch (art) {
    case imp_geopunkt:
        return einh_GM_Point;
    case imp_geolinie:
        return einh_GM_Curve;
    case imp_geoflaeche:
        return einh_GM_Surface;
    case imp_geovolumen:
        return einh_GM_Solid;
    default:
        return einh_Unbelegt;
    }
}

bool Enthaelt(Liste<Text> const& liste, Text const& name)
{
    for (Text const& eintrag : liste)
        if (eintrag == name)
            return true;
    return false;
}

// A relation the standard's versions lack: added to the type as a pseudo-inverse
// relation of the source's relation within [ab, bis).
struct FehlendeRelation {
    char const* objektart;
    int ab;
    int bis;
    char const* quelle;
    char const* relation;
};

// The bounds are compared with Version::ToInt, the upper one exclusive. For
// "Verwaltungsbezirk_abstrakt" a version of 10110 gets the relation, while 10120 does not.
constexpr FehlendeRelation kFehlendeRelationen[] = {
    {"Dokument_abstrakt", 10090, 10130, "Baulasttraeger", "Verfuegung"},
    {"Dokument_abstrakt", 10090, 10130, "Bewuchs", "hat_Dokument"},
    {"Dokument_abstrakt", 10090, 10130, "OD_FS", "Verfuegung"},
    {"Dokument_abstrakt", 10090, 10130, "UI_Vereinbarung", "Vertrag"},
    {"Dokument_abstrakt", 10090, 10130, "Widmung", "Verfuegung"},
    {"Verwaltungsbezirk_abstrakt", 10090, 10120, "Nummernintervall", "fuer_Land"},
    {"Zaehlstelle_abstrakt", 10100, 10140, "Ganglinie", "aus_Zaehlstelle"},
};

// "Wochentag" names no key column before 1.010.
constexpr int kWochentagMitKennung = 10100;

} // namespace

// The configuration's access to the private parts of types and properties.
struct SchemaKonfigurator {
    static bool Konfiguriere(Objektart* typ)
    {
        if (typ == nullptr)
            return false;
        // Finished types are answered without the lock. The acquire here pairs with the release
        // store in Intern, so a thread that sees the flag also sees everything the configuring
        // thread wrote before it.
        if (typ->m_bFertig.load(std::memory_order_acquire))
            return true;
        Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
        return Intern(typ, &typ->m_Version);
    }

    // Expects the schema lock to be held, since it takes none itself. The result true means
    // configured or in progress: when types refer to each other in a circle, the inner call
    // returns at once and the recursion ends, but the caller may then see a type whose properties
    // are not complete yet.
    static bool Intern(Objektart* typ, Version const* version)
    {
        // Must be tested before m_bGestartet, which stays set after a failure; the other way
        // round, a failed type would be reported as configured. A failure is final for the object:
        // later calls throw again and do not retry.
        if (typ->m_bFehlgeschlagen)
            throw FehlerInitialisierung(typ->GibMeldungInitFehler(false), at_ObjektartInit, mt_fehler, typ);
        if (typ->m_bGestartet || typ->m_bInArbeit)
            return true;
        Schema::Initialisiere();
        typ->Schuetze(true);
        typ->m_bGestartet = true;
        typ->m_bInArbeit = true;
        try {
            Schritte(typ, version);
        } catch (...) {
            // Remembered: a half-configured type must not answer later queries.
            typ->m_bInArbeit = false;
            typ->m_bFehlgeschlagen = true;
            throw;
        }
        // The properties are published before the flag is stored. In the reverse order, a thread
        // on the lock-free path could find the type finished and its properties not yet published.
        typ->VeroeffentlicheEigenschaften();
        typ->m_bFertig.store(true, std::memory_order_release);
        return true;
    }

private:
    static Objektart* Registriert(Text const& name, Version const* version)
    {
        return Objektart::Instanz(name, version);
    }

    static Eigenschaft* Neu(Objektart* besitzer)
    {
        // Objects made here are marked with Schuetze(true) and have to be released through
        // Vernichte, which takes the mark back before the delete. Owner and origin both start as
        // the given type; copying an inherited or stored definition may replace them.
        Eigenschaft* e = new Eigenschaft();
        e->Schuetze(true);
        e->m_pObjektart = besitzer;
        e->m_pHerkunft = besitzer;
        return e;
    }

    static void Vernichte(Eigenschaft* e)
    {
        if (e) {
            e->Schuetze(false);
            delete e;
        }
    }

    // Builds the far side of a relation that is declared elsewhere: ziel is the type that declares
    // it and inverse the name of the relation there. For "Dokument_abstrakt" and the source
    // "Bewuchs", the data type is Bewuchs and m_strInverse is "hat_Dokument". The cardinality runs
    // from 0 to unbounded, as any number of sources may point to the same object.
    static Eigenschaft* Pseudoinverse(Objektart* besitzer, Text const& name, Objektart const* ziel,
                                      Text const& inverse)
    {
        Eigenschaft* e = Neu(besitzer);
        e->m_strName = name;
        e->m_bKuenstlich = true;
        e->m_bKonfiguriert = true;
        e->m_bPseudoinvers = true;
        e->m_eTyp = typ_fachobjekt;
        e->m_pDatentyp = ziel;
        e->m_strInverse = inverse;
        e->m_bInvers = true;
        e->m_eAggregation = agg_menge;
        e->m_bOptional = false;
        e->m_nMinKard = 0;
        e->m_nMaxKard = kUnbegrenzt;
        e->m_nErweiterung = 0;
        return e;
    }

    static Eigenschaft const* SucheEigen(Objektart const* typ, Text const& name)
    {
        // Empty slots are skipped and do not end the search, because the table is created larger
        // than its content and may hold null entries.
        for (Eigenschaft const* e : typ->m_vecEigenschaften.Lies())
            if (e && e->m_strName == name)
                return e;
        return nullptr;
    }

    // Into the first free slot behind the last used one, else appended; under the
    // object-type lock, as an inherited copy is: the type may be configured and
    // read by other threads already.
    static void HaengeAn(Objektart* typ, Eigenschaft* e)
    {
        Sync::RegionLock sperre(&Objektart::Objektartsperre());
        // Finding the slot and filling it happen under one lock, so that two threads cannot choose
        // the same slot. The index stored in the property equals its place in the vector.
        std::size_t const frei = typ->m_vecEigenschaften.GibFreienSlot();
        e->m_nIndex = static_cast<int>(frei);
        typ->m_vecEigenschaften.Setze(frei, e);
    }

    // A property of that name from the supertypes (depth first, virtual ones not
    // counted), else the stored row (or a virtual geometry property).
    static void UebernimmEigenschaft(Objektart* typ, Text const& name, Eigenschaft* ziel,
                                     Version const* version, bool gespeichert)
    {
        Objektart const* art = Registriert(typ->m_strName, version);
        // An inherited definition takes precedence over the stored row. The owner is set after the
        // assignment, so that it names typ whatever the copy brought along; the origin is left
        // alone, and BaueSchluesselspalten later uses it to tell inherited columns from the type's
        // own.
        if (Eigenschaft const* geerbt = SucheInBasis(art, name)) {
            *ziel = *geerbt;
            ziel->m_pObjektart = typ;
            return;
        }
        SchemaDBAdapter::GibInstanz()->LiesEigenschaft(typ->m_strName, name, *ziel, version, gespeichert);
        ziel->m_pObjektart = typ;
    }

    static Eigenschaft const* SucheInBasis(Objektart const* typ, Text const& name)
    {
        // The first null entry ends the list of supertypes, and likewise the list of properties
        // below. Each supertype's own properties are searched before its supertypes, so the nearer
        // definition wins within one branch, and an earlier branch wins over a later one.
        for (Objektart const* basis : typ->m_aBasisarten) {
            if (!basis)
                break;
            for (Eigenschaft const* e : basis->m_vecEigenschaften.Lies()) {
                if (!e)
                    break;
                if (e->m_strName == name && !e->m_bVirtuell)
                    return e;
            }
            if (Eigenschaft const* tiefer = SucheInBasis(basis, name))
                return tiefer;
        }
        return nullptr;
    }

    static void Schritte(Objektart* typ, Version const* version)
    {
        bool const viakat = version->IstVIAKATFachmodell();
        bool const uml = version->GibModellierung() == mod_uml;
        bool const express = version->GibModellierung() == mod_express;
        SchemaDBAdapter* adapter = SchemaDBAdapter::GibInstanz();

        // The stored definition has to be read first, since the steps below depend on the
        // supertypes and flags of the type. The supertypes are configured next, each in its own
        // version, because UebernimmEigenschaft copies from their property vectors.
        adapter->LiesObjektart(typ->m_strName, *typ, version);
        for (Objektart const* basis : typ->m_aBasisarten) {
            if (!basis)
                break;
            Objektart* b = const_cast<Objektart*>(basis);
            Intern(b, &b->m_Version);
        }

        // A stored type that is no feature type describes a plain value. It gets a single
        // descriptor property and an empty rule record, and the steps for names, geometry, key
        // columns and conditions are left out.
        if (typ->m_bVorhanden && typ->m_eDatentyp != typ_fachobjekt) {
            BaueDeskriptor(typ, version);
            typ->m_pRegelsatz = new Regelsatz();
            typ->m_bInArbeit = false;
            return;
        }

        Liste<Text> namen;
        Schema::GibEigenschaftsnamen(typ->m_strName, &namen, version, true, true);
        Text const bbox(Schemaname::kVirtuelleGeometrie[imp_bbox - 1]);
        bool bboxAngehaengt = false;
        // UML models get the bounding box even when the schema does not list it. The flag records
        // that the name was added here, so that BaueEigenschaften treats it as virtual and does
        // not ask for a stored row.
        if (uml && !Enthaelt(namen, bbox)) {
            namen.push_back(bbox);
            bboxAngehaengt = true;
        }

        UebernimmNamenslisten(typ);

        // The record is held by the unique_ptr while it is being filled, so an exception from the
        // rule functions frees it. The type takes it over only when it is complete. Key tables and
        // enumerations keep the basic rules alone.
        auto regeln = std::make_unique<Regelsatz>(Schema::ErzeugeGrundregeln());
        if (!typ->m_bSchluesseltabelle && !typ->m_bAufzaehlung) {
            regeln->bezug = Schema::GibBezugsregel(typ);
            Schema::UebernimmRegeln(typ, regeln.get());
        }
        typ->m_pRegelsatz = regeln.release();
        Regelsatz const& r = *typ->m_pRegelsatz;

        // One abstract class in the collected family is enough to set the flag. It is only ever
        // set here, never cleared, so a value already present stays.
        if (express && r.kennung && !typ->m_bFachkennung && !typ->m_bKonzeptionell) {
            Menge<Objektart const*> familie;
            SchemaDBAdapter::SammleOberobjektarten(typ, &familie);
            for (Objektart const* art : familie)
                if (art->IstAbstraktKlasse())
                    typ->m_bFachkennung = true;
        }

        Text const kompakt = typ->m_strName + Text(Schemaname::kKompaktSuffix);
        for (char const* name : Schemaname::kKompakteGeometrie)
            if (kompakt == Text(name))
                typ->m_bKompakteGeometrie = true;

        BaueEigenschaften(typ, version, namen, bboxAngehaengt);

        // m_bGestartet stays set, so a call that leads back to this type from the steps below
        // still returns at once and does not start a second configuration.
        typ->m_bInArbeit = false;

        if (viakat) {
            Objektart* punkt = Registriert(Text(Schemaname::kPunkt), version);
            if (punkt != typ)
                Intern(punkt, version);
            if (Schema::IstUntertyp(typ, punkt, version))
                typ->m_nKlassenbits |= Objektart::kPunktKlasse;
        }

        adapter->LadeBedingungen(typ);
    }

    // Gives a value type its one property. The length comes from the precision and is 0 when that
    // is zero or negative: a fixed text type with precision 5 gets length 5 and the fixed-length
    // mark, and a fixed real type with precision 0 gets length 0 and minimum length 1.
    static void BaueDeskriptor(Objektart* typ, Version const* version)
    {
        eTypKategorie const kategorie = typ->m_eKategorie;
        eTyp const art = Objektart::WertetypDerKategorie(kategorie);
        bool const fest = kategorie == tkat_reellfixiert || kategorie == tkat_textfixiert;
        bool const laenge = fest || kategorie == tkat_textlaenge;
        // A category without a value type cannot be described. The exception travels up to Intern,
        // which marks the type as failed.
        if (art == typ_leer)
            throw AbbruchFehler(Text(Schemameldung::kDatentyp) + typ->m_strName +
                                    Text(Schemameldung::kInVersion) + version->GibText(false) +
                                    Text(Schemameldung::kNichtKorrektInterpretiert),
                                at_FatalerFehler, mt_fehler, typ);
        Eigenschaft* e = Neu(typ);
        e->m_strName = Text(Schemaname::kDeskriptor);
        e->m_bKonfiguriert = true;
        e->m_bKuenstlich = true;
        e->m_bNurLesbar = true;
        e->m_eTyp = art;
        if (laenge)
            e->m_nLaenge = typ->m_nGenauigkeit > 0 ? static_cast<unsigned int>(typ->m_nGenauigkeit) : 0;
        if (fest) {
            e->m_bFesteLaenge = true;
            if (typ->m_eKategorie == tkat_reellfixiert && e->m_nLaenge == 0)
                e->m_nMinLaenge = 1;
        }
        // A copy, because the vector's content is replaced in the next step and the old objects
        // must still be reachable to be deleted.
        std::vector<Eigenschaft*> const alt = typ->m_vecEigenschaften.Lies();
        typ->m_vecEigenschaften.Ersetze({e});
        VerwirfGespeicherte(typ, alt);
    }

    // The stored definitions the configuration replaced, and their entries in
    // the reader's index of prepared properties.
    static void VerwirfGespeicherte(Objektart* typ, std::vector<Eigenschaft*> const& alt)
    {
        // The index entries go before the objects do, so that the index holds no pointers to
        // deleted properties. An object that is also in the new vector is spared by the search
        // below.
        SchemaDBAdapter::VergissVorbereitete(typ);
        for (Eigenschaft* e : alt) {
            std::vector<Eigenschaft*> const& jetzt = typ->m_vecEigenschaften.Lies();
            if (e && std::find(jetzt.begin(), jetzt.end(), e) == jetzt.end())
                Vernichte(e);
        }
    }

    static void UebernimmNamenslisten(Objektart* typ)
    {
        // List 1 feeds section E of BaueEigenschaften and list 3 feeds section F, so clearing a
        // list switches its section off for this type. Both lists also count towards the size of
        // the property table, which is why this runs before the table is built.
        bool const abstraktOderSymbol =
            (typ->m_bAbstrakt && typ->IstAbstraktKlasse()) || (typ->m_bSymbol && typ->IstSymbolKlasse());
        // List 1 is kept as the reader computed it for the type itself (the
        // reference names of the represented type and of all its subtypes).
        if (!abstraktOderSymbol || Schema::GibBasisname(typ->m_strName, &typ->m_Version).size() == 0)
            typ->m_lNamensliste1.clear();
        if (!typ->m_bSchluesseltabelle && !typ->m_bAufzaehlung && !typ->m_bKonzeptionell)
            typ->m_lNamensliste3.clear();
    }

    static void BaueEigenschaften(Objektart* typ, Version const* version, Liste<Text> const& namen,
                                  bool bboxAngehaengt)
    {
        bool const viakat = version->IstVIAKATFachmodell();
        bool const express = version->GibModellierung() == mod_express;
        Regelsatz const& r = *typ->m_pRegelsatz;
        bool const fremd = typ->m_strName == Text(Schemaname::kFremddatenbestand);

        // Sections C to F share this set, and the first to claim a name keeps it: a schema
        // property called like a meta property suppresses the meta property. Sections G and H
        // append later and search the vector by name instead.
        std::set<Text> erledigt;
        std::vector<Eigenschaft*> neu;
        // Owned here until the vector takes them.
        struct Verwerfer {
            std::vector<Eigenschaft*>& v;
            bool aktiv = true;
            ~Verwerfer()
            {
                if (aktiv)
                    for (Eigenschaft* e : v)
                        Vernichte(e);
            }
        } verwerfer{neu};

        // C: schema properties and virtual geometry properties.
        for (Text const& name : namen) {
            if (!erledigt.insert(name).second)
                continue;
            int const virtuell = VirtuelleArt(name);
            bool gespeichert = false;
            // Outside the VIAKAT model, a virtual geometry name that the schema lists counts as a
            // stored property. The bounding box that Schritte appended is the exception. For
            // ordinary names the flag stays false and says nothing about them.
            if (virtuell != 0)
                gespeichert = !viakat && !(virtuell == imp_bbox && bboxAngehaengt);
            bool const alsVirtuell = virtuell != 0 && !gespeichert;
            if (alsVirtuell) {
                bool regel = false;
                // A virtual geometry property exists only if a rule can supply it. The default
                // branch is the bounding box, which needs a reference rule in Express models and
                // is otherwise always offered.
                switch (virtuell) {
                case imp_geometrie:
                    regel = r.HatGeometrieregel();
                    break;
                case imp_geopunkt:
                    regel = r.punkt != nullptr;
                    break;
                case imp_geolinie:
                    regel = r.linie != nullptr;
                    break;
                case imp_geoflaeche:
                    regel = r.flaeche != nullptr;
                    break;
                case imp_geovolumen:
                    regel = r.volumen != nullptr;
                    break;
                default:
                    regel = express ? r.bezug != nullptr : true;
                    break;
                }
                // The name stays in erledigt although no property was made, so sections D to F
                // will not add one under the same name.
                if (!regel)
                    continue;
            }
            // Put into the vector before it is filled: if reading the definition throws, the
            // Verwerfer finds the object there and deletes it.
            neu.push_back(Neu(typ));
            Eigenschaft* e = neu.back();
            UebernimmEigenschaft(typ, name, e, version, gespeichert);
            e->m_pHerkunft = e->m_pHerkunft ? e->m_pHerkunft : typ;
            e->m_bKuenstlich = alsVirtuell;
            if (e->m_eImplizit >= imp_geometrie && e->m_eImplizit <= imp_bbox) {
                e->m_bNurLesbar = false;
                e->m_eEinheit = EinheitDerVirtuellen(e->m_eImplizit);
            }
            if (e->m_eTyp != typ_string)
                e->m_bFesteLaenge = true;
            // Two cases get the mark: the kHatLage relation of a compact type itself, and a
            // relation to a feature type whose inverse is named kHatLage.
            if (typ->m_bKompakteGeometrie && name == Text(Schemaname::kHatLage))
                e->m_bKompakteGeometrie = true;
            else if (e->m_eTyp == typ_fachobjekt && e->m_pDatentyp &&
                     e->m_pDatentyp->m_eDatentyp == typ_fachobjekt &&
                     e->m_strInverse == Text(Schemaname::kHatLage))
                e->m_bKompakteGeometrie = true;
        }

        // An upper bound, as each name yields at most one property: 4 stands for the meta
        // properties made for every type, and the 1 for the file name of kFremddatenbestand. With
        // 10 names, 2 in list 1 and 3 in list 3 the table has 19 slots. Names that are skipped
        // leave null slots at the end.
        std::size_t const groesse =
            namen.size() + typ->m_lNamensliste1.size() + 4 + typ->m_lNamensliste3.size() + (fremd ? 1 : 0);
        std::vector<Eigenschaft*> alt;
        {
            Sync::RegionLock sperre(&Objektart::Objektartsperre());
            alt = typ->m_vecEigenschaften.Lies();
            std::vector<Eigenschaft*> tabelle = neu;
            tabelle.resize(std::max(groesse, neu.size()), nullptr);
            typ->m_vecEigenschaften.Ersetze(std::move(tabelle));
        }
        // From here on the vector owns the new objects. Disarmed before the exchange, they would
        // leak if it threw; disarmed after the next call, an exception from there would delete
        // objects the vector still holds.
        verwerfer.aktiv = false;
        VerwirfGespeicherte(typ, alt);
        std::size_t naechster = neu.size();
        auto setze = [&](Eigenschaft* e) {
            Sync::RegionLock sperre(&Objektart::Objektartsperre());
            typ->m_vecEigenschaften.Setze(naechster, e);
            ++naechster;
        };

        // D: the meta properties.
        struct Meta {
            char const* name;
            eImplizit art;
            eTyp typ;
            bool nurLesbar;
        };
        Meta const metas[] = {
            {Schemaname::kInternId, imp_internid, typ_string, true},
            {Schemaname::kSignatur, imp_signatur, typ_string, true},
            {Schemaname::kVerdilnummer, imp_objektnr, typ_longinteger, true},
            {Schemaname::kFachkennung, imp_kennung, typ_string, express},
            {Schemaname::kFileName, imp_filename, typ_string, false},
        };
        for (Meta const& meta : metas) {
            if (meta.art == imp_filename && !fremd)
                continue;
            if (!erledigt.insert(Text(meta.name)).second)
                continue;
            Eigenschaft* e = Neu(typ);
            e->m_strName = Text(meta.name);
            e->m_bKonfiguriert = true;
            e->m_bKuenstlich = true;
            e->m_nMaxKard = 1;
            e->m_eImplizit = meta.art;
            e->m_eTyp = meta.typ;
            // In kFremddatenbestand the meta properties are all writable. Elsewhere the table
            // decides, where kFachkennung is read-only in Express models alone.
            e->m_bNurLesbar = fremd ? false : meta.nurLesbar;
            setze(e);
        }

        // E: relations an abstract or symbol type stands in for.
        Text const basis = Schema::GibBasisname(typ->m_strName, version);
        Text dargestellt;
        if (basis.size() > 0 && basis != typ->m_strName &&
            Schema::GibObjektartname(basis, version, dargestellt)) {
            Objektart* r = Registriert(dargestellt, version);
            // The represented type is configured first, because the definitions taken over below
            // are looked up through it and its supertypes.
            Intern(r, version);
            Liste<Text> rnamen;
            Schema::GibEigenschaftsnamen(dargestellt, &rnamen, version, true, true);
            for (Text const& name : Liste<Text>(typ->m_lNamensliste1)) {
                if (!erledigt.insert(name).second)
                    continue;
                Objektart* quelle = nullptr;
                // The represented type itself is asked first and its subtypes only after that;
                // among these, the first one that has the property supplies it. A name found in
                // neither place is dropped.
                if (Enthaelt(rnamen, name)) {
                    quelle = r;
                } else {
                    Menge<Objektart const*> familie;
                    SchemaDBAdapter::SammleUnterobjektarten(r, &familie);
                    for (Objektart const* art : familie)
                        if (SucheEigen(art, name)) {
                            quelle = const_cast<Objektart*>(art);
                            break;
                        }
                }
                if (!quelle)
                    continue;
                std::unique_ptr<Eigenschaft, void (*)(Eigenschaft*)> e(Neu(typ), &Vernichte);
                // This sets the owner to the source type, hence the correction to typ further
                // down. The virtual mark set below matters as well: SucheInBasis passes over such
                // properties, so subtypes do not inherit them.
                UebernimmEigenschaft(quelle, name, e.get(), version, false);
                e->m_bKuenstlich = true;
                e->m_bVirtuell = true;
                e->m_bKonfiguriert = true;
                e->m_pObjektart = typ;
                setze(e.release());
            }
        }

        // F: pseudo-inverse relations of the relations pointing here.
        for (Text const& name : Liste<Text>(typ->m_lNamensliste3)) {
            if (!erledigt.insert(name).second)
                continue;
            // The name consists of source type, separator and relation, and the separator takes
            // two characters. With "Bewuchs" as the source it is found at 7: the first 7
            // characters name the type, and the relation begins at 9.
            unsigned int const trenner = name.find(Schemaname::kInverseTrenner, 0);
            if (trenner == Text::npos)
                continue;
            Text const q = name.substr(0, trenner);
            Text const relation = name.substr(trenner + 2, Text::npos);
            Objektart* quelle = Registriert(q, version);
            bool vorhanden = false;
            // The source is only read here and not configured, which keeps this section from
            // recursing into each type that points here. An AbbruchFehler counts as a source that
            // does not exist; other exceptions pass through and make the configuration fail.
            try {
                SchemaDBAdapter::GibInstanz()->LiesObjektart(quelle->m_strName, *quelle, version);
                vorhanden = quelle->m_bVorhanden;
            } catch (AbbruchFehler const&) {
                vorhanden = false;
            }
            if (!vorhanden)
                continue;
            Liste<Text> qnamen;
            Schema::GibEigenschaftsnamen(quelle->m_strName, &qnamen, version, true, true);
            if (!Enthaelt(qnamen, relation))
                continue;
            setze(Pseudoinverse(typ, name, quelle, relation));
        }

        // G: inverse relations of conceptual types.
        if (typ->m_bVorhanden && typ->m_bKonzeptionell) {
            // A copy, since HaengeAn may change this very vector during the loop when a relation
            // points back to the type itself.
            std::vector<Eigenschaft*> const eigene = typ->m_vecEigenschaften.Lies();
            for (Eigenschaft const* p : eigene) {
                if (!p || p->m_eTyp != typ_fachobjekt || !p->m_pDatentyp || p->m_strInverse.size() == 0)
                    continue;
                Objektart* t = const_cast<Objektart*>(p->m_pDatentyp);
                // Configured first, so that the search below sees the target's own properties and
                // no pseudo-inverse is added beside a real one. Names containing the separator are
                // those of pseudo-inverse relations and get no inverse of their own.
                Intern(t, &t->m_Version);
                if (SucheEigen(t, p->m_strInverse) ||
                    p->m_strName.find(Schemaname::kInverseTrenner, 0) != Text::npos ||
                    p->m_strInverse.find(Schemaname::kInverseTrenner, 0) != Text::npos)
                    continue;
                HaengeAn(
                    t, Pseudoinverse(t, p->m_strInverse, Registriert(typ->m_strName, version), p->m_strName));
            }
            // The opposite direction: relations of the types in list 2 that point here. The target
            // is compared by name, not by pointer, and an inverse that the type already has is
            // kept.
            for (Text const& n : Liste<Text>(typ->m_lNamensliste2)) {
                Objektart* t = Registriert(n, version);
                Intern(t, version);
                std::vector<Eigenschaft*> const fremde = t->m_vecEigenschaften.Lies();
                for (Eigenschaft const* p : fremde) {
                    if (!p || p->m_eTyp != typ_fachobjekt || !p->m_pDatentyp ||
                        p->m_pDatentyp->m_strName != typ->m_strName || p->m_strInverse.size() == 0)
                        continue;
                    if (SucheEigen(typ, p->m_strInverse))
                        continue;
                    HaengeAn(typ, Pseudoinverse(typ, p->m_strInverse, t, p->m_strName));
                }
            }
        }

        // H: relations that versions of the standard lack.
        if (viakat) {
            int const v = version->ToInt();
            for (FehlendeRelation const& f : kFehlendeRelationen) {
                if (typ->m_strName != Text(f.objektart) || v < f.ab || v >= f.bis)
                    continue;
                Text const name = Text(f.quelle) + Text(Schemaname::kInverseTrenner) + Text(f.relation);
                if (SucheEigen(typ, name))
                    continue;
                HaengeAn(typ,
                         Pseudoinverse(typ, name, Registriert(Text(f.quelle), version), Text(f.relation)));
            }
        }

        // Has to come last, because it searches the finished property vector for the key and text
        // columns.
        BaueSchluesselspalten(typ, version);
    }

    // I: the key column and the long-text column of a key table.
    static void BaueSchluesselspalten(Objektart* typ, Version const* version)
    {
        bool tabelle = typ->m_bSchluesseltabelle;
        // A type that is not marked as a key table is treated as one if an integer or text key
        // with at least one entry is found, first for the type as a whole and then property by
        // property. Without a match the type gets no columns. Marked enumerations skip the search.
        if (!tabelle && !typ->m_bAufzaehlung) {
            int anzahl = 0;
            bool const ganz = SchemaDBAdapter::HatGanzzahlkennung(typ, nullptr, anzahl) && anzahl > 0;
            bool text = false;
            if (!ganz)
                text = SchemaDBAdapter::HatTextkennung(typ, nullptr, anzahl) && anzahl > 0;
            if (!ganz && !text)
                for (Eigenschaft const* e : typ->m_vecEigenschaften.Lies())
                    if (e &&
                        (SchemaDBAdapter::HatGanzzahlkennung(typ, e, anzahl) ||
                         SchemaDBAdapter::HatTextkennung(typ, e, anzahl)) &&
                        anzahl > 0) {
                        text = true;
                        break;
                    }
            if (!ganz && !text)
                return;
            tabelle = true;
        }
        bool const viakat = version->IstVIAKATFachmodell();
        // An enumeration that is no key table starts with the key settled, so its first suitable
        // column may already become the long text.
        bool kennungErledigt = !tabelle;
        bool const ersteUebergehen =
            typ->m_strName == Text(Schemaname::kWochentag) && version->ToInt() < kWochentagMitKennung;
        bool nurLangtext = false;
        if (viakat)
            for (char const* name : Schemaname::kNurLangtextSpalte)
                nurLangtext = nurLangtext || typ->m_strName == Text(name);
        for (Eigenschaft* e : typ->m_vecEigenschaften.Lies()) {
            // Only integer and text columns from the schema qualify, and of these only the ones
            // the type declares itself; the origin test below drops inherited columns.
            if (!e || e->m_eImplizit != imp_schema || (e->m_eTyp != typ_integer && e->m_eTyp != typ_string))
                continue;
            if (!e->m_pHerkunft || e->m_pHerkunft->m_strName != typ->m_strName)
                continue;
            if (!kennungErledigt) {
                // The first qualifying column is the key and is never considered as long text. For
                // kWochentag in versions below 10100 it is passed over in the same way, but its
                // name is not recorded.
                kennungErledigt = true;
                if (!ersteUebergehen)
                    typ->m_strKennungsname = e->m_strName;
                continue;
            }
            // A long-text name known beforehand wins: its column gets index 1 and the search ends.
            // Otherwise the first admissible column supplies the name, and once one is set no
            // later column replaces it.
            if (e->m_strName == typ->m_strLangtextname) {
                e->m_nLangtextIndex = 1;
                return;
            }
            if (typ->m_strLangtextname.size() > 0)
                continue;
            // Types listed in kNurLangtextSpalte accept only the column kLangtext, and kProfilform
            // refuses kKennung; in both cases the loop goes on to the next column.
            bool zulaessig = !nurLangtext || e->m_strName == Text(Schemaname::kLangtext);
            if (typ->m_strName == Text(Schemaname::kProfilform) && e->m_strName == Text(Schemaname::kKennung))
                zulaessig = false;
            if (zulaessig)
                typ->m_strLangtextname = e->m_strName;
        }
    }
};

namespace Schema {

bool Konfiguriere(Objektart* typ)
{
    return SchemaKonfigurator::Konfiguriere(typ);
}

bool KonfiguriereIntern(Objektart* typ, Version const* version)
{
    // Meant for callers that already hold the schema lock, as Intern does not take it. A null type
    // yields false, and a null version stands for the type's own.
    return typ ? SchemaKonfigurator::Intern(typ, version ? version : typ->GibVersion()) : false;
}

} // namespace Schema

} // namespace Verdil
