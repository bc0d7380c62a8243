// The reference system of a position in its four forms: texts up to 1.014,
// two key-table entries in 1.015, one entry in 2.016, and from 2.017 an
// object that refers to the entries of its horizontal and height systems.

#include "Koordinate.h"
#include "Menge.h"
#include "objects/Migrationsprobe.h"
#include "support/KatalogPruefer.h"

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

// A position with its two coordinates.
Fachobjekt* Lage(Datenbestand* b, char const* id)
{
    // The test gets a plain pointer and never releases it: the object is made in the dataset b,
    // and the helpers here pass it on in the same way.
    Fachobjekt* p = Neu(b, "direct_position", id);
    // Both numbers go into one list value under the single property "Koordinate", so the order of
    // the two calls is part of the value. The Halter keeps the list only for the length of this
    // function.
    Halter<AnyType> zahlen(AnyType::Erzeuge(true));
    zahlen->FuegeHinzu<double>(3500000.0);
    zahlen->FuegeHinzu<double>(5400000.0);
    p->Setze(Text("Koordinate"), zahlen.get());
    return p;
}

// The identifier and the key are separate things here. Source entries carry short identifiers such
// as "S" or "E", while the entries a migration makes are expected under table name, dot and key,
// such as "Koordinatenreferenzsystem_2D.300". An expected identifier in that form therefore shows
// that the entry was made by the step and not copied from the source.
Fachobjekt* Systemeintrag(Datenbestand* b, char const* tabelle, char const* id, char const* kennung,
                          char const* langtext)
{
    Fachobjekt* e = Neu(b, tabelle, id);
    Setze<Text>(e, "Kennung", Text(kennung));
    // A null long text leaves the property unset, which is not the same as setting it to an empty
    // text.
    if (langtext)
        Setze<Text>(e, "Langtext", Text(langtext));
    return e;
}

TEST(MigrationBezugssysteme, TextsBecomeEntriesOfTheirTablesAndBack)
{
    // A row holds its label, the source and target version, the builder of the source data, the
    // objects expected in the target, expected property values and expected messages. A version is
    // the major number times 100 plus the minor one, so 115 is what the messages call 1.015. A
    // path such as "P/in_pos_ref_system" follows the relation from P and reads the property on the
    // partner.
    Schrittfall const faelle[] = {
        // Cases 27 and 29: compared without regard to case and surrounding
        // blanks; a new entry keeps the name in upper case.
        {"texts to entries",
         114,
         115,
         [](Datenbestand* b) {
             // " dhdn " is matched as "DHDN", which has key 1 in its table, so the entry is
             // geodaetisches_Datum.1. "lat-lon-H" is matched as "LAT-LON-H" with key 9 and gives
             // Koordinatensystem.9.
             Fachobjekt* p = Lage(b, "P");
             Setze<Text>(p, "in_pos_ref_system", Text(" dhdn "));
             Setze<Text>(p, "in_coordinate_system", Text("lat-lon-H"));
         },
         {"direct_position P", "geodaetisches_Datum geodaetisches_Datum.1",
          "Koordinatensystem Koordinatensystem.9"},
         {{{"P", "in_pos_ref_system", "->geodaetisches_Datum.1;"}},
          {{"P/in_pos_ref_system", "Langtext", "\"DHDN\""}},
          {{"P/in_coordinate_system", "Kennung", "\"9\""}},
          {{"P/in_coordinate_system", "Langtext", "\"LAT-LON-H\""}}},
         {ZurRelation("in_pos_ref_system", "direct_position", "1.015"),
          ZurRelation("in_coordinate_system", "direct_position", "1.015")}},
        // A name outside the tables has no entry: the value is reported.
        {"unknown name",
         114,
         115,
         [](Datenbestand* b) { Setze<Text>(Lage(b, "P"), "in_coordinate_system", Text("GK3")); },
         {"direct_position P"},
         {{{"P", "in_coordinate_system", "-"}}},
         {"Die Eigenschaft direct_position:in_coordinate_system wird zu einer Relation in Version 1.015 für "
          "Objektart direct_position. Der vorliegende Wert \"\"GK3\"\" kann nicht übernommen werden."}},
        // Cases 28 and 30: a key of the table gives its name, any other key
        // itself.
        {"entries to texts",
         115,
         114,
         [](Datenbestand* b) {
             // The entries themselves cannot exist in 1.014, so the position is the sole object
             // expected in the target and all that is left of them is the text on it.
             Fachobjekt* p = Lage(b, "P");
             Verbinde(p, "in_pos_ref_system", {Systemeintrag(b, "geodaetisches_Datum", "D", "1", "DHDN")});
             // Key 11 is not in the table, so the text becomes "11". The entry's own long text
             // "fremd" is not used as a substitute, and neither is its identifier "K".
             Verbinde(p, "in_coordinate_system", {Systemeintrag(b, "Koordinatensystem", "K", "11", "fremd")});
         },
         {"direct_position P"},
         {{{"P", "in_pos_ref_system", "\"DHDN\""}}, {{"P", "in_coordinate_system", "\"11\""}}},
         {ZumAttribut("in_pos_ref_system", "direct_position", "1.014"),
          ZumAttribut("in_coordinate_system", "direct_position", "1.014"),
          "Die Objektart geodaetisches_Datum ist nicht instanzierbar in Version 1.014",
          "Die Objektart Koordinatensystem ist nicht instanzierbar in Version 1.014"}},
    };
    // The builders capture nothing and work only on the dataset handed to them, so a row can be
    // added or moved without touching the others.
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

// One relation is split into two here, yet the expected messages name only in_coordinate_system as
// the new property. The datum turns up in the values and not in a message of its own.
TEST(MigrationBezugssysteme, TheSystemOf2016BecomesDatumAndCoordinateSystem)
{
    // Case 31: the long text names the system; the datum is set on the
    // position, the coordinate system is the value.
    Schrittfall const fall{
        "reference system to datum and coordinate system",
        216,
        115,
        [](Datenbestand* b) {
            // "DE_42-83_3GK4" is taken apart at the underscores: "42-83" is the datum with key 2,
            // "3GK4" the coordinate system with key 3, and the leading "DE" is in neither result.
            // The key 734 does not show up in the target either.
            Verbinde(Lage(b, "P"), "in_coord_ref_system",
                     {Systemeintrag(b, "Koordinatenreferenzsystem", "S", "734", "DE_42-83_3GK4")});
        },
        {"direct_position P", "geodaetisches_Datum geodaetisches_Datum.2",
         "Koordinatensystem Koordinatensystem.3"},
        {{{"P", "in_pos_ref_system", "->geodaetisches_Datum.2;"}},
         {{"P/in_pos_ref_system", "Langtext", "\"42-83\""}},
         {{"P", "in_coordinate_system", "->Koordinatensystem.3;"}},
         {{"P/in_coordinate_system", "Langtext", "\"3GK4\""}}},
        {"Die Eigenschaft in_coord_ref_system für Objektart direct_position wird auf die Eigenschaft "
         "in_coordinate_system umgestellt in Version 1.015",
         "Die Objektart Koordinatenreferenzsystem ist nicht instanzierbar in Version 1.015",
         "Die Geometrie für Objektart direct_position wird nicht umgestellt beim Übergang in Version 1.015"}};
    Pruefe(fall);
}

// The property keeps its name in this step, so the same name stands on both sides of the message.
// A move to another property is worded "umgestellt" instead of "angepasst". The version is
// inserted as given, so callers must pass the three-digit form, such as "2.017".
std::string AngepasstKrs(std::string const& version)
{
    return "Die Eigenschaft in_coord_ref_system für Objektart direct_position wird auf die Eigenschaft "
           "in_coord_ref_system angepasst in Version " +
        version;
}

// The 2.016 table's entries go on as objects of the 2.017 type of that name,
// which has no key or long text.
std::vector<std::string> const kEintragAlsObjekt = {
    "Die Eigenschaft Koordinatenreferenzsystem:Kennung ist undefiniert in Version 2.017 für Objektart "
    "Koordinatenreferenzsystem",
    "Die Eigenschaft Koordinatenreferenzsystem:Langtext ist undefiniert in Version 2.017 für Objektart "
    "Koordinatenreferenzsystem"};

// The same type name means a table entry in 2.016 and an object with relations in 2.017. That is
// why the source entry S also arrives in the target as an object of its own, beside the ones made
// for the positions, and why both of its old properties are reported as undefined.
TEST(MigrationBezugssysteme, TheEntryOf2016BecomesAnObjectOf2017AndBack)
{
    Schrittfall const faelle[] = {
        // Case 32: one object per position, one shared entry of the 2D table.
        {"two positions, one system",
         216,
         217,
         [](Datenbestand* b) {
             // Both positions point to the same entry S. The target must hold two new objects, one
             // for each position, but a single 2D entry with key 300 that both refer to. The
             // message about the adapted property is listed once although two positions carry it.
             Fachobjekt* s = Systemeintrag(b, "Koordinatenreferenzsystem", "S", "300", "DE_DHDN_3GK3");
             Verbinde(Lage(b, "P1"), "in_coord_ref_system", {s});
             Verbinde(Lage(b, "P2"), "in_coord_ref_system", {s});
         },
         {"direct_position P1", "direct_position P2", "Koordinatenreferenzsystem S",
          "Koordinatenreferenzsystem Koordinatenreferenzsystem:*",
          "Koordinatenreferenzsystem Koordinatenreferenzsystem:*",
          "Koordinatenreferenzsystem_2D Koordinatenreferenzsystem_2D.300"},
         {{{"P1/in_coord_ref_system", "System_2D", "->Koordinatenreferenzsystem_2D.300;"}},
          {{"P2/in_coord_ref_system", "System_2D", "->Koordinatenreferenzsystem_2D.300;"}},
          {{"P2/in_coord_ref_system", "System_Hoehe", "-"}},
          {{"P1/in_coord_ref_system/System_2D", "Langtext", "\"DE_DHDN_3GK3\""}}},
         Und(kEintragAlsObjekt, {AngepasstKrs("2.017")})},
        // A geographic system is three-dimensional.
        {"3D system",
         216,
         217,
         [](Datenbestand* b) {
             // The entry with key 100 must end up under System_3D, with System_2D left unset.
             // Checking both relations catches a system that is put under the wrong one or under
             // both.
             Verbinde(Lage(b, "P"), "in_coord_ref_system",
                      {Systemeintrag(b, "Koordinatenreferenzsystem", "S", "100", "WGS84_X-Y-Z")});
         },
         {"direct_position P", "Koordinatenreferenzsystem S",
          "Koordinatenreferenzsystem Koordinatenreferenzsystem:*",
          "Koordinatenreferenzsystem_3D Koordinatenreferenzsystem_3D.100"},
         {{{"P/in_coord_ref_system", "System_3D", "->Koordinatenreferenzsystem_3D.100;"}},
          {{"P/in_coord_ref_system", "System_2D", "-"}}},
         Und(kEintragAlsObjekt, {AngepasstKrs("2.017")})},
        // Case 33: the horizontal entry's key and long text, 3D where 2D is
        // unset.
        {"back to 2016",
         217,
         216,
         [](Datenbestand* b) {
             // K has no System_2D, so the 3D entry supplies the values: key 110 gives the
             // identifier Koordinatenreferenzsystem.110, and the long text goes along. K itself
             // also comes over because its type name exists in 2.016, while its relation System_3D
             // and the type of E do not and are reported.
             Fachobjekt* k = Neu(b, "Koordinatenreferenzsystem", "K");
             Verbinde(k, "System_3D",
                      {Systemeintrag(b, "Koordinatenreferenzsystem_3D", "E", "110", "ETRS89_Lat-Lon-h")});
             Verbinde(Lage(b, "P"), "in_coord_ref_system", {k});
         },
         {"direct_position P", "Koordinatenreferenzsystem K",
          "Koordinatenreferenzsystem Koordinatenreferenzsystem.110"},
         {{{"P", "in_coord_ref_system", "->Koordinatenreferenzsystem.110;"}},
          {{"P/in_coord_ref_system", "Langtext", "\"ETRS89_Lat-Lon-h\""}}},
         {AngepasstKrs("2.016"),
          "Die Eigenschaft Koordinatenreferenzsystem:System_3D ist undefiniert in Version 2.016 für "
          "Objektart "
          "Koordinatenreferenzsystem",
          "Die Objektart Koordinatenreferenzsystem_3D ist nicht instanzierbar in Version 2.016"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

// Case 32 reads the source position's height system (a position of 2.017
// holds one); only a position has a coordinate to read.
TEST(MigrationBezugssysteme, TheHeightSystemOfThePositionGetsItsEntry)
{
    // Source and target have the same version because no migration runs here. The test calls the
    // special treatment directly, which lets it choose a source object that is not a position.
    Halter<Version> v17 = V(2, 17);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v17.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v17.get()));
    Fachobjekt* k = Neu(quelle.get(), "Koordinatenreferenzsystem", "K");
    // Single relations: the position's reader reads no set.
    Setze<Fachobjekt*>(
        k, "System_Hoehe",
        Systemeintrag(quelle.get(), "Koordinatenreferenzsystem_Hoehe", "H", "1600", "DE_DHHN92_NH"));
    Fachobjekt* lage = Lage(quelle.get(), "P");
    Setze<Fachobjekt*>(lage, "in_coord_ref_system", k);
    // This 2D entry is not linked to K. It goes in as the value, so System_2D in the result can
    // come only from the argument and System_Hoehe only from the source position.
    Fachobjekt* eintrag =
        Systemeintrag(quelle.get(), "Koordinatenreferenzsystem_2D", "E", "300", "DE_DHDN_3GK3");
    struct Fall {
        Fachobjekt* quelle;
        char const* hoehe; // the entry's identifier, or "-"
    } const faelle[] = {{lage, "Koordinatenreferenzsystem_Hoehe.1600"},
                        {Neu(quelle.get(), "Migrationstest", "M"), "-"}};
    // The second source object has no position to read. It must still get a system with the 2D
    // entry, just without a height system.
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.hoehe);
        // Both rows write into the same target dataset, so each needs a position with its own
        // identifier.
        Fachobjekt* zielobjekt = Lage(ziel.get(), fall.quelle == lage ? "Z1" : "Z2");
        // The value works in both directions: it goes in holding the 2D entry and comes out
        // holding the new system object, which is read from it below.
        Halter<AnyType> wert(AnyType::Erzeuge<Fachobjekt*>(eintrag));
        // Starting with false makes sure that the true expected below was set by the call.
        bool uebernehmen = false;
        Text const name("in_coord_ref_system");
        // The property has the same name in source and target, so one text serves for both
        // arguments.
        Eigenschaft const* p =
            FachobjektZugriff::Sonderbehandlung(fall.quelle, zielobjekt, name, name, *wert, uebernehmen);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(uebernehmen);
        Fachobjekt const* system = wert->Gib<Fachobjekt*>();
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(Partner(system, "System_2D"), std::vector<std::string>{"Koordinatenreferenzsystem_2D.300"});
        std::vector<std::string> const hoehe = Partner(system, "System_Hoehe");
        // An empty partner list is turned into "-" before the comparison, so both rows compare
        // plain texts and the first element is not read from an empty list.
        EXPECT_EQ(hoehe.empty() ? std::string("-") : hoehe[0], fall.hoehe);
    }
}

// Up from 1.014 the system reaches 1.015 as entries; 2.016 has no form for
// them and says so. Down from 2.017 every form is carried to the texts.
TEST(MigrationBezugssysteme, TheChainFrom1014To2017)
{
    Halter<Version> v14 = V(1, 14), v17 = V(2, 17);
    {
        // The block ends the life of the first recording and its datasets before the way down
        // starts, so the counts of the two directions cannot mix.
        Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v14.get()));
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v17.get()));
        Fachobjekt* p = Lage(quelle.get(), "P");
        Setze<Text>(p, "in_pos_ref_system", Text("DHDN"));
        Setze<Text>(p, "in_coordinate_system", Text("3GK3"));
        Mitschrift m;
        // Only the two end versions are given, but the steps between them run one by one: the
        // messages counted below come from 1.015 and 2.016.
        Datenbestand::Migriere(quelle.get(), v17.get(), ziel.get());
        Fachobjekt const* z = ziel->Suche(Text("P"));
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(Wert(z, "in_coord_ref_system"), "-");
        EXPECT_EQ(Anzahl(m, ZurRelation("in_pos_ref_system", "direct_position", "1.015")), 1);
        EXPECT_EQ(Anzahl(m,
                         "Die Eigenschaft direct_position:in_pos_ref_system ist undefiniert in Version 2.016 "
                         "für Objektart direct_position"),
                  1);
        EXPECT_EQ(
            Anzahl(m,
                   "Die Eigenschaft direct_position:in_coordinate_system ist undefiniert in Version 2.016 "
                   "für Objektart direct_position"),
            1);
    }
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v17.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v14.get()));
    // The way down: K with its 2D entry becomes one entry with key 300 in 2.016, its long text
    // "DE_DHDN_3GK3" is split into DHDN and 3GK3 in 1.015, and these two end as the texts of
    // 1.014.
    Fachobjekt* k = Neu(quelle.get(), "Koordinatenreferenzsystem", "K");
    Verbinde(k, "System_2D",
             {Systemeintrag(quelle.get(), "Koordinatenreferenzsystem_2D", "E", "300", "DE_DHDN_3GK3")});
    Verbinde(Lage(quelle.get(), "P"), "in_coord_ref_system", {k});
    Mitschrift m;
    Datenbestand::Migriere(quelle.get(), v14.get(), ziel.get());
    Fachobjekt const* z = ziel->Suche(Text("P"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(Wert(z, "in_pos_ref_system"), "\"DHDN\"");
    EXPECT_EQ(Wert(z, "in_coordinate_system"), "\"3GK3\"");
    // The loop looks for exactly one message from each conversion and ignores others. The literal
    // is wrapped in std::string because the elements of a braced list in a range-based for must
    // share one type.
    for (std::string const& schritt :
         {AngepasstKrs("2.016"),
          std::string(
              "Die Eigenschaft in_coord_ref_system für Objektart direct_position wird auf die Eigenschaft "
              "in_coordinate_system umgestellt in Version 1.015"),
          ZumAttribut("in_pos_ref_system", "direct_position", "1.014"),
          ZumAttribut("in_coordinate_system", "direct_position", "1.014")})
        EXPECT_EQ(Anzahl(m, schritt), 1) << schritt;
}

} // namespace
