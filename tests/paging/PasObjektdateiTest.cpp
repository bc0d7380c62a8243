// The object file as the store keeps it: the length it holds for the file, and
// records of every size written out under a tiny pool and read back equal.

#include "support/Dateigroessengrenze.h"
#include "support/PasPruefer.h"

#include "AnyType.h"
#include "Objekthalter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using P = PasIdentifiziererZugriff;

namespace {

uint64_t DateigroesseAufPlatte()
{
    struct stat info;
    if (::fstat(P::GibDeskriptor(), &info) != 0)
        return ~0ull;
    return static_cast<uint64_t>(info.st_size);
}

std::string Muster(std::size_t laenge)
{
    std::string text(laenge, '\0');
    for (std::size_t i = 0; i < laenge; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

Fachobjekt* MitNamen(PasKatalog& katalog, std::string const& name)
{
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(katalog.art);
    FachobjektZugriff::GibSatz(objekt, "Name").Inhalt().Setze<Text>(Text(name));
    return objekt;
}

std::string GibName(Fachobjekt* objekt)
{
    return FachobjektZugriff::GibSatz(objekt, "Name").Inhalt().Gib<Text>().AlsString();
}

} // namespace

TEST(PasObjektdatei, KeptLengthFollowsEveryWriteAndStartsAgainAfterReopen)
{
    uint64_t ersteLaenge = 0;
    {
        P::Neustart(8);
        PasKatalog katalog;
        katalog.Verdraenge(1);
        PasIdentifizierer h(MitNamen(katalog, Muster(5000)));
        katalog.Verdraenge(12);
        ASSERT_EQ(P::Resident(h), nullptr);
        ersteLaenge = P::Verzeichnis().m_nDateilaenge;
        EXPECT_GT(ersteLaenge, 5000u);
        EXPECT_EQ(ersteLaenge, DateigroesseAufPlatte());

        // Reading back writes nothing; the next swap-outs extend the file.
        Fachobjekt* zurueck = h;
        ASSERT_NE(zurueck, nullptr);
        EXPECT_EQ(GibName(zurueck), Muster(5000));
        EXPECT_EQ(P::Verzeichnis().m_nDateilaenge, ersteLaenge);
        zurueck->Vernichte();
        PasIdentifizierer weiterer(MitNamen(katalog, Muster(300)));
        katalog.Verdraenge(12);
        ASSERT_EQ(P::Resident(weiterer), nullptr);
        EXPECT_GT(P::Verzeichnis().m_nDateilaenge, ersteLaenge);
        EXPECT_EQ(P::Verzeichnis().m_nDateilaenge, DateigroesseAufPlatte());
        EXPECT_LT(P::GibEintrag(weiterer).GibPosition(), P::Verzeichnis().m_nDateilaenge);
    }

    // A new store empties the file and counts from its start.
    P::Neustart(8);
    EXPECT_EQ(P::Verzeichnis().m_nDateilaenge, 0u);
    PasKatalog katalog;
    katalog.Verdraenge(1);
    PasIdentifizierer h(MitNamen(katalog, Muster(10)));
    katalog.Verdraenge(12);
    ASSERT_EQ(P::Resident(h), nullptr);
    uint64_t const neu = P::Verzeichnis().m_nDateilaenge;
    EXPECT_GT(neu, 0u);
    EXPECT_EQ(neu, DateigroesseAufPlatte());
    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(GibName(zurueck), Muster(10));
    zurueck->Vernichte();
    katalog.GibFuellerFrei();
    P::Cleanup();
    EXPECT_EQ(P::Verzeichnis().m_nDateilaenge, 0u);
}

// Sizes of the name around the read-ahead piece and the page size, so that a
// record starts, ends or crosses there; 0 writes no value at all.
TEST(PasObjektdatei, RecordsOfEverySizeComeBackEqualUnderATinyPool)
{
    std::vector<std::size_t> const laengen = {0,    1,    100,  4000, 4050, 4095, 4096,
                                              4097, 8191, 8192, 8193, 12289, 70000, 3};
    P::Neustart(8);
    PasKatalog katalog;
    katalog.Verdraenge(1);
    std::vector<PasIdentifizierer> handles;
    for (std::size_t laenge : laengen)
        handles.emplace_back(MitNamen(katalog, Muster(laenge)));
    katalog.Verdraenge(12);

    // Back to front, so that no read follows the one before it in the file;
    // each object goes out again before the next comes back.
    for (std::size_t i = laengen.size(); i-- > 0;) {
        SCOPED_TRACE(laengen[i]);
        ASSERT_EQ(P::Resident(handles[i]), nullptr);
        Fachobjekt* zurueck = handles[i];
        ASSERT_NE(zurueck, nullptr);
        EXPECT_EQ(GibName(zurueck), Muster(laengen[i]));
        zurueck->Vernichte();
        katalog.Verdraenge(12);
        EXPECT_EQ(P::Verzeichnis().m_nDateilaenge, DateigroesseAufPlatte());
    }
    katalog.GibFuellerFrei();
    P::Cleanup();
}

// The records of the objects leaving with one page are written in one piece,
// side by side; when the file takes less, no object of the page leaves and no
// entry changes, and the next swap-out writes them all.
TEST(PasObjektdatei, RecordsOfAPageGoInOnePieceOrTheWholePageStays)
{
    P::Neustart(8);
    PasKatalog katalog;
    katalog.Verdraenge(1);
    // One page of objects whose records together need far more than the page
    // file will.
    std::vector<PasIdentifizierer> handles;
    std::vector<std::size_t> laengen; // name and id text
    for (unsigned int i = 0; i < 339; ++i) {
        Fachobjekt* o = MitNamen(katalog, Muster(1000 + i));
        handles.emplace_back(o);
        laengen.push_back(1000 + i + o->GibObjektId().size());
    }
    ASSERT_EQ(P::Verzeichnis().m_nDateilaenge, 0u);

    {
        Verdil::Test::Dateigroessengrenze grenze(200 * 1024);
        EXPECT_THROW(katalog.Verdraenge(12), AbbruchFehler);
    }
    EXPECT_EQ(P::Verzeichnis().m_nDateilaenge, 0u);
    for (PasIdentifizierer const& h : handles) {
        ASSERT_NE(P::Resident(h), nullptr);
        ASSERT_EQ(P::GibEintrag(h).GibPosition(), PasEntry::kNieGeschrieben);
    }

    katalog.Verdraenge(12);
    std::vector<uint64_t> positionen;
    for (PasIdentifizierer const& h : handles) {
        ASSERT_EQ(P::Resident(h), nullptr);
        positionen.push_back(P::GibEintrag(h).GibPosition());
    }
    // Each record follows the one before; what is not name or id is the same in all.
    uint64_t const fest = positionen[1] - positionen[0] - laengen[0];
    for (std::size_t i = 1; i + 1 < positionen.size(); ++i)
        ASSERT_EQ(positionen[i + 1] - positionen[i], fest + laengen[i]) << i;
    for (std::size_t i = 0; i < handles.size(); i += 50) {
        Fachobjekt* zurueck = handles[i];
        ASSERT_NE(zurueck, nullptr);
        EXPECT_EQ(GibName(zurueck), Muster(1000 + i));
        zurueck->Vernichte();
    }
    katalog.GibFuellerFrei();
    P::Cleanup();
}

// Objects changed and swapped out over and over: each new record takes the
// room of records replaced before, so that the file stays near the size of one
// round instead of growing with each, and every object reads back as it was
// last written. Names of lengths that change from round to round, so that
// records fit rooms left by others, take part of one, or need a new one.
TEST(PasObjektdatei, ObjectsChangedOverAndOverReuseTheRoomOfTheirOldRecords)
{
    constexpr unsigned int kObjekte = 12 * 339; // more pages than the pool holds
    constexpr unsigned int kRunden = 20;
    auto name = [](unsigned int runde, unsigned int i) {
        return std::to_string(runde) + "/" + std::to_string(i) + Muster((i * 7 + runde * 13) % 90);
    };
    P::Neustart(8);
    PasKatalog katalog;
    katalog.Verdraenge(1);
    std::vector<PasIdentifizierer> handles;
    for (unsigned int i = 0; i < kObjekte; ++i)
        handles.emplace_back(MitNamen(katalog, name(0, i)));
    uint64_t ersteRunde = 0;
    for (unsigned int runde = 1; runde <= kRunden; ++runde) {
        // The walk itself swaps out what it changed further back.
        for (unsigned int i = 0; i < kObjekte; ++i) {
            Fachobjekt* objekt = handles[i];
            ASSERT_NE(objekt, nullptr) << runde << " " << i;
            ASSERT_EQ(GibName(objekt), name(runde - 1, i)) << runde << " " << i;
            std::unique_ptr<AnyType, Vernichter> wert(AnyType::Erzeuge<Text>(Text(name(runde, i))));
            objekt->Setze(Text("Name"), wert.get());
        }
        if (runde == 1)
            ersteRunde = P::Verzeichnis().m_nDateilaenge;
    }
    EXPECT_GT(ersteRunde, uint64_t{kObjekte} * 50);
    EXPECT_LT(P::Verzeichnis().m_nDateilaenge, 2 * ersteRunde) << "after the first round: " << ersteRunde;
    EXPECT_EQ(P::Verzeichnis().m_nDateilaenge, DateigroesseAufPlatte());
    for (unsigned int i = 0; i < kObjekte; ++i) {
        Fachobjekt* objekt = handles[i];
        ASSERT_NE(objekt, nullptr) << i;
        EXPECT_EQ(GibName(objekt), name(kRunden, i)) << i;
        objekt->Vernichte();
    }
    katalog.GibFuellerFrei();
    P::Cleanup();
}
