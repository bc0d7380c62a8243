// Key tables of the sample catalogue as values and entries: the keys as a list
// value, one entry per key with its key and long text, every entry of a table,
// and the refusals. The entries are real free domain objects; the test connects
// the key tables to them through the white-box builder.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Version.h"
#include "schema/Eintragsdienste.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;

namespace {

using VersionHalter = VerdilTest::Halter<Version>;
using WertHalter = VerdilTest::Halter<AnyType>;
using ObjektHalter = VerdilTest::Halter<Fachobjekt>;

int g_nErzeugt = 0;

template <class T>
std::vector<T> Vektor(Liste<T> const& liste)
{
    std::vector<T> werte;
    for (T const& wert : liste)
        werte.push_back(wert);
    return werte;
}

constexpr Eintragsdienste kFuerTests{
    [](Objektart const* art) -> Fachobjekt* {
        ++g_nErzeugt;
        return FachobjektZugriff::Erzeuge(art, true);
    },
    [](Fachobjekt* objekt, Text const& name, AnyType const* wert) {
        // Key tables hold single integers and texts.
        AnyType& ziel = FachobjektZugriff::GibSatz(objekt, name).m_Wert;
        if (wert->GibTyp() == typ_integer)
            ziel.Setze(wert->Gib<int>());
        else
            ziel.Setze(wert->Gib<Text>());
    },
    [](Fachobjekt* objekt) { objekt->Vernichte(); },
};

class SchluesseltabelleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SchemaPruefer::VerwirfKatalog();
        m_Version.reset(Version::Erzeuge(2, 19, 0));
        m_pVorher = GibEintragsdienste().Setze(&kFuerTests);
        g_nErzeugt = 0;
    }
    void TearDown() override { GibEintragsdienste().Setze(m_pVorher); }

    Objektart const* Art(char const* name) { return Objektart::Gib(Text(name), m_Version.get()); }
    static AnyType const* Wert(Fachobjekt const* objekt, char const* name)
    {
        return FachobjektZugriff::Gib(objekt, Eigenschaft::Gib(Text(name), objekt->GibObjektart()));
    }

    VersionHalter m_Version;
    Eintragsdienste const* m_pVorher = nullptr;
};

TEST_F(SchluesseltabelleTest, KeysComeAsAListValueOfTheirKind)
{
    WertHalter ganz(Art("Testtabelle_Ganz")->GibKennungen());
    EXPECT_EQ(ganz->GibTyp(), typ_integer);
    EXPECT_TRUE(ganz->IstGeordnet());
    EXPECT_EQ(Vektor(ganz->Gib<Liste<int>>()), (std::vector<int>{1, 12, 7}));

    WertHalter text(Art("Testtabelle_Text")->GibKennungen());
    EXPECT_EQ(text->GibTyp(), typ_string);
    EXPECT_EQ(Vektor(text->Gib<Liste<Text>>()), (std::vector<Text>{Text("A"), Text("99")}));

    ErwarteAusnahme<SchluesseltabelleErforderlich>(
        [&] { WertHalter w(Art("Wertetest")->GibKennungen()); }, 0xA0492006u,
        "Objektart Wertetest ist keine Schlüsseltabelle in der Version 2.019");
    ErwarteAusnahme<NichtInVIAKATVersion>(
        [&] { WertHalter w(Art("Gibtsnicht")->GibKennungen()); }, 0xA0492002u,
        "Objektart Gibtsnicht ist nicht konfiguriert für die Version 2.019");
}

TEST_F(SchluesseltabelleTest, AnEntryCarriesItsKeyAndLongText)
{
    ObjektHalter eintrag(Art("Testtabelle_Ganz")->GibEintrag(7));
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->GibObjektart(), Art("Testtabelle_Ganz"));
    EXPECT_EQ(Wert(eintrag.get(), "Kennung")->Gib<int>(), 7);
    EXPECT_EQ(Wert(eintrag.get(), "Langtext")->Gib<Text>(), Text("Sieben"));

    ObjektHalter text(Art("Testtabelle_Text")->GibEintrag(Text("99")));
    EXPECT_EQ(Wert(text.get(), "Kennung")->Gib<Text>(), Text("99"));
}

TEST_F(SchluesseltabelleTest, EntriesAreRefusedForWrongKindsAndMissingKeys)
{
    struct Fall {
        std::function<void()> aufruf;
        uint32_t code;
        char const* meldung;
        int art; // 0 key table required, 1 integer keys, 2 text keys
    };
    Fall const faelle[] = {
        {[&] { ObjektHalter o(Art("Testtabelle_Ganz")->GibEintrag(5)); }, 0xA0492002u,
         "Objektart Testtabelle_Ganz ist besitzt nicht den Schlüssel \"5\" für die Version 2.019", 1},
        {[&] { ObjektHalter o(Art("Testtabelle_Text")->GibEintrag(1)); }, 0xA0492002u,
         "Objektart Testtabelle_Text ist besitzt keinen ganzahligen Schlüssel für die Version 2.019", 1},
        {[&] { ObjektHalter o(Art("Aufzaehlung")->GibEintrag(1)); }, 0xA0492002u,
         "Objektart Aufzaehlung ist keine Schlüsseltabelle für die Version 2.019", 0},
        {[&] { ObjektHalter o(Art("Testtabelle_Text")->GibEintrag(Text("a"))); }, 0xA0492002u,
         "Objektart Testtabelle_Text ist besitzt nicht den Schlüssel \"a\" für die Version 2.019", 2},
        {[&] { ObjektHalter o(Art("Testtabelle_Ganz")->GibEintrag(Text("1"))); }, 0xA0492002u,
         "Objektart Testtabelle_Ganz ist besitzt keinen Text-Schlüssel für die Version 2.019", 2},
        {[&] { ObjektHalter o(Art("Gibtsnicht")->GibEintrag(1)); }, 0xA0492002u,
         "Objektart Gibtsnicht ist nicht konfiguriert für die Version VIAKAT-2.019", 3},
    };
    for (Fall const& f : faelle) {
        switch (f.art) {
        case 0:
            ErwarteAusnahme<SchluesseltabelleErforderlich>(f.aufruf, f.code, f.meldung);
            break;
        case 1:
            ErwarteAusnahme<SchluesseltabelleGanzErforderlich>(f.aufruf, f.code, f.meldung);
            break;
        case 2:
            ErwarteAusnahme<SchluesseltabelleTextErforderlich>(f.aufruf, f.code, f.meldung);
            break;
        default:
            ErwarteAusnahme<NichtInVIAKATVersion>(f.aufruf, f.code, f.meldung);
            break;
        }
    }
    EXPECT_EQ(g_nErzeugt, 0);
}

TEST_F(SchluesseltabelleTest, AllEntriesAreListedInKeyOrder)
{
    WertHalter eintraege(Art("Testtabelle_Text")->GibEintraege());
    ASSERT_EQ(eintraege->GibTyp(), typ_fachobjekt);
    std::vector<Text> kennungen;
    for (PasIdentifizierer const& verweis : eintraege->Gib<Liste<PasIdentifizierer>>()) {
        Fachobjekt* eintrag = verweis;
        ASSERT_NE(eintrag, nullptr);
        kennungen.push_back(Wert(eintrag, "Kennung")->Gib<Text>());
        eintrag->Vernichte();
    }
    EXPECT_EQ(kennungen, (std::vector<Text>{Text("A"), Text("99")}));

    // Without key values in 1.015.
    VersionHalter alt(Version::Erzeuge(1, 15, 0));
    WertHalter leer(Objektart::Gib(Text("Testtabelle_Erw"), alt.get())->GibEintraege());
    EXPECT_EQ(leer->GibTyp(), typ_leer);
    EXPECT_EQ(leer->GibAnzahl(), 0u);
}

TEST_F(SchluesseltabelleTest, InstancesAreNewFreeObjects)
{
    ObjektHalter a(Art("Wertetest")->GibInstanz());
    ObjektHalter b(Art("Wertetest")->GibInstanz());
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->GibDatenbestand(), nullptr);
    ErwarteAusnahme<NichtInVIAKATVersion>(
        [&] { ObjektHalter o(Art("Gibtsnicht")->GibInstanz()); }, 0xA0492002u,
        "Objektart Gibtsnicht ist nicht konfiguriert für die Version VIAKAT-2.019");
}

TEST_F(SchluesseltabelleTest, WithoutTheDomainObjectsEntriesAreAClearError)
{
    GibEintragsdienste().Setze(nullptr);
    EXPECT_TRUE(VerdilTest::Fange<AbbruchFehler>([&] {
                    ObjektHalter o(Art("Testtabelle_Ganz")->GibEintrag(1));
                }).gefangen);
}

} // namespace
