// What the domain objects give the catalogue at load: the entries of key tables
// are real domain objects filled through their own setters, and every
// configured type's rule record names an object by its identifier texts.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Version.h"
#include "schema/Eintragsdienste.h"
#include "schema/Regelsatz.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"
#include "support/Txt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Txt;

namespace {

using ObjektHalter = VerdilTest::Halter<Fachobjekt>;
using VersionHalter = VerdilTest::Halter<Version>;
using WertHalter = VerdilTest::Halter<AnyType>;

class KatalogobjekteTest : public ::testing::Test {
protected:
    Objektart const* Art(char const* name) const { return Objektart::Gib(Text(name), version.get()); }
    unsigned int ImStandardbestand(char const* name) const
    {
        return Datenbestand::GibStandardbestand(version.get())->GibAnzahlObjekte(Text(name));
    }
    static std::string TextVon(Fachobjekt const* objekt, char const* name)
    {
        AnyType const* wert = objekt->Gib(Text(name));
        if (wert == nullptr || wert->IstUnbelegt())
            return "<leer>";
        return wert->GibTyp() == typ_integer ? std::to_string(wert->Gib<int>()) : Txt(wert->Gib<Text>());
    }

    VersionHalter version{Version::Erzeuge(2, 19, 0)};
};

TEST_F(KatalogobjekteTest, TheKeyTablesReachTheDomainObjectsFromTheStart)
{
    EXPECT_TRUE(GibEintragsdienste().IstAngeschlossen());
}

// The entry of one key carries the key and the key's long text, set through
// the object's own setter, and is an object of the version's standard dataset
// until it is destroyed.
TEST_F(KatalogobjekteTest, AnEntryCarriesItsKeyAndLongText)
{
    struct Fall {
        char const* tabelle;
        bool ganz;
        int ganzKennung;
        char const* textKennung;
        char const* kennung;
        char const* langtext;
    };
    Fall const faelle[] = {
        {"Testtabelle_Ganz", true, 7, "", "7", "Sieben"},
        {"Testtabelle_Ganz", true, 12, "", "12", "A"},
        {"Testtabelle_Text", false, 0, "99", "99", "Sonstiges"},
        {"Strassenklasse", false, 0, "A", "A", "Bundesautobahn"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::string(f.tabelle) + " " + f.kennung);
        unsigned int const vorher = ImStandardbestand(f.tabelle);
        {
            ObjektHalter eintrag(f.ganz ? Art(f.tabelle)->GibEintrag(f.ganzKennung)
                                        : Art(f.tabelle)->GibEintrag(Text(f.textKennung)));
            ASSERT_NE(eintrag, nullptr);
            EXPECT_EQ(eintrag->GibObjektart(), Art(f.tabelle));
            EXPECT_EQ(TextVon(eintrag.get(), "Kennung"), f.kennung);
            EXPECT_EQ(TextVon(eintrag.get(), "Langtext"), f.langtext);
            EXPECT_EQ(ImStandardbestand(f.tabelle), vorher + 1);
        }
        EXPECT_EQ(ImStandardbestand(f.tabelle), vorher);
    }
}

TEST_F(KatalogobjekteTest, AllEntriesOfATableInKeyOrder)
{
    WertHalter eintraege(Art("Testtabelle_Ganz")->GibEintraege());
    ASSERT_EQ(eintraege->GibTyp(), typ_fachobjekt);
    std::vector<std::string> kennungen;
    for (PasIdentifizierer const& verweis : eintraege->Gib<Liste<PasIdentifizierer>>()) {
        Fachobjekt* eintrag = verweis;
        ASSERT_NE(eintrag, nullptr);
        kennungen.push_back(TextVon(eintrag, "Kennung") + "=" + TextVon(eintrag, "Langtext"));
        eintrag->Vernichte();
    }
    EXPECT_EQ(kennungen, (std::vector<std::string>{"1=Eins", "12=A", "7=Sieben"}));
}

TEST_F(KatalogobjekteTest, InstancesAreNewObjectsOfTheType)
{
    ObjektHalter a(Art("Wertetest")->GibInstanz());
    ObjektHalter b(Art("Wertetest")->GibInstanz());
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->GibObjektart(), Art("Wertetest"));
}

// Slots 5 and 6 of a configured type's record: the normalised identifier (type
// name, "_", identifier text) and the object identifier; slot 7 the object
// number. Each answers an empty text for no object.
TEST_F(KatalogobjekteTest, EveryConfiguredTypeNamesItsObjectsByTheDefaultTextRules)
{
    for (char const* name : {"Wertetest", "Testtabelle_Text", "Strasse"}) {
        SCOPED_TRACE(name);
        Regelsatz const* regeln = KatalogPruefer::GibRegelsatz(Art(name));
        ASSERT_NE(regeln, nullptr);
        ASSERT_NE(regeln->normId, nullptr);
        ASSERT_NE(regeln->objektId, nullptr);
        ASSERT_NE(regeln->objektnummer, nullptr);
        EXPECT_EQ(Txt(regeln->normId(nullptr, Datum())), "");
        EXPECT_EQ(Txt(regeln->objektId(nullptr)), "");
        EXPECT_EQ(Txt(regeln->objektnummer(nullptr)), "");
    }

    ObjektHalter objekt(Art("Wertetest")->GibInstanz());
    Regelsatz const* regeln = KatalogPruefer::GibRegelsatz(Art("Wertetest"));
    EXPECT_EQ(Txt(regeln->objektId(objekt.get())), Txt(objekt->GibObjektId()));
    EXPECT_EQ(Txt(regeln->normId(objekt.get(), Datum())), "Wertetest_" + Txt(objekt->GibObjektId()));
    EXPECT_EQ(Txt(regeln->objektnummer(objekt.get())), std::to_string(objekt->GibIdentifizierer()));

    ObjektHalter eintrag(Art("Testtabelle_Text")->GibEintrag(Text("A")));
    EXPECT_EQ(Txt(KatalogPruefer::GibRegelsatz(Art("Testtabelle_Text"))->normId(eintrag.get(), Datum())),
              "Testtabelle_Text_A");
}

} // namespace
