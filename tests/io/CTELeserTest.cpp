// The CTE reader over small files written by hand: a whole load into a dataset,
// the header queries, the statistics, references and identifiers, and the
// faults a file can carry.
#include "AnyType.h"
#include "AufzaehlungenDienste.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "CTEEingabeKonverter.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Eingabe.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "io/CTELeser.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Katalogvorbereitung.h"
#include "support/Mithoerer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

VERDIL_MIT_BEISPIELKATALOG

namespace Verdil {

struct CTELeserPruefer {
    static CTELeser& Leser(CTEEingabeKonverter* k) { return *k->m_pLeser; }
};

} // namespace Verdil

using namespace Verdil;
using VerdilTest::Halter;

namespace {

std::string Datei(char const* name)
{
    return std::string(Testhilfe::kCTEDaten) + "/" + name;
}

std::string Inhalt(char const* name)
{
    std::ifstream f(Datei(name), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Kopf(char const* version = "VIAKAT 2.019")
{
    return std::string("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('T'),'1');\n"
                       "FILE_NAME('t.cte','2026-12-17T10:00:00',('Ute'),('Tevo'),'VERDIL 1','Verdil','');\n"
                       "FILE_SCHEMA(('") +
        version + "'));\nENDSEC;\nDATA;\n";
}

std::string Ende()
{
    return "ENDSEC;\nEND-ISO-10303-21;\n";
}

class CTELeserTest : public MitMithoerer {
protected:
    // A reader over the text held in memory.
    CTEEingabeKonverter* Ueber(std::string const& text)
    {
        m_Puffer.reset(Textpuffer::Erzeuge(Text(text)));
        m_Eingabe.reset(m_Puffer->GibEingabe());
        m_Leser.reset(CTEEingabeKonverter::Erzeuge(m_Eingabe.get()));
        return m_Leser.get();
    }
    CTEEingabeKonverter* UeberDatei(char const* name)
    {
        m_Eingabe.reset(DateiEingabe::Erzeuge(Text(Datei(name))));
        m_Leser.reset(CTEEingabeKonverter::Erzeuge(m_Eingabe.get()));
        return m_Leser.get();
    }
    Datenbestand* Lade()
    {
        m_Bestand.reset(m_Leser->Lade(nullptr, nullptr));
        return m_Bestand.get();
    }
    bool Gemeldet(std::string const& teil) const
    {
        return std::any_of(
            hoerer->meldungen.begin(), hoerer->meldungen.end(),
            [&](Mithoerer::Eintrag const& e) { return e.text.find(teil) != std::string::npos; });
    }
    int Anzahl(std::string const& teil) const
    {
        return static_cast<int>(std::count_if(
            hoerer->meldungen.begin(), hoerer->meldungen.end(),
            [&](Mithoerer::Eintrag const& e) { return e.text.find(teil) != std::string::npos; }));
    }
    Fachobjekt* Objekt(char const* id) const { return m_Bestand->Suche(Text(id)); }

    // Declared so that the reader goes before its input and the input before
    // the buffer.
    Halter<Textpuffer> m_Puffer;
    Halter<Eingabe> m_Eingabe;
    Halter<CTEEingabeKonverter> m_Leser;
    Halter<Datenbestand> m_Bestand;
};

TEST_F(CTELeserTest, LoadsEveryValueKindOfTheSampleFile)
{
    UeberDatei("netz-2019.cte");
    Datenbestand* b = Lade();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GibVersion().GibText(false), Text("2.019"));
    EXPECT_EQ(b->GibAnzahl(), 4u);

    Fachobjekt* strasse = Objekt("Strasse.2");
    ASSERT_NE(strasse, nullptr);
    EXPECT_EQ(strasse->Gib(Text("VIAKAT_ID"))->Gib<Text>(), Text("S-1"));
    EXPECT_EQ(strasse->Gib(Text("Bezeichnung"))->Gib<Text>(), Text("A 7"));
    EXPECT_EQ(strasse->Gib(Text("gueltig_von"))->Gib<Datum>(), Datum::Gib(2020, 1, 1));
    Fachobjekt* klasse = strasse->Gib(Text("Strassenklasse"))->Gib<Fachobjekt*>();
    ASSERT_NE(klasse, nullptr);
    EXPECT_EQ(klasse->Gib(Text("Langtext"))->Gib<Text>(), Text("Bundesautobahn"));

    Fachobjekt* w = Objekt("Wertetest.3");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Gib(Text("Ganz"))->Gib<int>(), 5);
    EXPECT_EQ(w->Gib(Text("Reell"))->Gib<double>(), 2.5);
    EXPECT_EQ(w->Gib(Text("Einfach"))->Gib<float>(), 0.25f);
    EXPECT_TRUE(w->Gib(Text("Wahr"))->Gib<bool>());
    EXPECT_EQ(w->Gib(Text("Tag"))->Gib<Datum>(), Datum::Gib(2020, 2, 1));
    Binaerdaten* daten = w->Gib(Text("Daten"))->Gib<Binaerdaten*>();
    ASSERT_NE(daten, nullptr);
    ASSERT_EQ(daten->GibAnzahl(), 2u);
    EXPECT_EQ(daten->GibPuffer()[0], 0x0A);
    EXPECT_EQ(daten->GibPuffer()[1], 0xFF);
    EXPECT_EQ(w->Gib(Text("Text_laenge"))->Gib<Text>(), Text("M\xFCnchen"));
    EXPECT_EQ(w->Gib(Text("Pflicht"))->Gib<Text>(), Text("O'Neil"));
    EXPECT_EQ(w->Gib(Text("Menge"))->GibAnzahl(), 3u);
    Liste<double> const liste = w->Gib(Text("Liste"))->Gib<Liste<double>>();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste.front(), 1.5);
    EXPECT_EQ(w->Gib(Text("r"))->GibAnzahl(), 1u);
    Fachobjekt* ziel = Objekt("Wertetest_Ziel.4");
    ASSERT_NE(ziel, nullptr);
    EXPECT_EQ(ziel->Gib(Text("s"))->GibAnzahl(), 1u) << "the inverse relation is kept in step";
    EXPECT_FALSE(Gemeldet("Es gab Fehler bei der Initialisierung"));
}
} // namespace
