// Crafted cells in the writer's database of the sample: a cell whose value
// cannot be taken is reported with its table, row and column and passed over;
// the row's other values, the later rows and tables and the key tables load
// as they do without it, and the load does not count as failed.

#include "AufzaehlungenUmgebung.h"
#include "Liste.h"
#include "SpatialiteEingabeKonverter.h"
#include "Umgebung.h"
#include "sql/SchreibProbe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace SchreibTest;

namespace {

class LeseZellen : public Beispieldatenbank {
protected:
    void SetUp() override
    {
        Beispieldatenbank::SetUp();
        if (HasFatalFailure())
            return;
        unversehrt = Lies(Datei("vorlage.db"));
        ASSERT_EQ(unversehrt.size(), 20u);
    }
    // The dump of the database's dataset; the load's failure text in fehler.
    std::vector<std::string> Lies(std::string const& pfad)
    {
        Halter<SpatialiteEingabeKonverter> leser(SpatialiteEingabeKonverter::Erzeuge(Text(pfad.c_str())));
        Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        fehler = leser->GibLadefehler().AlsString();
        return bestand ? Abzug(bestand.get()) : std::vector<std::string>();
    }
    // A copy of the sample's database with the statements run on it by
    // SQLite itself (the geometry columns' checks dropped first).
    std::string Veraendert(std::string const& sql)
    {
        std::string const pfad = Datei("zelle" + std::to_string(++nummer) + ".db");
        KopiereVeraendert(Datei("vorlage.db"), pfad, sql);
        return pfad;
    }
    // The bytes of SpatiaLite's blob of an extended well-known text, as
    // hexadecimal digits.
    std::string Blob(std::string const& ewkt)
    {
        auto const zeilen = Abfrage(Datei("vorlage.db"), "SELECT hex(GeomFromEWKT('" + ewkt + "'));");
        EXPECT_EQ(zeilen.size(), 1u) << ewkt;
        return zeilen.empty() ? std::string() : zeilen[0][0];
    }

    std::string Warnungen() const
    {
        std::string text;
        for (auto const& m : hoerer->meldungen)
            if (m.typ <= mt_warnung)
                text += "\n" + m.text.substr(0, 300);
        return text;
    }

    std::vector<std::string> unversehrt;
    std::string fehler;
    int nummer = 0;
};

// The hexadecimal digits of a double in the blob's (little-endian) order.
std::string Hex(double zahl)
{
    unsigned char bytes[sizeof zahl];
    std::memcpy(bytes, &zahl, sizeof zahl);
    static char const ziffern[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char b : bytes)
        text += std::string{ziffern[b >> 4], ziffern[b & 15]};
    return text;
}

// The environment's name of a value type, as a message gives it.
std::string Typtext(eTyp typ)
{
    return Umgebung::GibTextZuWert(auf_eTyp, typ).AlsString();
}

} // namespace

TEST_F(LeseZellen, ACellWhoseValueCannotBeTakenIsReportedAndPassedOver)
{
    std::string const linie = Blob("SRID=25832;MULTILINESTRING((3500000.5 5400000.25 1,3500001 5400001 1))");
    // The blob's first coordinate sits after its head (39 bytes), class,
    // count, member mark, class and number of points (17 bytes).
    std::string const vorn = linie.substr(0, 2 * 56), hinten = linie.substr(2 * 64);
    std::string const lang(4 << 20, 'a');
    std::string menge = "{";
    for (int i = 0; i < 200000; ++i)
        menge += (i ? ",t" : "t") + std::to_string(i);
    menge += "}";
    struct Fall {
        std::string tabelle;
        std::string spalte;
        std::string zeile;
        std::string wert;
        // What the message says after "... wird übergangen: ".
        std::string grund;
    } const faelle[] = {
        {"Wertetest", "Tag", "13", "'kein Datum'", "Der DateTime-String enth\xe4lt unzul\xe4ssige Zeichen: kein Datum"},
        {"Wertetest", "Tag", "13", "'2019-13-45'", ""},
        {"Wertetest", "Zeit", "13", "'25:99:99'", ""},
        {"Wertetest", "Ganz", "13", "'abc'", "der Inhalt abc ist kein Wert des Typs Integer"},
        {"Wertetest", "Ganz", "13", "9223372036854775807",
         "die Zahl 9223372036854775807 liegt au\xdf" "erhalb des Wertebereichs des Typs Integer"},
        {"Wertetest", "Ganz", "13", "-2147483649",
         "die Zahl -2147483649 liegt au\xdf" "erhalb des Wertebereichs des Typs Integer"},
        {"Wertetest", "Reell", "13", "X'0102'", "der Inhalt X'0102' ist kein Wert des Typs Double"},
        {"Wertetest", "Tag", "13", "20190307", "der Inhalt 20190307 ist kein Wert des Typs " + Typtext(typ_datum)},
        {"Wertetest", "Tag", "13", "X'323031392D30332D3037'",
         "der Inhalt X'323031392D30332D3037' ist kein Wert des Typs " + Typtext(typ_datum)},
        {"Wertetest", "Menge", "13", "X'7B317D'", "der Inhalt X'7B317D' ist kein Wert des Typs Integer"},
        {"Wertetest", "Liste", "13", "'{1.5x}'", "das Element 1.5x ist kein Wert des Typs Double"},
        {"Wertetest", "Menge", "13", "'{1,x}'", "das Element x ist kein Wert des Typs Integer"},
        {"Wertetest", "Menge", "13", "'" + menge + "'", "das Element t0 ist kein Wert des Typs Integer"},
        {"Wertetest", "Liste", "13", "'" + std::string(100000, '{') + std::string(100000, '}') + "'",
         "das Element " + std::string(80, '{') + "... ist kein Wert des Typs Double"},
        {"Wertetest", "Liste", "13", "'{\"" + lang + "}'",
         "das Element \"" + std::string(79, 'a') + "... ist kein Wert des Typs Double"},
        {"UML_Geometrietest", "Kurve", "10", "X'" + vorn + Hex(std::nan("")) + hinten + "'",
         "eine Koordinate der Geometrie ist keine endliche Zahl oder nicht kleiner als 1e15"},
        {"UML_Geometrietest", "Kurve", "10",
         "X'" + vorn + Hex(std::numeric_limits<double>::infinity()) + hinten + "'",
         "eine Koordinate der Geometrie ist keine endliche Zahl oder nicht kleiner als 1e15"},
        {"UML_Geometrietest", "Kurve", "10", "X'" + vorn + Hex(-std::numeric_limits<double>::max()) + hinten + "'",
         "eine Koordinate der Geometrie ist keine endliche Zahl oder nicht kleiner als 1e15"},
        {"UML_Geometrietest", "Kurve", "10", "X'" + Blob("SRID=25832;LINESTRING(1e300 2,5412345.125 0)") + "'",
         "eine Koordinate der Geometrie ist keine endliche Zahl oder nicht kleiner als 1e15"},
        {"UML_Geometrietest", "Kurve", "10", "X'" + Blob("SRID=25832;LINESTRING(1e15 2,5412345.125 0)") + "'",
         "eine Koordinate der Geometrie ist keine endliche Zahl oder nicht kleiner als 1e15"},
        {"UML_Geometrietest", "MultiPunkt", "10", "X'" + Blob("SRID=25832;LINESTRING(0 0,1 1)") + "'",
         "die Geometrie ist von anderer Art als die Eigenschaft"},
        {"UML_Geometrietest", "MultiKurve", "10", "X'" + Blob("SRID=25832;POINT(1 2)") + "'",
         "die Geometrie ist von anderer Art als die Eigenschaft"},
    };
    // The dataset without the cell's value, by table, column and row.
    std::map<std::string, std::vector<std::string>> ohneWert;
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.tabelle + "." + f.spalte + " = " + f.wert.substr(0, 60));
        auto const setze = [&](std::string const& wert) {
            return "UPDATE " + f.tabelle + " SET " + f.spalte + " = " + wert + " WHERE oid = '" + f.zeile + "';";
        };
        std::vector<std::string>& erwartet = ohneWert[f.tabelle + "." + f.spalte + "." + f.zeile];
        if (erwartet.empty())
            erwartet = Lies(Veraendert(setze("NULL")));
        ASSERT_EQ(erwartet.size(), unversehrt.size());
        hoerer->meldungen.clear();
        std::vector<std::string> const gelesen = Lies(Veraendert(setze(f.wert)));
        EXPECT_EQ(gelesen, erwartet) << Unterschiede(erwartet, gelesen);
        EXPECT_EQ(fehler, "");
        std::string const meldung = "Die Spalte " + f.spalte + " der Zeile " + f.zeile + " der Tabelle " + f.tabelle +
            " enth\xe4lt keinen lesbaren Wert, der Wert wird \xfc" "bergangen: " + f.grund;
        EXPECT_EQ(AnzahlGemeldet(meldung), 1u) << Warnungen();
        // Nor is any other cell of the table reported.
        EXPECT_EQ(AnzahlGemeldet(" enth\xe4lt keinen lesbaren Wert"), 1u) << Warnungen();
    }
}

// An infinity SQLite keeps as its REAL, and an infinity or NaN an array text
// spells as the store does (Infinity, -Infinity, NaN) or as earlier stores
// did (inf, -inf, nan), is read as the number it names, each element of a
// list in its place.
TEST_F(LeseZellen, InfinitiesAndNaNsOfCellsAndArrayTextsAreReadAsTheyWere)
{
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        std::string spalte;
        std::string wert;
        std::vector<double> zahlen;
    } const faelle[] = {
        {"Reell", "1e999", {inf}},
        {"Reell", "-1e999", {-inf}},
        {"Einfach", "1e999", {inf}},
        {"Einfach", "-1e999", {-inf}},
        {"Liste", "'{1.5,inf,2.5}'", {1.5, inf, 2.5}},
        {"Liste", "'{-inf,nan}'", {-inf, nan}},
        {"Liste", "'{1.5,Infinity,-Infinity,NaN}'", {1.5, inf, -inf, nan}},
        {"Liste", "'{ INF , -Infinity}'", {inf, -inf}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.spalte + " = " + f.wert);
        hoerer->meldungen.clear();
        std::string const pfad =
            Veraendert("UPDATE Wertetest SET " + f.spalte + " = " + f.wert + " WHERE oid = '13';");
        Halter<SpatialiteEingabeKonverter> leser(SpatialiteEingabeKonverter::Erzeuge(Text(pfad.c_str())));
        Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        ASSERT_TRUE(bestand);
        EXPECT_EQ(AnzahlGemeldet(" enth\xe4lt keinen lesbaren Wert"), 0u) << Warnungen();
        std::vector<std::vector<double>> gelesen;
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            AnyType const* wert = o->GibObjektartname() == Text("Wertetest") ? o->Gib(Text(f.spalte.c_str()))
                                                                             : nullptr;
            if (wert == nullptr || wert->IstUnbelegt())
                continue;
            std::vector<double> zahlen;
            if (wert->IstMehrwertig())
                for (double d : wert->Gib<Liste<double>>())
                    zahlen.push_back(d);
            else
                zahlen.push_back(f.spalte == "Einfach" ? wert->Gib<float>() : wert->Gib<double>());
            gelesen.push_back(zahlen);
        }
        // NaN equals nothing, itself included: compared as texts.
        auto text = [](std::vector<double> const& zahlen) {
            std::string t;
            for (double d : zahlen)
                t += std::to_string(d) + " ";
            return t;
        };
        bool gefunden = false;
        for (auto const& zahlen : gelesen)
            gefunden = gefunden || text(zahlen) == text(f.zahlen);
        EXPECT_TRUE(gefunden);
    }
}

// A value taken from a geometry blob is its stored coordinates, to the last
// digit.
TEST_F(LeseZellen, AGeometryBlobIsReadToTheLastDigit)
{
    std::vector<std::string> const gelesen = Lies(Veraendert(
        "UPDATE UML_Geometrietest SET Punkt = X'" + Blob("SRID=25832;MULTIPOINT(3500000.0625 5412345.125 7)") +
        "' WHERE oid = '10';"));
    ASSERT_EQ(gelesen.size(), 20u);
    Halter<SpatialiteEingabeKonverter> leser(SpatialiteEingabeKonverter::Erzeuge(Text(Datei("zelle1.db").c_str())));
    Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
    ASSERT_TRUE(bestand);
    Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
    bool gefunden = false;
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        if (o->GibObjektartname() != Text("UML_Geometrietest"))
            continue;
        gefunden = true;
        EXPECT_EQ(o->Gib(Text("Punkt"))->Gib<Geometrie*>()->GibWKT().AlsString(),
                  "POINT (3500000.0625 5412345.125 7)");
    }
    EXPECT_TRUE(gefunden);
}

// A relation row that the importer refuses (its target type is not the
// role's, and no row of it is stored) leaves no object behind: the dataset is
// the one without the row.
TEST_F(LeseZellen, ARefusedRelationRowLeavesNoPlaceholder)
{
    std::vector<std::string> const gelesen = Lies(Veraendert(
        "INSERT INTO zwischentab (OID, ROLE, ID, RID, SEQNR, SOURCE, TARGET) VALUES "
        "('2-555-e', 'hat_Strassenpunkt', '2', '555', 2, 'abschnitt', 'abschnitt');"));
    EXPECT_EQ(gelesen, unversehrt) << Unterschiede(unversehrt, gelesen) << Warnungen();
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(AnzahlGemeldet("Die Relationszeile 2-555-e der Tabelle zwischentab (Relation hat_Strassenpunkt des "
                             "Objekts 2 der Objektart Abschnitt) wird \xfc" "bergangen: "),
              1u)
        << Warnungen();
    // Nor is the target looked for.
    EXPECT_FALSE(Gemeldet("Das Objekt 555 ")) << Warnungen();
}
