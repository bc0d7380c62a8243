// The XML parser reading from a kernel input channel through the connector: an
// empty source without input, the reference it holds, a second parse from the
// first character, and an input that went before the connector.

#include "Eingabe.h"
#include "Textpuffer.h"
#include "VerdilObjekt.h"
#include "reader/InputSourceConnector.h"
#include "xml/DOMNode.h"
#include "xml/SAXReader.h"
#include "xml/XercesXML.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;

namespace {

uint32_t Referenzen(VerdilObjekt const* objekt)
{
    return objekt->GibZustand() & VerdilObjekt::kZaehlerMaske;
}

class InputSourceConnectorTest : public ::testing::Test {
protected:
    void SetUp() override { XercesXML::initializeSystem(XercesXML::kLocalCodePage); }
    void TearDown() override { XercesXML::terminateSystem(); }
};

TEST_F(InputSourceConnectorTest, WithoutInputItIsAnEmptySource)
{
    InputSourceConnector quelle(nullptr);
    EXPECT_TRUE(quelle.isFinished());
    EXPECT_FALSE(quelle.isValid());
    EXPECT_EQ(quelle.readChar(), 0);
    quelle.rewind();
}

TEST_F(InputSourceConnectorTest, EveryParseStartsAtTheFirstCharacter)
{
    Textpuffer* puffer = Textpuffer::Erzeuge(Text("<a><b>eins</b><b>zwei</b></a>"));
    Eingabe* eingabe = puffer->GibEingabe();
    {
        InputSourceConnector quelle(eingabe);
        EXPECT_EQ(Referenzen(eingabe), 1u);
        EXPECT_TRUE(quelle.isValid());
        XercesXML::SAXReader leser(&quelle);
        for (int runde = 0; runde < 2; ++runde) {
            leser.reset();
            XercesXML::DOMNode const gefunden = leser.getManyNodes("b", XercesXML::kLocalCodePage);
            std::string texte;
            for (XercesXML::DOMNode b = gefunden.getFirstElementChild(); b.isValid(); b = b.getNextElementSibling())
                texte += b.getContentText() + ";";
            EXPECT_EQ(texte, "eins;zwei;") << runde;
        }
    }
    // The reference goes with the connector; the input stays.
    EXPECT_EQ(Referenzen(eingabe), 0u);
    EXPECT_TRUE(VerdilObjekt::IstLebend(eingabe));
    eingabe->Vernichte();
    puffer->Vernichte();
}

TEST_F(InputSourceConnectorTest, InputThatWentFirstIsNotTouched)
{
    Textpuffer* puffer = Textpuffer::Erzeuge(Text("<a/>"));
    Eingabe* eingabe = puffer->GibEingabe();
    auto* quelle = new InputSourceConnector(eingabe);
    eingabe->Vernichte();
    ASSERT_FALSE(VerdilObjekt::IstLebend(eingabe));
    delete quelle;
    puffer->Vernichte();
}

} // namespace
