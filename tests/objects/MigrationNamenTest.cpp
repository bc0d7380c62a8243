// Object types and properties under other names: the five name tables, the
// target type of a migrating object (found directly, through a table entry,
// or not at all), the partner type of a relation, and the property rename.
// An entry is a candidate the target version's catalogue confirms.

#include "objects/Migrationsprobe.h"
#include "objects/Migrationstabellen.h"

#include <array>
#include <functional>

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;
using T = Migrationstabellen;

namespace {

// Gathers what the table holds under one key, in the order Gib yields it. Repeated values stay in,
// so "Bezeichnung" gives three strings although two of them are the same, and a key without an
// entry gives an empty vector.
std::vector<std::string> Werte(T::Tabelle tabelle, char const* schluessel)
{
    std::vector<std::string> werte;
    // Taking each value into a std::string gives the result its own copy, and the comparison in
    // the test goes by content, not by pointer.
    for (T::Eintrag const& e : T::Gib(tabelle, Text(schluessel)))
        werte.push_back(e.wert);
    return werte;
}

// The sizes pin the tables as a whole, the sample keys pin the order within a key. The order
// matters because a migration tries the entries one after the other.
TEST(Migrationstabellen, HoldTheirEntriesWithEqualKeysInTheirOrder)
{
    // These numbers change with each entry added or removed. The samples below look at a few keys
    // and would not notice a lost entry elsewhere.
    EXPECT_EQ(T::GibAnzahl(T::UmbenennungenObjektart), 53u);
    EXPECT_EQ(T::GibAnzahl(T::UmbenennungenEigenschaft), 85u);
    EXPECT_EQ(T::GibAnzahl(T::SonderfaelleEigenschaft), 40u);
    EXPECT_EQ(T::GibAnzahl(T::UmbenennungenFachlicheBedeutung), 7u);
    EXPECT_EQ(T::GibAnzahl(T::VorbelegungenEigenschaft), 18u);
    // One lookup and its full expected answer. An empty list states that the key has no entry:
    // "Strassenpunkt_TA" leads to "Strassenpunkt", but "Strassenpunkt" as a key leads nowhere,
    // since an entry is found by its key and not by its value.
    struct Fall {
        T::Tabelle tabelle;
        char const* schluessel;
        std::vector<std::string> werte;
    } const faelle[] = {
        {T::UmbenennungenObjektart, "Baudienststelle", {"Strassenbaudienststelle", "*"}},
        {T::UmbenennungenObjektart, "Strassenpunkt_TA", {"Strassenpunkt"}},
        {T::UmbenennungenObjektart, "direct_position", {"direct_position"}},
        {T::UmbenennungenObjektart, "Strassenpunkt", {}},
        {T::UmbenennungenEigenschaft,
         "Kennung",
         {"Kennung_Staat", "Kennung_Bundesland", "Kennung_Regierungsbezirk", "Kennung_Kreis", "Kennung_Gemeinde",
          "Kennung_Ortsteil"}},
        {T::UmbenennungenEigenschaft, "Bezeichnung", {"Punktnummer", "Horizontkennzahl", "Horizontkennzahl"}},
        {T::UmbenennungenEigenschaft,
         "untersteht",
         {"untersteht_Land_Ministerium", "untersteht_Regierungspr_Landesamt", "untersteht_Amt"}},
        {T::UmbenennungenEigenschaft, "Knotenpunktform", {}},
        // Keys compare exactly.
        {T::UmbenennungenEigenschaft, "kennung", {}},
        {T::SonderfaelleEigenschaft, "auf_Abschnitt_oder_Ast", {"bei_Strassenpunkt", "auf_Abschnitt_oder_Ast"}},
        {T::SonderfaelleEigenschaft, "Station_von", {"beginnt_bei_SP", "beginnt_bei_Strassenelempkt"}},
        {T::UmbenennungenFachlicheBedeutung, "Achse", {"Art_Achse"}},
        {T::VorbelegungenEigenschaft, "Name", {"Verwaltungsbezirk", "Strassenbaudienststelle", "Baudienststelle"}},
        {T::VorbelegungenEigenschaft, "Art", {"Schutzgebiet", "Strassenbaeume"}},
    };
    // Whole vectors are compared, so a missing, extra or swapped value fails the row. EXPECT_EQ
    // lets the remaining rows run, and the key in the output tells which row failed.
    for (Fall const& fall : faelle)
        EXPECT_EQ(Werte(fall.tabelle, fall.schluessel), fall.werte) << fall.schluessel;
}

// The renames of "Migrationstest" between 1.015 and 2.016: a property found
// under its other name is reported whether it holds a value or not.
std::vector<std::string> Umbenannt(bool hinauf)
{
    // The 1.015 name stands first in each pair, the 2.016 name second. Several rows below take
    // their expected reports from here, so a further rename of this type between the two versions
    // needs its pair in this list.
    std::vector<std::array<char const*, 2>> const paare = {{{"Baulast_Dritter", "Baulasttraeger_Dritter"}},
                                                          {{"Funktion_des_Astes", "Tab_Funktion_des_Astes"}},
                                                          {{"hat_BAB_Knotennummer", "hat_BAB_Knotenpunkt_Nummer"}},
                                                          {{"hat_Strassenbaudienststelle", "hat_Baudienststelle"}},
                                                          {{"von_Hindernis", "ist_Hindernis"}}};
    std::vector<std::string> zeilen;
    // The direction swaps both the names and the version. The last pair reads "von_Hindernis ...
    // auf die Eigenschaft ist_Hindernis ... 2.016" upwards and "ist_Hindernis ... auf die
    // Eigenschaft von_Hindernis ... 1.015" downwards.
    for (auto const& [alt, neu] : paare)
        zeilen.push_back(std::string("Die Eigenschaft ") + (hinauf ? alt : neu) +
                         " für Objektart Migrationstest wird auf die Eigenschaft " + (hinauf ? neu : alt) +
                         " umgestellt in Version " + (hinauf ? "2.016" : "1.015"));
    // Only upwards: the type's other name has no entry back.
    if (hinauf)
        zeilen.push_back("Die Eigenschaft Knotenpunktsform für Objektart Migrationstest wird auf die Eigenschaft "
                         "Knotenpunktform umgestellt in Version 2.016");
    // Six lines upwards, five downwards. The missing one agrees with the table test above, where
    // the key "Knotenpunktform" has no property entry.
    return zeilen;
}

// An object of the type with the identifier, and nothing set.
std::function<void(Datenbestand*)> Eines(char const* art, char const* id = "X")
{
    // The lambda keeps the bare pointers and runs later, when the row is checked. Both strings
    // must live until then, as literals do; the c_str() of a temporary would dangle.
    return [art, id](Datenbestand* b) { Neu(b, art, id); };
}

TEST(MigrationNamen, TheTargetTypeIsFoundDirectlyOrThroughTheTable)
{
    // A version is written as major times 100 plus minor, so 216 is 2.016 and 115 is 1.015. After
    // the fill function come the objects expected in the target, as type and identifier, then the
    // expected property values, then the expected reports. The identifier X stays the same even
    // where the type changes, and a type without a counterpart leaves the list of objects empty.
    Schrittfall const faelle[] = {
        // Found directly; the defaults fill what the new version makes
        // mandatory, all but the level.
        {"same name",
         216,
         217,
         Eines("Verwaltungsbezirk"),
         {"Verwaltungsbezirk X", "Baulast_Strassenklasse Baulast_Strassenklasse.0", "Kreisart Kreisart.L"},
         {},
         {"Die Eigenschaft Baulast_Strassenklasse für Objektart Verwaltungsbezirk wird defaultiert in Version 2.017",
          "Die Eigenschaft Kreisart für Objektart Verwaltungsbezirk wird defaultiert in Version 2.017",
          "Die Eigenschaft Name für Objektart Verwaltungsbezirk wird defaultiert in Version 2.017",
          "Die Pflichteigenschaft Verwaltungsebene für Objektart Verwaltungsbezirk kann nicht defaultiert werden "
          "in Version 2.017"}},
        {"renamed up",
         115,
         216,
         Eines("Knotenpunktform"),
         {"Knotenpunktsform X"},
         {},
         {"Die Objektart Knotenpunktform wird auf die Objektart Knotenpunktsform umgestellt in Version 2.016"}},
        {"renamed down",
         216,
         115,
         Eines("Knotenpunktsform"),
         {"Knotenpunktform X"},
         {},
         {"Die Objektart Knotenpunktsform wird auf die Objektart Knotenpunktform umgestellt in Version 1.015"}},
        {"zero-point place",
         110,
         111,
         Eines("Nullpunktort"),
         {"Nullpunktsort X"},
         {},
         {"Die Objektart Nullpunktort wird auf die Objektart Nullpunktsort umgestellt in Version 1.011"}},
        {"old network point",
         111,
         112,
         Eines("Strassenpunkt_TA"),
         {"Strassenpunkt X"},
         {},
         {"Die Objektart Strassenpunkt_TA wird auf die Objektart Strassenpunkt umgestellt in Version 1.012"}},
        {"old network section",
         111,
         112,
         Eines("Teilabschnitt_SO"),
         {"Teilabschnitt X"},
         {},
         {"Die Objektart Teilabschnitt_SO wird auf die Objektart Teilabschnitt umgestellt in Version 1.012"}},
        {"point of the terrain model",
         115,
         216,
         Eines("DGM_Punkt"),
         {"allgemeines_Punktobjekt X"},
         {},
         {"Die Objektart DGM_Punkt wird auf die Objektart allgemeines_Punktobjekt umgestellt in Version 2.016"}},
        // The merge gives the office its kind.
        {"office merged",
         216,
         217,
         Eines("Amt"),
         {"Baudienststelle X", "Art_Baudienststelle Art_Baudienststelle.04"},
         {},
         {"Die Objektart Amt wird auf die Objektart Baudienststelle umgestellt in Version 2.017",
          "Die Eigenschaft untersteht_Regierungspr_Landesamt für Objektart Amt wird auf die Eigenschaft "
          "untersteht umgestellt in Version 2.017",
          "Die Eigenschaft Art_Baudienststelle für Objektart Baudienststelle wird defaultiert in Version 2.017"}},
        // Its entry to itself is never needed while the type exists.
        {"every version", 115, 216, Eines("direct_position"), {"direct_position X"}, {}, {
             "Die Pflichteigenschaft Koordinate für Objektart direct_position kann nicht defaultiert werden in "
             "Version 2.016"}},
        {"no counterpart",
         114,
         115,
         Eines("Auslaufend"),
         {},
         {},
         {"Die Objektart Auslaufend ist nicht instanzierbar in Version 1.015"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

TEST(MigrationNamen, PropertiesAreFoundUnderTheirOtherNames)
{
    // Each expected value names the object, the property under its target name, and the content:
    // texts in quotes, a partner by its bare identifier. The order of table entries decides
    // "second of three": "Bezeichnung" lists Punktnummer, then Horizontkennzahl twice. Horizont
    // takes the first of these it has in 1.015, which is the second entry. The renames of its two
    // unset properties are reported as well.
    Schrittfall const faelle[] = {
        {"one entry each way",
         115,
         216,
         [](Datenbestand* b) { Setze<Text>(Neu(b, "Migrationstest", "M"), "von_Hindernis", Text("h")); },
         {"Migrationstest M"},
         {{{"M", "ist_Hindernis", "\"h\""}}},
         Umbenannt(true)},
        {"and back",
         216,
         115,
         [](Datenbestand* b) { Setze<Text>(Neu(b, "Migrationstest", "M"), "ist_Hindernis", Text("h")); },
         {"Migrationstest M"},
         {{{"M", "von_Hindernis", "\"h\""}}},
         Umbenannt(false)},
        {"office key up",
         114,
         115,
         [](Datenbestand* b) { Setze<Text>(Neu(b, "Amt", "A"), "Schluessel_Amt", Text("07")); },
         {"Amt A"},
         {{{"A", "Schluessel", "\"07\""}}, {{"A", "Name", "\"<fehlt>\""}}},
         {"Die Eigenschaft Schluessel_Amt für Objektart Amt wird auf die Eigenschaft Schluessel umgestellt in "
          "Version 1.015",
          "Die Eigenschaft Name für Objektart Amt wird defaultiert in Version 1.015"}},
        // Three entries under the key; the office's own comes third.
        {"office key down",
         115,
         114,
         [](Datenbestand* b) { Setze<Text>(Neu(b, "Amt", "A"), "Schluessel", Text("07")); },
         {"Amt A"},
         {{{"A", "Schluessel_Amt", "\"07\""}}},
         {"Die Eigenschaft Schluessel für Objektart Amt wird auf die Eigenschaft Schluessel_Amt umgestellt in "
          "Version 1.014",
          "Die Eigenschaft Name für Objektart Amt wird defaultiert in Version 1.014"}},
        // The first entry whose property the target type has.
        {"second of three",
         216,
         115,
         [](Datenbestand* b) { Setze<Text>(Neu(b, "Horizont", "H"), "Bezeichnung", Text("B")); },
         {"Horizont H"},
         {{{"H", "Horizontkennzahl", "\"B\""}}},
         {"Die Eigenschaft Bezeichnung für Objektart Horizont wird auf die Eigenschaft Horizontkennzahl "
          "umgestellt in Version 1.015",
          "Die Eigenschaft Art_des_Horizonts für Objektart Horizont wird auf die Eigenschaft Art umgestellt in "
          "Version 1.015",
          "Die Eigenschaft oberer_Horizont_zu_Volumen für Objektart Horizont wird auf die Eigenschaft "
          "oberer_Horizont_zu_Vokumen umgestellt in Version 1.015"}},
        // A renamed relation to a renamed type: the partner is carried too.
        {"renamed relation and partner",
         115,
         216,
         [](Datenbestand* b) {
             // The partner is created first because the relation needs its pointer. It lies in the
             // same dataset and so migrates along with the object that refers to it.
             Fachobjekt* k = Neu(b, "BAB_Knotennummer", "K");
             // The relation is set under its 1.015 name. Two renames have to work together here,
             // that of the relation and that of the partner's type, and K must still be the
             // partner afterwards. The type adds one report to the six of the properties.
             Verbinde(Neu(b, "Migrationstest", "M"), "hat_BAB_Knotennummer", {k});
         },
         {"BAB_Knotenpunkt_Nummer K", "Migrationstest M"},
         {{{"M", "hat_BAB_Knotenpunkt_Nummer", "K"}}},
         Und(Umbenannt(true), {"Die Objektart BAB_Knotennummer wird auf die Objektart BAB_Knotenpunkt_Nummer "
                               "umgestellt in Version 2.016"})},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

TEST(MigrationNamen, ARelationWhosePartnerTypeIsGoneIsNotCarried)
{
    // The object M survives with its relation empty. Two reports name the same type: the row "no
    // counterpart" above migrates such an object alone over the same step and expects just "nicht
    // instanzierbar", so "nicht konfiguriert" comes in with the relation. No property renames are
    // expected, since those of this type lie between 1.015 and 2.016.
    Schrittfall const fall{"partner type gone",
                           114,
                           115,
                           [](Datenbestand* b) {
                               Fachobjekt* a = Neu(b, "Auslaufend", "A");
                               // The relation needs a real partner in the source. Had it been
                               // empty from the start, the expected "-" would prove nothing about
                               // the migration.
                               Verbinde(Neu(b, "Migrationstest", "M"), "Verweis", {a});
                           },
                           {"Migrationstest M"},
                           {{{"M", "Verweis", "-"}}},
                           {"Die Objektart Auslaufend ist nicht instanzierbar in Version 1.015",
                            "Die Objektart Auslaufend ist nicht konfiguriert in Version 1.015"}};
    Pruefe(fall);
}

} // namespace
