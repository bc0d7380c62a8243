// Work that holds a domain object by address while it makes the page store
// hand out others: on the smallest pool, at the level that poisons every
// released object, each unit of work reaches objects on more pages than the
// pool holds, so that an object it holds without its pin leaves memory under
// it and the next read of it fails at once.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Version.h"
#include "paging/PasVerweis.h"
#include "support/AnyTypeZugriff.h"
#include "support/DatenbestandZugriff.h"
#include "support/FachobjektZugriff.h"
#include "support/Giftpool.h"
#include "support/Halter.h"
#include "support/PasIdentifiziererZugriff.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

constexpr int kJeSeite = Giftpool::kJeSeite;
// More pages than the smallest pool holds.
constexpr int kSeitenMehrAlsPool = 12;
// As many partners as an object read back with them may name in one value
// before the store keeps it in memory for good.
constexpr int kPartner = 8;

class PinStellen : public ::testing::Test {
protected:
    void SetUp() override
    {
        version.reset(Version::Erzeuge(2, 19, 0));
        hier.reset(Datenbestand::Erzeuge(version.get()));
        dort.reset(Datenbestand::Erzeuge(version.get()));
        fueller.reset(Datenbestand::Erzeuge(version.get()));
        // The first page-table page never leaves the pool: the fillers take it.
        NaechsteSeite();
    }
    void TearDown() override
    {
        hier.reset();
        dort.reset();
        fueller.reset();
        version.reset();
    }

    Objektart const* Art(char const* name) const { return Objektart::Gib(Text(name), version.get()); }
    Fachobjekt* Neu(Datenbestand* b, char const* art, std::string const& id)
    {
        Fachobjekt* o = b->FuegeHinzu(Art(art));
        EXPECT_TRUE(o->SetzeObjektId(Text(id.c_str()))) << id;
        return o;
    }
    // That many pages' worth of objects that only take room: the next object
    // made lies on another page than the one made before.
    void NaechsteSeite(int seiten = 1)
    {
        for (int i = 0; i < seiten * kJeSeite; ++i)
            fueller->FuegeHinzu(Art("Wertetest_Ziel"));
    }
    // Every page the test made so far leaves the pool.
    void Verdraenge() { NaechsteSeite(kSeitenMehrAlsPool); }
    // Leaves one free slot on each of that many pages that are out of the
    // pool: the objects made next lie on a page of their own each, and each
    // makes the pool take a page in.
    void Sieb(int seiten)
    {
        // The current page filled up first, so that none of its slots is left.
        auto slot = [](Fachobjekt const* o) {
            return static_cast<int>(PasIdentifiziererZugriff::GibWert(PasIdentifizierer(o)) >> 32 & 0xFFFF);
        };
        for (int i = 0; i <= kJeSeite && slot(fueller->FuegeHinzu(Art("Wertetest_Ziel"))) != kJeSeite; ++i) {}
        std::vector<PasIdentifizierer> loecher, andere;
        for (int seite = 0; seite < seiten + kSeitenMehrAlsPool; ++seite)
            for (int i = 0; i < kJeSeite; ++i) {
                Fachobjekt* f = fueller->FuegeHinzu(Art("Wertetest_Ziel"));
                if (i == 0)
                    (seite < seiten ? loecher : andere).emplace_back(f);
            }
        ASSERT_EQ(slot(andere.back()), 1);
        for (PasIdentifizierer const& h : loecher)
            static_cast<Fachobjekt*>(h)->Vernichte();
        // The holes' pages leave the pool again, and no object is made.
        for (PasIdentifizierer const& h : andere)
            ASSERT_NE(static_cast<Fachobjekt*>(h), nullptr);
    }

    Giftpool pool;
    Halter<Version> version;
    Halter<Datenbestand> hier;
    Halter<Datenbestand> dort;
    Halter<Datenbestand> fueller;
};

// Phase 3 of the merge: an identifier taken in this dataset under every
// suffix tried reads back one object per candidate, each on a page of its
// own, while the moved object waits for its new identifier.
TEST_F(PinStellen, MergeMovesAnObjectWhoseIdentifierTakesManyLookUps)
{
    constexpr int kBelegt = kSeitenMehrAlsPool;
    for (int n = 0; n < kBelegt; ++n) {
        Neu(hier.get(), "Wertetest", n == 0 ? std::string("K") : "K." + std::to_string(n - 1));
        NaechsteSeite();
    }
    Fachobjekt* bewegt = Neu(dort.get(), "Wertetest", "K");
    PasIdentifizierer const handle(bewegt);
    Verdraenge();
    uint64_t const vorher = GibPasAuslagerungen();

    hier->Vereinige(dort.get());

    EXPECT_GT(GibPasAuslagerungen(), vorher);
    EXPECT_TRUE(dort->IstLeer());
    std::string const erwartet = "K." + std::to_string(kBelegt - 1);
    Fachobjekt* o = handle;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(VerdilTest::Txt(o->GibObjektId()), erwartet);
    EXPECT_EQ(hier->Suche(Text(erwartet.c_str())), o);
    EXPECT_EQ(hier->GibAnzahl(), static_cast<unsigned>(kBelegt + 1));
}

// Phase 5 of the merge: a reference object hands its links to the object it
// stands for; each link added turns the partner's inverse, and the partners
// lie on more pages than the pool holds, while the walk still reads the
// reference's records.
TEST_F(PinStellen, MergeHandsAReferenceObjectsLinksToPartnersOnManyPages)
{
    Fachobjekt* ziel = Neu(hier.get(), "Wertetest", "R");
    PasIdentifizierer const zielHandle(ziel);
    // Its links are set before it becomes a reference, which takes no writes.
    PasIdentifizierer const referenzHandle(Neu(dort.get(), "Wertetest", "fremd:R"));
    std::vector<PasIdentifizierer> partner;
    for (int n = 0; n < kPartner; ++n) {
        NaechsteSeite();
        Fachobjekt* p = Neu(dort.get(), "Wertetest_Ziel", "Z" + std::to_string(n));
        partner.emplace_back(p);
        Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(p));
        static_cast<Fachobjekt*>(referenzHandle)->FuegeHinzu(Text("r"), bezug.get());
    }
    Fachobjekt* referenz = referenzHandle;
    FachobjektZugriff::SetzeFlaggen(referenz,
                                    FachobjektZugriff::GibFlaggen(referenz) | Fachobjekt::kReferenz);
    Verdraenge();
    uint64_t const vorher = GibPasAuslagerungen();

    hier->Vereinige(dort.get());

    EXPECT_GT(GibPasAuslagerungen(), vorher);
    EXPECT_EQ(static_cast<Fachobjekt*>(referenzHandle), nullptr) << "the reference object stayed";
    ziel = zielHandle;
    ASSERT_NE(ziel, nullptr);
    AnyType const* r = ziel->Gib(Text("r"));
    EXPECT_EQ(r->GibAnzahl(), static_cast<unsigned>(kPartner));
    for (PasIdentifizierer const& h : partner) {
        Fachobjekt* p = h;
        ASSERT_NE(p, nullptr);
        AnyType const* s = p->Gib(Text("s"));
        ASSERT_EQ(s->GibAnzahl(), 1u) << VerdilTest::Txt(p->GibObjektId());
        EXPECT_EQ(s->GibAnfangswert<Fachobjekt*>(), static_cast<Fachobjekt*>(zielHandle));
    }
}

// Migration into a dataset that holds an object under a partner's
// identifier: the relation's partners, found one by one on pages of their
// own, are refused as a whole and then written one at a time.
TEST_F(PinStellen, MigrationWritesPartnersOneByOneAfterTheirWholeWriteWasRefused)
{
    Halter<Version> v20(Version::Erzeuge(2, 20, 0));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v20.get()));
    // Not a partner the relation takes: it has no inverse side.
    Fachobjekt* fremd = ziel->FuegeHinzu(Objektart::Gib(Text("Strasse"), v20.get()));
    ASSERT_TRUE(fremd->SetzeObjektId(Text("P0")));
    PasIdentifizierer const o(Neu(hier.get(), "Migrationstest", "O"));
    std::vector<PasIdentifizierer> partner;
    for (int n = 0; n < kPartner; ++n) {
        NaechsteSeite();
        partner.emplace_back(Neu(hier.get(), "Migrationstest", "P" + std::to_string(n)));
        Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(partner.back()));
        static_cast<Fachobjekt*>(o)->FuegeHinzu(Text("r"), bezug.get());
    }
    Sieb(kPartner + 4);
    uint64_t const vorher = GibPasAuslagerungen();

    Datenbestand::Migriere(hier.get(), v20.get(), ziel.get());

    EXPECT_GT(GibPasAuslagerungen(), vorher);
    Fachobjekt* kopie = ziel->Suche(Text("O"));
    ASSERT_NE(kopie, nullptr);
    AnyType const* r = kopie->Gib(Text("r"));
    EXPECT_EQ(r->GibAnzahl(), static_cast<unsigned>(kPartner - 1));
    for (int n = 1; n < kPartner; ++n) {
        Fachobjekt* p = ziel->Suche(Text(("P" + std::to_string(n)).c_str()));
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(p->Gib(Text("s"))->GibAnzahl(), 1u) << n;
    }
}

// Validation: a relation's partners, each on a page of its own, are all read
// back before the first of them is looked at; the dataset's check and a host's
// check of the one object alike.
TEST_F(PinStellen, ValidationReadsEveryPartnerOfARelationBack)
{
    PasIdentifizierer const w(Neu(hier.get(), "Wertetest", "W"));
    {
        // What the type asks for, so that only the partners are looked at.
        Halter<AnyType> pflicht(AnyType::Erzeuge<Text>(Text("da")));
        static_cast<Fachobjekt*>(w)->Setze(Text("Pflicht"), pflicht.get());
        Halter<AnyType> kard(AnyType::Erzeuge(true));
        kard->FuegeHinzu<int>(1);
        kard->FuegeHinzu<int>(2);
        static_cast<Fachobjekt*>(w)->Setze(Text("Kard"), kard.get());
    }
    for (int n = 0; n < kSeitenMehrAlsPool; ++n) {
        NaechsteSeite();
        Halter<AnyType> bezug(
            AnyType::Erzeuge<Fachobjekt*>(Neu(hier.get(), "Wertetest_Ziel", "Z" + std::to_string(n))));
        static_cast<Fachobjekt*>(w)->FuegeHinzu(Text("r"), bezug.get());
    }
    struct Weg {
        char const* name;
        std::function<bool()> pruefe;
    } const wege[] = {
        {"the dataset", [&] { return hier->IstGueltig(true, false); }},
        {"the object", [&] { return static_cast<Fachobjekt*>(w)->IstGueltig(); }},
    };
    for (Weg const& weg : wege) {
        SCOPED_TRACE(weg.name);
        Verdraenge();
        uint64_t const vorher = GibPasAuslagerungen();
        Testhilfe::Mitschrift m;
        bool gueltig = false;
        EXPECT_NO_THROW(gueltig = weg.pruefe());
        EXPECT_GT(GibPasAuslagerungen(), vorher);
        EXPECT_TRUE(gueltig);
        EXPECT_EQ(m->m_vZeilen, std::vector<std::string>{});
    }
}

// A derived area follows its type's rule to the areas that represent the
// object, each on a page of its own: the rule reads all of them back before
// it looks at the first.
TEST_F(PinStellen, DerivedAreaReadsEveryRepresentingAreaBack)
{
    Halter<Version> v9(Version::Erzeuge(1, 9, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(v9.get()));
    PasIdentifizierer const gebaeude(bestand->FuegeHinzu(Objektart::Gib(Text("Gebaeude"), v9.get())));
    for (int n = 0; n < kSeitenMehrAlsPool; ++n) {
        NaechsteSeite();
        Fachobjekt* teil = bestand->FuegeHinzu(Objektart::Gib(Text("Flaechenelement"), v9.get()));
        // Its area stands as if derived: the record owns it.
        std::string const x0 = std::to_string(10 * n), x1 = std::to_string(10 * n + 5);
        AnyWert& wert = FachobjektZugriff::GibSatz(teil, Text("GeoFlaeche")).Inhalt();
        wert.Setze<Geometrie*>(Geometrie::Erzeuge(
            geo_flaeche, krs_ETRS89_UTM32, krs_undefiniert,
            Text(("POLYGON ((" + x0 + " 0," + x1 + " 0," + x1 + " 5," + x0 + " 0))").c_str())));
        AnyTypeZugriff::UebernimmInhalt(wert, true);
        Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(teil));
        static_cast<Fachobjekt*>(gebaeude)->FuegeHinzu(Text("dargestellt_von_Flaeche"), bezug.get());
    }
    Verdraenge();
    uint64_t const vorher = GibPasAuslagerungen();

    Fachobjekt* g = gebaeude;
    AnyType const* flaeche = nullptr;
    ASSERT_NO_THROW(flaeche = g->Gib(Text("GeoFlaeche")));

    EXPECT_GT(GibPasAuslagerungen(), vorher);
    ASSERT_EQ(flaeche->GibAnzahl(), 1u);
    std::string const wkt = VerdilTest::Txt(flaeche->Gib<Geometrie*>()->GibWKT());
    std::size_t teile = 0;
    for (std::size_t p = wkt.find("(("); p != std::string::npos; p = wkt.find("((", p + 2))
        ++teile;
    EXPECT_EQ(teile, static_cast<std::size_t>(kSeitenMehrAlsPool)) << wkt;
}

// The fusion of two historised duplicates whose relations reach partners on
// pages of their own: the older one is cut, its copy takes its partners, the
// piece and the duplicate are fused, and each object stays held while the
// partners it names come in.
TEST_F(PinStellen, FusionOfHistorisedObjectsWhosePartnersLieOnManyPages)
{
    auto datum = [](Fachobjekt* o, char const* name, int jahr) {
        Halter<AnyType> w(AnyType::Erzeuge<Datum>(Datum::Gib(jahr, 1, 1)));
        o->Setze(Text(name), w.get());
    };
    auto partner = [&](Datenbestand* b, PasIdentifizierer const& o, std::string const& praefix) {
        for (int n = 0; n < kPartner; ++n) {
            NaechsteSeite();
            Halter<AnyType> bezug(
                AnyType::Erzeuge<Fachobjekt*>(Neu(b, "Strassenpunkt", praefix + std::to_string(n))));
            static_cast<Fachobjekt*>(o)->FuegeHinzu(Text("bei_Strassenpunkt"), bezug.get());
        }
    };
    PasIdentifizierer const a(Neu(hier.get(), "Punktobjekt", "A"));
    datum(a, "gueltig_von", 2010);
    partner(hier.get(), a, "S");
    NaechsteSeite();
    PasIdentifizierer const b(Neu(dort.get(), "Punktobjekt", "B"));
    datum(b, "gueltig_von", 2015);
    partner(dort.get(), b, "T");
    Sieb(4);
    uint64_t const vorher = GibPasAuslagerungen();

    Menge<PasIdentifizierer> gruppe;
    gruppe.insert(a);
    gruppe.insert(b);
    ASSERT_NO_THROW(DatenbestandZugriff::ObjekteVerschmelzen(hier.get(), gruppe));

    EXPECT_GT(GibPasAuslagerungen(), vorher);
    EXPECT_EQ(static_cast<Fachobjekt*>(b), nullptr) << "the duplicate stayed";
    Fachobjekt* erstes = a;
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(VerdilTest::Txt(erstes->Gib(Text("gueltig_bis"))->GibText()), "31.12.2014");
    EXPECT_EQ(erstes->Gib(Text("bei_Strassenpunkt"))->GibAnzahl(), static_cast<unsigned>(kPartner));
    Fachobjekt* stueck = hier->Suche(Text("A-2"));
    ASSERT_NE(stueck, nullptr);
    EXPECT_EQ(VerdilTest::Txt(stueck->Gib(Text("gueltig_von"))->GibText()), "01.01.2015");
    EXPECT_EQ(stueck->Gib(Text("bei_Strassenpunkt"))->GibAnzahl(), static_cast<unsigned>(2 * kPartner));
}

} // namespace
