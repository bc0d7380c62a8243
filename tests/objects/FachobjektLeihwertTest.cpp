// A relation value a domain object lends, read while the page store reads its
// targets back (pool of 8 frames, releases poisoned, in the test's own process,
// whose page store a child would share): turning it into text,
// copying its objects into an array and looking for one of them each make the
// store hand out one target after another, and each keeps the lending object,
// and with it the value being read, in memory meanwhile. The targets lie on
// pages of their own, and the object holds too few of them for the store to keep
// it for its references.

#include "support/Kindprozess.h"
#include "support/PasIdentifiziererZugriff.h"

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Freigabegift.h"
#include "paging/PasVerweis.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

constexpr int kZiele = 8;

class FachobjektLeihwert : public ::testing::Test {
protected:
    void SetUp() override
    {
        Umgebung::Objekt();
        m_nPoolVorher = Umgebung::m_nPagePoolSize;
        m_nStufeVorher = Umgebung::m_nPasLevel;
        PasIdentifiziererZugriff::Neustart(8, kStufeFreigabegift);
        m_Version.reset(Version::Erzeuge(2, 19, 0));
        m_Bestand.reset(Datenbestand::Erzeuge(m_Version.get()));
        Objektart const* ziel = Objektart::Gib(Text("Wertetest_Ziel"), m_Version.get());
        VerdilTest::Halter<AnyType> menge(AnyType::Erzeuge(false));
        VerdilTest::Halter<AnyType> liste(AnyType::Erzeuge(true));
        for (int i = 0; i < kZiele; ++i) {
            for (int k = 0; k < 400; ++k)
                m_Bestand->FuegeHinzu(ziel);
            Fachobjekt* z = m_Bestand->FuegeHinzu(ziel);
            menge->FuegeHinzu<Fachobjekt*>(z);
            m_vZiele.emplace_back(z);
        }
        Objektart const* sortierziel = Objektart::Gib(Text("Sortierziel"), m_Version.get());
        for (int i = 0; i < kZiele; ++i) {
            for (int k = 0; k < 400; ++k)
                m_Bestand->FuegeHinzu(ziel);
            liste->FuegeHinzu<Fachobjekt*>(m_Bestand->FuegeHinzu(sortierziel));
        }
        for (int k = 0; k < 400; ++k)
            m_Bestand->FuegeHinzu(ziel);
        Fachobjekt* eigner = m_Bestand->FuegeHinzu(Objektart::Gib(Text("Wertetest"), m_Version.get()));
        eigner->Setze(Text("r"), menge.get());
        eigner->Setze(Text("Sortiert"), liste.get());
        m_Eigner = PasIdentifizierer(eigner);
        // Enough new objects that everything above left memory.
        for (int k = 0; k < 3000; ++k)
            m_Bestand->FuegeHinzu(ziel);
    }
    void TearDown() override
    {
        m_Bestand.reset();
        m_Version.reset();
        PasIdentifiziererZugriff::Neustart(m_nPoolVorher, m_nStufeVorher);
    }

    // Runs the read on the value the object lends, read back, after vorher, with
    // the process's memory bounded (reading a freed container may grow without
    // end): its report, or what it threw; "ausgelagert " in front when objects
    // left memory meanwhile.
    std::string Lies(char const* name, std::function<std::string(AnyType const&)> const& lesen,
                     std::function<void()> const& vorher = [] {})
    {
        Testhilfe::Speichergrenze grenze(128);
        try {
            vorher();
            EXPECT_EQ(PasIdentifiziererZugriff::Resident(m_Eigner), nullptr) << "the object was swapped out";
            Fachobjekt* eigner = m_Eigner;
            AnyType const* wert = eigner->Gib(Text(name));
            uint64_t const ausgelagert = GibPasAuslagerungen();
            std::string const bericht = lesen(*wert);
            return std::string(GibPasAuslagerungen() > ausgelagert ? "ausgelagert " : "") + bericht + " " +
                std::to_string(wert->GibAnzahl());
        } catch (std::exception const& e) {
            return std::string("Ausnahme: ") + e.what();
        }
    }

    VerdilTest::Halter<Version> m_Version;
    VerdilTest::Halter<Datenbestand> m_Bestand;
    PasIdentifizierer m_Eigner;
    std::vector<PasIdentifizierer> m_vZiele;
    unsigned m_nPoolVorher = 0;
    int m_nStufeVorher = 0;
};

TEST_F(FachobjektLeihwert, TurningItIntoTextKeepsTheLendingObject)
{
    EXPECT_EQ(Lies("r",
                   [](AnyType const& wert) {
                       std::string const text = wert.GibText().AlsString();
                       return text.substr(0, 16) + " " + std::to_string(std::count(text.begin(), text.end(), ','));
                   }),
              "ausgelagert FachobjektMenge[ 7 8");
}

TEST_F(FachobjektLeihwert, AnArrayOfItsObjectsKeepsTheLendingObject)
{
    EXPECT_EQ(Lies("Sortiert",
                   [](AnyType const& wert) {
                       std::vector<Fachobjekt*> objekte(wert.GibAnzahl());
                       wert.GibAlle<Fachobjekt*>(objekte.data());
                       return std::to_string(std::count(objekte.begin(), objekte.end(), nullptr));
                   }),
              "ausgelagert 0 8");
}

TEST_F(FachobjektLeihwert, LookingForOneOfItsObjectsKeepsTheLendingObject)
{
    // The last target in the set's order, which every other is read back
    // before; held as a host holds what it compares.
    Fachobjekt* letztes = nullptr;
    std::unique_ptr<FixMe> halt;
    EXPECT_EQ(Lies(
                  "r", [&](AnyType const& wert) { return std::to_string(wert.IstEnthalten<Fachobjekt*>(letztes)); },
                  [&] {
                      letztes = m_vZiele.back();
                      halt = std::make_unique<FixMe>(letztes);
                  }),
              "ausgelagert 1 8");
}

} // namespace
