/*
 * Derives the texts that identify an object, tests its validity against a queried period and gives
 * rules typed access to its values. The identifier is sought in stages, from the stored properties
 * to the object id, and the normalised form puts the type name and the validity interval before
 * it. The same interval feeds the time filter, which in turn decides whether a property counts as
 * set for a rule. The splitting functions then hand out a value's container or its single element
 * without copying the container, so their results hold only as long as the value does.
 */
#include "Fachobjekt.h"

#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Objektmeldungen.h"
#include "objects/Bezugshalt.h"
#include "platform/Uuid.h"

#include <algorithm>
#include <string>

namespace Verdil {

// Tries the sources in a fixed order: a text or integer in "Kennung", then a text in
// "Fachkennung", then the object id. Neither parameter influences the result. An integer 42 gives
// "42".
Text Fachobjekt::KennungErfragen(Datum const&, unsigned int) const
{
    Bezugshalt halt(this);
    // The record as stored: no derivation runs here, because the derived key of
    // a key table may itself be asked for this text.
    auto einzelwert = [this](char const* name) -> AnyWert const* {
        // Null stands for four cases alike: the type lacks the property, no record is stored, the
        // value is multi-valued, or it is unset. The callers then move on to the next source.
        unsigned int index = 0;
        if (m_pObjektart->FindeEigenschaft(Text(name), index) == nullptr)
            return nullptr;
        AnyWert const* wert = Suche(index);
        return wert != nullptr && !wert->IstMehrwertig() && !wert->IstUnbelegt() ? wert : nullptr;
    };
    // A "Kennung" of some other type does not end the search; control falls through to the next
    // source.
    if (AnyWert const* kennung = einzelwert("Kennung")) {
        if (kennung->GibTyp() == typ_string)
            return kennung->Gib<Text>();
        if (kennung->GibTyp() == typ_integer)
            return AlsText(kennung->Gib<int>());
    }
    // Only the standard's own model knows "Fachkennung"; a type of a version
    // without a model counts as the standard's.
    Fachmodell const* modell = m_pObjektart->GibVersion()->GibFachdatenmodell();
    if (modell == nullptr || modell->GibName() == Text("VIAKAT"))
        if (AnyWert const* fachkennung = einzelwert("Fachkennung");
            fachkennung && fachkennung->GibTyp() == typ_string)
            return fachkennung->Gib<Text>();
    return ObjektIdErfragen();
}

// ------------------------------------------------------------------ normalised identifier

Text Fachobjekt::NormIdErfragen(Datum const& datum) const
{
    Bezugshalt halt(this);
    Text intervall = Gueltigkeitsintervall();
    // The interval brings its own leading underscore, so an unbounded validity leaves no double
    // underscore in the result.
    if (intervall.size() != 0)
        intervall = "_" + intervall;
    Text kennung = KennungErfragen(datum, 0);
    if (kennung.size() == 0)
        kennung = ObjektIdErfragen();
    // The object number is the last resort, so that two objects of one type without any identifier
    // do not end up with the same text.
    if (kennung.size() == 0)
        kennung = AlsText(static_cast<unsigned long long>(GibIdentifizierer()), 19, '0', true);
    // The parts stand as type_interval_identifier, or as type_identifier when the interval is
    // empty.
    return m_pObjektart->GibName() + intervall + "_" + kennung;
}

// ------------------------------------------------------------------ validity

void Fachobjekt::Gueltigkeitsintervall(Datum& von, Datum& bis) const
{
    // The unbounded interval is set first, so it remains wherever no usable date is found, and for
    // types that keep no history.
    von.SetzeUnbekannt();
    bis.SetzeOffen();
    if (!m_pObjektart->IstHistorisierend())
        return;
    AnyWert const* anfang = GibInhalt(Text("gueltig_von"));
    // Anything but a single date is ignored and leaves this side unbounded.
    if (anfang->GibTyp() == typ_datum && !anfang->IstMehrwertig())
        von = anfang->Gib<Datum>();
    AnyWert const* ende = GibInhalt(Text("gueltig_bis"));
    if (ende->GibTyp() == typ_datum && !ende->IstMehrwertig())
        bis = ende->Gib<Datum>();
}

Text Fachobjekt::Gueltigkeitsintervall() const
{
    Datum von;
    Datum bis;
    Gueltigkeitsintervall(von, bis);
    // Only when both sides are unbounded is the text empty; with one known side both are written,
    // joined by a hyphen.
    if (von.IstUnbekannt() && bis.IstOffen())
        return Text("");
    bool const roh = false;
    return von.Wandlung(roh) + "-" + bis.Wandlung(roh);
}

// A null object never passes, and one whose type keeps no history passes for any period. For the
// others the stored interval decides.
bool Fachobjekt::Zeitfilter(Fachobjekt const* objekt, Datum const& von, Datum const& bis)
{
    if (objekt == nullptr)
        return false;
    if (!objekt->m_pObjektart->IstHistorisierend())
        return true;
    FixMe fixiert(objekt);
    Datum anfang;
    Datum ende;
    objekt->Gueltigkeitsintervall(anfang, ende);
    Datum abfrageEnde(bis);
    // Two unknown dates mean a query without limits. The four-date test recognises a missing end
    // only as open, not as unknown, so the end is converted here.
    if (von.IstUnbekannt() && bis.IstUnbekannt())
        abfrageEnde.SetzeOffen();
    return Zeitfilter(von, abfrageEnde, anfang, ende);
}

// a and b bound the query, c and d the object. Both intervals include their ends: a query 10 to 20
// meets an object valid 20 to 30, since 10 <= 30 and 20 <= 20, but not one valid 21 to 30, since
// 21 <= 20 fails.
bool Fachobjekt::Zeitfilter(Datum const& a, Datum const& b, Datum const& c, Datum const& d)
{
    // The query starts after the object ends, or the object starts after the
    // query ends; unknown starts and open ends bound nothing.
    if (!a.IstUnbekannt() && !d.IstOffen() && !(a <= d))
        return false;
    if (!c.IstUnbekannt() && !b.IstOffen() && !(c <= b))
        return false;
    return true;
}

// ------------------------------------------------------------------ property access for the rules

void Fachobjekt::E_Eigenschaft(Fachobjekt const* objekt, Eigenschaft const* definition, AnyWert const*& wert,
                               bool& gesetzt, Datum const& von, Datum const& bis)
{
    wert = objekt->Gib(definition);
    // The value is handed out even when the time filter rejects the object; callers have to go by
    // gesetzt.
    gesetzt = wert->GibTyp() != typ_leer && Zeitfilter(objekt, von, bis);
}

// Looks the property up by name first. If the type lacks it, an EXPRESS-modelled version throws,
// while the others report a null value that is not set.
void Fachobjekt::E_Eigenschaft(Fachobjekt const* objekt, Text const& name, AnyWert const*& wert,
                               bool& gesetzt, Datum const& von, Datum const& bis)
{
    unsigned int index = 0;
    Eigenschaft const* definition = objekt->m_pObjektart->FindeEigenschaft(name, index);
    if (definition == nullptr) {
        if (objekt->m_pObjektart->GibVersion()->GibModellierung() == mod_express)
            throw EigenschaftFehlt(Text(Objektmeldung::kDieEigenschaft) + name +
                                       Objektmeldung::kNichtGefundenFuer + objekt->m_pObjektart->GibName() +
                                       Objektmeldung::kInVersion +
                                       objekt->m_pObjektart->GibVersionstext(true),
                                   at_NichtGefunden, mt_warnung, const_cast<Fachobjekt*>(objekt));
        wert = nullptr;
        gesetzt = false;
        return;
    }
    bool const erzwungen = false;
    wert = objekt->Gib(name, definition, index, erzwungen);
    gesetzt = wert->GibTyp() != typ_leer && Zeitfilter(objekt, von, bis);
}

// Compares the pointers, not the contents: a separate value with equal content gives false, so the
// caller has to pass the very value that the object hands out.
void Fachobjekt::P_Eigenschaft(Fachobjekt const* objekt, Text const& name, AnyWert const* wert, bool& gesetzt,
                               Datum const& von, Datum const& bis)
{
    AnyWert const* gefunden = nullptr;
    E_Eigenschaft(objekt, name, gefunden, gesetzt, von, bis);
    gesetzt = gesetzt && gefunden == wert;
}

// The name is resolved in the object's own version; a name that yields no type gives false through
// the overload below.
bool Fachobjekt::PruefeTyp(Fachobjekt const* objekt, Text const& typname)
{
    Version const* version = objekt->m_pObjektart->GibVersion();
    return PruefeTyp(objekt, Objektart::Gib(typname, version));
}

bool Fachobjekt::PruefeTyp(Fachobjekt const* objekt, Objektart const* typ)
{
    if (typ == nullptr)
        return false;
    return objekt->m_pObjektart->HatTyp(*typ, *objekt->m_pObjektart->GibVersion());
}

// ------------------------------------------------------------------ splitting values

namespace {

// Hands out the container of a value of that element type and aggregation, or
// its single element; the outputs that do not apply stay null.
template <class C, class E, class Fach, class Einzeln>
void Teile(AnyWert const* wert, eTyp typ, eAggreg aggregation, C const*& container, E& einzeln, Fach fach,
           Einzeln einzelwert)
{
    // Both outputs are reset before the first exit, so the caller finds no leftovers from an
    // earlier call.
    container = nullptr;
    einzeln = nullptr;
    if (wert == nullptr || wert->GibTyp() != typ)
        return;
    // Order has to match as well: a list asked for as a set leaves both outputs null, whereas a
    // single value is handed out for either request.
    if (wert->IstMehrwertig() && wert->IstGeordnet() == (aggregation == agg_liste))
        container = fach();
    else if (!wert->IstMehrwertig())
        einzeln = einzelwert();
}

} // namespace

// The accessors are passed as functions because they may run only after Teile has checked type and
// aggregation; read earlier, the content could be of another type.
void Fachobjekt::GibMenge(AnyWert const* wert, Menge<PasIdentifizierer> const*& menge, Fachobjekt*& objekt)
{
    Teile(
        wert, typ_fachobjekt, agg_menge, menge, objekt,
        [&] { return &wert->Fach<Menge<PasIdentifizierer>>(); }, [&] { return wert->Gib<Fachobjekt*>(); });
}

void Fachobjekt::GibListe(AnyWert const* wert, Liste<PasIdentifizierer> const*& liste, Fachobjekt*& objekt)
{
    Teile(
        wert, typ_fachobjekt, agg_liste, liste, objekt,
        [&] { return &wert->Fach<Liste<PasIdentifizierer>>(); }, [&] { return wert->Gib<Fachobjekt*>(); });
}

// For coordinates the single element is the stored record itself, not a copy, so it too depends on
// the value's lifetime.
void Fachobjekt::GibMenge(AnyWert const* wert, Menge<Koordinate> const*& menge,
                          Koordinate::KoordType const*& satz)
{
    Teile(
        wert, typ_koordinate, agg_menge, menge, satz, [&] { return &wert->Fach<Menge<Koordinate>>(); },
        [&] { return wert->Fach<Koordinate::KoordType*>(); });
}

void Fachobjekt::GibListe(AnyWert const* wert, Liste<Koordinate> const*& liste,
                          Koordinate::KoordType const*& satz)
{
    Teile(
        wert, typ_koordinate, agg_liste, liste, satz, [&] { return &wert->Fach<Liste<Koordinate>>(); },
        [&] { return wert->Fach<Koordinate::KoordType*>(); });
}

// ------------------------------------------------------------------ generated identifiers

Text Fachobjekt::GibGUID(bool ohneBindestriche)
{
    Plattform::Uuid uuid;
    // Failure throws, so no caller receives an unfilled identifier.
    if (!Plattform::ErzeugeUuid(uuid))
        throw FehlerLesen(Text(Objektmeldung::kGuidFehler), at_FatalerFehler, mt_fehler, nullptr);
    std::string text = Plattform::UuidAlsText(uuid);
    // In the usual form of a UUID this takes away four hyphens and leaves 32 of 36 characters.
    if (ohneBindestriche)
        text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return Text(text.c_str());
}

// A null object gives an empty text instead of being dereferenced.
Text Umgebung::Fachobjektkennung(Fachobjekt* objekt)
{
    if (objekt == nullptr)
        return Text("");
    return objekt->KennungErfragen(Datum::today(), 0);
}

} // namespace Verdil
