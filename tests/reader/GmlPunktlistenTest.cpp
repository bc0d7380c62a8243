// A curve whose posList repeats one position many times over: the direct
// derivation leaves such a list to the objects' way, which makes a point, a
// segment and (with worker threads) a position object per position. The load
// must hold those objects safely while the page store swaps others out, and
// must stay linear in the positions, on the loading thread, on workers and
// when everything is left to the repair at the end. Each load runs in a child
// process under limits of its own.

#include "Umgebung.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Grenzlauf.h"
#include "support/PasPruefer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

// One Abschnitt whose line holds the position "1.5 1.5" that many times.
std::string WiederholtePositionen(int anzahl)
{
    std::string lage;
    lage.reserve(static_cast<std::size_t>(anzahl) * 8);
    for (int i = 0; i < anzahl; ++i)
        lage += i == 0 ? "1.5 1.5" : " 1.5 1.5";
    return VerdilTest::UmlDokument(
        19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
        "<gml:featureMember><Abschnitt gml:id=\"a1\"><Liniengeometrie><gml:Curve gml:id=\"c1\" "
        "srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment><gml:posList srsDimension=\"2\">" +
            lage + "</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve></Liniengeometrie>"
                   "</Abschnitt></gml:featureMember>\n");
}

struct Ladeweg {
    char const* was;
    unsigned threads;
    bool amEnde; // every geometry object kept for the repair at the end
};
Ladeweg const kWege[] = {{"threads off", 0, false}, {"four threads", 4, false}, {"at the end", 0, true}};

class GmlPunktlistenTest : public VerdilTest::Leserfixture {
protected:
    // The dump of the load, empty after a failure. With rahmen, in a store
    // started anew with a pool of that many frames (a pool that grew keeps
    // its frames); only in a child, whose objects end with it.
    std::vector<std::string> Abzug(std::string const& dokument, Ladeweg const& weg, unsigned rahmen)
    {
        if (rahmen != 0)
            PasIdentifiziererZugriff::Neustart(rahmen);
        Umgebung::m_nNumThreads = weg.threads;
        Leser(dokument);
        P::Fadenweise(*m_Leser, weg.threads != 0);
        if (weg.amEnde)
            m_Leser->Transformiere(krs_ETRS89_UTM32);
        Datenbestand* bestand = Lade();
        std::vector<std::string> abzug;
        if (bestand != nullptr && m_Leser->GibLadefehler().AlsString().empty())
            abzug = VerdilTest::Bestandsabzug(bestand);
        m_Bestand.reset();
        return abzug;
    }
};

} // namespace

TEST_F(GmlPunktlistenTest, TheObjectsOfALongListSurviveTheirSwapOut)
{
    // A pool of nine frames holds some three thousand objects: most of the
    // list's points, segments and positions are swapped out while it is read.
    std::string const dokument = WiederholtePositionen(20000);
    for (Ladeweg const& weg : kWege) {
        SCOPED_TRACE(weg.was);
        VerdilTest::Kindergebnis const ergebnis = VerdilTest::ImKind({120, 300, 4096}, [&] {
            std::vector<std::string> const soll = Abzug(dokument, weg, 0);
            if (soll.size() != 1 || soll.front().find("Liniengeometrie=") == std::string::npos)
                return 1;
            return Abzug(dokument, weg, 9) == soll ? 0 : 2;
        });
        EXPECT_TRUE(ergebnis.Gut()) << ergebnis.Beschreibung()
                                    << " (1: no line without a limited pool, 2: another dataset with it)";
    }
}

TEST_F(GmlPunktlistenTest, ALongListLoadsInLinearTime)
{
    if (VerdilTest::kSanitizerBau)
        GTEST_SKIP() << "the time bound holds for builds without a sanitizer";
    // 140,000 positions take two to four seconds; a quadratic step in the
    // clean-up of their objects takes five times as long and more.
    std::string const dokument = WiederholtePositionen(140000);
    for (Ladeweg const& weg : kWege) {
        SCOPED_TRACE(weg.was);
        VerdilTest::Kindergebnis const ergebnis = VerdilTest::ImKind({12, 120, 4096}, [&] {
            std::vector<std::string> const abzug = Abzug(dokument, weg, 0);
            return abzug.size() == 1 && abzug.front().find("Liniengeometrie=") != std::string::npos ? 0 : 1;
        });
        EXPECT_TRUE(ergebnis.Gut()) << ergebnis.Beschreibung();
    }
}
