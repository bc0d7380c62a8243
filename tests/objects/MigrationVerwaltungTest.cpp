// Districts and road offices: six types each that one type replaces, merged
// upwards with the level or kind as a key object of the target dataset, split
// downwards by the code of that key object.

#include "objects/Migrationsprobe.h"
#include "support/KatalogPruefer.h"

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

// An entry of the key table with its key and long text.
Fachobjekt* Eintrag(Datenbestand* b, char const* tabelle, char const* id, char const* kennung,
                    char const* langtext)
{
    // The identifier and the key are independent arguments. The merge rows use matching pairs such
    // as "Kreisart.S" with "S", while the split rows use "E" with "5", so there only the key can
    // tell what the entry stands for.
    Fachobjekt* e = Neu(b, tabelle, id);
    Setze<Text>(e, "Kennung", Text(kennung));
    Setze<Text>(e, "Langtext", Text(langtext));
    return e;
}

// The line written when an object changes its type, in either direction: "von" is the type in the
// source, "nach" the one in the target, and the version is the target's. A merge of a state gives
// "Staat", "Verwaltungsbezirk", "2.016"; the split back gives "Verwaltungsbezirk", "Staat",
// "1.015".
std::string ArtUmgestellt(std::string const& von, std::string const& nach, std::string const& version)
{
    return "Die Objektart " + von + " wird auf die Objektart " + nach + " umgestellt in Version " + version;
}

// What a district of the type merged into 2.016 reports besides its own
// lines: its level, and the defaults of the merged type's mandatory
// properties that the source type holds unset.
std::vector<std::string> Bezirksmeldungen(std::string const& art, std::vector<std::string> eigene)
{
    // The level's line names the merged type, while the other two name the source type passed in.
    // The default of "Kreisart" is left to the callers, because a district that brings its own
    // kind does not get one.
    return Und(eigene,
               {Defaultiert("Verwaltungsebene", "Verwaltungsbezirk", "2.016"),
                Defaultiert("Baulast_Strassenklasse", art, "2.016"), Defaultiert("Name", art, "2.016")});
}

// The district types of 1.015 reach the key-table properties of the merged
// type through their abstract base; the first lookup copies one into the
// type, which then carries it as its own (a split into the type looks them
// up). Done first, so that the rows below see the same types whatever ran
// before.
void Erbe()
{
    // The effect of the lookups has to outlast this hold on the version: the callers open 1.015
    // again and rely on the types being changed already. The types are thus state that the tests
    // share.
    Halter<Version> v15 = V(1, 15);
    for (char const* art :
         {"Staat", "Bundesland", "Regierungsbezirk", "Kreis_kreisfreie_Stadt", "Gemeindebezirk", "Ortsteil"})
        for (char const* name : {"Baulast_Strassenklasse", "Gemeinde_Funktion", "Kreisart"}) {
            unsigned int index = 0;
            // The result and the index are dropped; the call is made only for what it does to the
            // type. Repeating it in a second test adds nothing, since only the first lookup
            // copies.
            Objektart::Gib(Text(art), v15.get())->FindeEigenschaft(Text(name), index);
        }
}

// Merges from 1.015 to 2.016. The source type alone settles the level, except for
// "Kreis_kreisfreie_Stadt", where the long text of the kind chooses between code 5 and code 4. The
// key object's identifier ends in the level's name, not in its code: "Verwaltungsebene.Landkreis"
// has the key "4".
TEST(MigrationBezirke, AMergedDistrictGetsItsLevelFromItsType)
{
    // Needed for a merge as well: the expected lines include defaults for properties that the
    // source type itself holds, and it holds them only once a lookup has copied them. Without this
    // call the outcome would depend on the tests that ran earlier.
    Erbe();
    // The type and the renamed properties of a district.
    std::vector<std::string> const kreis = {
        ArtUmgestellt("Kreis_kreisfreie_Stadt", "Verwaltungsbezirk", "2.016"),
        Umgestellt("Kennung_Kreis", "Kreis_kreisfreie_Stadt", "Kennung", "2.016"),
        Umgestellt("ist_in_Regierungsbezirk", "Kreis_kreisfreie_Stadt", "liegt_in_Verwaltungsbezirk",
                   "2.016"),
        Umgestellt("enthaelt_Gemeindebezirk", "Kreis_kreisfreie_Stadt", "umfasst_Verwaltungsbezirk",
                   "2.016")};
    // A row gives the versions as numbers (115 is 1.015, 216 is 2.016), the filling of the source,
    // the objects expected in the target as type and identifier, the expected values, and the
    // expected lines. A path such as "S/Verwaltungsebene" follows the reference from S to its key
    // object; "->" marks a reference and quotes mark a text.
    Schrittfall const faelle[] = {
        {"state",
         115,
         216,
         [](Datenbestand* b) { Setze<Text>(Neu(b, "Staat", "S"), "Kennung_Staat", Text("DE")); },
         {"Verwaltungsbezirk S", "Verwaltungsebene Verwaltungsebene.Staat",
          "Baulast_Strassenklasse Baulast_Strassenklasse.0", "Kreisart Kreisart.L"},
         {{{"S", "Kennung", "\"DE\""}},
          {{"S", "Verwaltungsebene", "->Verwaltungsebene.Staat;"}},
          {{"S/Verwaltungsebene", "Kennung", "\"1\""}},
          {{"S/Verwaltungsebene", "Langtext", "\"Staat\""}}},
         Bezirksmeldungen(
             "Staat",
             {ArtUmgestellt("Staat", "Verwaltungsbezirk", "2.016"),
              Umgestellt("Kennung_Staat", "Staat", "Kennung", "2.016"),
              Umgestellt("enthaelt_Bundeslaender", "Staat", "umfasst_Verwaltungsbezirk", "2.016"),
              Defaultiert("Kreisart", "Staat", "2.016")})},
        // Two city districts share one key object, told by the long text of
        // their kind "Stadtkreis".
        {"city districts",
         115,
         216,
         [](Datenbestand* b) {
             // The entry both decides the level and is carried over under its own identifier. Both
             // districts therefore have a kind, so the row expects neither the default entry
             // "Kreisart.L" nor its line, unlike the row without a kind.
             Fachobjekt* stadt = Eintrag(b, "Kreisart", "Kreisart.S", "S", "Stadtkreis");
             Verbinde(Neu(b, "Kreis_kreisfreie_Stadt", "K1"), "Kreisart", {stadt});
             Verbinde(Neu(b, "Kreis_kreisfreie_Stadt", "K2"), "Kreisart", {stadt});
         },
         {"Verwaltungsbezirk K1", "Verwaltungsbezirk K2", "Kreisart Kreisart.S",
          "Verwaltungsebene Verwaltungsebene.kreisfreie Stadt",
          "Baulast_Strassenklasse Baulast_Strassenklasse.0"},
         {{{"K1", "Verwaltungsebene", "->Verwaltungsebene.kreisfreie Stadt;"}},
          {{"K2", "Verwaltungsebene", "->Verwaltungsebene.kreisfreie Stadt;"}},
          {{"K2/Verwaltungsebene", "Kennung", "\"5\""}},
          {{"K2", "Kreisart", "->Kreisart.S;"}}},
         Bezirksmeldungen("Kreis_kreisfreie_Stadt", kreis)},
        // Without a kind, a district is a "Landkreis".
        {"district without kind",
         115,
         216,
         [](Datenbestand* b) { Neu(b, "Kreis_kreisfreie_Stadt", "K"); },
         {"Verwaltungsbezirk K", "Verwaltungsebene Verwaltungsebene.Landkreis",
          "Baulast_Strassenklasse Baulast_Strassenklasse.0", "Kreisart Kreisart.L"},
         {{{"K/Verwaltungsebene", "Kennung", "\"4\""}},
          {{"K/Verwaltungsebene", "Langtext", "\"Landkreis\""}}},
         Bezirksmeldungen("Kreis_kreisfreie_Stadt",
                          Und(kreis, {Defaultiert("Kreisart", "Kreis_kreisfreie_Stadt", "2.016")}))},
        {"municipality",
         115,
         216,
         [](Datenbestand* b) { Neu(b, "Gemeindebezirk", "G"); },
         {"Verwaltungsbezirk G", "Verwaltungsebene Verwaltungsebene.Gemeinde",
          "Baulast_Strassenklasse Baulast_Strassenklasse.0", "Kreisart Kreisart.L"},
         {{{"G/Verwaltungsebene", "Kennung", "\"6\""}}},
         Bezirksmeldungen(
             "Gemeindebezirk",
             {ArtUmgestellt("Gemeindebezirk", "Verwaltungsbezirk", "2.016"),
              Umgestellt("Kennung_Gemeinde", "Gemeindebezirk", "Kennung", "2.016"),
              Umgestellt("ist_in_Kreis_kreisfreie_Stadt", "Gemeindebezirk", "liegt_in_Verwaltungsbezirk",
                         "2.016"),
              Umgestellt("enthaelt_Ortsteil", "Gemeindebezirk", "umfasst_Verwaltungsbezirk", "2.016"),
              Defaultiert("Kreisart", "Gemeindebezirk", "2.016")})},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

// A reference object carries its identifier and nothing else: no level.
TEST(MigrationBezirke, AMergedReferenceGetsNoLevel)
{
    Halter<Version> v15 = V(1, 15), v16 = V(2, 16);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v15.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v16.get()));
    // The flag has to be set before the migration, which reads it to leave the level out. The type
    // still changes from "Ortsteil" to "Verwaltungsbezirk", as it would for a full object.
    FachobjektZugriff::SetzeFlagge(Neu(quelle.get(), "Ortsteil", "O"), Fachobjekt::kReferenz, true);
    Datenbestand::Migriere(quelle.get(), v16.get(), ziel.get());
    // The list covers the whole target dataset, so it also shows that no key object was left over:
    // neither a level nor the entry "Baulast_Strassenklasse.0" that full districts bring with
    // them.
    EXPECT_EQ(Objekte(ziel.get()), std::vector<std::string>{"Verwaltungsbezirk O"});
    EXPECT_EQ(Wert(ziel->Suche(Text("O")), "Verwaltungsebene"), "-");
}

// Fills the source with one district "V". A null level means that no level entry exists at all,
// which differs from an entry whose code matches no type.
std::function<void(Datenbestand*)> Bezirk(char const* ebene)
{
    // The lambda copies the pointer, not the characters, so the text must live until the row is
    // run. The callers pass string literals or null, which meet this.
    return [ebene](Datenbestand* b) {
        Fachobjekt* v = Neu(b, "Verwaltungsbezirk", "V");
        Setze<Text>(v, "Kennung", Text("12345"));
        // The long text is deliberately meaningless: if the split went by the text instead of the
        // code, no row would find its type.
        if (ebene)
            Verbinde(v, "Verwaltungsebene", {Eintrag(b, "Verwaltungsebene", "E", ebene, "irgendeine")});
    };
}

// The reverse of the merge, from 2.016 to 1.015: code "5" gives "Kreis_kreisfreie_Stadt" and "1"
// gives "Staat", the codes the merge writes for them. The chosen type also decides the new
// property names, so the same "Kennung" becomes "Kennung_Kreis" or "Kennung_Staat". Without a
// matching code there is no target type, and the district is not carried.
TEST(MigrationBezirke, ASplitDistrictTakesTheTypeItsLevelCodeNames)
{
    Erbe();
    // The lines for a district that finds no type. The first is expected for "05" too, where the
    // level is set but its code matches nothing, so it does not prove that the reference was
    // empty.
    std::vector<std::string> const ohneEbene = {
        "Das Fachobjekt vom Typ Verwaltungsbezirk besitzt kein Attribut Verwaltungsebene: V",
        "Die Objektart Verwaltungsbezirk ist nicht instanzierbar in Version 1.015"};
    // The level entry is an object of the source in its own right, and 1.015 cannot hold its type.
    // It is reported once for each row that creates one, whether or not the district itself could
    // be split; the row without a level lacks this line.
    std::vector<std::string> const ebene = {
        "Die Objektart Verwaltungsebene ist nicht instanzierbar in Version 1.015"};
    // After a successful split the level lives on only in the type: the property has no
    // counterpart there, hence the line that calls it undefined.
    Schrittfall const faelle[] = {
        // The split types reach the merged type's properties through their
        // abstract base: its mandatory ones get their defaults.
        {"level 5",
         216,
         115,
         Bezirk("5"),
         {"Kreis_kreisfreie_Stadt V", "Baulast_Strassenklasse Baulast_Strassenklasse.0"},
         {{{"V", "Kennung_Kreis", "\"12345\""}}},
         {ArtUmgestellt("Verwaltungsbezirk", "Kreis_kreisfreie_Stadt", "1.015"),
          Umgestellt("Kennung", "Verwaltungsbezirk", "Kennung_Kreis", "1.015"),
          Umgestellt("umfasst_Verwaltungsbezirk", "Verwaltungsbezirk", "enthaelt_Gemeindebezirk", "1.015"),
          Umgestellt("liegt_in_Verwaltungsbezirk", "Verwaltungsbezirk", "ist_in_Regierungsbezirk", "1.015"),
          "Die Eigenschaft Verwaltungsbezirk:Verwaltungsebene ist undefiniert in Version 1.015 für Objektart "
          "Kreis_kreisfreie_Stadt",
          Defaultiert("Baulast_Strassenklasse", "Verwaltungsbezirk", "1.015"), ebene[0]}},
        {"level 1",
         216,
         115,
         Bezirk("1"),
         {"Staat V", "Baulast_Strassenklasse Baulast_Strassenklasse.0", "Kreisart Kreisart.L"},
         {{{"V", "Kennung_Staat", "\"12345\""}}},
         {ArtUmgestellt("Verwaltungsbezirk", "Staat", "1.015"),
          Umgestellt("Kennung", "Verwaltungsbezirk", "Kennung_Staat", "1.015"),
          Umgestellt("umfasst_Verwaltungsbezirk", "Verwaltungsbezirk", "enthaelt_Bundeslaender", "1.015"),
          "Die Eigenschaft Verwaltungsbezirk:Verwaltungsebene ist undefiniert in Version 1.015 für Objektart "
          "Staat",
          Defaultiert("Baulast_Strassenklasse", "Verwaltungsbezirk", "1.015"),
          Defaultiert("Kreisart", "Verwaltungsbezirk", "1.015"), ebene[0]}},
        // The code compares exactly: "05" is no level.
        {"level 05", 216, 115, Bezirk("05"), {}, {}, Und(ohneEbene, ebene)},
        {"no level", 216, 115, Bezirk(nullptr), {}, {}, ohneEbene},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

// Each source type stands for one fixed kind, and the merge makes the entry for it in the target.
// No type here leads to "03", although the split accepts that code.
TEST(MigrationDienststellen, AMergedOfficeGetsTheKindOfItsType)
{
    struct Fall {
        // Versions as major times 100 plus minor: 216 / 100 is 2 and 216 % 100 is 16, which gives
        // 2.016.
        int von, nach;
        char const* art;
        // The code is a text whose leading zero counts. It serves twice, as the entry's key and as
        // the end of its identifier.
        char const* kennung;
        char const* langtext;
    } const faelle[] = {
        {216, 217, "Land_Ministerium", "01", "Ministerium"},
        {216, 217, "Regierungspraesidium_Landesamt", "02", "Regierungspräsidium"},
        {216, 217, "Amt", "04", "Amt"},
        {216, 217, "Meisterei", "05", "Meisterei"},
        {216, 217, "Kreisverwaltung", "06", "Kreisverwaltung"},
        {216, 217, "Gemeindeverwaltung", "07", "Gemeindeverwaltung"},
        // Any other type: the office of 1.015 merges into 2.016 already.
        {115, 216, "Strassenbaudienststelle", "99", "Sonstiges"},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.art);
        Halter<Version> von = V(fall.von / 100, fall.von % 100), nach = V(fall.nach / 100, fall.nach % 100);
        // Fresh datasets for each row, so that every row has to make its entry anew and cannot
        // find one left by the row before.
        Halter<Datenbestand> quelle(Datenbestand::Erzeuge(von.get()));
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(nach.get()));
        Setze<Text>(Neu(quelle.get(), fall.art, "D"), "Name", Text("Dienststelle"));
        // Has to exist before the migration starts, or the lines counted below would not be
        // recorded.
        Mitschrift m;
        Datenbestand::Migriere(quelle.get(), nach.get(), ziel.get());
        // Built from the code, for example "Art_Baudienststelle.04" for "Amt", whereas a
        // district's level uses its name.
        std::string const id = std::string("Art_Baudienststelle.") + fall.kennung;
        Fachobjekt const* d = ziel->Suche(Text("D"));
        // A failure here leaves the whole test, not just this row, because the next lines
        // dereference the office; the remaining rows then do not run.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GibObjektartname().AlsString(), "Baudienststelle");
        EXPECT_EQ(Partner(d, "Art_Baudienststelle"), std::vector<std::string>{id});
        Fachobjekt const* art = ziel->Suche(Text(id.c_str()));
        // The quotes belong to the expected text: they show a text key, where an integer key would
        // appear without them.
        EXPECT_EQ(Wert(art, "Kennung"), "\"" + std::string(fall.kennung) + "\"");
        EXPECT_EQ(Wert(art, "Langtext"), "\"" + std::string(fall.langtext) + "\"");
        // Taken from the target version, since the last row ends at 2.016 and the others at 2.017.
        std::string const v = nach->GibText(false).AlsString();
        EXPECT_EQ(
            Anzahl(m,
                   "Die Eigenschaft Art_Baudienststelle für Objektart Baudienststelle wird defaultiert in "
                   "Version " +
                       v),
            1);
        // Only two lines are counted, each exactly once. Further ones, such as those for renamed
        // properties, do not fail this test.
        EXPECT_EQ(Anzahl(m, ArtUmgestellt(fall.art, "Baudienststelle", v)), 1);
    }
}

// The source's own entry of the kind, carried after an office whose merge made
// it in the target already, is that entry: one object, with the source's texts.
TEST(MigrationDienststellen, TheSourcesEntryOfAKindIsTheOneTheMergeMade)
{
    Halter<Version> v16 = V(2, 16), v17 = V(2, 17);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v16.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v17.get()));
    // The order of creation matters: the office comes first so that its merge has made the entry
    // before the source's own one arrives.
    Setze<Text>(Neu(quelle.get(), "Amt", "D"), "Name", Text("Dienststelle"));
    // The identifier is the one the merge builds for "Amt", so the two meet. The long text differs
    // from the merge's "Amt" and thereby shows which texts remain.
    Eintrag(quelle.get(), "Art_Baudienststelle", "Art_Baudienststelle.04", "04", "Amt (eigen)");
    Mitschrift m;
    Datenbestand::Migriere(quelle.get(), v17.get(), ziel.get());
    EXPECT_EQ(ziel->GibAnzahlObjekte(Text("Art_Baudienststelle")), 1u);
    // The office was linked to the entry when the merge made it; the reference must still hold
    // after the source's texts have been taken over.
    EXPECT_EQ(Partner(ziel->Suche(Text("D")), "Art_Baudienststelle"),
              std::vector<std::string>{"Art_Baudienststelle.04"});
    EXPECT_EQ(Wert(ziel->Suche(Text("Art_Baudienststelle.04")), "Langtext"), "\"Amt (eigen)\"");
    // The second arrival under the same identifier must not be reported as ambiguous.
    for (std::string const& z : Zeilen(m))
        EXPECT_EQ(z.find("nicht eindeutig"), std::string::npos) << z;
}

// Fills the source with one office "D", with a kind entry "A" unless the code is null. As with the
// districts, the long text says nothing, so only the code can decide, and the captured pointer
// must outlive the call.
std::function<void(Datenbestand*)> Dienststelle(char const* art)
{
    return [art](Datenbestand* b) {
        Fachobjekt* d = Neu(b, "Baudienststelle", "D");
        Setze<Text>(d, "Schluessel", Text("S1"));
        Setze<Text>(d, "Name", Text("Dienststelle"));
        if (art)
            Verbinde(d, "Art_Baudienststelle", {Eintrag(b, "Art_Baudienststelle", "A", art, "irgendeine")});
    };
}

// Splits from 2.017 to 2.016. Unlike a district's level, the kind entry can exist in the older
// version: it is carried as "A" and the office keeps its reference. With "99" the entry arrives
// alone, because no type belongs to that code and the office is dropped.
TEST(MigrationDienststellen, ASplitOfficeTakesTheTypeItsKindNames)
{
    // The common start of the type lines; each row adds the type its code chooses and the version.
    std::string const art = "Die Objektart Baudienststelle wird auf die Objektart ";
    Schrittfall const faelle[] = {
        {"kind 07",
         217,
         216,
         Dienststelle("07"),
         {"Gemeindeverwaltung D", "Art_Baudienststelle A"},
         {{{"D", "Schluessel", "\"S1\""}},
          {{"D", "Name", "\"Dienststelle\""}},
          {{"D", "Art_Baudienststelle", "->A;"}}},
         {art + "Gemeindeverwaltung umgestellt in Version 2.016"}},
        // "03" splits like "02".
        {"kind 03",
         217,
         216,
         Dienststelle("03"),
         {"Regierungspraesidium_Landesamt D", "Art_Baudienststelle A"},
         {},
         {art + "Regierungspraesidium_Landesamt umgestellt in Version 2.016",
          Umgestellt("untersteht", "Baudienststelle", "untersteht_Land_Ministerium", "2.016")}},
        {"kind 99",
         217,
         216,
         Dienststelle("99"),
         {"Art_Baudienststelle A"},
         {},
         {"Das Fachobjekt vom Typ Baudienststelle besitzt kein Attribut Art_Baudienststelle: D",
          "Die Objektart Baudienststelle ist nicht instanzierbar in Version 2.016"}},
        {"no kind",
         217,
         216,
         Dienststelle(nullptr),
         {},
         {},
         {"Das Fachobjekt vom Typ Baudienststelle besitzt kein Attribut Art_Baudienststelle: D",
          "Die Objektart Baudienststelle ist nicht instanzierbar in Version 2.016"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

} // namespace
