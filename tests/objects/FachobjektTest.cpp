/*
 * Checks how a Fachobjekt behaves when a test creates it directly from its type: creation and
 * refusal, flags, identifier, property lookup, size, reload from a stored state and the shared
 * empty value. GoogleTest builds a new fixture for each test, so SetUp gives every test its own
 * type strasse, which the test may alter or derive from before it creates an object.
 * FachobjektZugriff creates the objects and reads or overwrites state such as raw flags and pins.
 * The objects are plain pointers, so a test has to end its object itself, with Vernichte or, after
 * a reload, with Loesche.
 */
#include "support/FachobjektProbe.h"
#include "support/KatalogPruefer.h"

#include "AlsText.h"
#include "Ausnahmen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Fange;

namespace {

class FachobjektTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of this list is the index order: Name comes first, Breite second. The test of
        // the property names relies on it.
        strasse = katalog.ErzeugeArt("Strasse", {{"Name", typ_string}, {"Breite", typ_integer}});
    }

    KatalogPruefer katalog;
    Objektart* strasse = nullptr;
};

constexpr uint16_t kNeu = Fachobjekt::kNeu;
constexpr uint16_t kGeaendert = Fachobjekt::kGeaendert;
constexpr uint16_t kReferenz = Fachobjekt::kReferenz;
constexpr uint16_t kVerwaltet = Fachobjekt::kVerwaltet;
constexpr uint16_t kFixiert = Fachobjekt::kFixiert;
constexpr uint16_t kVeraendert = Fachobjekt::kVeraendert;
constexpr uint16_t kAusgelagert = Fachobjekt::kAusgelagert;
constexpr uint16_t kLeitePunktAb = Fachobjekt::kLeitePunktAb;

} // namespace

TEST_F(FachobjektTest, Erzeuge_NewObjectIsNewFreeAndNamedAfterTypeAndNumber)
{
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(strasse);

    EXPECT_TRUE(objekt->IstNeu());
    EXPECT_FALSE(objekt->IstGeaendert());
    EXPECT_FALSE(objekt->IstGeloescht());
    EXPECT_FALSE(objekt->IstReferenz());
    EXPECT_FALSE(objekt->IstFixiert());
    // The change marker: the object has no copy in the object file yet.
    EXPECT_TRUE(FachobjektZugriff::GibFlaggen(objekt) & kVeraendert);
    EXPECT_EQ(FachobjektZugriff::GibPins(objekt), 0u);
    EXPECT_EQ(objekt->GibObjektart(), strasse);
    EXPECT_EQ(objekt->GibDatenbestand(), nullptr);
    EXPECT_EQ(objekt->GibInternId(), 0u);
    EXPECT_EQ(FachobjektZugriff::GibWerte(objekt), nullptr);
    // The default identifier is the type name, a colon and the object's number, so number 12 would
    // give "Strasse:12".
    EXPECT_EQ(objekt->GibObjektId().AlsString(),
              "Strasse:" + AlsText(static_cast<unsigned long long>(objekt->GibIdentifizierer())).AlsString());
    EXPECT_EQ(objekt->GibKlassenname().AlsString(), "Fachobjekt");
    EXPECT_TRUE(objekt->HatStellvertreter());
    objekt->Vernichte();
}

TEST_F(FachobjektTest, Erzeuge_RefusesTypeThatCannotBeInstantiated)
{
    KatalogPruefer::SetzeInstanzierbar(strasse, false);

    // The refusal comes as an exception, so no object is left that would need a Vernichte.
    VerdilTest::Gefangen fehler = Fange<NichtInVIAKATVersion>([&] { FachobjektZugriff::Erzeuge(strasse); });

    EXPECT_EQ(fehler.code, 0xA0494010u);
    EXPECT_EQ(fehler.schwere, mt_warnung);
    EXPECT_EQ(fehler.objekt, strasse);
    // The version text follows " in Version " once types carry a version.
    EXPECT_EQ(fehler.text.rfind("Objekterzeugung für Objektart Strasse in Version ", 0), 0u) << fehler.text;
    EXPECT_TRUE(fehler.text.ends_with(" nicht möglich")) << fehler.text;
}

TEST_F(FachobjektTest, Erzeuge_RefusesTypeThatIsNotPresent)
{
    KatalogPruefer::SetzeVorhanden(strasse, false);
    EXPECT_EQ(Fange<NichtInVIAKATVersion>([&] { FachobjektZugriff::Erzeuge(strasse); }).code, 0xA0494010u);
}

TEST_F(FachobjektTest, Erzeuge_ForcedSkipsInstantiabilityAndDefaultIdentifier)
{
    KatalogPruefer::SetzeInstanzierbar(strasse, false);
    // The second argument forces creation despite the type's state. The price is that no default
    // identifier is made, hence the empty one checked next.
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(strasse, true);
    EXPECT_EQ(objekt->GibObjektId().AlsString(), "");
    EXPECT_TRUE(objekt->IstNeu());
    objekt->Vernichte();
}

TEST_F(FachobjektTest, Erzeuge_WithoutTypeThrowsInsteadOfCrashing)
{
    EXPECT_EQ(Fange<AbbruchFehler>([] { FachobjektZugriff::Erzeuge(nullptr); }).code, 0xA0490001u);
}

TEST_F(FachobjektTest, SetzeFlagge_SetsClearsAndMarksChangesOutsideTheStoreBits)
{
    // One call of SetzeFlagge: the flags before it, the mask and direction, the expected return
    // value and the flags after it. The return value tells whether all bits of the mask were set
    // before the call. From kNeu, switching on kNeu | kGeaendert returns false because kGeaendert
    // was missing, then adds it together with kVeraendert. Switching the same mask off from kNeu
    // also returns false and leaves kNeu standing, since a partly set mask already counts as off.
    struct Fall {
        char const* name;
        uint16_t vorher;
        uint16_t maske;
        bool an;
        bool ergebnis;
        uint16_t nachher;
    };
    std::vector<Fall> const faelle = {
        {"changed on marks", 0, kGeaendert, true, false, kGeaendert | kVeraendert},
        {"changed already on", kGeaendert, kGeaendert, true, true, kGeaendert},
        {"changed off marks", kGeaendert, kGeaendert, false, true, kVeraendert},
        {"off while off changes nothing", 0, kGeaendert, false, false, 0},
        {"partly set mask stays", kNeu, kNeu | kGeaendert, false, false, kNeu},
        {"partly set mask is completed", kNeu, kNeu | kGeaendert, true, false,
         kNeu | kGeaendert | kVeraendert},
        {"managed does not mark", 0, kVerwaltet, true, false, kVerwaltet},
        {"pinned does not mark", kFixiert, kFixiert, false, true, 0},
        {"swapped out does not mark", 0, kAusgelagert, true, false, kAusgelagert},
        {"derivation guard marks", 0, kLeitePunktAb, true, false, kLeitePunktAb | kVeraendert},
        {"mask touching store bits does not mark", 0, kReferenz | kVerwaltet, true, false,
         kReferenz | kVerwaltet},
    };
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(strasse);
    for (Fall const& fall : faelle) {
        // Overwriting the raw flags makes the rows independent of each other although they share
        // one object.
        FachobjektZugriff::SetzeFlaggen(objekt, fall.vorher);
        EXPECT_EQ(FachobjektZugriff::SetzeFlagge(objekt, fall.maske, fall.an), fall.ergebnis) << fall.name;
        EXPECT_EQ(FachobjektZugriff::GibFlaggen(objekt), fall.nachher) << fall.name;
    }
    // The last row leaves kReferenz and kVerwaltet set on an object that no dataset holds. They
    // are cleared so that Vernichte meets a plain free object.
    FachobjektZugriff::SetzeFlaggen(objekt, 0);
    objekt->Vernichte();
}

TEST_F(FachobjektTest, SetzeObjektId_FreeObjectStoresIdentifierAndMarksOnlyRealChanges)
{
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(strasse);
    Text const alt = objekt->GibObjektId();

    // Creation has already set kVeraendert. It is removed here, otherwise the checks below could
    // not tell whether SetzeObjektId sets it.
    FachobjektZugriff::SetzeFlaggen(objekt, kNeu);
    EXPECT_FALSE(objekt->SetzeObjektId(alt));
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(objekt), kNeu);

    // No dataset index accepts it, yet the object keeps it.
    EXPECT_FALSE(objekt->SetzeObjektId(Text("S-17")));
    EXPECT_EQ(objekt->GibObjektId().AlsString(), "S-17");
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(objekt), kNeu | kVeraendert);
    EXPECT_EQ(FachobjektZugriff::GibPins(objekt), 0u);
    objekt->Vernichte();
}

TEST_F(FachobjektTest, Beschreibe_NamesTypeAndIdentifier)
{
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(strasse);
    objekt->SetzeObjektId(Text("S-1"));
    EXPECT_EQ(VerdilTest::Erste(FachobjektZugriff::Beschreibe(objekt)),
              "Fachobjekt zu Objektart Strasse Kennung: S-1");
    objekt->Vernichte();
}

TEST_F(FachobjektTest, GibEigenschaftsnamen_ListsEveryPropertyInIndexOrder)
{
    // The property is appended after SetUp built the type but before the object exists, so it
    // takes the third place in the expected list.
    KatalogPruefer::FuegeHinzu(strasse, {"Verdilnummer", typ_longinteger, agg_ohne, imp_objektnr});
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(strasse);
    std::vector<std::string> namen;
    for (Text const& name : objekt->GibEigenschaftsnamen())
        namen.push_back(name.AlsString());
    EXPECT_EQ(namen, (std::vector<std::string>{"Name", "Breite", "Verdilnummer"}));
    objekt->Vernichte();
}

TEST_F(FachobjektTest, HatEigenschaft_ExactNameOwnOrInherited)
{
    // The last argument makes strasse the base type, which is where Breite is found below.
    Objektart* ortsstrasse = katalog.ErzeugeArt("Ortsstrasse", {{"Ort", typ_string}}, strasse);
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(ortsstrasse);
    EXPECT_TRUE(objekt->HatEigenschaft(Text("Ort")));
    EXPECT_TRUE(objekt->HatEigenschaft(Text("Breite")));
    EXPECT_FALSE(objekt->HatEigenschaft(Text("breite")));
    EXPECT_FALSE(objekt->HatEigenschaft(Text("Laenge")));
    objekt->Vernichte();
}

TEST_F(FachobjektTest, GibSpeicherplatz_CountsVectorAndRecords)
{
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(strasse);
    EXPECT_EQ(FachobjektZugriff::GibSpeicherplatz(objekt), 68u);
    FachobjektZugriff::GibSatz(objekt, Text("Breite")).m_Wert.Setze<int>(7);
    // Writing straight into the record bypasses the property's type, so an int can sit in the
    // string property Name. Here it matters only that two records exist, which raise the size from
    // 68 to 160.
    FachobjektZugriff::GibSatz(objekt, Text("Name")).m_Wert.Setze<int>(8);
    ASSERT_EQ(FachobjektZugriff::GibAnzahlWerte(objekt), 2u);
    EXPECT_EQ(FachobjektZugriff::GibSpeicherplatz(objekt), 160u);
    objekt->Vernichte();
}

TEST_F(FachobjektTest, Reload_RestoresNumberFlagsPinsAndIdentifierWithoutValues)
{
    uint64_t const nummer = 0x123456789ull;
    // The upper 32 bits carry the pin count, here 3, and the lowest 16 bits the flags. The pattern
    // 0xABCD between them must vanish on loading. The object number above needs more than 32 bits,
    // so a truncated number would show as well.
    uint64_t const zustand = (uint64_t{3} << 32) | 0xABCD0000u | kGeaendert | kFixiert;
    Fachobjekt* objekt =
        FachobjektZugriff::Lade(nummer, 0x0000000500000007ull, strasse, 42, zustand, Text("S-9"));

    EXPECT_EQ(objekt->GibIdentifizierer(), nummer);
    EXPECT_EQ(FachobjektZugriff::GibPasNummer(objekt), 0x0000000500000007ull);
    // Bits 16 to 31 of the state field are not flags.
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(objekt), kGeaendert | kFixiert);
    EXPECT_EQ(FachobjektZugriff::GibPins(objekt), 3u);
    EXPECT_EQ(objekt->GibInternId(), 42u);
    EXPECT_EQ(objekt->GibObjektId().AlsString(), "S-9");
    EXPECT_EQ(FachobjektZugriff::GibWerte(objekt), nullptr);
    FachobjektZugriff::Loesche(objekt);
}

TEST_F(FachobjektTest, Finalisiere_FreesSharedEmptyValueAndLookupMakesANewOne)
{
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(strasse);
    // The property was never written, so the pointer refers to the shared empty value and not to
    // something the object owns.
    AnyType const* leer = objekt->Gib(Text("Name"));
    EXPECT_TRUE(VerdilObjekt::IstLebend(leer));
    // Pointers that Gib returned for unset properties dangle from here on. They may be passed to
    // IstLebend but must not be dereferenced.
    Fachobjekt::Finalisiere();
    EXPECT_FALSE(VerdilObjekt::IstLebend(leer));
    // The two pointers are not compared, because the allocator may give the new value the address
    // of the freed one.
    AnyType const* neu = objekt->Gib(Text("Name"));
    EXPECT_TRUE(VerdilObjekt::IstLebend(neu));
    EXPECT_TRUE(neu->IstUnbelegt());
    objekt->Vernichte();
}
