// Swapping domain objects out to the object file and reading them back: the
// round trip of every value type, pins, records written only when needed,
// the deleting flag, damaged records and the shut-down.

#include "support/PasPruefer.h"
#include "support/PasSatzbau.h"

#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Dateihilfen.h"
#include "Datum.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "ObjektVertreter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Verdil;
using P = PasIdentifiziererZugriff;
using namespace Verdil::PasSatzbau;

namespace {

constexpr unsigned int kSeiten = 12; // page-table pages that push a page out of an 8-frame pool

class PasAuslagerung : public ::testing::Test {
protected:
    void SetUp() override
    {
        P::Neustart(8);
        // The head page stays in the pool for good: the objects under test
        // start on the next one.
        katalog.Verdraenge(1);
    }

    Fachobjekt* Neu(Objektart const* art) { return FachobjektZugriff::Erzeuge(art); }
    AnyWert& Wert(Fachobjekt* objekt, char const* name)
    {
        return FachobjektZugriff::GibSatz(objekt, name).Inhalt();
    }

    // An object of the probe type with a value of every kind.
    Fachobjekt* BaueProbe(unsigned int teile)
    {
        Fachobjekt* probe = Neu(katalog.art);
        probe->SetzeInternId(4711);
        probe->SetzeObjektId(Text("Probe-1"));
        Wert(probe, "Zahl").Setze<int>(-42);
        Wert(probe, "Kommazahl").Setze<double>(2.5e-300);
        Wert(probe, "Kurz").Setze<float>(1.25f);
        Liste<bool> schalter;
        schalter.push_back(true);
        schalter.push_back(false);
        schalter.push_back(true);
        Wert(probe, "Schalter").Setze(schalter);
        Wert(probe, "Datum").Setze<Datum>(Datum::Gib(2024, 2, 29, 13, 45, 30, 250));
        Wert(probe, "Ort").Setze<Koordinate>(Koordinate::Gib(3.5e5, 5.8e6, 12.5f, Krs(25832), Krs(160)));
        Wert(probe, "Name").Setze<Text>(Text("Straße an der Mühle"));

        ziel = Neu(katalog.ziel);
        Wert(probe, "Nachbar").Setze<Fachobjekt*>(ziel);
        Menge<Fachobjekt*> menge;
        for (unsigned int i = 0; i < teile; ++i)
            menge.insert(Neu(katalog.ziel));
        Wert(probe, "Teile").Setze(menge);
        Liste<Fachobjekt*> folge;
        folge.push_back(ziel);
        folge.push_back(Neu(katalog.ziel));
        folge.push_back(ziel);
        Wert(probe, "Folge").Setze(folge);

        form = Geometrie::Erzeuge(geo_linie, Krs(25832), Krs(160), Text("LINESTRING (1 2 3,4 5 6)"));
        Wert(probe, "Form").Setze<Geometrie*>(form);
        daten = Binaerdaten::Erzeuge();
        Ausgabe* kanal = daten->GibAusgabe();
        for (int b : {0x00, 0xFF, 0x41, 0x0A, 0x00})
            kanal->SchreibeZeichen(b);
        kanal->Vernichte();
        Wert(probe, "Daten").Setze<Binaerdaten*>(daten);
        Menge<unsigned long long> gross;
        gross.insert(0xFFFFFFFFFFFFFFFFull);
        gross.insert(7);
        Wert(probe, "Gross").Setze(gross);
        Wert(probe, "Abgeleitet").Setze<int>(7);   // derived: kept, so that nothing derives it again
        FachobjektZugriff::GibSatz(probe, "Leer"); // a record without a value
        return probe;
    }

    void Verdraenge() { katalog.Verdraenge(kSeiten); }

    PasKatalog katalog;
    Fachobjekt* ziel = nullptr;
    Geometrie* form = nullptr;
    Binaerdaten* daten = nullptr;
};

} // namespace

TEST_F(PasAuslagerung, SwappedOutObjectComesBackWithItsIdentityFlagsAndValues)
{
    Fachobjekt* probe = BaueProbe(9);
    PasIdentifizierer h(probe);
    uint64_t const nummer = probe->GibIdentifizierer();
    uint64_t const kennung = FachobjektZugriff::GibPasNummer(probe);
    uint16_t const flaggen = FachobjektZugriff::GibFlaggen(probe);
    unsigned int const werte = FachobjektZugriff::GibAnzahlWerte(probe);
    std::vector<std::vector<uint64_t>> vorher;
    std::vector<uint16_t> indizes;
    for (unsigned int i = 0; i < werte; ++i) {
        WertType const& w = FachobjektZugriff::GibWerte(probe)[i];
        if (w.Inhalt().GibTyp() == typ_fachobjekt)
            vorher.push_back(Kennungen(w.Inhalt()));
    }
    std::string const wkt = form->GibWKT().AlsString();

    Verdraenge();
    EXPECT_EQ(P::Resident(h), nullptr);
    PasEntry const eintrag = P::GibEintrag(h);
    EXPECT_EQ(eintrag.GibFlaggen() & PasEntry::kResident, 0);
    EXPECT_NE(eintrag.GibPosition(), PasEntry::kNieGeschrieben);
    // Resolving without load leaves it out.
    EXPECT_EQ(P::Referenziere(h, nullptr, false), nullptr);
    EXPECT_EQ(P::GibEintrag(h).GibPosition(), eintrag.GibPosition());

    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->GibIdentifizierer(), nummer);
    EXPECT_EQ(FachobjektZugriff::GibPasNummer(zurueck), kennung);
    EXPECT_EQ(zurueck->GibInternId(), 4711u);
    EXPECT_EQ(zurueck->GibObjektId().AlsString(), "Probe-1");
    EXPECT_EQ(zurueck->GibObjektart(), katalog.art);
    EXPECT_EQ(zurueck->GibDatenbestand(), nullptr);
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(zurueck) & ~Fachobjekt::kFixiert,
              flaggen & ~(Fachobjekt::kVeraendert | Fachobjekt::kFixiert));
    EXPECT_EQ(P::GibEintrag(h).GibFlaggen() & PasEntry::kResident, PasEntry::kResident);

    // Empty values stay behind; the others, derived ones too, keep their order.
    std::vector<char const*> const namen = {"Zahl",  "Kommazahl", "Kurz",  "Schalter", "Datum",
                                            "Ort",   "Name",      "Nachbar", "Teile",  "Folge",
                                            "Form",  "Daten",     "Gross", "Abgeleitet"};
    ASSERT_EQ(FachobjektZugriff::GibAnzahlWerte(zurueck), namen.size());
    WertType const* saetze = FachobjektZugriff::GibWerte(zurueck);
    for (std::size_t i = 0; i < namen.size(); ++i) {
        unsigned int index = 0;
        KatalogPruefer::Finde(katalog.art, Text(namen[i]), index);
        EXPECT_EQ(saetze[i].m_nIndex, index) << namen[i];
        EXPECT_EQ(saetze[i].m_cZustand, WertType::kMitWert) << namen[i];
    }
    EXPECT_EQ(saetze[0].Inhalt().Gib<int>(), -42);
    EXPECT_EQ(saetze[1].Inhalt().Gib<double>(), 2.5e-300);
    EXPECT_EQ(saetze[2].Inhalt().Gib<float>(), 1.25f);
    EXPECT_EQ(Schalter(saetze[3].Inhalt()), (std::vector<bool>{true, false, true}));
    Datum::DateVal const datum(saetze[4].Inhalt().Gib<Datum>());
    Datum::DateVal const erwartet(Datum::Gib(2024, 2, 29, 13, 45, 30, 250));
    EXPECT_TRUE(datum == erwartet);
    Koordinate const ort = saetze[5].Inhalt().Gib<Koordinate>();
    EXPECT_TRUE(ort == Koordinate::Gib(3.5e5, 5.8e6, 12.5f, Krs(25832), Krs(160)));
    EXPECT_EQ(saetze[6].Inhalt().Gib<Text>().AlsString(), std::string("Straße an der Mühle"));
    std::size_t r = 0;
    for (std::size_t i : {7u, 8u, 9u})
        EXPECT_EQ(Kennungen(saetze[i].Inhalt()), vorher[r++]) << namen[i];
    Geometrie const* g = saetze[10].Inhalt().Gib<Geometrie*>();
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g, form);
    EXPECT_EQ(g->GibWKT().AlsString(), wkt);
    EXPECT_EQ(g->GibKoordRefSys(), Krs(25832));
    EXPECT_EQ(g->GibHoehensystem(), Krs(160));
    EXPECT_EQ(Bytes(saetze[11].Inhalt().Gib<Binaerdaten*>()), std::string("\x00\xFF\x41\x0A\x00", 5));
    // The record read back owns its value's one share, held: a host it is lent
    // to cannot take it.
    EXPECT_EQ(saetze[11].Inhalt().Gib<Binaerdaten*>()->GibAnteile(), 1u);
    EXPECT_EQ(saetze[11].Inhalt().Gib<Binaerdaten*>()->GibGehalteneAnteile(), 1u);
    EXPECT_THROW(saetze[11].Inhalt().Gib<Binaerdaten*>()->Vernichte(), ObjektGesichert);
    Menge<unsigned long long> const gross = saetze[12].Inhalt().Gib<Menge<unsigned long long>>();
    EXPECT_EQ(gross.size(), 2u);

    // Nine references keep the object resident.
    EXPECT_TRUE(P::IstReferenzgepinnt(zurueck));
    EXPECT_TRUE(zurueck->IstFixiert());
    zurueck->Vernichte();
    EXPECT_FALSE(P::IstReferenzgepinnt(zurueck));
    form->Vernichte();
    daten->Vernichte();
}

TEST_F(PasAuslagerung, SwappedOutGeometryKeepsEveryBitOfItsCoordinates)
{
    // Seventeen significant digits, beyond what OGR's own WKT keeps.
    double const x1 = 333333.33333333331, y1 = 5811111.1111111114, x2 = 0.30000000000000004,
                 y2 = 1.0000000000000002;
    Fachobjekt* probe = Neu(katalog.art);
    form = Geometrie::Erzeuge(geo_linie, Krs(25832), Krs(160),
                              Text("LINESTRING (333333.33333333331 5811111.1111111114 1,"
                                   "0.30000000000000004 1.0000000000000002 2)"));
    ASSERT_EQ(form->GibAnfangsPunkt().X(), x1);
    std::string const wkt = form->GibWKT().AlsString();
    Wert(probe, "Form").Setze<Geometrie*>(form);
    PasIdentifizierer h(probe);

    Verdraenge();
    ASSERT_EQ(P::Resident(h), nullptr);
    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    Geometrie const* g = FachobjektZugriff::GibSatz(zurueck, "Form").Inhalt().Gib<Geometrie*>();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->GibAnzahlPunkte(), 2u);
    EXPECT_EQ(g->GibAnfangsPunkt().X(), x1);
    EXPECT_EQ(g->GibAnfangsPunkt().Y(), y1);
    EXPECT_EQ(g->GibEndPunkt().X(), x2);
    EXPECT_EQ(g->GibEndPunkt().Y(), y2);
    // What the object hands out is OGR's form, as before the swap-out.
    EXPECT_EQ(g->GibWKT().AlsString(), wkt);
    zurueck->Vernichte();
    form->Vernichte();
}

TEST_F(PasAuslagerung, PinnedObjectStaysResidentUntilItsPinGoes)
{
    Fachobjekt* objekt = Neu(katalog.leer);
    PasIdentifizierer h(objekt);
    {
        FixMe pin(objekt);
        Verdraenge();
        EXPECT_EQ(P::Resident(h), objekt);
        EXPECT_NE(P::GibEintrag(h).GibFlaggen() & PasEntry::kResident, 0);
        EXPECT_EQ(P::GibEintrag(h).GibPosition(), PasEntry::kNieGeschrieben);
    }
    // The page must come back into the pool and leave it again.
    EXPECT_EQ(static_cast<Fachobjekt*>(h), objekt);
    Verdraenge();
    EXPECT_EQ(P::Resident(h), nullptr);
    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    zurueck->Vernichte();
}

TEST_F(PasAuslagerung, UnchangedObjectIsWrittenOnceAndAChangedOneAgainFurtherOn)
{
    Fachobjekt* objekt = Neu(katalog.art);
    Wert(objekt, "Zahl").Setze<int>(1);
    PasIdentifizierer h(objekt);
    Verdraenge();
    uint64_t const erste = P::GibEintrag(h).GibPosition();
    ASSERT_NE(erste, PasEntry::kNieGeschrieben);

    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(zurueck) & Fachobjekt::kVeraendert, 0);
    Verdraenge();
    EXPECT_EQ(P::Resident(h), nullptr);
    EXPECT_EQ(P::GibEintrag(h).GibPosition(), erste);
    double trefferquote = -1.0;
    unsigned int rahmen = 0;
    P::GibStatistik(trefferquote, rahmen);
    EXPECT_LE(rahmen, 8u);
    EXPECT_GE(trefferquote, 0.0);
    EXPECT_LE(trefferquote, 1.0);

    zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    FachobjektZugriff::GibWerte(zurueck)[0].Inhalt().Setze<int>(2);
    FachobjektZugriff::SetzeFlagge(zurueck, Fachobjekt::kVeraendert, true);
    EXPECT_EQ(static_cast<Fachobjekt*>(h), zurueck); // marks the page changed
    Verdraenge();
    uint64_t const zweite = P::GibEintrag(h).GibPosition();
    EXPECT_GT(zweite, erste);
    zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(FachobjektZugriff::GibWerte(zurueck)[0].Inhalt().Gib<int>(), 2);
    zurueck->Vernichte();
}

// A value derived for an object read back unchanged differs from its record:
// the object is written again when it leaves, and read back once more it
// answers with the value as it lies, without deriving (and reporting) anew.
TEST_F(PasAuslagerung, ValueDerivedAfterAReadBackLeavesWithTheNextRecord)
{
    Objektart* art =
        katalog.katalog.ErzeugeArt("Abgeleitet", {{"Kennzeichen", typ_string, agg_ohne, imp_internid}});
    unsigned int index = 0;
    KatalogPruefer::Finde(art, Text("Kennzeichen"), index);
    auto abgeleitet = [index](Fachobjekt const* objekt) -> std::string {
        for (unsigned int i = 0; i < FachobjektZugriff::GibAnzahlWerte(objekt); ++i) {
            AnyWert const& wert = FachobjektZugriff::GibWerte(objekt)[i].Inhalt();
            if (FachobjektZugriff::GibWerte(objekt)[i].m_nIndex == index && wert.GibTyp() == typ_string)
                return wert.Gib<Text>().AlsString();
        }
        return "-";
    };
    Fachobjekt* objekt = Neu(art);
    objekt->SetzeObjektId(Text("Probe-7"));
    PasIdentifizierer h(objekt);
    Verdraenge();
    uint64_t const erste = P::GibEintrag(h).GibPosition();
    ASSERT_NE(erste, PasEntry::kNieGeschrieben);

    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(abgeleitet(zurueck), "-");
    EXPECT_EQ(zurueck->Gib(Text("Kennzeichen"))->Gib<Text>().AlsString(), "Probe-7");
    EXPECT_NE(FachobjektZugriff::GibFlaggen(zurueck) & Fachobjekt::kVeraendert, 0);
    Verdraenge();
    EXPECT_EQ(P::Resident(h), nullptr);
    EXPECT_NE(P::GibEintrag(h).GibPosition(), erste);

    zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(abgeleitet(zurueck), "Probe-7");
    zurueck->Vernichte();
}

TEST_F(PasAuslagerung, HandleMarkedDeletingReadsTheObjectBackWithoutValues)
{
    Fachobjekt* probe = BaueProbe(2);
    PasIdentifizierer h(probe);
    uint64_t const nummer = probe->GibIdentifizierer();
    Verdraenge();
    ASSERT_EQ(P::Resident(h), nullptr);

    PasIdentifizierer loeschend(h);
    P::SetzeLoeschend(loeschend, true);
    EXPECT_EQ(P::Referenziere(loeschend, nullptr, false), nullptr);
    Fachobjekt* zurueck = P::Referenziere(loeschend, nullptr, true);
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->GibIdentifizierer(), nummer);
    EXPECT_EQ(FachobjektZugriff::GibAnzahlWerte(zurueck), 0u);
    EXPECT_EQ(zurueck->GibDatenbestand(), nullptr);
    EXPECT_FALSE(P::IstReferenzgepinnt(zurueck));
    zurueck->Vernichte();
    EXPECT_EQ(static_cast<Fachobjekt*>(h), nullptr);
    form->Vernichte();
    daten->Vernichte();
}

TEST_F(PasAuslagerung, ProxySurvivesTheSwapOutAndReadsTheObjectBack)
{
    Fachobjekt* objekt = Neu(katalog.leer);
    uint64_t const nummer = objekt->GibIdentifizierer();
    objekt->Referenziere();
    objekt->Referenziere();
    PasIdentifizierer h(objekt);
    Verdraenge();
    ASSERT_EQ(P::Resident(h), nullptr);

    auto* vertreter = dynamic_cast<ObjektVertreter*>(VerdilObjekt::SucheIdentifizierer(nummer));
    ASSERT_NE(vertreter, nullptr);
    EXPECT_EQ(vertreter->IstGeladen(), nullptr);
    Fachobjekt* zurueck = *vertreter;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->GibIdentifizierer(), nummer);
    EXPECT_EQ(vertreter->IstGeladen(), zurueck);
    // The references it had before it went out are still counted.
    zurueck->Dereferenziere();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), vertreter);
    zurueck->Dereferenziere();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
    zurueck->Vernichte();
}

TEST_F(PasAuslagerung, DamagedRecordBuildsNoObjectAndLeavesTheEntryOut)
{
    Fachobjekt* a = Neu(katalog.art);
    Wert(a, "Name").Setze<Text>(Text("lang genug für einen Schnitt"));
    Fachobjekt* b = Neu(katalog.art);
    PasIdentifizierer ha(a);
    PasIdentifizierer hb(b);
    Verdraenge();
    ASSERT_EQ(P::Resident(ha), nullptr);
    ASSERT_EQ(P::Resident(hb), nullptr);
    uint64_t const pa = P::GibEintrag(ha).GibPosition();
    uint64_t const pb = P::GibEintrag(hb).GibPosition();
    ASSERT_LT(pa, pb);
    int const fd = P::GibDeskriptor();

    // b first, so that the read handle is open before the file shrinks.
    Fachobjekt* bZurueck = hb;
    ASSERT_NE(bZurueck, nullptr);

    struct Fall {
        char const* name;
        std::function<void()> beschaedige;
        char const* meldung; // null: the record is gone, the handle resolves to nothing
    };
    std::vector<Fall> const faelle = {
        {"Markierung", [&] { ASSERT_EQ(::pwrite(fd, "X", 1, static_cast<off_t>(pa)), 1); },
         "Fehler in Speichermanagement: Fehler beim Laden eines Fachobjekts, Markierung fehlt"},
        {"abgeschnitten",
         [&] {
             ASSERT_EQ(::pwrite(fd, "@", 1, static_cast<off_t>(pa)), 1);
             ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(pa + 50)), 0);
         },
         "Fehler in Speichermanagement: Fehler beim Laden eines Fachobjekts, Datensatz unvollständig"},
        {"hinter dem Ende", [&] { ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(pa)), 0); }, nullptr},
    };
    for (Fall const& f : faelle) {
        f.beschaedige();
        if (f.meldung) {
            try {
                static_cast<void>(static_cast<Fachobjekt*>(ha));
                ADD_FAILURE() << f.name << ": no exception";
            } catch (AbbruchFehler const& e) {
                EXPECT_EQ(e.GibMeldungstext().AlsString(), std::string(f.meldung)) << f.name;
                EXPECT_EQ(static_cast<uint32_t>(e.GibCode()), 0xA0490001u) << f.name;
            }
        } else {
            EXPECT_EQ(static_cast<Fachobjekt*>(ha), nullptr) << f.name;
        }
        EXPECT_EQ(P::Resident(ha), nullptr) << f.name;
        EXPECT_EQ(P::GibEintrag(ha).GibPosition(), pa) << f.name;
    }
    bZurueck->Vernichte();
}

TEST_F(PasAuslagerung, ShutDownRemovesTheObjectFileAndLeavesResidentObjectsAlone)
{
    Fachobjekt* draussen = Neu(katalog.leer);
    PasIdentifizierer hd(draussen);
    Verdraenge();
    ASSERT_EQ(P::Resident(hd), nullptr);
    Fachobjekt* drinnen = Neu(katalog.leer);
    Text const name = P::GibDateiname();
    ASSERT_TRUE(file_exists(name));

    P::Cleanup();
    EXPECT_FALSE(file_exists(name));
    EXPECT_TRUE(VerdilObjekt::IstLebend(drinnen));
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(drinnen) & Fachobjekt::kAusgelagert, 0);
    katalog.fueller.clear();
    // What stayed in memory is still the host's to free. Asking a handle
    // whether its object is resident would fix its page and push others out,
    // so the live ones are picked by address.
    std::set<Fachobjekt*> geblieben(katalog.erzeugt.begin(), katalog.erzeugt.end());
    geblieben.insert(drinnen);
    for (Fachobjekt* f : geblieben)
        if (VerdilObjekt::IstLebend(f))
            f->Vernichte();
}

TEST(PasAuslagerungsprotokoll, StateTrackingFollowsAnObjectByItsNumberAtLevelThousand)
{
    P::Neustart(8);
    PasKatalog katalog;
    katalog.Verdraenge(1);
    // The environment's start reads the level from the configuration; every
    // new handle copies it.
    Umgebung::m_nPasLevel = 1000;
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(katalog.leer);
    uint64_t const nummer = objekt->GibIdentifizierer();
    PasIdentifizierer h(objekt);
    EXPECT_EQ(P::GibStatus(nummer), pas_neu);
    katalog.Verdraenge(kSeiten);
    ASSERT_EQ(P::Resident(h), nullptr);
    EXPECT_EQ(P::GibStatus(nummer), pas_ausgelagert);

    // Objects made now may well take up the memory of the swapped-out one:
    // each has a state of its own, and the swapped-out one keeps its.
    std::vector<Fachobjekt*> neue;
    for (int i = 0; i < 339; ++i) {
        neue.push_back(FachobjektZugriff::Erzeuge(katalog.leer));
        EXPECT_EQ(P::GibStatus(neue.back()->GibIdentifizierer()), pas_neu);
    }
    EXPECT_EQ(P::GibStatus(nummer), pas_ausgelagert);

    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(P::GibStatus(nummer), pas_geladen);
    zurueck->Vernichte();
    EXPECT_EQ(P::GibStatus(nummer), pas_vernichtet);
    for (Fachobjekt* o : neue) {
        EXPECT_EQ(P::GibStatus(o->GibIdentifizierer()), pas_neu);
        o->Vernichte();
    }

    Umgebung::m_nPasLevel = 0;
    Fachobjekt* ohne = FachobjektZugriff::Erzeuge(katalog.leer);
    EXPECT_EQ(P::GibStatus(ohne->GibIdentifizierer()), pas_unbekannt);
    ohne->Vernichte();
}

// ------------------------------------------------------------ value records

TEST_F(PasAuslagerung, ValueRecordsDecodeAsTheFileLayoutSays)
{
    struct Fall {
        char const* name;
        std::string satz;
        std::function<void(AnyWert const&)> pruefe;
        bool gepinnt;
    };
    std::vector<Fall> const faelle = {
        {"bool: only '1' is true", Satz(3, typ_boolean, agg_liste, {"1", "0", "x", "1"}),
         [](AnyWert const& w) {
             EXPECT_EQ(Schalter(w), (std::vector<bool>{true, false, false, true}));
         },
         false},
        {"single reference 0 is empty", Satz(7, typ_fachobjekt, agg_ohne, {Wort64(0)}),
         [](AnyWert const& w) { EXPECT_TRUE(w.IstUnbelegt()); }, false},
        {"single reference keeps its flag byte",
         Satz(7, typ_fachobjekt, agg_ohne, {Wort64(P::Identifizierer(4, 9, 0x10))}),
         [](AnyWert const& w) {
             EXPECT_EQ(Kennungen(w), std::vector<uint64_t>{P::Identifizierer(4, 9, 0x10)});
         },
         false},
        {"eight references do not pin", Satz(8, typ_fachobjekt, agg_menge, Referenzen(8)),
         [](AnyWert const& w) { EXPECT_EQ(w.GibAnzahl(), 8u); }, false},
        {"nine references pin", Satz(9, typ_fachobjekt, agg_liste, Referenzen(9)),
         [](AnyWert const& w) { EXPECT_EQ(w.GibAnzahl(), 9u); }, true},
        {"a type without encoding comes back empty", Satz(2, 30, agg_ohne, {}),
         [](AnyWert const& w) { EXPECT_TRUE(w.IstUnbelegt()); }, false},
    };
    for (Fall const& f : faelle) {
        Fachobjekt* objekt = Neu(katalog.leer);
        // A second record behind shows that the first consumed exactly its bytes.
        std::string const bytes = f.satz + Satz(1, typ_integer, agg_ohne, {std::string("\x2A\0\0\0", 4)});
        FachobjektZugriff::LegeWerteAn(objekt, 2);
        P::LiesWerte(objekt, 2, bytes);
        WertType const* saetze = FachobjektZugriff::GibWerte(objekt);
        SCOPED_TRACE(f.name);
        f.pruefe(saetze[0].Inhalt());
        EXPECT_EQ(saetze[0].m_cZustand, '1');
        EXPECT_EQ(saetze[1].m_nIndex, 1u);
        EXPECT_EQ(saetze[1].Inhalt().Gib<int>(), 42);
        EXPECT_EQ(P::IstReferenzgepinnt(objekt), f.gepinnt);
        objekt->Vernichte();
        EXPECT_FALSE(P::IstReferenzgepinnt(objekt));
    }
}

namespace {

// An object that read back one list of that many references.
Fachobjekt* MitReferenzen(Objektart const* art, unsigned int referenzen)
{
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(art);
    FachobjektZugriff::LegeWerteAn(objekt, 1);
    P::LiesWerte(objekt, 1, Satz(0, typ_fachobjekt, agg_liste, Referenzen(referenzen)));
    return objekt;
}

} // namespace

TEST_F(PasAuslagerung, ReferencePinsKeepTheObjectsWithTheMostReferences)
{
    auto lies = [&](unsigned int referenzen) { return MitReferenzen(katalog.leer, referenzen); };
    std::vector<Fachobjekt*> neun;
    for (int i = 0; i < 20; ++i)
        neun.push_back(lies(9));
    EXPECT_EQ(P::GibReferenzpins(), 20u);

    // A full set whose smallest count is not below the new one takes nothing.
    Fachobjekt* nochNeun = lies(9);
    EXPECT_FALSE(P::IstReferenzgepinnt(nochNeun));
    // A larger count joins; beyond 20 entries it pushes out the smallest.
    Fachobjekt* zehn = lies(10);
    EXPECT_TRUE(P::IstReferenzgepinnt(zehn));
    EXPECT_EQ(P::GibReferenzpins(), 21u);
    Fachobjekt* elf = lies(11);
    EXPECT_TRUE(P::IstReferenzgepinnt(elf));
    EXPECT_EQ(P::GibReferenzpins(), 21u);
    std::size_t verdraengt = 0;
    for (Fachobjekt* o : neun)
        verdraengt += !P::IstReferenzgepinnt(o);
    EXPECT_EQ(verdraengt, 1u);
    // A pin that went is released.
    for (Fachobjekt* o : neun)
        EXPECT_EQ(o->IstFixiert(), P::IstReferenzgepinnt(o));

    // Beyond 100 references an object always gets an entry.
    Fachobjekt* viele = lies(101);
    EXPECT_TRUE(P::IstReferenzgepinnt(viele));

    for (Fachobjekt* o : neun)
        o->Vernichte();
    for (Fachobjekt* o : {nochNeun, zehn, elf, viele})
        o->Vernichte();
    EXPECT_EQ(P::GibReferenzpins(), 0u);
}

TEST_F(PasAuslagerung, ShutDownGivesUpEveryReferencePinAlsoAfterOneThatIsGone)
{
    Fachobjekt* erstes = MitReferenzen(katalog.leer, 9);
    Fachobjekt* zweites = MitReferenzen(katalog.leer, 9);
    ASSERT_TRUE(P::IstReferenzgepinnt(erstes));
    ASSERT_TRUE(P::IstReferenzgepinnt(zweites));
    // The first lost its pin behind the store's back: giving it up fails with
    // the kernel's own refusal, which ends nothing but that one release.
    FachobjektZugriff::SetzePins(erstes, 0);
    katalog.GibFuellerFrei();

    P::Cleanup();
    EXPECT_EQ(P::GibReferenzpins(), 0u);
    EXPECT_FALSE(zweites->IstFixiert());
    EXPECT_EQ(FachobjektZugriff::GibPins(zweites), 0u);
    erstes->Vernichte();
    zweites->Vernichte();
}

TEST_F(PasAuslagerung, UserAttributeAndForeignLinksComeBackWithTheObject)
{
    Fachobjekt* objekt = Neu(katalog.art);
    PasIdentifizierer h(objekt);
    for (unsigned int index : {0xFFFDu, 0xFFFEu}) {
        bool angelegt = false;
        unsigned int const position = FachobjektZugriff::GibWert(objekt, nullptr, index, true, angelegt);
        WertType& satz = FachobjektZugriff::GibWerte(objekt)[position];
        Menge<unsigned long long> werte;
        werte.insert(index - 0xFFF0u);
        satz.Inhalt().Setze(werte);
        satz.m_nIndex = static_cast<uint16_t>(index);
        satz.m_cZustand = WertType::kMitWert;
    }

    Verdraenge();
    ASSERT_EQ(P::Resident(h), nullptr);
    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    for (unsigned int index : {0xFFFDu, 0xFFFEu}) {
        AnyWert const* wert = FachobjektZugriff::Suche(zurueck, index);
        ASSERT_NE(wert, nullptr) << index;
        Menge<unsigned long long> const werte = wert->Gib<Menge<unsigned long long>>();
        ASSERT_EQ(werte.size(), 1u) << index;
        EXPECT_EQ(*werte.begin(), index - 0xFFF0u);
    }
    zurueck->Vernichte();
}
