// A coordinate property in a CTE file: written through a position record of
// its own with its systems (a UML version's composed reference system, an
// EXPRESS version's datum and coordinate system), read back as the property's
// value with them in full and in compact geometry, without the position as an
// object of its own; what the record cannot hold is reported where it is
// written; the files of earlier builds, whose positions name no system, are
// read as they stand.

#include "AnyType.h"
#include "Ausgabe.h"
#include "AufzaehlungenUmgebung.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "Datenbestand.h"
#include "Eingabe.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Seitenpool.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Freigabegift.h"
#include "paging/PasVerweis.h"
#include "support/Halter.h"
#include "support/Mithoerer.h"
#include "support/PasIdentifiziererZugriff.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Each test sends a coordinate through a full circle: Bestand builds a one-object dataset,
// Schreibe unloads it into CTE text, Lies loads such text into a second dataset, and Objekte picks
// that dataset's objects by type. Schreibe works on the dataset last built and Objekte on the one
// last read, so the calls must come in that order. Reports of writing and reading gather in the
// same listener, which Meldungen filters; a test that runs several cases has to clear it between
// them.
class CTEKoordinatenwert : public MitMithoerer {
protected:
    void TearDown() override
    {
        // The geometry format is a setting of the whole environment, not of a reader or writer,
        // and tests here switch it to "Kompakt". Putting it back in TearDown also covers a test
        // that an ASSERT ended early, since GoogleTest runs TearDown then too.
        Umgebung::SetzeEinstellung<Text>(es_Geometrieformat, Text("VIAKAT"));
        MitMithoerer::TearDown();
    }
    // A dataset of the version with one Wertetest whose Lage is the coordinate.
    Datenbestand* Bestand(int haupt, int unter, Koordinate const& lage)
    {
        version.reset(Version::Erzeuge(haupt, unter, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text("Wertetest"), version.get()));
        // Pflicht and Kard are filled besides Lage, so the written record is more than one
        // coordinate: in 2.019 they stand behind Lage as (1,2) and 'p', the same two values the
        // hand-written records of this file carry.
        Halter<AnyType> pflicht(AnyType::Erzeuge<Text>(Text("p")));
        o->Setze(Text("Pflicht"), pflicht.get());
        Halter<AnyType> kard(AnyType::Erzeuge(true));
        kard->FuegeHinzu<int>(1);
        kard->FuegeHinzu<int>(2);
        o->Setze(Text("Kard"), kard.get());
        Halter<AnyType> wert(AnyType::Erzeuge<Koordinate>(lage));
        o->Setze(Text("Lage"), wert.get());
        return bestand.get();
    }
    // The inner block ends the converter first and then the output, in reverse order of their
    // declaration, before the buffer is read. The text is therefore taken only when both are
    // finished with it.
    std::string Schreibe()
    {
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
        {
            Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
            Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(bestand.get());
        }
        return puffer->GibPuffer().AlsString();
    }
    // The loaded dataset outlives the reader, its input and the buffer, which all end with this
    // call. The returned pointer is only lent: gelesen keeps the dataset until the next Lies or a
    // reset, and every object pointer from Objekte ends with it.
    Datenbestand* Lies(std::string const& text)
    {
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text(text)));
        Halter<Eingabe> eingabe(puffer->GibEingabe());
        Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
        gelesen.reset(leser->Lade(nullptr, nullptr));
        return gelesen.get();
    }
    // The read dataset's objects of the type.
    std::vector<Fachobjekt*> Objekte(char const* art) const
    {
        std::vector<Fachobjekt*> objekte;
        // The enumeration runs over the whole dataset and the type is compared by its exact name,
        // so an object of a subtype is not returned for the name of its base type.
        Halter<Datenbestand::FachobjektEnumerator> e(gelesen->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektartname() == Text(art))
                objekte.push_back(o);
        }
        return objekte;
    }
    // The types are compared as enum values: with mt_warnung, a report passes when its type is
    // numbered no higher than the warning. The texts keep the order in which they were reported,
    // which lets tests compare whole lists.
    std::vector<std::string> Meldungen(eMeldTyp bis) const
    {
        std::vector<std::string> texte;
        for (Mithoerer::Eintrag const& m : hoerer->meldungen)
            if (m.typ <= bis)
                texte.push_back(m.text);
        return texte;
    }

    Halter<Version> version;
    Halter<Datenbestand> bestand;
    Halter<Datenbestand> gelesen;
};

} // namespace

TEST_F(CTEKoordinatenwert, ACoordinatePropertyComesBackWithItsSystemsAndNoPositionObject)
{
    struct Fall {
        int haupt, unter;
        bool kompakt;
        Koordinate lage;
        char const* position; // what the position's record begins with
    };
    // The numbers are sums of powers of two (.125, .375, .25, .5), which double and float hold
    // exactly, so both the text and the values read back can be compared without tolerance. A
    // coordinate without height gives a position of two numbers, (48.5,10.25). The 1.015 cases
    // name no height system, because a record of that version cannot carry one, as the next test
    // shows.
    Fall const faelle[] = {
        {2, 19, false, Koordinate::Gib(581000.125, 5412000.375, 300.25f, krs_ETRS89_UTM32, krs_DHHN2016_NH),
         "DIRECT_POSITION((581000.125,5412000.375,300.25),#"},
        {2, 19, true, Koordinate::Gib(581000.125, 5412000.375, 300.25f, krs_ETRS89_UTM32, krs_DHHN2016_NH),
         "DIRECT_POSITION((581000.125,5412000.375,300.25),#"},
        {2, 19, false,
         Koordinate::Gib(48.5, 10.25, Koordinate::kOhneHoehe, krs_ETRS89_LatLon, krs_undefiniert),
         "DIRECT_POSITION((48.5,10.25),#"},
        {1, 15, false, Koordinate::Gib(3500000.5, 5400000.25, 100.0f, krs_DHDN_3GK3, krs_undefiniert),
         "DIRECT_POSITION((3500000.5,5400000.25,100.0),#"},
        {1, 15, true, Koordinate::Gib(3500000.5, 5400000.25, 100.0f, krs_DHDN_3GK3, krs_undefiniert),
         "DIRECT_POSITION((3500000.5,5400000.25,100.0),#"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::to_string(f.haupt) + "." + std::to_string(f.unter) + (f.kompakt ? " kompakt" : ""));
        // Set before both the writing and the reading of the case, so each case runs wholly in one
        // format.
        Umgebung::SetzeEinstellung<Text>(es_Geometrieformat, Text(f.kompakt ? "Kompakt" : "VIAKAT"));
        hoerer->meldungen.clear();
        Bestand(f.haupt, f.unter, f.lage);
        std::string const text = Schreibe();
        // The expected beginning ends in "#": the position has to name its system through a
        // reference to another record and not leave that field as "$".
        EXPECT_NE(text.find(f.position), std::string::npos) << text;
        // The systems' records are written, whichever geometry format.
        EXPECT_NE(text.find(f.haupt == 2 ? "KOORDINATENREFERENZSYSTEM_" : "GEODAETISCHES_DATUM('1','DHDN')"),
                  std::string::npos)
            << text;
        ASSERT_NE(Lies(text), nullptr);
        // The listener was cleared before the dataset was written, so the empty list speaks for
        // the writing as well as for the loading.
        EXPECT_EQ(Meldungen(mt_warnung), std::vector<std::string>()) << text;
        std::vector<Fachobjekt*> const werte = Objekte("Wertetest");
        ASSERT_EQ(werte.size(), 1u);
        AnyType const* lage = werte[0]->Gib(Text("Lage"));
        // The type is asserted before the coordinate is taken out. A Lage that came back as a
        // reference to a position object would stop here with the text as its message.
        ASSERT_EQ(lage->GibTyp(), typ_koordinate) << text;
        Koordinate const k = lage->Gib<Koordinate>();
        EXPECT_EQ(k.X(), f.lage.X());
        EXPECT_EQ(k.Y(), f.lage.Y());
        EXPECT_EQ(k.Z(), f.lage.Z());
        EXPECT_EQ(k.GibKoordRefSys(), f.lage.GibKoordRefSys());
        EXPECT_EQ(k.GibHoehensystem(), f.lage.GibHoehensystem());
        // The position was the file's form of the value, as was a system
        // composed for it.
        EXPECT_TRUE(Objekte("direct_position").empty());
        EXPECT_TRUE(Objekte("Koordinatenreferenzsystem").empty());
    }
}

TEST_F(CTEKoordinatenwert, WhatThePositionsRecordCannotHoldIsReportedWhereItIsWritten)
{
    struct Fall {
        int haupt, unter;
        Koordinate lage;
        std::vector<std::string> meldungen;
        char const* lagefeld; // the attribute after the ten before it
    };
    double const unendlich = std::numeric_limits<double>::infinity();
    // The two cases differ in how much is lost. A system the version cannot name costs only
    // itself: the position is still written and the field holds its reference, #2. A number that
    // is not finite costs the whole value: the field becomes "$" and a second report says that
    // writing the property failed.
    Fall const faelle[] = {
        // No key of 1.015 names ETRS89 in degrees, nor a height system.
        {1,
         15,
         Koordinate::Gib(48.5, 10.25, 12.5f, krs_ETRS89_LatLon, krs_DHHN2016_NH),
         {"Die Eigenschaft Lage enth\xE4lt eine Koordinate im Bezugssystem Breite/L\xE4nge (ETRS89), das im "
          "CTE-Format dieser Version nicht angegeben werden kann; sie wird ohne es geschrieben. - Entity #1 "
          "- "
          "Klasse Wertetest",
          "Die Eigenschaft Lage enth\xE4lt eine Koordinate im H\xF6hensystem Normalh\xF6he im System des "
          "DHHN "
          "2016, das im CTE-Format dieser Version nicht angegeben werden kann; sie wird ohne es geschrieben. "
          "- "
          "Entity #1 - Klasse Wertetest"},
         "#2"},
        {2,
         19,
         Koordinate::Gib(unendlich, 10.25, Koordinate::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert),
         {"Die Eigenschaft Lage enth\xE4lt den Wert INF, der keine endliche Zahl ist und im CTE-Format nicht "
          "dargestellt werden kann; er wird nicht geschrieben. - Entity #1 - Klasse Wertetest",
          "Es gab Fehler beim Schreiben der Eigenschaft Lage. - Entity #1 - Klasse Wertetest"},
         "$"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.meldungen.front());
        hoerer->meldungen.clear();
        Bestand(f.haupt, f.unter, f.lage);
        std::string const text = Schreibe();
        EXPECT_EQ(Meldungen(mt_warnung), f.meldungen) << text;
        // The text runs from the object's record to the end of the file. If that record were
        // absent, find would give npos and substr would throw, which fails the test as well.
        std::string const satz = text.substr(text.find("#1 = WERTETEST("));
        std::string felder = satz.substr(satz.find('(') + 1);
        // Drops one field for each comma: eleven fields stand before Lage in 2.019, ten in 1.015.
        // Commas are counted plainly, so this holds only while the fields before Lage contain none
        // themselves; here they are unset, and the list (1,2) of Kard comes later in the record.
        for (int i = f.haupt == 2 ? 11 : 10; i > 0; --i)
            felder = felder.substr(felder.find(',') + 1);
        // Only as many characters as lagefeld has are compared, so the rest of the record does not
        // matter.
        EXPECT_EQ(felder.substr(0, std::string(f.lagefeld).size()), f.lagefeld) << satz;
    }
}

TEST_F(CTEKoordinatenwert, APositionRecordOfAnEarlierBuildBecomesTheValueAndAPointsPositionStays)
{
    // Earlier builds wrote a UML version's position without its system.
    std::string const text =
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('T'),'1');\n"
        "FILE_NAME('t.cte','2026-12-17T10:00:00',('Ute'),('Tevo'),'VERDIL 1','Verdil','');\n"
        "FILE_SCHEMA(('VIAKAT 2.019'));\nENDSEC;\nDATA;\n"
        "#1 = WERTETEST($,$,$,$,$,$,$,$,$,$,$,#2,$,$,$,$,$,$,$,$,(1,2),'p',$,$,$,$,$,$);\n"
        "#2 = DIRECT_POSITION((581000.125,5412000.375),$);\n"
        "#3 = WERTETEST($,$,$,$,$,$,$,$,$,$,$,#4,$,$,$,$,$,$,$,$,(1,2),'q',$,$,$,$,$,$);\n"
        "#4 = DIRECT_POSITION((1.5,2.5),$);\n"
        "#5 = PUNKT(#4);\n"
        "ENDSEC;\nEND-ISO-10303-21;\n";
    // Position #2 is named by the Lage of #1 alone and is absorbed into that value. Position #4 is
    // named by the Lage of #3 and by the point #5: the Wertetest takes the numbers 1.5 and 2.5 as
    // its value, while the object stays for the point. That is why exactly one direct_position is
    // expected below.
    ASSERT_NE(Lies(text), nullptr);
    EXPECT_EQ(Meldungen(mt_warnung), std::vector<std::string>());
    Fachobjekt* erstes = gelesen->Suche(Text("Wertetest.1"));
    Fachobjekt* zweites = gelesen->Suche(Text("Wertetest.3"));
    ASSERT_NE(erstes, nullptr);
    ASSERT_NE(zweites, nullptr);
    ASSERT_EQ(erstes->Gib(Text("Lage"))->GibTyp(), typ_koordinate);
    Koordinate const k = erstes->Gib(Text("Lage"))->Gib<Koordinate>();
    EXPECT_EQ(k.X(), 581000.125);
    EXPECT_EQ(k.Y(), 5412000.375);
    // The record lists two numbers and "$" for the system, so the value has two dimensions and an
    // undefined system; no system is assumed for it.
    EXPECT_EQ(k.GibDimension(), 2);
    EXPECT_EQ(k.GibKoordRefSys(), krs_undefiniert);
    ASSERT_EQ(zweites->Gib(Text("Lage"))->GibTyp(), typ_koordinate);
    EXPECT_EQ(zweites->Gib(Text("Lage"))->Gib<Koordinate>().X(), 1.5);
    // The point's position stays its object.
    std::vector<Fachobjekt*> const positionen = Objekte("direct_position");
    ASSERT_EQ(positionen.size(), 1u);
    Fachobjekt* punkt = gelesen->Suche(Text("Punkt.5"));
    ASSERT_NE(punkt, nullptr);
    EXPECT_EQ(punkt->Gib(Text("hat_Lage"))->Gib<Fachobjekt*>(), positionen[0]);
}

TEST_F(CTEKoordinatenwert, APointsCompactPositionComesBackWithItsSystems)
{
    Umgebung::SetzeEinstellung<Text>(es_Geometrieformat, Text("Kompakt"));
    Koordinate const lage =
        Koordinate::Gib(581000.125, 5412000.375, 300.25f, krs_ETRS89_UTM32, krs_DHHN2016_NH);
    // The dataset is built by hand because Bestand would make a Wertetest, while this test needs a
    // single Punkt whose own position is set.
    version.reset(Version::Erzeuge(2, 19, 0));
    bestand.reset(Datenbestand::Erzeuge(version.get()));
    Fachobjekt::SetzeKoordinate(bestand->FuegeHinzu(Objektart::Gib(Text("Punkt"), version.get())), lage);
    std::string const text = Schreibe();
    ASSERT_NE(Lies(text), nullptr);
    EXPECT_EQ(Meldungen(mt_warnung), std::vector<std::string>()) << text;
    std::vector<Fachobjekt*> const punkte = Objekte("Punkt");
    ASSERT_EQ(punkte.size(), 1u);
    // This local hides the fixture's member of the same name within the test. Objekte is a member
    // function and still walks the loaded dataset.
    AnyType const* gelesen = punkte[0]->Gib(Text("hat_Lage"));
    ASSERT_EQ(gelesen->GibTyp(), typ_koordinate) << text;
    EXPECT_EQ(gelesen->Gib<Koordinate>(), lage) << text;
    EXPECT_TRUE(Objekte("Koordinatenreferenzsystem").empty());
}

// The coordinates are set into their objects once the filling pass has read
// every record: on the smallest pool, with poisoned releases, the objects and
// positions noted by then have long left memory, and each comes back with its
// own coordinate.
TEST_F(CTEKoordinatenwert, OnTheSmallestPoolEveryObjectGetsItsOwnCoordinate)
{
    constexpr int kAnzahl = 3000;
    Umgebung::Objekt();
    unsigned const poolVorher = Umgebung::m_nPagePoolSize;
    for (bool kompakt : {false, true}) {
        SCOPED_TRACE(kompakt ? "kompakt" : "voll");
        Umgebung::SetzeEinstellung<Text>(es_Geometrieformat, Text(kompakt ? "Kompakt" : "VIAKAT"));
        // Bestand adds a Wertetest of its own, marked with the text "p". It is the one object
        // beyond the 3000 and is passed over when the results are counted.
        Bestand(2, 19, Koordinate::Gib(0.0, 0.0, 0.0f, krs_ETRS89_UTM32, krs_DHHN2016_NH));
        Objektart const* art = Objektart::Gib(Text("Wertetest"), version.get());
        for (int i = 0; i < kAnzahl; ++i) {
            Fachobjekt* o = bestand->FuegeHinzu(art);
            // Pflicht carries the running number, by which the object is recognised after loading.
            // For i = 4 the coordinate must be 580004.0, 5400004.5 and height 1.0; every i has its
            // own three numbers, so a coordinate set into a neighbouring object shows at once.
            Halter<AnyType> pflicht(AnyType::Erzeuge<Text>(Text(std::to_string(i).c_str())));
            o->Setze(Text("Pflicht"), pflicht.get());
            Halter<AnyType> lage(AnyType::Erzeuge<Koordinate>(Koordinate::Gib(
                580000.0 + i, 5400000.5 + i, static_cast<float>(i) / 4, krs_ETRS89_UTM32, krs_DHHN2016_NH)));
            o->Setze(Text("Lage"), lage.get());
        }
        std::string const text = Schreibe();
        bestand.reset();

        // The written dataset is given up before the pool starts anew, so the load begins with its
        // text alone. The counter is read just before the load, and the difference afterwards must
        // exceed 3000; otherwise the pool was not small enough for this test to prove what it is
        // for.
        PasIdentifiziererZugriff::Neustart(9, kStufeFreigabegift);
        uint64_t const vorher = GibPasAbgaenge();
        Datenbestand* zurueck = Lies(text);
        SetzeSeitenpoolgrenze(0);
        EXPECT_GT(GibPasAbgaenge() - vorher, uint64_t{kAnzahl}) << "objects left memory during the load";
        ASSERT_NE(zurueck, nullptr);
        int gefunden = 0;
        for (Fachobjekt* o : Objekte("Wertetest")) {
            std::string const pflicht = o->Gib(Text("Pflicht"))->Gib<Text>().AlsString();
            // The skip has to come before the conversion, since std::stoi throws on "p".
            if (pflicht == "p")
                continue;
            int const i = std::stoi(pflicht);
            AnyType const* lage = o->Gib(Text("Lage"));
            ASSERT_EQ(lage->GibTyp(), typ_koordinate) << i;
            Koordinate const k = lage->Gib<Koordinate>();
            EXPECT_EQ(k.X(), 580000.0 + i);
            EXPECT_EQ(k.Y(), 5400000.5 + i);
            EXPECT_EQ(k.Z(), static_cast<float>(i) / 4);
            EXPECT_EQ(k.GibHoehensystem(), krs_DHHN2016_NH) << i;
            ++gefunden;
        }
        // The loop checks only the objects it meets. The count makes lost objects visible too.
        EXPECT_EQ(gefunden, kAnzahl);
        EXPECT_TRUE(Objekte("direct_position").empty());
        gelesen.reset();
        PasIdentifiziererZugriff::Neustart(poolVorher);
    }
}
