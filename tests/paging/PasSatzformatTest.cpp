// The object file's format: the bytes the writer gives every value type, that
// the reader turns them back into the same value, and the layout of a whole
// object record. Files written by one build must read back in another.

#include "support/PasPruefer.h"
#include "support/PasSatzbau.h"

#include "Ausgabe.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "geometry/GeometrieSatz.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::PasSatzbau;
using P = PasIdentifiziererZugriff;

namespace {

// The fixture owns what a case makes. Objects go into one list and shared values such as
// geometries and binary data into another, and TearDown destroys both. gtest runs TearDown after a
// failed ASSERT too, so no case has to clean up on its way out. An entry must stand in its list
// just once, because each entry gets its own Vernichte.
class PasSatzformat : public ::testing::Test {
protected:
    // gtest builds the fixture, and katalog with it, before this restart runs. A case that needs
    // objects to leave memory restarts the store again with a pool size of its own.
    void SetUp() override { P::Neustart(0); }

    void TearDown() override
    {
        // Objects go before the shared values, since the values were set into them as pointers.
        for (Fachobjekt* o : objekte)
            o->Vernichte();
        for (VerdilObjekt* o : geteilt)
            o->Vernichte();
        // The engine's tests need the pool to themselves, whichever runs next.
        katalog.GibFuellerFrei();
        P::Cleanup();
    }

    // The object is entered for TearDown here, so a caller must not destroy it itself.
    Fachobjekt* Neu(Objektart const* art)
    {
        objekte.push_back(FachobjektZugriff::Erzeuge(art));
        return objekte.back();
    }
    // Both reference system numbers are fixed here and come back as the first two 16-bit fields of
    // the expected geometry elements. Changing them means changing the table as well.
    Geometrie* Form(eGeoTyp typ, char const* wkt)
    {
        Geometrie* g = Geometrie::Erzeuge(typ, Krs(25832), Krs(160), Text(wkt));
        geteilt.push_back(g);
        return g;
    }
    // Takes a std::string so that zero bytes inside the data count. An empty string writes nothing
    // through the channel and gives a binary value without content.
    Binaerdaten* Daten(std::string const& bytes)
    {
        Binaerdaten* b = Binaerdaten::Erzeuge();
        // The cast in the loop keeps a byte such as 0xFF at 255 where char is signed; it would
        // otherwise widen to -1. The channel is given up before the value is used.
        Ausgabe* kanal = b->GibAusgabe();
        for (char c : bytes)
            kanal->SchreibeZeichen(static_cast<unsigned char>(c));
        kanal->Vernichte();
        geteilt.push_back(b);
        return b;
    }
    // The number a reference to the object is written as: the expected elements of reference
    // values are built from it.
    uint64_t Kennung(Fachobjekt const* o) { return FachobjektZugriff::GibPasNummer(o); }

    // Reads one value record into a fresh object and gives its value record.
    WertType const& Gelesen(std::string const& bytes)
    {
        Fachobjekt* objekt = Neu(katalog.leer);
        // LiesWerte is told to read one value, so one slot is laid out for it first. The reference
        // returned lies inside the object, which stays in objekte until TearDown.
        FachobjektZugriff::LegeWerteAn(objekt, 1);
        P::LiesWerte(objekt, 1, bytes);
        return FachobjektZugriff::GibWerte(objekt)[0];
    }

    PasKatalog katalog;
    std::vector<Fachobjekt*> objekte;
    std::vector<VerdilObjekt*> geteilt;
};

} // namespace

// Runs each table entry through the writer and compares with bytes put together by the PasSatzbau
// helpers, then reads them back and writes them again. The comparison with the built bytes is what
// fixes the format: a change made alike in writer and reader would still pass the round trip.
TEST_F(PasSatzformat, EveryValueTypeIsWrittenAsTheLayoutSaysAndReadsBackToTheSameBytes)
{
    // The set case further down expects the identifiers in the order ziel, zweites, drittes, so
    // the three have to be made in this order.
    Fachobjekt* ziel = Neu(katalog.ziel);
    Fachobjekt* zweites = Neu(katalog.ziel);
    Fachobjekt* drittes = Neu(katalog.ziel);
    Datum const datum = Datum::Gib(2024, 2, 29, 13, 45, 30, 250);
    // DateVal splits a date into a day word and a time word, which is the pair the element
    // encoding holds.
    Datum::DateVal const worte(datum);
    Datum const frueher = Datum::Gib(1901, 1, 1);
    Datum::DateVal const fruehereWorte(frueher);
    Geometrie* linie = Form(geo_linie, "LINESTRING (1 2 3,4 5 6)");
    Geometrie* punkt = Form(geo_punkt, "POINT (7 8 9)");
    GeoKreisbogen* bogen = GeoKreisbogen::Erzeuge();
    // Built directly and not through Form, so it has to be entered for destruction by hand.
    geteilt.push_back(bogen);
    bogen->FuegeHinzu(GeoPunkt(0, 0, 1.5f, Krs(25832), Krs(0)), false);
    bogen->FuegeHinzu(GeoPunkt(10, 0, 2.5f, Krs(25832), Krs(0)), false);
    // The centre is equally far from both ends: 25 + 25 = 50 is the squared distance to (0, 0) and
    // to (10, 0).
    bogen->SetzeZentrum(GeoPunkt(5, 5, 2.0f, Krs(25832), Krs(0)));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    Binaerdaten* bytes = Daten(std::string("\x00\xFF\x41\x0A\x00", 5));
    Binaerdaten* leer = Daten("");
    // The literal is split because a hex escape takes every hex digit that follows, and the next
    // letter, e, is one. The second escape is followed by h and ends by itself.
    std::string const name = "Stra\xDF"
                             "e an der M\xFChle"; // the text's 8-bit form

    // One value to write: how to set it, and the bytes expected for each of its elements, in the
    // order they are written.
    struct Fall {
        char const* name; // the probe type's property the value lies in
        eTyp typ;
        eAggreg aggregation;
        std::function<void(AnyWert&)> setze;
        std::vector<std::string> elemente;
        bool zurueck = true; // false: the type has no element encoding, the value comes back empty
    };
    // The setters capture locals of this test by reference, so the table must not outlive it.
    // Several entries use the same property, which works because each entry gets an object of its
    // own.
    std::vector<Fall> const faelle = {
        {"Zahl", typ_integer, agg_ohne, [](AnyWert& w) { w.Setze<int>(-42); }, {Zahl<int32_t>(-42)}},
        {"Zahl",
         typ_integer,
         agg_menge,
         [](AnyWert& w) {
             // Inserted as 3, -1 and expected as -1, 3: the set sorts by signed value. Ordered as
             // unsigned numbers, -1 would come last.
             Menge<int> m;
             m.insert(3);
             m.insert(-1);
             w.Setze(m);
         },
         {Zahl<int32_t>(-1), Zahl<int32_t>(3)}},
        {"Kommazahl",
         typ_double,
         agg_ohne,
         [](AnyWert& w) { w.Setze<double>(2.5e-300); },
         {Double(2.5e-300)}},
        {"Kommazahl",
         typ_double,
         agg_liste,
         [](AnyWert& w) {
             Liste<double> l;
             // -0.0 compares equal to 0.0, so only the comparison of bytes shows that the sign is
             // kept.
             l.push_back(-0.0);
             l.push_back(1e308);
             w.Setze(l);
         },
         {Double(-0.0), Double(1e308)}},
        {"Kurz", typ_float, agg_ohne, [](AnyWert& w) { w.Setze<float>(1.25f); }, {Float(1.25f)}},
        {"Schalter",
         typ_boolean,
         agg_liste,
         [](AnyWert& w) {
             // An element is the character 1 or 0, not a byte of that value.
             Liste<bool> l;
             l.push_back(true);
             l.push_back(false);
             w.Setze(l);
         },
         {"1", "0"}},
        {"Datum",
         typ_datum,
         agg_ohne,
         [&](AnyWert& w) { w.Setze<Datum>(datum); },
         {Zahl<int32_t>(worte.m_nDatum) + Zahl<int32_t>(worte.m_nZeit)}},
        {"Datum",
         typ_datum,
         agg_liste,
         [&](AnyWert& w) {
             Liste<Datum> l;
             l.push_back(frueher);
             l.push_back(datum);
             w.Setze(l);
         },
         {Zahl<int32_t>(fruehereWorte.m_nDatum) + Zahl<int32_t>(fruehereWorte.m_nZeit),
          Zahl<int32_t>(worte.m_nDatum) + Zahl<int32_t>(worte.m_nZeit)}},
        {"Ort",
         typ_koordinate,
         agg_ohne,
         [](AnyWert& w) { w.Setze<Koordinate>(Koordinate::Gib(3.5e5, 5.8e6, 12.5f, Krs(25832), Krs(160))); },
         {Double(3.5e5) + Double(5.8e6) + Float(12.5f) + Zahl<uint16_t>(25832) + Zahl<uint16_t>(160)}},
        {"Name",
         typ_string,
         agg_ohne,
         [&](AnyWert& w) { w.Setze<Text>(Text(name.c_str())); },
         {MitLaenge(name)}},
        {"Name",
         typ_string,
         agg_liste,
         [](AnyWert& w) {
             // The empty text still yields an element, made of its length alone, so it isn't lost
             // from the list.
             Liste<Text> l;
             l.push_back(Text(""));
             l.push_back(Text("b"));
             w.Setze(l);
         },
         {MitLaenge(""), MitLaenge("b")}},
        {"Nachbar",
         typ_fachobjekt,
         agg_ohne,
         [&](AnyWert& w) { w.Setze<Fachobjekt*>(ziel); },
         {Wort64(Kennung(ziel))}},
        {"Teile",
         typ_fachobjekt,
         agg_menge,
         [&](AnyWert& w) {
             // Inserted out of identifier order on purpose, so that insertion order can't pass for
             // set order.
             Menge<Fachobjekt*> m;
             m.insert(drittes);
             m.insert(ziel);
             m.insert(zweites);
             w.Setze(m);
         },
         // Set order is the order of the identifiers.
         {Wort64(Kennung(ziel)), Wort64(Kennung(zweites)), Wort64(Kennung(drittes))}},
        {"Folge",
         typ_fachobjekt,
         agg_liste,
         [&](AnyWert& w) {
             // A list keeps the order given and its repeats: drittes is written twice.
             Liste<Fachobjekt*> l;
             l.push_back(drittes);
             l.push_back(ziel);
             l.push_back(drittes);
             w.Setze(l);
         },
         {Wort64(Kennung(drittes)), Wort64(Kennung(ziel)), Wort64(Kennung(drittes))}},
        {"Form",
         typ_geometrie,
         agg_ohne,
         [&](AnyWert& w) { w.Setze<Geometrie*>(linie); },
         {Zahl<uint16_t>(25832) + Zahl<uint16_t>(160) + Zahl<uint8_t>(geo_linie) +
          MitLaenge(linie->GibWKT().AlsString())}},
        {"Form",
         typ_geometrie,
         agg_liste,
         [&](AnyWert& w) {
             Liste<Geometrie*> l;
             l.push_back(punkt);
             l.push_back(linie);
             w.Setze(l);
         },
         {Zahl<uint16_t>(25832) + Zahl<uint16_t>(160) + Zahl<uint8_t>(geo_punkt) +
              MitLaenge(punkt->GibWKT().AlsString()),
          Zahl<uint16_t>(25832) + Zahl<uint16_t>(160) + Zahl<uint8_t>(geo_linie) +
              MitLaenge(linie->GibWKT().AlsString())}},
        // A curve keeps its exact form, marked in the kind byte.
        {"Form",
         typ_geometrie,
         agg_ohne,
         [&](AnyWert& w) { w.Setze<Geometrie*>(bogen); },
         {Zahl<uint16_t>(25832) + Zahl<uint16_t>(0) +
          Zahl<uint8_t>(geo_linie | Elementsatz::Art<Geometrie*>::kExakt) +
          MitLaenge(GeometrieSatzform::Gib(*bogen))}},
        {"Daten",
         typ_binaerdaten,
         agg_ohne,
         [&](AnyWert& w) { w.Setze<Binaerdaten*>(bytes); },
         {MitLaenge(std::string("\x00\xFF\x41\x0A\x00", 5))}},
        // Empty: not a byte to write, and still a binary value when read back.
        {"Daten",
         typ_binaerdaten,
         agg_ohne,
         [&](AnyWert& w) { w.Setze<Binaerdaten*>(leer); },
         {MitLaenge("")}},
        {"Gross",
         typ_longinteger,
         agg_menge,
         [](AnyWert& w) {
             // As an unsigned number the largest value sorts after 7; read as signed it would be
             // -1 and come first.
             Menge<unsigned long long> m;
             m.insert(0xFFFFFFFFFFFFFFFFull);
             m.insert(7);
             w.Setze(m);
         },
         {Zahl<uint64_t>(7), Zahl<uint64_t>(0xFFFFFFFFFFFFFFFFull)}},
        // A geometry kept under its subtype code has no element encoding: the
        // record keeps its header and count only.
        {"Form",
         typ_linie,
         agg_ohne,
         [&](AnyWert& w) { w.FuegeHinzu<GeoLinie*>(dynamic_cast<GeoLinie*>(linie)); },
         {""},
         false},
    };

    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.typ) + "/" + std::to_string(f.aggregation));
        Fachobjekt* objekt = Neu(katalog.art);
        WertType& satz = FachobjektZugriff::GibSatz(objekt, f.name);
        satz.m_cZustand = '2'; // any state byte passes unchanged
        f.setze(satz.Inhalt());
        // Guards the table itself: the setter must leave the type code that the expected header is
        // built from.
        ASSERT_EQ(satz.Inhalt().GibTyp(), f.typ);

        std::string const bytes = P::SchreibeWert(satz);
        EXPECT_EQ(bytes,
                  Satz(satz.m_nIndex, static_cast<uint8_t>(f.typ), static_cast<uint8_t>(f.aggregation),
                       f.elemente, '2'));

        WertType const& zurueck = Gelesen(bytes);
        EXPECT_EQ(zurueck.m_nIndex, satz.m_nIndex);
        EXPECT_EQ(zurueck.m_cZustand, '2');
        // Index and state have come back even here, as checked above; just the value is empty, so
        // the checks on its type and bytes don't apply.
        if (!f.zurueck) {
            EXPECT_TRUE(zurueck.Inhalt().IstUnbelegt());
            continue;
        }
        EXPECT_EQ(zurueck.Inhalt().GibTyp(), f.typ);
        // A single value is neither multi-valued nor ordered, a set is multi-valued only, and a
        // list is both.
        EXPECT_EQ(zurueck.Inhalt().IstMehrwertig(), f.aggregation != agg_ohne);
        EXPECT_EQ(zurueck.Inhalt().IstGeordnet(), f.aggregation == agg_liste);
        // Read back exactly: writing what was read gives the same bytes.
        EXPECT_EQ(P::SchreibeWert(zurueck), bytes);
    }
}

// Builds the whole record by hand, swaps the object out and compares with what lies in the file at
// the position its entry names.
TEST_F(PasSatzformat, ObjectRecordHoldsItsIdentityThenTheValuesThatAreKept)
{
    P::Neustart(8);
    katalog.Verdraenge(1);
    // Not made through Neu: the object leaves memory below, and a raw pointer kept in objekte
    // would then no longer be good for TearDown.
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(katalog.art);
    objekt->SetzeInternId(4711);
    objekt->SetzeObjektId(Text("Probe-1"));
    // Each record is reached anew: making one may move the others.
    FachobjektZugriff::GibSatz(objekt, "Zahl").Inhalt().Setze<int>(-42);
    FachobjektZugriff::GibSatz(objekt, "Leer");                            // empty: not kept
    FachobjektZugriff::GibSatz(objekt, "Abgeleitet").Inhalt().Setze<int>(7); // derived: kept
    FachobjektZugriff::GibSatz(objekt, "Name").Inhalt().Setze<Text>(Text("x"));
    // A value record carries the index of its property, which the catalogue assigns, so the
    // indexes are looked up by name.
    unsigned int zahl = 0;
    unsigned int name = 0;
    unsigned int abgeleitet = 0;
    KatalogPruefer::Finde(katalog.art, Text("Zahl"), zahl);
    KatalogPruefer::Finde(katalog.art, Text("Name"), name);
    KatalogPruefer::Finde(katalog.art, Text("Abgeleitet"), abgeleitet);
    PasIdentifizierer h(objekt);

    // Pins fill the upper 32 bits and flags the lower: pins 1 and flags 2 would give
    // 0x0000000100000002. The pins are widened first, since a 32-bit value can't be shifted by 32.
    // This and the expected record must be taken while the object is in memory.
    uint64_t const zustand = (static_cast<uint64_t>(FachobjektZugriff::GibPins(objekt)) << 32) |
        FachobjektZugriff::GibFlaggen(objekt);
    // The count is 3 although four properties were touched, because the empty one is left out.
    std::string const erwartet = "@@@@" + Wort64(objekt->GibIdentifizierer()) +
        Wort64(katalog.art->GibIdentifizierer()) + Wort64(0) + Zahl<uint32_t>(4711) + Wort64(zustand) +
        MitLaenge("Probe-1") + Zahl<uint32_t>(3) +
        Satz(static_cast<uint16_t>(zahl), typ_integer, agg_ohne, {Zahl<int32_t>(-42)}) +
        Satz(static_cast<uint16_t>(abgeleitet), typ_integer, agg_ohne, {Zahl<int32_t>(7)}) +
        Satz(static_cast<uint16_t>(name), typ_string, agg_ohne, {MitLaenge("x")});

    katalog.Verdraenge(12);
    ASSERT_EQ(P::Resident(h), nullptr);
    uint64_t const position = P::GibEintrag(h).GibPosition();
    // Room for one byte more than expected. Whatever follows the record may land there, so the
    // read may return more than the record's length, and the surplus is cut off before comparing.
    // A shorter read fails the assertion first.
    std::string gelesen(erwartet.size() + 1, '\0');
    ssize_t const n =
        ::pread(P::GibDeskriptor(), gelesen.data(), gelesen.size(), static_cast<off_t>(position));
    ASSERT_GE(n, static_cast<ssize_t>(erwartet.size()));
    gelesen.resize(erwartet.size());
    EXPECT_EQ(gelesen, erwartet);

    // Converting the handle brings the object back into memory. From here only this pointer
    // counts, not objekt, and the object is destroyed by hand because no list holds it.
    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    zurueck->Vernichte();
}
