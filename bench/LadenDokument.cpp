/*
 * Generates the XML documents for the loading benchmarks and returns their paths. Each generator
 * derives a file name from its input and returns at once if that file exists. Otherwise it writes
 * under a name of its own process and renames the file after closing it, so the final name does
 * not appear while writing is still going on. The name is the only key of this cache: changed
 * content needs a changed name, or folders already filled keep serving the old document.
 */
#include "LadenDokument.h"

#include "support/Beispielvervielfachung.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace VerdilBench {

namespace {

// The name a document is written under before it takes its own: one of its own
// per process, so that two tools making the same document do not write into
// each other's file (the later rename wins, with the same content).
std::string Neu(std::string const& datei)
{
    // Called once to open the file and again to rename it, so it must give the same result both
    // times within a process.
    return datei + ".neu." + std::to_string(::getpid());
}

} // namespace

std::string Ablage()
{
    char const* gesetzt = std::getenv("VERDIL_BENCHABLAGE");
    // A variable that is set but empty counts as not set, and the folder compiled in is used.
    std::string const ordner = gesetzt != nullptr && *gesetzt != '\0' ? gesetzt : VERDIL_BENCHABLAGE;
    std::filesystem::create_directories(ordner);
    return ordner;
}

std::string LadenDokument(int mitglieder)
{
    // Only the count of 200,000 has a name without a number; 1,000 members, for instance, give a
    // name ending in "2019b-1000.xml".
    std::string const name = mitglieder == 200000
                                 ? std::string("verdil-bench-laden-vergleich-2019b.xml")
                                 : "verdil-bench-laden-vergleich-2019b-" + std::to_string(mitglieder) + ".xml";
    std::string const datei = (std::filesystem::path(Ablage()) / name).string();
    if (std::filesystem::exists(datei))
        return datei;
    std::ofstream aus(Neu(datei), std::ios::binary);
    aus << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<FeatureCollection xmlns=\"http://schema.example.org/2.019\" "
           "xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "gml:id=\"FC_1\">\n<VIAKATMetaDaten><schema_identifiers>VIAKAT 2.019</schema_identifiers>"
           "<relRep>beidseitig</relRep></VIAKATMetaDaten>\n";
    char zahl[96];
    for (int i = 0; i < mitglieder; ++i) {
        // Lays the members out in rows of 20,000; the integer division picks the row. Member 20001
        // gets x = 500002.125 and y = 5700003.375.
        double const x = 500000.0 + (i % 20000) * 2.125, y = 5700000.0 + (i / 20000) * 3.375;
        if (i % 2 == 0) {
            std::snprintf(zahl, sizeof zahl, "%.3f %.3f %.3f", x, y, 100.0 + (i % 50) * 0.25);
            aus << " <gml:featureMember>\n  <allgemeines_Punktobjekt gml:id=\"p" << i
                << "\">\n   <dargestellt_von_Punkt><gml:Point gml:id=\"pp" << i
                << "\" srsName=\"EPSG:25832\" srsDimension=\"3\"><gml:pos>" << zahl
                << "</gml:pos></gml:Point></dargestellt_von_Punkt>\n  </allgemeines_Punktobjekt>\n"
                   " </gml:featureMember>\n";
        } else {
            aus << " <gml:featureMember>\n  <Strassenelement gml:id=\"s" << i << "\">\n   <Laenge>"
                << (i % 1000) * 0.5 + 12.25 << "</Laenge>\n   <Liniengeometrie><gml:Curve gml:id=\"c" << i
                << "\" srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment>"
                   "<gml:posList srsDimension=\"3\">";
            // Eight vertices rising evenly from the member's own position, the last one 10.5
            // further in x and 5.25 in y, at height 100.875.
            for (int p = 0; p < 8; ++p) {
                std::snprintf(zahl, sizeof zahl, "%s%.3f %.3f %.3f", p ? " " : "", x + p * 1.5, y + p * 0.75,
                              100.0 + p * 0.125);
                aus << zahl;
            }
            aus << "</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve></Liniengeometrie>\n"
                   "  </Strassenelement>\n"
                   " </gml:featureMember>\n";
        }
    }
    aus << "</FeatureCollection>\n";
    aus.close();
    // Must follow the close, which writes out what the stream still buffers.
    std::filesystem::rename(Neu(datei), datei);
    return datei;
}

int BeispielMitglieder(int mitglieder)
{
    // Rounds up to whole copies: with 13 members a copy, 100 members give (100 + 12) / 13 = 8
    // copies, thus 104 members.
    int const kopien = (mitglieder + VerdilTest::kBeispielMitglieder - 1) / VerdilTest::kBeispielMitglieder;
    return kopien * VerdilTest::kBeispielMitglieder;
}

std::string BeispielDokument(int mitglieder)
{
    int const kopien = BeispielMitglieder(mitglieder) / VerdilTest::kBeispielMitglieder;
    // Named by copies, not members, so requests for 100 and for 104 members share one file.
    std::string const datei =
        (std::filesystem::path(Ablage()) / ("verdil-bench-beispiel-b-" + std::to_string(kopien) + "-kopien.xml"))
            .string();
    if (std::filesystem::exists(datei))
        return datei;
    // The header as the sample's, the members copy by copy: the whole document
    // in one string would double the generator's memory for nothing.
    std::string const ganz = VerdilTest::VervielfachtesBeispiel(0);
    // Splits the sample without members at its closing tag: the part before it is written first,
    // the copies follow, and the tag comes last.
    std::string::size_type const ende = ganz.rfind("</FeatureCollection>");
    std::ofstream aus(Neu(datei), std::ios::binary);
    aus << ganz.substr(0, ende);
    std::string kopie;
    for (int k = 0; k < kopien; ++k) {
        // Emptied for each copy, so only one copy's text is held at a time.
        kopie.clear();
        VerdilTest::BeispielKopie(kopie, k);
        aus << kopie;
    }
    aus << ganz.substr(ende);
    aus.close();
    std::filesystem::rename(Neu(datei), datei);
    return datei;
}

std::string OgrFassung(std::string const& dokument)
{
    // Lies beside its source under the same name with another extension, so each document has one
    // such copy.
    std::string const datei = std::filesystem::path(dokument).replace_extension(".gml").string();
    if (std::filesystem::exists(datei))
        return datei;
    std::ifstream ein(dokument, std::ios::binary);
    std::ofstream aus(Neu(datei), std::ios::binary);
    // Drops lines that begin with the tag in their first column, as LadenDokument writes the whole
    // element on one line; an indented element would be kept.
    for (std::string zeile; std::getline(ein, zeile);)
        if (zeile.rfind("<VIAKATMetaDaten>", 0) != 0)
            aus << zeile << '\n';
    aus.close();
    std::filesystem::rename(Neu(datei), datei);
    return datei;
}

} // namespace VerdilBench
