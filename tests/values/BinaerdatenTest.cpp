#include "Binaerdaten.h"

#include "Ausgabe.h"
#include "Eingabe.h"
#include "TextpufferEingabe.h"
#include "support/Halter.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Txt;

namespace {

constexpr uint32_t kOeffnen = 0xA0490007;
constexpr uint32_t kSchreiben = 0xA0490008;
constexpr uint32_t kLesen = 0xA0490009;

using VerdilTest::Halter;

void Schreibe(Ausgabe& aus, std::initializer_list<int> zeichen)
{
    for (int z : zeichen)
        aus.SchreibeZeichen(z);
}

} // namespace

TEST(Binaerdaten, ANewValueIsEmpty)
{
    Halter<Binaerdaten> b(Binaerdaten::Erzeuge());
    EXPECT_EQ(b->GibAnzahl(), 0u);
    EXPECT_EQ(Txt(b->GibText()), "Binaerdaten: \"0\"");
    EXPECT_EQ(Txt(b->GibKlassenname()), "Binaerdaten");
    Halter<Eingabe> ein(b->GibEingabe());
    EXPECT_TRUE(ein->IstBeendet());
    EXPECT_FALSE(ein->IstGueltig());
}

TEST(Binaerdaten, MadeFromARunKeepsEveryByteZerosIncluded)
{
    unsigned char const bytes[] = {0x00, 0xAF, 0x00, 0xF1, 0x7F};
    struct Fall {
        unsigned int anzahl;
        char const* text;
    } const faelle[] = {{0, "Binaerdaten: \"0\""}, {1, "Binaerdaten: \"000\""}, {5, "Binaerdaten: \"000AF00F17F\""}};
    for (Fall const& fall : faelle) {
        Halter<Binaerdaten> b(Binaerdaten::Erzeuge(bytes, fall.anzahl));
        ASSERT_EQ(b->GibAnzahl(), fall.anzahl);
        for (unsigned int i = 0; i < fall.anzahl; ++i)
            EXPECT_EQ(b->GibPuffer()[i], bytes[i]) << i;
        EXPECT_EQ(Txt(b->GibText()), fall.text);
        // The same bytes as when written one by one through the channel.
        Halter<Binaerdaten> geschrieben(Binaerdaten::Erzeuge());
        {
            Halter<Ausgabe> aus(geschrieben->GibAusgabe());
            for (unsigned int i = 0; i < fall.anzahl; ++i)
                aus->SchreibeZeichen(bytes[i]);
        }
        EXPECT_EQ(Txt(b->GibText()), Txt(geschrieben->GibText())) << fall.anzahl;
    }
}

TEST(Binaerdaten, WritesAndReadsBytesThroughItsChannels)
{
    Halter<Binaerdaten> b(Binaerdaten::Erzeuge());
    {
        Halter<Ausgabe> aus(b->GibAusgabe());
        Schreibe(*aus, {0x00, 0x7F, 0xFF, 0x1E4});
        EXPECT_EQ(Txt(aus->GibBeschreibung()), "BinaerdatenAusgabe");
    }
    ASSERT_EQ(b->GibAnzahl(), 4u);
    EXPECT_EQ(b->GibPuffer()[3], 0xE4); // the low 8 bits only
    EXPECT_EQ(Txt(b->GibText()), "Binaerdaten: \"0007FFFE4\"");

    Halter<Eingabe> ein(b->GibEingabe());
    EXPECT_EQ(Txt(ein->GibBeschreibung()), "BinaerdatenEingabe");
    EXPECT_EQ(ein->LiesZeichen(), 0);
    EXPECT_EQ(ein->LiesZeichen(), 127);
    EXPECT_EQ(ein->LiesZeichen(), -1);
    EXPECT_EQ(ein->LiesZeichen(), -28);
    EXPECT_TRUE(ein->IstBeendet());
    EXPECT_EQ(ein->LiesZeichen(), 0);
    EXPECT_EQ(ein->GibZeilen(), 1u);
    ein->ZumAnfang();
    EXPECT_EQ(ein->LiesZeichen(), 0);
}

TEST(Binaerdaten, OneWriterOrManyReaders)
{
    Halter<Binaerdaten> b(Binaerdaten::Erzeuge());
    Halter<Ausgabe> aus(b->GibAusgabe());
    Halter<Eingabe> ein(b->GibEingabe());
    Schreibe(*aus, {1});
    ErwarteAusnahme<FehlerOeffnen>(
        [&] { ein->LiesZeichen(); }, kOeffnen,
        "Binaerdaten wird schreibend genutzt und kann nicht gleichzeitig gelesen werden");
    Halter<Ausgabe> zweiter(b->GibAusgabe());
    ErwarteAusnahme<FehlerOeffnen>([&] { Schreibe(*zweiter, {2}); }, kOeffnen,
                                   "Binaerdaten wird bereits beschrieben");
    aus->Oeffne(); // the active writer may open again
    aus->Schliesse();

    ein->Oeffne(); // after the writer has closed, the reader opens
    EXPECT_EQ(ein->LiesZeichen(), 1);
    Halter<Eingabe> ein2(b->GibEingabe());
    EXPECT_FALSE(ein2->IstBeendet());
    Halter<Ausgabe> dritter(b->GibAusgabe());
    ErwarteAusnahme<FehlerOeffnen>(
        [&] { Schreibe(*dritter, {3}); }, kOeffnen,
        "Binaerdaten wird lesend genutzt und kann nicht gleichzeitig beschrieben werden");
    EXPECT_EQ(b->GibAnzahl(), 1u);
}

TEST(Binaerdaten, ClosingWhatIsNotOpenIsRefused)
{
    Halter<Binaerdaten> b(Binaerdaten::Erzeuge());
    Halter<Eingabe> ein(b->GibEingabe());
    ErwarteAusnahme<FehlerLesen>([&] { ein->Schliesse(); }, kLesen,
                                 "Binaerdaten wurde nicht korrekt zum Lesen geöffnet");
    Halter<Ausgabe> aus(b->GibAusgabe());
    ErwarteAusnahme<FehlerSchreiben>([&] { aus->Schliesse(); }, kSchreiben,
                                     "Binaerdaten wurde nicht korrekt zum Schreiben geöffnet");
    ErwarteAusnahme<FehlerLesen>([&] { dynamic_cast<TextpufferEingabe&>(*ein).GibPuffer(); }, kLesen,
                                 "Binaerdaten kann nicht als Text gelesen werden");
}

TEST(Binaerdaten, LinesCountForRegisteredChannelsOnly)
{
    Halter<Binaerdaten> b(Binaerdaten::Erzeuge());
    Halter<Binaerdaten> anderer(Binaerdaten::Erzeuge());
    Halter<Ausgabe> aus(b->GibAusgabe());
    EXPECT_EQ(BinaerdatenZugriff::Zeilen(*b, aus.get()), 0u);
    Schreibe(*aus, {65});
    EXPECT_EQ(BinaerdatenZugriff::Zeilen(*b, aus.get()), 1u);
    aus->Schliesse();
    Halter<Eingabe> ein(b->GibEingabe());
    EXPECT_EQ(ein->GibZeilen(), 1u);
    Halter<Eingabe> fremd(anderer->GibEingabe());
    ErwarteAusnahme<FehlerLesen>([&] { BinaerdatenZugriff::Zeilen(*b, fremd.get()); }, kLesen,
                                 "Binaerdaten wurde nicht korrekt zum Schreiben oder Lesen geöffnet");
}

TEST(Binaerdaten, AValueThatNeverHandedOutAChannelKnowsNone)
{
    // A value keeps no register until its first channel: another value's
    // channels are refused alike, and the value goes without touching them.
    Halter<Binaerdaten> anderer(Binaerdaten::Erzeuge());
    Halter<Eingabe> ein(anderer->GibEingabe());
    Halter<Ausgabe> aus(anderer->GibAusgabe());
    for (VerdilObjekt* kanal : {static_cast<VerdilObjekt*>(ein.get()), static_cast<VerdilObjekt*>(aus.get())}) {
        Halter<Binaerdaten> b(Binaerdaten::Erzeuge());
        ErwarteAusnahme<FehlerLesen>([&] { BinaerdatenZugriff::Zeilen(*b, kanal); }, kLesen,
                                     "Binaerdaten wurde nicht korrekt zum Schreiben oder Lesen geöffnet");
    }
    Schreibe(*aus, {66});
    aus->Schliesse();
    EXPECT_EQ(ein->LiesZeichen(), 66);
    EXPECT_EQ(BinaerdatenZugriff::Zeilen(*anderer, aus.get()), 1u);
}

TEST(Binaerdaten, CopiesAreIdleAndCompareByBytes)
{
    Halter<Binaerdaten> b(Binaerdaten::Erzeuge());
    {
        Halter<Ausgabe> aus(b->GibAusgabe());
        Schreibe(*aus, {0x1F, 0xA0, 0x00, 0x05});
    }
    EXPECT_EQ(Txt(b->GibText()), "Binaerdaten: \"01FA00005\"");
    Halter<Eingabe> offen(b->GibEingabe());
    offen->LiesZeichen();
    Halter<Binaerdaten> kopie(b->Kopiere());
    EXPECT_EQ(kopie->GibAnzahl(), 4u); // a zero byte is a byte like any other
    EXPECT_TRUE(BinaerdatenZugriff::Gleich(*kopie, *b));
    Halter<Ausgabe> aus(kopie->GibAusgabe());
    Schreibe(*aus, {1}); // the copy is idle: no reader is open on it
    EXPECT_FALSE(BinaerdatenZugriff::Gleich(*kopie, *b));
}

TEST(Binaerdaten, CopyRefusesBytesThatAreNoByteText)
{
    Halter<Binaerdaten> kaputt(BinaerdatenZugriff::AusText(Text("abc")));
    Halter<Binaerdaten> ziel(Binaerdaten::Erzeuge());
    ErwarteAusnahme<AbbruchFehler>([&] { Halter<Binaerdaten>(kaputt->Kopiere()); }, 0xA0493000,
                                   "Ungültige Struktur eines Binaerdaten-Objektes");
    ErwarteAusnahme<AbbruchFehler>([&] { BinaerdatenZugriff::Zuweisen(*ziel, *kaputt); }, 0xA0493000,
                                   "Ungültige Struktur eines Binaerdaten-Objektes");
    EXPECT_EQ(ziel->GibAnzahl(), 0u);
}

TEST(Binaerdaten, ChannelsThatOutliveTheirValueAreRefused)
{
    Binaerdaten* b = Binaerdaten::Erzeuge();
    Halter<Ausgabe> aus(b->GibAusgabe());
    Halter<Eingabe> ein(b->GibEingabe());
    Schreibe(*aus, {1, 2});
    b->Vernichte();
    ErwarteAusnahme<FehlerSchreiben>([&] { Schreibe(*aus, {3}); }, kSchreiben,
                                     "Binaerdaten ist nicht mehr vorhanden");
    ErwarteAusnahme<FehlerLesen>([&] { ein->LiesZeichen(); }, kLesen, "Binaerdaten ist nicht mehr vorhanden");
    ErwarteAusnahme<FehlerLesen>([&] { ein->IstBeendet(); }, kLesen, "Binaerdaten ist nicht mehr vorhanden");
    // Destroying the channels afterwards is safe.
}
