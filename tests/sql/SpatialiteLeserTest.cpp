// The SpatiaLite reader as hosts use it: a database made by hand in the storage
// layout, loaded by the reader converter into a dataset, and looked at value by
// value: every element type, sets and lists, key tables and enumerations,
// geometry, relations in both directions and in list order, the older layout,
// an EXPRESS-modelled version, the load's messages and statistics.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "SpatialiteEingabeKonverter.h"
#include "sql/LeseProbe.h"
#include "sql/SpeicherProbe.h"
#include "support/Halter.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Verdil;
using namespace SpeicherTest;
using namespace LeseTest;
using VerdilTest::Halter;
using VerdilTest::Speicherdatenbank;

namespace {

// The objects of a dataset by their type and the text of one of their values.
class Leserbestand {
public:
    // Takes the pointer a load returned, which is null when the load was refused. Nothing here
    // checks it again: Objekte and the arrow operator dereference it as it is, so a test asserts
    // the dataset through the bool conversion before it asks for objects.
    explicit Leserbestand(Datenbestand* bestand) : m_pBestand(bestand) {}
    Datenbestand* operator->() const { return m_pBestand.get(); }
    Datenbestand* Gib() const { return m_pBestand.get(); }
    explicit operator bool() const { return m_pBestand != nullptr; }

    // Walks the whole dataset on each call and compares the type's name exactly as the catalogue
    // spells it, so a table created as WERTETEST is still asked for as "Wertetest". Entries of key
    // tables are objects too and are found in the same way. The result is empty when the type has
    // no object.
    std::vector<Fachobjekt*> Objekte(std::string const& art) const
    {
        std::vector<Fachobjekt*> objekte;
        Datenbestand::FachobjektEnumerator* e = m_pBestand->GibEnumerator(nullptr);
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektartname().AlsString() == art)
                objekte.push_back(o);
        }
        // The enumerator has to be given back by hand. The loop has no early exit, so this line is
        // reached whatever the types are.
        e->Vernichte();
        return objekte;
    }
    // The object of the type whose value of the property has the text.
    Fachobjekt* Objekt(std::string const& art, std::string const& eigenschaft, std::string const& text) const
    {
        // Compares through Wert, so numbers are sought by their text: "1" finds the int 1, and
        // "<leer>" would find an object whose property is unset. With several matches the first in
        // the dataset's order wins.
        for (Fachobjekt* o : Objekte(art))
            if (Wert(o, eigenschaft) == text)
                return o;
        // No match gives null, not a failure. Tests assert the pointer before they use it, since
        // Wert and Partner dereference the object unchecked.
        return nullptr;
    }
    // Turns a value into text for comparison. A property that is missing or unset gives the marker
    // "<leer>", which keeps it apart from an empty text. Doubles come out with six decimals, as in
    // "0.500000", so expected strings have to be written that way.
    static std::string Wert(Fachobjekt const* o, std::string const& eigenschaft)
    {
        AnyType const* wert = o->Gib(Text(eigenschaft.c_str()));
        if (wert == nullptr || wert->IstUnbelegt())
            return "<leer>";
        // A single text is taken as it is; a set or list of texts has the same element type and
        // therefore needs the second test, which sends it to GibText with the numbers and dates.
        if (wert->GibTyp() == typ_string && !wert->IstMehrwertig())
            return wert->Gib<Text>().AlsString();
        return wert->GibText().AlsString();
    }
    // The partners of a reference property, in the value's order.
    static std::vector<Fachobjekt*> Partner(Fachobjekt const* o, std::string const& eigenschaft)
    {
        // Stays empty for a property that is missing or unset, so callers check the size before
        // they index. It serves single references as well: a filled key table property gives one
        // partner.
        std::vector<Fachobjekt*> partner;
        AnyType const* wert = o->Gib(Text(eigenschaft.c_str()));
        if (wert == nullptr || wert->IstUnbelegt())
            return partner;
        // The elements come in the order the value holds them. Whether that order means anything
        // depends on the property: tests of lists compare it directly, the others sort both sides
        // first.
        AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
        for (; !e->IstBeendet(); ++*e)
            partner.push_back(e->GibWert());
        e->Vernichte();
        return partner;
    }

private:
    // Holds the dataset for the wrapper's lifetime. The Fachobjekt pointers handed out by Objekte,
    // Objekt and Partner point into it, so they must not be used after the Leserbestand has gone.
    Halter<Datenbestand> m_pBestand;
};

// Each test writes its database to a path from Datei, ends the writing with Schliesse and then
// loads it. The messages of a load gather in hoerer, so a test that checks the messages of more
// than one load clears hoerer->meldungen in between.
class SpatialiteLeser : public SpeicherTestbasis {
protected:
    // The plain way to load, without a watcher or signal of the reader's own. The reader is
    // destroyed before the dataset is returned, so the dataset has to live without it, and its
    // GibLadefehler can no longer be asked. Tests that want the reason of a failure drive the
    // converter themselves.
    Leserbestand Lade(std::string const& pfad)
    {
        SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(pfad.c_str()));
        Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        leser->Vernichte();
        return Leserbestand(bestand);
    }
    // The value tables of the test types of 2.019 (or 1.015) with one row each.
    static void Wertetabellen(Speicherdatenbank& db)
    {
        // The oid column is not listed, yet it comes first in the table: the rows inserted without
        // a column list start with the oid, followed by the cells in this order. A new column in
        // the middle would shift the cells of those rows.
        db.Tabelle("Wertetest", "Ganz int, Reell double precision, Einfach float, Lang bigint, Wahr int, Tag "
                                "timestamp, Zeit timestamp, Menge text, Liste text, Kard text, Pflicht text, "
                                "Text_laenge text, Tabelle text, Auswahl text");
        db.Tabelle("Wertetest_Ziel", "t text");
        db.Tabelle("Sortierziel", "Wert double precision, Stichtag timestamp");
        // The third argument marks a key table. Its rows have two more cells in front of the
        // listed columns, the first being the full key such as 'Testtabelle_Ganz.12', which is the
        // text other tables store to refer to the entry.
        db.Tabelle("Testtabelle_Ganz", "Kennung int, Langtext text", true);
        db.Tabelle("Aufzaehlung", "Kennung text, Langtext text", true);
        // The table name is asked of the database because it differs between the layouts: in the
        // older one the tables carry the version as a suffix, as in Wertetest_2019. A literal name
        // here would break the test of that layout.
        db.Sql("INSERT INTO \"" + db.Name("Testtabelle_Ganz") +
               "\" VALUES ('Testtabelle_Ganz.12', 1, 12, 'A'), ('Testtabelle_Ganz.7', 1, 7, 'Sieben');");
        db.Sql("INSERT INTO \"" + db.Name("Aufzaehlung") + "\" VALUES ('Aufzaehlung.r', 1, 'r', 'rot');");
    }
};

} // namespace

TEST_F(SpatialiteLeser, EveryElementTypeReadsBackAsTheCatalogueHoldsIt)
{
    Speicherdatenbank db(Datei("werte.db"));
    Wertetabellen(db);
    // One cell for each column, in the order of Wertetabellen. The two timestamps separate date
    // and time differently, with a blank and with a T. Doubled quotes are SQL's way of writing
    // one, so the cell holds 'Nord' in single quotes.
    db.Sql("INSERT INTO Wertetest VALUES ('1', 5, 2.5, 0.25, 9000000000, 1, '2019-05-01 13:45:10', "
           "'0001-01-01T13:45:10', '{3,1,2}', '{1.5,-2,1000000}', '{4,3}', 'M\xc3\xbcnchen ''Nord''', "
           "'O''Brien', 'Testtabelle_Ganz.12', 'Aufzaehlung.r');");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    std::vector<Fachobjekt*> objekte = bestand.Objekte("Wertetest");
    ASSERT_EQ(objekte.size(), 1u);
    Fachobjekt* w = objekte[0];
    EXPECT_EQ(w->Gib(Text("Ganz"))->Gib<int>(), 5);
    EXPECT_EQ(w->Gib(Text("Reell"))->Gib<double>(), 2.5);
    EXPECT_EQ(w->Gib(Text("Einfach"))->Gib<float>(), 0.25f);
    // Nine thousand million does not fit into 32 bits, whose unsigned limit is 4294967295, so a
    // value narrowed on the way would show here.
    EXPECT_EQ(w->Gib(Text("Lang"))->Gib<unsigned long long>(), 9000000000ull);
    EXPECT_TRUE(w->Gib(Text("Wahr"))->Gib<bool>());
    Datum const tag = w->Gib(Text("Tag"))->Gib<Datum>();
    // The cell says 2019-05-01 13:45:10, but the property is a pure date: the time of day is
    // dropped, and the value equals the plain date with hour 0.
    EXPECT_EQ(tag, Datum::Gib(2019, 5, 1));
    EXPECT_EQ(tag.Stunde(), 0);
    Datum const zeit = w->Gib(Text("Zeit"))->Gib<Datum>();
    // The opposite case: the cell's date 0001-01-01 is a filler, and the value's text is the time
    // alone.
    EXPECT_EQ(zeit.GibText().AlsString(), "13:45:10");
    // The database holds UTF-8, the loaded text Latin-1: the two bytes c3 bc of the cell come back
    // as the single byte fc.
    EXPECT_EQ(Leserbestand::Wert(w, "Pflicht"), "M\xfcnchen 'Nord'");
    // A set promises no order, so its number of elements is checked and not their sequence; the
    // list below is compared element by element.
    EXPECT_FALSE(w->Gib(Text("Menge"))->IstGeordnet());
    EXPECT_EQ(w->Gib(Text("Menge"))->GibAnzahl(), 3u);
    AnyType const* liste = w->Gib(Text("Liste"));
    ASSERT_TRUE(liste->IstGeordnet());
    ASSERT_EQ(liste->GibAnzahl(), 3u);
    std::vector<double> zahlen;
    AnyType::AnyEnumerator<double>* e = liste->GibEnumerator<double>();
    for (; !e->IstBeendet(); ++*e)
        zahlen.push_back(e->GibWert());
    e->Vernichte();
    // Comparing doubles for equality is sound here, since 1.5, -2 and 1000000 can all be
    // represented exactly.
    EXPECT_EQ(zahlen, (std::vector<double>{1.5, -2, 1000000}));
    EXPECT_EQ(Leserbestand::Wert(w, "Text_laenge"), "O'Brien");
    std::vector<Fachobjekt*> tabelle = Leserbestand::Partner(w, "Tabelle");
    ASSERT_EQ(tabelle.size(), 1u);
    // The text 'Testtabelle_Ganz.12' has become a reference to an object of the key table. Its
    // Kennung is an int column and is read as text by Wert, hence "12".
    EXPECT_EQ(Leserbestand::Wert(tabelle[0], "Kennung"), "12");
    EXPECT_EQ(Leserbestand::Wert(tabelle[0], "Langtext"), "A");
    std::vector<Fachobjekt*> auswahl = Leserbestand::Partner(w, "Auswahl");
    ASSERT_EQ(auswahl.size(), 1u);
    EXPECT_EQ(Leserbestand::Wert(auswahl[0], "Langtext"), "rot");
    // Only the entry named is read from a key table.
    EXPECT_EQ(bestand.Objekte("Testtabelle_Ganz").size(), 1u);
}

TEST_F(SpatialiteLeser, RelationsComeBackInBothDirectionsAndListsInTheirStoredOrder)
{
    Speicherdatenbank db(Datei("relationen.db"));
    Wertetabellen(db);
    db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht) VALUES ('1', 1, 'a'), ('2', 2, 'b');");
    db.Sql("INSERT INTO Wertetest_Ziel VALUES ('10', 'zehn'), ('11', 'elf');");
    db.Sql("INSERT INTO Sortierziel VALUES ('20', 0.5, NULL), ('21', 1.5, NULL), ('22', 2.5, NULL);");
    // The arguments are the source's oid, the role, the partner's oid, the position, and the
    // tables of source and partner. The pair 1 and 11 is stored from the side of r alone, the pair
    // 11 and 2 from the side of s alone, so each has to be completed in the other direction.
    db.Relation("1", "r", "10", 0, "wertetest", "wertetest_ziel");
    db.Relation("1", "r", "11", 1, "wertetest", "wertetest_ziel");
    db.Relation("11", "s", "2", 0, "wertetest_ziel", "wertetest");
    // The list's rows stand in the table in another order than their positions.
    db.Relation("1", "Sortiert", "22", 2, "wertetest", "sortierziel");
    db.Relation("1", "Sortiert", "20", 0, "wertetest", "sortierziel");
    db.Relation("1", "Sortiert", "21", 1, "wertetest", "sortierziel");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    Fachobjekt* eins = bestand.Objekt("Wertetest", "Ganz", "1");
    Fachobjekt* zwei = bestand.Objekt("Wertetest", "Ganz", "2");
    Fachobjekt* zehn = bestand.Objekt("Wertetest_Ziel", "t", "zehn");
    Fachobjekt* elf = bestand.Objekt("Wertetest_Ziel", "t", "elf");
    ASSERT_TRUE(eins && zwei && zehn && elf);
    std::vector<Fachobjekt*> r = Leserbestand::Partner(eins, "r");
    // The order of r is not part of the check, so both sides are sorted by address. A partner
    // entered twice would still be noticed, because the vectors would differ in length.
    std::sort(r.begin(), r.end());
    std::vector<Fachobjekt*> ziele{zehn, elf};
    std::sort(ziele.begin(), ziele.end());
    EXPECT_EQ(r, ziele);
    // The inverse side holds both the row read from it and those of the other.
    std::vector<Fachobjekt*> s = Leserbestand::Partner(elf, "s");
    std::sort(s.begin(), s.end());
    std::vector<Fachobjekt*> quellen{eins, zwei};
    std::sort(quellen.begin(), quellen.end());
    EXPECT_EQ(s, quellen);
    // No row gives object 2 a relation r. The partner follows from the row that names 2 as the s
    // of 11.
    EXPECT_EQ(Leserbestand::Partner(zwei, "r"), std::vector<Fachobjekt*>{elf});
    std::vector<std::string> werte;
    for (Fachobjekt* z : Leserbestand::Partner(eins, "Sortiert"))
        werte.push_back(Leserbestand::Wert(z, "Wert"));
    // Positions 0, 1 and 2 belong to the oids 20, 21 and 22, whose values are 0.5, 1.5 and 2.5.
    // Taken in the order of insertion the result would begin with 2.5.
    EXPECT_EQ(werte, (std::vector<std::string>{"0.500000", "1.500000", "2.500000"}));
}

TEST_F(SpatialiteLeser, ARelationOfASetIsTakenFromItsOrderedInverse)
{
    Speicherdatenbank db(Datei("linie.db"));
    db.Tabelle("Linie", "");
    db.Tabelle("gerades_Linienelement", "");
    db.Sql("INSERT INTO Linie VALUES ('1');");
    db.Sql("INSERT INTO gerades_Linienelement VALUES ('5'), ('6'), ('7');");
    // The list runs 7, 5, 6, which is neither the order of the oids nor that of the element rows.
    // The rows of zu_Linie below come as 5, 6, 7 and all have position 0, so an order taken from
    // them would give a different result.
    db.Relation("1", "besteht_aus_Linienelementen", "7", 0, "linie", "gerades_linienelement");
    db.Relation("1", "besteht_aus_Linienelementen", "5", 1, "linie", "gerades_linienelement");
    db.Relation("1", "besteht_aus_Linienelementen", "6", 2, "linie", "gerades_linienelement");
    for (char const* element : {"5", "6", "7"})
        db.Relation(element, "zu_Linie", "1", 0, "gerades_linienelement", "linie");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    std::vector<Fachobjekt*> linien = bestand.Objekte("Linie");
    ASSERT_EQ(linien.size(), 1u);
    std::vector<std::string> folge;
    for (Fachobjekt* e : Leserbestand::Partner(linien[0], "besteht_aus_Linienelementen"))
        folge.push_back(e->GibObjektId().AlsString());
    // An object's id is built from "Verdil", the number of its type and the oid of its row. The
    // number is looked up in the catalogue for the dataset's version instead of being written into
    // the test.
    std::string const art = std::to_string(Objektart::Gib(Text("gerades_Linienelement"),
                                                          &bestand->GibVersion())->GibOID());
    EXPECT_EQ(folge, (std::vector<std::string>{"Verdil." + art + ".7", "Verdil." + art + ".5",
                                               "Verdil." + art + ".6"}));
    // Every pair is stored from both sides, yet each element must have the line exactly once; a
    // second entry would make the vectors unequal.
    for (Fachobjekt* e : bestand.Objekte("gerades_Linienelement"))
        EXPECT_EQ(Leserbestand::Partner(e, "zu_Linie"), linien);
}

TEST_F(SpatialiteLeser, AKeyTableEntryAndGeometryOfARoadReadBack)
{
    Speicherdatenbank db(Datei("strasse.db"));
    db.Tabelle("Strasse", "VIAKAT_ID text, Bezeichnung text, Strassenklasse text");
    // Added after the table was made, so the geometry is the last cell of the row inserted below.
    db.Geometriespalte("Strasse", "Achse", "MULTILINESTRING");
    db.Tabelle("Strassenklasse", "Kennung text, Langtext text", true);
    db.Schluesselzeile("Strassenklasse", "A", "Bundesautobahn");
    db.Schluesselzeile("Strassenklasse", "B", "Bundesstrasse");
    db.Sql("INSERT INTO Strasse VALUES ('3', 'DEBY-A7', 'A 7', 'Strassenklasse.A', "
           "GeomFromEWKT('SRID=25832;MULTILINESTRING((3500000 5400000 0,3500200 5400100 0))'));");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    Fachobjekt* strasse = bestand.Objekt("Strasse", "VIAKAT_ID", "DEBY-A7");
    ASSERT_NE(strasse, nullptr);
    EXPECT_EQ(Leserbestand::Wert(strasse, "Bezeichnung"), "A 7");
    std::vector<Fachobjekt*> klasse = Leserbestand::Partner(strasse, "Strassenklasse");
    ASSERT_EQ(klasse.size(), 1u);
    EXPECT_EQ(Leserbestand::Wert(klasse[0], "Kennung"), "A");
    EXPECT_EQ(Leserbestand::Wert(klasse[0], "Langtext"), "Bundesautobahn");
    // Both A and B are in the key table, but the one road names A, and an entry nobody refers to
    // is not loaded.
    EXPECT_EQ(bestand.Objekte("Strassenklasse").size(), 1u);
    AnyType const* achse = strasse->Gib(Text("Achse"));
    ASSERT_FALSE(achse->IstUnbelegt());
    Geometrie const* g = achse->Gib<Geometrie*>();
    // The cell holds a multi line with a single part, and the value comes back as a simple line.
    EXPECT_EQ(g->GibGeometrietyp(), geo_linie);
    EXPECT_EQ(g->GibKoordRefSys(), static_cast<eKoordRefSys>(25832));
    // The line runs 200 to the right and 100 up at height 0, so its length is the root of 50000,
    // about 223.607. The tolerance leaves room for rounding.
    EXPECT_NEAR(g->GibLaenge(), std::hypot(200.0, 100.0), 1e-6);
}

TEST_F(SpatialiteLeser, MissingObjectsAreReportedAndTheRestOfTheDatabaseLoads)
{
    Speicherdatenbank db(Datei("fehlend.db"));
    Wertetabellen(db);
    // Row 1 names an entry the key table does not have, row 2 one it has. Together they show that
    // the failed lookup leaves the other row's reference alone.
    db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht, Tabelle) VALUES ('1', 1, 'a', 'Testtabelle_Ganz.99'), "
           "('2', 2, 'b', 'Testtabelle_Ganz.12');");
    db.Sql("INSERT INTO Wertetest_Ziel VALUES ('10', 'zehn');");
    db.Relation("1", "r", "10", 0, "wertetest", "wertetest_ziel");
    // The table has no row with oid 77, while the relation before it, from the same object and in
    // the same role, is complete.
    db.Relation("1", "r", "77", 1, "wertetest", "wertetest_ziel");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    EXPECT_TRUE(Gemeldet("Das Objekt 77 der Objektart Wertetest_Ziel, auf das verwiesen wird, ist in der "
                         "Datenbank nicht vorhanden."));
    EXPECT_TRUE(Gemeldet("Der Eintrag Testtabelle_Ganz.99 der Schl\xfcsseltabelle Testtabelle_Ganz"));
    Fachobjekt* eins = bestand.Objekt("Wertetest", "Ganz", "1");
    Fachobjekt* zwei = bestand.Objekt("Wertetest", "Ganz", "2");
    ASSERT_TRUE(eins && zwei);
    EXPECT_NE(bestand.Objekt("Wertetest_Ziel", "t", "zehn"), nullptr);
    ASSERT_EQ(Leserbestand::Partner(zwei, "Tabelle").size(), 1u);
    EXPECT_EQ(Leserbestand::Wert(Leserbestand::Partner(zwei, "Tabelle")[0], "Langtext"), "A");
    // Dangling references have messages of their own and do not count as the kind of trouble that
    // brings this general one.
    EXPECT_FALSE(Gemeldet("Es gab Probleme"));
}

// A malformed array text costs its cell, not the row: the object keeps its
// other values and its relations.
TEST_F(SpatialiteLeser, AMalformedArrayCostsItsCellAndTheRowLoadsWithItsRelations)
{
    Speicherdatenbank db(Datei("feldliste.db"));
    Wertetabellen(db);
    // Three forms of the same cell: well formed in row 1, a quote opened but never closed in row
    // 2, and the closing brace missing in row 3. The doubled quote is SQL spelling, so the cell of
    // row 2 reads {1,'2}, as the message quotes it.
    db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht, Kard) VALUES ('1', 1, 'a', '{1,2}'), "
           "('2', 2, 'b', '{1,''2}'), ('3', 3, 'c', '{3,4');");
    db.Sql("INSERT INTO Wertetest_Ziel VALUES ('10', 'zehn');");
    db.Relation("2", "r", "10", 0, "wertetest", "wertetest_ziel");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    Fachobjekt* eins = bestand.Objekt("Wertetest", "Ganz", "1");
    Fachobjekt* zwei = bestand.Objekt("Wertetest", "Ganz", "2");
    Fachobjekt* drei = bestand.Objekt("Wertetest", "Ganz", "3");
    ASSERT_TRUE(eins && zwei && drei);
    EXPECT_NE(Leserbestand::Wert(eins, "Kard"), "<leer>");
    for (Fachobjekt* o : {zwei, drei}) {
        EXPECT_EQ(Leserbestand::Wert(o, "Kard"), "<leer>");
        EXPECT_NE(Leserbestand::Wert(o, "Pflicht"), "<leer>");
    }
    // The literal is split after \xfc because a hex escape takes in every hex digit that follows:
    // the b and e of "bergangen" would otherwise become part of the character. The other messages
    // with this word are split for the same reason.
    EXPECT_TRUE(Gemeldet("Die Spalte Kard der Zeile 2 der Tabelle Wertetest enth\xe4lt keinen lesbaren Wert, "
                         "der Wert wird \xfc" "bergangen: die Feldliste ist fehlerhaft: {1,'2}"));
    EXPECT_TRUE(Gemeldet("Die Spalte Kard der Zeile 3 der Tabelle Wertetest"));
    Fachobjekt* zehn = bestand.Objekt("Wertetest_Ziel", "t", "zehn");
    ASSERT_NE(zehn, nullptr);
    ASSERT_EQ(Leserbestand::Partner(zwei, "r").size(), 1u);
    EXPECT_EQ(Leserbestand::Partner(zwei, "r")[0], zehn);
}

TEST_F(SpatialiteLeser, TheOlderLayoutIsReadAsItsSettingsVersion)
{
    Speicherdatenbank::Aufbau aufbau;
    aufbau.altesFormat = true;
    Speicherdatenbank db(Datei("alt.db"), aufbau);
    Wertetabellen(db);
    // In this layout the table name carries the version without its dot, so 2.019 gives the suffix
    // _2019. The relation rows below still name the tables without it, and the reader has to bring
    // the two together.
    db.Sql("INSERT INTO Wertetest_2019 (OID, Ganz, Pflicht) VALUES ('1', 1, 'a');");
    db.Sql("INSERT INTO Wertetest_Ziel_2019 VALUES ('10', 'zehn');");
    db.Relation("1", "r", "10", 0, "wertetest", "wertetest_ziel");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    EXPECT_EQ(bestand->GibVersion().GibText(true).AlsString(), "VIAKAT-2.019");
    Fachobjekt* eins = bestand.Objekt("Wertetest", "Ganz", "1");
    ASSERT_NE(eins, nullptr);
    ASSERT_EQ(Leserbestand::Partner(eins, "r").size(), 1u);
    EXPECT_EQ(Leserbestand::Wert(Leserbestand::Partner(eins, "r")[0], "t"), "zehn");
}

// A crafted database: relation rows that point at their own object, cells
// that are no texts where a row names things, oids that are numbers, blobs or
// NULL, and geometry cells that hold none. Each row that cannot give what it
// says is reported with what names it; every other row, and every object,
// loads once.
TEST_F(SpatialiteLeser, EveryRowThatCannotBeReadIsReportedAndTheRestLoadsOnce)
{
    Speicherdatenbank db(Datei("gebaut.db"));
    Wertetabellen(db);
    // Many rows: a table's relations come with one statement.
    int const anzahl = 40;
    // Forty objects with five relation rows each, every row pointing from the object back to
    // itself in the role r. The row's key holds object and position, so selbst7-3 belongs to
    // object 7 with k = 3.
    for (int i = 1; i <= anzahl; ++i) {
        std::string const id = std::to_string(i);
        db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht) VALUES ('" + id + "', " + id + ", 'p');");
        for (int k = 0; k < 5; ++k)
            db.Sql("INSERT INTO zwischentab VALUES ('selbst" + id + "-" + std::to_string(k) + "', 'r', '" + id +
                   "', '" + id + "', " + std::to_string(k) + ", 'wertetest', 'wertetest');");
    }
    // Relation rows with a blob where a text belongs (the other cells right).
    db.Sql("INSERT INTO zwischentab VALUES ('b-role', X'72', '2', '13', 0, 'wertetest', 'wertetest_ziel'), "
           "('b-id', 'r', X'33', '13', 0, 'wertetest', 'wertetest_ziel'), "
           "('b-rid', 'r', '4', X'3133', 0, 'wertetest', 'wertetest_ziel'), "
           "('b-source', 'r', '5', '13', 0, X'776572746574657374', 'wertetest_ziel'), "
           "('b-target', 'r', '6', '13', 0, 'wertetest', X'77');");
    // The one pair that is right in every cell, stored from both sides. The checks at the end
    // expect just this pair to be connected.
    db.Relation("1", "r", "13", 0, "wertetest", "wertetest_ziel");
    db.Relation("13", "s", "1", 0, "wertetest_ziel", "wertetest");
    db.Relation("13", "s", "2", 1, "wertetest_ziel", "wertetest");
    // Relation forms the row's key from source, partner and position, here 13, 2 and 1. The
    // partner's oid is then overwritten with a blob, so this row fails on its RID like b-rid
    // above, but from the side of s.
    db.Sql("UPDATE zwischentab SET RID = X'32' WHERE OID = '13-2-1';");
    // Oids of no text: the table's oid column has no type, so that a number
    // stays one.
    db.Sql("DROP TABLE Wertetest_Ziel;");
    db.Sql("CREATE TABLE Wertetest_Ziel (OID, t text);");
    // Five rows whose oids are a real number, a blob, an integer, NULL and a text. The text '13'
    // is the one that gives an object, and it is also the partner in the relations above.
    db.Sql("INSERT INTO Wertetest_Ziel VALUES (10.5, 'reell'), (X'3131', 'blob'), (12, 'ganz'), (NULL, 'leer'), "
           "('13', 'text');");
    db.Tabelle("UML_Geometrietest", "");
    for (char const* spalte : {"Punkt", "Kurve", "MultiPunkt"})
        db.Geometriespalte("UML_Geometrietest", spalte, "GEOMETRY");
    // SpatiaLite guards geometry columns with triggers that reject content of the wrong kind. They
    // have to go before the insert below, or the blob and the plain text would never get into the
    // table.
    for (auto const& zeile : SpeicherTest::Zeilen(db.Pfad(), "SELECT name FROM sqlite_master WHERE type = 'trigger'"))
        db.Sql("DROP TRIGGER \"" + zeile[0] + "\";");
    db.Sql("INSERT INTO UML_Geometrietest VALUES ('40', X'0001020304FE', 'LINESTRING(0 0,1 1)', "
           "GeomFromEWKT('SRID=25832;MULTIPOINT(1 2 3)'));");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    std::vector<Fachobjekt*> const werte = bestand.Objekte("Wertetest");
    // The two counts work together: the number of objects shows that none was loaded twice, and
    // the number of different values of Ganz that none stands in for another.
    EXPECT_EQ(werte.size(), static_cast<std::size_t>(anzahl));
    std::set<std::string> ganz;
    for (Fachobjekt* w : werte)
        ganz.insert(Leserbestand::Wert(w, "Ganz"));
    EXPECT_EQ(ganz.size(), static_cast<std::size_t>(anzahl));
    // A self relation in the role r has Wertetest as its target, and that type has no property s
    // for the way back. So each of the 5 * 40 = 200 rows is reported once, and none is passed over
    // in silence.
    EXPECT_EQ(AnzahlGemeldet(") wird \xfc" "bergangen: Die Eigenschaft s wurde nicht gefunden"), 5u * anzahl);
    EXPECT_TRUE(Gemeldet("Die Relationszeile selbst7-3 der Tabelle zwischentab (Relation r des Objekts 7 der "
                         "Objektart Wertetest) wird \xfc" "bergangen: "));
    // Each damaged row names the column at fault. Exactly one message is expected for each, so a
    // row must not be reported again when the relation is looked at from its other side.
    for (char const* zeile : {"b-role der Tabelle zwischentab wird \xfc" "bergangen: die Spalte ROLE",
                              "b-id der Tabelle zwischentab wird \xfc" "bergangen: die Spalte ID",
                              "b-rid der Tabelle zwischentab wird \xfc" "bergangen: die Spalte RID",
                              "b-source der Tabelle zwischentab wird \xfc" "bergangen: die Spalte SOURCE",
                              "b-target der Tabelle zwischentab wird \xfc" "bergangen: die Spalte TARGET",
                              "13-2-1 der Tabelle zwischentab wird \xfc" "bergangen: die Spalte RID"})
        EXPECT_EQ(AnzahlGemeldet(std::string("Die Relationszeile ") + zeile + " enth\xe4lt keinen Text."), 1u)
            << zeile;
    // The one good relation, from both of its sides.
    std::vector<Fachobjekt*> const ziele = bestand.Objekte("Wertetest_Ziel");
    ASSERT_EQ(ziele.size(), 1u);
    EXPECT_EQ(Leserbestand::Wert(ziele[0], "t"), "text");
    Fachobjekt* eins = bestand.Objekt("Wertetest", "Ganz", "1");
    // Object 1 also has five rows in the role r that point at itself. None of them may leave a
    // partner, not even half of the relation.
    EXPECT_EQ(Leserbestand::Partner(eins, "r"), ziele);
    EXPECT_EQ(Leserbestand::Partner(ziele[0], "s"), std::vector<Fachobjekt*>{eins});
    // The message shows the cell as an SQL literal would be written, which keeps a blob, a number
    // and NULL apart.
    for (char const* zelle : {"10.5", "X'3131'", "12", "NULL"})
        EXPECT_TRUE(Gemeldet(std::string("Die Objektnummer ") + zelle +
                             " einer Zeile der Tabelle Wertetest_Ziel ist kein Text, die Zeile wird \xfc" "bergangen."))
            << zelle;
    std::vector<Fachobjekt*> const geometrie = bestand.Objekte("UML_Geometrietest");
    ASSERT_EQ(geometrie.size(), 1u);
    // The damaged cells stand in the same row as this sound geometry: the row gives its object,
    // and the loss stays with the two columns.
    EXPECT_FALSE(geometrie[0]->Gib(Text("MultiPunkt"))->IstUnbelegt());
    for (char const* spalte : {"Punkt", "Kurve"})
        EXPECT_EQ(AnzahlGemeldet(std::string("Die Spalte ") + spalte +
                                 " der Zeile 40 der Tabelle UML_Geometrietest enth\xe4lt keine Geometrie, der Wert "
                                 "wird \xfc" "bergangen."),
                  1u)
            << spalte;
}

TEST_F(SpatialiteLeser, AnExpressModelledVersionLoadsItsTypes)
{
    Speicherdatenbank::Aufbau aufbau;
    aufbau.version = "VIAKAT-1.015";
    Speicherdatenbank db(Datei("express.db"), aufbau);
    Wertetabellen(db);
    db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht, Tag) VALUES ('1', 42, 'a', '2001-02-03T00:00:00');");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    // The argument of GibText decides about the model's name in front: with false the text is
    // "1.015", with true it would have the form "VIAKAT-2.019" seen in the other tests.
    EXPECT_EQ(bestand->GibVersion().GibText(false).AlsString(), "1.015");
    EXPECT_EQ(bestand->GibVersion().GibModellierung(), mod_express);
    Fachobjekt* w = bestand.Objekt("Wertetest", "Ganz", "42");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Gib(Text("Tag"))->Gib<Datum>(), Datum::Gib(2001, 2, 3));
}

TEST_F(SpatialiteLeser, ADatabaseWithoutTheStorageStructureIsRefusedWithAMessage)
{
    // A database of another program: a table with geometry, no service tables.
    Speicherdatenbank::Aufbau fremd;
    // Turns off both the entries that tell the version and the service tables with the relations.
    // The second database below loses just the service tables, and the two cases end differently:
    // no dataset here, an empty one there.
    fremd.metadaten = false;
    fremd.diensttabellen = false;
    Speicherdatenbank ogr(Datei("fremd.db"), fremd);
    ogr.Sql("CREATE TABLE strassen (ogc_fid INTEGER PRIMARY KEY, name TEXT);");
    ogr.Geometriespalte("strassen", "geometry", "LINESTRING", "XY");
    ogr.Sql("INSERT INTO strassen (name, geometry) VALUES ('A 7', GeomFromEWKT('SRID=25832;LINESTRING(0 0,1 1)'));");
    ogr.Schliesse();
    EXPECT_FALSE(Lade(ogr.Pfad()));
    EXPECT_TRUE(Gemeldet("Die Datenbank hat keine g\xfcltige Struktur. Es k\xf6nnen keine Daten geladen werden."));
    EXPECT_TRUE(Gemeldet("Die Version konnte nicht bestimmt werden, Abbruch des Ladens."));

    // A version but no relation table: an empty dataset of the version.
    Speicherdatenbank::Aufbau ohneDienste;
    ohneDienste.diensttabellen = false;
    Speicherdatenbank halb(Datei("halb.db"), ohneDienste);
    Wertetabellen(halb);
    halb.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht) VALUES ('1', 1, 'a');");
    halb.Schliesse();
    // The first load has already given the message about the structure. Without this line the
    // check for it further down would pass whatever the second load reports.
    hoerer->meldungen.clear();
    Leserbestand leer = Lade(halb.Pfad());
    ASSERT_TRUE(leer);
    // The table has a row, but without the relation table nothing is loaded. The load still runs
    // to its closing message and hands out a dataset that knows its version.
    EXPECT_EQ(leer->GibAnzahl(), 0u);
    EXPECT_EQ(leer->GibVersion().GibText(true).AlsString(), "VIAKAT-2.019");
    EXPECT_TRUE(Gemeldet("Die Datenbank hat keine g\xfcltige Struktur."));
    EXPECT_TRUE(Gemeldet("Laden der Daten beendet"));
}

// The reason names the entry the database holds, as it holds it.
TEST_F(SpatialiteLeser, AnUnknownOrMalformedVersionStopsTheLoad)
{
    int nummer = 0;
    // An unknown version of the right form, a text without a number, and a number of the wrong
    // form. Each has to appear unaltered at the end of the reason.
    for (char const* version : {"VIAKAT-9.999", "Version zwei", "2.0191.7"}) {
        Speicherdatenbank::Aufbau aufbau;
        aufbau.version = version;
        Speicherdatenbank db(Datei("version-" + std::to_string(++nummer) + ".db"), aufbau);
        Wertetabellen(db);
        db.Schliesse();
        hoerer->meldungen.clear();
        std::string const grund =
            std::string("Die Version konnte nicht bestimmt werden, Abbruch des Ladens. Gelesen: ") + version;
        SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(db.Pfad().c_str()));
        Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        // The reason belongs to the reader and has to be fetched after Lade and before Vernichte.
        EXPECT_EQ(leser->GibLadefehler().AlsString(), grund);
        leser->Vernichte();
        EXPECT_FALSE(bestand) << version;
        EXPECT_TRUE(Gemeldet(grund)) << version;
    }
}

TEST_F(SpatialiteLeser, NamesThatHoldQuotesOrSqlChangeNothingButTheirOwnColumn)
{
    Speicherdatenbank db(Datei("namen.db"));
    Wertetabellen(db);
    // Within a quoted SQL name a doubled quote stands for one, so the column really is called x");
    // DROP TABLE Wertetest_Ziel; -- and would end a statement early if its name were pasted in
    // without quoting.
    db.Sql("ALTER TABLE Wertetest ADD COLUMN \"x\"\"); DROP TABLE Wertetest_Ziel; --\" text;");
    db.Sql("ALTER TABLE Wertetest ADD COLUMN \"bose_geom\" text;");
    // A table of no type, and geometry columns whose content is no SpatiaLite geometry.
    db.Tabelle("Keine_Objektart", "Ganz int");
    db.Sql("INSERT INTO Keine_Objektart VALUES ('1', 1);");
    db.Tabelle("UML_Geometrietest", "Punkt blob, Kurve text");
    db.Sql("INSERT INTO UML_Geometrietest VALUES ('50', X'0001020304FE', 'LINESTRING(0 0,1 1)');");
    // A table whose name begins like that of a known type and goes on as SQL. It must neither be
    // taken for Wertetest_Ziel nor have its tail carried out.
    db.Sql("CREATE TABLE \"Wertetest_Ziel\"\" WHERE 1; DROP TABLE Sortierziel; --\" (OID text);");
    // Here the oid itself holds a quote and a statement. Oids are used to find relations, so the
    // whole text has to come back in the object's id and still match the relation row.
    db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht, \"x\"\"); DROP TABLE Wertetest_Ziel; --\", bose_geom) "
           "VALUES ('1''; DROP TABLE Sortierziel; --', 1, 'a', 'b', 'POINT(1 2)');");
    db.Sql("INSERT INTO Wertetest_Ziel VALUES ('10', 'zehn');");
    db.Relation("1''; DROP TABLE Sortierziel; --", "r", "10", 0, "wertetest", "wertetest_ziel");
    // The role and the partner's table are hostile texts as well. The row leads to no known type,
    // so it is reported with both names as stored, and the good relation before it remains the
    // single partner.
    db.Relation("1''; DROP TABLE Sortierziel; --", "r''); DROP TABLE x; --", "10", 1, "wertetest",
                "wertetest_ziel\"; --");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    Fachobjekt* eins = bestand.Objekt("Wertetest", "Ganz", "1");
    ASSERT_NE(eins, nullptr);
    EXPECT_EQ(eins->GibObjektId().AlsString(),
              "Verdil." + std::to_string(eins->GibObjektart()->GibOID()) + ".1'; DROP TABLE Sortierziel; --");
    ASSERT_EQ(Leserbestand::Partner(eins, "r").size(), 1u);
    EXPECT_TRUE(Gemeldet("Unbekannte Zielobjektart wertetest_ziel\"; -- in der Relation r'); DROP TABLE x; --"));
    std::vector<Fachobjekt*> geometrie = bestand.Objekte("UML_Geometrietest");
    // Punkt and Kurve are ordinary columns here, not added by Geometriespalte, and no column of
    // the row holds a geometry. The table gives no object at all, unlike the crafted database
    // above, whose row had a readable MultiPunkt.
    EXPECT_TRUE(geometrie.empty());
    // Every table is still there.
    std::vector<std::string> const tabellen = AlleTabellen(db.Pfad());
    // The statements hidden in the names would have dropped Wertetest_Ziel and Sortierziel, so
    // these are the tables to look for after the load.
    for (char const* name : {"Wertetest", "Wertetest_Ziel", "Sortierziel"})
        EXPECT_NE(std::find(tabellen.begin(), tabellen.end(), name), tabellen.end()) << name;
}

TEST_F(SpatialiteLeser, TableAndColumnNamesAreMatchedWithoutRegardToCase)
{
    Speicherdatenbank db(Datei("gross.db"));
    // Upper case, lower case and mixed names side by side. Objects and properties are asked for
    // below in the catalogue's spelling, so the reader has to translate table and column names.
    db.Tabelle("WERTETEST", "GANZ int, pflicht text, \"Breite_minus_Rechts\" double precision");
    // The hyphen and the words OFFSET and index need quotes in SQL, so these columns can be read
    // if the reader quotes the names it takes from the database.
    db.Tabelle("sondernamen", "\"BREITE-RECHTS\" double precision, \"OFFSET\" int, \"index\" text");
    db.Sql("INSERT INTO WERTETEST VALUES ('1', 4, 'a', 1.5);");
    db.Sql("INSERT INTO sondernamen VALUES ('2', 2.5, 3, 'i');");
    db.Tabelle("Wertetest_Ziel", "t text");
    db.Sql("INSERT INTO Wertetest_Ziel VALUES ('10', 'zehn');");
    db.Relation("1", "r", "10", 0, "WERTETEST", "Wertetest_Ziel");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    Fachobjekt* w = bestand.Objekt("Wertetest", "Ganz", "4");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Leserbestand::Wert(w, "Pflicht"), "a");
    EXPECT_EQ(Leserbestand::Partner(w, "r").size(), 1u);
    Fachobjekt* s = bestand.Objekt("Sondernamen", "offset", "3");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Leserbestand::Wert(s, "Breite-Rechts"), "2.500000");
    EXPECT_EQ(Leserbestand::Wert(s, "Index"), "i");
    // A column that spells "-" as "_minus_" is taken for its property, with one
    // warning; Wertetest has no such property, so the value is left.
    EXPECT_EQ(AnzahlGemeldet("Spaltenname in Datenbank breite_minus_rechts wurde ge\xe4ndert in breite-rechts"), 1u);
}

TEST_F(SpatialiteLeser, ACancelledLoadReportsItselfAndKeepsNoObject)
{
    Speicherdatenbank db(Datei("abbruch.db"));
    Wertetabellen(db);
    for (int i = 1; i <= 60; ++i)
        db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht) VALUES ('" + std::to_string(i) + "', " +
               std::to_string(i) + ", 'p');");
    db.Schliesse();

    // Through the environment: the first poll of a row (the third in all).
    struct Fall {
        int nach;
    };
    // Abbruchnach(n) asks for the stop at the n-th poll. The first comes before any row, the third
    // at the first row, and the fortieth among the sixty rows, when objects have already been made
    // and must be thrown away again.
    for (int nach : {1, 3, 40}) {
        Halter<Abbruchnach> signal(new Abbruchnach(nach));
        Abbruchsignal* vorher = Umgebung::Registriere(signal.get());
        hoerer->meldungen.clear();
        Leserbestand bestand = Lade(db.Pfad());
        // The previous signal is put back before the first assertion. A failed ASSERT leaves the
        // test at once, and the environment would otherwise keep a signal whose holder is gone.
        Umgebung::Registriere(vorher);
        ASSERT_TRUE(bestand) << nach;
        // A cancelled load differs from a refused one: the dataset exists, but it is empty.
        EXPECT_EQ(bestand->GibAnzahl(), 0u) << nach;
        EXPECT_TRUE(Gemeldet("Das Laden von Daten aus der Datenbank wurde abgebrochen.")) << nach;
        EXPECT_TRUE(Gemeldet("Laden der Daten beendet")) << nach;
        EXPECT_FALSE(Gemeldet("Es gab insgesamt")) << nach;
        // The count equals the poll that asked for the stop, which shows that the reader did not
        // ask once more or go on working afterwards.
        EXPECT_EQ(signal->gefragt, nach);
    }
}

TEST_F(SpatialiteLeser, TheReadersOwnWatcherAndSignalComeBeforeTheEnvironments)
{
    Speicherdatenbank db(Datei("fortschritt.db"));
    Wertetabellen(db);
    for (int i = 1; i <= 100; ++i)
        db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht) VALUES ('" + std::to_string(i) + "', 1, 'p');");
    db.Schliesse();

    Halter<Fortschrittsliste> eigener(new Fortschrittsliste);
    Halter<Fortschrittsliste> umgebung(new Fortschrittsliste);
    // Zero means that the signal never asks for a stop; it just counts how often it was polled.
    Halter<Abbruchnach> nie(new Abbruchnach(0));
    Fortschrittswaechter* vorher = Umgebung::Registriere(umgebung.get());
    Statuszeilen* status = Statuszeilen::Registriere();
    SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(db.Pfad().c_str()));
    leser->SetzeFortschrittswaechter(eigener.get());
    leser->SetzeAbbruchsignal(nie.get());
    Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
    leser->Vernichte();
    // The lines are copied before Abmelden, so the checks below do not depend on the registered
    // object. This and the watcher's restoring come before the first assertion, which might leave
    // the test.
    std::vector<std::string> const zeilen = status->zeilen;
    status->Abmelden();
    Umgebung::Registriere(vorher);

    ASSERT_TRUE(bestand);
    EXPECT_EQ(bestand->GibAnzahl(), 100u);
    EXPECT_TRUE(umgebung->meldungen.empty());
    ASSERT_GE(eigener->meldungen.size(), 3u);
    EXPECT_EQ(eigener->meldungen.front(), std::make_pair(0, ft_start));
    EXPECT_EQ(eigener->meldungen.back(), std::make_pair(0, ft_ende));
    // Three types, then the key tables: Wertetest_Ziel and Sortierziel have no rows.
    EXPECT_EQ(eigener->meldungen[1], std::make_pair(33, ft_schritt));
    // A status line at every 47th row, and one of each type.
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "Bearbeite Objektart Wertetest (47 von 100)"), 1);
    // 94 is twice 47, and the next multiple, 141, lies beyond the 100 rows. Sortierziel has no
    // rows and so shows its line without a count.
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "Bearbeite Objektart Wertetest (94 von 100)"), 1);
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "Bearbeite Objektart Sortierziel"), 1);
    EXPECT_EQ(zeilen.front(), "Bereite Datenabzug vor...");
    // The last status line is empty, so no stale text remains after the load.
    EXPECT_EQ(zeilen.back(), "");
    // Every row was asked about.
    EXPECT_GE(nie->gefragt, 100);

    // Without a watcher of its own the reader reports to the environment's.
    vorher = Umgebung::Registriere(umgebung.get());
    Leserbestand nochmal = Lade(db.Pfad());
    Umgebung::Registriere(vorher);
    ASSERT_TRUE(nochmal);
    ASSERT_FALSE(umgebung->meldungen.empty());
    EXPECT_EQ(umgebung->meldungen.front(), std::make_pair(0, ft_start));
    EXPECT_EQ(umgebung->meldungen.back(), std::make_pair(0, ft_ende));
}

TEST_F(SpatialiteLeser, TheStatisticsCountTheLoadedTypes)
{
    Speicherdatenbank db(Datei("statistik.db"));
    Wertetabellen(db);
    // Both rows refer to the same entry 7. It must become a single object that they share, which
    // gives 2 + 1 = 3 objects in the statistics.
    db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht, Tabelle) VALUES ('1', 1, 'p', 'Testtabelle_Ganz.7'), "
           "('2', 2, 'q', 'Testtabelle_Ganz.7');");
    db.Schliesse();
    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    std::vector<std::string> zeilen;
    for (auto const& m : hoerer->meldungen)
        zeilen.push_back(m.text);
    auto const ab = std::find(zeilen.begin(), zeilen.end(), std::string(90, '-'));
    ASSERT_NE(ab, zeilen.end());
    // From the first dashed line to the very last message. Since the whole tail is compared, any
    // message that came after the statistics would make the test fail, and so would a changed
    // order or spacing.
    std::vector<std::string> const bericht(ab, zeilen.end());
    // Types without a loaded object, such as Sortierziel or the key table Aufzaehlung, do not
    // appear in the list, although their tables exist.
    std::vector<std::string> const erwartet = {
        std::string(90, '-'),
        "Es gab insgesamt 2 verschiedene Objektarten in der Importquelle.",
        "Objektart                                         Diagnose         H\xe4ufigkeit",
        "Testtabelle_Ganz                                  erzeugt                   1",
        "Wertetest                                         erzeugt                   2",
        "Datenmodellversion:           VIAKAT-2.019",
        "Erzeugte Objekte:             3",
        "Bekannte Objektarten:         2",
        "Unbekannte Objektarten:       0",
        "Ignorierte Objektarten:       0",
        "Nicht definierte Objektarten: 0",
        "Zu jeder nicht erzeugten Objektart gibt es nur eine einmalige Meldung w\xe4hrend des Imports.",
        std::string(90, '-'),
        "",
    };
    EXPECT_EQ(bericht, erwartet);
}

// A reader never writes: a missing path stays missing and is reported as not
// found, and a plain SQLite file without the storage's service tables keeps
// every byte (SpatiaLite's metadata tables are not added to it).
TEST_F(SpatialiteLeser, ReadingChangesNothingAndAMissingFileIsNotFound)
{
    std::string const fehlt = Datei("tippfehler.db");
    SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(fehlt.c_str()));
    Datenbestand* bestand = leser->Lade(nullptr, nullptr);
    std::string const grund = leser->GibLadefehler().AlsString();
    leser->Vernichte();
    EXPECT_EQ(bestand, nullptr);
    EXPECT_EQ(grund, "Die Datenbank " + fehlt + " kann nicht gefunden werden.");
    // SQLite creates a missing file when it is opened in the usual way, so a mistyped path would
    // leave an empty database behind.
    EXPECT_FALSE(std::filesystem::exists(fehlt));
    bool alsFehler = false;
    for (auto const& m : hoerer->meldungen)
        alsFehler = alsFehler || (m.typ == mt_fehler && m.text == grund);
    EXPECT_TRUE(alsFehler);

    // A plain SQLite file of another program.
    std::string const fremd = Datei("fremd.sqlite");
    SpeicherTest::Fuehre(fremd, "CREATE TABLE strassen (id INTEGER PRIMARY KEY, name TEXT);"
                                "INSERT INTO strassen (name) VALUES ('A 7');");
    std::string const vorher = Dateiinhalt(fremd);
    hoerer->meldungen.clear();
    leser = SpatialiteEingabeKonverter::Erzeuge(Text(fremd.c_str()));
    bestand = leser->Lade(nullptr, nullptr);
    EXPECT_EQ(leser->GibLadefehler().AlsString(),
              "Die Datenbank hat keine g\xfcltige Struktur. Es k\xf6nnen keine Daten geladen werden.");
    leser->Vernichte();
    EXPECT_EQ(bestand, nullptr);
    // Compared inside EXPECT_TRUE so that a failure prints the short note and not the bytes of
    // both files.
    EXPECT_TRUE(Dateiinhalt(fremd) == vorher) << "the file changed";
    EXPECT_EQ(SpeicherTest::AlleTabellen(fremd), std::vector<std::string>{"strassen"});
    // SQLite keeps these files beside a database while it writes or uses a write-ahead log; one
    // left over would show that the load did more than read.
    for (char const* endung : {"-journal", "-wal", "-shm"})
        EXPECT_FALSE(std::filesystem::exists(fremd + endung)) << endung;
}

// The reason of a failed load is there to be asked for, and is empty after a
// load that read everything.
TEST_F(SpatialiteLeser, AFailedLoadSaysWhyAndAGoodOneSaysNothing)
{
    Speicherdatenbank gut(Datei("gut.db"));
    Wertetabellen(gut);
    gut.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht) VALUES ('1', 1, 'a');");
    gut.Schliesse();
    Speicherdatenbank::Aufbau unbekannt;
    unbekannt.version = "VIAKAT-9.999";
    Speicherdatenbank versionslos(Datei("version.db"), unbekannt);
    Wertetabellen(versionslos);
    versionslos.Schliesse();
    std::string const text = ordner.Schreibe("kein.db", "Dies ist keine Datenbank, sondern ein Text.\n");

    struct Fall {
        std::string pfad;
        bool abbrechen;
        std::string grund;
    } const faelle[] = {
        {gut.Pfad(), false, ""},
        {versionslos.Pfad(), false, "Die Version konnte nicht bestimmt werden, Abbruch des Ladens."},
        {text, false, "file is not a database"},
        {gut.Pfad(), true, "Das Laden von Daten aus der Datenbank wurde abgebrochen."},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.pfad + (f.abbrechen ? " cancelled" : ""));
        Halter<Abbruchnach> signal(new Abbruchnach(f.abbrechen ? 1 : 0));
        SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(f.pfad.c_str()));
        leser->SetzeAbbruchsignal(signal.get());
        Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        std::string const grund = leser->GibLadefehler().AlsString();
        leser->Vernichte();
        // The empty reason needs a branch of its own, because searching for an empty text succeeds
        // in any string and would hide an unexpected reason. The other cases search for a part,
        // since the full text may go on, for example with the version that was read.
        if (f.grund.empty()) {
            EXPECT_EQ(grund, "");
            ASSERT_TRUE(bestand);
            EXPECT_EQ(bestand->GibAnzahl(), 1u);
        } else {
            EXPECT_NE(grund.find(f.grund), std::string::npos) << grund;
        }
    }
}

TEST_F(SpatialiteLeser, AFileThatIsNoDatabaseIsReportedAndGivesNoDataset)
{
    std::string const pfad = ordner.Schreibe("kein.db", "Dies ist keine Datenbank, sondern ein Text.\n");
    SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(pfad.c_str()));
    ASSERT_NE(leser, nullptr);
    // SQLite does not read the header of a file until the first access, so opening a text file
    // succeeds. The failure shows up in Lade, which must turn it into a message and a null dataset
    // and let no exception out.
    EXPECT_TRUE(leser->BesitztVerbindung());
    Datenbestand* bestand = nullptr;
    EXPECT_NO_THROW(bestand = leser->Lade(nullptr, nullptr));
    EXPECT_EQ(bestand, nullptr);
    leser->Vernichte();
    EXPECT_TRUE(Gemeldet("file is not a database"));
    // Read in binary mode, so that line ends are not translated and the comparison sees the file's
    // real bytes.
    std::ifstream datei(pfad, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(datei), {}), "Dies ist keine Datenbank, sondern ein Text.\n");
}
