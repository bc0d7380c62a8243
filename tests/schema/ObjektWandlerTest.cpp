// Registering object converters through the environment: the refusals, one
// entry per converter, and a converter that forgets its types when destroyed.

#include "Ausnahmen.h"
#include "ObjektWandler.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;

namespace {

class Zaehlwandler : public ObjektWandler {
public:
    static Zaehlwandler* Erzeuge() { return new Zaehlwandler(); }
    Text GibKlassenname() const override { return Text("Zaehlwandler"); }
    void Wandle(Fachobjekt const*, Datenbestand*) override {}
};

using WandlerHalter = VerdilTest::Halter<Zaehlwandler>;

class ObjektWandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SchemaPruefer::VerwirfKatalog();
        m_Version.reset(Version::Erzeuge(2, 19, 0));
    }
    Objektart const* Art(char const* name) { return Objektart::Gib(Text(name), m_Version.get()); }

    VerdilTest::Halter<Version> m_Version;
};

TEST_F(ObjektWandlerTest, RegistrationRefusesMissingArgumentsKeyTablesAndConceptualTypes)
{
    WandlerHalter wandler(Zaehlwandler::Erzeuge());
    struct Fall {
        Objektart const* art;
        ObjektWandler* wandler;
        char const* meldung;
    } const faelle[] = {
        {nullptr, wandler.get(), "Die Parameter der Schnittstelle sind unvollständig angegeben."},
        {Art("Wertetest"), nullptr, "Die Parameter der Schnittstelle sind unvollständig angegeben."},
        {Art("Testtabelle_Ganz"), wandler.get(),
         "Die Objektart Testtabelle_Ganz ist eine Schlüsseltabelle und nicht zugelassen."},
        {Art("Konzept"), wandler.get(), "Die Objektart Konzept ist ein Datentyp und nicht zugelassen."},
    };
    for (Fall const& f : faelle)
        ErwarteAusnahme<TypUngueltig>([&] { Umgebung::Registriere(f.art, f.wandler); }, 0xA0493003u,
                                      mt_fehler, f.meldung);
    EXPECT_EQ(SchemaPruefer::GibObjektWandler(Art("Testtabelle_Ganz")), nullptr);
}

TEST_F(ObjektWandlerTest, AConverterIsEnteredOnceAndForgottenWhenDestroyed)
{
    Objektart const* art = Art("Wertetest");
    Objektart const* ziel = Art("Wertetest_Ziel");
    {
        WandlerHalter wandler(Zaehlwandler::Erzeuge());
        Umgebung::Registriere(art, wandler.get());
        Umgebung::Registriere(art, wandler.get());
        Umgebung::Registriere(ziel, wandler.get());
        EXPECT_EQ(SchemaPruefer::GibObjektWandler(art), wandler.get());
        EXPECT_EQ(SchemaPruefer::GibObjektWandler(ziel), wandler.get());
    }
    EXPECT_EQ(SchemaPruefer::GibObjektWandler(art), nullptr);
    EXPECT_EQ(SchemaPruefer::GibObjektWandler(ziel), nullptr);
}

} // namespace
