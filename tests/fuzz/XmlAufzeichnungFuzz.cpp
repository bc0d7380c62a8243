// Fuzz target of recorded members: the SAX reader records the elements of a
// name (chosen by the first byte) from the rest of the bytes, an XML text in
// memory, and every recording built into a node must give the tree that a
// second reader builds itself from the same text, and fail where it fails.
// A regular recording is walked to its end as the filling pass walks it. Any
// failure other than the toolkit's own exceptions, a crash, a sanitizer
// report or a difference between the two trees is a finding.

#include "Toolkitstart.h"
#include "xml/Aufzeichnung.h"
#include "xml/Exception.h"
#include "xml/FormatTargetHolder.h"
#include "xml/SAXReader.h"
#include "xml/XercesXML.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

char const* const kNamen[] = {"b", "c", "featureMember", "Objekt", "pos", "a"};
// Attribute names asked of every element, as the filling pass asks them.
char const* const kAttribute[] = {"gml:id", "id", "xlink:href", "a", "\xE4"};
// Elements per input: a document of many hits may not make one input slow.
constexpr int kSchritte = 200;

std::string Text(XercesXML::DOMNode const& knoten)
{
    if (!knoten.isValid())
        return "(kein Knoten)";
    XercesXML::FormatTargetHolder ziel;
    knoten.serialize(ziel, "UTF-8");
    return ziel.getContent();
}

// Every element, text and attribute the walk reaches.
std::size_t Gehe(XercesXML::Aufzeichnung const& a, std::size_t element)
{
    std::size_t n = a.Textinhalt(element).size() + a.Praefix(element).size() + a.LokalerName(element).size();
    if (a.HatAttribute(element) && a.Attributwert(element, a.QName(element)) != nullptr)
        ++n;
    // A name in the kernel's 8-bit form finds what its decoded form finds.
    std::string const schmal = XercesXML::transcodeFromXMLCh(a.QName(element));
    std::u16string const breit = XercesXML::transcodeToXMLCh(schmal);
    if (a.Attributwert(element, schmal.c_str()) != a.Attributwert(element, breit.c_str()))
        std::abort();
    for (char const* attribut : kAttribute)
        if (a.Attributwert(element, attribut) != a.Attributwert(element, XercesXML::transcodeToXMLCh(attribut).c_str()))
            std::abort();
    n += a.IstNurText(element);
    for (std::size_t k = a.ErstesKind(element); k != XercesXML::Aufzeichnung::npos; k = a.NaechstesGeschwister(k)) {
        if (a.Hinter(k) <= k)
            std::abort();
        n += Gehe(a, k);
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    if (groesse < 2)
        return 0;
    StarteToolkit();
    std::string const name = kNamen[daten[0] % std::size(kNamen)];
    std::string const xml(reinterpret_cast<char const*>(daten) + 1, groesse - 1);
    XercesXML::SAXReader gebaut(xml, "fuzz.xml");
    XercesXML::SAXReader aufgezeichnet(xml, "fuzz.xml");
    XercesXML::Aufzeichnung a;
    for (int i = 0; i < kSchritte; ++i) {
        std::string erwartet, gelesen;
        bool ende = false;
        try {
            XercesXML::DOMNode const k = i == 0 ? gebaut.getOneNode(name, 0) : gebaut.getOneNode();
            erwartet = Text(k);
            ende = !k.isValid();
        } catch (XercesXML::Exception const& e) {
            erwartet = "Fehler: " + e.getMessage();
            ende = true;
        }
        try {
            bool const da = i == 0 ? aufgezeichnet.getOneRecord(name, 0, a) : aufgezeichnet.getOneRecord(a);
            if (da && a.IstRegelmaessig())
                (void)Gehe(a, 0);
            gelesen = da ? Text(aufgezeichnet.buildNode(a)) : Text(XercesXML::DOMNode());
        } catch (XercesXML::Exception const& e) {
            gelesen = "Fehler: " + e.getMessage();
        }
        if (gelesen != erwartet)
            std::abort();
        if (ende)
            break;
    }
    return 0;
}
