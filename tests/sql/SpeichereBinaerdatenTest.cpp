// Binary values in a store: the storage layout holds none, so the writer
// leaves them out (the column stays NULL, not the value's display text) and
// says so once per property in each run.

#include "Ausgabe.h"
#include "Binaerdaten.h"
#include "sql/SchreibProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace SchreibTest;

namespace {

class SpeichereBinaerdaten : public SpeicherTest::SpeicherTestbasis {
protected:
    // Gives every object of the type a binary value of n bytes in the
    // property.
    static void Belege(Datenbestand* bestand, char const* art, char const* eigenschaft, int n)
    {
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektartname() != Text(art))
                continue;
            Binaerdaten* b = Binaerdaten::Erzeuge();
            Ausgabe* aus = b->GibAusgabe();
            for (int k = 0; k < n; ++k)
                aus->SchreibeZeichen(k);
            aus->Vernichte();
            Halter<AnyType> wert(AnyType::Erzeuge());
            wert->Setze<Binaerdaten*>(b);
            o->Setze(Text(eigenschaft), wert.get());
            b->Vernichte();
        }
    }
};

} // namespace

TEST_F(SpeichereBinaerdaten, ABinaryValueIsLeftOutWithOneWarningPerPropertyAndRun)
{
    Halter<Datenbestand> bestand(LadeXml(Dokumentpfad("netz-2019.xml")));
    ASSERT_TRUE(bestand);
    ASSERT_EQ(Anzahlen(bestand.get())["Wertetest"], 2u);
    Belege(bestand.get(), "Wertetest", "Daten", 5);
    std::string const meldung =
        "Die Bin\xe4rdaten der Eigenschaft Daten der Objektart Wertetest werden nicht gespeichert.";
    for (char const* datei : {"eins.db", "zwei.db"}) {
        SCOPED_TRACE(datei);
        hoerer->meldungen.clear();
        Speichere(bestand.get(), Datei(datei));
        EXPECT_EQ(AnzahlGemeldet(meldung), 1u);
        EXPECT_EQ(SpeicherTest::Zeilen(Datei(datei), "SELECT count(*), count(Daten) FROM Wertetest"),
                  (std::vector<std::vector<std::string>>{{"2", "0"}}));
    }
}
