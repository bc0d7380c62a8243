// Fuzz target of the SAX reader over an XML text in memory: every reading mode
// is walked to the end of the document, found elements are taken and dropped in
// turn, and the whole-input parse runs once. Any failure other than the toolkit's
// own exceptions, a crash or a sanitizer report is a finding.

#include "Toolkitstart.h"
#include "xml/Exception.h"
#include "xml/SAXReader.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Names the seeds use, element and attribute names alike.
std::set<std::string> const kNamen{"b", "c", "Objekt", "featureMember", "gml:id", "g:id", "id", "pos", "a"};
std::set<int> const kEbenen{1, 2};
// Steps per mode: a document of many hits may not make one input slow.
constexpr int kSchritte = 200;

template <class Schritt>
void Lies(Schritt schritt)
{
    try {
        for (int i = 0; i < kSchritte && schritt(i); ++i) {}
    } catch (XercesXML::Exception const&) {
        // A document the reader refuses: that is its business.
    }
}

void LiesAlleModi(XercesXML::SAXReader& leser, std::set<int> const& ebenen)
{
    Lies([&](int i) { return (i == 0 ? leser.getOneNode(kNamen, 0) : leser.getOneNode()).isValid(); });
    leser.reset();
    Lies([&](int) { return leser.getOneNodeWithAttribute(kNamen, 0).isValid(); });
    leser.reset();
    Lies([&](int) {
        std::string element, wert;
        return leser.getAttributeContentByName(element, wert, kNamen, 0);
    });
    leser.reset();
    Lies([&](int i) {
        std::string const name =
            i == 0 ? leser.getFirstElementChildName(kNamen, 0, ebenen) : leser.getFirstElementChildName();
        if (name.empty())
            return false;
        if (i % 2)
            leser.rejectCurrentNode();
        else
            leser.getCurrentNode();
        return true;
    });
    leser.reset();
    // The references the identifier scan collects on the way.
    std::vector<std::string> verweise;
    leser.collectReferences(&verweise);
    Lies([&](int i) {
        std::string oben, element, attribut, wert;
        if (!leser.getTopElementNameToAttribute(oben, element, attribut, wert, kNamen, 0, ebenen))
            return false;
        if (i % 2)
            leser.getCurrentNode();
        else
            leser.rejectCurrentNode();
        return true;
    });
    leser.collectReferences(nullptr);
    leser.reset();
    Lies([&](int i) {
        std::string const name =
            i == 0 ? leser.getNextElementName(kNamen, 0, ebenen) : leser.getNextElementName();
        if (name.empty())
            return false;
        std::vector<XercesXML::SAXAttribute> attribute;
        leser.getCurrentAttributes(attribute);
        if (i % 2)
            leser.rejectCurrentNode();
        else
            leser.getCurrentNode();
        return true;
    });
    leser.reset();
    Lies([&](int) {
        leser.getManyNodes(kNamen, 0);
        return false;
    });
    Lies([&](int) {
        leser.parse();
        return false;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    StarteToolkit();
    if (laenge == 0)
        return 0;
    std::string const text(reinterpret_cast<char const*>(daten), laenge);
    try {
        XercesXML::SAXReader leser(text, "fuzz.xml");
        // The input chooses whether the levels are limited.
        LiesAlleModi(leser, daten[0] % 2 ? kEbenen : std::set<int>());
    } catch (XercesXML::Exception const&) {
    }
    return 0;
}
