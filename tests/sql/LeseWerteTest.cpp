// The value of one column as the SpatiaLite reader engine reads it for a
// property: each element type with the storage classes it accepts, sets and
// lists from array texts, dates of the units "Datum" and "Uhrzeit", key-table
// and enumeration references, geometry in extended well-known text, and what
// yields no value.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Version.h"
#include "sql/LeseProbe.h"
#include "sql/Spatialite2Viakat.h"
#include "sql/SpeicherProbe.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using LeseTest::Zeilenprobe;
using VerdilTest::Halter;

namespace {

// Each test here feeds one hand-made cell to LiesWert and checks the value, or the null pointer,
// that comes back. Definition finds the property in the version built by SetUp, Lies wraps the
// whole path from cell to text, and tests that need the typed value call LiesWert themselves. The
// engine lives as long as the fixture, so messages and the key-table work list gather over the
// reads of one test. A value read is given back through VerwirfWert once its checks are done.
class LeseWerte : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
    }
    // The type is looked up by name in the version first, then the property in that type. Lies
    // dereferences the result without a check, so both names must exist in version 2.19.0.
    Eigenschaft const* Definition(char const* art, char const* name) const
    {
        return Eigenschaft::Gib(Text(name), Objektart::Gib(Text(art), version.get()));
    }
    // The text of the value read from the one column, "-" for none.
    std::string Lies(char const* art, char const* name, Zeilenprobe::Spalte spalte)
    {
        // The row holds this single column, which is why LiesWert gets index 0.
        Zeilenprobe zeile({std::move(spalte)});
        Eigenschaft const* e = Definition(art, name);
        Objektart const* ziel = e->GibAssoziation();
        // The flag and the target type are passed only for a key table or an enumeration. A
        // property without an association, or one that refers to an ordinary type, is read with
        // false and a null target.
        bool const schluessel = ziel != nullptr && (ziel->IstSchluesseltabelle() || ziel->IstAufzaehlung());
        // The last argument is the current value. With null there, a cell that yields nothing
        // comes back as null and can be told from a value.
        AnyType* wert = maschine.LiesWert(e, &zeile, 0, 0, schluessel, schluessel ? ziel : nullptr, nullptr);
        if (wert == nullptr)
            return "-";
        // The text is copied out before the value is given back. A string value keeps its quotes
        // here, so an empty string reads as two quotes and cannot be confused with the "-" of no
        // value.
        std::string text = wert->GibText().AlsString();
        Spatialite2Viakat::VerwirfWert(wert);
        return text;
    }

    // Declared before the engine and so destroyed after it, because the property definitions
    // handed to the engine were looked up in this version.
    Halter<Version> version;
    Spatialite2Viakat maschine;
};

} // namespace

TEST_F(LeseWerte, EachElementTypeReadsItsStorageClassAndNothingElse)
{
    struct Fall {
        char const* eigenschaft;
        Zeilenprobe::Spalte spalte;
        std::string erwartet;
    };
    // An integer cell is refused by Reell just as a text is by Ganz. Menge sorts {3,1,2} to 1,2,3,
    // while Kard keeps the order and the repeated 4 of {4,3,4}. 4294967296 is 2 to the power of 32
    // and would wrap to 0 in 32 bits, so "-" demands a range check; 9000000000 still fits Lang.
    // Tag drops the time of day and Zeit drops the date.
    Fall const faelle[] = {
        {"Ganz", Zeilenprobe::Zahl(5), "5"},
        {"Ganz", Zeilenprobe::Zeichen("5"), "-"},
        {"Ganz", Zeilenprobe::Null(), "-"},
        {"Reell", Zeilenprobe::Dezimal(2.5), "2.500000"},
        {"Reell", Zeilenprobe::Zahl(2), "-"},
        {"Einfach", Zeilenprobe::Dezimal(0.25), "0.25"},
        {"Lang", Zeilenprobe::Zahl(9000000000), "9000000000"},
        {"Lang", Zeilenprobe::Dezimal(1.0), "-"},
        {"Wahr", Zeilenprobe::Zahl(0), "Nein"},
        {"Wahr", Zeilenprobe::Zahl(7), "Ja"},
        {"Pflicht", Zeilenprobe::Zeichen("O'Brien"), "\"O'Brien\""},
        {"Pflicht", Zeilenprobe::Zeichen(""), "\"\""},
        {"Pflicht", Zeilenprobe::Zahl(12), "-"},
        {"Menge", Zeilenprobe::Zeichen("{3,1,2}"), "IntMenge[1,2,3]"},
        {"Kard", Zeilenprobe::Zeichen("{4,3,4}"), "IntListe[4,3,4]"},
        {"Kard", Zeilenprobe::Zeichen("{}"), "-"},
        {"Kard", Zeilenprobe::Zahl(4), "-"},
        {"Liste", Zeilenprobe::Zeichen("{1.5,-2,2.5e3}"), "DoubleListe[1.500000,-2.000000,2500.000000]"},
        // An element that is no number of the type gives no value (and a
        // message), not 0 in its place.
        {"Liste", Zeilenprobe::Zeichen("{1.5,-2,abc}"), "-"},
        {"Kard", Zeilenprobe::Zeichen("{1,2.5}"), "-"},
        {"Kard", Zeilenprobe::Zeichen("{1, 2 }"), "IntListe[1,2]"},
        {"Kard", Zeilenprobe::Zeichen("{1,4294967296}"), "-"},
        {"Ganz", Zeilenprobe::Zahl(4294967296), "-"},
        {"Tag", Zeilenprobe::Zeichen("2019-05-01 13:45:10"), "01.05.2019"},
        {"Tag", Zeilenprobe::Zeichen("2019-05-01T00:00:00"), "01.05.2019"},
        {"Tag", Zeilenprobe::Zahl(20190501), "-"},
        {"Zeit", Zeilenprobe::Zeichen("0001-01-01T13:45:10"), "13:45:10"},
        {"Zeit", Zeilenprobe::Zeichen("2019-05-01 07:05:00"), "07:05:00"},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(Lies("Wertetest", f.eigenschaft, f.spalte), f.erwartet) << f.eigenschaft << " " << f.spalte.text;
    // The literal is split after \xfc because the following b and e are hexadecimal digits and
    // would be taken into the escape. The cells above are built without a column name, and the
    // message then calls the column x.
    EXPECT_EQ(AnzahlGemeldet("Die Spalte x enth\xe4lt keinen lesbaren Wert, der Wert wird \xfc" "bergangen: das Element "
                             "abc ist kein Wert des Typs Double"),
              1u);
}

TEST_F(LeseWerte, KeyTableAndEnumerationReferencesNameTheirRowAndPutItOnTheWorkList)
{
    // The text of a reference starts with the number of its target type, so the expected number is
    // taken from the version instead of being written down.
    int const tabelle = Objektart::Gib(Text("Testtabelle_Ganz"), version.get())->GibOID();
    EXPECT_EQ(Lies("Wertetest", "Tabelle", Zeilenprobe::Zeichen("Testtabelle_Ganz.12")),
              "\"" + std::to_string(tabelle) + ".Testtabelle_Ganz.12\"");
    int const aufzaehlung = Objektart::Gib(Text("Aufzaehlung"), version.get())->GibOID();
    EXPECT_EQ(Lies("Wertetest", "Auswahl", Zeilenprobe::Zeichen("Aufzaehlung.r")),
              "\"" + std::to_string(aufzaehlung) + ".Aufzaehlung.r\"");
    EXPECT_EQ(Lies("Wertetest", "Auswahl", Zeilenprobe::Null()), "-");
    // The list has gathered the targets of the three reads above. The null cell added nothing,
    // which leaves two entries, one per target type.
    auto const& liste = maschine.GibSchluesseltabellen();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste.at(Text("Testtabelle_Ganz")).size(), 1u);
    EXPECT_NE(liste.at(Text("Aufzaehlung")).find(Text("Aufzaehlung.r")), liste.at(Text("Aufzaehlung")).end());
}

TEST_F(LeseWerte, GeometryComesFromExtendedWellKnownTextInTheUnitsKind)
{
    struct Fall {
        char const* eigenschaft;
        char const* text;
        eGeoTyp art;
        eKoordRefSys system;
    };
    // The system comes from the number after SRID=; a text without it gets 25832. A multi-geometry
    // with a single part has the same kind as the simple one, geo_linie for both MULTILINESTRING
    // and LINESTRING.
    Fall const faelle[] = {
        {"Punkt", "SRID=4326;POINT(7 51)", geo_punkt, static_cast<eKoordRefSys>(4326)},
        {"Punkt", "POINT(3500000 5400000)", geo_punkt, static_cast<eKoordRefSys>(25832)},
        {"MultiKurve", "SRID=25832;MULTILINESTRING((1 2 0,3 4 0))", geo_linie, static_cast<eKoordRefSys>(25832)},
        {"Kurve", "SRID=31467;LINESTRING(3500000 5400000,3500010 5400010)", geo_linie,
         static_cast<eKoordRefSys>(31467)},
        {"MultiFlaeche", "SRID=25832;MULTIPOLYGON(((0 0,1 0,1 1,0 0)))", geo_flaeche,
         static_cast<eKoordRefSys>(25832)},
        // A key that is not "SRID=code" leaves the storage system.
        {"Punkt", "a=b=c;POINT(1 2)", geo_punkt, static_cast<eKoordRefSys>(25832)},
    };
    for (Fall const& f : faelle) {
        Zeilenprobe zeile({Zeilenprobe::Zeichen(f.text)});
        AnyType* wert = maschine.LiesWert(Definition("UML_Geometrietest", f.eigenschaft), &zeile, 0, 0, false,
                                          nullptr, nullptr);
        // Fatal, because the next line dereferences the value.
        ASSERT_NE(wert, nullptr) << f.text;
        Geometrie* g = wert->Gib<Geometrie*>();
        EXPECT_EQ(g->GibGeometrietyp(), f.art) << f.text;
        EXPECT_EQ(g->GibKoordRefSys(), f.system) << f.text;
        Spatialite2Viakat::VerwirfWert(wert);
    }
    EXPECT_FALSE(Gemeldet("nicht erkannt"));
}

// A coordinate property's cell holds its point: the coordinate in the point's
// system (the storage's when the text names none); a cell of no point gives
// no value.
TEST_F(LeseWerte, ACoordinateComesFromThePointOfItsCell)
{
    struct Fall {
        char const* text;
        Koordinate lage; // empty: no value
    };
    // The numbers are exact binary fractions, such as 51.25 and 101.5, so comparing with == holds
    // without a tolerance.
    Fall const faelle[] = {
        {"SRID=4258;POINT Z(7.5 51.25 3)",
         Koordinate::Gib(7.5, 51.25, 3.0f, krs_ETRS89_LatLon, krs_undefiniert)},
        {"POINT Z(3500000.5 5400000.25 101.5)",
         Koordinate::Gib(3500000.5, 5400000.25, 101.5f, krs_ETRS89_UTM32, krs_undefiniert)},
        {"SRID=25832;LINESTRING(1 2,3 4)", Koordinate()},
        {"1 2", Koordinate()},
    };
    for (Fall const& f : faelle) {
        Zeilenprobe zeile({Zeilenprobe::Zeichen(f.text)});
        AnyType* wert =
            maschine.LiesWert(Definition("Wertetest", "Lage"), &zeile, 0, 0, false, nullptr, nullptr);
        // A default-built Koordinate marks a case without a value; the loop goes on before
        // anything is dereferenced.
        if (f.lage == Koordinate()) {
            EXPECT_EQ(wert, nullptr) << f.text;
            continue;
        }
        ASSERT_NE(wert, nullptr) << f.text;
        ASSERT_EQ(wert->GibTyp(), typ_koordinate) << f.text;
        EXPECT_EQ(wert->Gib<Koordinate>(), f.lage) << f.text;
        Spatialite2Viakat::VerwirfWert(wert);
    }
    EXPECT_FALSE(Gemeldet("nicht implementiert"));
}

TEST_F(LeseWerte, AnUnknownReferenceSystemIsReportedAndLeftOpen)
{
    Zeilenprobe zeile({Zeilenprobe::Zeichen("SRID=99999;POINT(7 51)")});
    AnyType* wert =
        maschine.LiesWert(Definition("UML_Geometrietest", "Punkt"), &zeile, 0, 0, false, nullptr, nullptr);
    ASSERT_NE(wert, nullptr);
    // An unknown code does not fall back to 25832, as a missing one does: the geometry is still
    // delivered, with its system undefined.
    EXPECT_EQ(wert->Gib<Geometrie*>()->GibKoordRefSys(), krs_undefiniert);
    Spatialite2Viakat::VerwirfWert(wert);
    EXPECT_TRUE(Gemeldet("Koordinatenreferenzsystem nicht erkannt: 99999"));
}

TEST_F(LeseWerte, WhatTheReaderCannotReadIsReportedAndYieldsTheCurrentValue)
{
    struct Fall {
        char const* art;
        char const* eigenschaft;
        Zeilenprobe::Spalte spalte;
        char const* meldung;
    };
    Fall const faelle[] = {
        {"Wertetest", "Daten", Zeilenprobe::Zeichen("00ff"),
         "Daten mit Typ Binaerdaten nicht implementiert."},
        {"Wertetest", "Form", Zeilenprobe::Zeichen("SRID=25832;POINT(1 2)"),
         "sonstige, nicht implementierte Geomtrie: POINT(1 2)"},
    };
    // Only the identity of this pointer is compared, so its type and the number 3 do not matter.
    // The holder owns it, hence no VerwirfWert on the results below.
    Halter<AnyType> aktuell(AnyType::Erzeuge<int>(3));
    for (Fall const& f : faelle) {
        Zeilenprobe zeile({f.spalte});
        EXPECT_EQ(maschine.LiesWert(Definition(f.art, f.eigenschaft), &zeile, 0, 0, false, nullptr, aktuell.get()),
                  aktuell.get())
            << f.eigenschaft;
        EXPECT_TRUE(Gemeldet(f.meldung)) << f.meldung;
    }
    // A null cell also hands back the current value.
    Zeilenprobe leer({Zeilenprobe::Null()});
    EXPECT_EQ(maschine.LiesWert(Definition("Wertetest", "Ganz"), &leer, 0, 0, false, nullptr, aktuell.get()),
              aktuell.get());
}

TEST_F(LeseWerte, AMalformedArrayTextIsRefusedWithItsColumn)
{
    // In turn: no closing brace, no opening brace, an open quote, a brace inside an element, and
    // text before the brace. A broken list throws, whereas a well-formed list with a bad element
    // merely gives no value.
    for (char const* text : {"{1,2", "1,2}", "{'1,2}", "{1{2}", "x{1}"}) {
        Zeilenprobe zeile({Zeilenprobe::Zeichen(text, "Kard")});
        try {
            AnyType* wert = maschine.LiesWert(Definition("Wertetest", "Kard"), &zeile, 0, 0, false, nullptr, nullptr);
            Spatialite2Viakat::VerwirfWert(wert);
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // texts are still tried.
            ADD_FAILURE() << "no exception for " << text;
        } catch (FehlerLesen const& e) {
            EXPECT_EQ(e.GibCode(), at_FehlerInhalt);
            EXPECT_EQ(e.GibMeldungstext().AlsString(), std::string("Fehlerhafte Feldliste in Spalte Kard: ") + text);
        }
    }
}
