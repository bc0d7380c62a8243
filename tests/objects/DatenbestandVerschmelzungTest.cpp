// The merge of symbolic objects on the sample catalogue's version 1.015: a
// symbol object is matched by its key with the real object, which takes over
// its references; the key corrections apply only when asked for.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/DatenbestandZugriff.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

class Symbolverschmelzung : public ::testing::Test {
protected:
    void SetUp() override
    {
        version.reset(Version::Erzeuge(1, 15, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
    }
    Fachobjekt* Neu(char const* art, char const* kennung, char const* id)
    {
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get()));
        o->SetzeObjektId(Text(id));
        Halter<AnyType> w(AnyType::Erzeuge<Text>(Text(kennung)));
        o->Setze(Text("Kennung"), w.get());
        return o;
    }
    static bool Gemeldet(Mitschrift const& m, std::string const& text)
    {
        for (Testhilfe::Eintrag const& e : m->m_vEintraege)
            if (e.text == text)
                return true;
        return false;
    }

    Halter<Version> version;
    Halter<Datenbestand> bestand;
};

TEST_F(Symbolverschmelzung, DistrictKeyIsCorrectedOnlyWhenAsked)
{
    Neu("Verwaltungsbezirk", "12345", "VB");
    Fachobjekt* symbol = Neu("Verwaltungsbezirk_Symbol", "0012345", "SYM");
    {
        Mitschrift m;
        bestand->VerschmelzeSymbolischeObjekte(false);
        EXPECT_TRUE(Gemeldet(m,
                             "Fachobjekt vom Typ Verwaltungsbezirk_Symbol, Kennung \"0012345\" kann nicht "
                             "identifiziert werden."));
        EXPECT_TRUE(VerdilObjekt::IstLebend(symbol));
    }
    Mitschrift m;
    bestand->VerschmelzeSymbolischeObjekte(true);
    EXPECT_TRUE(Gemeldet(m, "Ändere Verwaltungsbezirk-Kennung \"0012345\" auf \"12345\""));
    EXPECT_TRUE(Gemeldet(m,
                         "Fachobjekt vom Typ Verwaltungsbezirk_Symbol, Kennung \"12345\" wird identifiziert "
                         "mit Verwaltungsbezirk"));
    EXPECT_FALSE(VerdilObjekt::IstLebend(symbol));
    EXPECT_EQ(bestand->Suche(Text("SYM")), nullptr);
    EXPECT_NE(bestand->Suche(Text("VB")), nullptr);
}

TEST_F(Symbolverschmelzung, SymbolWithoutAnyRealObjectOfItsBaseStaysSilently)
{
    Fachobjekt* symbol = Neu("Verwaltungsbezirk_Symbol", "12345", "SYM");
    Mitschrift m;
    bestand->VerschmelzeSymbolischeObjekte(true);
    EXPECT_TRUE(VerdilObjekt::IstLebend(symbol));
    EXPECT_TRUE(m->m_vEintraege.empty());
}

TEST_F(Symbolverschmelzung, DatasetWithoutSymbolsIsLeftAsItIs)
{
    Neu("Verwaltungsbezirk", "12345", "VB");
    Mitschrift m;
    bestand->VerschmelzeSymbolischeObjekte(true);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
    EXPECT_TRUE(m->m_vEintraege.empty());
}

// A reader's stand-in that goes before the merge leaves the register with it:
// a later object in its slot must not be taken for the stand-in.
TEST(Symbolregister, AStandInLeavesTheRegisterWhenItGoes)
{
    Halter<Version> uml(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> b(Datenbestand::Erzeuge(uml.get()));
    Objektart const* art = Objektart::Gib(Text("Abschnitt"), uml.get());
    Fachobjekt* weg = b->FuegeHinzu(art);
    weg->SetzeObjektId(Text("Abschnitt.5"));
    b->TrageSymbolEin(Text("Abschnitt.5"), weg);
    Fachobjekt* bleibt = b->FuegeHinzu(art);
    bleibt->SetzeObjektId(Text("Abschnitt.6"));
    b->TrageSymbolEin(Text("Abschnitt.6"), bleibt);
    ASSERT_EQ(DatenbestandZugriff::Symbole(b.get()), 2u);

    weg->Vernichte();
    EXPECT_EQ(DatenbestandZugriff::Symbole(b.get()), 1u);
    // Taking an object out of the dataset ends its entry as well.
    DatenbestandZugriff::Entfernen(b.get(), bleibt);
    EXPECT_EQ(DatenbestandZugriff::Symbole(b.get()), 0u);
    bleibt->Vernichte();

    // A new object that has the identifier of a gone stand-in is no stand-in.
    Fachobjekt* neu = b->FuegeHinzu(art);
    neu->SetzeObjektId(Text("Abschnitt.5"));
    b->VerschmelzeSymbolischeObjekte(false);
    EXPECT_TRUE(VerdilObjekt::IstLebend(neu));
    EXPECT_EQ(b->GibAnzahl(), 1u);
}

TEST(Symbolregister, EmptyingTheDatasetEmptiesTheRegister)
{
    Halter<Version> uml(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> b(Datenbestand::Erzeuge(uml.get()));
    Fachobjekt* o = b->FuegeHinzu(Objektart::Gib(Text("Abschnitt"), uml.get()));
    o->SetzeObjektId(Text("Abschnitt.5"));
    b->TrageSymbolEin(Text("Abschnitt.5"), o);
    b->Leere();
    EXPECT_EQ(DatenbestandZugriff::Symbole(b.get()), 0u);
}

} // namespace
