// Fuzz target: GML coordinate reading. The document is parsed, then every
// element (bounded) is read as a geometry in one, two and three dimensions. A
// read that succeeds must hold whole positions: anything else is a finding.

#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/Parser.h"
#include "xml/XercesXML.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using XercesXML::DOMNode;

// The toolkit stays started for the whole run.
struct Start {
    Start() { XercesXML::initializeSystem(XercesXML::kLocalCodePage); }
};

void Lies(DOMNode const& knoten, int tiefe, int& rest)
{
    for (DOMNode k = knoten; k.isValid() && rest > 0; k = k.getNextSibling(), --rest) {
        if (!k.isElement())
            continue;
        for (unsigned dimension = 1; dimension <= 3; ++dimension) {
            std::vector<double> aus;
            try {
                k.getCoordinates(dimension, aus);
            } catch (XercesXML::Exception const&) {
                continue;
            }
            if (aus.size() % dimension != 0) {
                std::fprintf(stderr, "%zu numbers read in dimension %u\n", aus.size(), dimension);
                std::abort();
            }
        }
        if (tiefe < 64)
            Lies(k.getFirstChild(), tiefe + 1, rest);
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
        Lies(dokument.getFirstChild(), 0, rest);
    } catch (XercesXML::Exception const&) {
    }
    return 0;
}
