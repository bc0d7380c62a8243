// Joining datasets: the fusion of duplicate objects (historised ones cut at
// each other's boundaries, fused per period and chained), and the merge of a
// whole dataset with its five phases, also at a small page pool.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "paging/PasVerweis.h"
#include "support/Ausnahmeprobe.h"
#include "support/DatenbestandZugriff.h"
#include "support/Dokumentvervielfachung.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"
#include "support/PasIdentifiziererZugriff.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Verdil;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

// Two datasets of one version: hier is the one that receives, dort the one that is joined to it.
// Every test calls Beginne first, as the holders are empty until then.
class Vereinigung : public ::testing::Test {
protected:
    void Beginne(int haupt, int unter)
    {
        version.reset(Version::Erzeuge(haupt, unter, 0));
        hier.reset(Datenbestand::Erzeuge(version.get()));
        dort.reset(Datenbestand::Erzeuge(version.get()));
    }
    // With a null id the object keeps whatever identifier the dataset gave it. A refused
    // identifier is recorded as a failure, but the object is still returned.
    Fachobjekt* Neu(Datenbestand* b, char const* art, char const* id)
    {
        Fachobjekt* o = b->FuegeHinzu(Objektart::Gib(Text(art), version.get()));
        if (id != nullptr) {
            EXPECT_TRUE(o->SetzeObjektId(Text(id))) << id;
        }
        return o;
    }
    static void SetzeText(Fachobjekt* o, char const* name, char const* text)
    {
        Halter<AnyType> w(AnyType::Erzeuge<Text>(Text(text)));
        o->Setze(Text(name), w.get());
    }
    static void SetzeDatum(Fachobjekt* o, char const* name, int jahr, int monat, int tag)
    {
        Halter<AnyType> w(AnyType::Erzeuge<Datum>(Datum::Gib(jahr, monat, tag)));
        o->Setze(Text(name), w.get());
    }
    // Returns "-" unless the property holds exactly one value, so a comparison with a date also
    // fails cleanly when the property is empty. The date comes in display form, such as
    // 31.12.2014.
    static std::string Datumstext(Fachobjekt* o, char const* name)
    {
        AnyType const* w = o->Gib(Text(name));
        return w->GibAnzahl() == 1 ? VerdilTest::Txt(w->GibText()) : std::string("-");
    }
    static std::string Textwert(Fachobjekt* o, char const* name)
    {
        AnyType const* w = o->Gib(Text(name));
        return w->GibAnzahl() == 1 ? VerdilTest::Txt(w->Gib<Text>()) : std::string("-");
    }
    // Null stands for no predecessor, which lets tests check the start of a chain as well as its
    // links.
    static Fachobjekt* Vorgaenger(Fachobjekt* o)
    {
        AnyType const* w = o->Gib(Text("hat_Vorgaenger_hist_Objekt"));
        return w->GibAnzahl() == 1 ? w->GibAnfangswert<Fachobjekt*>() : nullptr;
    }
    // The set is ordered by PasIdentifizierer, so the order in the vector has no influence on
    // which object a fusion meets first.
    static Menge<PasIdentifizierer> Gruppe(std::vector<Fachobjekt*> const& objekte)
    {
        Menge<PasIdentifizierer> gruppe;
        for (Fachobjekt* o : objekte)
            gruppe.insert(PasIdentifizierer(o));
        return gruppe;
    }
    static bool Enthaelt(Menge<PasIdentifizierer> const& gruppe, Fachobjekt* o)
    {
        return gruppe.find(PasIdentifizierer(o)) != gruppe.end();
    }
    // Always fuses from the point of view of hier. The group is changed in place: afterwards it
    // names the objects that remain, which the tests read from its size and content.
    void Verschmelze(Menge<PasIdentifizierer>& gruppe)
    {
        DatenbestandZugriff::ObjekteVerschmelzen(hier.get(), gruppe);
    }

    // Declared first and therefore destroyed last, so both datasets go while their version still
    // exists.
    Halter<Version> version;
    Halter<Datenbestand> hier;
    Halter<Datenbestand> dort;
};

// ------------------------------------------------------------ fusion of duplicates

TEST_F(Vereinigung, FusionKeepsTheObjectOfThisDatasetAndDestroysTheOther)
{
    Beginne(2, 19);
    Fachobjekt* a = Neu(hier.get(), "Wertetest", "A");
    Fachobjekt* b = Neu(dort.get(), "Wertetest", "B");
    // Only B carries the text, so finding it at A later proves that the survivor took over the
    // value before B was destroyed.
    SetzeText(b, "Pflicht", "von B");
    Menge<PasIdentifizierer> gruppe = Gruppe({a, b});
    Verschmelze(gruppe);
    // After the fusion b may only be asked about by its address, never read.
    EXPECT_FALSE(VerdilObjekt::IstLebend(b));
    EXPECT_EQ(Textwert(a, "Pflicht"), "von B");
    EXPECT_EQ(gruppe.size(), 1u);
    EXPECT_TRUE(Enthaelt(gruppe, a));
}

// When the whole group belongs to this dataset, the first in set order survives in the group and
// takes the values. The other leaves the group but stays alive in the dataset, so the count
// remains 2.
TEST_F(Vereinigung, FusionWithinThisDatasetKeepsBoth)
{
    Beginne(2, 19);
    Fachobjekt* a = Neu(hier.get(), "Wertetest", "A");
    Fachobjekt* b = Neu(hier.get(), "Wertetest", "B");
    SetzeText(b, "Pflicht", "von B");
    // Found by comparing identifiers, as the test must not assume that the object created first
    // also sorts first.
    Fachobjekt* erster = PasIdentifizierer(a) < PasIdentifizierer(b) ? a : b;
    Fachobjekt* zweiter = erster == a ? b : a;
    Menge<PasIdentifizierer> gruppe = Gruppe({a, b});
    Verschmelze(gruppe);
    EXPECT_TRUE(VerdilObjekt::IstLebend(zweiter));
    EXPECT_EQ(gruppe.size(), 1u);
    EXPECT_TRUE(Enthaelt(gruppe, erster));
    EXPECT_EQ(Textwert(erster, "Pflicht"), "von B");
    EXPECT_EQ(hier->GibAnzahl(), 2u);
}

// The counterpart to the rule above: if nobody belongs to this dataset, the last in set order
// stays and the ones before it are destroyed.
TEST_F(Vereinigung, FusionOfTheOtherDatasetAloneKeepsTheLastObject)
{
    Beginne(2, 19);
    Fachobjekt* a = Neu(dort.get(), "Wertetest", "A");
    Fachobjekt* b = Neu(dort.get(), "Wertetest", "B");
    Fachobjekt* letzter = PasIdentifizierer(a) < PasIdentifizierer(b) ? b : a;
    Fachobjekt* erster = letzter == a ? b : a;
    Menge<PasIdentifizierer> gruppe = Gruppe({a, b});
    Verschmelze(gruppe);
    EXPECT_TRUE(VerdilObjekt::IstLebend(letzter));
    EXPECT_FALSE(VerdilObjekt::IstLebend(erster));
    EXPECT_EQ(gruppe.size(), 1u);
}

// Fusion needs objects of one class. Otherwise both stay alive, the group keeps its two members,
// and one error is reported instead of an exception being thrown.
TEST_F(Vereinigung, FusionOfDifferentClassesIsReportedAndLeavesTheGroup)
{
    Beginne(2, 19);
    Fachobjekt* a = Neu(hier.get(), "Wertetest", "A");
    Fachobjekt* b = Neu(dort.get(), "Netzknoten", "B");
    Menge<PasIdentifizierer> gruppe = Gruppe({a, b});
    Mitschrift m;
    Verschmelze(gruppe);
    EXPECT_TRUE(VerdilObjekt::IstLebend(b));
    EXPECT_EQ(gruppe.size(), 2u);
    ASSERT_EQ(m->m_vEintraege.size(), 1u);
    EXPECT_EQ(m->m_vEintraege[0].text,
              "Verschmelzung von Objekten aufgrund verschiedener Klassen fehlgeschlagen");
    EXPECT_EQ(m->m_vEintraege[0].typ, mt_fehler);
}

// A from 2010 and B from 2015, both open: A is cut at 2015; its piece from 2015
// and B are fused, and the survivor follows A.
TEST_F(Vereinigung, HistorisedObjectsAreCutFusedAndChained)
{
    Beginne(2, 19);
    Fachobjekt* a = Neu(hier.get(), "Netzknoten", "A");
    SetzeDatum(a, "gueltig_von", 2010, 1, 1);
    Fachobjekt* b = Neu(dort.get(), "Netzknoten", "B");
    SetzeDatum(b, "gueltig_von", 2015, 1, 1);
    SetzeText(b, "Nummer", "42");
    Menge<PasIdentifizierer> gruppe = Gruppe({a, b});
    Mitschrift m;
    Verschmelze(gruppe);
    EXPECT_FALSE(VerdilObjekt::IstLebend(b));
    // The cut leaves no gap and no overlap: the new piece starts on 01.01.2015, so A ends on the
    // day before.
    EXPECT_EQ(Datumstext(a, "gueltig_bis"), "31.12.2014");
    // The piece cut off A is an object of its own in this dataset, with an identifier derived from
    // A's.
    Fachobjekt* stueck = hier->Suche(Text("A-2"));
    ASSERT_NE(stueck, nullptr);
    EXPECT_EQ(Datumstext(stueck, "gueltig_von"), "01.01.2015");
    // The number was given to B alone; it reached the piece when the two were fused for their
    // common period.
    EXPECT_EQ(Textwert(stueck, "Nummer"), "42");
    EXPECT_EQ(Vorgaenger(stueck), a);
    EXPECT_EQ(Vorgaenger(a), nullptr);
    // Two periods remain, the one before 2015 and the one from 2015 on, and the group holds one
    // object for each.
    EXPECT_EQ(gruppe.size(), 2u);
    EXPECT_TRUE(m->m_vEintraege.empty());
}

// A ends on the day before B begins, so the intervals share no day and nothing is cut or fused. B
// also stays in its own dataset; the link to the predecessor then crosses from one dataset to the
// other.
TEST_F(Vereinigung, HistorisedObjectsThatFollowEachOtherAreOnlyChained)
{
    Beginne(2, 19);
    Fachobjekt* a = Neu(hier.get(), "Netzknoten", "A");
    SetzeDatum(a, "gueltig_von", 2010, 1, 1);
    SetzeDatum(a, "gueltig_bis", 2014, 12, 31);
    Fachobjekt* b = Neu(dort.get(), "Netzknoten", "B");
    SetzeDatum(b, "gueltig_von", 2015, 1, 1);
    Menge<PasIdentifizierer> gruppe = Gruppe({a, b});
    Verschmelze(gruppe);
    EXPECT_TRUE(VerdilObjekt::IstLebend(b));
    EXPECT_EQ(hier->GibAnzahl(), 1u);
    EXPECT_EQ(Vorgaenger(b), a);
    EXPECT_EQ(Datumstext(a, "gueltig_bis"), "31.12.2014");
}

// Equal boundaries leave nothing to cut: there is one period with two objects, which become one.
// The survivor must not end up as its own predecessor.
TEST_F(Vereinigung, HistorisedObjectsWithEqualIntervalsBecomeOne)
{
    Beginne(2, 19);
    Fachobjekt* a = Neu(hier.get(), "Netzknoten", "A");
    Fachobjekt* b = Neu(dort.get(), "Netzknoten", "B");
    for (Fachobjekt* o : {a, b}) {
        SetzeDatum(o, "gueltig_von", 2010, 1, 1);
        SetzeDatum(o, "gueltig_bis", 2020, 6, 30);
    }
    Menge<PasIdentifizierer> gruppe = Gruppe({a, b});
    Verschmelze(gruppe);
    EXPECT_FALSE(VerdilObjekt::IstLebend(b));
    EXPECT_EQ(hier->GibAnzahl(), 1u);
    EXPECT_EQ(Vorgaenger(a), nullptr);
}

// ------------------------------------------------------------ merge

TEST_F(Vereinigung, MergeRefusesNoDatasetItselfAndAnotherVersion)
{
    Beginne(2, 19);
    VerdilTest::ErwarteAusnahme<FehlerBewegen>([&] { hier->Vereinige(nullptr); }, 0xA0499002u, mt_warnung,
                                               "Ein Datenbestand kann nur mit einem anderen, vorhandenen "
                                               "Datenbestand vereinigt werden.");
    // Merging a dataset with itself would move objects out of the container they are being put
    // into; it is refused with the same exception type as null.
    EXPECT_THROW(hier->Vereinige(hier.get()), FehlerBewegen);
    Halter<Version> alt(Version::Erzeuge(1, 15, 0));
    Halter<Datenbestand> fremd(Datenbestand::Erzeuge(alt.get()));
    // The foreign dataset gets an object so that the counts below can show that the refused merge
    // moved nothing.
    fremd->FuegeHinzu(Objektart::Gib(Text("Strasse"), alt.get()));
    VerdilTest::Gefangen const g =
        VerdilTest::Fange<VersionVerschieden>([&] { hier->Vereinige(fremd.get()); });
    EXPECT_EQ(g.code, 0xA0492010u);
    EXPECT_EQ(fremd->GibAnzahl(), 1u);
    EXPECT_EQ(hier->GibAnzahl(), 0u);
}

// The road identifiers S1 and S2 differ; the shared VIAKAT_ID alone makes them duplicates. W has
// no partner and moves over.
TEST_F(Vereinigung, MergeFusesEqualCatalogueIdsAndMovesTheRest)
{
    Beginne(2, 19);
    Fachobjekt* a = Neu(hier.get(), "Strasse", "S1");
    SetzeText(a, "VIAKAT_ID", "ID-1");
    Fachobjekt* b = Neu(dort.get(), "Strasse", "S2");
    SetzeText(b, "VIAKAT_ID", "ID-1");
    SetzeText(b, "Bezeichnung", "B 1");
    Fachobjekt* c = Neu(dort.get(), "Wertetest", "W");
    hier->Vereinige(dort.get());
    EXPECT_TRUE(dort->IstLeer());
    EXPECT_FALSE(VerdilObjekt::IstLebend(b));
    EXPECT_EQ(Textwert(a, "Bezeichnung"), "B 1");
    EXPECT_EQ(hier->GibAnzahl(), 2u);
    // The moved object is the same one, at the same address. It has to be found by its identifier
    // here and name this dataset as its own.
    EXPECT_EQ(hier->Suche(Text("W")), c);
    EXPECT_EQ(c->GibDatenbestand(), hier.get());
}

// A taken identifier gets the first free suffix; every candidate is tested,
// also past ".19", so no moved object goes without its entry.
TEST_F(Vereinigung, MergeGivesTakenIdentifiersTheFirstFreeSuffix)
{
    Beginne(2, 19);
    Neu(hier.get(), "Wertetest", "K");
    // Each merge empties dort, so the next object can be called K again. The first finds K taken
    // and becomes K.0, the second finds K.0 taken too and becomes K.1.
    for (char const* erwartet : {"K.0", "K.1"}) {
        Fachobjekt* o = Neu(dort.get(), "Wertetest", "K");
        hier->Vereinige(dort.get());
        EXPECT_EQ(VerdilTest::Txt(o->GibObjektId()), erwartet);
        EXPECT_EQ(hier->Suche(Text(erwartet)), o);
    }
    // Fills K.2 to K.20, so the search has to go on to K.21. The final count of 23 is K itself
    // plus the suffixes 0 to 21.
    for (int n = 2; n <= 20; ++n)
        Neu(hier.get(), "Wertetest", ("K." + std::to_string(n)).c_str());
    Fachobjekt* o = Neu(dort.get(), "Wertetest", "K");
    hier->Vereinige(dort.get());
    EXPECT_EQ(VerdilTest::Txt(o->GibObjektId()), "K.21");
    EXPECT_EQ(hier->Suche(Text("K.21")), o);
    EXPECT_EQ(hier->GibAnzahl(), 23u);
}

// A reference object found under its own identifier stays: it would hand its
// references to itself and then cut the links others hold to it.
TEST_F(Vereinigung, MergeLeavesAReferenceObjectThatFindsItself)
{
    Beginne(2, 19);
    Fachobjekt* r = Neu(hier.get(), "Wertetest", "R1");
    // Sets the reference flag as the sole flag. The other dataset is empty, so the merge has
    // nothing but this dataset's own object to look at.
    FachobjektZugriff::SetzeFlaggen(r, Fachobjekt::kReferenz);
    hier->Vereinige(dort.get());
    EXPECT_TRUE(VerdilObjekt::IstLebend(r));
    EXPECT_EQ(hier->Suche(Text("R1")), r);
}

TEST_F(Vereinigung, MergeFusesKeyObjectsAndReplacesSymbols)
{
    Beginne(1, 15);
    // Without an identifier rule a node's key text is its object identifier.
    Fachobjekt* hiesig = Neu(hier.get(), "Netzknoten", "K1");
    Fachobjekt* doppelt = Neu(dort.get(), "Netzknoten", "K1");
    Halter<Datum> heute(Datum::Heute());
    std::string const kennung = VerdilTest::Txt(hiesig->KennungErfragen(*heute, 0));
    // Preconditions for the rest: with an empty key, or one containing a question mark, the symbol
    // below would not stand for this particular node.
    ASSERT_FALSE(kennung.empty());
    ASSERT_EQ(kennung.find('?'), std::string::npos);
    // Carries the key of an existing node, so that node replaces it. The second symbol has a key
    // no node answers to and is moved like any other object.
    Fachobjekt* symbol = Neu(dort.get(), "Netzknoten_Symbol", "SYM");
    SetzeText(symbol, "Kennung", kennung.c_str());
    Fachobjekt* allein = Neu(dort.get(), "Netzknoten_Symbol", "SYM9");
    SetzeText(allein, "Kennung", "99999");
    hier->Vereinige(dort.get());
    EXPECT_TRUE(VerdilObjekt::IstLebend(hiesig));
    EXPECT_FALSE(VerdilObjekt::IstLebend(doppelt));
    EXPECT_FALSE(VerdilObjekt::IstLebend(symbol));
    EXPECT_TRUE(VerdilObjekt::IstLebend(allein));
    // The node of this dataset and the lone symbol; the duplicate node and the replaced symbol are
    // gone.
    EXPECT_EQ(hier->GibAnzahl(), 2u);
    EXPECT_TRUE(dort->IstLeer());
}

// Overlapping objects: the merged dataset holds one road, the relation that
// named the duplicate names the road that stays (through its inverse), and
// nothing else is lost.
TEST_F(Vereinigung, MergeRepointsReferencesToFusedObjectsAndLosesNothing)
{
    Beginne(2, 19);
    Fachobjekt* hiesig = Neu(hier.get(), "Strasse", "S1");
    SetzeText(hiesig, "VIAKAT_ID", "ID-1");
    Fachobjekt* doppelt = Neu(dort.get(), "Strasse", "S2");
    SetzeText(doppelt, "VIAKAT_ID", "ID-1");
    Fachobjekt* anderer = Neu(dort.get(), "Strasse", "S3");
    SetzeText(anderer, "VIAKAT_ID", "ID-3");
    Fachobjekt* bezeichnung = Neu(dort.get(), "Strassenbezeichnung", "B1");
    Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(bezeichnung));
    doppelt->Setze(Text("hat_Strassenbezeichnung"), bezug.get());
    // Setting the relation on the road has also filled the inverse on the designation. The merge
    // must later turn both directions, so the test makes sure that both exist beforehand.
    ASSERT_EQ(bezeichnung->Gib(Text("von_Strasse"))->GibAnfangswert<Fachobjekt*>(), doppelt);

    hier->Vereinige(dort.get());
    EXPECT_TRUE(dort->IstLeer());
    EXPECT_FALSE(VerdilObjekt::IstLebend(doppelt));
    // Of five objects created, S1, S3 and B1 are left once S2 has been fused away; two of them are
    // roads.
    EXPECT_EQ(hier->GibAnzahl(), 3u);
    EXPECT_EQ(hier->GibAnzahlObjekte(Text("Strasse")), 2u);
    EXPECT_EQ(hier->Suche(Text("S3")), anderer);
    EXPECT_EQ(Textwert(anderer, "VIAKAT_ID"), "ID-3");
    ASSERT_EQ(hier->Suche(Text("B1")), bezeichnung);
    // Both directions are checked, because a link turned on one side only would still look right
    // from the other.
    EXPECT_EQ(hiesig->Gib(Text("hat_Strassenbezeichnung"))->GibAnfangswert<Fachobjekt*>(), bezeichnung);
    EXPECT_EQ(bezeichnung->Gib(Text("von_Strasse"))->GibAnfangswert<Fachobjekt*>(), hiesig);
}

// A relation without an inverse (a zero point's node) that names a fused-away
// duplicate is re-pointed to the object that stays, not left to go null.
TEST_F(Vereinigung, MergeRepointsARelationWithoutInverseToTheSurvivor)
{
    // In this version nodes with the same identifier also share their key, which is what makes the
    // two K1 nodes duplicates.
    Beginne(1, 15);
    Fachobjekt* hiesig = Neu(hier.get(), "Netzknoten", "K1");
    Fachobjekt* doppelt = Neu(dort.get(), "Netzknoten", "K1");
    Fachobjekt* punkt = Neu(dort.get(), "Nullpunkt", "N1");
    Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(doppelt));
    punkt->Setze(Text("in_Netzknoten"), bezug.get());
    ASSERT_EQ(punkt->Gib(Text("in_Netzknoten"))->GibAnfangswert<Fachobjekt*>(), doppelt);

    hier->Vereinige(dort.get());
    EXPECT_TRUE(dort->IstLeer());
    EXPECT_FALSE(VerdilObjekt::IstLebend(doppelt));
    ASSERT_TRUE(VerdilObjekt::IstLebend(punkt));
    AnyType const* knoten = punkt->Gib(Text("in_Netzknoten"));
    // Checked before the value is read: a relation that was merely cut would hold no value at all.
    ASSERT_EQ(knoten->GibAnzahl(), 1u);
    EXPECT_EQ(knoten->GibAnfangswert<Fachobjekt*>(), hiesig);
}

// Copies of the 2.019 sample merged with a page pool of eight: every copy's
// road carries the same catalogue id and its section the same key, so that
// one road and one section take over the relations of all their duplicates.
// The relations that named the duplicates are turned in one write each, and
// each object leaves memory a few times in the merge, not once per duplicate.
TEST(VereinigungSeitenpool, SurvivorOfManyDuplicatesCostsEachObjectAFewSwapOuts)
{
    constexpr int kKopien = 300;
    std::ifstream muster(std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml", std::ios::binary);
    std::ostringstream text;
    text << muster.rdbuf();
    Testhilfe::Ordner ordner;
    // The document is written once and loaded twice, so both datasets hold the same 300 copies and
    // each road has duplicates on both sides.
    std::string const dokument = ordner.Schreibe("kopien.xml", VerdilTest::Vervielfacht(text.str(), kKopien));
    // The reader is declared after the input it was created from, so it is released first. The
    // caller owns the returned dataset.
    auto lade = [&] {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(dokument.c_str())));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        return Halter<Datenbestand>(leser->Lade(nullptr, nullptr));
    };
    Umgebung::Objekt();
    // Remembered so that the tests that follow run with the former pool size again.
    unsigned int const poolVorher = Umgebung::m_nPagePoolSize;
    PasIdentifiziererZugriff::Neustart(8);
    {
        // The inner block ends the life of both datasets before the pool is started anew below;
        // their objects live in its pages.
        Halter<Datenbestand> hier = lade();
        Halter<Datenbestand> dort = lade();
        ASSERT_TRUE(hier && dort);
        // Counted before the merge, since fused objects no longer appear afterwards.
        unsigned int const objekte = hier->GibAnzahl() + dort->GibAnzahl();
        // The counter runs on over the whole process, so just the difference belongs to this
        // merge.
        uint64_t const vorher = GibPasAuslagerungen();
        hier->Vereinige(dort.get());
        uint64_t const auslagerungen = GibPasAuslagerungen() - vorher;
        EXPECT_TRUE(dort->IstLeer());
        // The bound grows with the number of objects and not with its square: 1000 objects may
        // cost fewer than 12000 swap-outs. Writing a survivor's relations once per duplicate would
        // take hundreds per object and exceed it.
        EXPECT_LT(auslagerungen, 12u * objekte) << objekte << " objects";
    }
    PasIdentifiziererZugriff::Neustart(poolVorher);
}

} // namespace
