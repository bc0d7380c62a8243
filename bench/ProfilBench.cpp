// Loading a large profile file and running admission queries on it, side by side
// with a plain DOM parse of the same file by Xerces-C, the yardstick. The file
// (~12 MB: many profil elements, the wanted one last) is written once into the
// temporary directory and kept there for later runs.
//
//   verdil_bench --benchmark_filter='Profil|XercesDom_Profildatei'
//
// Profil_Laden: the search of a fresh scan cache (every profile of the file is
// listed, then the wanted one is found and read), with schema validation off (0)
// or on (1). Profil_Abfragen: admission queries on the loaded profile.

#include "AufzaehlungenUmgebung.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Profil.h"
#include "Umgebung.h"
#include "Version.h"
#include "profile/ProfilIntern.h"
#include "xml/XercesXML.h"

#include <benchmark/benchmark.h>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Verdil;

constexpr int kProfile = 24000;

std::string Profilkoerper(int n)
{
    std::string const i = std::to_string(n);
    return "  <profil name=\"P" + i +
        "\" modellversion=\"2.019\">\n"
        "    <paket name=\"Testschema\"><objektarten auswahl=\"einige\">\n"
        "      <objektart name=\"Wertetest\" min=\"0\" max=\"" +
        std::to_string(n % 50 + 1) +
        "\">\n"
        "        <eigenschaft name=\"Ganz\"><bereichZahl><minimum>0</minimum><maximum exklusiv=\"1\">10"
        "</maximum></bereichZahl></eigenschaft>\n"
        "        <eigenschaft name=\"Text_laenge\"><bereichText minlang=\"2\" maxlang=\"8\"/></eigenschaft>\n"
        "        <eigenschaft name=\"r\" fachid=\"beides\"><objektarten auswahl=\"einige\">"
        "<objektart name=\"Wertetest_Ziel\"/></objektarten></eigenschaft>\n"
        "      </objektart>\n"
        "      <objektart name=\"Testtabelle_Ganz\"/>\n"
        "    </objektarten></paket>\n"
        "    <koordrefsys name=\"EPSG:25832\"/>\n"
        "  </profil>\n";
}

std::string const& Verzeichnis()
{
    static std::string const verzeichnis = [] {
        std::filesystem::path const v = std::filesystem::temp_directory_path() / "verdil-bench-profil-2";
        std::filesystem::path const datei = v / "gross.xml";
        if (!std::filesystem::exists(datei)) {
            std::filesystem::create_directories(v);
            std::ofstream aus(datei.string() + ".neu", std::ios::binary);
            aus << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<profile xmlns=\"http://schema.example.org/profile/1.3\">\n";
            for (int n = 0; n < kProfile; ++n)
                aus << Profilkoerper(n);
            aus << "</profile>\n";
            aus.close();
            std::filesystem::rename(datei.string() + ".neu", datei);
        }
        return v.string();
    }();
    return verzeichnis;
}

std::string Datei()
{
    return Verzeichnis() + "/gross.xml";
}

struct Umfeld {
    Version* version;
    Umfeld()
    {
        Umgebung::SetzeEinstellung<Text>(es_Profile, Text());
        Umgebung::SetzeEinstellung<Text>(es_Profile, Text(Verzeichnis()));
        version = Version::Erzeuge(2, 19, 0);
    }
    ~Umfeld() { version->Vernichte(); }
};

void LeereCache()
{
    ProfilIntern::Register& r = ProfilIntern::Registry();
    Sync::RegionLock sperre(&r.sperre);
    r.dateien.clear();
}

void SetzeDurchsatz(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(Datei())));
}

void Profil_Laden(benchmark::State& state)
{
    Umfeld umfeld;
    Umgebung::SetzeEinstellung<bool>(es_XMLSchemavalidierung, state.range(0) != 0);
    Text const name("P" + std::to_string(kProfile - 1));
    for (auto _ : state) {
        LeereCache();
        Profil* profil = Profil::Erzeuge(name, umfeld.version);
        if (!profil->IstGueltig())
            state.SkipWithError("Profil nicht gefunden");
        profil->Vernichte();
    }
    SetzeDurchsatz(state);
}
BENCHMARK(Profil_Laden)->Arg(0)->Arg(1)->ArgName("validiert")->Unit(benchmark::kMillisecond)->Iterations(3);

void Profil_Abfragen(benchmark::State& state)
{
    Umfeld umfeld;
    Umgebung::SetzeEinstellung<bool>(es_XMLSchemavalidierung, false);
    LeereCache();
    Profil* profil = Profil::Erzeuge(Text("P" + std::to_string(kProfile - 1)), umfeld.version);
    Objektart const* art = Objektart::Gib(Text("Wertetest"), umfeld.version);
    Objektart const* strasse = Objektart::Gib(Text("Strasse"), umfeld.version);
    Eigenschaft const* ganz = Eigenschaft::Gib(Text("Ganz"), art);
    Eigenschaft const* text = Eigenschaft::Gib(Text("Text_laenge"), art);
    long zugelassen = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            zugelassen += profil->IstZugelassen<Objektart const*>(art);
            zugelassen += profil->IstZugelassen<Objektart const*>(strasse);
            zugelassen += profil->IstZugelassen<int>(i % 12, ganz);
            zugelassen += profil->IstZugelassen<Text>(Text("abcd"), text);
            zugelassen += profil->GibKardinalitaet(art).second != 0;
        }
    }
    benchmark::DoNotOptimize(zugelassen);
    state.SetItemsProcessed(int64_t(state.iterations()) * 5000);
    profil->Vernichte();
}
BENCHMARK(Profil_Abfragen)->Unit(benchmark::kMicrosecond);

void XercesDom_Profildatei(benchmark::State& state)
{
    XercesXML::initializeSystem(XercesXML::kLocalCodePage);
    std::u16string const name = XercesXML::transcodeToXMLCh(Datei());
    for (auto _ : state) {
        XERCES_CPP_NAMESPACE::XercesDOMParser parser;
        parser.setDoNamespaces(true);
        parser.parse(XERCES_CPP_NAMESPACE::LocalFileInputSource(name.c_str()));
        benchmark::DoNotOptimize(parser.getDocument());
    }
    XercesXML::terminateSystem();
    SetzeDurchsatz(state);
}
BENCHMARK(XercesDom_Profildatei)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
