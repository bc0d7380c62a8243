// Foreign objects in foreign datasets: slots without gaps, moves between datasets,
// ownership, search, and the links to domain objects on both sides.

#include "support/Katalogobjekte.h"

#include "Datenbestand.h"
#include "Fremddatenbestand.h"
#include "Fremdobjekt.h"
#include "Liste.h"
#include "Menge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Katalogobjekte;

namespace {

// A foreign object of the tests; counts its destructions.
class Probefremd : public Fremdobjekt {
public:
    static Probefremd* Erzeuge(std::string id, int* vernichtet = nullptr) { return new Probefremd(id, vernichtet); }
    Text GibID() const override { return Text(m_strId); }
    Text GibObjektartname() const override { return Text("Probe"); }
    Text GibVersion() const override { return Text("1"); }
    Geometrie* GibGeometrie() const override { return nullptr; }
    Text GibKlassenname() const override { return Text("Probefremd"); }

protected:
    ~Probefremd() override
    {
        if (m_pVernichtet != nullptr)
            ++*m_pVernichtet;
    }

private:
    Probefremd(std::string id, int* vernichtet) : m_strId(std::move(id)), m_pVernichtet(vernichtet) {}
    std::string m_strId;
    int* m_pVernichtet;
};

std::vector<std::string> Ids(Fremddatenbestand const* bestand)
{
    std::vector<std::string> ids;
    for (Fremdobjekt* o : bestand->GibObjekte())
        ids.push_back(o->GibID().AlsString());
    return ids;
}

using IdListe = std::vector<std::string>;

TEST(Fremddatenbestand, SlotsStayWithoutGapsWhenObjectsLeave)
{
    Fremddatenbestand* bestand = Fremddatenbestand::Erzeuge();
    EXPECT_EQ(bestand->GibKlassenname().AlsString(), "Fremddatenbestand");
    EXPECT_EQ(bestand->GibObjekt(0), nullptr);
    EXPECT_TRUE(Ids(bestand).empty());
    bestand->FuegeHinzu(nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 0u);

    Probefremd* a = Probefremd::Erzeuge("A");
    Probefremd* b = Probefremd::Erzeuge("B");
    Probefremd* c = Probefremd::Erzeuge("C");
    for (Probefremd* o : {a, b, c})
        bestand->FuegeHinzu(o);
    EXPECT_EQ(Ids(bestand), (IdListe{"A", "B", "C"}));
    EXPECT_EQ(bestand->GibObjekt(bestand->GibAnzahl()), nullptr);
    EXPECT_EQ(a->GibBesitzer(), bestand);

    // Destroying A: the last object takes its slot.
    a->Vernichte();
    EXPECT_EQ(Ids(bestand), (IdListe{"C", "B"}));
    // Removing the last keeps the order of the others.
    b->Vernichte();
    EXPECT_EQ(Ids(bestand), (IdListe{"C"}));
    bestand->Vernichte();
}

TEST(Fremddatenbestand, RepeatedAdditionIsIgnoredAndEveryObjectDiesOnce)
{
    int vernichtet = 0;
    Fremddatenbestand* bestand = Fremddatenbestand::Erzeuge();
    Probefremd* a = Probefremd::Erzeuge("A", &vernichtet);
    bestand->FuegeHinzu(a);
    bestand->FuegeHinzu(a);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
    // Growth past the first 20 slots.
    for (int i = 0; i < 45; ++i)
        bestand->FuegeHinzu(Probefremd::Erzeuge("X" + std::to_string(i), &vernichtet));
    EXPECT_EQ(bestand->GibAnzahl(), 46u);
    EXPECT_EQ(bestand->GibObjekt(45)->GibID().AlsString(), "X44");
    bestand->Vernichte();
    EXPECT_EQ(vernichtet, 46);
}

TEST(Fremddatenbestand, AnObjectMovesBetweenDatasets)
{
    Fremddatenbestand* erster = Fremddatenbestand::Erzeuge();
    Fremddatenbestand* zweiter = Fremddatenbestand::Erzeuge();
    Probefremd* a = Probefremd::Erzeuge("A");
    erster->FuegeHinzu(a);
    erster->FuegeHinzu(Probefremd::Erzeuge("B"));
    erster->FuegeHinzu(Probefremd::Erzeuge("C"));
    zweiter->FuegeHinzu(a);
    EXPECT_EQ(Ids(erster), (IdListe{"C", "B"}));
    EXPECT_EQ(Ids(zweiter), (IdListe{"A"}));
    EXPECT_EQ(a->GibBesitzer(), zweiter);
    erster->Vernichte();
    zweiter->Vernichte();
}

TEST(Fremddatenbestand, SucheFindsTheHighestSlot)
{
    Fremddatenbestand* bestand = Fremddatenbestand::Erzeuge();
    EXPECT_EQ(bestand->Suche(Text("A")), nullptr);
    Probefremd* erstes = Probefremd::Erzeuge("A");
    Probefremd* zweites = Probefremd::Erzeuge("A");
    bestand->FuegeHinzu(erstes);
    bestand->FuegeHinzu(Probefremd::Erzeuge("B"));
    bestand->FuegeHinzu(zweites);
    EXPECT_EQ(bestand->Suche(Text("A")), zweites);
    EXPECT_EQ(bestand->Suche(Text("Z")), nullptr);
    bestand->Vernichte();
}

class FremdobjektVerknuepfung : public Katalogobjekte {};

TEST_F(FremdobjektVerknuepfung, LinksOnBothSidesAreCleanedUp)
{
    Fachobjekt* strasse = NeuImBestand("Strasse");
    Probefremd* fremd = Probefremd::Erzeuge("F");
    EXPECT_FALSE(fremd->Verknuepfe(nullptr));
    EXPECT_FALSE(fremd->Loese(strasse));
    EXPECT_TRUE(fremd->Verknuepfe(strasse));
    EXPECT_FALSE(fremd->Verknuepfe(strasse));
    EXPECT_TRUE(strasse->Verknuepfe(fremd));
    EXPECT_EQ(fremd->GibFachobjekte().size(), 1u);
    EXPECT_EQ(strasse->GibFremdobjekte().size(), 1u);

    EXPECT_TRUE(fremd->Loese(strasse));
    EXPECT_TRUE(fremd->Verknuepfe(strasse));
    // A copy of the set: changing it leaves the links alone.
    Menge<PasIdentifizierer> kopie = fremd->GibFachobjekte();
    kopie.clear();
    EXPECT_EQ(fremd->GibFachobjekte().size(), 1u);

    // The foreign object goes: the domain object no longer lists it.
    fremd->Vernichte();
    EXPECT_EQ(strasse->GibFremdobjekte().size(), 0u);

    // The domain object goes: the foreign object no longer lists it.
    Probefremd* zweiter = Probefremd::Erzeuge("G");
    Fachobjekt* weg = NeuImBestand("Strasse");
    zweiter->Verknuepfe(weg);
    weg->Verknuepfe(zweiter);
    weg->Vernichte();
    EXPECT_EQ(zweiter->GibFachobjekte().size(), 0u);
    zweiter->Vernichte();
}

// A link made on the domain side alone: the foreign object goes without
// knowing of it, and the domain object no longer hands out its address.
TEST_F(FremdobjektVerknuepfung, DomainSideOnlyLinkToAGoneForeignObjectIsNotHandedOut)
{
    Fachobjekt* strasse = NeuImBestand("Strasse");
    Probefremd* bleibt = Probefremd::Erzeuge("B");
    Probefremd* geht = Probefremd::Erzeuge("G");
    EXPECT_TRUE(strasse->Verknuepfe(bleibt));
    EXPECT_TRUE(strasse->Verknuepfe(geht));
    EXPECT_EQ(strasse->GibFremdobjekte().size(), 2u);
    geht->Vernichte();
    Menge<Fremdobjekt*> const uebrig = strasse->GibFremdobjekte();
    ASSERT_EQ(uebrig.size(), 1u);
    EXPECT_EQ(*uebrig.begin(), static_cast<Fremdobjekt*>(bleibt));
    bleibt->Vernichte();
    EXPECT_EQ(strasse->GibFremdobjekte().size(), 0u);
}

TEST_F(FremdobjektVerknuepfung, ForeignSideOnlyLinkToAGoneObjectIsSkipped)
{
    Probefremd* fremd = Probefremd::Erzeuge("F");
    Fachobjekt* weg = NeuImBestand("Strasse");
    fremd->Verknuepfe(weg);
    weg->Vernichte();
    // Only the foreign side knew of the link: its destruction must not touch the
    // object that is gone.
    fremd->Vernichte();
    SUCCEED();
}

} // namespace
