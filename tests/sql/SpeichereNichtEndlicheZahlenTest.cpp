// Numbers that are not finite in a store: SQLite holds an infinity as its
// REAL, an array text spells it as a PostgreSQL array does; a NaN, which
// SQLite can only store as NULL, leaves its column empty and is said. The
// reader takes back what was stored.

#include "sql/SchreibProbe.h"

#include "Liste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace SchreibTest;

namespace {

class SpeichereNichtEndlicheZahlen : public SpeicherTest::SpeicherTestbasis {};

} // namespace

TEST_F(SpeichereNichtEndlicheZahlen, AnInfinityIsStoredAsSuchAndANaNIsSaid)
{
    double const unendlich = std::numeric_limits<double>::infinity();
    Halter<Datenbestand> bestand(LadeXml(Dokumentpfad("netz-2019.xml")));
    ASSERT_TRUE(bestand);
    // Filled in enumeration order; which of the two objects comes first does not matter, as the
    // checks below sort their results or ask the object for its id.
    std::vector<Fachobjekt*> werte;
    {
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter())
            if (e->GibObjekt<Fachobjekt*>()->GibObjektartname() == Text("Wertetest"))
                werte.push_back(e->GibObjekt<Fachobjekt*>());
    }
    // Ends the test before werte[0] and werte[1] are reached if the document yields another number
    // of these objects.
    ASSERT_EQ(werte.size(), 2u);
    // Takes over the value it is given: the holder releases it once it is set, so a caller must
    // not use the pointer afterwards, as with liste below.
    auto setze = [](Fachobjekt* o, char const* name, AnyType* wert) {
        Halter<AnyType> halter(wert);
        o->Setze(Text(name), wert);
    };
    setze(werte[0], "Reell", AnyType::Erzeuge<double>(-unendlich));
    setze(werte[1], "Reell", AnyType::Erzeuge<double>(std::numeric_limits<double>::quiet_NaN()));
    AnyType* liste = AnyType::Erzeuge(true);
    for (double d : {1.5, unendlich, -unendlich, std::numeric_limits<double>::quiet_NaN()})
        liste->FuegeHinzu<double>(d);
    setze(werte[0], "Liste", liste);
    // Drops what loading reported, so that the count below covers the storing alone.
    hoerer->meldungen.clear();
    Speichere(bestand.get(), Datei("zahlen.db"));
    // The text names Reell, so the NaN inside Liste plays no part in this count.
    EXPECT_EQ(AnzahlGemeldet("Der Wert NaN der Eigenschaft Reell der Objektart Wertetest im Objekt " +
                             werte[1]->GibObjektId().AlsString() +
                             " ist keine Zahl und wird nicht gespeichert, die Spalte bleibt leer."),
              1u);
    // Sorting by the type name in descending order puts "real" before "null", so row 0 is the
    // object with the infinity. The comparison tests the number itself, not a text form of it.
    auto const zeilen = SpeicherTest::Zeilen(
        Datei("zahlen.db"), "SELECT typeof(Reell), Reell < -1e308, Liste FROM Wertetest ORDER BY 1 DESC");
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], (std::vector<std::string>{"real", "1", "{1.5,Infinity,-Infinity,NaN}"}));
    EXPECT_EQ(zeilen[1][0], "null");

    Halter<Datenbestand> zurueck(LadeDatenbank(Datei("zahlen.db")));
    ASSERT_TRUE(zurueck);
    std::vector<std::string> gelesen;
    Halter<Datenbestand::FachobjektEnumerator> e(zurueck->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        if (o->GibObjektartname() != Text("Wertetest"))
            continue;
        // Values are compared as text because a NaN is unequal even to itself.
        std::string zeile;
        for (char const* name : {"Reell", "Liste"}) {
            AnyType const* wert = o->Gib(Text(name));
            zeile += std::string(name) + "=";
            if (wert->IstUnbelegt())
                zeile += "-";
            else if (wert->IstMehrwertig())
                for (double d : wert->Gib<Liste<double>>())
                    zeile += std::to_string(d) + " ";
            else
                zeile += std::to_string(wert->Gib<double>());
            zeile += ";";
        }
        gelesen.push_back(zeile);
    }
    // "Reell=-;" sorts before "Reell=-inf", as ';' precedes 'i'.
    std::sort(gelesen.begin(), gelesen.end());
    // std::to_string writes six decimals, so 1.5 becomes "1.500000"; the blank after each element
    // leaves "nan ;" at the end.
    EXPECT_EQ(gelesen, (std::vector<std::string>{"Reell=-;Liste=-;",
                                                 "Reell=-inf;Liste=1.500000 inf -inf nan ;"}));
}
