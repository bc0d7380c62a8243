// Whether the DOM takes a recorded element with its content: what the
// pre-scanner's recordings note as they record their checked names is what the
// names themselves say in the SAX reader's recordings of the same members.
#include "reader/Aufzeichnungsknoten.h"

#include "xml/Aufzeichnung.h"
#include "xml/SAXReader.h"
#include "xml/Vorabaufzeichner.h"
#include "xml/Vorabscanner.h"
#include "xml/XercesXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using XercesXML::Aufzeichnung;

namespace {

class AufzeichnungsknotenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { XercesXML::initializeSystem(XercesXML::kLocalCodePage); }
    static void TearDownTestSuite() { XercesXML::terminateSystem(); }
};

// AlsDomBaubar at every element of every member "m", in document order.
std::vector<bool> Baubar(Aufzeichnung const& a)
{
    std::vector<bool> baubar;
    for (std::size_t i = 0; i < a.Ereignisanzahl(); ++i)
        if (a.GibArt(i) == Aufzeichnung::Art::Element)
            baubar.push_back(Verdil::Gml::AlsDomBaubar(a, i));
    return baubar;
}

std::vector<bool> VomLeser(std::string const& xml)
{
    XercesXML::SAXReader leser(xml, "leser.xml");
    Aufzeichnung a;
    std::vector<bool> alle;
    for (bool da = leser.getOneRecord("m", 0, a); da; da = leser.getOneRecord(a))
        for (bool b : Baubar(a))
            alle.push_back(b);
    return alle;
}

std::vector<bool> Vorab(std::string const& xml)
{
    XercesXML::Vorabscanner scanner(xml.data(), xml.size());
    XercesXML::Vorabaufzeichner aufzeichner(scanner, "m");
    Aufzeichnung a;
    std::vector<bool> alle;
    while (aufzeichner.Naechste(a))
        for (bool b : Baubar(a))
            alle.push_back(b);
    EXPECT_FALSE(aufzeichner.IstAufgegeben());
    return alle;
}

} // namespace

TEST_F(AufzeichnungsknotenTest, CheckedNamesAreTakenAsTheirCharactersSay)
{
    struct Fall {
        char const* was;
        char const* xml;
        bool einesFraglich; // some element is not taken for certain
    } const faelle[] = {
        {"plain names", "<r><m><a b='1'><c.d-e_f9/></a></m></r>", false},
        {"prefixed names", "<r xmlns:g='urn:g'><m g:id='1'><g:a g:b='2'/></m></r>", false},
        {"default namespace", "<r xmlns='urn:v'><m><a b='1'/></m></r>", false},
        {"the xml prefix on an attribute", "<r><m><a xml:lang='de'/></m></r>", true},
        {"the xml prefix on the member", "<r><m xml:space='preserve'><a/></m></r>", true},
        {"a prefix rebound inside", "<r xmlns:g='urn:g'><m><g:a xmlns:g='urn:h' g:x='1'/></m></r>", false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<bool> const leser = VomLeser(f.xml);
        EXPECT_FALSE(leser.empty());
        EXPECT_EQ(Vorab(f.xml), leser);
        bool fraglich = false;
        for (bool b : leser)
            fraglich = fraglich || !b;
        EXPECT_EQ(fraglich, f.einesFraglich);
    }
}
