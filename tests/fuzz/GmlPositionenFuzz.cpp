// Fuzz target: the XML adapter's reading of GML positions (pos, posList,
// coordinates) into compact positions with their reference systems. Every
// element of the document (bounded) whose local name is one of the three is
// read; a read that succeeds must give whole, finite positions.

#include "Ausnahme.h"
#include "Koordinate.h"
#include "XMLAdapter.h"
#include "support/UmgebungTestbasis.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/Parser.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Verdil::Koordinate;
using Verdil::VerdilObjekt;
using Verdil::XMLAdapterZugriff;
using XercesXML::DOMNode;

// The adapter (which holds the XML toolkit) stays for the whole run.
struct Start {
    Start() : adapter(XMLAdapterZugriff::Erzeuge())
    {
        Verdil::UmgebungZugriff::SpeichereKompakteGeometrie(true);
    }
    Verdil::XMLAdapter* adapter;
};

void Pruefe(VerdilObjekt* o)
{
    auto* k = dynamic_cast<Koordinate*>(o);
    if (k == nullptr || !std::isfinite(k->X()) || !std::isfinite(k->Y()) || !std::isfinite(k->Z())) {
        std::fprintf(stderr, "position not whole or not finite\n");
        std::abort();
    }
    o->Vernichte();
}

std::string Lokal(std::string const& name)
{
    std::size_t const doppelpunkt = name.rfind(':');
    return doppelpunkt == std::string::npos ? name : name.substr(doppelpunkt + 1);
}

void Lies(Verdil::XMLAdapter& adapter, DOMNode const& knoten, int tiefe, int& rest)
{
    for (DOMNode k = knoten; k.isValid() && rest > 0; k = k.getNextSibling(), --rest) {
        if (!k.isElement())
            continue;
        std::string const name = Lokal(k.getNodeName());
        bool const posList = name == "posList";
        try {
            Verdil::Text srs("urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH");
            if (name == "pos") {
                Pruefe(XMLAdapterZugriff::Pos(adapter, k, srs));
            } else if (posList || name == "coordinates") {
                std::vector<VerdilObjekt*> aus;
                XMLAdapterZugriff::Liste(adapter, aus, k, srs, posList);
                for (VerdilObjekt* o : aus)
                    Pruefe(o);
                Pruefe(XMLAdapterZugriff::Coo(adapter, k, posList));
            }
        } catch (Verdil::Ausnahme const&) {
        }
        if (tiefe < 64)
            Lies(adapter, k.getFirstChild(), tiefe + 1, rest);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    static Start const start;
    try {
        XercesXML::Parser parser(true, false);
        DOMNode const dokument =
            parser.parseString(std::string(reinterpret_cast<char const*>(daten), laenge), "fuzz.xml");
        int rest = 2000;
        Lies(*start.adapter, dokument.getFirstChild(), 0, rest);
    } catch (XercesXML::Exception const&) {
    }
    return 0;
}
