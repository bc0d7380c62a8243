// The node factory: found elements built under a container that lives as long as
// a handle into it.
#include "xml/NodeFactory.h"

#include "SaxProbe.h"

using namespace XercesXML;
using XercesXML::Testhilfe::Ausnahmetext;
using XercesXML::Testhilfe::Fehlertext;
using XercesXML::Testhilfe::Gefunden;
using XercesXML::Testhilfe::Kinder;

namespace {

class NodeFactoryTest : public XercesXML::Testhilfe::SaxTest {
protected:
    void Element(char16_t const* name, char16_t const* text = nullptr)
    {
        m_Fabrik.createElementNode(nullptr, name);
        m_Fabrik.setAttribute(nullptr, u"n", name);
        if (text)
            m_Fabrik.appendText(text);
        m_Fabrik.endElement();
    }
    NodeFactory m_Fabrik{nullptr};
};

} // namespace

TEST_F(NodeFactoryTest, GetNode_IsNullWithoutAnElementAndTheContainerWithOne)
{
    m_Fabrik.initialize();
    EXPECT_FALSE(m_Fabrik.getNode().isValid());
    m_Fabrik.initialize();
    Element(u"a", u"x");
    DOMNode behaelter = m_Fabrik.getNode();
    EXPECT_EQ(Kinder(behaelter), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Gefunden(behaelter).getAttributeByName("n", ""), "a");
    EXPECT_EQ(Gefunden(behaelter).getContentText(), "x");
}

TEST_F(NodeFactoryTest, StartNewNode_CollectsSeveralElementsInOneContainer)
{
    m_Fabrik.initialize();
    Element(u"a");
    m_Fabrik.startNewNode();
    Element(u"b");
    EXPECT_EQ(Kinder(m_Fabrik.getNode()), (std::vector<std::string>{"a", "b"}));
}

TEST_F(NodeFactoryTest, Discard_DropsTheContainerAndAnAbandonedOneIsNotReused)
{
    m_Fabrik.initialize();
    Element(u"a");
    m_Fabrik.discardNode();
    m_Fabrik.initialize();
    m_Fabrik.createElementNode(nullptr, u"halb");
    // A query that failed half-way: its container is abandoned.
    m_Fabrik.initialize();
    Element(u"b");
    EXPECT_EQ(Kinder(m_Fabrik.getNode()), (std::vector<std::string>{"b"}));
}

TEST_F(NodeFactoryTest, Elements_WithNothingToAttachToStayOutOfTheNode)
{
    m_Fabrik.initialize();
    Element(u"a");
    Element(u"lose");
    m_Fabrik.appendText(u"lose");
    m_Fabrik.endElement();
    DOMNode behaelter = m_Fabrik.getNode();
    EXPECT_EQ(Kinder(behaelter), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Gefunden(behaelter).getContentText(), "");
    // Without a container there is nothing to start a node in.
    m_Fabrik.startNewNode();
    EXPECT_EQ(Fehlertext([&] { m_Fabrik.createElementNode(nullptr, u"b"); }),
              "NodeFactory::createElementNode - Error while parsing: \nNo container element to build into.\n");
}

TEST_F(NodeFactoryTest, Node_OutlivesItsFactory)
{
    DOMNode behaelter;
    {
        NodeFactory fabrik(nullptr);
        fabrik.initialize();
        fabrik.createElementNode(u"urn:g", u"g:a");
        fabrik.endElement();
        behaelter = fabrik.getNode();
    }
    DOMNode a = Gefunden(behaelter);
    EXPECT_EQ(a.getNodeName(), "a");
    EXPECT_EQ(a.getNamespaceUri(), "urn:g");
    EXPECT_EQ(a.getNamespacePrefix(), "g");
}

// Without a factory of the fixture: the toolkit is stopped in between.
class NodeFactoryBauTest : public XercesXML::Testhilfe::SaxTest {};

TEST_F(NodeFactoryBauTest, Construction_NeedsAReaderAndTheStartedToolkit)
{
    EXPECT_EQ(Ausnahmetext<NotInitialized>([] { NodeFactory fabrik; }),
              "NodeFactory::NodeFactory() - Error while parsing: \nNodeFactory may not be created without parameters.\n");
    SAXReader* leser = nullptr;
    terminateSystem();
    std::string const text = Ausnahmetext<NotInitialized>([&] { NodeFactory fabrik(leser); });
    initializeSystem(kLocalCodePage);
    EXPECT_EQ(text, "XercesXML - NodeFactory object created without initializing system.");
}
