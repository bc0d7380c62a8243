// Differential fuzz target of GML read from a member's recording: the SAX
// reader records the elements of a name (chosen by the first byte) from the
// rest of the bytes, an XML text in memory, and builds each recording into a
// DOM as the filling pass does. Where the recording says the DOM takes it
// (Gml::AlsDomBaubar), every element of it read through the recording must
// answer as its element in the DOM: the walk, names, namespaces, attributes,
// texts, and what the GML readers read of it (identifiers, references,
// srsName, positions, tuple forms and tuples, with the same failures). A
// recording that cannot tell (Gml::Umweg) is no finding. Any difference, a
// crash or a sanitizer report is. Runs with the sample catalogue beside the
// kernel library.

#include "Toolkitstart.h"

#include "Ausnahme.h"
#include "Text.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "reader/Aufzeichnungsknoten.h"
#include "reader/Gmlzugriff.h"
#include "support/UmgebungTestbasis.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/Aufzeichnung.h"
#include "xml/Exception.h"
#include "xml/SAXReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Verdil::Text;
using Verdil::XMLAdapter;
using Verdil::XMLAdapterZugriff;
using Verdil::Gml::Aufzeichnungsknoten;
using XercesXML::DOMNode;

char const* const kNamen[] = {"Liniengeometrie", "dargestellt_von_Punkt", "featureMember", "a", "Point", "Curve"};
// Recordings per input, elements compared per recording, and the events of a
// recording compared at all (the readers and the walk here recurse by level).
constexpr int kAufzeichnungen = 20;
constexpr int kElemente = 400;
constexpr std::size_t kEreignisse = 2000;

// The attributes the readers ask for, by qualified name and by namespace.
char const* const kAttribute[] = {"srsName", "srsDimension", "count", "cs", "decimal", "ts", "gml:id", "xlink:href",
                                  "id",      "g:id",         "xl:href"};
struct NsAttribut {
    char const* lokal;
    char const* uri;
};
NsAttribut const kNsAttribute[] = {{"id", "http://www.opengis.net/gml"},
                                   {"id", "http://www.opengis.net/gml/3.2"},
                                   {"href", "http://www.w3.org/1999/xlink"}};

struct Start {
    Start() : version(Verdil::Version::Erzeuge(2, 19, 0)), adapter(XMLAdapterZugriff::Erzeuge())
    {
        StarteToolkit();
        XMLAdapterZugriff::SetzeVersion(*adapter, *version);
        XMLAdapterZugriff::Praefixe(*adapter);
    }
    Verdil::Version* version;
    XMLAdapter* adapter;
};

[[noreturn]] void Fund()
{
    std::abort();
}

// What a reading gives: its answer, or the text of its failure.
template <class Lies>
std::string Ergebnis(Lies lies)
{
    try {
        return "= " + lies();
    } catch (Verdil::Ausnahme const& a) {
        return "! " + a.GibMeldungstext().AlsString();
    } catch (XercesXML::Exception const& e) {
        return "! " + e.getMessage();
    }
}

std::string Zahl(double wert)
{
    unsigned char bytes[sizeof wert];
    std::memcpy(bytes, &wert, sizeof wert);
    return std::string(reinterpret_cast<char const*>(bytes), sizeof bytes);
}

struct Tupel : XMLAdapterZugriff::Tupelziel {
    std::string werte;
    void Nimm(double const (&w)[3], int anzahl) override
    {
        werte += std::to_string(anzahl);
        for (int i = 0; i < anzahl; ++i)
            werte += Zahl(w[i]);
    }
};

// What the GML readers read of the element, one text per reading.
template <class Knoten>
std::vector<std::string> Gelesen(XMLAdapter& a, Knoten const& k)
{
    using G = XMLAdapterZugriff::Gmlzugriff<Knoten>;
    std::vector<std::string> r;
    r.push_back(k.getNodeName());
    r.push_back(k.getNamespaceUri());
    r.push_back(k.getContentText());
    r.push_back(k.getAttributeCount() != 0 ? "attribute" : "keine");
    for (char const* name : kAttribute)
        r.push_back(k.getAttributeByName(name));
    for (NsAttribut const& n : kNsAttribute)
        r.push_back(k.getAttributeByName(n.lokal, n.uri));
    r.push_back(G::GmlIdVon(a, k).AlsString());
    r.push_back(G::HrefVon(a, k).AlsString());
    r.push_back(G::SrsVon(k, Text("EPSG:25832"), nullptr).AlsString());
    std::vector<Text> ids;
    r.push_back(G::MitBezuegen(a, k, ids) ? "bezogen" : "allein");
    for (Text const& id : ids)
        r.push_back(id.AlsString());
    Knoten const lage = G::LageVon(k);
    r.push_back(lage.isValid() ? lage.getNodeName() : "keine Lage");
    r.push_back(Ergebnis([&] {
        double werte[3] = {0.0, 0.0, 0.0};
        int const n = G::LiesPosZahlen(a, k, werte);
        return std::to_string(n) + Zahl(werte[0]) + Zahl(werte[1]) + Zahl(werte[2]);
    }));
    for (bool posList : {true, false})
        r.push_back(Ergebnis([&] {
            XMLAdapterZugriff::Tupelform const form = G::TupelformVon(a, k, Text("EPSG:25832"), posList);
            Tupel tupel;
            std::size_t const n = G::LiesTupel(a, k, form, tupel);
            return form.srs.AlsString() + " " + std::to_string(form.tupel) + " " + std::to_string(form.angekuendigt) +
                   form.cs + form.ts + form.komma + " " + std::to_string(n) + tupel.werte;
        }));
    return r;
}

// The two walks side by side, element by element, in document order.
void Vergleiche(XMLAdapter& a, Aufzeichnungsknoten const& gezeichnet, DOMNode const& gebaut, int& rest)
{
    if (gezeichnet.isValid() != gebaut.isValid())
        Fund();
    if (!gebaut.isValid() || --rest < 0)
        return;
    try {
        if (Gelesen(a, gezeichnet) != Gelesen(a, gebaut))
            Fund();
    } catch (Verdil::Gml::Umweg const&) {
        // the recording cannot tell: read from the DOM
    }
    Aufzeichnungsknoten const eltern = gezeichnet.getParentNode();
    if (eltern.isValid() && eltern.getNodeName() != gebaut.getParentNode().getNodeName())
        Fund();
    Aufzeichnungsknoten k = gezeichnet.getFirstElementChild();
    DOMNode d = gebaut.getFirstElementChild();
    for (; k.isValid() || d.isValid(); k = k.getNextElementSibling(), d = d.getNextElementSibling()) {
        Vergleiche(a, k, d, rest);
        if (!k.isValid() || !d.isValid() || rest < 0)
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    if (groesse < 2)
        return 0;
    static Start const start;
    std::string const name = kNamen[daten[0] % std::size(kNamen)];
    std::string const xml(reinterpret_cast<char const*>(daten) + 1, groesse - 1);
    try {
        XercesXML::SAXReader leser(xml, "fuzz.xml");
        XercesXML::Aufzeichnung aufzeichnung;
        for (int i = 0; i < kAufzeichnungen; ++i) {
            bool const da = i == 0 ? leser.getOneRecord(name, 0, aufzeichnung) : leser.getOneRecord(aufzeichnung);
            if (!da)
                break;
            if (!aufzeichnung.IstRegelmaessig() || aufzeichnung.Ereignisanzahl() > kEreignisse ||
                !Verdil::Gml::AlsDomBaubar(aufzeichnung, 0))
                continue;
            // As the filling pass builds a property element: alone, the
            // first element of its container; one the recording says the DOM
            // takes must not fail.
            DOMNode gebaut;
            try {
                gebaut = leser.buildNode(aufzeichnung, 0, aufzeichnung.Hinter(0)).getFirstElementChild();
            } catch (XercesXML::Exception const&) {
                Fund();
            }
            int rest = kElemente;
            Vergleiche(*start.adapter, Aufzeichnungsknoten(aufzeichnung, 0, 0), gebaut, rest);
        }
    } catch (XercesXML::Exception const&) {
    }
    return 0;
}
