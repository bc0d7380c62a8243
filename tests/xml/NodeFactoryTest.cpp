// The node factory: containers of found elements, their lifetime and memory.
#include "Toolkitprobe.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/NodeFactory.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace XercesXML;
using Verdil::Testhilfe::MitToolkit;

namespace {

// Counts the bytes a document holds.
class Knotenzaehlspeicher : public XERCES_CPP_NAMESPACE::MemoryManager {
public:
    // Exceptions take their memory from the platform's manager, so they do not disturb the count
    // and do not depend on this object's lifetime.
    XERCES_CPP_NAMESPACE::MemoryManager* getExceptionMemoryManager() override
    {
        return XERCES_CPP_NAMESPACE::XMLPlatformUtils::fgMemoryManager;
    }
    void* allocate(XMLSize_t groesse) override
    {
        // A header in front of each block keeps its size, because deallocate() is given only the
        // pointer. It is a whole max_align_t long so that the returned address stays aligned for
        // ordinary types. With a header of 16 bytes, a request for 100 takes 116, counts 100 and
        // returns the address 16 bytes into the block.
        auto* block = static_cast<XMLSize_t*>(std::malloc(groesse + sizeof(std::max_align_t)));
        *block = groesse;
        m_nBytes += static_cast<long>(groesse);
        return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
    }
    void deallocate(void* p) override
    {
        if (p == nullptr)
            return;
        auto* block = reinterpret_cast<XMLSize_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
        m_nBytes -= static_cast<long>(*block);
        std::free(block);
    }
    // Sum of the requested sizes, without the headers. It is back at 0 once every block has been
    // returned.
    long m_nBytes = 0;
};

class NodeFactoryTest : public MitToolkit {
protected:
    // One found element <e a="wert">text</e> with a child <k/>.
    static void BaueFund(NodeFactory& fabrik, std::u16string const& wert = u"1")
    {
        // Needs a container, so initialize() has to come first. The two endElement() calls close k
        // and then e; nothing is open afterwards, and the next find lands beside this one and not
        // inside it.
        fabrik.createElementNode(u"urn:x", u"e");
        fabrik.setAttribute(nullptr, u"a", wert.c_str());
        fabrik.appendText(u"text");
        fabrik.createElementNode(u"urn:x", u"k");
        fabrik.endElement();
        fabrik.endElement();
    }

    // Writes the name and the value of a for each child element, with a space after each, so finds
    // with 1 and 2 give "e1 e2 ". Text lying directly in the container does not show up here.
    static std::string Namen(DOMNode const& behaelter)
    {
        std::string namen;
        for (DOMNode k = behaelter.getFirstElementChild(); k.isValid(); k = k.getNextElementSibling())
            namen += k.getNodeName() + k.getAttributeByName("a") + " ";
        return namen;
    }
};

} // namespace

TEST_F(NodeFactoryTest, BelongsToAReader)
{
    try {
        // Only the constructor without arguments throws; the other tests pass nullptr explicitly,
        // which is accepted.
        NodeFactory fabrik;
        FAIL() << "no exception";
    } catch (NotInitialized const& e) {
        EXPECT_STREQ(e.what(),
                     "NodeFactory::NodeFactory() - Error while parsing: \nNodeFactory may not be created "
                     "without parameters.\n");
    }
}

TEST_F(NodeFactoryTest, AFoundElementComesInAContainer)
{
    NodeFactory fabrik(nullptr);
    fabrik.initialize();
    // Nothing was built since initialize(), so the result is an invalid node and not an empty
    // container.
    EXPECT_FALSE(fabrik.getNode().isValid());

    fabrik.initialize();
    BaueFund(fabrik);
    DOMNode const behaelter = fabrik.getNode();
    ASSERT_TRUE(behaelter.isValid());
    EXPECT_EQ(behaelter.getNodeName(), "OberElement");
    EXPECT_FALSE(behaelter.getParentNode().isValid());
    DOMNode const e = behaelter.getFirstElementChild();
    EXPECT_EQ(e.getNodeName(), "e");
    EXPECT_EQ(e.getNamespaceUri(), "urn:x");
    EXPECT_EQ(e.getAttributeByName("a"), "1");
    EXPECT_EQ(e.getContentText(), "text");
    EXPECT_EQ(e.getFirstElementChild().getNodeName(), "k");
    EXPECT_FALSE(e.getNextSibling().isValid());
}

TEST_F(NodeFactoryTest, SeveralFoundElementsShareTheContainer)
{
    NodeFactory fabrik(nullptr);
    fabrik.initialize();
    BaueFund(fabrik, u"1");
    // startNewNode() goes on in the container at hand, whereas another initialize() would leave a
    // second, empty one behind.
    fabrik.startNewNode();
    BaueFund(fabrik, u"2");
    EXPECT_EQ(Namen(fabrik.getNode()), "e1 e2 ");
}

TEST_F(NodeFactoryTest, ADiscardedElementIsGone)
{
    NodeFactory fabrik(nullptr);
    fabrik.initialize();
    BaueFund(fabrik, u"weg");
    // Without this call the e with "weg" would come out in front of the second find, since
    // initialize() alone does not drop what was built.
    fabrik.discardNode();
    fabrik.initialize();
    BaueFund(fabrik, u"2");
    EXPECT_EQ(Namen(fabrik.getNode()), "e2 ");
}

TEST_F(NodeFactoryTest, TwoStartsBuildIntoTheFirstContainer)
{
    NodeFactory fabrik(nullptr);
    fabrik.initialize();
    BaueFund(fabrik, u"1");
    fabrik.initialize();
    BaueFund(fabrik, u"2");
    EXPECT_EQ(Namen(fabrik.getNode()), "e1 e2 ");
    // The second container stays behind, empty.
    DOMNode const zweiter = fabrik.getNode();
    // Valid although empty, unlike the result after a single initialize() with nothing found.
    EXPECT_TRUE(zweiter.isValid());
    EXPECT_FALSE(zweiter.getFirstChild().isValid());
}

TEST_F(NodeFactoryTest, WhatIsBuiltWithNothingOpenStaysOut)
{
    NodeFactory fabrik(nullptr);
    fabrik.initialize();
    BaueFund(fabrik, u"1");
    // BaueFund has closed e, so nothing is open from here on. The loose text, attribute and
    // element must neither reach the container nor join the finished e, and none of these calls
    // throws.
    fabrik.appendText(u"lose");
    fabrik.setAttribute(nullptr, u"lose", u"x");
    fabrik.createElementNode(nullptr, u"lose");
    fabrik.endElement();
    fabrik.endElement(); // nothing open: nothing happens
    DOMNode const behaelter = fabrik.getNode();
    EXPECT_EQ(Namen(behaelter), "e1 ");
    EXPECT_EQ(behaelter.getContentText(), "");
}

TEST_F(NodeFactoryTest, AnAttributeOfTheSameNameIsReplaced)
{
    NodeFactory fabrik(nullptr);
    fabrik.initialize();
    fabrik.createElementNode(nullptr, u"e");
    fabrik.setAttribute(nullptr, u"a", u"alt");
    fabrik.setAttribute(nullptr, u"a", u"neu");
    fabrik.endElement();
    DOMNode const e = fabrik.getNode().getFirstElementChild();
    EXPECT_EQ(e.getAttributeCount(), 1u);
    EXPECT_EQ(e.getAttributeByName("a"), "neu");
}

TEST_F(NodeFactoryTest, NoContainerAfterItWasTaken)
{
    NodeFactory fabrik(nullptr);
    fabrik.initialize();
    BaueFund(fabrik);
    fabrik.getNode();
    // getNode() took the container away and startNewNode() makes no new one, so the next element
    // has nowhere to go and createElementNode() throws. The same factory works again after
    // initialize().
    fabrik.startNewNode();
    EXPECT_THROW(fabrik.createElementNode(nullptr, u"e"), ParsingError);
    fabrik.initialize();
    BaueFund(fabrik, u"3");
    EXPECT_EQ(Namen(fabrik.getNode()), "e3 ");
}

TEST_F(NodeFactoryTest, AHandedOutNodeOutlivesTheFactory)
{
    DOMNode behaelter;
    {
        NodeFactory fabrik(nullptr);
        fabrik.initialize();
        BaueFund(fabrik, u"bleibt");
        behaelter = fabrik.getNode();
    }
    // The factory is gone here; the handle alone keeps its nodes alive.
    EXPECT_EQ(Namen(behaelter), "ebleibt ");
    EXPECT_EQ(behaelter.getFirstElementChild().getContentText(), "text");
}

TEST_F(NodeFactoryTest, HeldContainersOutliveTheDocumentsAfterThem)
{
    // Declared outside the block because the factory and the held nodes give their memory back
    // through it when the block ends.
    Knotenzaehlspeicher speicher;
    {
        NodeFactory fabrik(nullptr, &speicher);
        std::vector<DOMNode> gehalten;
        // Enough containers for the factory to start several documents.
        for (int i = 0; i < 2000; ++i) {
            fabrik.initialize();
            // The digit i % 10 lets the later check tell the containers apart. Held handle k comes
            // from round 97 * k: for k = 2 that is round 194, which must read "ew4 ".
            BaueFund(fabrik, u"w" + std::u16string(1, char16_t(u'0' + i % 10)));
            DOMNode behaelter = fabrik.getNode();
            if (i % 97 == 0)
                gehalten.push_back(behaelter);
        }
        for (std::size_t k = 0; k < gehalten.size(); ++k) {
            EXPECT_EQ(Namen(gehalten[k]), "ew" + std::to_string(k * 97 % 10) + " ") << k;
            EXPECT_EQ(gehalten[k].getFirstElementChild().getContentText(), "text");
        }
    }
    // The last handle took the last document along.
    EXPECT_EQ(speicher.m_nBytes, 0);
}

// The factory links its nodes itself: the tree must be the one the toolkit's
// parser builds from the same text, read through every link of the DOM.
TEST_F(NodeFactoryTest, BuildsTheTreeTheParserBuilds)
{
    using XNode = XERCES_CPP_NAMESPACE::DOMNode;
    NodeFactory fabrik(nullptr);
    fabrik.initialize();
    fabrik.createElementNode(u"urn:x", u"e");
    // The parser keeps the namespace declaration as an attribute of e, so the factory has to be
    // given it as one too, or the trees would not be equal.
    fabrik.setAttribute(u"http://www.w3.org/2000/xmlns/", u"xmlns", u"urn:x");
    fabrik.setAttribute(nullptr, u"a", u"1");
    fabrik.setAttribute(nullptr, u"b", u"");
    fabrik.appendText(u"t1");
    fabrik.createElementNode(u"urn:x", u"k");
    fabrik.appendText(u"t2");
    fabrik.endElement();
    fabrik.appendText(u"t3");
    fabrik.createElementNode(u"urn:x", u"l");
    fabrik.endElement();
    fabrik.endElement();
    DOMNode const behaelter = fabrik.getNode();
    // A bare pointer into the tree: behaelter has to live as long as gebaut is used, and dokument
    // as long as erwartet.
    XNode* gebaut = behaelter.getFirstElementChild().getXercesNode();

    Parser parser(true, false);
    DOMNode const dokument = parser.parseString("<e xmlns='urn:x' a='1' b=''>t1<k>t2</k>t3<l/></e>", "t.xml");
    XNode* erwartet = dokument.getFirstElementChild().getXercesNode();
    // Equal nodes: names, namespaces, attributes and children, in order.
    EXPECT_TRUE(gebaut->isEqualNode(erwartet));

    // Every child reached forwards is reached backwards, and knows its parent.
    std::vector<XNode*> vorwaerts;
    // isEqualNode() compares content and not the links back, so a wrong parent or previous sibling
    // would pass it. Walking the children both ways catches that.
    for (XNode* k = gebaut->getFirstChild(); k != nullptr; k = k->getNextSibling()) {
        EXPECT_EQ(k->getParentNode(), gebaut);
        vorwaerts.push_back(k);
    }
    std::vector<XNode*> rueckwaerts;
    for (XNode* k = gebaut->getLastChild(); k != nullptr; k = k->getPreviousSibling())
        rueckwaerts.insert(rueckwaerts.begin(), k);
    EXPECT_EQ(vorwaerts, rueckwaerts);
    // The four are t1, k, t3 and l; the text t2 belongs to k.
    ASSERT_EQ(vorwaerts.size(), 4u);
    EXPECT_EQ(gebaut->getChildNodes()->getLength(), 4u);
    EXPECT_EQ(gebaut->getChildNodes()->item(3), vorwaerts[3]);

    auto* attribut = static_cast<XERCES_CPP_NAMESPACE::DOMElement*>(gebaut)->getAttributeNode(u"a");
    ASSERT_NE(attribut, nullptr);
    EXPECT_TRUE(attribut->getSpecified());
    EXPECT_EQ(attribut->getOwnerElement(), gebaut);
    EXPECT_EQ(attribut->getFirstChild()->getParentNode(), attribut);
    EXPECT_EQ(std::u16string(attribut->getValue()), u"1");

    // A node linked by the factory can be unlinked and released by the DOM.
    XNode* zweiter = vorwaerts[1];
    // removeChild() only unlinks the node and returns it, and release() frees it. vorwaerts[1]
    // must not be used after this line.
    gebaut->removeChild(zweiter)->release();
    EXPECT_EQ(vorwaerts[0]->getNextSibling(), vorwaerts[2]);
    EXPECT_EQ(vorwaerts[2]->getPreviousSibling(), vorwaerts[0]);
}

TEST_F(NodeFactoryTest, MemoryDoesNotGrowWithEveryQuery)
{
    Knotenzaehlspeicher speicher;
    {
        NodeFactory fabrik(nullptr, &speicher);
        auto runde = [&](int i) {
            std::u16string const wert(u"Wert");
            fabrik.initialize();
            switch (i % 3) {
            case 0: // found and rejected
                BaueFund(fabrik, wert + char16_t(u'0' + i % 10));
                fabrik.discardNode();
                break;
            case 1: // found, handed out and let go
                BaueFund(fabrik, wert);
                // The returned handle is a temporary that dies at the end of this statement, so
                // the container is let go at once.
                fabrik.getNode();
                break;
            default: // nothing found
                EXPECT_FALSE(fabrik.getNode().isValid());
                break;
            }
        };
        for (int i = 0; i < 300; ++i)
            runde(i);
        // Measured after 300 rounds so that the memory taken at the start does not count as
        // growth. The limit of 1 MiB for 30000 further rounds allows about 35 bytes a round, less
        // than a kept container would need.
        long const nachAnlauf = speicher.m_nBytes;
        for (int i = 0; i < 30000; ++i)
            runde(i);
        // Without giving containers back this would be over ten megabytes more.
        EXPECT_LT(speicher.m_nBytes - nachAnlauf, 1024 * 1024) << nachAnlauf;
    }
    EXPECT_EQ(speicher.m_nBytes, 0);
}
