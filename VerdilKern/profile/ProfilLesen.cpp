// The body of one profil element: packages, object types, properties, key-table
// values, number and text ranges, reference systems and code-list versions, with
// every report of a faulty file. Each fault of a top-level child throws
// ProfilFehler 0xA0499001; the body reader reports it and goes on with the next
// child, and throws a summary at the end.

#include "Profil.h"

#include "AlsText.h"
#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenTypen.h"
#include "Ausnahmen.h"
#include "AusnahmeBehaelter.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "SchemaEnumerator.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "Version.h"
#include "Zeichenketten.h"
#include "profile/ProfilIntern.h"
#include "profile/Profilmeldungen.h"
#include "profile/Profilvokabular.h"
#include "schema/Eintragsdienste.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Verdil {

namespace V = Profilvokabular;
namespace M = Profilmeldung;

namespace {

using Knoten = XercesXML::DOMNode;
using Vorgabe = Profil::Eigenschaftsvorgabe;

// Does not return, so code after a failed check may use the tested pointer without a further
// branch. The exception ends the current child of the profil element; LiesProfilinhalt catches and
// reports it.
[[noreturn]] void Wirf(Profil& profil, Text const& text)
{
    throw ProfilFehler(text, at_FehlerInit, mt_fehler, &profil);
}

// Reports without throwing and without marking a fault, so a profile with nothing but warnings
// still counts as read correctly.
void Warne(Text const& text)
{
    Umgebung::Melde(-1, text, mt_warnung, pt_meldungen);
}

Text Attribut(Knoten const& knoten, char const* name)
{
    return Text(knoten.getAttributeByName(name));
}

// Tells a missing attribute from one that is present but empty or zero. Callers need this where a
// missing limit keeps the catalogue's value.
bool HatAttribut(Knoten const& knoten, char const* name)
{
    std::string wert;
    unsigned const anzahl = knoten.getAttributeCount();
    std::string n;
    for (unsigned i = 0; i < anzahl; ++i)
        if (knoten.getAttributeByIndex(i, n, wert) && n == name)
            return true;
    return false;
}

// A decimal integer as the C library's atoi reads it, but within 32 bits: a
// number beyond them is taken as the nearest limit, so that a huge cardinality
// cannot wrap into a small or negative one.
int Ganzzahl(Text const& text)
{
    errno = 0;
    // A text without digits reads as 0, and whatever follows the number is ignored, so "12abc"
    // gives 12. "4294967297" becomes INT_MAX here, where a plain 32-bit conversion would wrap it
    // to 1.
    long long const wert = std::strtoll(text.c_str(), nullptr, 10);
    if (wert > INT_MAX)
        return INT_MAX;
    if (wert < INT_MIN)
        return INT_MIN;
    return static_cast<int>(wert);
}

Text NameOder(Eigenschaft const* e)
{
    return e ? e->GibName() : Text(M::kFehlt);
}

// The profile's version of the catalogue ("<fehlt>" never: a body is read only
// for a found profile).
Version const* Fassung(Profil const& profil)
{
    return profil.GibVersion();
}

// Holds references to the profile, its records and the profile name used in messages, and lives
// for one call of LiesProfilinhalt. The methods write straight into the profile's records, so what
// a child has entered before a fault stays entered.
struct Leser {
    Profil& profil;
    Profil::Vorgaben& v;
    Text const& name;

    // The record to write for the property (outer: the outermost property of a
    // member, or null), found or made as the body reader's rules say.
    Vorgabe& Finde(Eigenschaft const* eigenschaft, Eigenschaft const* aussen, Vorgabe* gegeben,
                   bool alleZiele)
    {
        // The map is keyed by the outermost property. Members of data types have no entry of their
        // own there, but hang in the unter list of that property's record.
        Eigenschaft const* schluessel = aussen ? aussen : eigenschaft;
        auto it = v.eigenschaften.find(schluessel);
        if (it == v.eigenschaften.end()) {
            auto const kard = schluessel->GibKardinalitaet();
            it = v.eigenschaften
                     .emplace(schluessel, Vorgabe(schluessel, kard.first, kard.second, 2, alleZiele))
                     .first;
        }
        if (!aussen)
            return it->second;
        // LiesEigenschaft appends a new member record for each element, so the same property can
        // occur several times in the list. The record handed down is therefore preferred; a search
        // by property would find the first one and write the values there.
        if (gegeben && gegeben->eigenschaft == eigenschaft)
            return *gegeben;
        Vorgabe& wurzel = it->second;
        // The list is made with the first member. Being a std::list, it keeps its elements in
        // place when more are appended, so the record pointers handed down during the reading stay
        // valid.
        if (!wurzel.unter)
            wurzel.unter = std::make_unique<std::list<Vorgabe>>();
        for (Vorgabe& u : *wurzel.unter)
            if (u.eigenschaft == eigenschaft)
                return u;
        auto const kard = eigenschaft->GibKardinalitaet();
        wurzel.unter->emplace_back(eigenschaft, kard.first, kard.second, 2, false);
        // The lengths start with the catalogue's values, so a member without a range of its own
        // keeps the catalogue's limits.
        wurzel.unter->back().laenge = eigenschaft->GibLaenge();
        wurzel.unter->back().laengeMin = eigenschaft->GibLaengeMin();
        return wurzel.unter->back();
    }

    bool LiesPaket(Knoten const& k);
    void LiesObjektarten(Knoten const& k, Text const& paket, Eigenschaft const* eigenschaft,
                         Eigenschaft const* aussen, Vorgabe* vorgabe, int ebene);
    void LiesObjektart(Knoten const& k, Text const& paket, Eigenschaft const* eigenschaft,
                       Eigenschaft const* aussen, Vorgabe* vorgabe, int ebene, bool auswahl);
    void LiesEigenschaft(Knoten const& k, Text const& paket, Objektart const* art, Eigenschaft const* aussen,
                         Vorgabe* aeussere, int ebene);
    void LiesTabelle(Knoten const& k);
    void LiesWerte(Knoten const& k, Objektart const* tabelle, Eigenschaft const* eigenschaft,
                   Eigenschaft const* aussen, Vorgabe* vorgabe, int ebene);
    void LiesWert(Knoten const& k, Objektart const* tabelle, Eigenschaft const* eigenschaft,
                  Eigenschaft const* aussen, Vorgabe* vorgabe, bool auswahl);
    Eigenschaft const* LiesText(Knoten const& k, Objektart const* tabelle, AnyType& wert);
    void LiesBereichZahl(Knoten const& k, Eigenschaft const* eigenschaft, Eigenschaft const* aussen,
                         Vorgabe* vorgabe);
    void LiesGrenze(Knoten const& k, Eigenschaft const* eigenschaft, Eigenschaft const* aussen,
                    Vorgabe* vorgabe);
    void LiesBereichText(Knoten const& k, Eigenschaft const* eigenschaft, Eigenschaft const* aussen,
                         Vorgabe* vorgabe);
    bool LiesKoordrefsys(Knoten const& k);
    bool LiesFbliste(Knoten const& k);
};

// Checks that the catalogue knows the package, opens its record and hands the first child element
// on as the list of object types. A package without a child leaves an empty record.
bool Leser::LiesPaket(Knoten const& k)
{
    if (!k.isValid())
        return false;
    Text const paket = Attribut(k, V::kName);
    bool bekannt = false;
    {
        Version::SchemaEnumerator* schemata = Fassung(profil)->GibSchemaEnumerator();
        ObjektFreigabe frei(schemata);
        // The enumerator stands before the first schema when it is new, hence the step before the
        // first test.
        for (schemata->Weiter(); !schemata->IstBeendet(); schemata->Weiter())
            if (schemata->GibObjekt<Text>() == paket) {
                bekannt = true;
                break;
            }
    }
    if (!bekannt)
        Wirf(profil, Text(M::kPaketUnbekannt) + paket);
    // LiesWert also makes a package record when a table's schema has none yet. A paket element
    // therefore has to come before the tabelle elements of the same schema.
    if (v.pakete.count(paket) != 0)
        Wirf(profil, Text(M::kPaketMehrfach) + paket);
    v.pakete.emplace(paket, Profil::Paketvorgabe());
    Knoten const kind = k.getFirstElementChild();
    if (kind.isValid())
        LiesObjektarten(kind, paket, nullptr, nullptr, nullptr, 1);
    return true;
}

void Leser::LiesObjektarten(Knoten const& k, Text const& paket, Eigenschaft const* eigenschaft,
                            Eigenschaft const* aussen, Vorgabe* vorgabe, int ebene)
{
    // Everything but kEinige selects all, and that includes an absent attribute.
    bool const auswahl = Attribut(k, V::kAuswahl) != Text(V::kEinige);
    // The level tells where the list stands. A package passes 1, a property of one of its types is
    // read at 2 and passes 3 on to its own list. A member property is read at 3 and would pass 4,
    // which is refused, so target lists are possible only on direct properties of an object type.
    if (ebene < 2)
        v.pakete[paket].alle = auswahl;
    else if (ebene != 3)
        Wirf(profil, Text(M::kObjektartenEigenschaft) + paket);
    for (Knoten kind = k.getFirstElementChild(); kind.isValid(); kind = kind.getNextElementSibling())
        LiesObjektart(kind, paket, eigenschaft, aussen, vorgabe, ebene, auswahl);
}

// Serves two kinds of entries. At package level the type goes into the package's filter with its
// cardinality and its properties; below a property it is only added to the relation's targets.
void Leser::LiesObjektart(Knoten const& k, Text const& paket, Eigenschaft const* eigenschaft,
                          Eigenschaft const* aussen, Vorgabe* vorgabe, int ebene, bool auswahl)
{
    if (!k.isValid())
        Wirf(profil, Text(M::kObjektartFehlt) + paket);
    Text const artname = Attribut(k, V::kName);
    Objektart const* art = Objektart::Suche(artname, Fassung(profil));
    if (art == nullptr || !art->IstKonfiguriert())
        Wirf(profil, Text(M::kNichtKonfiguriert) + artname + Text(M::kInSchema) + paket);
    if (!art->IstInstanzierbar())
        Wirf(profil, Text(M::kNichtInstanzierbar) + artname + Text(M::kInSchema) + art->GibSchemaname());
    bool const weg = Attribut(k, V::kWeg) == Text(V::kJa);
    bool const paketebene = ebene < 2;

    int minimum = 0;
    int maximum = static_cast<int>(V::kUnbegrenzt);
    bool const mitMin = HatAttribut(k, V::kMin);
    bool const mitMax = HatAttribut(k, V::kMax);
    if (!paketebene) {
        // A cardinality has a meaning only for the types of a package. On a relation's target it
        // is reported and otherwise ignored.
        if (mitMin || mitMax)
            Warne(Text(M::kKardinalitaetIgnoriert1) + NameOder(eigenschaft) +
                  Text(M::kKardinalitaetIgnoriert2));
    } else {
        if (mitMin) {
            minimum = Ganzzahl(Attribut(k, V::kMin));
            if (minimum < 0)
                Wirf(profil, Text(M::kMinNegativObjektart) + artname);
        }
        if (mitMax) {
            maximum = Ganzzahl(Attribut(k, V::kMax));
            // In the file -1 stands for unbounded, while other negative numbers are refused.
            if (maximum == -1)
                maximum = static_cast<int>(V::kUnbegrenzt);
            else if (maximum < 0)
                Wirf(profil, Text(M::kMaxNegativObjektart) + artname);
        }
        // Tested once both limits are known. A minimum of 3 with a maximum of 2 is refused, while
        // a maximum of 2 alone is compared with the default minimum of 0 and passes.
        if ((mitMin || mitMax) && maximum < minimum)
            Wirf(profil, Text(M::kMaxUnterMinObjektart) + artname);
    }

    if (!paketebene) {
        Vorgabe& ziel = Finde(eigenschaft, aussen, vorgabe, auswahl);
        // Set again although Finde was given the same value, because LiesEigenschaft has normally
        // made the record already, with alleZiele true. Without this line a list of some targets
        // would still admit all of them.
        ziel.alleZiele = auswahl;
        std::vector<Objektart const*>& liste = weg ? ziel.zieleAus : ziel.zieleEin;
        if (std::find(liste.begin(), liste.end(), art) == liste.end())
            liste.push_back(art);
        // Properties of a target type are not read at this place, so child elements only cause a
        // warning.
        if (k.getFirstElementChild().isValid())
            Warne(Text(M::kPaketDoppelpunkt) + paket + Text(M::kObjektartZuEigenschaft) +
                  NameOder(eigenschaft) + Text(M::kWeitereIgnoriert));
        return;
    }

    Text const schema = art->GibSchemaname();
    // Required only at package level. A relation may name target types from other schemas, and for
    // those the method has already returned above.
    if (schema != paket)
        Wirf(profil, Text(M::kGehoertZuSchema) + schema + Text(M::kAngegeben) + paket);
    Profil::Paketvorgabe& p = v.pakete[paket];
    // A reference to the pointer in the record, so the filter made below is stored there. It is
    // made with the first entry, which leaves the pointer unset for packages that list no type of
    // that kind.
    Objektartfilter*& filter = weg ? p.ausgeschlossen : p.eingeschlossen;
    if (!filter)
        filter = Objektartfilter::Erzeuge(nullptr);
    filter->FuegeHinzu(art);
    // The range from 0 to unbounded restricts nothing and is not recorded. With emplace the first
    // range given for a type stays if the type is listed again.
    if ((mitMin || mitMax) && !(minimum == 0 && static_cast<unsigned int>(maximum) == V::kUnbegrenzt))
        p.kardinalitaeten.emplace(
            art, std::make_pair(static_cast<unsigned int>(minimum), static_cast<unsigned int>(maximum)));
    for (Knoten kind = k.getFirstElementChild(); kind.isValid(); kind = kind.getNextElementSibling())
        LiesEigenschaft(kind, paket, art, nullptr, nullptr, ebene + 1);
}

// Reads one property, either directly below an object type (aussen is null) or as a member of a
// data type (aussen is the outermost property). It writes cardinality and identifier rule itself
// and leaves values, targets and ranges to the other readers, which get the record to fill.
void Leser::LiesEigenschaft(Knoten const& k, Text const& paket, Objektart const* art,
                            Eigenschaft const* aussen, Vorgabe*, int ebene)
{
    if (!k.isValid())
        Wirf(profil, Text(M::kEigenschaftFehlt) + paket);
    Text const ename = Attribut(k, V::kName);
    Eigenschaft const* e = nullptr;
    try {
        if (art)
            e = Eigenschaft::Gib(ename, art);
    } catch (Ausnahme const&) {
        // An unknown name may come back as an exception. Setting the pointer to null leads it into
        // the same message as a property that is found but not configured.
        e = nullptr;
    }
    if (e == nullptr || !e->GibObjektart()->IstKonfiguriert())
        Wirf(profil,
             Text(M::kEigenschaftNichtKonfiguriert) + ename + Text(M::kZuObjektart) +
                 (art ? art->GibName() : Text(M::kFehlt)));
    auto const kard = e->GibKardinalitaet();
    Vorgabe* satz = nullptr;
    if (!aussen) {
        auto it = v.eigenschaften.find(e);
        // A second element for the same property goes on with the existing record, so limits it
        // does not mention keep their earlier values.
        if (it == v.eigenschaften.end()) {
            it = v.eigenschaften.emplace(e, Vorgabe(e, kard.first, kard.second, 2, true)).first;
            it->second.laenge = e->GibLaenge();
            it->second.laengeMin = e->GibLaengeMin();
        }
        satz = &it->second;
    } else {
        // Members hang below the record of the outermost property, which the
        // calling eigenschaft made.
        auto it = v.eigenschaften.find(aussen);
        if (it == v.eigenschaften.end())
            Wirf(profil,
                 Text(M::kEigenschaftNichtKonfiguriert) + ename + Text(M::kZuObjektart) + art->GibName());
        Vorgabe& root = it->second;
        if (!root.unter)
            root.unter = std::make_unique<std::list<Vorgabe>>();
        // Each element gets a record of its own, in document order, even if the member is already
        // in the list. Members of deeper levels go into this one list as well, since aussen stays
        // the outermost property.
        root.unter->emplace_back(e, kard.first, kard.second, 2, true);
        satz = &root.unter->back();
        satz->laenge = e->GibLaenge();
        satz->laengeMin = e->GibLaengeMin();
    }

    if (HatAttribut(k, V::kMin)) {
        int const minimum = Ganzzahl(Attribut(k, V::kMin));
        satz->kardMin = static_cast<unsigned int>(minimum);
        // Has to come before the comparison with the catalogue. As an unsigned number -3 would be
        // 4294967293 and would pass that test.
        if (minimum < 0)
            Wirf(profil, Text(M::kMinNegativ) + ename);
        // A profile may narrow the catalogue's cardinality but not widen it. With 1..5 in the
        // catalogue, 2..3 is accepted, while a minimum of 0 or a maximum of 6 is refused.
        if (static_cast<unsigned int>(minimum) < kard.first)
            Wirf(profil, Text(M::kMinVerkleinert) + ename);
    }
    if (HatAttribut(k, V::kMax)) {
        int maximum = Ganzzahl(Attribut(k, V::kMax));
        if (maximum == -1)
            maximum = static_cast<int>(V::kUnbegrenzt);
        satz->kardMax = static_cast<unsigned int>(maximum);
        if (maximum < 0)
            Wirf(profil, Text(M::kMaxNegativ) + ename);
        if (static_cast<unsigned int>(maximum) > kard.second)
            Wirf(profil, Text(M::kMaxVergroessert) + ename);
    }
    // Tested even if only one limit was given, because the other one comes from the record. With
    // 0..1 in the catalogue, a minimum of 2 alone fails here, since the maximum is still 1.
    if (static_cast<int>(satz->kardMax) < static_cast<int>(satz->kardMin))
        Wirf(profil, Text(M::kMaxUnterMin) + ename);
    // Maps the three texts to 0, 1 and 2; other texts are a fault. Without the attribute the
    // record keeps the value it has.
    if (HatAttribut(k, V::kFachid)) {
        Text const id = Attribut(k, V::kFachid);
        if (id == Text(V::kNurFachkennungen))
            satz->fachid = 0;
        else if (id == Text(V::kNurObjektinstanzen))
            satz->fachid = 1;
        else if (id == Text(V::kBeides))
            satz->fachid = 2;
        else
            Wirf(profil, Text(M::kFachidFalsch) + ename);
    }

    for (Knoten kind = k.getFirstElementChild(); kind.isValid(); kind = kind.getNextElementSibling()) {
        std::string const element = kind.getNodeName();
        if (element == V::kEigenschaft) {
            // Nested properties make sense only where the property leads to a data type, so it
            // must be a relation and its target type must be conceptual.
            if (e->GibTyp() != typ_fachobjekt)
                Wirf(profil, Text(M::kKeineRelation) + ename);
            Objektart const* ziel = e->GibFachdatentyp();
            if (ziel == nullptr || !ziel->IstKonzeptionell())
                Wirf(profil, Text(M::kKeinDatentyp) + ename);
            // The outermost property may not come up again among its own members, because the
            // records of all members are kept under it.
            if (aussen == e)
                Wirf(profil, Text(M::kRekursiv) + ename);
            // The outermost property is passed on unchanged through all levels, and ziel is the
            // type in which the member's name is looked up.
            LiesEigenschaft(kind, paket, ziel, aussen ? aussen : e, satz, ebene + 1);
        } else if (element == V::kWerte) {
            Objektart const* tabelle = e->GibFachdatentyp();
            if (tabelle == nullptr)
                Wirf(profil, Text(M::kKeinZieltyp) + ename);
            LiesWerte(kind, tabelle, e, aussen, satz, ebene + 1);
        } else if (element == V::kObjektarten) {
            LiesObjektarten(kind, paket, e, aussen, satz, ebene + 1);
        } else if (element == V::kBereichZahl) {
            LiesBereichZahl(kind, e, aussen, satz);
        } else if (element == V::kBereichText) {
            LiesBereichText(kind, e, aussen, satz);
        }
    }
}

// Reads the values of a table that apply to the whole profile and not to a single property. The
// null property passed on to LiesWerte makes LiesWert enter them in the package record of the
// table's schema.
void Leser::LiesTabelle(Knoten const& k)
{
    if (!k.isValid())
        Wirf(profil, Text(M::kTabelleUngueltig) + name);
    Text const tname = Attribut(k, V::kName);
    Objektart const* tabelle = Objektart::Suche(tname, Fassung(profil));
    if (tabelle == nullptr || !tabelle->IstKonfiguriert())
        Wirf(profil, Text(M::kNichtKonfiguriert) + tname + Text(M::kInProfil) + name);
    // An enumerated key table is accepted straight away. Other types must be able to name their
    // identifiers; an exception, a null result or an empty type all count as having none.
    if (!(tabelle->IstSchluesseltabelle() && tabelle->IstAufzaehlung())) {
        bool leer = true;
        try {
            AnyType* kennungen = tabelle->GibKennungen();
            ObjektFreigabe frei(kennungen);
            leer = kennungen == nullptr || kennungen->GibTyp() == typ_leer;
        } catch (Ausnahme const&) {
            leer = true;
        }
        if (leer)
            Wirf(profil, Text(M::kTabelleNichtErlaubt) + tname + Text(M::kInProfil) + name);
    }
    for (Knoten kind = k.getFirstElementChild(); kind.isValid(); kind = kind.getNextElementSibling())
        LiesWerte(kind, tabelle, nullptr, nullptr, nullptr, 1);
}

void Leser::LiesWerte(Knoten const& k, Objektart const* tabelle, Eigenschaft const* eigenschaft,
                      Eigenschaft const* aussen, Vorgabe* vorgabe, int)
{
    if (!k.isValid())
        Wirf(profil, Text(M::kWerteFehlt) + name);
    bool const auswahl = Attribut(k, V::kAuswahl) != Text(V::kEinige);
    bool const erweiterbar = tabelle->IstSchluesseltabelle() && tabelle->IstErweiterbar();
    if (erweiterbar) {
        // Properties and tables share one map, keyed by address. Values below a property are thus
        // kept apart from those given for the table itself.
        void const* schluessel =
            eigenschaft ? static_cast<void const*>(eigenschaft) : static_cast<void const*>(tabelle);
        // True is recorded for a list of some values and false for one of all values. With emplace
        // the first list read for a key decides.
        v.erweiterbar.emplace(schluessel, !auswahl);
    }
    for (Knoten kind = k.getFirstElementChild(); kind.isValid(); kind = kind.getNextElementSibling())
        LiesWert(kind, tabelle, eigenschaft, aussen, vorgabe, auswahl);
}

// The key column of a key table, or null.
Eigenschaft const* Kennungseigenschaft(Objektart const* tabelle)
{
    for (Eigenschaft const* e : tabelle->GibEigenschaften(true))
        if (e && e->IstKennung())
            return e;
    return nullptr;
}

// An empty text is refused as well, so a missing number does not pass as valid.
bool NurZeichen(std::string const& text, char const* erlaubt)
{
    return !text.empty() && text.find_first_not_of(erlaubt) == std::string::npos;
}

// Enters one value in the list of included or excluded values. The identifier is first checked
// against the table, then the fitting list is found, then the entry object is found or made, and
// last the texts in the child elements are set on that object.
void Leser::LiesWert(Knoten const& k, Objektart const* tabelle, Eigenschaft const* eigenschaft,
                     Eigenschaft const* aussen, Vorgabe* vorgabe, bool auswahl)
{
    if (!k.isValid())
        Wirf(profil, Text(M::kWertFehlt) + name);
    Text const kennung = Attribut(k, V::kKennung);
    bool const weg = Attribut(k, V::kWeg) == Text(V::kJa);
    AnyType* kennungen = tabelle->GibKennungen();
    ObjektFreigabe kennungenFrei(kennungen);
    eTyp const art = kennungen ? kennungen->GibTyp() : typ_leer;
    Text const falsch = Text(M::kKennungNichtErlaubt) + kennung + Text(M::kInProfil) + name;
    AnyType* wertZeiger = AnyType::Erzeuge();
    ObjektFreigabe wertFrei(wertZeiger);
    AnyType& wert = *wertZeiger;
    Text kennungstext;
    bool imKatalog = false;
    if (art == typ_integer) {
        std::string const s = kennung.AlsString();
        // Signs are accepted in first place only: "-3" and "+12" pass, "1-2" does not.
        if (!NurZeichen(s, "0123456789+-") || s.find_first_of("+-", 1) != std::string::npos)
            Wirf(profil, falsch);
        int const zahl = Ganzzahl(kennung);
        // The key is formed again from the number, so "007" and "7" lead to the same entry.
        kennungstext = AlsText(zahl);
        wert.Setze(zahl);
        // An empty list of identifiers means the catalogue gives none to compare with. Any whole
        // number is then accepted, imKatalog stays false, and the entry is made below. Texts are
        // treated the same way.
        if (kennungen->GibAnzahl() != 0) {
            for (int n : kennungen->Gib<Liste<int>>())
                if (n == zahl)
                    imKatalog = true;
            if (!imKatalog)
                Wirf(profil, falsch);
        }
    } else if (art == typ_string) {
        // The ampersand has to be replaced last. "&amp;lt;" then becomes "&lt;"; replaced first,
        // it would turn into "<" in the next step.
        Text const klar = replace(replace(replace(kennung, Text("&lt;"), Text("<")), Text("&gt;"), Text(">")),
                                  Text("&amp;"), Text("&"));
        // Key and object id keep the spelling of the file, while the comparison with the catalogue
        // and the stored value use the converted text.
        kennungstext = kennung;
        wert.Setze(klar);
        if (kennungen->GibAnzahl() != 0) {
            for (Text const& t : kennungen->Gib<Liste<Text>>())
                if (t == klar)
                    imKatalog = true;
            if (!imKatalog)
                Wirf(profil, falsch);
        }
    } else {
        Wirf(profil, Text(M::kWertObjektartNichtErlaubt) + tabelle->GibName() + Text(M::kInProfil) + name);
    }

    Wertemap* karte = nullptr;
    if (eigenschaft) {
        Vorgabe& ziel = Finde(eigenschaft, aussen, vorgabe, false);
        karte = weg ? &ziel.werteAus : &ziel.werteEin;
    } else {
        // The table's schema may have no record yet, for example when the profile names the table
        // but not the package. One is then made, so that the values have a place.
        auto it = v.pakete.find(tabelle->GibSchemaname());
        if (it == v.pakete.end())
            it = v.pakete.emplace(tabelle->GibSchemaname(), Profil::Paketvorgabe()).first;
        karte = weg ? &it->second.werteAus : &it->second.werteEin;
    }
    auto wv = karte->find(tabelle);
    if (wv == karte->end()) {
        Profil::Wertevorgabe neu;
        // The selection is taken from the element that first names the table in this map. Later
        // values are added without changing it.
        neu.alle = auswahl;
        wv = karte->emplace(tabelle, neu).first;
    }
    Fachobjekt* objekt = nullptr;
    // The entry is sought in this list first, then by id in the whole profile, and only then
    // fetched or made. With table T and key 7 the id is "T.7", and every list that names it shares
    // one object, along with the texts set on it.
    auto eintrag = wv->second.eintraege.find(kennungstext);
    if (eintrag != wv->second.eintraege.end()) {
        objekt = eintrag->second;
    } else {
        Text const id = tabelle->GibName() + Text(".") + kennungstext;
        auto vorhanden = v.werteNachId.find(id);
        if (vorhanden != v.werteNachId.end()) {
            objekt = vorhanden->second;
        } else {
            if (imKatalog) {
                objekt = art == typ_integer ? tabelle->GibEintrag<int>(wert.Gib<int>())
                                            : tabelle->GibEintrag<Text>(wert.Gib<Text>());
            } else {
                // The identifier was accepted although the catalogue does not list it, so there is
                // no entry to fetch. A new one is made, which needs a key column to carry the
                // identifier.
                Eigenschaft const* spalte = Kennungseigenschaft(tabelle);
                if (spalte == nullptr)
                    Wirf(profil, Text(M::kKennungNichtSetzbar) + kennung + Text(M::kInProfil) + name);
                objekt = GibEintragsdienste()->Erzeuge(tabelle);
                try {
                    GibEintragsdienste()->Setze(objekt, spalte->GibName(), wertZeiger);
                } catch (...) {
                    // The new object is not yet in v.werte, so nothing else would destroy it if
                    // setting the identifier fails.
                    GibEintragsdienste()->Vernichte(objekt);
                    throw;
                }
            }
            objekt->Fixiere(true);
            // From here on the profile holds the entry, and protects it against being destroyed
            // from outside. A conflict found in the texts below therefore does not destroy it.
            v.werte.push_back(ProfilIntern::Leihe(objekt));
            objekt->SetzeObjektId(id);
            v.werteNachId.emplace(id, objekt);
        }
        wv->second.eintraege.emplace(kennungstext, objekt);
    }

    for (Knoten kind = k.getFirstElementChild(); kind.isValid(); kind = kind.getNextElementSibling()) {
        AnyType* textZeiger = AnyType::Erzeuge();
        ObjektFreigabe textFrei(textZeiger);
        AnyType& text = *textZeiger;
        Eigenschaft const* spalte = LiesText(kind, tabelle, text);
        // LiesText returns null for a text it has only warned about. The value itself stays in the
        // profile without that text.
        if (spalte == nullptr || text.IstUnbelegt())
            continue;
        AnyWert const* alt = objekt->GibInhalt(spalte->GibName());
        // The entry may already have a text, from the catalogue or from another list that shares
        // it. The same text again is accepted, but a different one is a fault, because a shared
        // entry cannot hold both.
        if (alt && !alt->IstUnbelegt() && !alt->IstGleich(&text))
            Wirf(profil,
                 Text(M::kKonflikt1) + spalte->GibName() + Text(M::kKonflikt2) +
                     spalte->GibObjektart()->GibName() + Text("(") + alt->GibText() + Text(M::kKonflikt3) +
                     text.GibText() + Text(M::kKonflikt4) + name);
        GibEintragsdienste()->Setze(objekt, spalte->GibName(), textZeiger);
    }
}

// Finds the column a text belongs to and converts the content to the column's type. The value goes
// into wert and the column is returned; null means that the text is to be skipped.
Eigenschaft const* Leser::LiesText(Knoten const& k, Objektart const* tabelle, AnyType& wert)
{
    if (!k.isValid())
        return nullptr;
    Text const sname = Attribut(k, V::kName);
    Eigenschaft const* spalte = nullptr;
    for (Eigenschaft const* e : tabelle->GibEigenschaften(true))
        if (e && e->GibName() == sname)
            spalte = e;
    // Only long-text columns may be set from a profile. An unknown column name gives the same
    // message.
    if (spalte == nullptr || !spalte->IstLangtext())
        Wirf(profil, Text(M::kTextEigenschaft) + sname + Text(M::kInProfil) + name);
    Text const inhalt(k.getContentText());
    AnyType* erlaubt = spalte->GibTabellenwerte();
    ObjektFreigabe frei(erlaubt);
    Text const ignoriert = Text(M::kTextWertIgnoriert) + inhalt + Text(M::kInProfil) + name;
    switch (spalte->GibTyp()) {
    case typ_integer: {
        // A content that is no number is a fault and throws, whereas a proper number the catalogue
        // does not list is only reported and skipped below.
        if (!NurZeichen(inhalt.AlsString(), "0123456789-"))
            Wirf(profil, Text(M::kTextWertNichtErlaubt) + inhalt + Text(M::kInProfil) + name);
        int const zahl = Ganzzahl(inhalt);
        if (erlaubt && erlaubt->GibTyp() == typ_integer && erlaubt->GibAnzahl() != 0 &&
            !erlaubt->IstEnthalten(zahl)) {
            Warne(ignoriert);
            return nullptr;
        }
        wert.Setze(zahl);
        return spalte;
    }
    case typ_string: {
        Text const klar = replace(replace(replace(inhalt, Text("&lt;"), Text("<")), Text("&gt;"), Text(">")),
                                  Text("&amp;"), Text("&"));
        if (erlaubt && erlaubt->GibTyp() == typ_string && erlaubt->GibAnzahl() != 0) {
            for (Text const& t : erlaubt->Gib<Liste<Text>>())
                if (t == klar || t == inhalt) {
                    wert.Setze(t);
                    return spalte;
                }
            Warne(ignoriert);
            return nullptr;
        }
        // Without a list of permitted texts any text is accepted, in its converted form.
        wert.Setze(klar);
        return spalte;
    }
    default:
        Wirf(profil, Text(M::kTextEigenschaftTyp) + sname + Text(M::kInProfil) + name);
    }
}

// Reads the number of decimal places and the limits of a numeric property. For numbers the
// record's laenge holds the decimal places, not a text length.
void Leser::LiesBereichZahl(Knoten const& k, Eigenschaft const* eigenschaft, Eigenschaft const* aussen,
                            Vorgabe* vorgabe)
{
    Text const ename = NameOder(eigenschaft);
    if (!k.isValid())
        Wirf(profil, Text(M::kBereichZahlLeer) + ename);
    bool const mitDezimal = HatAttribut(k, V::kDezimal);
    int const dezimal = mitDezimal ? Ganzzahl(Attribut(k, V::kDezimal)) : 0;
    switch (eigenschaft->GibTyp()) {
    case typ_integer:
    case typ_longinteger:
        // Whole numbers have no decimal places, so only a missing attribute or an explicit 0
        // passes.
        if (mitDezimal && dezimal != 0)
            Wirf(profil, Text(M::kDezimalGanz) + ename);
        break;
    case typ_double:
    case typ_float:
        // Floating-point properties accept 0 to 15 places. The negative case has to be refused
        // before the value is stored as unsigned.
        if (dezimal < 0)
            Wirf(profil, Text(M::kDezimalNegativ) + ename);
        if (dezimal > 15)
            Wirf(profil, Text(M::kDezimalZuGross) + ename);
        break;
    default:
        Wirf(profil, Text(M::kDezimalNichtNumerisch) + ename);
    }
    Vorgabe& satz = Finde(eigenschaft, aussen, vorgabe, false);
    satz.laenge = static_cast<unsigned int>(dezimal);
    // A missing attribute and a written 0 both leave laenge at 0. Setting laengeMin to 1 marks the
    // written one, so that "no decimal places" can be told from "nothing said".
    if (mitDezimal && dezimal == 0)
        satz.laengeMin = 1;
    for (Knoten kind = k.getFirstElementChild(); kind.isValid(); kind = kind.getNextElementSibling())
        LiesGrenze(kind, eigenschaft, aussen, &satz);
}

void Leser::LiesGrenze(Knoten const& k, Eigenschaft const* eigenschaft, Eigenschaft const* aussen,
                       Vorgabe* vorgabe)
{
    Text const ename = NameOder(eigenschaft);
    if (!k.isValid())
        Wirf(profil, Text(M::kGrenzeLeer) + ename);
    bool const exklusiv = Attribut(k, V::kExklusiv) == Text(V::kJa);
    std::string const element = k.getNodeName();
    bool unten = false;
    if (element == V::kMinimum)
        unten = true;
    else if (element != V::kMaximum)
        Wirf(profil, Text(M::kGrenzeUngueltig1) + Text(element) + Text(M::kGrenzeUngueltig2) + ename);
    std::string const text = k.getContentText();
    // An empty limit would be converted to 0 and taken for a real bound, so it is refused.
    if (text.empty())
        Wirf(profil, Text(M::kGrenzeOhneWert) + ename);
    Vorgabe& satz = Finde(eigenschaft, aussen, vorgabe, false);
    // A limit has one field per numeric type, and the property's type chooses the one that is
    // filled. Whoever reads the limit must choose by the same type.
    Vorgabe::Grenze& grenze = unten ? satz.untergrenze : satz.obergrenze;
    switch (eigenschaft->GibTyp()) {
    case typ_double:
        grenze.dReell = _atof(text.c_str());
        break;
    case typ_float:
        grenze.fEinfach = _atoNum<float>(text.c_str());
        break;
    case typ_integer:
        grenze.nGanz = Ganzzahl(Text(text));
        break;
    case typ_longinteger:
        // The whole unsigned 64-bit range; a negative text wraps as the C library's conversion does.
        grenze.nLang = text.find('-') == std::string::npos
            ? std::strtoull(text.c_str(), nullptr, 10)
            : static_cast<uint64_t>(std::strtoll(text.c_str(), nullptr, 10));
        break;
    // Not reached by way of LiesBereichZahl, which has already refused other types.
    default:
        break;
    }
    // The flag says both that the limit exists and whether the value itself is excluded; the
    // number alone cannot, since 0 is a valid limit. The flags are added to those already set, so
    // minimum and maximum can stand side by side.
    satz.flags |= unten ? (exklusiv ? Vorgabe::kUntenExklusiv : Vorgabe::kUntenInklusiv)
                        : (exklusiv ? Vorgabe::kObenExklusiv : Vorgabe::kObenInklusiv);
}

// Reads length limits and a pattern for a text property. The lengths are checked before the first
// one is written, so a faulty pair leaves the record's lengths as they were.
void Leser::LiesBereichText(Knoten const& k, Eigenschaft const* eigenschaft, Eigenschaft const* aussen,
                            Vorgabe* vorgabe)
{
    Text const ename = NameOder(eigenschaft);
    if (!k.isValid())
        Wirf(profil, Text(M::kBereichTextLeer) + ename);
    if (eigenschaft->GibTyp() != typ_string)
        Wirf(profil, Text(M::kLaengeNurText) + ename);
    Vorgabe& satz = Finde(eigenschaft, aussen, vorgabe, false);
    bool const mitMin = HatAttribut(k, V::kMinlang);
    bool const mitMax = HatAttribut(k, V::kMaxlang);
    int const minimum = mitMin ? Ganzzahl(Attribut(k, V::kMinlang)) : 0;
    int const maximum = mitMax ? Ganzzahl(Attribut(k, V::kMaxlang)) : 0;
    // Lengths are counts: a negative one, or a maximum below the minimum, would
    // refuse every text or wrap into a huge bound.
    if (minimum < 0 || maximum < 0)
        Wirf(profil, Text(M::kLaengeNegativ) + ename);
    // Compared only if both are given; a single limit is not measured against the one already in
    // the record.
    if (mitMin && mitMax && maximum < minimum)
        Wirf(profil, Text(M::kLaengeMaxUnterMin) + ename);
    // A missing attribute leaves the length that LiesEigenschaft took from the catalogue.
    if (mitMin)
        satz.laengeMin = static_cast<unsigned int>(minimum);
    if (mitMax)
        satz.laenge = static_cast<unsigned int>(maximum);
    Text const muster(k.getContentText());
    if (muster.size() != 0) {
        // PasstMuster answers false for a pattern the engine refuses. Such a pattern would later
        // reject every text, so it is reported while the file is read.
        if (!ProfilIntern::IstMusterGueltig(muster))
            Wirf(profil, Text(M::kMusterUngueltig) + ename);
        satz.muster = muster;
        satz.flags |= Vorgabe::kMuster;
    }
}

// Adds one reference system to the profile's list. The name is tried as written and, if that
// fails, once more in a completed form.
bool Leser::LiesKoordrefsys(Knoten const& k)
{
    if (!k.isValid())
        return false;
    Text const krsname = Text(basic_to_platform_encoding(k.getAttributeByName(V::kName), false));
    eKoordRefSys krs = static_cast<eKoordRefSys>(0);
    krs = ProfilIntern::Referenzsystem(krsname);
    // Names without a colon are completed: "25832" becomes "EPSG:25832", and "ETRS89_UTM32"
    // becomes "urn:adv:crs:ETRS89_UTM32". A name with a colon is already complete and is tried
    // again unchanged.
    if (krs == 0) {
        std::string const s = krsname.AlsString();
        Text zweite;
        if (s.find(':') != std::string::npos)
            zweite = krsname;
        else if (NurZeichen(s, "0123456789"))
            zweite = Text("EPSG:") + krsname;
        else
            zweite = Text("urn:adv:crs:") + krsname;
        krs = ProfilIntern::Referenzsystem(zweite);
    }
    if (krs == 0)
        Wirf(profil, Text(M::kKoordrefsysUngueltig) + krsname);
    // A system named twice is accepted, but entered once.
    for (eKoordRefSys vorhanden : v.koordRefSys)
        if (vorhanden == krs)
            return true;
    v.koordRefSys.push_back(krs);
    return true;
}

// Reads the version of a code list, written as an optional country, a blank and a number. "DE 2.1"
// gives country "DE", major 2 and minor 1; "3" gives no country, major 3 and minor 0.
bool Leser::LiesFbliste(Knoten const& k)
{
    if (!k.isValid())
        return false;
    Text fbname = Attribut(k, V::kName);
    std::string s = fbname.AlsString();
    std::string const praefix = M::kFachbedeutungen;
    // Drops the list's name when the text begins with it, so the short and the long form are read
    // alike. The message further down shows the shortened text.
    if (s.rfind(praefix, 0) == 0)
        s = s.substr(praefix.size());
    Text const angabe(s);
    std::size_t const blank = s.find(' ');
    std::string land = blank == std::string::npos ? std::string() : s.substr(0, blank);
    std::string const nummer = blank == std::string::npos ? s : s.substr(blank + 1);
    std::size_t const punkt = nummer.find('.');
    int const haupt = std::atoi(nummer.substr(0, punkt).c_str());
    int const unter = punkt == std::string::npos ? 0 : std::atoi(nummer.substr(punkt + 1).c_str());
    FblVersion* version = nullptr;
    try {
        version = FblVersion::Erzeuge(haupt, unter, Text(land));
    } catch (Ausnahme const&) {
        // A refused version is treated like one that is made but has the number 0. Both end in the
        // same message, and the second has to be destroyed first.
        version = nullptr;
    }
    if (version == nullptr || version->GibFbVersion() == 0) {
        if (version)
            version->Vernichte();
        Wirf(profil, Text(M::kFblisteUngueltig) + angabe);
    }
    // Compared by value, not by address. The newly made duplicate is destroyed, since the list
    // already holds an equal one.
    for (FblVersion* vorhanden : v.fblVersionen)
        if (*vorhanden == *version) {
            version->Vernichte();
            return true;
        }
    // The profile holds the version from here on. Leihe protects it, so it has to be given back
    // through Gib.
    v.fblVersionen.push_back(ProfilIntern::Leihe(version));
    return true;
}

} // namespace

eKoordRefSys Profil::Referenzsystem(Text const& name)
{
    // Preset to 0, the value LiesKoordrefsys takes for an unknown name and answers with its second
    // attempt or its error.
    eKoordRefSys krs = static_cast<eKoordRefSys>(0);
    Umgebung::CODEnachSRS(name, krs);
    return krs;
}

eKoordRefSys ProfilIntern::Referenzsystem(Text const& name)
{
    return Profil::Referenzsystem(name);
}

// Reads the children of the profil element in document order and writes them into the profile's
// records. A faulty child does not stop the others, so one run reports the faults of all children,
// but only the first fault within each.
bool ProfilIntern::LiesProfilinhalt(Profil& profil, XercesXML::DOMNode const& knoten, Text const& name)
{
    Leser leser{profil, *profil.m_pVorgaben, name};
    bool fehler = false;
    for (Knoten kind = knoten.getFirstElementChild(); kind.isValid(); kind = kind.getNextElementSibling()) {
        std::string const element = kind.getNodeName();
        // The try block lies inside the loop so that reading goes on with the next child.
        // Exceptions of other kinds leave the method at once, before the profile is marked as
        // loaded.
        try {
            if (element == V::kPaket)
                leser.LiesPaket(kind);
            else if (element == V::kTabelle)
                leser.LiesTabelle(kind);
            else if (element == V::kKoordrefsys)
                leser.LiesKoordrefsys(kind);
            else if (element == V::kFbliste)
                leser.LiesFbliste(kind);
            else {
                Umgebung::Melde(-1, Text(M::kElementUngueltig1) + Text(element) + Text(M::kElementUngueltig2),
                                mt_fehler, pt_meldungen);
                // An unknown element counts as a fault at this level. Unknown elements below a
                // property are passed over without a message.
                fehler = true;
            }
        } catch (XercesXML::Exception const& e) {
            Umgebung::Melde(-1, Text(e.getMessage()), mt_fehler, pt_meldungen);
            fehler = true;
        } catch (AusnahmeBehaelter const& b) {
            Umgebung::Melde(-1, b.GibMeldungstext(), mt_fehler, pt_meldungen);
            fehler = true;
        } catch (Ausnahme const& a) {
            Umgebung::Melde(-1, a.GibMeldungstext(), mt_fehler, pt_meldungen);
            fehler = true;
        }
    }
    // Set even after faults, because the records of the correct children are in place. m_bFehler
    // tells the two outcomes apart.
    profil.m_bGeladen = true;
    if (fehler) {
        profil.m_bFehler = true;
        Umgebung::Melde(-1, Text(M::kFehlerBeimLesen) + name, mt_info, pt_statuszeilen);
        Text const text =
            name == Text(V::kSuchname) ? Text(M::kPfadLesenKurz) : Text(M::kProfilLesen1) + name + Text("]");
        throw ProfilFehler(text, at_FehlerInit, mt_fehler, &profil);
    }
    return true;
}

} // namespace Verdil
