// The reader base's symbolic post-load treatment on the sample catalogue's
// version 1.015: an object of a type the symbolic filter selects is replaced by
// an object of its symbol type once its key is complete; incomplete keys wait
// and are tried again.

#include "AnyType.h"
#include "Datenbestand.h"
#include "EingabeKonverter.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Version.h"
#include "support/Halter.h"
#include "support/Stummleser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Verdil {

// A reader that records the identity changes the treatment tells it of.
class Symbolleser : public Stummleser<> {
public:
    struct Wechsel {
        Fachobjekt* alt;
        Fachobjekt* neu;
        std::string id;
    };
    std::vector<Wechsel> wechsel;

    Text GibKlassenname() const override { return Text("Symbolleser"); }
    void Identitaetswechsel(Fachobjekt* alt, Fachobjekt* neu, Text const& id) override
    {
        wechsel.push_back({alt, neu, id.AlsString()});
    }
    using EingabeKonverter::SetVersion;
};

} // namespace Verdil

using namespace Verdil;
using VerdilTest::Halter;

namespace {

class Symbolnachbehandlung : public ::testing::Test {
protected:
    void SetUp() override
    {
        version.reset(Version::Erzeuge(1, 15, 0));
        leser.reset(new Symbolleser);
        leser->SetVersion(1, 15, 0);
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        // A road without a stored key text answers its identifier as its key.
        strasse = Objektart::Gib(Text("Strasse"), version.get());
        Liste<Objektart const*> arten;
        arten.push_back(strasse);
        filter.reset(Objektartfilter::Erzeuge(&arten));
    }

    Fachobjekt* Strasse(char const* kennung)
    {
        Fachobjekt* o = bestand->FuegeHinzu(strasse);
        o->SetzeObjektId(Text(kennung));
        return o;
    }
    Text Behandle(Fachobjekt* o, Objektartfilter const* f, bool& erledigt)
    {
        return leser->NachbehandlungLaden(o, bestand.get(), f, erledigt, false);
    }

    Halter<Version> version;
    Halter<Symbolleser> leser;
    Halter<Datenbestand> bestand;
    Halter<Objektartfilter> filter;
    Objektart const* strasse = nullptr;
};

TEST_F(Symbolnachbehandlung, CompleteKeyReplacesTheObjectByItsSymbol)
{
    Fachobjekt* alt = Strasse("12345");
    bool erledigt = false;
    EXPECT_EQ(Behandle(alt, filter.get(), erledigt), Text());
    EXPECT_TRUE(erledigt);
    ASSERT_EQ(leser->wechsel.size(), 1u);
    EXPECT_EQ(leser->wechsel[0].alt, alt);
    EXPECT_EQ(leser->wechsel[0].id, "12345");
    EXPECT_FALSE(VerdilObjekt::IstLebend(alt));
    Fachobjekt* neu = bestand->Suche(Text("12345"));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu, leser->wechsel[0].neu);
    EXPECT_EQ(neu->GibObjektartname(), Text("Strasse_Symbol"));
    EXPECT_EQ(neu->Gib(Text("Kennung"))->Gib<Text>(), Text("12345"));
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
}

TEST_F(Symbolnachbehandlung, NothingHappensWithoutFilterOrOutsideIt)
{
    Fachobjekt* o = Strasse("12345");
    Liste<Objektart const*> andere;
    andere.push_back(Objektart::Gib(Text("Netzknoten"), version.get()));
    Halter<Objektartfilter> fremd(Objektartfilter::Erzeuge(&andere));
    for (Objektartfilter const* f :
         {static_cast<Objektartfilter const*>(nullptr), static_cast<Objektartfilter const*>(fremd.get())}) {
        bool erledigt = true;
        Behandle(o, f, erledigt);
        EXPECT_FALSE(erledigt);
    }
    EXPECT_TRUE(VerdilObjekt::IstLebend(o));
    EXPECT_TRUE(leser->GibWartende().empty());
    EXPECT_TRUE(leser->wechsel.empty());
}

TEST_F(Symbolnachbehandlung, IncompleteKeyWaitsOnceAndIsReplacedByTheNextCleanUp)
{
    EXPECT_TRUE(leser->Aufraeumen(bestand.get(), filter.get()));
    Fachobjekt* o = Strasse("12??5");
    bool erledigt = true;
    Behandle(o, filter.get(), erledigt);
    EXPECT_FALSE(erledigt);
    Behandle(o, filter.get(), erledigt);
    EXPECT_EQ(leser->GibWartende().size(), 1u);
    EXPECT_FALSE(leser->Aufraeumen(bestand.get(), filter.get()));

    o->SetzeObjektId(Text("12345"));
    EXPECT_TRUE(leser->Aufraeumen(bestand.get(), filter.get()));
    EXPECT_TRUE(leser->GibWartende().empty());
    Fachobjekt* neu = bestand->Suche(Text("12345"));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GibObjektartname(), Text("Strasse_Symbol"));
}

TEST_F(Symbolnachbehandlung, ReplacementRetriesTheWaitingObjects)
{
    Fachobjekt* wartend = Strasse("1??");
    bool erledigt = false;
    Behandle(wartend, filter.get(), erledigt);
    wartend->SetzeObjektId(Text("13"));
    Behandle(Strasse("14"), filter.get(), erledigt);
    EXPECT_TRUE(erledigt);
    EXPECT_TRUE(leser->GibWartende().empty());
    EXPECT_EQ(leser->wechsel.size(), 2u);
}

TEST_F(Symbolnachbehandlung, ObjectsOtherThanDomainObjectsAreLeftAlone)
{
    Halter<AnyType> wert(AnyType::Erzeuge());
    bool erledigt = true;
    EXPECT_EQ(leser->NachbehandlungLaden(wert.get(), bestand.get(), filter.get(), erledigt, false), Text());
    EXPECT_FALSE(erledigt);
}

} // namespace
