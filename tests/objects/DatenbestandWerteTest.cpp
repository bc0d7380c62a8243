// Datasets with values: a transaction that creates, sets, adds, removes and
// deletes, rolled back, leaves the dataset as it was (compared as a dump);
// copies into other datasets carry the values and make the partners' inverse
// relations; assimilation merges element by element.

#include "support/Ausnahmeprobe.h"
#include "support/DatenbestandZugriff.h"
#include "support/Fehlerprotokollant.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"

#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Transaktion.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Halter<AnyType>;

// The types in katalog must outlive the objects made from them: bestand is destroyed in TearDown,
// while katalog, a plain member, goes with the fixture afterwards.
class DatenbestandWerteTest : public ::testing::Test {
protected:
    // Both types are made before either relation is added, because each half of the pair names the
    // other type as its target.
    void SetUp() override
    {
        // Strecke.hat_Punkt (set) <-> Punkt.auf_Strecke (single).
        strecke = katalog.ErzeugeArt("Strecke",
                                     {{"Nummer", typ_integer},
                                      {"Namen", typ_string, agg_menge},
                                      {"Folge", typ_string, agg_liste},
                                      {"Laenge", typ_double, agg_menge}});
        punkt = katalog.ErzeugeArt("Punkt", {{"Name", typ_string}});
        KatalogPruefer::FuegeHinzu(
            strecke, {"hat_Punkt", typ_fachobjekt, agg_menge, imp_schema, Text("auf_Strecke"), punkt});
        KatalogPruefer::FuegeHinzu(
            punkt, {"auf_Strecke", typ_fachobjekt, agg_ohne, imp_schema, Text("hat_Punkt"), strecke});
        bestand = Datenbestand::Erzeuge(strecke->GibVersion());
    }
    void TearDown() override
    {
        // Recording is switched on by a static call, so it would last beyond the test that asked
        // for it. WithoutRecordingNothingIsUndone begins a transaction and relies on finding it
        // off.
        Transaktion::Deaktiviere();
        bestand->Vernichte();
    }

    static WertPtr Zahl(int n) { return WertPtr(AnyType::Erzeuge<int>(n)); }
    static WertPtr Wort(char const* t) { return WertPtr(AnyType::Erzeuge<Text>(Text(t))); }
    // With liste true the value is ordered, as the property Folge needs it; with false it is a
    // set, as for Namen.
    static WertPtr Worte(bool liste, std::vector<char const*> const& texte)
    {
        WertPtr w(AnyType::Erzeuge(liste));
        for (char const* t : texte)
            w->FuegeHinzu<Text>(Text(t));
        return w;
    }
    static WertPtr Bezug(Fachobjekt* o) { return WertPtr(AnyType::Erzeuge<Fachobjekt*>(o)); }

    // Every object with its identifier and the text of each set value, sorted.
    static std::vector<std::string> Abzug(Datenbestand const* b)
    {
        std::vector<std::string> zeilen;
        // The caller owns the enumerator and frees it with Vernichte after the loop. A null type
        // leaves the objects unfiltered, so Strecke and Punkt objects both enter the dump.
        Datenbestand::FachobjektEnumerator* e = b->GibEnumerator(nullptr);
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            std::string zeile = o->GibObjektId().AlsString();
            for (Text const& name : o->GibEigenschaftsnamen()) {
                AnyType const* wert = o->Gib(name);
                // Unset values are left out, so a property that was never written and one that a
                // rollback has emptied again give the same line.
                if (wert->IstUnbelegt())
                    continue;
                std::string text = wert->GibText().AlsString();
                // A relation enters the dump as its number of objects, for instance "hat_Punkt=1
                // Bezug". The dump therefore tells one partner from two, but not which object the
                // partner is.
                if (wert->GibTyp() == typ_fachobjekt)
                    text = std::to_string(wert->GibAnzahl()) + " Bezug";
                zeile += " " + name.AlsString() + "=" + text;
            }
            zeilen.push_back(zeile);
        }
        e->Vernichte();
        // Sorting makes two dumps comparable whatever order the enumerator delivers, for example
        // after a deleted object has come back.
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }

    KatalogPruefer katalog;
    Objektart* strecke = nullptr;
    Objektart* punkt = nullptr;
    Datenbestand* bestand = nullptr;
};

} // namespace

// The dump taken before the transaction is the yardstick: it has to differ while the changes stand
// and to match again after the rollback. Each kind of change hits a value that existed before, so
// the undo must restore old content and not merely clear new content.
TEST_F(DatenbestandWerteTest, RolledBackTransactionLeavesTheDatasetAsItWas)
{
    Fachobjekt* s = bestand->FuegeHinzu(strecke);
    Fachobjekt* p1 = bestand->FuegeHinzu(punkt);
    Fachobjekt* p2 = bestand->FuegeHinzu(punkt);
    s->Setze(Text("Nummer"), Zahl(4).get());
    s->Setze(Text("Namen"), Worte(false, {"a", "b"}).get());
    s->Setze(Text("Folge"), Worte(true, {"x", "y", "x"}).get());
    s->Setze(Text("hat_Punkt"), Bezug(p1).get());
    p2->Setze(Text("Name"), Wort("zwei").get());
    std::vector<std::string> const vorher = Abzug(bestand);
    // Setting hat_Punkt on s has already written the inverse on p1. The dump in vorher thus holds
    // both sides of the relation, and the rollback has to restore both.
    ASSERT_EQ(p1->Gib(Text("auf_Strecke"))->Gib<Fachobjekt*>(), s);

    // Without this call the rollback at the end would undo nothing; beginning a transaction does
    // not switch recording on.
    Transaktion::Aktiviere();
    Transaktion* t = Transaktion::Beginne(bestand);
    Fachobjekt* neu = bestand->FuegeHinzu(punkt);
    neu->Setze(Text("Name"), Wort("neu").get());
    s->Setze(Text("Nummer"), Zahl(5).get());
    // The set holds a and b, so c is the one new element. Undoing must take away c alone; taking
    // away everything that was passed in would lose the b from before.
    s->FuegeHinzu(Text("Namen"), Worte(false, {"b", "c"}).get());
    // The list is x, y, x, with the removed value at both ends. The test does not fix how many go,
    // but asks that the list reads as before after the undo.
    s->Loesche(Text("Folge"), Wort("x").get());
    s->FuegeHinzu(Text("hat_Punkt"), Bezug(p2).get());
    // p1 is a partner of s, so its deletion touches the relation on s too. The pointer is still
    // used below: within the recorded transaction the object counts as deleted but can be asked
    // and brought back.
    p1->Vernichte();
    // This guards the last comparison: if the changes did not show in the dump, equality after the
    // rollback would prove nothing.
    EXPECT_NE(Abzug(bestand), vorher);
    EXPECT_TRUE(p1->IstGeloescht());

    // With true the transaction is freed as well, so t must not be used after this line, and the
    // dataset no longer knows a transaction.
    t->Verwirf(true);
    EXPECT_EQ(Abzug(bestand), vorher);
    EXPECT_EQ(bestand->GibTransaktion(), nullptr);
}

// A single-valued property that came to hold several values gets them back
// when a transaction that replaced them is undone.
TEST_F(DatenbestandWerteTest, UndoingAWriteGivesASingleValuedPropertyItsSeveralValuesBack)
{
    Fachobjekt* s = bestand->FuegeHinzu(strecke);
    s->Setze(Text("Nummer"), Zahl(1).get());
    // FuegeHinzu does not refuse a second value on a property declared without aggregation: Nummer
    // now holds the set 1 and 2.
    s->FuegeHinzu(Text("Nummer"), Zahl(2).get());
    std::vector<std::string> const vorher = Abzug(bestand);
    Transaktion::Aktiviere();
    Transaktion* t = Transaktion::Beginne(bestand);
    // The value written is one of the two already held, so Nummer shrinks from [1,2] to 1 and the
    // undo has to bring back the 2.
    s->Setze(Text("Nummer"), Zahl(1).get());
    t->Verwirf(true);
    EXPECT_EQ(Abzug(bestand), vorher);
    // The text is checked literally as well, so that the test also fails if the second value had
    // never arrived and both dumps merely agreed on a single 1.
    EXPECT_EQ(s->Gib(Text("Nummer"))->GibText().AlsString(), "IntMenge[1,2]");
}

// Destroyed, a transaction undoes its log; a processor fault on the way (here
// in the logger that hears of the restored value) is reported, not swallowed,
// and the destructor still returns.
TEST_F(DatenbestandWerteTest, AProcessorFaultWhileADestroyedTransactionUndoesIsReported)
{
    Fachobjekt* s = bestand->FuegeHinzu(strecke);
    s->Setze(Text("Nummer"), Zahl(1).get());
    s->FuegeHinzu(Text("Nummer"), Zahl(2).get());
    ASSERT_TRUE(s->Gib(Text("Nummer"))->IstMehrwertig());
    Transaktion::Aktiviere();
    Transaktion* t = Transaktion::Beginne(bestand);
    // The log keeps the two values and nothing of the one written, which they
    // hold already.
    s->Setze(Text("Nummer"), Zahl(1).get());
    // This is the precondition for the fault: the value must be single now, so that the undo turns
    // it into several again and triggers the message the logger throws on.
    ASSERT_FALSE(s->Gib(Text("Nummer"))->IstMehrwertig());

    // Writing the two values back reports that the single-valued property
    // holds several.
    VerdilTest::Fehlerprotokollant protokoll("wird multipel");
    // No Verwirf comes first, so the undo runs inside the destruction. The logger has to be in
    // place before this call.
    t->Vernichte();
    // This shows that the fault really occurred during the undo; the report checked next is its
    // consequence.
    EXPECT_TRUE(protokoll.HatGeworfen());
    EXPECT_TRUE(protokoll.EnthaeltTeil(
        "Abbruch des Zurücksetzens einer Transaktion aufgrund eines schweren Fehlers."));
    // The dataset must let go of the transaction even when its undo was broken off, or it would
    // keep a pointer to freed memory.
    EXPECT_EQ(bestand->GibTransaktion(), nullptr);
}

// A rollback that fails on the way, asked to free the transaction, frees it
// all the same and passes the failure on.
TEST_F(DatenbestandWerteTest, AFailedRollbackStillFreesTheTransactionItWasAskedToFree)
{
    Fachobjekt* s = bestand->FuegeHinzu(strecke);
    s->Setze(Text("Nummer"), Zahl(1).get());
    s->FuegeHinzu(Text("Nummer"), Zahl(2).get());
    Transaktion::Aktiviere();
    Transaktion* t = Transaktion::Beginne(bestand);
    s->Setze(Text("Nummer"), Zahl(1).get());

    VerdilTest::Fehlerprotokollant protokoll("wird multipel");
    // Verwirf lets the structured_exception through, whereas Vernichte in the test above reports
    // it and returns. In spite of the exception t is freed, so it must not be destroyed again
    // here.
    EXPECT_THROW(t->Verwirf(true), structured_exception);
    EXPECT_TRUE(protokoll.HatGeworfen());
    EXPECT_EQ(bestand->GibTransaktion(), nullptr);
}

// If the log held the whole value passed in, undoing the addition would also remove p1, which was
// related before the transaction began. The record must therefore hold p2 alone.
TEST_F(DatenbestandWerteTest, RecordingWritesOnlyTheNewPartOfAnAddition)
{
    Fachobjekt* s = bestand->FuegeHinzu(strecke);
    Fachobjekt* p1 = bestand->FuegeHinzu(punkt);
    Fachobjekt* p2 = bestand->FuegeHinzu(punkt);
    // Written before the transaction begins, so this relation belongs to the state the rollback
    // has to keep.
    s->Setze(Text("hat_Punkt"), Bezug(p1).get());
    Transaktion::Aktiviere();
    Transaktion* t = Transaktion::Beginne(bestand);

    WertPtr beide(AnyType::Erzeuge(false));
    beide->FuegeHinzu<Fachobjekt*>(p1);
    beide->FuegeHinzu<Fachobjekt*>(p2);
    s->FuegeHinzu(Text("hat_Punkt"), beide.get());
    // The partners' inverse relations have their records behind it.
    auto const& protokoll = t->GibProtokoll();
    // The search runs from the end to find the latest matching record. Taking the last record
    // outright would hit one of a partner.
    auto const letzte =
        std::find_if(protokoll.rbegin(), protokoll.rend(), [&](Transaktion::Operation const& o) {
            // Both conditions count: the partners' records belong to other objects, and s may have
            // records for its other properties.
            return o.IstVon(s) && o.m_strEigenschaft == Text("hat_Punkt");
        });
    ASSERT_NE(letzte, protokoll.rend());
    EXPECT_EQ(letzte->m_eAktion, akt_hinzufuegen);
    // Two objects were passed in and p1 was there already, so the record holds one.
    EXPECT_EQ(letzte->Wert().GibAnzahl(), 1u);

    // Removing a value that differs from the single one records nothing.
    std::size_t const bisher = t->GibProtokoll().size();
    s->Setze(Text("Nummer"), Zahl(1).get());
    std::size_t const nachSetzen = t->GibProtokoll().size();
    // A single Setze on the unset Nummer leaves two records. The exact number is fixed here, so a
    // change in how Setze records will show.
    EXPECT_EQ(nachSetzen, bisher + 2);
    // Nummer holds 1 and the value to remove is 2, so nothing changes and the log must not grow.
    s->Loesche(Text("Nummer"), Zahl(2).get());
    EXPECT_EQ(t->GibProtokoll().size(), nachSetzen);

    // With false the transaction survives its rollback, so it has to be freed by hand at the end
    // of the test.
    t->Verwirf(false);
    EXPECT_EQ(s->Gib(Text("hat_Punkt"))->GibAnzahl(), 1u);
    EXPECT_TRUE(s->Gib(Text("Nummer"))->IstUnbelegt());
    t->Vernichte();
}

// A transaction can be begun without recording, but its rollback then has nothing to work from:
// the object and its 3 stay, although Verwirf(true) was called.
TEST_F(DatenbestandWerteTest, WithoutRecordingNothingIsUndone)
{
    Transaktion* t = Transaktion::Beginne(bestand);
    Fachobjekt* s = bestand->FuegeHinzu(strecke);
    s->Setze(Text("Nummer"), Zahl(3).get());
    t->Verwirf(true);
    EXPECT_EQ(s->Gib(Text("Nummer"))->Gib<int>(), 3);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
}

TEST_F(DatenbestandWerteTest, KopiereObjekt_CopiesValuesAndPartnersReceiveTheCopy)
{
    // The holder frees ziel at the end of the test body, before TearDown destroys bestand with the
    // partner p that the copy refers to.
    VerdilTest::Halter<Datenbestand> ziel(Datenbestand::Erzeuge(strecke->GibVersion()));
    Fachobjekt* s = bestand->FuegeHinzu(strecke);
    Fachobjekt* p = bestand->FuegeHinzu(punkt);
    s->Setze(Text("Nummer"), Zahl(7).get());
    s->Setze(Text("Namen"), Worte(false, {"a"}).get());
    // The relation is written from the side of p. That s holds p in hat_Punkt, and so passes it to
    // the copy, rests on the inverse being kept.
    p->Setze(Text("auf_Strecke"), Bezug(s).get());
    // A value other than 0, so that the check below can tell that the copy does not take it over.
    s->SetzeInternId(12);

    ziel->KopiereObjekt(s);
    ASSERT_EQ(ziel->GibAnzahl(), 1u);
    // ziel holds exactly one object, as asserted above, so the enumerator stands on the copy
    // without a call of Weiter.
    Datenbestand::FachobjektEnumerator* e = ziel->GibEnumerator(nullptr);
    Fachobjekt* kopie = e->GibObjekt<Fachobjekt*>();
    e->Vernichte();
    EXPECT_NE(kopie, s);
    EXPECT_EQ(kopie->Gib(Text("Nummer"))->Gib<int>(), 7);
    EXPECT_EQ(kopie->GibInternId(), 0u);
    EXPECT_TRUE(kopie->IstNeu());
    EXPECT_NE(kopie->GibObjektId().AlsString(), s->GibObjektId().AlsString());
    // The relation is written on the copy with its inverse: the partner now
    // holds both (a single relation that receives a second object).
    EXPECT_EQ(kopie->Gib(Text("hat_Punkt"))->GibAnfangswert<Fachobjekt*>(), p);
    // p was related to s and receives the copy in addition, which makes two objects in a property
    // declared without aggregation.
    EXPECT_EQ(p->Gib(Text("auf_Strecke"))->GibAnzahl(), 2u);

    // An object of the dataset itself is not copied.
    ziel->KopiereObjekt(kopie);
    EXPECT_EQ(ziel->GibAnzahl(), 1u);
    // An integer value holds no objects to copy, so KopiereObjekte throws instead of passing over
    // it.
    VerdilTest::ErwarteAusnahme<FehlerLesen>(
        [&] { ziel->KopiereObjekte(Zahl(1).get()); }, 0xA0499010u, mt_fehler,
        "Zum Kopieren von Objekten müssen Fachobjekte im AnyType-Objekt übergeben werden");
    s->SetzeInternId(0);
}

// One merge of the set Namen: the elements on each side, those expected in hier afterwards, and
// the return value. That is true when dort already had everything hier held, and false as soon as
// hier held something dort lacked.
struct AssimilationsFall {
    char const* name;
    std::vector<char const*> hier, dort, danach;
    bool ergebnis;
};

TEST_F(DatenbestandWerteTest, Assimiliere_MergesElementsAndTellsWhetherThisObjectHeldMore)
{
    // In the last case hier has a, b and dort has b, c. The merged set is a, b, c, with b once,
    // and the result is false because dort lacks a. In the second case hier has nothing of its
    // own, so taking over a and b still gives true.
    std::vector<AssimilationsFall> const faelle = {
        {"gleich", {"a"}, {"a"}, {"a"}, true},
        {"dort mehr", {}, {"a", "b"}, {"a", "b"}, true},
        {"hier mehr", {"a"}, {}, {"a"}, false},
        {"verschieden", {"a", "b"}, {"b", "c"}, {"a", "b", "c"}, false},
    };
    for (AssimilationsFall const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fachobjekt* hier = bestand->FuegeHinzu(strecke);
        Fachobjekt* dort = bestand->FuegeHinzu(strecke);
        // An empty list in the table means that the property stays unset, not that an empty set is
        // written.
        if (!fall.hier.empty())
            hier->Setze(Text("Namen"), Worte(false, fall.hier).get());
        if (!fall.dort.empty())
            dort->Setze(Text("Namen"), Worte(false, fall.dort).get());
        EXPECT_EQ(hier->Assimiliere(dort), fall.ergebnis);
        EXPECT_TRUE(hier->Gib(Text("Namen"))->IstGleich(Worte(false, fall.danach).get()));
        hier->Vernichte();
        dort->Vernichte();
    }
}

TEST_F(DatenbestandWerteTest, Assimiliere_SingleValueStaysAndNearDoublesCountAsOne)
{
    Fachobjekt* hier = bestand->FuegeHinzu(strecke);
    Fachobjekt* dort = bestand->FuegeHinzu(strecke);
    hier->Setze(Text("Nummer"), Zahl(1).get());
    dort->Setze(Text("Nummer"), Zahl(2).get());
    WertPtr a(AnyType::Erzeuge<double>(1.0, false));
    // Laenge is a set, so if the two numbers counted as different it would hold two elements after
    // the merge. They differ by 1e-10 and leave one.
    WertPtr b(AnyType::Erzeuge<double>(1.0 + 1e-10, false));
    hier->Setze(Text("Laenge"), a.get());
    dort->Setze(Text("Laenge"), b.get());

    EXPECT_FALSE(hier->Assimiliere(dort));
    // A single-valued property cannot take both numbers: the 1 of hier stays and the 2 of dort is
    // not taken over.
    EXPECT_EQ(hier->Gib(Text("Nummer"))->Gib<int>(), 1);
    EXPECT_EQ(hier->Gib(Text("Laenge"))->GibAnzahl(), 1u);

    Fachobjekt* p = bestand->FuegeHinzu(punkt);
    // Objects of different types are refused with an exception whose message names this object's
    // type first and then the other's.
    VerdilTest::ErwarteAusnahme<ObjektartVerschieden>(
        [&] { hier->Assimiliere(p); }, 0xA0492001u, mt_fehler,
        "Objektart Strecke kann nicht mit Punkt assimiliert werden.");
}

TEST_F(DatenbestandWerteTest, ListRelationOfAnExpressDatasetTakesAnObjectTwiceOnlyWhileAReaderFillsIt)
{
    // Linie.besteht_aus (list) <-> Punkt.in_Linie (set); the catalogue's
    // default version is EXPRESS-modelled.
    Objektart* linie = katalog.ErzeugeArt("Linie");
    KatalogPruefer::FuegeHinzu(linie, {"besteht_aus", typ_fachobjekt, agg_liste, imp_schema, Text("in_Linie"), punkt});
    KatalogPruefer::FuegeHinzu(punkt, {"in_Linie", typ_fachobjekt, agg_menge, imp_schema, Text("besteht_aus"), linie});
    ASSERT_EQ(linie->GibVersion()->GibModellierung(), mod_express);
    // The dataset's state during the two additions, and how many entries the list then holds.
    struct Fall {
        DomainState status;
        unsigned int eintraege;
    };
    // The same point is added twice in each round. In the normal state the second addition has no
    // effect and the list stays at 1; in the two reading states it counts, giving 2.
    for (Fall f : {Fall{ds_normal, 1}, Fall{ds_cte, 2}, Fall{ds_xml, 2}}) {
        // SetzeStatus returns the state it replaces, which is put back at the end of the round so
        // that neither the next round nor TearDown meets a reading state.
        DomainState const vorher = DatenbestandZugriff::SetzeStatus(bestand, f.status);
        // Fresh objects in each round let the counts start from nothing.
        Fachobjekt* l = bestand->FuegeHinzu(linie);
        Fachobjekt* p = bestand->FuegeHinzu(punkt);
        l->FuegeHinzu(Text("besteht_aus"), Bezug(p).get());
        l->FuegeHinzu(Text("besteht_aus"), Bezug(p).get());
        EXPECT_EQ(l->Gib(Text("besteht_aus"))->GibAnzahl(), f.eintraege) << f.status;
        // The partner's inverse set holds the line once either way.
        EXPECT_EQ(p->Gib(Text("in_Linie"))->GibAnzahl(), 1u) << f.status;
        DatenbestandZugriff::SetzeStatus(bestand, vorher);
    }
}
