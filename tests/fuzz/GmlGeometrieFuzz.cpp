// Fuzz target: GML geometry and topology read into the objects of the
// geometry schema. Every element (bounded) whose local name the geometry
// dispatch knows is read for an owner of the matching kind, once by an adapter
// of an EXPRESS-modelled version (1.014, topology included) and once by one of
// a UML-modelled version (2.019); elements with a GML id are entered as
// objects first, as the document reader does, so that identities and links
// resolve. Refusals are the kernel's exceptions; anything else is a finding.
// Runs with the sample catalogue beside the kernel library.

#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "support/UmgebungTestbasis.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/Parser.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

using Verdil::Datenbestand;
using Verdil::Fachobjekt;
using Verdil::Objektart;
using Verdil::Text;
using Verdil::Version;
using Verdil::XMLAdapter;
using Verdil::XMLAdapterZugriff;
using XercesXML::DOMNode;

// The owner kind for each element the dispatch reads, and the type the
// document reader makes for an element with a GML id.
struct Art {
    char const* eigner;
    char const* eigenschaft;
    char const* mitId;
};
std::map<std::string, Art> const kArten = {
    {"Point", {"allgemeines_Punktobjekt", "dargestellt_von_Punkt", "Punkt"}},
    {"MultiPoint", {"allgemeines_Punktobjekt", "dargestellt_von_Punkt", nullptr}},
    {"Node", {"allgemeines_Punktobjekt", "dargestellt_von_Knoten", "nicht_isolierter_Knoten"}},
    {"Curve", {"allgemeines_Linienobjekt", "dargestellt_von_Linie", "Linie"}},
    {"MultiCurve", {"allgemeines_Linienobjekt", "dargestellt_von_Linie", nullptr}},
    {"LineString", {"allgemeines_Linienobjekt", "dargestellt_von_Linie", "Linie"}},
    {"Edge", {"allgemeines_Linienobjekt", "dargestellt_von_Kante", "Kante"}},
    {"Polygon", {"allgemeines_Flaechenobjekt", "dargestellt_von_Flaeche", "Flaechenelement"}},
    {"MultiSurface", {"allgemeines_Flaechenobjekt", "dargestellt_von_Flaeche", nullptr}},
    {"Face", {"allgemeines_Flaechenobjekt", "dargestellt_von_Masche", "Masche"}},
    {"Solid", {"allgemeines_Volumenobjekt", "dargestellt_von_Volumen", "Volumen"}},
    {"MultiSolid", {"allgemeines_Volumenobjekt", "dargestellt_von_Volumen", nullptr}},
    {"TopoSolid", {"allgemeines_Volumenobjekt", "dargestellt_von_Koerper", "Koerper"}},
};

struct Leser {
    explicit Leser(int unter, int haupt)
        : version(Version::Erzeuge(haupt, unter, 0)), adapter(XMLAdapterZugriff::Erzeuge())
    {
        XMLAdapterZugriff::SetzeVersion(*adapter, *version);
        XMLAdapterZugriff::Praefixe(*adapter);
        XMLAdapterZugriff::Modus(*adapter, 2);
    }
    Version* version;
    XMLAdapter* adapter;
};

struct Start {
    Start() : express(14, 1), uml(19, 2) { Verdil::UmgebungZugriff::SpeichereKompakteGeometrie(false); }
    Leser express;
    Leser uml;
};

std::string Lokal(std::string const& name)
{
    std::size_t const doppelpunkt = name.rfind(':');
    return doppelpunkt == std::string::npos ? name : name.substr(doppelpunkt + 1);
}

template <class F>
void JedesElement(DOMNode const& knoten, int tiefe, int& rest, F const& f)
{
    for (DOMNode k = knoten; k.isValid() && rest > 0; k = k.getNextSibling(), --rest) {
        if (!k.isElement())
            continue;
        f(k);
        if (tiefe < 64)
            JedesElement(k.getFirstChild(), tiefe + 1, rest, f);
    }
}

Fachobjekt* Neu(Datenbestand& bestand, Leser const& l, char const* art)
{
    Objektart const* typ = Objektart::Gib(Text(art), l.version);
    if (!typ->IstKonfiguriert() || !typ->IstInstanzierbar())
        return nullptr;
    return bestand.FuegeHinzu(typ);
}

void Lies(Leser const& l, DOMNode const& dokument)
{
    Datenbestand* bestand = Datenbestand::Erzeuge(l.version);
    XMLAdapterZugriff::LokaleLoeschen(*l.adapter);
    int rest = 500;
    JedesElement(dokument.getFirstChild(), 0, rest, [&](DOMNode const& k) {
        auto art = kArten.find(Lokal(k.getNodeName()));
        std::string const id = k.getAttributeByName("gml:id");
        if (art == kArten.end() || art->second.mitId == nullptr || id.empty())
            return;
        try {
            if (Fachobjekt* o = Neu(*bestand, l, art->second.mitId))
                XMLAdapterZugriff::Lokal(*l.adapter, o, Text(id));
        } catch (Verdil::Ausnahme const&) {
        }
    });
    rest = 200;
    JedesElement(dokument.getFirstChild(), 0, rest, [&](DOMNode const& k) {
        auto art = kArten.find(Lokal(k.getNodeName()));
        if (art == kArten.end())
            return;
        try {
            Fachobjekt* eigner = Neu(*bestand, l, art->second.eigner);
            XMLAdapterZugriff::Gml(*l.adapter, eigner, Text("viakat:") + Text(art->second.eigenschaft), k);
        } catch (Verdil::Ausnahme const&) {
        }
    });
    XMLAdapterZugriff::LokaleLoeschen(*l.adapter);
    bestand->Vernichte();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    static Start const start;
    try {
        XercesXML::Parser parser(true, false);
        DOMNode const dokument =
            parser.parseString(std::string(reinterpret_cast<char const*>(daten), laenge), "fuzz.xml");
        Lies(start.express, dokument);
        Lies(start.uml, dokument);
    } catch (XercesXML::Exception const&) {
    }
    return 0;
}
