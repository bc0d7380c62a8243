// Relations between domain objects of datasets of the sample catalogue (version
// 2.019): the inverse relation of each partner through setting, adding, removing
// and destroying, for set, single and list relations in both directions; and the
// writes the catalogue refuses (read-only and derived properties, reference
// objects, objects of another version), which leave object and partners as
// they were.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/AnyTypeProbe.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogobjekte.h"
#include "support/KatalogPruefer.h"
#include "support/Mithoerer.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Txt;

namespace {

using VersionHalter = VerdilTest::Katalogobjekte::VersionHalter;
using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

class FachobjektRelationenTest : public VerdilTest::Katalogobjekte {
protected:
    // Every object of these tests lies in the dataset of its version.
    Fachobjekt* Neu(char const* art, Version const* version = nullptr) { return NeuImBestand(art, version); }

    // The objects a relation holds: a list in order, a set or single value sorted.
    static std::vector<Fachobjekt*> Partner(Fachobjekt const* f, char const* name)
    {
        AnyType const* wert = f->Gib(Text(name));
        std::vector<Fachobjekt*> objekte;
        if (wert->IstUnbelegt())
            return objekte;
        if (!wert->IstMehrwertig()) {
            objekte.push_back(wert->Gib<Fachobjekt*>());
        } else if (wert->IstGeordnet()) {
            for (Fachobjekt* o : wert->Gib<Liste<Fachobjekt*>>())
                objekte.push_back(o);
            return objekte;
        } else {
            for (Fachobjekt* o : wert->Gib<Menge<Fachobjekt*>>())
                objekte.push_back(o);
        }
        std::sort(objekte.begin(), objekte.end());
        return objekte;
    }
    static std::vector<Fachobjekt*> Sortiert(std::vector<Fachobjekt*> objekte)
    {
        std::sort(objekte.begin(), objekte.end());
        return objekte;
    }
};

} // namespace

// ------------------------------------------------------------ set to set

TEST_F(FachobjektRelationenTest, SetRelation_SetAndAddEnterThisObjectInEachPartner)
{
    Fachobjekt* a = Neu("Wertetest");
    Fachobjekt* a2 = Neu("Wertetest");
    Fachobjekt* b = Neu("Wertetest_Ziel");
    Fachobjekt* c = Neu("Wertetest_Ziel");

    a->Setze(Text("r"), Bezuege(false, {b, c}).get());
    EXPECT_EQ(Partner(a, "r"), Sortiert({b, c}));
    EXPECT_EQ(Partner(b, "s"), std::vector<Fachobjekt*>{a});
    EXPECT_EQ(Partner(c, "s"), std::vector<Fachobjekt*>{a});

    a2->FuegeHinzu(Text("r"), Bezug(b).get());
    a2->FuegeHinzu(Text("r"), Bezug(b).get());
    EXPECT_EQ(Partner(a2, "r"), std::vector<Fachobjekt*>{b});
    EXPECT_EQ(Partner(b, "s"), Sortiert({a, a2}));
    // The partner's side was written as an inverse: it is marked changed too.
    EXPECT_TRUE(b->IstGeaendert());
}

// The first partner is held for the whole write, the others are found again
// for their inverse update: each ends with the writer, and none stays pinned,
// also when a later partner refuses the write.
TEST_F(FachobjektRelationenTest, SetRelation_ManyPartnersEachPointBackAndNoneStaysPinned)
{
    Fachobjekt* a = Neu("Wertetest");
    std::vector<Fachobjekt*> ziele;
    for (int i = 0; i < 5; ++i)
        ziele.push_back(Neu("Wertetest_Ziel"));
    a->Setze(Text("r"), Bezuege(false, ziele).get());
    EXPECT_EQ(Partner(a, "r"), Sortiert(ziele));
    for (Fachobjekt* ziel : ziele) {
        EXPECT_EQ(Partner(ziel, "s"), std::vector<Fachobjekt*>{a});
        EXPECT_FALSE(ziel->IstFixiert());
    }
    EXPECT_FALSE(a->IstFixiert());

    VersionHalter v1015(Version::Erzeuge(1, 15, 0));
    Fachobjekt* neu = Neu("Wertetest_Ziel");
    Fachobjekt* fremd = Neu("Wertetest_Ziel", v1015.get());
    Fachobjekt* b = Neu("Wertetest");
    EXPECT_THROW(b->Setze(Text("r"), Bezuege(false, {neu, fremd}).get()), VersionVerschieden);
    EXPECT_TRUE(Partner(b, "r").empty());
    EXPECT_TRUE(Partner(neu, "s").empty());
    EXPECT_FALSE(neu->IstFixiert());
    EXPECT_FALSE(fremd->IstFixiert());

    // A write after the refusal checks its partners' versions again.
    EXPECT_THROW(b->FuegeHinzu(Text("r"), Bezug(fremd).get()), VersionVerschieden);
}

// Writes inside a caller's pin (as a reader holds its object) leave every pin
// as it was: on success, on a refused write and through the inverse update
// into a partner pinned or not.
TEST_F(FachobjektRelationenTest, WritesInsideACallersPinLeaveEveryPinAsItWas)
{
    Fachobjekt* a = Neu("Wertetest");
    Fachobjekt* b = Neu("Wertetest_Ziel");
    Fachobjekt* c = Neu("Wertetest_Ziel");
    {
        FixMe halteA(a);
        FixMe halteB(b);
        FixMe nochmalB(b);
        a->Setze(Text("r"), Bezuege(false, {b, c}).get());
        WertPtr zahl(AnyType::Erzeuge<int>(3));
        a->Setze(Text("Ganz"), zahl.get());
        WertPtr text(AnyType::Erzeuge<Text>(Text("x")));
        EXPECT_THROW(a->Setze(Text("Ganz"), text.get()), TypUngueltig);
        EXPECT_THROW(a->Setze(Text("NurLesen"), text.get()), NurLesen);
        EXPECT_EQ(FachobjektZugriff::GibPins(a), 1u);
        EXPECT_EQ(FachobjektZugriff::GibPins(b), 2u);
        EXPECT_EQ(FachobjektZugriff::GibPins(c), 0u);
        EXPECT_TRUE(a->IstFixiert());
        EXPECT_FALSE(c->IstFixiert());
        EXPECT_EQ(a->Gib(Text("Ganz"))->Gib<int>(), 3);
    }
    EXPECT_EQ(Partner(b, "s"), std::vector<Fachobjekt*>{a});
    EXPECT_EQ(Partner(c, "s"), std::vector<Fachobjekt*>{a});
    for (Fachobjekt* objekt : {a, b, c}) {
        EXPECT_EQ(FachobjektZugriff::GibPins(objekt), 0u);
        EXPECT_FALSE(objekt->IstFixiert());
    }
}

TEST_F(FachobjektRelationenTest, SetRelation_WritingTheInverseSideFillsTheOwningSide)
{
    Fachobjekt* a = Neu("Wertetest");
    Fachobjekt* b = Neu("Wertetest_Ziel");
    b->Setze(Text("s"), Bezug(a).get());
    EXPECT_EQ(Partner(a, "r"), std::vector<Fachobjekt*>{b});
    EXPECT_EQ(Partner(b, "s"), std::vector<Fachobjekt*>{a});
}

TEST_F(FachobjektRelationenTest, SetRelation_ReplacingAndRemovingOnlyAddToInverseRelations)
{
    Fachobjekt* a = Neu("Wertetest");
    Fachobjekt* b = Neu("Wertetest_Ziel");
    Fachobjekt* c = Neu("Wertetest_Ziel");
    a->Setze(Text("r"), Bezug(b).get());
    a->Setze(Text("r"), Bezug(c).get());
    EXPECT_EQ(Partner(a, "r"), std::vector<Fachobjekt*>{c});
    EXPECT_EQ(Partner(c, "s"), std::vector<Fachobjekt*>{a});
    // The partner left behind keeps this object until one of the two goes.
    EXPECT_EQ(Partner(b, "s"), std::vector<Fachobjekt*>{a});

    a->Loesche(Text("r"), Bezug(c).get());
    EXPECT_TRUE(Partner(a, "r").empty());
    EXPECT_EQ(Partner(c, "s"), std::vector<Fachobjekt*>{a});
}

TEST_F(FachobjektRelationenTest, SetRelation_DestroyingEitherSideCleansTheOther)
{
    Fachobjekt* a = Neu("Wertetest");
    Fachobjekt* a2 = Neu("Wertetest");
    Fachobjekt* b = Neu("Wertetest_Ziel");
    Fachobjekt* c = Neu("Wertetest_Ziel");
    a->Setze(Text("r"), Bezuege(false, {b, c}).get());
    a2->Setze(Text("r"), Bezuege(false, {b}).get());

    a->Vernichte();
    EXPECT_EQ(Partner(b, "s"), std::vector<Fachobjekt*>{a2});
    EXPECT_TRUE(Partner(c, "s").empty());
    b->Vernichte();
    EXPECT_TRUE(Partner(a2, "r").empty());
}

// ------------------------------------------------------------ single to set

TEST_F(FachobjektRelationenTest, SingleRelation_PartnerSetFollowsBothWays)
{
    Fachobjekt* strasse = Neu("Strasse");
    Fachobjekt* strasse2 = Neu("Strasse");
    Fachobjekt* bezeichnung = Neu("Strassenbezeichnung");
    Fachobjekt* bezeichnung2 = Neu("Strassenbezeichnung");

    strasse->Setze(Text("hat_Strassenbezeichnung"), Bezug(bezeichnung).get());
    EXPECT_EQ(Partner(strasse, "hat_Strassenbezeichnung"), std::vector<Fachobjekt*>{bezeichnung});
    EXPECT_FALSE(strasse->Gib(Text("hat_Strassenbezeichnung"))->IstMehrwertig());
    EXPECT_EQ(Partner(bezeichnung, "von_Strasse"), std::vector<Fachobjekt*>{strasse});

    bezeichnung2->FuegeHinzu(Text("von_Strasse"), Bezug(strasse2).get());
    EXPECT_EQ(Partner(strasse2, "hat_Strassenbezeichnung"), std::vector<Fachobjekt*>{bezeichnung2});

    // A second partner written into the single side makes it hold a set.
    bezeichnung->FuegeHinzu(Text("von_Strasse"), Bezug(strasse2).get());
    EXPECT_EQ(Partner(strasse2, "hat_Strassenbezeichnung"), Sortiert({bezeichnung, bezeichnung2}));
    EXPECT_TRUE(strasse2->Gib(Text("hat_Strassenbezeichnung"))->IstMehrwertig());

    strasse2->Vernichte();
    EXPECT_EQ(Partner(bezeichnung, "von_Strasse"), std::vector<Fachobjekt*>{strasse});
    EXPECT_TRUE(Partner(bezeichnung2, "von_Strasse").empty());
    bezeichnung->Vernichte();
    EXPECT_TRUE(strasse->Gib(Text("hat_Strassenbezeichnung"))->IstUnbelegt());
}

// A single relation given one object: replacing takes it alone, adding merges
// it with what is there (the same object once, another into a set); each
// partner written receives the object into its inverse relation.
TEST_F(FachobjektRelationenTest, SingleRelation_OneObjectReplacesOrMergesAsTheRulesSay)
{
    struct Fall {
        char const* name;
        bool vorher; // the relation holds b before
        bool hinzu;  // FuegeHinzu instead of Setze
        bool gleich; // the object written is b itself
        bool menge;  // afterwards a set of b and c
    };
    for (Fall const& fall : std::vector<Fall>{{"set on empty", false, false, false, false},
                                              {"add on empty", false, true, false, false},
                                              {"set replaces", true, false, false, false},
                                              {"set the same", true, false, true, false},
                                              {"add the same", true, true, true, false},
                                              {"add another", true, true, false, true}}) {
        SCOPED_TRACE(fall.name);
        Fachobjekt* strasse = Neu("Strasse");
        Fachobjekt* b = Neu("Strassenbezeichnung");
        Fachobjekt* c = Neu("Strassenbezeichnung");
        if (fall.vorher)
            strasse->Setze(Text("hat_Strassenbezeichnung"), Bezug(b).get());
        Fachobjekt* neu = fall.gleich ? b : c;
        if (fall.hinzu)
            strasse->FuegeHinzu(Text("hat_Strassenbezeichnung"), Bezug(neu).get());
        else
            strasse->Setze(Text("hat_Strassenbezeichnung"), Bezug(neu).get());
        EXPECT_EQ(Partner(strasse, "hat_Strassenbezeichnung"),
                  fall.menge ? Sortiert({b, c}) : std::vector<Fachobjekt*>{neu});
        EXPECT_EQ(strasse->Gib(Text("hat_Strassenbezeichnung"))->IstMehrwertig(), fall.menge);
        EXPECT_EQ(Partner(neu, "von_Strasse"), std::vector<Fachobjekt*>{strasse});
    }
}

// ------------------------------------------------------------ list to single

TEST_F(FachobjektRelationenTest, ListRelation_KeepsOrderAndRepeatsAndItsElementsPointBack)
{
    Fachobjekt* linie = Neu("Linie");
    Fachobjekt* e1 = Neu("gerades_Linienelement");
    Fachobjekt* e2 = Neu("gerades_Linienelement");
    Fachobjekt* e3 = Neu("gerades_Linienelement");

    linie->FuegeHinzu(Text("besteht_aus_Linienelementen"), Bezug(e1).get());
    linie->FuegeHinzu(Text("besteht_aus_Linienelementen"), Bezug(e2).get());
    // This list may hold an element more than once.
    linie->FuegeHinzu(Text("besteht_aus_Linienelementen"), Bezug(e1).get());
    EXPECT_EQ(Partner(linie, "besteht_aus_Linienelementen"), (std::vector<Fachobjekt*>{e1, e2, e1}));
    EXPECT_EQ(Partner(e1, "zu_Linie"), std::vector<Fachobjekt*>{linie});
    EXPECT_EQ(Partner(e2, "zu_Linie"), std::vector<Fachobjekt*>{linie});

    e3->Setze(Text("zu_Linie"), Bezug(linie).get());
    EXPECT_EQ(Partner(linie, "besteht_aus_Linienelementen"), (std::vector<Fachobjekt*>{e1, e2, e1, e3}));

    e1->Vernichte();
    EXPECT_EQ(Partner(linie, "besteht_aus_Linienelementen"), (std::vector<Fachobjekt*>{e2, e3}));
    linie->Vernichte();
    EXPECT_TRUE(Partner(e2, "zu_Linie").empty());
    EXPECT_TRUE(Partner(e3, "zu_Linie").empty());
}

TEST_F(FachobjektRelationenTest, ListRelation_AFreeObjectTakesAnObjectOnceAUmlDatasetKeepsEvery)
{
    Fachobjekt* test = Neu("Wertetest");
    Fachobjekt* ziel = Neu("Sortierziel");
    test->FuegeHinzu(Text("Sortiert"), Bezug(ziel).get());
    test->FuegeHinzu(Text("Sortiert"), Bezug(ziel).get());
    EXPECT_EQ(Partner(test, "Sortiert"), (std::vector<Fachobjekt*>{ziel, ziel}));

    Fachobjekt* frei = Katalogobjekte::Neu("Wertetest");
    frei->FuegeHinzu(Text("Sortiert"), Bezug(ziel).get());
    frei->FuegeHinzu(Text("Sortiert"), Bezug(ziel).get());
    EXPECT_EQ(Partner(frei, "Sortiert"), std::vector<Fachobjekt*>{ziel});
}

// ------------------------------------------------------------ relations without a named inverse

TEST_F(FachobjektRelationenTest, GeneratedInverse_KeyTablesKeepItOtherTargetsHaveNone)
{
    Fachobjekt* strasse = Neu("Strasse");
    Fachobjekt* klasse = Neu("Strassenklasse");
    strasse->Setze(Text("Strassenklasse"), Bezug(klasse).get());
    EXPECT_EQ(Partner(strasse, "Strassenklasse"), std::vector<Fachobjekt*>{klasse});
    EXPECT_EQ(Partner(klasse, "Strasse__Strassenklasse"), std::vector<Fachobjekt*>{strasse});

    // The target of an unnamed relation that is no key table has nowhere to
    // keep the writer: the relation is written all the same.
    Fachobjekt* test = Neu("Wertetest");
    Fachobjekt* ziel = Neu("Sortierziel");
    test->Setze(Text("Ungeordnet"), Bezug(ziel).get());
    EXPECT_EQ(Partner(test, "Ungeordnet"), std::vector<Fachobjekt*>{ziel});
    EXPECT_FALSE(ziel->HatEigenschaft(Text("Wertetest__Ungeordnet")));
}

// A relation may name the symbol that stands for an object held elsewhere; the
// symbol carries only its key, so the relation stands alone: set without a
// complaint, and the owner destroyed without a warning about the symbol.
TEST_F(FachobjektRelationenTest, SymbolTarget_TheRelationStandsAloneOnBothWrites)
{
    VersionHalter v1015(Version::Erzeuge(1, 15, 0));
    Fachobjekt* gemarkung = Neu("Gemarkung", v1015.get());
    Fachobjekt* symbol = Neu("Verwaltungsbezirk_Symbol", v1015.get());
    Mithoerer* hoerer = new Mithoerer;
    Protokollant* vorher = Umgebung::Registriere(hoerer, pt_meldungen);
    gemarkung->Setze(Text("in_Verwaltungsbezirk"), Bezug(symbol).get());
    EXPECT_EQ(Partner(gemarkung, "in_Verwaltungsbezirk"), std::vector<Fachobjekt*>{symbol});
    gemarkung->Vernichte();
    EXPECT_TRUE(VerdilObjekt::IstLebend(symbol));
    Umgebung::Registriere(vorher, pt_meldungen);
    std::string gemeldet;
    for (Mithoerer::Eintrag const& m : hoerer->meldungen)
        gemeldet += m.text + "\n";
    hoerer->Vernichte();
    EXPECT_EQ(gemeldet, "");
}

// ------------------------------------------------------------ refusals

TEST_F(FachobjektRelationenTest, ObjectOfAnotherVersionIsRefusedAndNothingChanges)
{
    VersionHalter v1015(Version::Erzeuge(1, 15, 0));
    Fachobjekt* a = Neu("Wertetest");
    Fachobjekt* b = Neu("Wertetest_Ziel");
    Fachobjekt* fremd = Neu("Wertetest_Ziel", v1015.get());
    a->Setze(Text("r"), Bezug(b).get());
    uint16_t const flaggen = FachobjektZugriff::GibFlaggen(a);
    uint16_t const fremdFlaggen = FachobjektZugriff::GibFlaggen(fremd);

    ErwarteAusnahme<VersionVerschieden>(
        [&] { a->FuegeHinzu(Text("r"), Bezug(fremd).get()); }, 0xA0492010, mt_fehler,
        "Fachobjekt-Version VIAKAT-2.019, unpassend zur Version VIAKAT-1.015 des "
        "Relationspartners zur Eigenschaft r");
    ErwarteAusnahme<VersionVerschieden>(
        [&] {
            a->Setze(Text("r"), Bezuege(false, {b, fremd}).get());
        },
        0xA0492010,
        "Fachobjekt-Version VIAKAT-2.019, unpassend zur Version VIAKAT-1.015 des "
        "Relationspartners zur Eigenschaft r");
    EXPECT_EQ(Partner(a, "r"), std::vector<Fachobjekt*>{b});
    EXPECT_TRUE(Partner(fremd, "s").empty());
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(a), flaggen);
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(fremd), fremdFlaggen);
}

TEST_F(FachobjektRelationenTest, ReadOnlyDerivedAndReferenceWritesAreRefusedWithTheirTexts)
{
    Fachobjekt* a = Neu("Wertetest");
    WertPtr text(AnyType::Erzeuge<Text>(Text("x")));
    ErwarteAusnahme<NurLesen>([&] { a->Setze(Text("NurLesen"), text.get()); }, 0xA0492007, mt_warnung,
                              "Die Eigenschaft NurLesen für Objektart Wertetest in Version VIAKAT-2.019 ist "
                              "schreibgeschützt und darf nicht verändert werden.");
    ErwarteAusnahme<NurLesen>([&] { a->FuegeHinzu(Text("Signatur"), text.get()); }, 0xA0492007,
                              "Die Eigenschaft Signatur für Objektart Wertetest in Version VIAKAT-2.019 wird "
                              "implizit bestimmt und darf nicht verändert werden.");
    EXPECT_FALSE(a->IstGeaendert());

    FachobjektZugriff::SetzeFlagge(a, Fachobjekt::kReferenz, true);
    WertPtr zahl(AnyType::Erzeuge<int>(3));
    ErwarteAusnahme<NurLesen>(
        [&] { a->Setze(Text("Ganz"), zahl.get()); }, 0xA0492007,
        "Bei Objektreferenzen darf die Eigenschaft Ganz für Objektart Wertetest in Version "
        "VIAKAT-2.019 nicht verändert werden.");
    EXPECT_TRUE(a->Gib(Text("Ganz"))->IstUnbelegt());
    // Artificial properties stay writable on a reference object.
    a->Setze(Text("Fachkennung"), text.get());
    EXPECT_EQ(Txt(a->Gib(Text("Fachkennung"))->Gib<Text>()), "x");
}

TEST_F(FachobjektRelationenTest, RemovalFromAReadOnlyPropertyIsRefusedBeforeAnythingGoes)
{
    Fachobjekt* a = Neu("Wertetest");
    FachobjektZugriff::GibSatz(a, Text("NurLesen")).m_Wert.Setze<Text>(Text("bleibt"));
    WertPtr wert(AnyType::Erzeuge<Text>(Text("bleibt")));
    ErwarteAusnahme<NurLesen>([&] { a->Loesche(Text("NurLesen"), wert.get()); }, 0xA0492007,
                              "Die Eigenschaft NurLesen für Objektart Wertetest in Version VIAKAT-2.019 ist "
                              "schreibgeschützt und darf nicht verändert werden.");
    EXPECT_EQ(Txt(a->Gib(Text("NurLesen"))->Gib<Text>()), "bleibt");
    EXPECT_TRUE(a->IstEnthalten(Text("NurLesen"), wert.get()));
}

TEST_F(FachobjektRelationenTest, MissingInverseInThePartnerIsRefusedBeforeAnythingIsWritten)
{
    KatalogPruefer katalog;
    Objektart* ziel = katalog.ErzeugeArt(Text("Ohne_Gegenstueck"), {{"t", typ_string}});
    Objektart* quelle = katalog.ErzeugeArt(
        Text("Mit_Relation"), {{"r", typ_fachobjekt, agg_menge, imp_schema, Text("fehlt"), ziel}});
    Fachobjekt* a = FachobjektZugriff::Erzeuge(quelle);
    Fachobjekt* b = FachobjektZugriff::Erzeuge(ziel);
    ErwarteAusnahme<EigenschaftFehlt>(
        [&] { a->Setze(Text("r"), Bezug(b).get()); }, 0xA0492003, mt_warnung,
        "Die Eigenschaft fehlt wurde nicht gefunden für Objektart Ohne_Gegenstueck in "
        "Version " +
            Txt(ziel->GibVersion()->GibText(true)));
    EXPECT_TRUE(a->Gib(Text("r"))->IstUnbelegt());
    EXPECT_FALSE(a->IstGeaendert());
    a->Vernichte();
    b->Vernichte();
}

TEST_F(FachobjektRelationenTest, SingleRelationWithAListPartner_PartnerListsTheWriterOnce)
{
    KatalogPruefer katalog;
    Objektart* ziel = katalog.ErzeugeArt(Text("Ziel"));
    Objektart* quelle = katalog.ErzeugeArt(Text("Quelle"));
    KatalogPruefer::FuegeHinzu(quelle, {"r", typ_fachobjekt, agg_ohne, imp_schema, Text("s"), ziel});
    KatalogPruefer::FuegeHinzu(ziel, {"s", typ_fachobjekt, agg_liste, imp_schema, Text("r"), quelle});
    Fachobjekt* a = FachobjektZugriff::Erzeuge(quelle);
    Fachobjekt* b = FachobjektZugriff::Erzeuge(ziel);
    a->Setze(Text("r"), Bezug(b).get());
    EXPECT_EQ(Partner(b, "s"), std::vector<Fachobjekt*>{a});
    // A list partner holds the object once, however often it is written.
    a->Setze(Text("r"), Bezug(b).get());
    EXPECT_EQ(Partner(b, "s"), std::vector<Fachobjekt*>{a});
    a->Vernichte();
    EXPECT_TRUE(Partner(b, "s").empty());
    b->Vernichte();
}
