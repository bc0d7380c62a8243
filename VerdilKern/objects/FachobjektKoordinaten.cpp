// Positions of point objects and the catalogue's names of reference and height
// systems: the code texts, reading and writing a point's position, and the key
// objects a point's datum, coordinate system or reference system refers to.

#include "Fachobjekt.h"

#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Version.h"
#include "objects/Koordinatennamen.h"
#include "objects/Koordinatentraversierung.h"
#include "objects/Objektmeldungen.h"

#include <cctype>

namespace Verdil {

using namespace Objektmeldung;
namespace K = Koordinatenname;

namespace {

// Ties a code to a system and to whether it counts as two-dimensional. The flag belongs to the
// code, not to the system: 110 and 131 both name krs_ETRS89_LatLon, the first with false, the
// second with true.
struct Codetext {
    char const* code;
    eKoordRefSys krs;
    bool zweiD;
};

// The catalogue's code texts of horizontal systems.
constexpr Codetext kKoordinatensysteme[] = {
    {"100", krs_WGS84_LatLon, false}, {"110", krs_ETRS89_LatLon, false}, {"120", krs_ETRS89_LatLonH, false},
    {"131", krs_ETRS89_LatLon, true}, {"132", krs_ETRS89_UTM32, true},   {"133", krs_ETRS89_UTM33, true},
    {"200", krs_DHDN_3GK2, true},     {"300", krs_DHDN_3GK3, true},      {"400", krs_DHDN_3GK4, true},
    {"500", krs_DHDN_3GK5, true},     {"734", krs_42_83_3GK4, true},     {"735", krs_42_83_3GK5, true},
    {"762", krs_42_83_6GK2, true},    {"763", krs_42_83_6GK3, true},
};

// Read in both directions, from system to code and name and from code to system. The first hit
// wins, so system and code each have to be unique in the table.
struct Hoehentext {
    eKoordRefSys krs;
    char const* code;
    char const* name;
};

constexpr Hoehentext kHoehensysteme[] = {
    {krs_DHHN12_NOH, "1000", "DE_DHHN12_NOH"},
    {krs_DHHN12_BW130, "1001", "DE_DHHN12_BW130"},
    {krs_DHHN85_NOH, "1400", "DE_DHHN85_NOH"},
    {krs_SNN76_NH, "1500", "DE_SNN76_NH"},
    {krs_SNN56_NH, "1560", "DE_SNN56_NH"},
    {krs_DHHN92_NH, "1600", "DE_DHHN92_NH"},
    {krs_DHHN2016_NH, "1700", "DE_DHHN2016_NH"},
    {krs_DHHN12_NOH_NKNI, "8000", "DE_DHHN12_NOH_NKNI"},
    {krs_DHHN12_NOH_NKNII, "8100", "DE_DHHN12_NOH_NKNII"},
    {krs_NIV60_NOH, "8200", "DE_NIV60_NOH"},
    {krs_OKN_I_NOH, "8300", "DE_OKN-I_NOH"},
    {krs_ALT_NN, "9000", "DE_ALT_NN"},
    {krs_VORL_NOH_BY901, "9010", "DE_VORL_NOH_BY901"},
};

// Maps a catalogue text to the code of its key object; the comparison is exact, including case.
struct Schluesseltext {
    char const* text;
    char const* code;
};

constexpr Schluesseltext kDaten[] = {
    {"DHDN", "1"}, {"42-83", "2"}, {"40-83", "3"}, {"WGS84", "4"}, {"ETRS89", "5"},
};
constexpr Schluesseltext kSysteme[] = {
    {"3GK2", "1"}, {"3GK3", "2"},  {"3GK4", "3"},  {"3GK5", "4"},      {"6GK2", "5"},
    {"6GK3", "6"}, {"UTM32", "7"}, {"UTM33", "8"}, {"Lat-Lon-h", "9"}, {"X-Y-Z", "10"},
};
// Shared by both tables: a text that is not listed gets this code.
constexpr char const* kSonstigerCode = "99";

// Gives "2" for "3GK3" in kSysteme and "99" for a text the table does not hold.
template <size_t N>
Text Schluesselcode(Schluesseltext const (&tabelle)[N], Text const& text)
{
    for (Schluesseltext const& s : tabelle)
        if (text == Text(s.text))
            return Text(s.code);
    return Text(kSonstigerCode);
}

// The number at the start of the text as atoi reads it; a number too large for
// an int names no system and reads as 0.
long Ganzzahl(Text const& text)
{
    char const* p = text.c_str();
    // The cast keeps the argument in the range that isspace and isdigit accept; a negative char
    // would be undefined behaviour.
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negativ = false;
    if (*p == '+' || *p == '-')
        negativ = *p++ == '-';
    long wert = 0;
    // Reading ends at the first character that is no digit: "131 x" gives 131, and a text without
    // leading digits gives 0.
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        wert = wert * 10 + (*p - '0');
        if (wert > 0x7FFFFFFFL)
            return 0;
    }
    return negativ ? -wert : wert;
}

// The value of the property when the object's type has it, else null.
AnyWert const* WertFalls(Fachobjekt const* objekt, char const* name)
{
    Text const n(name);
    // Null means only that the type lacks the property. A property that exists but is unset comes
    // back as a value, so callers test its count or state themselves.
    return objekt->HatEigenschaft(n) ? objekt->GibInhalt(n) : nullptr;
}

// The one object a single reference refers to, else null.
Fachobjekt* EinzelBezug(Fachobjekt const* objekt, char const* name)
{
    AnyWert const* wert = WertFalls(objekt, name);
    // Several references count as none, since there would be no rule for choosing among them.
    if (wert == nullptr || wert->IstMehrwertig() || wert->GibAnzahl() != 1 ||
        wert->GibTyp() != typ_fachobjekt)
        return nullptr;
    return wert->Gib<Fachobjekt*>();
}

// The single text of the property, or of the long text of the key object it
// refers to; false when there is none.
bool SystemText(Fachobjekt const* objekt, char const* name, Text& text)
{
    // Follows at most one reference, to the long text of the key object. The output is written
    // only on success, so on false the caller's text keeps its earlier content.
    AnyWert const* wert = WertFalls(objekt, name);
    if (wert == nullptr || wert->IstMehrwertig() || wert->GibAnzahl() != 1)
        return false;
    if (wert->GibTyp() == typ_fachobjekt) {
        Fachobjekt* ziel = wert->Gib<Fachobjekt*>();
        if (ziel == nullptr)
            return false;
        wert = WertFalls(ziel, K::kLangtext);
        if (wert == nullptr || wert->IstMehrwertig() || wert->GibAnzahl() != 1)
            return false;
    }
    // Tested after both ways have joined, so it covers the direct value as well as the long text.
    if (wert->GibTyp() != typ_string)
        return false;
    text = wert->Gib<Text>();
    return true;
}

// Empties the value before setting the reference, because callers reuse the same value as a
// carrier for texts.
void Bezug(AnyWert& wert, Fachobjekt* objekt)
{
    wert.Loesche();
    wert.Setze<Fachobjekt*>(objekt);
}

} // namespace

// ------------------------------------------------------------------ code texts

Text Fachobjekt::wandleKoordinatensystem(eKoordRefSys krs)
{
    Text name;
    // The name that WandleSRS also supplies is dropped here; only the code is returned.
    return WandleSRS(krs, name);
}

// Looks in the table first and then among the numbers of the DHDN_Land range. zweiD is true unless
// a table entry says otherwise, also when the result is krs_undefiniert. Code "120" gives
// krs_ETRS89_LatLonH with zweiD false.
eKoordRefSys Fachobjekt::wandleKoordinatensystem(Text const& code, bool& zweiD)
{
    zweiD = true;
    long const u = Ganzzahl(code);
    for (Codetext const& c : kKoordinatensysteme) {
        // Both sides are compared as numbers, so "0131" finds the entry "131".
        if (Ganzzahl(Text(c.code)) == u) {
            zweiD = c.zweiD;
            return c.krs;
        }
    }
    // Numbers from 201 to 599 that the table lacks are offsets from krs_DHDN_Land; 300, 400 and
    // 500 have already been answered above. The cast alone proves nothing, so the value is
    // accepted only if AlsText has a name for it.
    if (u > 200 && u < 600) {
        eKoordRefSys const land = static_cast<eKoordRefSys>(krs_DHDN_Land + u);
        if (!(AlsText(land) == Text("<unbekannt>")))
            return land;
    }
    return krs_undefiniert;
}

// The name is emptied first, so an unlisted system leaves both code and name empty, which callers
// test for. krs_DHHN92_NH gives "1600" and "DE_DHHN92_NH".
Text Fachobjekt::wandleHoehensystem(eKoordRefSys krs, Text& name)
{
    name = Text();
    for (Hoehentext const& h : kHoehensysteme) {
        if (h.krs == krs) {
            name = Text(h.name);
            return Text(h.code);
        }
    }
    return Text();
}

// Unlike the horizontal codes, these are compared as text: "01600" does not find "1600".
eKoordRefSys Fachobjekt::wandleHoehensystem(Text const& code)
{
    for (Hoehentext const& h : kHoehensysteme)
        if (code == Text(h.code))
            return h.krs;
    return krs_undefiniert;
}

// ------------------------------------------------------------------ positions

bool Fachobjekt::LiesKoordinate(Fachobjekt* objekt, Koordinate& koordinate)
{
    FixMe halt(objekt);
    Objektart const* art = objekt->GibObjektart();
    // The type is checked before the coordinate is touched, so a wrong object leaves it as it was.
    if (!(art->GibName() == Text(K::kDirectPosition)))
        throw ObjektartVerschieden(kObjektartIst + art->GibName() + kVerlangtDirectPosition,
                                   at_ObjektartVersch, mt_warnung, objekt);
    Version const& version = *art->GibVersion();
    // In a UML-modelled version the system is an object of its own; otherwise it is described by
    // two separate texts.
    if (version.GibModellierung() == mod_uml) {
        if (Fachobjekt* system = EinzelBezug(objekt, K::kInCoordRefSystem))
            LiesKoordinatenreferenzsystem(system, koordinate);
    } else {
        // An unusable text leaves that half of the system unset.
        Text text;
        try {
            if (SystemText(objekt, K::kInPosRefSystem, text) && text.size() != 0 &&
                koordinate.Pruefe_pos_ref_system(text, false))
                koordinate.S_in_pos_ref_system(text);
        } catch (KoordinatensystemUngueltig const&) {
        }
        // A guard of its own, so that a failure in the first text does not keep the second from
        // being read.
        try {
            if (SystemText(objekt, K::kInCoordinateSystem, text) &&
                koordinate.Pruefe_coordinate_system(text, false))
                koordinate.S_in_coordinate_system(text);
        } catch (KoordinatensystemUngueltig const&) {
        }
    }
    AnyWert const* zahlen = WertFalls(objekt, K::kKoordinate);
    // By now the reference system may already be written, so false does not mean an untouched
    // coordinate.
    if (zahlen == nullptr || zahlen->GibAggregation() != agg_liste || zahlen->GibTyp() != typ_double)
        return false;
    unsigned int const n = zahlen->GibAnzahl();
    if (n >= 1)
        koordinate.X(zahlen->GibBei<double>(0));
    if (n >= 2)
        koordinate.Y(zahlen->GibBei<double>(1));
    // Height is narrowed to float and so carries fewer digits than X and Y.
    if (n >= 3)
        koordinate.Z(static_cast<float>(zahlen->GibBei<double>(2)));
    // Two numbers make a position. With a single number X is set, yet the result is false.
    return n >= 2;
}

// Sets the horizontal and the height system independently; a part that is absent or not recognised
// leaves what the coordinate already holds. In VIAKAT models from 2.17 on, the object only joins
// parts, and their keys are read instead of its own.
void Fachobjekt::LiesKoordinatenreferenzsystem(Fachobjekt* system, Koordinate& koordinate)
{
    FixMe halt(system);
    Version const& version = *system->GibObjektart()->GibVersion();
    Fachobjekt* hoehe = nullptr;
    Fachmodell const* modell = version.GibFachdatenmodell();
    if (modell != nullptr && modell->GibName() == Text(K::kVIAKAT) &&
        Koordinatentraversierung::AbVersion(version, 2, 17)) {
        // Has to be read before system is redirected below, because the height part hangs on the
        // joining object, not on its horizontal part.
        hoehe = EinzelBezug(system, K::kSystemHoehe);
        // The two-dimensional part takes precedence. If there is no three-dimensional one either,
        // system becomes null, which the next step allows for.
        if (Fachobjekt* zweiD = EinzelBezug(system, K::kSystem2D))
            system = zweiD;
        else
            system = EinzelBezug(system, K::kSystem3D);
    }
    AnyWert const* kennung = system ? WertFalls(system, K::kKennung) : nullptr;
    if (kennung != nullptr && kennung->GibTyp() == typ_string && !kennung->IstUnbelegt()) {
        bool zweiD = true;
        eKoordRefSys const x = wandleKoordinatensystem(kennung->GibAnfangswert<Text>(), zweiD);
        // An unknown code must not overwrite a system that is already set.
        if (x != krs_undefiniert)
            koordinate.SetzeKoordRefSys(x);
    }
    kennung = hoehe ? WertFalls(hoehe, K::kKennung) : nullptr;
    if (kennung != nullptr && kennung->GibTyp() == typ_string && !kennung->IstUnbelegt()) {
        eKoordRefSys const y = wandleHoehensystem(kennung->GibAnfangswert<Text>());
        if (y != krs_undefiniert)
            koordinate.SetzeHoehensystem(y);
    }
}

// Decides whether a position object may be destroyed together with the holder's reference to it.
// It goes through the stored inverse relations and stops at the first referrer other than halter.
// The result is also true if nobody refers to the object at all.
bool Fachobjekt::IstNurVerwiesenVon(Fachobjekt const* halter) const
{
    // A pin counts like a foreign reference, even when no relation shows it.
    if (m_nPins != 0)
        return false;
    for (Eigenschaft const* eigenschaft : m_pObjektart->GibEigenschaften(true)) {
        if (!eigenschaft->IstInvers() || eigenschaft->GibTyp() != typ_fachobjekt)
            continue;
        unsigned int index = 0;
        if (m_pObjektart->FindeEigenschaft(eigenschaft->GibName(), index) == nullptr)
            continue;
        // Reads the stored record; a relation without one contributes no referrer.
        AnyWert const* wert = Suche(index);
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt)
            continue;
        for (PasIdentifizierer const& handle : GibHandles(*wert)) {
            Fachobjekt const* verweisend = handle;
            // A handle that leads to no object is no obstacle.
            if (verweisend != nullptr && verweisend != halter)
                return false;
        }
    }
    return true;
}

// Replaces the position of a point object by a coordinate held in the record itself. Type and
// property are checked first, so a refusal destroys nothing; then the old position objects go, the
// value is emptied, and the coordinate is written.
void Fachobjekt::SetzeKoordinate(Fachobjekt* objekt, Koordinate const& koordinate)
{
    FixMe halt(objekt);
    Objektart const* art = objekt->GibObjektart();
    if (!art->IstPunktKlasse())
        throw ObjektartVerschieden(kObjektartIst + art->GibName() + kVerlangtPunkt, at_ObjektartVersch,
                                   mt_warnung, objekt);
    Text const name(K::kHatLage);
    unsigned int index = 0;
    Eigenschaft const* definition = art->FindeEigenschaft(name, index);
    if (definition == nullptr)
        throw EigenschaftFehlt(kDieEigenschaft + name + kNichtGefundenFuer + art->GibName(), at_NichtGefunden,
                               mt_fehler, objekt);

    // Separate position objects give way to the compact position; one that
    // another object refers to, or that someone holds pinned, stays.
    AnyWert const* alt = objekt->GibInhalt(name);
    // Only a value that refers to separate objects, without owning its content, has any to dispose
    // of.
    if (!alt->IstUnbelegt() && alt->GibTyp() == typ_fachobjekt && !alt->BesitztInhalt()) {
        for (PasIdentifizierer const& handle : GibHandles(*alt)) {
            Fachobjekt* position = handle;
            // At this moment the object still refers to the position, so it is passed as the one
            // permitted referrer.
            if (position != nullptr && position != objekt && position->IstNurVerwiesenVon(objekt))
                position->Vernichte();
        }
    }

    AnyWert leer;
    // The old value leaves through Setze, whereas the new one is written straight into the record
    // below.
    objekt->Setze(name, &leer);
    bool angelegt = false;
    unsigned int const position = objekt->GibWert(definition, index, true, angelegt);
    // The record is fetched only after GibWert, which may have to create it; a reference taken
    // earlier could then point to the wrong place.
    WertType& satz = objekt->m_pWerte[position];
    // A record that was just created needs its index and state, and an existing one is still
    // marked by the emptying above.
    satz.m_nIndex = static_cast<uint16_t>(index);
    satz.m_cZustand = WertType::kMitWert;
    satz.Inhalt().Setze<Koordinate>(koordinate);
}

// ------------------------------------------------------------------ key objects

Fachobjekt* Fachobjekt::GibSchluesselobjekt(Version const& version, Datenbestand* bestand, Text const& art,
                                            Text const& code, Text const& kennungsname,
                                            Text const& langtextname, Text const& langtext, AnyWert& traeger)
{
    // Type and code form the object id, for example the type's name followed by ".5". It is what
    // makes the key object findable on the next call.
    Text const kennung = art + "." + code;
    // A key object that exists is returned unchanged; the long text passed in is then not used.
    Fachobjekt* objekt = bestand->Suche(kennung);
    if (objekt != nullptr)
        return objekt;
    objekt = bestand->FuegeHinzu(Objektart::Gib(art, &version));
    // Without this id the search above would miss the object, and each call would add another one.
    objekt->ObjektIdSetzen(kennung);
    // The carrier only transports the texts and afterwards holds the long text; callers replace
    // that content themselves.
    traeger.Loesche();
    traeger.Setze<Text>(code);
    objekt->Setze(kennungsname, &traeger);
    traeger.Setze<Text>(langtext);
    objekt->Setze(langtextname, &traeger);
    return objekt;
}

// Has three outcomes: an empty value without dataset or text, the text itself before version 1.15,
// and a reference to the key object from then on.
void Fachobjekt::Setze_Schluesselwert(Version const& version, Datenbestand* bestand, Text const& text,
                                      Text const& art, Text const& code, AnyWert& wert)
{
    if (bestand == nullptr || text.size() == 0) {
        wert.Loesche();
        return;
    }
    if (!Koordinatentraversierung::AbVersion(version, 1, 15)) {
        wert.Loesche();
        wert.Setze<Text>(text);
        return;
    }
    // The same value serves as carrier inside the call and receives the reference afterwards. This
    // works because the argument is evaluated before Bezug empties the value.
    Bezug(
        wert,
        GibSchluesselobjekt(version, bestand, art, code, Text(K::kKennung), Text(K::kLangtext), text, wert));
}

// "ETRS89" leads to code "5"; the text itself becomes the long text if the key object has to be
// created.
void Fachobjekt::Setze_Datum(Version const& version, Datenbestand* bestand, Text const& datum, AnyWert& wert)
{
    Setze_Schluesselwert(version, bestand, datum, Text(K::kGeodaetischesDatum), Schluesselcode(kDaten, datum),
                         wert);
}

// "UTM32" leads to code "7" in the same way, with the type for coordinate systems.
void Fachobjekt::Setze_Koordinatensystem(Version const& version, Datenbestand* bestand, Text const& system,
                                         AnyWert& wert)
{
    Setze_Schluesselwert(version, bestand, system, Text(K::kKoordinatensystem),
                         Schluesselcode(kSysteme, system), wert);
}

// Leaves a reference to the system in the value, or an empty value if the system cannot be
// expressed. In version 2.16 the reference goes straight to the key object; from 2.17 on it goes
// to a joining object that refers to a horizontal and, where known, a height part.
void Fachobjekt::Setze_Koordinatenreferenzsystem(Version const& version, Datenbestand* bestand,
                                                 eKoordRefSys const& krs, eKoordRefSys const& hoehe,
                                                 AnyWert& wert)
{
    if (bestand == nullptr || krs == krs_undefiniert ||
        !Koordinatentraversierung::AbVersion(version, 2, 16)) {
        wert.Loesche();
        return;
    }
    Text name;
    Text const code = WandleSRS(krs, name);
    // A key object needs both a code and a long text, so nothing is created if either is missing.
    if (code.size() == 0 || name.size() == 0) {
        wert.Loesche();
        return;
    }
    bool const mitTeilen = Koordinatentraversierung::AbVersion(version, 2, 17);
    bool zweiD = true;
    // Called only for its output zweiD; the system it returns is already known. For code "120" it
    // yields false, which selects the three-dimensional type and relation.
    if (mitTeilen)
        wandleKoordinatensystem(code, zweiD);
    Text const artname(!mitTeilen ? K::kKrs : zweiD ? K::kKrs2D : K::kKrs3D);
    // The key and long-text property as the key table names them.
    auto schluessel = [&](Text const& art, Text const& c, Text const& langtext) {
        // The type must exist in this version, since its property names are read without a check.
        Objektart const* typ = Objektart::Gib(art, &version);
        return GibSchluesselobjekt(version, bestand, art, c, typ->GibKennungsname(), typ->GibLangtextname(),
                                   langtext, wert);
    };
    Fachobjekt* system = schluessel(artname, code, name);
    if (!mitTeilen) {
        Bezug(wert, system);
        return;
    }
    // The joining object is added anew on each call and gets no id here, whereas its parts are
    // shared through their ids.
    Fachobjekt* krsObjekt = bestand->FuegeHinzu(Objektart::Gib(Text(K::kKrs), &version));
    Bezug(wert, system);
    // The relation has to follow the same flag as the type of the part, because
    // LiesKoordinatenreferenzsystem finds the part by this name.
    krsObjekt->Setze(Text(zweiD ? K::kSystem2D : K::kSystem3D), &wert);
    // An undefined or mixed height names no single system, so the height relation stays unset.
    if (hoehe != krs_undefiniert && hoehe != krs_verschieden) {
        Text hoehenname;
        Text const hoehencode = wandleHoehensystem(hoehe, hoehenname);
        if (hoehencode.size() != 0 && hoehenname.size() != 0) {
            // The key object is looked up or created first, using the value as carrier, and only
            // then does the value take the reference.
            Bezug(wert, schluessel(Text(K::kKrsHoehe), hoehencode, hoehenname));
            krsObjekt->Setze(Text(K::kSystemHoehe), &wert);
        }
    }
    // Until now the value held references to the parts; the caller is to receive the joining
    // object.
    Bezug(wert, krsObjekt);
}

} // namespace Verdil
