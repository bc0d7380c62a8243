// One record of a CTE file into its target: the walk over the properties of the
// target's type, the conversion of one attribute into the value holder, the
// value built from the holder and its setting into the domain object (or, for a
// direct_position record read with compact geometry, into a coordinate).
#include "AlsText.h"
#include "AnyType.h"
#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "CTEEingabeKonverter.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "LockingConditional.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Objekthalter.h"
#include "SyncContainer.h"
#include "Transaktion.h"
#include "Umgebung.h"
#include "aggregate/AggregatKern.h"
#include "base/TextIntern.h"
#include "io/CTELeser.h"
#include "io/CTELesermeldungen.h"
#include "objects/Wertuebernahme.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

namespace Verdil {

namespace M = CTELesermeldung;

namespace {

constexpr unsigned kUnbegrenzt = 2147483647u;

// An inclusive range is empty when last < first; 0xFFFFFFFF is the empty range
// before index 0.
bool Leer(unsigned first, unsigned last)
{
    return last < first || last == 0xFFFFFFFFu;
}

// Inlined: the walk calls it up to four times per attribute.
inline __attribute__((always_inline)) void Stutze(char const* text, unsigned& start, unsigned& end)
{
    CTETokenizer::Trim(text, start, end, ' ', '\t');
}


// The element as the container holds it: a reference read as an object goes
// in as its handle; everything else as it is.
template <class T, class W>
decltype(auto) AlsElement(W const& wert)
{
    if constexpr (std::is_same_v<T, W>)
        return (wert);
    else
        return T(wert);
}

template <class T, class W>
void Nimm(eAggreg agg, W const& wert, Menge<T>& menge, Liste<T>& liste)
{
    if (agg == agg_menge)
        menge.FuegeHinzu(AlsElement<T>(wert));
    else if (agg == agg_liste)
        liste.push_back(AlsElement<T>(wert));
}

// A set or list goes over to the value without a copy; the holder's container
// is emptied by it, as the next attribute would empty it.
template <class W, class T>
void Fuelle(AnyType& wert, eAggreg agg, W const& einzeln, Menge<T>& menge, Liste<T>& liste)
{
    if (agg == agg_ohne)
        wert.Setze(einzeln);
    else if (agg == agg_menge)
        wert.Uebernimm(menge);
    else
        wert.Uebernimm(liste);
}

// Calls f with the single slot, the set and the list of the element type.
template <class F>
void ProTyp(eTyp typ, valCTEType& h, F&& f)
{
    switch (typ) {
    case typ_integer:
        f(h.m_nZahl, h.m_setZahlen, h.m_lstZahlen);
        break;
    case typ_double:
        f(h.m_dReell, h.m_setReell, h.m_lstReell);
        break;
    case typ_float:
        f(h.m_fEinfach, h.m_setEinfach, h.m_lstEinfach);
        break;
    case typ_boolean:
        f(h.m_bWahr, h.m_setWahr, h.m_lstWahr);
        break;
    case typ_datum:
        f(h.m_Datum, h.m_setDaten, h.m_lstDaten);
        break;
    case typ_string:
        f(h.m_strText, h.m_setTexte, h.m_lstTexte);
        break;
    case typ_binaerdaten:
        f(h.m_pBinaer, h.m_setBinaer, h.m_lstBinaer);
        break;
    case typ_fachobjekt:
        f(h.m_pObjekt, h.m_setObjekte, h.m_lstObjekte);
        break;
    default:
        break;
    }
}

// One element of a plain type (numbers, truth values, dates, texts) into its
// slot of the holder, weiter(read, slot) told what came of it; false for the
// other types, of which nothing is read.
template <class F>
__attribute__((always_inline)) inline bool LiesEinfach(CTETokenizer& tok, CTELeser::Merkmal const& merkmal,
                                                       Text const& name, char const* text, unsigned& start,
                                                       unsigned& end, valCTEType& h, F&& weiter)
{
    auto nimm = [&](bool gelesen, auto const& einzeln) {
        weiter(gelesen, einzeln);
        return true;
    };
    switch (merkmal.typ) {
    case typ_integer:
        return nimm(tok.CTEToNumber(name, text, start, end, h.m_nZahl), h.m_nZahl);
    case typ_double:
        return nimm(tok.CTEToNumber(name, text, start, end, h.m_dReell), h.m_dReell);
    case typ_float:
        return nimm(tok.CTEToNumber(name, text, start, end, h.m_fEinfach), h.m_fEinfach);
    case typ_boolean:
        return nimm(tok.CTEToBool(name, text, start, end, h.m_bWahr), h.m_bWahr);
    case typ_datum:
        return nimm(tok.CTEToDate(name, text, start, end, h.m_Datum), h.m_Datum);
    case typ_string:
        return nimm(tok.CTEToStr(merkmal.aggregation, name, text, start, end, h.m_strText, true), h.m_strText);
    default:
        return false;
    }
}

// Whether a "," or the record's closing ")" follows the element at j.
inline bool Getrennt(char const* text, unsigned j, unsigned end)
{
    return j <= end && (text[j] == ',' || (text[j] == ')' && j == end));
}

// The cut of a single value of a plain type in the form nearly every record
// holds, in one step with its reading: a number or truth value in its plain
// form, read here into its slot of the holder, or a string or date, left to
// SetzeSchlicht, told whether the string holds no escape and no doubled
// apostrophe (ohneFlucht). The element and the range after it as nibble and
// Einzelwert would leave them; false, nothing changed, for every other
// element, which they then read. The range ends in no blank or tab (the walk
// looks at that once).
inline __attribute__((always_inline)) bool SchneideSchlicht(eTyp typ, char const* text, unsigned& start,
                                                            unsigned end, unsigned& erstes, unsigned& letztes,
                                                            valCTEType& h, bool& ohneFlucht)
{
    unsigned const f = start;
    if (f > end)
        return false;
    unsigned j = f;
    auto zahl = [&](auto& slot) {
        auto n = slot;
        if (!CTETokenizer::SchlichteZahl(text, j, end, n) || !Getrennt(text, j, end))
            return false;
        slot = n;
        return true;
    };
    switch (typ) {
    case typ_integer:
        if (!zahl(h.m_nZahl))
            return false;
        break;
    case typ_double:
        if (!zahl(h.m_dReell))
            return false;
        break;
    case typ_float:
        if (!zahl(h.m_fEinfach))
            return false;
        break;
    case typ_boolean:
        if (end - f < 3 || text[f] != '.' || (text[f + 1] != 'T' && text[f + 1] != 'F') || text[f + 2] != '.' ||
            !Getrennt(text, f + 3, end))
            return false;
        h.m_bWahr = text[f + 1] == 'T';
        j = f + 3;
        break;
    case typ_datum:
    case typ_string: {
        if (text[f] != '\'')
            return false;
        // A doubled apostrophe stands for one inside the string; a backslash
        // begins an escape, which leaves the cut as it is.
        char const* const hinter = text + static_cast<std::size_t>(end) + 1;
        char const* zu = CTETokenizer::BisStringhalt(text + f + 1, hinter);
        bool flucht = zu != hinter && *zu == '\\';
        if (flucht)
            zu = CTETokenizer::BisHochkomma(zu + 1, hinter);
        while (zu + 1 < hinter && zu[0] == '\'' && zu[1] == '\'') {
            flucht = true;
            zu = CTETokenizer::BisHochkomma(zu + 2, hinter);
        }
        if (zu == hinter || *zu != '\'')
            return false;
        ohneFlucht = !flucht;
        j = static_cast<unsigned>(zu - text) + 1;
        if (!Getrennt(text, j, end))
            return false;
        break;
    }
    default:
        return false;
    }
    erstes = f;
    letztes = j - 1;
    start = j + 1;
    return true;
}

// A set or list of plain numbers, "(" the numbers and commas between them
// ")" followed by a "," or the record's closing ")", cut and read in one
// step into its container as Folge reads it, the last element left in the
// single slot. The element and the range after it as nibble leaves them;
// false, nothing changed, for every other form (and for long ones), which
// the general cut and Folge then read. The range ends in no blank or tab.
template <class T>
bool SchneideZahlenfolge(eAggreg agg, char const* text, unsigned& start, unsigned end, unsigned& erstes,
                         unsigned& letztes, T& einzeln, Menge<T>& menge, Liste<T>& liste)
{
    unsigned const f = start;
    if (f >= end || text[f] != '(')
        return false;
    constexpr unsigned kHoechstens = 16;
    T zahlen[kHoechstens];
    unsigned anzahl = 0;
    unsigned j = f + 1;
    for (;;) {
        if (anzahl == kHoechstens || !CTETokenizer::SchlichteZahl(text, j, end, zahlen[anzahl]) || j > end)
            return false;
        ++anzahl;
        if (text[j] == ')')
            break;
        if (text[j] != ',')
            return false;
        ++j;
    }
    if (!Getrennt(text, j + 1, end))
        return false;
    // As in Folge, only the container of the aggregation is emptied.
    if (agg == agg_menge) {
        auto& kern = AggregatKern::Fuellbar(menge);
        kern.clear();
        for (unsigned i = 0; i < anzahl; ++i)
            AggregatKern::FuegeHinzu(kern, zahlen[i]);
    } else {
        auto& kern = AggregatKern::Fuellbar(liste);
        kern.clear();
        for (unsigned i = 0; i < anzahl; ++i)
            kern.push_back(zahlen[i]);
    }
    einzeln = zahlen[anzahl - 1];
    erstes = f;
    letztes = j;
    start = j + 2;
    return true;
}

// A reference in the form nearly every record holds it, "#n" for a single
// value and "(#n)" for a set or list of one, n in the plain form of an
// integer, followed by a "," or the record's closing ")". The attribute and
// the range after it as nibble leaves them, and n as CTEToRel reads it;
// false, nothing changed, for every other form, which the general cut and
// reading take. The range ends in no blank or tab.
inline bool SchneideBezug(eAggreg agg, char const* text, unsigned& start, unsigned end, unsigned& erstes,
                          unsigned& letztes, int& n)
{
    unsigned const f = start;
    if (f >= end)
        return false;
    bool const klammer = agg != agg_ohne;
    unsigned j = klammer ? f + 1 : f;
    if ((klammer && text[f] != '(') || text[j] != '#')
        return false;
    ++j;
    int zahl = 0;
    if (!CTETokenizer::SchlichteZahl(text, j, end, zahl) || j > end)
        return false;
    if (klammer) {
        if (text[j] != ')')
            return false;
        ++j;
    }
    if (!Getrennt(text, j, end))
        return false;
    n = zahl;
    erstes = f;
    letztes = j - 1;
    start = j + 1;
    return true;
}

// The value of an element SchneideSchlicht cut, as Einzelwert sets it (a
// text moved out of the holder); a string that fills its range leaves
// nothing after it.
void SetzeSchlicht(CTETokenizer& tok, Text const& name, eTyp typ, char const* text, unsigned a, unsigned b,
                   bool ohneFlucht, valCTEType& h, AnyType& wert)
{
    switch (typ) {
    case typ_integer:
        return wert.Setze(h.m_nZahl);
    case typ_double:
        return wert.Setze(h.m_dReell);
    case typ_float:
        return wert.Setze(h.m_fEinfach);
    case typ_boolean:
        return wert.Setze(h.m_bWahr);
    case typ_datum:
        if (tok.CTEToDate(name, text, a, b, h.m_Datum))
            wert.Setze(h.m_Datum);
        return;
    case typ_string: {
        // Without an escape or a doubled apostrophe the string is its
        // characters as they stand, and there is nothing to report; the
        // reader's texts go over into their values.
        if (ohneFlucht) {
            TextZugriff::BelegeGenau(h.m_strText, text + a + 1, b - a - 1);
            wert.Uebernimm(h.m_strText);
        } else if (tok.CTEToStr(agg_ohne, name, text, a, b, h.m_strText, true)) {
            wert.Uebernimm(h.m_strText);
        }
        return;
    }
    default:
        return;
    }
}

// The cut in one step the attribute's plain forms take, by its element type
// and aggregation.
CTELeser::Planschritt::Schnitt SchnittFuer(CTELeser::Merkmal const& merkmal)
{
    using S = CTELeser::Planschritt::Schnitt;
    eTyp const typ = merkmal.typ;
    if (typ == typ_fachobjekt)
        return S::bezug;
    bool const zahl = typ == typ_integer || typ == typ_double || typ == typ_float;
    if (merkmal.aggregation != agg_ohne)
        return zahl ? S::zahlenfolge : S::allgemein;
    return zahl || typ == typ_boolean || typ == typ_datum || typ == typ_string ? S::einzeln : S::allgemein;
}

// A binary element into the holder's slot (null for "\"\""), the value made
// kept among the reader's shares; bytes is the room its bytes are decoded in.
bool LiesBinaer(CTETokenizer& tok, std::string& bytes, Text const& name, char const* text, unsigned& start,
                unsigned& end, valCTEType& h)
{
    bool leer = false;
    h.m_pBinaer = nullptr;
    if (!tok.CTEToBinary(name, text, start, end, bytes, leer))
        return false;
    if (!leer) {
        Binaerdaten* binaer = Binaerdaten::Erzeuge(reinterpret_cast<unsigned char const*>(bytes.data()),
                                                   static_cast<unsigned int>(bytes.size()));
        h.m_lstNeueBinaer.push_back(binaer);
        h.m_pBinaer = binaer;
    }
    return true;
}

// The first single text of a long-text property of the object, or empty.
Text Langtext(Fachobjekt* objekt)
{
    Objektart const* art = objekt->GibObjektart();
    if (art == nullptr)
        return Text();
    for (Eigenschaft const* e : art->GibEigenschaften(true)) {
        if (e == nullptr || !e->IstLangtext())
            continue;
        AnyWert const* wert = objekt->GibInhalt(e->GibName());
        if (wert->GibTyp() == typ_string && !wert->IstMehrwertig() && !wert->IstUnbelegt())
            return wert->Gib<Text>();
    }
    return Text();
}

// The version lies from a (inclusive) to b (exclusive).
bool ZwischenVersionen(Version const* v, int hauptA, int unterA, int hauptB, int unterB)
{
    Version* a = Version::Erzeuge(hauptA, unterA, 0);
    Version* b = Version::Erzeuge(hauptB, unterB, 0);
    bool const ergebnis = a != nullptr && b != nullptr && *v >= *a && *v < *b;
    if (a != nullptr)
        a->Vernichte();
    if (b != nullptr)
        b->Vernichte();
    return ergebnis;
}

} // namespace

valCTEType::~valCTEType()
{
    VerwirfBinaer();
}

void valCTEType::VerwirfBinaer()
{
    for (Binaerdaten* b : m_lstNeueBinaer)
        b->Vernichte();
    m_lstNeueBinaer.clear();
    m_pBinaer = nullptr;
    // The value took the containers over unless the attribute failed; an
    // empty one is left alone, as emptying it costs as much as a full one.
    if (!m_setBinaer.empty())
        m_setBinaer.clear();
    if (!m_lstBinaer.empty())
        m_lstBinaer.clear();
}

bool IstArtOderUnterart(Objektart const* art, Objektart const* typ)
{
    if (art == nullptr || typ == nullptr)
        return false;
    // Nearly every reference names an object of the type itself.
    if (art == typ || art->IstGleich(typ))
        return true;
    // A walk over the supertypes; the inheritance is acyclic, the set only
    // keeps a diamond from being walked twice.
    std::set<Objektart const*> gesehen;
    Liste<Objektart const*> offen;
    offen.push_back(art);
    while (offen.size() != 0) {
        Objektart const* a = offen.front();
        offen.pop_front();
        if (a == nullptr || !gesehen.insert(a).second)
            continue;
        if (a == typ || a->IstGleich(typ))
            return true;
        for (Objektart const* basis : a->GibBasisobjektarten())
            offen.push_back(basis);
    }
    return false;
}

CTELeser::Merkmal CTELeser::GibMerkmal(Eigenschaft const* e) const
{
    Merkmal m;
    if (e->IstMehrwertig())
        m.aggregation = e->IstGeordnet() ? agg_liste : agg_menge;
    m.katalogtyp = e->GibTyp();
    // Geometry counts as a reference while it is read in the EXPRESS form.
    m.typ = m.katalogtyp == typ_geometrie && m_bGeometrieAlsBezug ? typ_fachobjekt : m.katalogtyp;
    m.optional = e->IstOptional();
    m.erweiterung = e->IstErweiterung();
    m.kardinalitaet = e->GibKardinalitaet();
    m.pflicht = !m.optional && (m.aggregation == agg_ohne || m.kardinalitaet.first > 0);
    return m;
}

bool CTELeser::Element(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal, char const* text,
                       unsigned& start, unsigned& end, valCTEType& halter)
{
    bool gelesen = false;
    if (LiesEinfach(m_Tok, merkmal, name, text, start, end, halter, [&](bool gut, auto const&) { gelesen = gut; }))
        return gelesen;
    switch (merkmal.typ) {
    case typ_binaerdaten:
        return LiesBinaer(m_Tok, m_strBytes, name, text, start, end, halter);
    case typ_fachobjekt:
        return Bezugselement(name, eigenschaft, merkmal, text, start, end, nullptr, halter);
    default:
        // No element form for this type (geometry outside the EXPRESS form,
        // long integers, coordinates): the attribute fails.
        return false;
    }
}

bool CTELeser::Bezugselement(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal,
                             char const* text, unsigned& start, unsigned& end, int const* nummer,
                             valCTEType& halter)
{
    if (!merkmal.zielGefragt) {
        merkmal.ziel = eigenschaft->GibAssoziation();
        if (merkmal.ziel != nullptr)
            merkmal.zielname = Artname(merkmal.ziel);
        merkmal.lage = IstName(name, M::kHatLage);
        merkmal.zielGefragt = true;
    }
    Objektart const* ziel = merkmal.ziel;
    std::optional<Text> attrappe;
    if (ziel == nullptr)
        attrappe.emplace(M::kAttrappe);
    Text const& klasse = ziel != nullptr ? merkmal.zielname : *attrappe;
    Merkmal const* const eigen = ziel != nullptr ? &merkmal : nullptr;
    if (nummer != nullptr ? !Bezug(name, *nummer, halter, klasse, eigen)
                          : !CTEToRel(name, text, start, end, halter, klasse, eigen))
        return false;
    Fachobjekt* objekt = halter.m_pObjekt;
    if (objekt == nullptr)
        return true;
    Objektart const* art = objekt->GibObjektart();
    bool passt = ziel != nullptr && IstArtOderUnterart(art, ziel);
    if (!passt && eigenschaft->GibTyp() == typ_geometrie && art != nullptr && art->IstGeometriemodell())
        passt = true;
    if (!passt) {
        Text const erwartet =
            ziel != nullptr && ziel->GibName().size() != 0 ? ziel->GibName() : Text(M::kKlasseUnbestimmt);
        Fehler(Text(M::kKlasse) + name + Text(M::kVorliegend) + (art ? art->GibName() : Text()) +
                   Text(M::kErwartet) + erwartet,
               mt_fehler);
        // The element is dropped; the attribute goes on.
        halter.m_pObjekt = nullptr;
        halter.m_pKoordinate = nullptr;
    }
    return true;
}

bool CTELeser::Lagewert(Fachobjekt* objekt, Text const& name, char const* text, unsigned& start,
                        unsigned& end, valCTEType& halter, AnyType& wert)
{
    // The position's record: a coordinate (compact geometry), or an object of
    // its own that the filling pass may not have read yet.
    if (!CTEToRel(name, text, start, end, halter, Text(M::kDirectPosition)))
        return false;
    Stutze(text, start, end);
    if (!Leer(start, end) && text[start] != 0) {
        Fehler(Text(M::kEinfach) + name + Text(M::kEndetFalsch), mt_fehler);
        return false;
    }
    if (halter.m_pKoordinate != nullptr) {
        wert.Setze(Koordinate(*halter.m_pKoordinate));
        MerkeKompakteLage(objekt, name, halter.m_nZahl);
        return false;
    }
    Fachobjekt* position = halter.m_pObjekt;
    if (position == nullptr)
        return false;
    Objektart const* art = position->GibObjektart();
    if (art == nullptr || !IstName(art->GibName(), M::kDirectPosition)) {
        Fehler(Text(M::kKlasse) + name + Text(M::kVorliegend) + (art != nullptr ? art->GibName() : Text()) +
                   Text(M::kErwartet) + Text(M::kDirectPosition),
               mt_fehler);
        return false;
    }
    if (objekt == nullptr)
        return false;
    m_Lagebezuege.push_back({PasVerweis(objekt), name, m_nSatz, halter.m_nZahl, PasVerweis(position)});
    return true;
}

void CTELeser::Bezugswert(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal, int n,
                          valCTEType& h, AnyType& wert)
{
    unsigned ohne = 0;
    eAggreg const agg = merkmal.aggregation;
    if (agg == agg_ohne) {
        if (Bezugselement(name, eigenschaft, merkmal, nullptr, ohne, ohne, &n, h))
            BaueWert(merkmal, h, wert);
        return;
    }
    // As in Attribut, only the containers of the aggregation are emptied.
    if (agg == agg_menge) {
        h.m_setObjekte.clear();
        h.m_setKoordinaten.clear();
    } else {
        h.m_lstObjekte.clear();
        h.m_lstKoordinaten.clear();
    }
    if (!Bezugselement(name, eigenschaft, merkmal, nullptr, ohne, ohne, &n, h))
        return;
    if (h.m_pObjekt != nullptr) {
        // Into the emptied container without its table, as Folge fills one.
        PasIdentifizierer const kennung(h.m_pObjekt);
        if (agg == agg_menge)
            AggregatKern::FuegeHinzu(AggregatKern::Fuellbar(h.m_setObjekte), kennung);
        else
            AggregatKern::Fuellbar(h.m_lstObjekte).push_back(kennung);
    } else if (h.m_pKoordinate != nullptr)
        Nimm(agg, Koordinate(*h.m_pKoordinate), h.m_setKoordinaten, h.m_lstKoordinaten);
    BaueWert(merkmal, h, wert);
}

bool CTELeser::CTEToProp(Text const& name, Eigenschaft const* eigenschaft, char const* text, unsigned& start,
                         unsigned& end, valCTEType& halter)
{
    if (text == nullptr)
        return false;
    Stutze(text, start, end);
    return Attribut(name, eigenschaft, GibMerkmal(eigenschaft), text, start, end, halter);
}

bool CTELeser::Attribut(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal,
                        char const* text, unsigned& start, unsigned& end, valCTEType& halter, bool allgemein)
{
    if (text == nullptr)
        return false;
    eAggreg const agg = merkmal.aggregation;
    eTyp const typ = merkmal.typ;
    // The range comes stripped; a single value's element begins at once.
    bool gestutzt = agg == agg_ohne;
    if (agg != agg_ohne) {
        char const* const anfang = agg == agg_menge ? M::kMenge : M::kListe;
        if (!CTETokenizer::prefixWas(text, start, end, '(')) {
            Fehler(Text(anfang) + name + Text(M::kBeginntNichtKlammer), mt_fehler);
            return false;
        }
        if (!CTETokenizer::suffixWas(text, start, end, ')')) {
            Fehler(Text(anfang) + name + Text(M::kEndetNichtKlammer), mt_fehler);
            return false;
        }
        int const folge = allgemein ? -1 : Folge(name, merkmal, text, start, end, halter);
        if (folge >= 0)
            return folge != 0;
        // Only the container of the aggregation is read for the value; the
        // other one is emptied when an attribute of its own begins.
        ProTyp(typ, halter, [agg](auto&, auto& menge, auto& liste) {
            if (agg == agg_menge)
                menge.clear();
            else
                liste.clear();
        });
        if (typ == typ_fachobjekt) {
            if (agg == agg_menge)
                halter.m_setKoordinaten.clear();
            else
                halter.m_lstKoordinaten.clear();
        }
    }
    for (;;) {
        if (Leer(start, end) || text[start] == 0)
            return false;
        if (!gestutzt)
            Stutze(text, start, end);
        gestutzt = false;
        if (!Element(name, eigenschaft, merkmal, text, start, end, halter))
            return false;
        if (typ == typ_fachobjekt && halter.m_pObjekt == nullptr) {
            if (halter.m_pKoordinate != nullptr)
                Nimm(agg, Koordinate(*halter.m_pKoordinate), halter.m_setKoordinaten,
                     halter.m_lstKoordinaten);
        } else if (typ != typ_binaerdaten || halter.m_pBinaer != nullptr) {
            ProTyp(typ, halter,
                   [agg](auto& einzeln, auto& menge, auto& liste) { Nimm(agg, einzeln, menge, liste); });
        }
        Stutze(text, start, end);
        if (Leer(start, end) || text[start] == 0)
            return true;
        if (agg == agg_ohne) {
            Fehler(Text(M::kEinfach) + name + Text(M::kEndetFalsch), mt_fehler);
            return false;
        }
        if (text[start] != ',') {
            Fehler(Text(agg == agg_menge ? M::kMenge : M::kListe) + name + Text(M::kTrennzeichen), mt_fehler);
            return false;
        }
        ++start;
    }
}

// The elements of a set or list of a plain type, each read straight into the
// container: the element type is settled once for the attribute, not per
// element, and the elements go in without the container's table. The same
// reading, messages and elements as the general walk in Attribut; -1 for the
// types it leaves to that walk, else whether the attribute was read.
int CTELeser::Folge(Text const& name, Merkmal const& merkmal, char const* text, unsigned& start, unsigned& end,
                    valCTEType& h)
{
    eAggreg const agg = merkmal.aggregation;
    auto lauf = [&](auto& einzeln, auto& menge, auto& liste, auto&& lies) -> int {
        auto& kernmenge = AggregatKern::Fuellbar(menge);
        auto& kernliste = AggregatKern::Fuellbar(liste);
        // As in Attribut, only the container of the aggregation is emptied.
        if (agg == agg_menge)
            kernmenge.clear();
        else
            kernliste.clear();
        for (;;) {
            if (Leer(start, end) || text[start] == 0)
                return 0;
            Stutze(text, start, end);
            if (!lies(einzeln))
                return 0;
            if (agg == agg_menge)
                AggregatKern::FuegeHinzu(kernmenge, einzeln);
            else if (agg == agg_liste)
                kernliste.push_back(einzeln);
            Stutze(text, start, end);
            if (Leer(start, end) || text[start] == 0)
                return 1;
            if (text[start] != ',') {
                Fehler(Text(agg == agg_menge ? M::kMenge : M::kListe) + name + Text(M::kTrennzeichen), mt_fehler);
                return 0;
            }
            ++start;
        }
    };
    auto zahl = [&](auto& z) { return m_Tok.CTEToNumber(name, text, start, end, z); };
    switch (merkmal.typ) {
    case typ_integer:
        return lauf(h.m_nZahl, h.m_setZahlen, h.m_lstZahlen, zahl);
    case typ_double:
        return lauf(h.m_dReell, h.m_setReell, h.m_lstReell, zahl);
    case typ_float:
        return lauf(h.m_fEinfach, h.m_setEinfach, h.m_lstEinfach, zahl);
    case typ_boolean:
        return lauf(h.m_bWahr, h.m_setWahr, h.m_lstWahr,
                    [&](bool& b) { return m_Tok.CTEToBool(name, text, start, end, b); });
    case typ_datum:
        return lauf(h.m_Datum, h.m_setDaten, h.m_lstDaten,
                    [&](Datum& d) { return m_Tok.CTEToDate(name, text, start, end, d); });
    case typ_string:
        return lauf(h.m_strText, h.m_setTexte, h.m_lstTexte, [&](Text& t) {
            return m_Tok.CTEToStr(merkmal.aggregation, name, text, start, end, t, true);
        });
    default:
        return -1;
    }
}

void CTELeser::Einzelwert(Text const& name, Eigenschaft const* eigenschaft, Merkmal const& merkmal, char const* text,
                          unsigned& start, unsigned& end, valCTEType& halter, AnyType& wert)
{
    if (text == nullptr || Leer(start, end) || text[start] == 0)
        return;
    // The element fills the range, or the attribute fails.
    auto ganz = [&]() __attribute__((always_inline)) {
        Stutze(text, start, end);
        if (Leer(start, end) || text[start] == 0)
            return true;
        Fehler(Text(M::kEinfach) + name + Text(M::kEndetFalsch), mt_fehler);
        return false;
    };
    // A binary value goes straight into the value too, as BaueWert would set it.
    if (merkmal.typ == typ_binaerdaten) {
        if (LiesBinaer(m_Tok, m_strBytes, name, text, start, end, halter) && ganz() && halter.m_pBinaer != nullptr)
            wert.Setze(halter.m_pBinaer);
        return;
    }
    // The plain types go straight into the value (a text moved, as
    // SetzeSchlicht moves it); references take the general way.
    bool const einfach =
        LiesEinfach(m_Tok, merkmal, name, text, start, end, halter, [&](bool gelesen, auto const& einzeln) {
            if (!gelesen || !ganz())
                return;
            if constexpr (std::is_same_v<std::decay_t<decltype(einzeln)>, Text>)
                wert.Uebernimm(halter.m_strText);
            else
                wert.Setze(einzeln);
        });
    if (!einfach && Element(name, eigenschaft, merkmal, text, start, end, halter) && ganz())
        BaueWert(merkmal, halter, wert);
}

void CTELeser::BaueWert(Merkmal const& merkmal, valCTEType& h, AnyType& wert)
{
    eAggreg const agg = merkmal.aggregation;
    eTyp const typ = merkmal.typ;
    if (typ == typ_fachobjekt && agg == agg_ohne && h.m_pObjekt == nullptr) {
        if (h.m_pKoordinate != nullptr)
            wert.Setze(Koordinate(*h.m_pKoordinate));
    } else if (typ != typ_binaerdaten || agg != agg_ohne || h.m_pBinaer != nullptr) {
        ProTyp(typ, h, [&](auto& einzeln, auto& menge, auto& liste) { Fuelle(wert, agg, einzeln, menge, liste); });
    }
}

template <class F>
void CTELeser::Setzend(F&& setze)
{
    try {
        setze();
    } catch (AusnahmeBehaelter const& a) {
        Fehler(Text(M::kSetzung) + a.GibMeldungstext(), mt_warnung);
    } catch (Ausnahme const& a) {
        Fehler(Text(M::kSetzung) + a.GibMeldungstext(), mt_warnung);
    }
}

void CTELeser::ReserviereVoraus(Fachobjekt* partner, int nummer)
{
    if (partner == nullptr || partner->m_pWerte != nullptr || m_nDurchgang != 2 || nummer <= m_nEntity)
        return;
    Objektart const* art = partner->GibObjektart();
    Satzplan const* plan = LetzterPlan(art);
    if (plan == nullptr) {
        auto const gefunden = m_Plaene.find(art);
        if (gefunden == m_Plaene.end())
            return;
        plan = &gefunden->second;
    }
    if (plan->werte != 0) {
        FixMe fixiert(partner);
        partner->ReserviereWerte(plan->werte + 1);
    }
}

void CTELeser::SetzeGelesen(Fachobjekt& objekt, Eigenschaft const* definition, unsigned int index,
                            Text const& name, AnyType& wert, Fachobjekt* partner)
{
    if (m_bSatzZeichnet || !objekt.SetzeGelesen(definition, index, wert, partner))
        SetzeUebernehmend(objekt, definition, index, name, wert, m_bSatzZeichnet);
}

void CTELeser::SetzeWert(VerdilObjekt* ziel, Fachobjekt* objekt, Eigenschaft const* definition, unsigned int index,
                         Text const& name, AnyType* wert, valCTEType& halter)
{
    Setzend([&] {
        if (objekt != nullptr) {
            if (wert->GibTyp() == typ_koordinate && !wert->IstMehrwertig()) {
                SetzeKoordinate(objekt, wert->Gib<Koordinate>());
                MerkeKompakteLage(objekt, name, halter.m_nZahl);
                // References to the coordinate's record reach the object from now on.
                auto const eintrag = m_Entitaeten.find(halter.m_nZahl);
                if (eintrag != m_Entitaeten.end() && eintrag->second.koordinate != nullptr) {
                    eintrag->second.koordinate->Vernichte();
                    eintrag->second.koordinate = nullptr;
                    eintrag->second.objekt = objekt;
                }
            } else {
                // The object takes the content over; of binary values it takes
                // its own share, and the holder gives back the reader's after
                // the attribute.
                // Most values are numbers, texts and dates for the object being
                // filled: unless the transaction records them, they go to it
                // here at once. A relation names the object the attribute's
                // last element found, which the write checks against the value.
                Fachobjekt* const partner = wert->GibTyp() == typ_fachobjekt ? halter.m_pObjekt : nullptr;
                ReserviereVoraus(partner, halter.m_nZahl);
                if (definition == nullptr)
                    Verdil::SetzeUebernehmend(*objekt, name, *wert);
                else
                    SetzeGelesen(*objekt, definition, index, name, *wert, partner);
            }
            return;
        }
        auto* koordinate = dynamic_cast<Koordinate*>(ziel);
        if (koordinate == nullptr)
            return;
        if (IstName(name, M::kKoordinate)) {
            if (wert->GibTyp() == typ_double && wert->IstGeordnet() && wert->GibAnzahl() > 1) {
                koordinate->X(wert->GibBei<double>(0));
                koordinate->Y(wert->GibBei<double>(1));
                if (wert->GibAnzahl() > 2)
                    koordinate->Z(static_cast<float>(wert->GibBei<double>(2)));
            }
            return;
        }
        bool const datum = IstName(name, M::kInPosRefSystem);
        if (!datum && !IstName(name, M::kInCoordinateSystem))
            return;
        Text system;
        if (!wert->IstMehrwertig() && wert->GibTyp() == typ_string)
            system = wert->Gib<Text>();
        else if (!wert->IstMehrwertig() && wert->GibTyp() == typ_fachobjekt) {
            Fachobjekt* bezug = wert->Gib<Fachobjekt*>();
            if (bezug != nullptr)
                system = Langtext(bezug);
        }
        try {
            if (datum && koordinate->Pruefe_pos_ref_system(system, false))
                koordinate->S_in_pos_ref_system(system);
            else if (!datum && koordinate->Pruefe_coordinate_system(system, false))
                koordinate->S_in_coordinate_system(system);
        } catch (KoordinatensystemUngueltig const&) {
            // A system the coordinate cannot hold leaves it as it was.
        }
    });
}

void CTELeser::MerkeKompakteLage(Fachobjekt* objekt, Text const& name, int n)
{
    if (objekt != nullptr && m_Lagesysteme.count(n) != 0)
        m_Lagebezuege.push_back({PasVerweis(objekt), name, m_nSatz, n, PasVerweis(), true});
}

void CTELeser::LoeseLagen()
{
    std::vector<Lagebezug> bezuege;
    bezuege.swap(m_Lagebezuege);
    std::vector<PasVerweis> positionen;
    std::vector<PasVerweis> systeme;
    for (Lagebezug const& bezug : bezuege) {
        Fachobjekt* objekt = bezug.objekt;
        if (objekt == nullptr)
            continue;
        FixMe fixiert(objekt);
        SetzeEntity(bezug.satz);
        SetzeKlasse(Artname(objekt->GibObjektart()));
        if (bezug.kompakt) {
            // The coordinate the object took, with the system of the record.
            int const n = m_Lagesysteme[bezug.nummer];
            Koordinate* ohne = nullptr;
            Fachobjekt* system = FindeObjekt(n, Text(M::kKoordinatenreferenzsystem), true, ohne);
            AnyWert const* lage = objekt->GibInhalt(bezug.name);
            if (system == nullptr) {
                Fehler(Text(M::kPartnerNichtGefunden) + AlsText(n) + Text(M::kZurEigenschaft) +
                           Text(M::kInCoordRefSystem) + Text(M::kNichtGefunden),
                       mt_fehler);
                continue;
            }
            if (lage == nullptr || lage->IstUnbelegt() || lage->IstMehrwertig() ||
                lage->GibTyp() != typ_koordinate)
                continue;
            Koordinate koordinate = lage->Gib<Koordinate>();
            Fachobjekt::LiesKoordinatenreferenzsystem(system, koordinate);
            if (!system->GibObjektart()->IstSchluesseltabelle())
                systeme.emplace_back(system);
            Setzend([&] {
                if (IstName(bezug.name, M::kHatLage)) {
                    SetzeKoordinate(objekt, koordinate);
                    return;
                }
                Objekthalter<AnyType> wert(AnyType::Erzeuge<Koordinate>(koordinate));
                objekt->Setze(bezug.name, wert.get());
            });
            continue;
        }
        Koordinate koordinate;
        bool gelesen = false;
        if (Fachobjekt* position = bezug.position) {
            FixMe auch(position);
            gelesen = Fachobjekt::LiesKoordinate(position, koordinate);
        }
        if (!gelesen) {
            Fehler(Text(M::kPartnerNichtGefunden) + AlsText(bezug.nummer) + Text(M::kZurEigenschaft) +
                       bezug.name +
                       Text(bezug.position.Gib() == nullptr ? M::kNichtGefunden : M::kOhneKoordinate),
                   mt_fehler);
            continue;
        }
        Objekthalter<AnyType> wert(AnyType::Erzeuge<Koordinate>(koordinate));
        Setzend([&] { objekt->Setze(bezug.name, wert.get()); });
        positionen.push_back(bezug.position);
    }
    LeereEntity();
    LeereKlasse();

    // The reference-system object a position names, null for none.
    auto systemVon = [](Fachobjekt* position) -> Fachobjekt* {
        if (!position->HatEigenschaft(Text(M::kInCoordRefSystem)))
            return nullptr;
        AnyType const* system = position->Gib(Text(M::kInCoordRefSystem));
        if (system->IstUnbelegt() || system->IstMehrwertig() || system->GibTyp() != typ_fachobjekt)
            return nullptr;
        return system->Gib<Fachobjekt*>();
    };
    // The positions were the file's form of the values: they go, with a
    // system composed for them alone, unless a point refers to them.
    for (PasVerweis const& verweis : positionen) {
        Fachobjekt* position = verweis;
        if (position == nullptr || !position->IstNurVerwiesenVon(nullptr))
            continue;
        if (Fachobjekt* teile = systemVon(position);
            teile != nullptr && !teile->GibObjektart()->IstSchluesseltabelle())
            systeme.emplace_back(teile);
        position->Vernichte();
    }
    if (systeme.empty() || m_pBestand == nullptr)
        return;
    // A system another position names stays.
    std::set<Fachobjekt const*> genannt;
    Liste<Objektart const*> arten;
    arten.push_back(GibArt(Text(M::kDirectPosition)));
    Objektartfilter* filter = Objektartfilter::Erzeuge(&arten);
    ObjektFreigabe filterFreigabe(filter);
    Datenbestand::FachobjektEnumerator* lauf = m_pBestand->GibEnumerator(filter);
    ObjektFreigabe laufFreigabe(lauf);
    for (; !lauf->IstBeendet(); lauf->Weiter())
        if (Fachobjekt* position = lauf->GibObjekt<Fachobjekt*>())
            genannt.insert(systemVon(position));
    for (PasVerweis const& verweis : systeme)
        if (Fachobjekt* system = verweis; system != nullptr && genannt.count(system) == 0)
            system->Vernichte();
}

void CTELeser::SetzeKoordinate(Fachobjekt* objekt, Koordinate const& koordinate)
{
    Objektart const* art = objekt->GibObjektart();
    if (art != nullptr && IstName(art->GibName(), M::kDirectPosition)) {
        Liste<double> zahlen;
        zahlen.push_back(koordinate.X());
        zahlen.push_back(koordinate.Y());
        if (koordinate.GibDimension() == 3)
            zahlen.push_back(koordinate.Z());
        AnyType* wert = AnyType::Erzeuge();
        try {
            wert->Setze(zahlen);
            objekt->Setze(Text(M::kKoordinate), wert);
        } catch (...) {
            wert->Vernichte();
            throw;
        }
        wert->Vernichte();
        return;
    }
    // A point-like object keeps its position as its compact "hat_Lage" value.
    Fachobjekt::SetzeKoordinate(objekt, koordinate);
}

void CTELeser::SetzeUebernehmend(Fachobjekt& objekt, Eigenschaft const* definition, unsigned int index,
                                 Text const& name, AnyType& wert, bool zeichnet)
{
    // The public Setze with the property's lookup by name left out: the same
    // transaction records and checks; the lock is the record's.
    if (zeichnet) {
        objekt.ZeichneAuf(akt_setzen, name, nullptr);
        objekt.ZeichneAuf(akt_hinzufuegen, name, &wert);
        if (objekt.SetzeGelesen(definition, index, wert))
            return;
    }
    struct Schreiben {
        Fachobjekt& objekt;
        Eigenschaft const* definition;
        unsigned int index;
        Text const& name;
        AnyType const& wert;
    } schreiben{objekt, definition, index, name, wert};
    SchreibeUebernehmend(
        wert,
        [](void* k) {
            auto& s = *static_cast<Schreiben*>(k);
            s.objekt.Setze(s.definition, s.index, s.name, s.wert, true, false, true);
        },
        &schreiben);
}

inline CTELeser::Satzplan* CTELeser::LetzterPlan(Objektart const* art) const
{
    for (auto const& [bekannt, plan] : m_LetztePlaene)
        if (bekannt == art && plan != nullptr)
            return plan;
    return nullptr;
}

inline CTELeser::Satzplan& CTELeser::Plan(Objektart const* art)
{
    if (Satzplan* letzter = LetzterPlan(art))
        return *letzter;
    Satzplan& plan = SuchePlan(art);
    // The map's elements stay where they are while it grows.
    m_LetztePlaene[1] = m_LetztePlaene[0];
    m_LetztePlaene[0] = {art, &plan};
    return plan;
}

CTELeser::Satzplan& CTELeser::SuchePlan(Objektart const* art)
{
    auto const gefunden = m_Plaene.find(art);
    if (gefunden != m_Plaene.end())
        return gefunden->second;
    Liste<Eigenschaft const*> eigenschaften = art->GibEigenschaften(true);
    // Files of 1.010 from one producer carry bei_Strassenpunkt as the first
    // attribute of every Teilbauwerk record.
    if (Umgebung::m_bCTE1010Error &&
        m_strPraeprozessor.upper().AlsString().find(M::kXtra) != std::string::npos &&
        ZwischenVersionen(art->GibVersion(), 1, 10, 1, 11) &&
        IstArtOderUnterart(art, Objektart::Gib(Text(M::kTeilbauwerk), art->GibVersion()))) {
        Liste<Eigenschaft const*> umgestellt;
        for (Eigenschaft const* e : eigenschaften)
            if (e != nullptr && IstName(e->GibName(), M::kBeiStrassenpunkt))
                umgestellt.push_back(e);
        for (Eigenschaft const* e : eigenschaften)
            if (e == nullptr || !IstName(e->GibName(), M::kBeiStrassenpunkt))
                umgestellt.push_back(e);
        eigenschaften = umgestellt;
    }
    // Inverse, artificial and implicit properties take no attribute, and a
    // name takes one only once.
    Satzplan plan;
    std::set<Text> gesehen;
    for (Eigenschaft const* e : eigenschaften)
        if (e != nullptr && !e->IstInvers() && !e->IstKuenstlich() && !e->IstImplizit() &&
            gesehen.insert(e->GibName()).second) {
            Planschritt schritt;
            schritt.eigenschaft = e;
            schritt.name = e->GibName();
            schritt.merkmal = GibMerkmal(e);
            schritt.definition = art->FindeEigenschaft(e->GibName(), schritt.index);
            schritt.besonders = schritt.merkmal.katalogtyp == typ_leer || schritt.merkmal.erweiterung;
            schritt.schnitt = SchnittFuer(schritt.merkmal);
            auto const [wenigstens, hoechstens] = schritt.merkmal.kardinalitaet;
            schritt.mindestens = schritt.merkmal.optional ? 0u : wenigstens;
            schritt.hoechstens = hoechstens == kUnbegrenzt ? UINT_MAX : hoechstens;
            schritt.begrenzt = schritt.merkmal.aggregation == agg_ohne
                ? schritt.mindestens > 1 || schritt.hoechstens < 1
                : schritt.mindestens > 0 || schritt.hoechstens < UINT_MAX;
            plan.schritte.push_back(std::move(schritt));
        }
    return m_Plaene.emplace(art, std::move(plan)).first->second;
}

bool CTELeser::CTEInitObj(VerdilObjekt* ziel, char const* text, unsigned& start, unsigned& end,
                          unsigned& attributStart, unsigned& attributEnde, Text& eigenschaftsname,
                          valCTEType& halter)
{
    return CTEInitObj(ziel, dynamic_cast<Fachobjekt*>(ziel), text, start, end, attributStart, attributEnde,
                      eigenschaftsname, halter);
}

bool CTELeser::CTEInitObj(VerdilObjekt* ziel, Fachobjekt* objekt, char const* text, unsigned& start,
                          unsigned& end, unsigned& attributStart, unsigned& attributEnde, Text& eigenschaftsname,
                          valCTEType& halter)
{
    Objektart const* art =
        objekt != nullptr ? objekt->GibObjektart() : Objektart::Gib(Text(M::kDirectPosition), &m_K.m_Version);
    if (art == nullptr || text == nullptr)
        return false;
    bool ergebnis = true;
    Satzplan& plan = Plan(art);
    // The reader owns the object until its record is done: one hold of the
    // value section and one look at the transaction serve all its values. The
    // record's references look objects up in the dataset and may add some to
    // it, so the dataset section is taken first, as the lock order in
    // Fachobjekt.h asks.
    SyncContainer* sektionen = objekt != nullptr ? SyncContainer::Objekt() : nullptr;
    LockingConditional bestandssperre(sektionen != nullptr ? sektionen->GibDatenbestandSperre() : nullptr, 1,
                                      __LINE__, "CTELeserSatz");
    LockingConditional sperre(sektionen != nullptr ? sektionen->GibFachobjektSperre() : nullptr, 1, __LINE__,
                              "CTELeserSatz");
    Transaktion const* transaktion =
        objekt != nullptr && objekt->m_pDatenbestand != nullptr ? objekt->m_pDatenbestand->GibTransaktion() : nullptr;
    m_bSatzZeichnet = transaktion != nullptr && Transaktion::IstAktiv();
    if (objekt != nullptr)
        objekt->ReserviereWerte(plan.werte);
    unsigned int gesetzt = 0;
    // One value serves every attribute of every record: it is emptied here,
    // as a failed record may have left it filled, and after each attribute.
    if (m_pWert == nullptr)
        m_pWert = AnyType::Erzeuge();
    AnyType* wert = m_pWert;
    wert->Loesche();
    // The name of the attribute reached goes out once, when the walk ends.
    Text const* zuletzt = nullptr;
    // The range and the attribute's cut in locals, which the stores of the
    // walk leave alone and no call sees; they go out when it ends.
    unsigned s = start, e = end, aStart = attributStart, aEnde = attributEnde;
    bool const schlichtSchneiden = m_bSchlichtSchneiden;
    // The cuts in one step ask for a range that ends in no blank or tab:
    // looked at once, and again after a general cut, which strips them.
    auto ebenAmEnde = [&] { return e != 0xFFFFFFFFu && text[e] != ' ' && text[e] != '\t'; };
    bool eben = ebenAmEnde();
    using S = Planschritt::Schnitt;
    for (Planschritt const& schritt : plan.schritte) {
        Eigenschaft const* eigenschaft = schritt.eigenschaft;
        Text const& name = schritt.name;
        Merkmal const& merkmal = schritt.merkmal;
        zuletzt = &name;
        if (schritt.besonders) {
            if (merkmal.katalogtyp == typ_leer && !art->IstKonfiguriert()) {
                Fehler(Text(M::kKeineInformation) + Text("\"") + name + Text("\"") +
                           Text(M::kKeineInformationEnde),
                       mt_fehler);
                ergebnis = false;
                continue;
            }
            if (merkmal.erweiterung && !Umgebung::GibErweiterungen())
                continue;
        }
        bool const pflicht = merkmal.pflicht;
        // A "$" ended by "," or by the range's last ")", as records hold their
        // empty attributes: nibble's cut of it.
        if (eben && CTETokenizer::SchneideDollarEben(text, s, e, aStart, aEnde)) {
            if (pflicht) {
                Fehler(Text(M::kVerlangt) + name + Text(M::kFehltImString), mt_fehler);
                ergebnis = false;
            }
            continue;
        }
        bool schlicht = false, folge = false, bezug = false, ohneFlucht = false;
        int nummer = 0;
        if (schlichtSchneiden && eben) {
            switch (schritt.schnitt) {
            case S::bezug:
                bezug = SchneideBezug(merkmal.aggregation, text, s, e, aStart, aEnde, nummer);
                break;
            case S::einzeln:
                schlicht = SchneideSchlicht(merkmal.typ, text, s, e, aStart, aEnde, halter, ohneFlucht);
                break;
            case S::zahlenfolge:
                ProTyp(merkmal.typ, halter, [&](auto& einzeln, auto& menge, auto& liste) {
                    using T = std::decay_t<decltype(einzeln)>;
                    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double> || std::is_same_v<T, float>)
                        folge = SchneideZahlenfolge(merkmal.aggregation, text, s, e, aStart, aEnde, einzeln, menge,
                                                    liste);
                });
                break;
            case S::allgemein:
                break;
            }
        }
        unsigned a = aStart, b = aEnde;
        // A coordinate whose position's record is read later.
        bool aufgeschoben = false;
        if (!schlicht && !folge && !bezug) {
            unsigned bis = e;
            bool const getrennt = m_Tok.nibble(text, s, bis, aStart, aEnde);
            e = bis;
            if (!getrennt) {
                Fehler(Text(M::kEndetVorzeitig) + name, mt_fehler);
                ergebnis = false;
                break;
            }
            eben = ebenAmEnde();
            a = aStart;
            b = aEnde;
            Stutze(text, a, b);
            if (!Leer(a, b) && text[a] == '$') {
                if (pflicht) {
                    Fehler(Text(M::kVerlangt) + name + Text(M::kFehltImString), mt_fehler);
                    ergebnis = false;
                }
                continue;
            }
        }
        // A position read as a coordinate names its reference system by a
        // record that comes later: the number is noted for LoeseLagen.
        if (objekt == nullptr && merkmal.typ == typ_fachobjekt && merkmal.aggregation == agg_ohne &&
            IstName(name, M::kInCoordRefSystem)) {
            if (!bezug && !Leer(a, b) && text[a] == '#') {
                ++a;
                bezug = m_Tok.CTEToNumber(name, text, a, b, nummer);
            }
            if (bezug)
                m_Lagesysteme[m_nSatz] = nummer;
            continue;
        }
        try {
            if (schlicht) {
                SetzeSchlicht(m_Tok, name, merkmal.typ, text, a, b, ohneFlucht, halter, *wert);
            } else if (folge) {
                BaueWert(merkmal, halter, *wert);
            } else if (bezug) {
                Bezugswert(name, eigenschaft, merkmal, nummer, halter, *wert);
            } else if (merkmal.katalogtyp == typ_koordinate && merkmal.aggregation == agg_ohne) {
                aufgeschoben = Lagewert(objekt, name, text, a, b, halter, *wert);
            } else if (merkmal.aggregation == agg_ohne) {
                Einzelwert(name, eigenschaft, merkmal, text, a, b, halter, *wert);
            } else if (Attribut(name, eigenschaft, merkmal, text, a, b, halter)) {
                BaueWert(merkmal, halter, *wert);
            }
        } catch (structured_exception const& x) {
            wert->Loesche();
            Fehler(Text(M::kAnalyse) + name + Umgebung::GibZeilenumbruch() + Text(M::kMeldung) +
                       Text(x.what()),
                   mt_fehler);
        } catch (AusnahmeBehaelter const& x) {
            wert->Loesche();
            Fehler(Text(M::kAnalyse) + name + Umgebung::GibZeilenumbruch() + Text(M::kMeldung) +
                       Text(x.what()),
                   mt_fehler);
        }
        // Counted before the object takes the value's content: a set's count
        // is no stored figure, and one look serves the test and the bounds.
        if (unsigned const anzahl = wert->GibAnzahl(); anzahl != 0) {
            eTyp const werttyp = wert->GibTyp();
            // Nearly every value goes to the object by its definition: the
            // write of SetzeWert without its other cases.
            if (objekt != nullptr && schritt.definition != nullptr &&
                (werttyp != typ_koordinate || merkmal.katalogtyp == typ_koordinate)) {
                Fachobjekt* const partner = werttyp == typ_fachobjekt ? halter.m_pObjekt : nullptr;
                // Only a partner without a value vector may need one made.
                if (partner != nullptr && partner->m_pWerte == nullptr)
                    ReserviereVoraus(partner, halter.m_nZahl);
                Setzend(
                    [&] { SetzeGelesen(*objekt, schritt.definition, schritt.index, name, *wert, partner); });
            } else {
                SetzeWert(ziel, objekt, schritt.definition, schritt.index, name, wert, halter);
            }
            ++gesetzt;
            if (schritt.begrenzt) {
                if (anzahl < schritt.mindestens)
                    Fehler(Text(M::kDarstellung) + name + Text(M::kZuWenige), mt_fehler);
                if (anzahl > schritt.hoechstens)
                    Fehler(Text(M::kDarstellung) + name + Text(M::kZuViele), mt_fehler);
            }
        } else if (pflicht && !aufgeschoben && !(m_nDurchgang == 1 && m_bKompaktPunkt)) {
            Fehler(Text(M::kVerlangt) + name + Text(M::kFehlt), mt_fehler);
            ergebnis = false;
        }
        // The value lets go of binary values before the holder gives its shares
        // back; only a binary attribute makes any.
        wert->Loesche();
        if (merkmal.katalogtyp == typ_binaerdaten)
            halter.VerwirfBinaer();
    }
    start = s;
    end = e;
    attributStart = aStart;
    attributEnde = aEnde;
    if (zuletzt != nullptr)
        Belege(eigenschaftsname, *zuletzt);
    plan.werte = std::max(plan.werte, gesetzt);
    if (!Leer(s, e) && text[s] != 0) {
        Fehler(Text(M::kUeberzaehlig) + Text(std::string(text + s, e - s + 1)), mt_fehler);
        ergebnis = false;
    }
    return ergebnis;
}

} // namespace Verdil
