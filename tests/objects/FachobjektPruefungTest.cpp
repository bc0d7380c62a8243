// Validation of domain objects and datasets: a clean object is valid without a
// message; each kind of fault is found once, with its catalogue message, and
// decides the verdict as the catalogue check says.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachbedeutungsliste.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"
#include "support/TransformiererProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Halter<AnyType>;
using VersionHalter = VerdilTest::Halter<Version>;

class FachobjektPruefungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        version.reset(Version::Erzeuge(2, 19, 0));
        bestand = Datenbestand::Erzeuge(version.get());
    }
    void TearDown() override { bestand->Vernichte(); }

    Fachobjekt* Neu(char const* art) { return bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get())); }
    // A Wertetest object that passes every check.
    Fachobjekt* Sauber()
    {
        Fachobjekt* o = Neu("Wertetest");
        Setze(o, "Pflicht", Wort("da"));
        WertPtr kard(AnyType::Erzeuge<int>(1, true));
        kard->FuegeHinzu<int>(2);
        o->Setze(Text("Kard"), kard.get());
        return o;
    }
    static WertPtr Wort(char const* t) { return WertPtr(AnyType::Erzeuge<Text>(Text(t))); }
    static WertPtr Zahl(int n) { return WertPtr(AnyType::Erzeuge<int>(n)); }
    static void Setze(Fachobjekt* o, char const* name, WertPtr const& w) { o->Setze(Text(name), w.get()); }
    // The catalogue numbers reported while the call ran.
    static std::vector<int> Nummern(std::function<void()> const& aufruf)
    {
        VerdilTest::Mitschrift mitschrift;
        aufruf();
        std::vector<int> nummern;
        for (auto const& e : mitschrift.m_vEintraege)
            nummern.push_back(e.nummer);
        return nummern;
    }

    VersionHalter version;
    Datenbestand* bestand = nullptr;
};

} // namespace

TEST_F(FachobjektPruefungTest, ACleanObjectAndDatasetAreValidWithoutMessages)
{
    Fachobjekt* o = Sauber();
    bool gueltig = false;
    EXPECT_TRUE(Nummern([&] { gueltig = o->IstGueltig(); }).empty());
    EXPECT_TRUE(gueltig);
    EXPECT_TRUE(Nummern([&] { gueltig = bestand->IstGueltig(true, false); }).empty());
    EXPECT_TRUE(gueltig);
}

TEST_F(FachobjektPruefungTest, EachKindOfFaultIsFoundOnceWithItsMessage)
{
    struct Fall {
        char const* was;
        std::function<void(FachobjektPruefungTest&, Fachobjekt*)> fehler;
        int nummer;
        bool gueltig;
    } const faelle[] = {
        {"missing mandatory value",
         [](FachobjektPruefungTest&, Fachobjekt* o) {
             o->Setze(Text("Pflicht"), WertPtr(AnyType::Erzeuge()).get());
         },
         500002, false},
        {"empty mandatory text",
         [](FachobjektPruefungTest&, Fachobjekt* o) { Setze(o, "Pflicht", Wort("")); }, 500003, true},
        {"too long",
         [](FachobjektPruefungTest&, Fachobjekt* o) { Setze(o, "Text_laenge", Wort("abcdefghijk")); }, 500027,
         false},
        {"too short", [](FachobjektPruefungTest&, Fachobjekt* o) { Setze(o, "Text_laenge", Wort("a")); },
         500029, false},
        {"bad pattern", [](FachobjektPruefungTest&, Fachobjekt* o) { Setze(o, "Text_muster", Wort("x1")); },
         500033, false},
        {"out of range", [](FachobjektPruefungTest&, Fachobjekt* o) { Setze(o, "Ganz", Zahl(11)); }, 500031,
         false},
        {"cardinality",
         [](FachobjektPruefungTest&, Fachobjekt* o) {
             WertPtr w(AnyType::Erzeuge<int>(1, true));
             o->Setze(Text("Kard"), w.get());
         },
         500005, false},
    };
    for (Fall const& f : faelle) {
        Fachobjekt* o = Sauber();
        f.fehler(*this, o);
        bool gueltig = !f.gueltig;
        std::vector<int> const nummern = Nummern([&] { gueltig = o->IstGueltig(); });
        EXPECT_EQ(nummern, std::vector<int>{f.nummer}) << f.was;
        EXPECT_EQ(gueltig, f.gueltig) << f.was;
        o->Vernichte();
    }
}

TEST_F(FachobjektPruefungTest, AnUnknownKeyOfAKeyTableIsReported)
{
    Fachobjekt* t = Neu("Testtabelle_Ganz");
    Setze(t, "Kennung", Zahl(12));
    Setze(t, "Langtext", Wort("A"));
    bool gueltig = false;
    EXPECT_TRUE(Nummern([&] { gueltig = t->IstGueltig(); }).empty());
    EXPECT_TRUE(gueltig);

    Setze(t, "Kennung", Zahl(5));
    std::vector<int> const nummern = Nummern([&] { gueltig = t->IstGueltig(); });
    ASSERT_FALSE(nummern.empty());
    EXPECT_EQ(nummern.front(), 500016);
    EXPECT_FALSE(gueltig);
}

TEST_F(FachobjektPruefungTest, TheDatasetStopsAtTheFirstInvalidObjectOnlyWhenAsked)
{
    Fachobjekt* a = Sauber();
    Fachobjekt* b = Sauber();
    Setze(a, "Ganz", Zahl(11));
    Setze(b, "Ganz", Zahl(12));
    bool gueltig = true;
    EXPECT_EQ(Nummern([&] { gueltig = bestand->IstGueltig(false, false); }).size(), 1u);
    EXPECT_FALSE(gueltig);
    EXPECT_EQ(Nummern([&] { gueltig = bestand->IstGueltig(true, false); }).size(), 2u);
    EXPECT_FALSE(gueltig);
}

TEST_F(FachobjektPruefungTest, AReferenceObjectIsValidUnchecked)
{
    Fachobjekt* o = Neu("Wertetest");
    FachobjektPruefer::SetzeFlagge(o, Fachobjekt::kReferenz, true);
    bool gueltig = false;
    EXPECT_TRUE(Nummern([&] { gueltig = o->IstGueltig(); }).empty());
    EXPECT_TRUE(gueltig);
    FachobjektPruefer::SetzeFlagge(o, Fachobjekt::kReferenz, false);
}

TEST_F(FachobjektPruefungTest, AKeyMeaningOutsideTheCodeListIsReportedUnlessHandledSimply)
{
    VersionHalter v14(Version::Erzeuge(1, 14, 0));
    Datenbestand* b = Datenbestand::Erzeuge(v14.get());
    Fachobjekt* h = b->FuegeHinzu(Objektart::Gib(Text("Hochbord"), v14.get()));
    Setze(h, "fachliche_Bedeutung", Wort("gibt es nicht"));
    VerdilTest::Halter<FblVersion> fv(FblVersion::Erzeuge(1, 6, Text("alle")));
    VerdilTest::Halter<Fachbedeutungsliste> liste(Fachbedeutungsliste::Erzeuge(fv.get()));
    bool const vorher = Umgebung::m_bValidateFbSimple;
    bool ergebnis = false;
    Umgebung::m_bValidateFbSimple = true;
    EXPECT_TRUE(Nummern([&] { ergebnis = h->HatGueltigeFachbedeutung(liste.get(), Text("alle")); }).empty());
    EXPECT_TRUE(ergebnis);
    Umgebung::m_bValidateFbSimple = false;
    EXPECT_EQ(Nummern([&] { ergebnis = h->HatGueltigeFachbedeutung(liste.get(), Text("alle")); }),
              std::vector<int>{500015});
    EXPECT_FALSE(ergebnis);
    EXPECT_FALSE(h->HatGueltigeFachbedeutung(liste.get(), Text("Atlantis")));
    Umgebung::m_bValidateFbSimple = vorher;
    b->Vernichte();
}
