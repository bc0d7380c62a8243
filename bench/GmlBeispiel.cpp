/*
 * Writes a large synthetic GML file on first demand and provides the parse and load runs that are
 * measured on such documents. GmlDatei decides whether a file from an earlier run can be reused
 * and otherwise has SchreibeGml build it; the path is then fixed for the life of the process.
 * XercesSax2Lauf and LadeXml take any path, so they also serve documents made elsewhere. The plain
 * SAX2 run needs Xerces to be initialised, which a living Toolkit provides.
 */
#include "GmlBeispiel.h"

#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "XMLEingabeKonverter.h"
#include "xml/XercesXML.h"

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace VerdilBench {

namespace {

// 90 * 2^20 = 94,371,840 bytes. It is both the point where writing stops and the least size at
// which an existing file is accepted.
constexpr std::uintmax_t kZielgroesse = 90u << 20;

void SchreibeGml(std::string const& pfad)
{
    // The content grows under a temporary name and gets its final name only when complete, so an
    // interrupted run leaves no partial file at the path GmlDatei checks.
    std::string const vorlaeufig = pfad + ".neu";
    std::ofstream aus(vorlaeufig, std::ios::binary);
    aus << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gml:FeatureCollection xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:vk=\"urn:viakat:2.0\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" gml:id=\"fc\">\n";
    char zahl[64];
    std::uintmax_t geschrieben = 0;
    // Only member bytes count towards the target, so with header and footer the finished file
    // always exceeds it and passes the size check on the next run.
    for (long n = 0; geschrieben < kZielgroesse; ++n) {
        std::string m;
        m += " <gml:featureMember>\n  <vk:Strassenelement gml:id=\"se" + std::to_string(n) + "\">\n";
        // The literal is split after \x9F because the following "e" is a hexadecimal digit and
        // would otherwise be read as part of the escape.
        m += "   <vk:bezeichnung>Stra\xC3\x9F"
             "enelement " +
            std::to_string(n) + "</vk:bezeichnung>\n";
        std::snprintf(zahl, sizeof zahl, "%.3f", 100.0 + double(n % 997) * 1.25);
        m += "   <vk:laenge uom=\"m\">" + std::string(zahl) + "</vk:laenge>\n";
        m += "   <vk:geometrie><gml:LineString gml:id=\"l" + std::to_string(n) +
            "\" srsName=\"urn:ogc:def:crs:EPSG::25832\"><gml:posList srsDimension=\"3\">";
        // Twelve vertices, each 1.5 further in x and 0.75 in y; the separator is left out before
        // the first. The start point written below repeats the first vertex without its height.
        for (int p = 0; p < 12; ++p) {
            std::snprintf(zahl, sizeof zahl, "%s%.3f %.3f %.2f", p ? " " : "",
                          500000.0 + double(n % 10000) + p * 1.5, 5700000.0 + double(n % 7000) + p * 0.75,
                          100.0 + p * 0.01);
            m += zahl;
        }
        m += "</gml:posList></gml:LineString></vk:geometrie>\n";
        std::snprintf(zahl, sizeof zahl, "%.3f %.3f", 500000.0 + double(n % 10000),
                      5700000.0 + double(n % 7000));
        m += "   <vk:anfang><gml:Point gml:id=\"p" + std::to_string(n) +
            "\" srsName=\"urn:ogc:def:crs:EPSG::25832\"><gml:pos>" + zahl +
            "</gml:pos></gml:Point></vk:anfang>\n";
        // Integer division links each element to an earlier one, 5 to se2 for example, so every
        // reference has a target in the file; element 0 refers to itself.
        m += "   <vk:gehoert_zu xlink:href=\"#se" + std::to_string(n / 2) + "\"/>\n";
        m += "   <vk:gueltig_von>2024-01-01</vk:gueltig_von>\n  </vk:Strassenelement>\n "
             "</gml:featureMember>\n";
        aus << m;
        geschrieben += m.size();
    }
    aus << "</gml:FeatureCollection>\n";
    // Closing flushes the buffered rest before the file takes its final name.
    aus.close();
    std::filesystem::rename(vorlaeufig, pfad);
}

} // namespace

std::string const& GmlDatei()
{
    static std::string const pfad = [] {
        std::string p = (std::filesystem::temp_directory_path() / "verdil-bench-sax-90mb.gml").string();
        std::error_code fehler;
        std::uintmax_t const groesse = std::filesystem::file_size(p, fehler);
        // For a missing file this overload does not throw but returns the largest possible value,
        // so the size comparison alone would accept it; fehler has to be tested too.
        if (fehler || groesse < kZielgroesse)
            SchreibeGml(p);
        return p;
    }();
    return pfad;
}

void XercesSax2Lauf(std::string const& pfad)
{
    std::unique_ptr<XERCES_CPP_NAMESPACE::SAX2XMLReader> leser(XERCES_CPP_NAMESPACE::XMLReaderFactory::createXMLReader());
    XERCES_CPP_NAMESPACE::DefaultHandler handler;
    leser->setContentHandler(&handler);
    leser->setErrorHandler(&handler);
    std::u16string const name = XercesXML::transcodeToXMLCh(pfad);
    leser->parse(XERCES_CPP_NAMESPACE::LocalFileInputSource(name.c_str()));
}

unsigned LadeXml(std::string const& pfad)
{
    Verdil::DateiEingabe* eingabe = Verdil::DateiEingabe::Erzeuge(Verdil::Text(pfad));
    Verdil::XMLEingabeKonverter* leser = Verdil::XMLEingabeKonverter::Erzeuge(eingabe);
    leser->ValidiereSchema(false);
    Verdil::Datenbestand* bestand = leser->Lade(nullptr, nullptr);
    unsigned const anzahl = bestand->GibAnzahl();
    // The count is taken before the dataset goes. Teardown runs against the order of creation, so
    // the input outlives the reader built on it.
    bestand->Vernichte();
    leser->Vernichte();
    eingabe->Vernichte();
    return anzahl;
}

Toolkit::Toolkit()
{
    XercesXML::initializeSystem(XercesXML::kLocalCodePage);
}

Toolkit::~Toolkit()
{
    XercesXML::terminateSystem();
}

void SetzeDurchsatz(benchmark::State& state)
{
    // Belongs after the benchmark loop, when iterations() gives the passes done. The casts keep
    // the product in 64 bits, as a few dozen passes over this file exceed 32.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(GmlDatei())));
}

} // namespace VerdilBench
