// Walking the object types of a version and the properties of a type, directly
// and through the enumerator base's typed access.

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "EigenschaftEnumerator.h"
#include "Enumerator.h"
#include "Objektart.h"
#include "ObjektartEnumerator.h"
#include "SchemaEnumerator.h"
#include "Version.h"
#include "VersionEnumerator.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "schema/Profildienste.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;

namespace {

using VersionHalter = VerdilTest::Halter<Version>;
using EnumeratorHalter = VerdilTest::Halter<Enumerator>;

class ObjektartEnumeratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SchemaPruefer::VerwirfKatalog();
        m_Version.reset(Version::Erzeuge(2, 19, 0));
    }
    VersionHalter m_Version;
};

TEST_F(ObjektartEnumeratorTest, WalksEveryPresentTypeOnceAndStopsAtTheEnd)
{
    EnumeratorHalter e(Objektart::GibEnumerator(m_Version.get()));
    EXPECT_FALSE(e->IstBeendet());
    // The first type without a step first.
    Objektart const* erste = e->GibObjekt<Objektart const*>();
    ASSERT_NE(erste, nullptr);
    std::vector<Objektart const*> gesehen;
    for (; !e->IstBeendet(); e->Weiter()) {
        Objektart const* art = e->GibObjekt<Objektart const*>();
        if (!art)
            break;
        EXPECT_TRUE(art->IstKonfiguriert()) << art->GibName().c_str();
        EXPECT_EQ(art->GibVersion()->GibText(true), Text("VIAKAT-2.019"));
        gesehen.push_back(art);
    }
    ASSERT_GT(gesehen.size(), 10u);
    EXPECT_EQ(gesehen.front(), erste);
    EXPECT_EQ(std::set<Objektart const*>(gesehen.begin(), gesehen.end()).size(), gesehen.size());
    EXPECT_TRUE(e->IstBeendet());
    EXPECT_EQ(e->GibObjekt<Objektart const*>(), nullptr);
    e->Weiter();
    EXPECT_TRUE(e->IstBeendet());
    e->ZumAnfang();
    EXPECT_EQ(e->GibObjekt<Objektart const*>(), erste);
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Text>(); }, 0xA0493000u,
                                  "ObjektartEnumerator: Datentyp wird nicht unterstützt.");
}

TEST_F(ObjektartEnumeratorTest, TwoEnumeratorsAdvancedAlternatelyEachSeeEveryType)
{
    EnumeratorHalter a(Objektart::GibEnumerator(m_Version.get()));
    EnumeratorHalter b(Objektart::GibEnumerator(m_Version.get()));
    std::vector<Objektart const*> ausA, ausB;
    for (a->Weiter(), b->Weiter(); !a->IstBeendet() || !b->IstBeendet(); a->Weiter(), b->Weiter()) {
        if (!a->IstBeendet())
            ausA.push_back(a->GibObjekt<Objektart const*>());
        if (!b->IstBeendet())
            ausB.push_back(b->GibObjekt<Objektart const*>());
    }
    EXPECT_EQ(ausA, ausB);
    EXPECT_FALSE(ausA.empty());
}

TEST_F(ObjektartEnumeratorTest, PropertiesAreWalkedInSlotOrderWithTheFirstStepStaying)
{
    Objektart const* art = Objektart::Gib(Text("Wertetest"), m_Version.get());
    Liste<Eigenschaft const*> const alle = art->GibEigenschaften(true);
    EnumeratorHalter e(art->GibEigenschaften());
    // Directly after construction: the first definition.
    EXPECT_EQ(e->GibObjekt<Eigenschaft const*>(), alle.front());
    std::vector<Eigenschaft const*> gesehen;
    for (e->Weiter(); !e->IstBeendet(); e->Weiter())
        gesehen.push_back(e->GibObjekt<Eigenschaft const*>());
    std::vector<Eigenschaft const*> erwartet;
    for (Eigenschaft const* eigenschaft : alle)
        erwartet.push_back(eigenschaft);
    EXPECT_EQ(gesehen, erwartet);
    ErwarteAusnahme<FehlerLesen>([&] { e->GibObjekt<Eigenschaft const*>(); }, 0xA0490009u,
                                 "Enumerator steht hinter dem letzten Element");
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Objektart const*>(); }, 0xA0493000u,
                                  "EigenschaftEnumerator: Datentyp wird nicht unterstützt.");
    e->ZumAnfang();
    e->Weiter();
    EXPECT_EQ(e->GibObjekt<Eigenschaft const*>(), alle.front());

    EnumeratorHalter leer(Objektart::Gib(Text("Gibtsnicht"), m_Version.get())->GibEigenschaften());
    leer->Weiter();
    EXPECT_TRUE(leer->IstBeendet());
}

TEST_F(ObjektartEnumeratorTest, TheBaseReachesEveryCatalogueEnumerator)
{
    EnumeratorHalter versionen(new Version::VersionEnumerator());
    VersionHalter version(versionen->GibObjekt<Version*>());
    EXPECT_NE(version, nullptr);
    EnumeratorHalter schemata(new Version::SchemaEnumerator(m_Version.get()));
    EXPECT_GT(schemata->GibObjekt<Text>().size(), 0u);
    EnumeratorHalter arten(Objektart::GibEnumerator(m_Version.get()));
    EXPECT_NE(arten->GibObjekt<Objektart const*>(), nullptr);
    EnumeratorHalter eigenschaften(Objektart::Gib(Text("Wertetest"), m_Version.get())->GibEigenschaften());
    EXPECT_NE(eigenschaften->GibObjekt<Eigenschaft const*>(), nullptr);
    ErwarteAusnahme<TypUngueltig>([&] { eigenschaften->GibObjekt<int>(); }, 0xA0493000u,
                                  "EigenschaftEnumerator: Datentyp wird nicht unterstützt.");
}

// A profile of the tests: its version and the names of the types it allows.
struct Testprofil {
    Version const* version = nullptr;
    std::set<std::string> zugelassen;
};

constexpr Profildienste kTestprofile{
    [](Profil const* p) { return reinterpret_cast<Testprofil const*>(p)->version; },
    [](Profil const* p, Objektart const* art) {
        return reinterpret_cast<Testprofil const*>(p)->zugelassen.count(art->GibName().AlsString()) > 0;
    },
    [](Profil const*, Datenbestand*) {},
    [](Profil const*, Datenbestand*) {},
    [](Profil const*, Eigenschaft const*) { return true; },
    [](Profil const*, Eigenschaft const*, std::vector<Eigenschaft const*>&) {},
};

TEST_F(ObjektartEnumeratorTest, AProfileWalksOnlyTheTypesItAllowsInItsVersion)
{
    Testprofil testprofil{m_Version.get(), {"Strasse", "Wertetest", "Gibtsnicht"}};
    Profil const* profil = reinterpret_cast<Profil const*>(&testprofil);
    // The profile area registers the real table at load; a stand-in takes its place here.
    Profildienste const* vorher = GibProfildienste().Setze(&kTestprofile);
    std::set<std::string> gesehen;
    EnumeratorHalter e(SchemaPruefer::ProfilEnumerator(profil));
    for (; !e->IstBeendet(); e->Weiter())
        if (Objektart const* art = e->GibObjekt<Objektart const*>()) {
            EXPECT_EQ(art->GibVersion()->GibText(true), Text("VIAKAT-2.019"));
            gesehen.insert(art->GibName().AlsString());
        }
    // A name the version lacks is skipped like any type that is not present.
    EXPECT_EQ(gesehen, (std::set<std::string>{"Strasse", "Wertetest"}));

    testprofil.zugelassen.clear();
    EnumeratorHalter leer(SchemaPruefer::ProfilEnumerator(profil));
    EXPECT_EQ(leer->GibObjekt<Objektart const*>(), nullptr);
    EXPECT_TRUE(leer->IstBeendet());
    GibProfildienste().Setze(vorher);
}

TEST_F(ObjektartEnumeratorTest, DataTypesDescribeTheirValuesThroughTheTypeSelectors)
{
    // Before anything of the version is read, a type answers the selectors that
    // its answer type does not serve, and its category, without configuring.
    Objektart const* text20 = Objektart::Gib(Text("Text20"), m_Version.get());
    EXPECT_EQ(text20->GibTypkennzeichner<eTyp>(tk_hatfestelaenge), typ_leer);
    EXPECT_EQ(text20->GibTypkennzeichner<int>(tk_masseinheit), -1);
    EXPECT_FALSE(text20->GibTypkennzeichner<bool>(tk_basistyp));
    EXPECT_EQ(text20->GibTypkennzeichner<Text>(tk_maxlaenge), Text());
    EXPECT_EQ(text20->GibTypkennzeichner<eTypKategorie>(tk_basistyp), static_cast<eTypKategorie>(-1));
    EXPECT_EQ(text20->GibTypkennzeichner<eTypKategorie>(tk_typkategorie), tkat_objektart);
    EXPECT_EQ(SchemaPruefer::Lesemarke(m_Version.get()), 0u);

    struct Fall {
        char const* typ;
        eTyp basis;
        int laenge; // tk_dezimalstellen and tk_maxlaenge alike
        bool fest;
        char const* einheit;
        eTypKategorie kategorie;
    } const faelle[] = {
        {"Text20", typ_string, 20, true, "", tkat_textfixiert},
        {"Ganzzahl", typ_integer, -1, false, "", tkat_ganz},
        {"Festkomma3", typ_double, 3, true, "", tkat_reellfixiert},
        {"Zeichenkette", typ_string, -1, false, "", tkat_text},
        {"Meter", typ_double, -1, false, "m", tkat_reell},
        {"Uhrzeit", typ_datum, -1, false, "", tkat_uhrzeit},
        // A key table is no data type: it describes no values.
        {"Strassenklasse", typ_leer, -1, false, "", tkat_objektart},
    };
    for (Fall const& f : faelle) {
        Objektart const* art = Objektart::Gib(Text(f.typ), m_Version.get());
        SCOPED_TRACE(f.typ);
        EXPECT_EQ(art->GibTypkennzeichner<eTyp>(tk_basistyp), f.basis);
        EXPECT_EQ(art->GibTypkennzeichner<int>(tk_dezimalstellen), f.laenge);
        EXPECT_EQ(art->GibTypkennzeichner<int>(tk_maxlaenge), f.laenge);
        EXPECT_EQ(art->GibTypkennzeichner<bool>(tk_hatfestelaenge), f.fest);
        EXPECT_EQ(art->GibTypkennzeichner<Text>(tk_masseinheit), Text(f.einheit));
        EXPECT_EQ(art->GibTypkennzeichner<eTypKategorie>(tk_typkategorie), f.kategorie);
    }
}

} // namespace
