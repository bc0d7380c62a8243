// Every road of the kernel with a page pool of eight and of nine frames, with
// threads off and four, gives what it gives with an unbounded pool: each
// sample version made large enough that its objects leave memory many times,
// taken down every road by a host process of its own (verdil_seitenpoolstrassen),
// whose outputs are compared with the unbounded run's regardless of order.

#include "support/Dokumentvergleich.h"
#include "support/Dokumentvervielfachung.h"
#include "support/Katalogpfade.h"
#include "support/Kindprozess.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

// A namespace of its own: the area's test sources compile several to a unit.
namespace SeitenpoolStrassen {

namespace fs = std::filesystem;
using Verdil::Testhilfe::Kindergebnis;
using Verdil::Testhilfe::StarteProgramm;

std::string Lies(fs::path const& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

std::string Strassenhelfer()
{
    return (fs::canonical("/proc/self/exe").parent_path() / "verdil_seitenpoolstrassen").string();
}

// A 2.019 document of the given members, with the sample's header.
std::string Uml2019(std::string const& mitglieder)
{
    std::string const muster = Lies(fs::path(Verdil::Testhilfe::kBeispieldaten) / "netz-2019.xml");
    std::size_t const anfang = muster.find("<gml:featureMember");
    return muster.substr(0, anfang) + mitglieder + muster.substr(muster.rfind("</"));
}

// Curves of arcs and splines, which the object file must keep as they are.
std::string Kurven(int anzahl)
{
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        std::string const n = std::to_string(i);
        text += "<gml:featureMember><UML_Geometrietest gml:id=\"g" + n + "\"><Kurve><gml:Curve gml:id=\"c" + n +
                "\" srsName=\"EPSG:25832\"><gml:segments><gml:Arc><gml:posList srsDimension=\"2\">0 0 5 5 10 " + n +
                "</gml:posList></gml:Arc><gml:CubicSpline><gml:posList srsDimension=\"2\">10 " + n +
                " 12 3 15 1</gml:posList><gml:vectorAtStart>1 0</gml:vectorAtStart><gml:vectorAtEnd>1 0"
                "</gml:vectorAtEnd></gml:CubicSpline></gml:segments></gml:Curve></Kurve></UML_Geometrietest>"
                "</gml:featureMember>\n";
    }
    return Uml2019(text);
}

// Members whose point geometries all claim one identifier: the load's
// geometry clean-up follows them from member to member.
std::string WiederholteGeometrieIds(int anzahl)
{
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        std::string const n = std::to_string(i), m = std::to_string(i + 1);
        text += "<gml:featureMember><UML_Geometrietest gml:id=\"g" + n +
                "\"><Kurve><gml:Curve gml:id=\"c1\" srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment>"
                "<gml:posList srsDimension=\"2\">" + n + " 0 " + m + " 1</gml:posList></gml:LineStringSegment>"
                "</gml:segments></gml:Curve></Kurve><Punkt><gml:Point gml:id=\"p1\" srsName=\"EPSG:25832\">"
                "<gml:pos>" + n + " 5</gml:pos></gml:Point></Punkt></UML_Geometrietest></gml:featureMember>\n";
    }
    return Uml2019(text);
}

struct Dokument {
    char const* name;
    std::string text;
    // Threads make objects in no fixed order, which the 1.009 sample's area
    // follows: its rings say not which is outer, and the rule takes them in
    // the order of their object numbers.
    bool nurOhneFaeden = false;
};

// Each sample of a version, copied until a pool of eight frames (some 2,700
// objects) holds far less than the roads keep.
std::vector<Dokument> Dokumente()
{
    fs::path const beispiele(Verdil::Testhilfe::kBeispieldokumente);
    auto kopien = [](fs::path const& pfad, int n) { return VerdilTest::Vervielfacht(Lies(pfad), n); };
    return {
        {"2019", kopien(fs::path(Verdil::Testhilfe::kBeispieldaten) / "netz-2019.xml", 250)},
        {"2019-ungueltig", kopien(beispiele / "netz-2019-ungueltig.xml", 200)},
        {"2016", kopien(beispiele / "netz-2016.xml", 1000)},
        {"1015", kopien(beispiele / "netz-1015.xml", 300)},
        {"1009", kopien(beispiele / "netz-1009.xml", 100), true},
        {"1008", kopien(beispiele / "test.xml", 250)},
        {"kurven", Kurven(1500)},
        {"geometrie-ids", WiederholteGeometrieIds(400)},
    };
}

// ------------------------------------------------------------ comparison

using VerdilTest::Elemente;
using VerdilTest::Unterschied;

// The files of a run, the scratch files of the roads (the stored CTE file and
// database, compared through their read-backs) and the swap count left out.
std::vector<std::string> Ergebnisse(fs::path const& ordner)
{
    std::vector<std::string> namen;
    for (fs::directory_entry const& e : fs::directory_iterator(ordner)) {
        std::string const name = e.path().filename().string();
        if (name != "bestand.cte" && name != "bestand.sqlite" && name != "auslagerungen.txt" &&
            name.find("-journal") == std::string::npos)
            namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

struct Lauf {
    std::string dokument;
    unsigned pool;
    unsigned threads;
    fs::path ordner;
    Kindergebnis ergebnis;
};

// The runs, a few at a time: each one a process.
void Fuehre(std::vector<Lauf>& laeufe, std::string const& helfer)
{
    std::atomic<std::size_t> naechster{0};
    unsigned const parallel = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> arbeiter;
    for (unsigned t = 0; t < parallel; ++t)
        arbeiter.emplace_back([&] {
            for (std::size_t i = naechster++; i < laeufe.size(); i = naechster++) {
                Lauf& l = laeufe[i];
                fs::create_directories(l.ordner);
                l.ergebnis = StarteProgramm({helfer, std::to_string(l.pool), std::to_string(l.threads),
                                             l.ordner.string(), l.dokument},
                                            {}, 900);
            }
        });
    for (std::thread& t : arbeiter)
        t.join();
}

TEST(SeitenpoolStrassen, EveryRoadOnASmallPoolGivesWhatItGivesOnAnUnboundedOne)
{
    std::string const helfer = Strassenhelfer();
    ASSERT_TRUE(fs::exists(helfer)) << helfer;
    Verdil::Testhilfe::Ordner ordner;
    struct Fall {
        unsigned pool, threads;
    };
    Fall const faelle[] = {{0, 0}, {8, 0}, {9, 0}, {8, 4}, {9, 4}};
    std::vector<Dokument> const dokumente = Dokumente();
    std::vector<Lauf> laeufe;
    // Where each document's runs begin; the first of them is the unbounded one.
    std::vector<std::size_t> anfaenge;
    for (Dokument const& d : dokumente) {
        ASSERT_FALSE(d.text.empty()) << d.name;
        std::string const pfad = ordner.Schreibe(std::string(d.name) + ".xml", d.text);
        anfaenge.push_back(laeufe.size());
        for (Fall const& f : faelle)
            if (!d.nurOhneFaeden || f.threads == 0)
                laeufe.push_back({pfad, f.pool, f.threads,
                                  fs::path(ordner.Pfad()) / (std::string(d.name) + "-" + std::to_string(f.pool) +
                                                             "-" + std::to_string(f.threads)),
                                  {}});
    }
    anfaenge.push_back(laeufe.size());
    Fuehre(laeufe, helfer);

    for (std::size_t d = 0; d + 1 < anfaenge.size(); ++d) {
        Lauf const& soll = laeufe[anfaenge[d]];
        SCOPED_TRACE(soll.dokument);
        ASSERT_TRUE(soll.ergebnis.Gelungen()) << soll.ergebnis.Beschreibung();
        std::vector<std::string> const namen = Ergebnisse(soll.ordner);
        ASSERT_GT(namen.size(), 30u) << "every road leaves its files";
        for (std::size_t k = anfaenge[d] + 1; k < anfaenge[d + 1]; ++k) {
            Lauf const& ist = laeufe[k];
            SCOPED_TRACE("pool " + std::to_string(ist.pool) + ", threads " + std::to_string(ist.threads));
            ASSERT_TRUE(ist.ergebnis.Gelungen()) << ist.ergebnis.Beschreibung();
            // Objects went out of memory all the time.
            EXPECT_GT(std::stoull("0" + Lies(ist.ordner / "auslagerungen.txt")), 10000u);
            EXPECT_EQ(Ergebnisse(ist.ordner), namen);
            for (std::string const& name : namen) {
                std::string const a = Lies(soll.ordner / name), b = Lies(ist.ordner / name);
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0) {
                    std::map<std::string, int> const x = Elemente(a), y = Elemente(b);
                    EXPECT_TRUE(x == y) << name << ": " << Unterschied(x, y, "unbounded", "small pool");
                } else {
                    EXPECT_EQ(a, b) << name;
                }
            }
        }
    }
}

} // namespace SeitenpoolStrassen
