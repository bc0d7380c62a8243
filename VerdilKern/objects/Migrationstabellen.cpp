// The contents of the migration's name tables. A row marked "beide" stands for
// two entries, the pair and its reverse, in that order.

#include "objects/Migrationstabellen.h"

#include "Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Verdil {

namespace {

// One row as written in the tables below. It holds only literals and a flag, so the constexpr
// arrays are ready at compile time and do not depend on the initialisation order of other sources.
struct Zeile {
    // The name a lookup asks for.
    char const* a;
    // The name a lookup answers with; for a kBeide row it is a key as well.
    char const* b;
    bool beide;
};

// A pair with the same name on both sides takes kEine: with kBeide, Baue would enter the identical
// pair twice and a lookup would return it twice.
constexpr bool kBeide = true;
constexpr bool kEine = false;

// Object type names; "*" lets the source object's attribute choose.
constexpr Zeile kObjektarten[] = {
    {"Knotenpunktform", "Knotenpunktsform", kBeide},
    {"Nullpunktort", "Nullpunktsort", kBeide},
    {"Info_Strasse", "Bauwerk_Netzzuordnung", kBeide},
    {"BAB_Knotennummer", "BAB_Knotenpunkt_Nummer", kBeide},
    {"Strassenbaudienststelle", "Baudienststelle", kBeide},
    {"Strassenbaudienststelle_Symbol", "Baudienststelle_Symbol", kBeide},
    {"Strassenkategorie_RAS_L", "Strassenkategorie_RAS_N_RIN", kBeide},
    {"Spur_aus_Ausgangsdaten", "Spur", kBeide},
    {"QP_Punkt", "QP_Punkte", kBeide},
    {"Profillinien", "Profillinie", kBeide},
    {"Baulast_Dritter", "Baulasttraeger_Dritter", kBeide},
    {"Tab_Baulast_Dritter", "Tab_Baulasttraeger_Dr", kBeide},
    {"Strecke_SO", "Strecke", kBeide},
    {"Strassenpunkt_TA", "Strassenpunkt", kEine},
    {"Strassenpunkt_PO", "Strassenpunkt", kEine},
    {"Strassenpunkt_PoB", "Strassenpunkt", kEine},
    {"Teilabschnitt_SO", "Teilabschnitt", kEine},
    {"Teilabschnitt_NB", "Teilabschnitt", kEine},
    {"Teilabschnitt_Str", "Teilabschnitt", kEine},
    {"Teilabschnitt_IdNT", "Teilabschnitt", kEine},
    {"DGM_Punkt", "allgemeines_Punktobjekt", kEine},
    {"Berechnung_REB_22013", "Berechnung_REB", kBeide},
    {"Staat", "Verwaltungsbezirk", kEine},
    {"Bundesland", "Verwaltungsbezirk", kEine},
    {"Regierungsbezirk", "Verwaltungsbezirk", kEine},
    {"Kreis_kreisfreie_Stadt", "Verwaltungsbezirk", kEine},
    {"Gemeindebezirk", "Verwaltungsbezirk", kEine},
    {"Ortsteil", "Verwaltungsbezirk", kEine},
    {"Verwaltungsbezirk", "*", kEine},
    {"Gemeindeverwaltung", "Baudienststelle", kEine},
    {"Kreisverwaltung", "Baudienststelle", kEine},
    {"Meisterei", "Baudienststelle", kEine},
    {"Amt", "Baudienststelle", kEine},
    {"Regierungspraesidium_Landesamt", "Baudienststelle", kEine},
    {"Land_Ministerium", "Baudienststelle", kEine},
    {"Baudienststelle", "*", kEine},
    {"direct_position", "direct_position", kEine},
    {"Erwerbsflaeche", "Erwerbsteilflaeche", kBeide},
};

// Several old names may share one new name, so the way back is ambiguous: "Kennung" leads to six
// names, from "Kennung_Staat" to "Kennung_Ortsteil", in row order. Lookup returns them all and
// does not choose. Moving rows that share a key changes the order in which their answers appear.
// Names are matched byte for byte, so spelling and letter case count.
constexpr Zeile kEigenschaften[] = {
    {"hat_Nullpunktort", "hat_Nullpunktsort", kBeide},
    {"von_Hindernis", "ist_Hindernis", kBeide},
    {"hat_BAB_Knotennummer", "hat_BAB_Knotenpunkt_Nummer", kBeide},
    {"Knotenpunktsform", "Knotenpunktform", kEine},
    {"hat_Strassenbaudienststelle", "hat_Baudienststelle", kBeide},
    {"Schluessel_Land_Ministerium", "Schluessel", kBeide},
    {"Schluessel_Regpraes_Landesamt", "Schluessel", kBeide},
    {"Schluessel_Amt", "Schluessel", kBeide},
    {"Schluessel_Meisterei", "Schluessel", kBeide},
    {"Bezeichnung", "Punktnummer", kBeide},
    {"Horizontkennzahl", "Bezeichnung", kBeide},
    {"von_Nutzungsartteilflaeche", "von_Nutzungsartflaeche_Basis", kBeide},
    {"Art", "Art_des_Horizonts", kBeide},
    {"Baulast_Dritter", "Baulasttraeger_Dritter", kBeide},
    {"Funktion_des_Astes", "Tab_Funktion_des_Astes", kBeide},
    {"gehoert_zu_Strasse", "zu_Strasse", kBeide},
    {"hat_Abschnitt_oder_Ast", "hat_Strassenbezugsobjekt", kBeide},
    {"Kennung_Staat", "Kennung", kBeide},
    {"enthaelt_Bundeslaender", "umfasst_Verwaltungsbezirk", kBeide},
    {"Kennung_Bundesland", "Kennung", kBeide},
    {"ist_in_Staat", "liegt_in_Verwaltungsbezirk", kBeide},
    {"enthaelt_Regierungsbezirk", "umfasst_Verwaltungsbezirk", kBeide},
    {"Kennung_Regierungsbezirk", "Kennung", kBeide},
    {"ist_in_Bundesland", "liegt_in_Verwaltungsbezirk", kBeide},
    {"enthaelt_Kreis_kreisfr_Stadt", "umfasst_Verwaltungsbezirk", kBeide},
    {"Kennung_Kreis", "Kennung", kBeide},
    {"ist_in_Regierungsbezirk", "liegt_in_Verwaltungsbezirk", kBeide},
    {"enthaelt_Gemeindebezirk", "umfasst_Verwaltungsbezirk", kBeide},
    {"Kennung_Gemeinde", "Kennung", kBeide},
    {"ist_in_Kreis_kreisfreie_Stadt", "liegt_in_Verwaltungsbezirk", kBeide},
    {"enthaelt_Ortsteil", "umfasst_Verwaltungsbezirk", kBeide},
    {"Kennung_Ortsteil", "Kennung", kBeide},
    {"ist_in_Gemeindebezirk", "liegt_in_Verwaltungsbezirk", kBeide},
    {"hat_Seiteneigenschaften", "Seiteneigenschaft", kBeide},
    {"untersteht_Land_Ministerium", "untersteht", kEine},
    {"untersteht_Regierungspr_Landesamt", "untersteht", kEine},
    {"untersteht_Amt", "untersteht", kEine},
    {"untersteht", "untersteht_Land_Ministerium", kEine},
    {"untersteht", "untersteht_Regierungspr_Landesamt", kEine},
    {"untersteht", "untersteht_Amt", kEine},
    {"oberer_Horizont_zu_Vokumen", "oberer_Horizont_zu_Volumen", kBeide},
    {"hat_Erwerbsflaechen", "hat_Erwerbsteilflaechen", kBeide},
    {"hat_Erwerbsflaeche", "hat_Erwerbsteilflaeche", kBeide},
    {"von_Erwerbsflaeche", "von_Erwerbsteilflaeche", kBeide},
    {"Nutzungsartschluessel", "Nutzungsartschluessel_ALK", kBeide},
    {"Horizontkennzahl", "Bezeichnung", kBeide},
};

// A pair with the same name on both sides hands a property that keeps its
// name to the special treatment.
constexpr Zeile kSonderfaelle[] = {
    {"zentraler_Nullpunkt", "Nullpunktart", kBeide},
    {"in_pos_ref_system", "in_pos_ref_system", kEine},
    {"in_coordinate_system", "in_coordinate_system", kEine},
    {"Einbaumonat", "Einbaumonat", kEine},
    {"Bezugsmonat", "Bezugsmonat", kEine},
    {"Berichtsmonat", "Berichtsmonat", kEine},
    {"Monat_im_Jahr", "Monat_im_Jahr", kEine},
    {"Art_DGM", "fachliche_Bedeutung", kEine},
    {"Art_Achse", "fachliche_Bedeutung", kEine},
    {"Art_kreuzendes_Bauwerk", "fachliche_Bedeutung", kEine},
    {"Art_Profillinie", "fachliche_Bedeutung", kEine},
    {"Art_Spur_aus_Ausgangsdaten", "fachliche_Bedeutung", kEine},
    {"Art_Geschwindigkeitsband", "fachliche_Bedeutung", kEine},
    {"Art_Sichtweiten", "fachliche_Bedeutung", kEine},
    {"auf_Abschnitt_oder_Ast", "bei_Strassenpunkt", kBeide},
    {"in_coord_ref_system", "in_coordinate_system", kEine},
    {"Knotennummer", "Knotenpunkt_Nummer", kBeide},
    {"Seitenarm", "Seitenarm", kEine},
    {"Funktion", "Funktion", kEine},
    {"Bezugsrichtung", "Km_Richtung", kBeide},
    {"Koordinatenreferenzsystem", "Koordinatenreferenzsystem", kEine},
    {"Namensraum_Verfahren", "Namensraum_Verfahren", kEine},
    {"beginnt_bei_SP", "Station_von", kEine},
    {"endet_bei_SP", "Station_bis", kEine},
    {"auf_Abschnitt_oder_Ast", "auf_Abschnitt_oder_Ast", kEine},
    {"Station_von", "beginnt_bei_SP", kEine},
    {"Kilometrierung_von", "beginnt_bei_SP", kEine},
    {"Blocknummer_von", "beginnt_bei_SP", kEine},
    {"Station_bis", "endet_bei_SP", kEine},
    {"Kilometrierung_bis", "endet_bei_SP", kEine},
    {"Blocknummer_bis", "endet_bei_SP", kEine},
    {"beginnt_bei_Strassenelempkt", "Station_von", kEine},
    {"endet_bei_Strassenelempkt", "Station_bis", kEine},
    {"auf_Strassenelement", "auf_Strassenelement", kEine},
    {"Station_von", "beginnt_bei_Strassenelempkt", kEine},
    {"Station_bis", "endet_bei_Strassenelempkt", kEine},
};

// The type that owned "fachliche_Bedeutung" -> the key-table relation that
// took its place.
constexpr Zeile kFachlicheBedeutung[] = {
    {"DGM", "Art_DGM", kEine},
    {"Achse", "Art_Achse", kEine},
    {"kreuzende_Bauwerke_o_baul_Anl", "Art_kreuzendes_Bauwerk", kEine},
    {"Profillinien", "Art_Profillinie", kEine},
    {"Spur_aus_Ausgangsdaten", "Art_Spur_aus_Ausgangsdaten", kEine},
    {"Geschwindigkeitsband", "Art_Geschwindigkeitsband", kEine},
    {"Sichtweiten", "Art_Sichtweiten", kEine},
};

// Property name -> object type name: the pair (type, property) asks the
// special treatment for a default.
constexpr Zeile kVorbelegungen[] = {
    {"Art", "Schutzgebiet", kEine},
    {"Art", "Strassenbaeume", kEine},
    {"Schutzstatus_Schutzgebiet", "Schutzgebiet", kEine},
    {"Baumgattung", "Baumgattung", kEine},
    {"Bestandsstatus", "Status_Eigenschaft", kEine},
    {"getrennt_verlaufende_Fahrbahn", "Abschnitt", kEine},
    {"Abschnitts_Astnummer", "Abschnitt_oder_Ast", kEine},
    {"Fahrstreifen_Gegenrichtung", "Anzahl_Fahrstreifen", kEine},
    {"Fahrstreifen_Richtung", "Anzahl_Fahrstreifen", kEine},
    {"Fahrstreifen_beide_Richtungen", "Anzahl_Fahrstreifen", kEine},
    {"Name", "Verwaltungsbezirk", kEine},
    {"Name", "Strassenbaudienststelle", kEine},
    {"Name", "Baudienststelle", kEine},
    {"Baulast_Strassenklasse", "Verwaltungsbezirk", kEine},
    {"Gemeinde_Funktion", "Verwaltungsbezirk", kEine},
    {"Kreisart", "Verwaltungsbezirk", kEine},
    {"Seitenarm", "Abschnitt", kEine},
    {"Funktion", "Funktion_des_Astes", kEine},
};

// A table's entries ordered by key, and a filter of its keys' digests: most
// names asked for have no entry, and the filter answers them at once.
struct Eintraege {
    // Filled by Baue and not changed afterwards, which is what lets Gib hand out pointers into it.
    // The names point at string literals and need no owner.
    std::vector<Migrationstabellen::Eintrag> liste;
    // The braces zero all 1024 bits (16 words of 64); Baue only sets bits, so one left over from
    // uninitialised memory would stay set.
    std::array<uint64_t, 16> filter{};
};

// Digest of a null-terminated name, used only for the filter. Each byte is mixed in by exclusive
// or and then multiplied, with the unsigned arithmetic wrapping at 32 bits. The pointer must not
// be null.
uint32_t Streuwert(char const* text)
{
    uint32_t h = 2166136261u;
    // The cast keeps a byte above 127 from being sign-extended where char is signed, so the digest
    // is the same on every platform.
    for (; *text; ++text)
        h = (h ^ static_cast<unsigned char>(*text)) * 16777619u;
    return h;
}

// False proves that no key has this digest. True only means that one may: different names can
// share a bit, so the caller still has to search the list.
bool Gefiltert(Eintraege const& e, uint32_t h)
{
    // Must be the same reduction as in Baue, or existing names would be turned away. For example,
    // a digest ending up at bit 130 is tested in word 2, bit 2.
    unsigned int const bit = h % 1024u;
    return (e.filter[bit / 64] & (uint64_t{1} << (bit % 64))) != 0;
}

// The entries in insertion order, then ordered by key; a stable order keeps
// equal keys as inserted.
template <std::size_t N>
Eintraege Baue(Zeile const (&zeilen)[N])
{
    Eintraege eintraege;
    auto& liste = eintraege.liste;
    // A row gives at most two entries, so the list does not reallocate while it is filled.
    liste.reserve(2 * N);
    for (Zeile const& z : zeilen) {
        liste.push_back({z.a, z.b});
        // The reverse goes in directly after the pair, so among equal keys the row order of the
        // table decides.
        if (z.beide)
            liste.push_back({z.b, z.a});
    }
    // For "Baudienststelle" among the object types, this keeps "Strassenbaudienststelle", the
    // reverse of an earlier row, ahead of "*". A plain sort could swap the two. The order is that
    // of strcmp, and the search in Gib must use the same one.
    std::stable_sort(liste.begin(), liste.end(),
                     [](auto const& x, auto const& y) { return std::strcmp(x.schluessel, y.schluessel) < 0; });
    // Every key sets its bit, and equal keys set the same one again, so the filter cannot miss a
    // name that is in the list.
    for (auto const& e : liste) {
        unsigned int const bit = Streuwert(e.schluessel) % 1024u;
        eintraege.filter[bit / 64] |= uint64_t{1} << (bit % 64);
    }
    return eintraege;
}

// The order of the initialisers is the order of the Tabelle values used as index: a table added or
// moved here needs the matching change in that enumeration. After construction the array is const,
// so readers need no lock.
std::array<Eintraege, 5> const& Tabellen()
{
    // A function-local static: the first use on any thread builds all five
    // at once, with or without the dataset lock.
    static std::array<Eintraege, 5> const tabellen{Baue(kObjektarten), Baue(kEigenschaften),
                                                   Baue(kSonderfaelle), Baue(kFachlicheBedeutung),
                                                   Baue(kVorbelegungen)};
    return tabellen;
}

} // namespace

// Finds all entries for a name as one contiguous range, first through the filter, then by binary
// search. The range points into the static tables and stays valid after the call. Asking the
// object types for "Teilabschnitt" finds nothing, because the rows naming it run one way only,
// towards it.
Migrationstabellen::Bereich Migrationstabellen::Gib(Tabelle tabelle, Text const& schluessel)
{
    // The array access is unchecked, so tabelle has to be one of the five tables.
    Eintraege const& eintraege = Tabellen()[tabelle];
    char const* gesucht = schluessel.c_str();
    Bereich bereich;
    // A name without an entry usually ends here, at the cost of one pass over its characters; the
    // range is returned as default-constructed.
    if (!Gefiltert(eintraege, Streuwert(gesucht)))
        return bereich;
    // The null partner in the search entry is harmless because the comparison looks at the keys
    // only.
    auto [von, bis] = std::equal_range(eintraege.liste.begin(), eintraege.liste.end(), Eintrag{gesucht, nullptr},
                                       [](Eintrag const& x, Eintrag const& y) {
                                           return std::strcmp(x.schluessel, y.schluessel) < 0;
                                       });
    // A name that passed the filter by a shared bit gives an empty result here. The end iterator
    // must not be dereferenced, so the pointers are taken only when something was found.
    if (von != bis) {
        bereich.anfang = &*von;
        // One past the last match, so anfang to ende can be walked like any half-open range.
        bereich.ende = bereich.anfang + (bis - von);
    }
    return bereich;
}

// Counts entries, not rows: a kBeide row counts twice. The seven one-way rows of
// kFachlicheBedeutung give 7.
unsigned int Migrationstabellen::GibAnzahl(Tabelle tabelle)
{
    return static_cast<unsigned int>(Tabellen()[tabelle].liste.size());
}

} // namespace Verdil
