// A dataset written by the CTE writer and read back by the CTE reader holds the
// same objects with the same values and relations: plain and gzip-compressed,
// wrapped and unwrapped, in ISO-8859-1 and UTF-8; the trailer checks.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Binaerdaten.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Bestandsabzug.h"
#include "support/DatumZugriff.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

using WertPtr = Halter<AnyType>;

// One parameter set of the suite. The name becomes both part of the file name and the test name
// suffix, so it must be unique and hold only letters, digits and underscores.
struct Variante {
    char const* name;
    bool gzip;
    // Limit after which a record is wrapped; 0xFFFFFFFF keeps each record on one line, 60 makes
    // longer ones break.
    unsigned zeilenlaenge;
    eKodierung kodierung;
};

class CTEDatenbestandRundreise : public ::testing::TestWithParam<Variante> {
protected:
    void SetUp() override
    {
        version.reset(Version::Erzeuge(2, 19, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        // Four bytes including 0x00 and 0xFF, so a value cut at a zero byte or mangled as text
        // would differ after reading.
        bytes = Binaerdaten::Erzeuge();
        Halter<Ausgabe> a(bytes->GibAusgabe());
        for (int c : {0x00, 0x7F, 0xFF, 0x41})
            a->SchreibeZeichen(c);
        a->Schliesse();
    }
    void TearDown() override
    {
        // The dataset goes before the bytes, because its objects were given values made from that
        // pointer; the version it was created with is still held at this point.
        bestand.reset();
        bytes->Vernichte();
    }

    Fachobjekt* Neu(char const* art) { return bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get())); }
    // Takes over the value: the holder keeps it for the length of the call, so callers pass a
    // freshly created one and do not use it afterwards.
    static void Setze(Fachobjekt* o, char const* name, AnyType* wert)
    {
        WertPtr halter(wert);
        o->Setze(Text(name), wert);
    }

    // Every object as "TYPE name=value ..." over its stored values, references as
    // the "t" or "Ganz" text of their partners; sorted.
    static std::vector<std::string> Abzug(Datenbestand const* b)
    {
        // Derived values (numbers, identifiers) follow the objects' new identity.
        return VerdilTest::Bestandsabzug(b, Kennung, false);
    }
    // Names a partner by content instead of identity, which changes on reading. The targets answer
    // with "t", the Wertetest objects with "Ganz", e.g. "2" for the second; since these labels
    // differ, a reference to the wrong partner shows in the comparison.
    static std::string Kennung(Fachobjekt const* o)
    {
        for (char const* n : {"t", "Ganz"})
            if (o->HatEigenschaft(Text(n)) && !o->Gib(Text(n))->IstUnbelegt())
                return o->Gib(Text(n))->GibText().AlsString();
        return std::string("?");
    }

    Halter<Version> version;
    Halter<Datenbestand> bestand;
    Binaerdaten* bytes = nullptr;
};

TEST_P(CTEDatenbestandRundreise, ReadBackGivesTheSameObjectsValuesAndRelations)
{
    Variante const& v = GetParam();
    Fachobjekt* ziel1 = Neu("Wertetest_Ziel");
    // Quote, backslash and a byte above 0x7F each need their own escape in a CTE string.
    Setze(ziel1, "t", AnyType::Erzeuge<Text>(Text("Ziel 'eins'\\ M\xFCnchen")));
    Fachobjekt* ziel2 = Neu("Wertetest_Ziel");
    // Tab and newline are written as \X\09 and \X\0A, so the value adds no line break to the file.
    Setze(ziel2, "t", AnyType::Erzeuge<Text>(Text("Ziel\tzwei\n")));
    for (int i = 1; i <= 3; ++i) {
        Fachobjekt* w = Neu("Wertetest");
        Setze(w, "Ganz", AnyType::Erzeuge<int>(i));
        // Gives -0.25, 0.75 and 1.75, which have exact binary and short decimal forms, so the
        // written decimals lose nothing.
        Setze(w, "Reell", AnyType::Erzeuge<double>(-1.25 + i));
        Setze(w, "Einfach", AnyType::Erzeuge<float>(0.5f * static_cast<float>(i)));
        Setze(w, "Wahr", AnyType::Erzeuge<bool>(i % 2 == 0));
        Setze(w, "Tag", AnyType::Erzeuge<Datum>(Datum::Gib(2020, 2, i)));
        // A time of day alone, to the millisecond.
        Setze(w, "Zeit", AnyType::Erzeuge<Datum>(DatumZugriff::AusWorten(0, 235959999 - 1001 * i)));
        Setze(w, "Pflicht", AnyType::Erzeuge<Text>(Text("Pflicht")));
        Setze(w, "Daten", AnyType::Erzeuge<Binaerdaten*>(bytes));
        AnyType* liste = AnyType::Erzeuge(true);
        for (double d : {1.5, -2.0, 1e6})
            liste->FuegeHinzu<double>(d * i);
        Setze(w, "Liste", liste);
        AnyType* menge = AnyType::Erzeuge(false);
        for (int n : {3, 1, 2})
            menge->FuegeHinzu<int>(n + i);
        Setze(w, "Menge", menge);
        AnyType* r = AnyType::Erzeuge(false);
        r->FuegeHinzu<Fachobjekt*>(ziel1);
        // All three objects share the first target and only the second also refers to the other,
        // so sets of one and of two references are covered.
        if (i == 2)
            r->FuegeHinzu<Fachobjekt*>(ziel2);
        Setze(w, "r", r);
    }
    std::vector<std::string> const vorher = Abzug(bestand.get());

    std::string const pfad =
        Testhilfe::Testinstallation::Objekt().heim.Unter(std::string("rundreise-") + v.name + ".cte");
    // The line length is a static setting shared by the whole process, so it is saved here and put
    // back after writing.
    unsigned const zeilenlaenge = Umgebung::m_nCharPerCTELine;
    Umgebung::m_nCharPerCTELine = v.zeilenlaenge;
    {
        // The block destroys the converter before its file, and both before the file is opened for
        // reading.
        Halter<DateiAusgabe> datei(DateiAusgabe::Erzeuge(Text(pfad)));
        datei->SetzeKodierung(v.kodierung);
        Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(datei.get()));
        schreiber->Komprimiere(v.gzip);
        schreiber->Entlade(bestand.get());
    }
    Umgebung::m_nCharPerCTELine = zeilenlaenge;

    // With compression on, the output is expected under the given path plus ".gz".
    std::string const gelesen = v.gzip ? pfad + ".gz" : pfad;
    {
        Halter<DateiEingabe> pruefung(DateiEingabe::Erzeuge(Text(gelesen)));
        Text gefunden, berechnet;
        EXPECT_TRUE(pruefung->VergleichePruefsumme(gefunden, berechnet));
        EXPECT_EQ(gefunden, berechnet);
    }
    // Plain files only: in a gzip file the changed byte would hit the compressed stream instead of
    // the text.
    if (!v.gzip) {
        // One byte changed in a copy: the trailer no longer checks.
        std::string const kopie = pfad + ".geaendert";
        std::filesystem::copy_file(pfad, kopie, std::filesystem::copy_options::overwrite_existing);
        // Opening for both reading and writing keeps the existing content; writing alone would
        // truncate the copy.
        std::fstream f(kopie, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(20);
        f.put('#');
        // Closing flushes the changed byte to disk before the copy is opened again.
        f.close();
        Halter<DateiEingabe> pruefung(DateiEingabe::Erzeuge(Text(kopie)));
        Text gefunden, berechnet;
        EXPECT_FALSE(pruefung->VergleichePruefsumme(gefunden, berechnet));
    }
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(gelesen)));
    // The reader gets the same encoding the writer was given.
    eingabe->SetzeKodierung(v.kodierung);
    Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
    Halter<Datenbestand> zurueck(leser->Lade(nullptr, nullptr));
    // Stops here on a failed load, since the dump below needs a dataset.
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(Abzug(zurueck.get()), vorher);
}

INSTANTIATE_TEST_SUITE_P(Varianten, CTEDatenbestandRundreise,
                         ::testing::Values(Variante{"schlicht", false, 0xFFFFFFFFu, kod_isolatin1},
                                           Variante{"gzip", true, 0xFFFFFFFFu, kod_windows1252},
                                           Variante{"umbrochen", false, 60, kod_utf8},
                                           Variante{"gzip_umbrochen_utf8", true, 60, kod_utf8}),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace
