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

// An enumeration has no key column: a value whose long text is one of the
// enumeration's is valid, without a report.
TEST_F(FachobjektPruefungTest, AnEnumerationValueOfTheEnumerationIsValid)
{
    Fachobjekt* e = Neu("Aufzaehlung");
    Setze(e, "Kennung", Wort("r"));
    Setze(e, "Langtext", Wort("rot"));
    bool gueltig = false;
    EXPECT_TRUE(Nummern([&] { gueltig = e->IstGueltig(); }).empty());
    EXPECT_TRUE(gueltig);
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
    FachobjektZugriff::SetzeFlagge(o, Fachobjekt::kReferenz, true);
    bool gueltig = false;
    EXPECT_TRUE(Nummern([&] { gueltig = o->IstGueltig(); }).empty());
    EXPECT_TRUE(gueltig);
    FachobjektZugriff::SetzeFlagge(o, Fachobjekt::kReferenz, false);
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

namespace {

// One report of validation: its catalogue number and its text.
using Bericht = std::pair<int, std::string>;

class FachobjektBerichtTest : public FachobjektPruefungTest {
public:
    // For the cases of the table, which are lambdas.
    using FachobjektPruefungTest::Neu;
    Fachobjekt* Benannt(char const* art, char const* id)
    {
        Fachobjekt* o = Neu(art);
        o->SetzeObjektId(Text(id));
        return o;
    }
    Fachobjekt* SauberBenannt()
    {
        Fachobjekt* o = Sauber();
        o->SetzeObjektId(Text("W1"));
        return o;
    }
    // A target of the list ordered by "Wert"; none when wert is null.
    Fachobjekt* Ziel(double const* wert)
    {
        Fachobjekt* z = Neu("Sortierziel");
        if (wert != nullptr)
            o_Setze(z, "Wert", WertPtr(AnyType::Erzeuge<double>(*wert)));
        return z;
    }
    static void o_Setze(Fachobjekt* o, char const* name, WertPtr const& w) { o->Setze(Text(name), w.get()); }
    static WertPtr Liste(std::vector<Fachobjekt*> const& ziele)
    {
        WertPtr w(AnyType::Erzeuge(true));
        for (Fachobjekt* z : ziele)
            w->FuegeHinzu<Fachobjekt*>(z);
        return w;
    }
    // The validation reports (numbers from 500000) while the call ran.
    static std::vector<Bericht> Berichte(std::function<void()> const& aufruf)
    {
        VerdilTest::Mitschrift mitschrift;
        aufruf();
        std::vector<Bericht> berichte;
        for (auto const& e : mitschrift.m_vEintraege)
            if (e.nummer >= 500000)
                berichte.emplace_back(e.nummer, e.text);
        return berichte;
    }
};

} // namespace

// The report kinds of validation that the other tests do not reach, each
// provoked on the sample catalogue, with its number and its text.
TEST_F(FachobjektBerichtTest, EachFurtherReportKindComesWithItsNumberAndText)
{
    double const eins = 1.0, halb = 0.5;
    struct Fall {
        char const* was;
        std::function<bool(FachobjektBerichtTest&)> pruefe;
        std::vector<Bericht> berichte;
        bool gueltig;
    } const faelle[] = {
        {"union with two values",
         [](FachobjektBerichtTest& t) {
             Fachobjekt* v = t.Benannt("Vereinigung", "V1");
             Setze(v, "x", Zahl(1));
             Setze(v, "y", Wort("a"));
             return v->IstGueltig();
         },
         {{500004, "Validieren: Klasse Vereinigung, Union-Objektart [Vereinigung] muss genau einen belegten Wert "
                   "besitzen. Vorhanden sind 2 Werte. ID: V1"}},
         true},
        {"fixed length",
         [](FachobjektBerichtTest& t) {
             Fachobjekt* o = t.SauberBenannt();
             Setze(o, "Text_fix", Wort("abcde"));
             return o->IstGueltig();
         },
         {{500025, "Validieren: Klasse Wertetest, Attribut [Text_fix] - Verlangte Stringlaenge 4 ist ungleich der "
                   "vorhandenen Länge 5. ID: W1"}},
         false},
        {"list out of order",
         [&](FachobjektBerichtTest& t) {
             Fachobjekt* o = t.SauberBenannt();
             o_Setze(o, "Sortiert", Liste({t.Ziel(&eins), t.Ziel(&halb)}));
             return o->IstGueltig();
         },
         {{500039, "Validieren: Klasse Wertetest, Eigenschaft [Sortiert] - Wert der Eigenschaft [Wert] verletzt das "
                   "Anordnungskriterium (1.0) <= (0.5). ID: W1"}},
         false},
        {"sort value missing",
         [&](FachobjektBerichtTest& t) {
             Fachobjekt* o = t.SauberBenannt();
             o_Setze(o, "Sortiert", Liste({t.Ziel(nullptr), t.Ziel(&eins)}));
             return o->IstGueltig();
         },
         {{500037, "Validieren: Klasse Wertetest, Eigenschaft [Sortiert] - Wert der Eigenschaft [Wert] ist leer beim "
                   "Partnerobjekt. Die Anordnung kann nicht geprüft werden. ID: W1"},
          {500038, "Validieren: Klasse Wertetest, Eigenschaft [Sortiert] - Wert der Eigenschaft [Wert] hat den Typ "
                   "[leerer Typ] beim Partnerobjekt. Die Anordnung kann nicht geprüft werden. ID: W1"}},
         false},
        {"partner without the sort property",
         [&](FachobjektBerichtTest& t) {
             Fachobjekt* o = t.SauberBenannt();
             Fachobjekt* fremd = t.Benannt("Wertetest_Ziel", "Z1");
             o_Setze(o, "Sortiert", Liste({fremd, t.Ziel(&eins)}));
             return o->IstGueltig();
         },
         {{500036, "Validieren: Klasse Wertetest, Eigenschaft [Sortiert] - Eigenschaft [Wert] beim Partnerobjekt vom "
                   "Typ [Wertetest_Ziel] ist ungültig für die Anordnung von Listenrelationen. ID: W1"}},
         false},
        {"both conditions hurt",
         [](FachobjektBerichtTest& t) {
             Fachobjekt* b = t.Benannt("Bedingungstest", "B1");
             Setze(b, "a", Wort("x"));
             Setze(b, "b", Wort("y"));
             return b->IstGueltig();
         },
         {{500041, "Validieren: Klasse Bedingungstest, Eigenschaft [a] - Bedingung [AB] vom Typ [exklusiv oder] ist "
                   "verletzt. ID: B1"},
          {500041, "Validieren: Klasse Bedingungstest, Eigenschaft [c] - Bedingung [CD] vom Typ [oder] ist verletzt. "
                   "ID: B1"}},
         false},
        {"key with another long text",
         [](FachobjektBerichtTest& t) {
             Fachobjekt* k = t.Neu("Testtabelle_Ganz");
             Setze(k, "Kennung", Zahl(1));
             Setze(k, "Langtext", Wort("Zwei"));
             return k->IstGueltig();
         },
         {{500021, "Validieren: Klasse Testtabelle_Ganz, der Wert [Zwei] zum Schlüssel [1] ist in der gesetzten "
                   "Fachdatenmodell-Version nicht gültig. Der richtige Wert ist [Eins]. ID: 1"}},
         false},
        {"key unknown",
         [](FachobjektBerichtTest& t) {
             Fachobjekt* k = t.Neu("Testtabelle_Text");
             Setze(k, "Kennung", Wort("B"));
             Setze(k, "Langtext", Wort("Anfang"));
             return k->IstGueltig();
         },
         {{500016, "Validieren: Klasse Testtabelle_Text, Kennung bzw. Langtext sind unvollständig. ID: B"},
          {500019, "Validieren: Klasse Testtabelle_Text, der Wert [Anfang] zum Schlüssel [B] ist in der gesetzten "
                   "Fachdatenmodell-Version nicht gültig. ID: B"}},
         false},
        {"key meaning missing in the list of a state",
         [](FachobjektBerichtTest&) {
             VersionHalter v14(Version::Erzeuge(1, 14, 0));
             VerdilTest::Halter<Datenbestand> b(Datenbestand::Erzeuge(v14.get()));
             Fachobjekt* h = b->FuegeHinzu(Objektart::Gib(Text("Hochbord"), v14.get()));
             h->SetzeObjektId(Text("H1"));
             Setze(h, "fachliche_Bedeutung", Wort("gibt es nicht"));
             VerdilTest::Halter<FblVersion> fv(FblVersion::Erzeuge(1, 6, Text("alle")));
             VerdilTest::Halter<Fachbedeutungsliste> liste(Fachbedeutungsliste::Erzeuge(fv.get()));
             bool const vorher = Umgebung::m_bValidateFbSimple;
             Umgebung::m_bValidateFbSimple = false;
             bool const ergebnis = h->HatGueltigeFachbedeutung(liste.get(), Text("Bayern"));
             Umgebung::m_bValidateFbSimple = vorher;
             return ergebnis;
         },
         {{500014, "Validieren: Klasse Hochbord, die fachliche Bedeutung [gibt es nicht] wurde in der Liste "
                   "[Fachbedeutungen 1.6] nicht gefunden. ID: H1"}},
         false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        bool gueltig = !f.gueltig;
        EXPECT_EQ(Berichte([&] { gueltig = f.pruefe(*this); }), f.berichte);
        EXPECT_EQ(gueltig, f.gueltig);
    }
}
