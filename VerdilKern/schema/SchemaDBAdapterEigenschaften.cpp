// The property definitions of one version, one query for the whole version,
// grouped by owning type and in its Seq order.

#include "schema/SchemaDBAdapter.h"

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Textwerkzeuge.h"
#include "Version.h"
#include "base/Zahlform.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAbfrage.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

#include <cstdlib>
#include <memory>

namespace Verdil {

namespace {

// Derived data types (category 7) are followed up their first supertype at
// most this many steps.
constexpr int kMaxAbleitungen = 20;

// The unit is the typ of the first eEinheitTyp row named like the associated
// type. Joined rather than nested, so that the type's name is looked up once per
// property and not once per unit row.
constexpr char kSpaltenGemeinsam[] =
    "SELECT e.OID, e.ObjartOID, e.Name, e.Inverse, e.Kategorie, e.Kmin, e.Kmax, e.Laenge, e.IstVar, e.IstRO, "
    "e.IstOpt, e.IstInv, e.IstEin, e.HatFB, e.AssoOID, (SELECT u.typ FROM Objektart AS o1, eEinheitTyp AS u "
    "WHERE o1.OID=e.AssoOID AND u.Beschreibung = o1.Name) AS DTyp";
// The leading comma continues the common select list, whose last column is number 15 (DTyp), so
// these four become columns 16 to 19. LiesGrenzen reads them by exactly these numbers; a column
// added to the common list shifts them all.
constexpr char kSpaltenGrenzen[] = ", e.Flagge, e.Minimum, e.Maximum, e.Muster ";
// The join with the owning type is what restricts the rows to one version, because a property row
// is tied to a version only through its owner here. The text ends at the equals sign so that the
// version's OID can be appended directly.
constexpr char kAusVersion[] =
    " FROM Eigenschaft AS e, Objektart AS o WHERE e.ObjartOID=o.OID AND o.VersOID=";
// Sorting by owner first keeps the rows of a type together. The long-text numbering in
// LadeEigenschaften restarts whenever the owner changes, so it depends on this order as well as on
// Seq.
constexpr char kOrdnung[] = " ORDER BY e.ObjartOID, e.Seq";

Text Dezimal(long long zahl)
{
    return Text(std::to_string(zahl).c_str());
}

// Marked noreturn because the callers go on after a failed check as if the value were good, for
// example by dereferencing a pointer just tested for null.
[[noreturn]] void Wirf(Text const& meldung)
{
    throw AbbruchFehler(meldung, at_FatalerFehler, mt_fehler, nullptr);
}

// On a match the callers use position as the length of the stem before the ending, and read it
// only in that case.
bool EndetMit(Text const& text, char const* ende, unsigned int& position)
{
    return ends_with(text, Text(ende), position);
}

// Keeps the list free of duplicates and in order of first entry. Several properties of one type
// may point to the same partner, which would otherwise be listed once per property. The search is
// linear.
void HaengeAn(Liste<Text>& liste, Text const& name)
{
    for (Text const& vorhanden : liste)
        if (vorhanden == name)
            return;
    liste.push_back(name);
}

} // namespace

// Runs once over all rows of the version and builds one property per row: owner and name first,
// then category and flags, then element type or relation names, then unit and bounds. The object
// types of the version must already be in the index, since owner and associated type are looked up
// there by OID. The first inconsistent row ends the run with an exception.
void SchemaDBAdapter::LadeEigenschaften(Version const* version)
{
    // Held for the whole run: properties enter their type's list and the index s_pVorbereitet
    // while most of their fields are still unset, and no other reader may meet them in that state.
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    if (s_pVorbereitet == nullptr)
        s_pVorbereitet = new std::map<Text, Eigenschaft*>;
    // Two forms of the version text are needed: v appears only in messages, versionstext only in
    // the keys of s_pVorbereitet. Swapping them would file the properties under other keys.
    Text const v = version->GibText(true);
    Text const versionstext = version->GibText(false);
    bool const uml = version->GibModellierung() == mod_uml;
    std::string const oid = std::to_string(version->GibOID());

    // A database without the bound columns is read in the short form: no bounds,
    // no pattern.
    SchemaDBAbfrage* roh = nullptr;
    // The bounds list ends with a blank and kAusVersion begins with one, so the pointer is moved
    // on by one character to join them with a single blank. The result, voll, also decides at the
    // end of each row whether columns 16 to 19 may be touched.
    bool const voll = SchemaDBAbfrage::Versuche(
        s_pVerbindung, std::string(kSpaltenGemeinsam) + kSpaltenGrenzen + (kAusVersion + 1) + oid + kOrdnung,
        roh);
    if (!voll &&
        !SchemaDBAbfrage::Versuche(s_pVerbindung,
                                   std::string(kSpaltenGemeinsam) + kAusVersion + oid + kOrdnung, roh))
        Wirf(Text(Schemameldung::kAbfrageInitialisierung));
    std::unique_ptr<SchemaDBAbfrage> abfrage(roh);

    // The owner of the preceding row, compared only to notice that a new type begins.
    Objektart* vorheriger = nullptr;
    int langtexte = 0;
    while (abfrage->Zeile()) {
        // A placeholder for messages raised before column 2 has been read, such as the one for a
        // missing owner.
        Text name(Schemameldung::kUnbelegt);
        if (!abfrage->IstGanz(0))
            Wirf(Text(Schemameldung::kEigenschaftOid) + v);
        // Owned here until its type takes it.
        auto weg = [](Eigenschaft* e) { delete e; };
        // A check that throws before the property is handed to its type frees it through this
        // pointer.
        auto neu = std::unique_ptr<Eigenschaft, decltype(weg)>(new Eigenschaft(), weg);
        neu->Schuetze(true);
        neu->m_nOID = abfrage->Ganz(0);

        if (!abfrage->IstGanz(1))
            Wirf(Text(Schemameldung::kBesitzerOid) + name + Text(Schemameldung::kTeilVersion) + v);
        int const besitzerOid = abfrage->Ganz(1);
        // The index spans all versions and is only searched, never extended, here. An owner that
        // was not read beforehand is therefore an error and not a reason to load it.
        Objektart* besitzer = GibIndexiert(besitzerOid);
        if (besitzer == nullptr)
            Wirf(Text(Schemameldung::kBesitzerFehlt) + Dezimal(besitzerOid) +
                 Text(Schemameldung::kTeilEigenschaft) + name + Text(Schemameldung::kTeilVersion) + v);
        // The plain pointer stays valid after the release below, because the type's list stores
        // pointers and its growth does not move the property itself.
        Eigenschaft* e = neu.get();
        e->m_pObjektart = besitzer;
        e->m_pHerkunft = besitzer;
        if (besitzer != vorheriger) {
            vorheriger = besitzer;
            langtexte = 0;
        }
        // Ownership passes to the type here, before the remaining columns are checked. A later
        // throw in this row no longer frees the property; it stays in the type's list for Verwirf
        // to take back.
        besitzer->m_vecEigenschaften.push_back(neu.release());

        if (!abfrage->IstText(2))
            Wirf(Text(Schemameldung::kEigenschaftname) + Dezimal(e->m_nOID) +
                 Text(Schemameldung::kTeilVersion) + v);
        name = abfrage->GibText(2);
        e->m_strName = name;
        // The entry is a second, non-owning pointer to the same property, so the fields set
        // further down are visible through it too. emplace keeps an existing entry: if a type has
        // two properties of the same name, the index holds the first one read, while the type's
        // list holds both.
        s_pVorbereitet->emplace(versionstext + Text(":") + besitzer->m_strName + Text(":") + name, e);

        // The common tail: name, owning type, version.
        Text const schwanz = name + Text(Schemameldung::kTeilObjektart) + besitzer->m_strName +
            Text(Schemameldung::kTeilVersion) + v;
        // Reads a column that must hold an integer. NULL is refused like any other class, so none
        // of the columns read this way has a default.
        auto ganz = [&](int spalte, char const* meldung) {
            if (!abfrage->IstGanz(spalte))
                Wirf(Text(meldung) + schwanz);
            return abfrage->Ganz(spalte);
        };

        // NULL is allowed and leaves the inverse name unset; a relation to another type then gets
        // a generated name further down.
        if (abfrage->IstText(3))
            e->m_strInverse = abfrage->GibText(3);
        else if (!abfrage->IstNull(3))
            Wirf(Text(Schemameldung::kInverse) + schwanz);

        int const kategorie = ganz(4, Schemameldung::kEigenschaftkategorie);
        e->m_eTyp = typ_leer;
        e->m_eAggregation = agg_ohne;
        bool relation = false;
        // This is the category of the property, not that of its data type. 0 and 3 are single
        // attributes, 1 a numbered long text, 6 and 7 a list and a set of attributes; 2, 4 and 5
        // are a single relation, a list and a set of relations. Any other number ends the run.
        switch (static_cast<unsigned int>(kategorie)) {
        case 0:
        case 3:
            break;
        case 1:
            // Counts from 1 within the owning type. Rows of one type with the categories 1, 0, 1
            // give the first property index 1 and the third index 2; the second keeps the index it
            // was constructed with.
            e->m_nLangtextIndex = ++langtexte;
            break;
        case 2:
            relation = true;
            break;
        case 4:
            relation = true;
            e->m_eAggregation = agg_liste;
            break;
        case 5:
            relation = true;
            e->m_eAggregation = agg_menge;
            break;
        case 6:
            e->m_eAggregation = agg_liste;
            break;
        case 7:
            e->m_eAggregation = agg_menge;
            break;
        default:
            Wirf(Text(Schemameldung::kEigenschaftkategorieWert) + Dezimal(kategorie) +
                 Text(Schemameldung::kTeilEigenschaft) + schwanz);
        }
        if (relation)
            e->m_eTyp = typ_fachobjekt;

        e->m_nMinKard = static_cast<unsigned int>(ganz(5, Schemameldung::kKmin));
        e->m_nMaxKard = static_cast<unsigned int>(ganz(6, Schemameldung::kKmax));
        // Kept apart from m_nLaenge, which the data type may overwrite below. LiesGrenzen still
        // needs the declared value to compare it with the type's precision.
        int const deklariert = ganz(7, Schemameldung::kLaenge);
        e->m_nLaenge = static_cast<unsigned int>(deklariert);
        // The column says variable, the field says fixed, hence the comparison with 0. The flags
        // after it are true for exactly 1, so a stored 2 counts as false. For most text and real
        // types the data type replaces this value below.
        e->m_bFesteLaenge = ganz(8, Schemameldung::kIstVar) == 0;
        e->m_bNurLesbar = ganz(9, Schemameldung::kIstRO) == 1;
        e->m_bOptional = ganz(10, Schemameldung::kIstOpt) == 1;
        e->m_bInvers = ganz(11, Schemameldung::kIstInv) == 1;
        e->m_bEindeutig = ganz(12, Schemameldung::kIstEin) == 1;
        e->m_bFachbedeutung = ganz(13, Schemameldung::kHatFB) == 1;

        int const assoOid = ganz(14, Schemameldung::kAssoOid);
        Objektart* asso = GibIndexiert(assoOid);
        if (asso == nullptr)
            Wirf(Text(Schemameldung::kAssoFehlt) + Dezimal(assoOid) + Text(Schemameldung::kTeilEigenschaft) +
                 name + Text(Schemameldung::kTeilVersion) + v);
        e->m_pDatentyp = asso;
        // A preset only: a unit found in column 15 replaces it, while NULL there leaves it
        // standing.
        if (asso->m_strName == Text(Schemaname::kEuro) || asso->m_strName == Text(Schemaname::kEURO))
            e->m_eEinheit = einh_EURO;

        // The data type that decides the element type of an attribute: the
        // associated type, or the first non-derived type up its first supertypes.
        Objektart const* datentyp = asso;
        // Relations already have their element type and skip the search, so for them datentyp
        // remains the associated type itself.
        if (!relation) {
            Text const datumsname(uml ? Schemaname::kDate : Schemaname::kDatum);
            bool datum = datentyp->m_strName == datumsname;
            // Each pass climbs one level and stops at the first type that is not derived. Twenty
            // derived types in a row are still resolved; a twenty-first throws, which also ends a
            // cycle among the supertypes. datum records whether any type on the way, the
            // associated one included, bears the date name, because the final base type alone
            // would no longer show it.
            for (int schritt = 0; datentyp->m_eKategorie == tkat_abgeleitet; ++schritt) {
                if (schritt == kMaxAbleitungen)
                    throw FehlerInitialisierung(Text(Schemameldung::kFinalerObertyp) + asso->m_strName +
                                                    Text(Schemameldung::kNichtGefundenFuerVersion) + v,
                                                at_ObjektartInit, mt_fehler,
                                                const_cast<Objektart*>(datentyp));
                Objektart const* basis = datentyp->m_aBasisarten[0];
                if (basis == nullptr)
                    throw FehlerInitialisierung(Text(Schemameldung::kObertyp) + datentyp->m_strName +
                                                    Text(Schemameldung::kNichtGefundenFuerVersion) + v,
                                                at_ObjektartInit, mt_fehler, nullptr);
                datentyp = basis;
                datum = datum || datentyp->m_strName == datumsname;
            }
            // Taken from the type at the end of the chain; the precision of a derived type on the
            // way is not used.
            unsigned int const genauigkeit = static_cast<unsigned int>(datentyp->m_nGenauigkeit);
            switch (datentyp->m_eKategorie) {
            case tkat_ganz:
                e->m_eTyp = typ_integer;
                // Compares the name of the resolved type, so a type derived from one of the three
                // gets the format as well. In a UML model the names carry no such meaning and the
                // format stays as it was.
                if (!uml) {
                    if (datentyp->m_strName == Text(Schemaname::kTag))
                        e->m_eWertformat = Eigenschaft::wf_tag;
                    else if (datentyp->m_strName == Text(Schemaname::kMonat))
                        e->m_eWertformat = Eigenschaft::wf_monat;
                    else if (datentyp->m_strName == Text(Schemaname::kJahr))
                        e->m_eWertformat = Eigenschaft::wf_jahr;
                }
                break;
            case tkat_reell:
                e->m_eTyp = typ_double;
                e->m_bFesteLaenge = false;
                break;
            case tkat_reellfixiert:
                e->m_eTyp = typ_double;
                // The type's precision displaces the declared length. LiesGrenzen may set the
                // declared one again, but only when the row carries the decimal-places flag and
                // the type's precision is not exceeded.
                e->m_nLaenge = genauigkeit;
                if (datentyp->m_nGenauigkeit == 0)
                    e->m_nMinLaenge = 1;
                e->m_bFesteLaenge = true;
                break;
            case tkat_text:
            case tkat_pointlocationreference:
            case tkat_linelocationreference:
                e->m_eTyp = typ_string;
                e->m_bFesteLaenge = false;
                break;
            case tkat_textlaenge:
                e->m_eTyp = typ_string;
                e->m_nLaenge = genauigkeit;
                e->m_bFesteLaenge = false;
                break;
            case tkat_textfixiert:
                // A date may be modelled as a fixed-length text, in which case only the name found
                // during the climb tells it from an ordinary text. Without this test such
                // properties would become strings.
                if (datum) {
                    e->m_eTyp = typ_datum;
                    e->m_eWertformat = Eigenschaft::wf_datum;
                } else {
                    e->m_eTyp = typ_string;
                    e->m_nLaenge = genauigkeit;
                    e->m_bFesteLaenge = true;
                }
                break;
            case tkat_logisch:
                e->m_eTyp = typ_boolean;
                break;
            case tkat_binaer:
                e->m_eTyp = typ_binaerdaten;
                break;
            case tkat_koordinate:
                e->m_eTyp = typ_koordinate;
                break;
            case tkat_geometrie:
            case tkat_geopunkt:
            case tkat_geolinie:
            case tkat_geoflaeche:
            case tkat_geovolumen:
            case tkat_multigeopunkt:
            case tkat_multigeolinie:
            case tkat_multigeoflaeche:
            case tkat_multigeovolumen:
                e->m_eTyp = typ_geometrie;
                break;
            case tkat_ganzlang:
                e->m_eTyp = typ_longinteger;
                break;
            case tkat_reelleinfach:
                e->m_eTyp = typ_float;
                break;
            case tkat_datum:
                e->m_eTyp = typ_datum;
                e->m_eWertformat = Eigenschaft::wf_datum;
                break;
            case tkat_uhrzeit:
                e->m_eTyp = typ_datum;
                e->m_eWertformat = Eigenschaft::wf_uhrzeit;
                break;
            default:
                // Reached by an attribute whose type has a category with no element type. A new
                // category must be given a case above, or every version using it for an attribute
                // fails to load.
                throw FehlerInitialisierung(Text(Schemameldung::kKategorie) +
                                                AlsText(datentyp->m_eKategorie) +
                                                Text(Schemameldung::kZuDatentyp) + asso->m_strName +
                                                Text(Schemameldung::kNichtInterpretiert) + v,
                                            at_ObjektartInit, mt_fehler, const_cast<Objektart*>(datentyp));
            }
        } else if (asso != besitzer) {
            // Relations link the name lists of both ends.
            HaengeAn(besitzer->m_lNamensliste2, asso->m_strName);
            // Entered in both directions, so each end can find the other whichever type declares
            // the relation. A relation of a type to itself does not come here and leaves the lists
            // alone.
            HaengeAn(asso->m_lNamensliste2, besitzer->m_strName);
            unsigned int position = 0;
            // A relation to an abstract type also counts for its base type and its symbol type.
            // The base name is entered only if one is found; the symbol name is built from the
            // stem without looking whether such a type exists.
            if (EndetMit(asso->m_strName, Schemaname::kAbstrakt, position)) {
                Text const basis = Schema::GibBasisname(asso->m_strName, version);
                if (basis.size() != 0)
                    HaengeAn(besitzer->m_lNamensliste2, basis);
                HaengeAn(besitzer->m_lNamensliste2,
                         asso->m_strName.substr(0, position) + Text(Schemaname::kSymbol));
            }
            // The same for the opposite direction: when the owner is abstract, the partner lists
            // the owner's base and symbol names.
            if (EndetMit(besitzer->m_strName, Schemaname::kAbstrakt, position)) {
                Text const basis = Schema::GibBasisname(besitzer->m_strName, version);
                if (basis.size() != 0)
                    HaengeAn(asso->m_lNamensliste2, basis);
                HaengeAn(asso->m_lNamensliste2,
                         besitzer->m_strName.substr(0, position) + Text(Schemaname::kSymbol));
            }
            // The generated inverse name joins owner, separator and property, which tells apart
            // several relations from one owner to the same partner.
            Text const erzeugt = besitzer->m_strName + Text(Schemaname::kInverseTrenner) + name;
            // Enumerations, key tables and conceptual types list the generated name in any case.
            // Other types list it only when the row names no inverse. An inverse name given in the
            // row is never overwritten.
            bool const ziel = asso->m_bAufzaehlung || asso->m_bSchluesseltabelle || asso->m_bKonzeptionell;
            if (ziel || e->m_strInverse.size() == 0) {
                HaengeAn(asso->m_lNamensliste3, erzeugt);
                if (e->m_strInverse.size() == 0)
                    e->m_strInverse = erzeugt;
            }
        }

        if (abfrage->IstGanz(15)) {
            int const einheit = abfrage->Ganz(15);
            // The conversion to text serves as the range check: a number without a known unit
            // yields this marker and is refused before it is stored as an enumeration value.
            if (AlsText(static_cast<eEinheitTyp>(einheit)) == Text("<unbekannt>"))
                Wirf(Text(Schemameldung::kEinheitTyp) + Dezimal(einheit) +
                     Text(Schemameldung::kTeilEigenschaft) + schwanz);
            e->m_eEinheit = static_cast<eEinheitTyp>(einheit);
        } else if (abfrage->IstNull(15)) {
            // No unit row matched the associated type's name. The euro preset from above must
            // survive this, everything else is marked as having no unit.
            if (e->m_eEinheit != einh_EURO)
                e->m_eEinheit = einh_Unbelegt;
        } else {
            Wirf(Text(Schemameldung::kEinheit) + schwanz);
        }

        if (!voll)
            continue;
        // Must come last, since the checks depend on the element type and the length settled
        // above. It gets the resolved data type, not the associated one, to compare precisions.
        LiesGrenzen(*abfrage, e, datentyp, deklariert, schwanz);
    }
}

// Works through flags, decimal places, minimum, maximum and pattern in this order. The maximum is
// checked against the minimum already stored in the property, so the two blocks cannot change
// places.
void SchemaDBAdapter::LiesGrenzen(SchemaDBAbfrage& abfrage, Eigenschaft* e, Objektart const* datentyp,
                                  int deklariert, Text const& schwanz)
{
    uint32_t flaggen = 0;
    if (abfrage.IstGanz(16))
        flaggen = static_cast<uint32_t>(abfrage.Ganz(16));
    else if (!abfrage.IstNull(16))
        Wirf(Text(Schemameldung::kFlagge) + schwanz);
    e->m_nGrenzflaggen = flaggen;

    bool const zahl = e->m_eTyp == typ_double || e->m_eTyp == typ_float;
    // The declared length becomes the number of decimal places, but may only narrow a type of
    // fixed precision. With precision 3, a declared 2 is accepted and stored, while a declared 4
    // throws.
    if ((flaggen & Eigenschaft::kNachkommastellen) != 0 && zahl) {
        if (datentyp->m_eKategorie == tkat_reellfixiert &&
            static_cast<unsigned int>(datentyp->m_nGenauigkeit) < static_cast<unsigned int>(deklariert))
            Wirf(Text(Schemameldung::kNachkommastellen) + schwanz);
        e->m_bFesteLaenge = true;
        e->m_nLaenge = static_cast<unsigned int>(deklariert);
        if (deklariert == 0)
            e->m_nMinLaenge = 1;
    }

    // Inclusive and exclusive are treated alike here; which of the two applies remains readable in
    // m_nGrenzflaggen.
    bool const minimumFlagge =
        (flaggen & (Eigenschaft::kMinimumInklusiv | Eigenschaft::kMinimumExklusiv)) != 0;
    bool const maximumFlagge =
        (flaggen & (Eigenschaft::kMaximumInklusiv | Eigenschaft::kMaximumExklusiv)) != 0;

    // A bound column: a trimmed text, empty when blank; NULL and other classes apart.
    auto lies = [&](int spalte, char const* typmeldung, bool& null) {
        // Tells a missing bound from a blank one. NULL sets null and is an error when the bound is
        // flagged; a text of blanks gives an empty string with null false, so it passes without
        // setting a bound.
        null = false;
        if (abfrage.IstText(spalte))
            return trim(abfrage.GibText(spalte), 0).AlsString();
        if (!abfrage.IstNull(spalte))
            Wirf(Text(typmeldung) + schwanz);
        null = true;
        return std::string();
    };

    bool null = false;
    std::string const minimum = lies(17, Schemameldung::kMinimumTyp, null);
    if (null && minimumFlagge)
        Wirf(Text(Schemameldung::kMinimumFehlt) + schwanz);
    if (!minimum.empty()) {
        switch (e->m_eTyp) {
        case typ_double:
        case typ_float:
        case typ_integer:
        case typ_longinteger:
            // Only numeric bounds need their flag. The length bounds of a string are accepted
            // without one.
            if (!minimumFlagge)
                Wirf(Text(Schemameldung::kMinimumUngekennzeichnet) + schwanz);
            if (e->m_eTyp == typ_double)
                e->m_Minimum.dReell = _atof(minimum.c_str());
            else if (e->m_eTyp == typ_float)
                e->m_Minimum.fEinfach = LiesEinfach(minimum);
            else if (e->m_eTyp == typ_integer)
                e->m_Minimum.nGanz = std::atoi(minimum.c_str());
            else
                e->m_Minimum.nLang = static_cast<uint64_t>(static_cast<int64_t>(std::atol(minimum.c_str())));
            break;
        case typ_string: {
            // For a string the minimum is a length, not a value. It is compared with the length
            // known so far, from the declaration or the data type, as the maximum has not been
            // read yet.
            int const laenge = std::atoi(minimum.c_str());
            if (laenge < 0)
                Wirf(Text(Schemameldung::kMinLaengeNegativ) + schwanz);
            if (static_cast<unsigned int>(laenge) > e->m_nLaenge)
                Wirf(Text(Schemameldung::kMinLaengeGroesser) + schwanz);
            e->m_nMinLaenge = static_cast<unsigned int>(laenge);
            break;
        }
        default:
            Wirf(Text(Schemameldung::kMinimumVerboten) + schwanz);
        }
    }

    std::string const maximum = lies(18, Schemameldung::kMaximumTyp, null);
    if (null && maximumFlagge)
        Wirf(Text(Schemameldung::kMaximumFehlt) + schwanz);
    if (!maximum.empty()) {
        // A maximum below a flagged minimum is reported before a missing flag.
        auto unterGroesser = [&](bool groesser) {
            // With a flagged minimum of 10 and an unflagged maximum of 5 the interval is reported,
            // not the flag. Without a minimum flag the comparison is ignored. Equal bounds pass.
            if (minimumFlagge && groesser)
                Wirf(Text(Schemameldung::kIntervall) + schwanz);
            if (!maximumFlagge)
                Wirf(Text(Schemameldung::kMaximumUngekennzeichnet) + schwanz);
        };
        switch (e->m_eTyp) {
        case typ_double: {
            double const wert = _atof(maximum.c_str());
            unterGroesser(e->m_Minimum.dReell > wert);
            e->m_Maximum.dReell = wert;
            break;
        }
        case typ_float: {
            float const wert = LiesEinfach(maximum);
            unterGroesser(e->m_Minimum.fEinfach > wert);
            e->m_Maximum.fEinfach = wert;
            break;
        }
        case typ_integer: {
            int32_t const wert = std::atoi(maximum.c_str());
            unterGroesser(e->m_Minimum.nGanz > wert);
            e->m_Maximum.nGanz = wert;
            break;
        }
        case typ_longinteger: {
            uint64_t const wert = static_cast<uint64_t>(static_cast<int64_t>(std::atol(maximum.c_str())));
            unterGroesser(e->m_Minimum.nLang > wert);
            e->m_Maximum.nLang = wert;
            break;
        }
        case typ_string: {
            int const laenge = std::atoi(maximum.c_str());
            if (laenge < 0)
                Wirf(Text(Schemameldung::kMaxLaengeNegativ) + schwanz);
            if (static_cast<unsigned int>(laenge) < e->m_nMinLaenge)
                Wirf(Text(Schemameldung::kMaxLaengeKleiner) + schwanz);
            // The maximum replaces the length from the declaration or the data type. A text type
            // of length 255 with the bounds 3 and 40 ends with m_nMinLaenge 3 and m_nLaenge 40.
            e->m_nLaenge = static_cast<unsigned int>(laenge);
            break;
        }
        default:
            Wirf(Text(Schemameldung::kMaximumVerboten) + schwanz);
        }
    }

    // Flag and text must occur together, and only for strings. Unlike the bounds, the pattern is
    // stored untrimmed, since blanks can be part of it.
    bool const musterFlagge = (flaggen & Eigenschaft::kMuster) != 0;
    if (abfrage.IstText(19)) {
        if (e->m_eTyp != typ_string)
            Wirf(Text(Schemameldung::kMusterVerboten) + schwanz);
        if (!musterFlagge)
            Wirf(Text(Schemameldung::kMusterUngekennzeichnet) + schwanz);
        e->m_strMuster = abfrage.GibText(19);
    } else if (abfrage.IstNull(19)) {
        if (musterFlagge)
            Wirf(Text(Schemameldung::kMusterFehlt) + schwanz);
    } else {
        Wirf(Text(Schemameldung::kMusterTyp) + schwanz);
    }
}

float SchemaDBAdapter::LiesEinfach(std::string const& text)
{
    // As a classic-locale stream reads it; 0 when the text starts with no number.
    double wert = 0.0;
    // Both bounds of a float property pass through this one conversion, so equal texts become
    // equal floats and do not fail the interval check by rounding.
    Zahlform::LiesWieStrom(text, wert);
    return static_cast<float>(wert);
}

} // namespace Verdil
