// The reading modes of the SAX reader: each query pauses the scan at its hit and
// the next one resumes there, until the end of the document closes the scan.
#include "xml/SAXReader.h"

#include "SaxProbe.h"

#include <map>
#include <set>

using namespace XercesXML;
using XercesXML::Testhilfe::Fehlertext;
using XercesXML::Testhilfe::Gefunden;
using XercesXML::Testhilfe::Kinder;

namespace {

// Counting the root as level 0, kopf and mitglied are at level 1, Objekt at 2, wert and teil at 3.
// The values of g:id run o1, t1, o2, o3; art is on the first Objekt only. Many expected values
// below depend on this layout.
std::string const kModidokument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<wurzel xmlns=\"urn:w\" xmlns:g=\"urn:g\">\n"
    "  <kopf><name>Kopf</name></kopf>\n"
    "  <g:mitglied><Objekt g:id=\"o1\" art=\"a\"><wert>1</wert><teil g:id=\"t1\"/></Objekt></g:mitglied>\n"
    "  <g:mitglied><Objekt g:id=\"o2\"><wert>2</wert></Objekt></g:mitglied>\n"
    "  <g:mitglied><Objekt g:id=\"o3\"><wert>3</wert></Objekt></g:mitglied>\n"
    "</wurzel>\n";

// An empty set of levels sets no limit; it does not mean that no level is admitted.
std::set<int> const kAlle;

class SAXReaderModiTest : public XercesXML::Testhilfe::SaxTest {
protected:
    SAXReader m_Leser{kModidokument, "modi.xml"};

    std::string Wert(DOMNode const& objekt) { return objekt.getFirstElementChild().getContentText(); }
};

} // namespace

TEST_F(SAXReaderModiTest, ElementSearch_PausesAtEachElementAndClosesTheScanAtTheEnd)
{
    DOMNode objekt = Gefunden(m_Leser.getOneNode("Objekt", 0));
    EXPECT_EQ(objekt.getAttributeByName("g:id", ""), "o1");
    EXPECT_EQ(Kinder(objekt), (std::vector<std::string>{"wert", "teil"}));
    EXPECT_TRUE(m_Leser.isStarted());
    EXPECT_EQ(Wert(Gefunden(m_Leser.getOneNode())), "2");
    EXPECT_EQ(Wert(Gefunden(m_Leser.getOneNode())), "3");
    // The third hit still came from an open scan. It is this fourth call that reaches the end of
    // the document and gives up both the scan and the parser.
    EXPECT_FALSE(m_Leser.getOneNode().isValid());
    EXPECT_FALSE(m_Leser.isStarted());
    EXPECT_FALSE(m_Leser.hasParser());
    // A query that names its search starts again at the beginning.
    EXPECT_EQ(Gefunden(m_Leser.getOneNode("Objekt", 0)).getAttributeByName("g:id", ""), "o1");
}

TEST_F(SAXReaderModiTest, ElementSearch_NodeOutlivesTheReaderAndTheNextQuery)
{
    DOMNode erstes;
    {
        SAXReader leser(kModidokument, "modi.xml");
        // erstes is declared outside the block, so it is read again after a further query and
        // after the reader's destruction. Both must leave its tree intact.
        erstes = leser.getOneNode("Objekt", 0);
        DOMNode zweites = leser.getOneNode();
        EXPECT_EQ(Wert(Gefunden(zweites)), "2");
    }
    EXPECT_EQ(Wert(Gefunden(erstes)), "1");
    EXPECT_FALSE(erstes.getParentNode().isValid());
}

TEST_F(SAXReaderModiTest, AttributeSearch_PausesAtEachCarrierAtAnAdmittedLevel)
{
    DOMNode objekt = Gefunden(m_Leser.getOneNodeWithAttribute("art", 0));
    EXPECT_EQ(objekt.getAttributeByName("g:id", ""), "o1");
    EXPECT_EQ(Kinder(objekt), (std::vector<std::string>{"wert", "teil"}));
    EXPECT_FALSE(m_Leser.getOneNode().isValid());
    EXPECT_FALSE(m_Leser.isStarted());
}

TEST_F(SAXReaderModiTest, ManyNodes_CollectsEveryHitInOneContainerAndEndsTheScan)
{
    DOMNode behaelter = m_Leser.getManyNodes("Objekt", 0);
    ASSERT_TRUE(behaelter.isValid());
    EXPECT_EQ(Kinder(behaelter), (std::vector<std::string>{"Objekt", "Objekt", "Objekt"}));
    EXPECT_FALSE(m_Leser.isStarted());
    // teil carries g:id too but lies inside the first Objekt. It stays a part of that hit, so the
    // container has three children and not four.
    EXPECT_EQ(Kinder(m_Leser.getManyNodesWithAttribute("g:id", 0)),
              (std::vector<std::string>{"Objekt", "Objekt", "Objekt"}));
    // No hit gives an invalid node, not an empty container, so a caller can tell the two apart
    // with isValid.
    EXPECT_FALSE(m_Leser.getManyNodes("fehlt", 0).isValid());
}

TEST_F(SAXReaderModiTest, AttributeContent_PausesAtEachAttributeAndKeepsTheLastHitAtTheEnd)
{
    std::vector<std::pair<std::string, std::string>> treffer;
    std::string element;
    std::string wert;
    while (m_Leser.getAttributeContentByName(element, wert, "g:id", 0))
        treffer.emplace_back(element, wert);
    EXPECT_EQ(treffer,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Objekt", "o1"}, {"teil", "t1"}, {"Objekt", "o2"}, {"Objekt", "o3"}}));
    // The call that returned false did not touch the two strings. Only the return value tells the
    // end; the strings alone would look like one more hit.
    EXPECT_EQ(element, "Objekt");
    EXPECT_EQ(wert, "o3");
    EXPECT_FALSE(m_Leser.isStarted());
}

TEST_F(SAXReaderModiTest, FirstElementChild_ReportsTheChildAndTakesOrDropsTheElement)
{
    // The scan is now inside Objekt, at its first child. getCurrentNode must still deliver the
    // element from its own start tag on, with the attributes and the child that have already gone
    // by.
    EXPECT_EQ(m_Leser.getFirstElementChildName("Objekt", 0, kAlle), "wert");
    DOMNode objekt = Gefunden(m_Leser.getCurrentNode());
    EXPECT_EQ(objekt.getAttributeByName("g:id", ""), "o1");
    EXPECT_EQ(Kinder(objekt), (std::vector<std::string>{"wert", "teil"}));
    EXPECT_EQ(Wert(objekt), "1");
    // The replayed element carries the declarations in scope.
    EXPECT_EQ(objekt.getAttributeByName("xmlns:g", ""), "urn:g");

    EXPECT_EQ(m_Leser.getFirstElementChildName(), "wert");
    // Drops the second Objekt up to its end, so the next wert belongs to the third object, as the
    // 3 below confirms.
    m_Leser.rejectCurrentNode();
    EXPECT_EQ(m_Leser.getFirstElementChildName(), "wert");
    EXPECT_EQ(Wert(Gefunden(m_Leser.getCurrentNode())), "3");
    EXPECT_EQ(m_Leser.getFirstElementChildName(), "");
    EXPECT_FALSE(m_Leser.isStarted());
}

TEST_F(SAXReaderModiTest, FirstElementChild_PassesOverAnElementWithoutChildElements)
{
    SAXReader leser("<a><b>nur Text</b><b/><b><c/>x</b></a>", "kind.xml");
    EXPECT_EQ(leser.getFirstElementChildName("b", 0, kAlle), "c");
    DOMNode b = Gefunden(leser.getCurrentNode());
    // The empty child is closed at once: the text after it belongs to b.
    EXPECT_EQ(Kinder(b), (std::vector<std::string>{"c"}));
    EXPECT_EQ(b.getContentText(), "x");
    EXPECT_EQ(leser.getFirstElementChildName(), "");
}

TEST_F(SAXReaderModiTest, AttributeFilter_ReportsTopElementAndSearchesInsideARejectedHit)
{
    std::string oben, element, attribut, wert;
    std::set<std::string> const id{"g:id"};
    ASSERT_TRUE(m_Leser.getTopElementNameToAttribute(oben, element, attribut, wert, id, 0));
    // Element names come without their prefix, g:mitglied as mitglied, while the attribute is
    // given as written, g:id.
    EXPECT_EQ(oben, "mitglied");
    EXPECT_EQ(element, "Objekt");
    EXPECT_EQ(attribut, "g:id");
    EXPECT_EQ(wert, "o1");
    // In this mode a rejected hit is left but its content is still searched, so the t1 inside the
    // same Objekt is found next. After getNextElementName a rejected element is skipped whole.
    m_Leser.rejectCurrentNode();
    // The nested element; its top element is the latest start tag without a hit.
    ASSERT_TRUE(m_Leser.getTopElementNameToAttribute(oben, element, attribut, wert, id, 0));
    EXPECT_EQ(element, "teil");
    // wert is a closed sibling of teil, not its parent: the top element need not be an ancestor of
    // the hit.
    EXPECT_EQ(oben, "wert");
    EXPECT_EQ(wert, "t1");
    m_Leser.rejectCurrentNode();

    ASSERT_TRUE(m_Leser.getTopElementNameToAttribute(oben, element, attribut, wert, id, 0));
    EXPECT_EQ(wert, "o2");
    // What is taken is the top element, not the element that carries the attribute; Objekt comes
    // as its child.
    DOMNode mitglied = Gefunden(m_Leser.getCurrentNode());
    EXPECT_EQ(mitglied.getNodeName(), "mitglied");
    EXPECT_EQ(mitglied.getAttributeByName("xmlns:g", ""), "urn:g");
    ASSERT_EQ(Kinder(mitglied), (std::vector<std::string>{"Objekt"}));
    EXPECT_EQ(Wert(mitglied.getFirstElementChild()), "2");

    ASSERT_TRUE(m_Leser.getTopElementNameToAttribute(oben, element, attribut, wert, id, 0));
    EXPECT_EQ(wert, "o3");
    m_Leser.rejectCurrentNode();
    EXPECT_FALSE(m_Leser.getTopElementNameToAttribute(oben, element, attribut, wert, id, 0));
    // At the end all four strings are emptied, unlike those of getAttributeContentByName, which
    // keep the last hit.
    EXPECT_EQ(oben + element + attribut + wert, "");
    EXPECT_FALSE(m_Leser.isStarted());
}

// An attribute searched by namespace and local name counts under any prefix
// the document binds to the namespace, and under none other; one without
// prefix is in no namespace. A name searched as it is written still counts.
TEST_F(SAXReaderModiTest, AttributeFilter_FindsAttributesByNamespaceWhateverTheirPrefix)
{
    SAXReader leser("<wurzel xmlns:g=\"urn:g\" xmlns:h=\"urn:h\">"
                    "<a g:id=\"1\"/><b xmlns:k=\"urn:g\" k:id=\"2\"/><c h:id=\"nicht\" id=\"nicht\"/>"
                    "<d xmlns=\"urn:g\" id=\"nicht\"/><e h:kennung=\"3\"/></wurzel>",
                    "paare.xml");
    std::map<std::string, std::string> const paare{{"urn:g", "id"}};
    std::set<std::string> const namen{"h:kennung"};
    std::string oben, element, attribut, wert;
    std::vector<std::string> treffer;
    while (leser.getTopElementNameToAttribute(oben, element, attribut, wert, namen, paare, 0, kAlle)) {
        treffer.push_back(element + " " + attribut + "=" + wert);
        leser.rejectCurrentNode();
    }
    // b is found although it writes the prefix k. On c neither attribute fits, h:id by its
    // namespace and id for having none; on d the default namespace applies to the element but not
    // to its attribute. e is found by the name as written.
    EXPECT_EQ(treffer, (std::vector<std::string>{"a g:id=1", "b k:id=2", "e h:kennung=3"}));
}

// References of any namespace and any place, on hits, in dropped and in kept
// elements, are collected as the scan passes them, and only while asked for.
TEST_F(SAXReaderModiTest, TopElementToAttribute_CollectsEveryHrefTheScanPasses)
{
    SAXReader leser("<wurzel xmlns=\"urn:w\" xmlns:g=\"urn:g\" xmlns:x=\"urn:x\" href=\"#w\">"
                    "<g:mitglied><Objekt g:id=\"o1\" x:href=\"#a\"><r x:href=\"urn:b:c\"/>"
                    "<teil g:id=\"t1\"><q href=\" #d \"/></teil></Objekt></g:mitglied>"
                    "<g:mitglied><Objekt g:id=\"o2\"><r x:href=\"#e\" hreff=\"#nicht\"/></Objekt></g:mitglied>"
                    "<g:mitglied><Objekt g:id=\"o3\"><r x:href=\"#f\"/></Objekt></g:mitglied>"
                    "<nachher x:href=\"#g\"/></wurzel>",
                    "verweise.xml");
    std::vector<std::string> verweise;
    // The reader goes on filling this vector during later queries, so it has to live until
    // collecting is switched off.
    leser.collectReferences(&verweise);
    std::string oben, element, attribut, wert;
    std::set<std::string> const id{"g:id"};
    std::vector<std::string> ids;
    while (leser.getTopElementNameToAttribute(oben, element, attribut, wert, id, 0)) {
        ids.push_back(wert);
        // The second member is kept: its content is built, not scanned.
        if (wert == "o2")
            leser.getCurrentNode();
        else
            leser.rejectCurrentNode();
        // Switched off while the scan stands at the third Objekt, so #f inside it and #g after it
        // do not appear.
        if (wert == "o3")
            leser.collectReferences(nullptr);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"o1", "t1", "o2", "o3"}));
    // In document order and as written, with the blanks around #d. The #w on the root comes from
    // before the first hit, #e from the kept member; hreff is another name and does not count.
    EXPECT_EQ(verweise, (std::vector<std::string>{"#w", "#a", "urn:b:c", " #d ", "#e"}));
}

TEST_F(SAXReaderModiTest, NextElement_TakesSkipsAndReadsAttributesOfEachHit)
{
    std::string uri;
    std::set<std::string> const objekt{"Objekt"};
    EXPECT_EQ(m_Leser.getNextElementName(objekt, 0, kAlle, uri), "Objekt");
    EXPECT_EQ(uri, "urn:w");
    std::vector<SAXAttribute> attribute;
    m_Leser.getCurrentAttributes(attribute);
    ASSERT_EQ(attribute.size(), 2u);
    EXPECT_EQ(attribute[0].qname, "g:id");
    EXPECT_EQ(attribute[0].uri, "urn:g");
    EXPECT_EQ(attribute[0].value, "o1");
    EXPECT_EQ(attribute[1].qname, "art");
    DOMNode erstes = Gefunden(m_Leser.getCurrentNode());
    EXPECT_EQ(Kinder(erstes), (std::vector<std::string>{"wert", "teil"}));
    attribute.clear();
    // Once the element has been taken there is no current hit, so nothing is filled in. Clearing
    // first keeps the old entries from hiding that.
    m_Leser.getCurrentAttributes(attribute);
    EXPECT_TRUE(attribute.empty());

    EXPECT_EQ(m_Leser.getNextElementName(), "Objekt");
    m_Leser.rejectCurrentNode();
    EXPECT_EQ(m_Leser.getNextElementName(uri), "Objekt");
    EXPECT_EQ(Wert(Gefunden(m_Leser.getCurrentNode())), "3");
    EXPECT_EQ(m_Leser.getNextElementName(), "");
    EXPECT_FALSE(m_Leser.isStarted());
}

TEST_F(SAXReaderModiTest, NextElement_MatchesNamespacePairsAndLevels)
{
    std::map<std::string, std::string> const paar{{"urn:g", "mitglied"}};
    EXPECT_EQ(m_Leser.getNextElementName(paar, 0, std::set<int>{1}), "mitglied");
    m_Leser.rejectCurrentNode();
    std::map<std::string, std::string> const falsch{{"urn:w", "mitglied"}};
    // The local name fits, but mitglied is in urn:g, so the search runs out and closes the scan.
    // The next query starts from the top, and its level 1 excludes Objekt, which is at 2.
    EXPECT_EQ(m_Leser.getNextElementName(falsch, 0, kAlle), "");
    EXPECT_EQ(m_Leser.getNextElementName(std::set<std::string>{"Objekt"}, 0, std::set<int>{1}), "");
}

TEST_F(SAXReaderModiTest, NextElement_RejectingAnEmptyElementLeavesLaterOnesVisible)
{
    SAXReader leser("<a><b/><b>x</b><b/></a>", "leer.xml");
    std::set<std::string> const b{"b"};
    EXPECT_EQ(leser.getNextElementName(b, 0, kAlle), "b");
    // An empty element has no content to skip. Rejecting it must not swallow what follows, or the
    // b with x would be missed.
    leser.rejectCurrentNode();
    EXPECT_EQ(leser.getNextElementName(), "b");
    EXPECT_EQ(Gefunden(leser.getCurrentNode()).getContentText(), "x");
    EXPECT_EQ(leser.getNextElementName(), "b");
    // Taking an empty element hands it out without moving the scan.
    DOMNode leer = Gefunden(leser.getCurrentNode());
    EXPECT_EQ(leer.getNodeName(), "b");
    EXPECT_FALSE(leer.getFirstChild().isValid());
    EXPECT_EQ(leser.getNextElementName(), "");
}

TEST_F(SAXReaderModiTest, ModeChange_HandsTheLevelAndTheDeclarationsOver)
{
    // The pause after kopf comes while the root is still open. Its level and its two declarations
    // were seen by this handler alone and have to be passed on when the mode changes.
    EXPECT_EQ(Gefunden(m_Leser.getOneNode("kopf", 0)).getNodeName(), "kopf");
    // Objekt is at level 2 for the handler that takes over.
    EXPECT_EQ(m_Leser.getNextElementName(std::set<std::string>{"Objekt"}, 0, std::set<int>{2}), "Objekt");
    std::vector<std::string> praefixe, uris;
    m_Leser.getNamespaces(praefixe, uris);
    EXPECT_EQ(praefixe, (std::vector<std::string>{"", "g"}));
    EXPECT_EQ(uris, (std::vector<std::string>{"urn:w", "urn:g"}));
    m_Leser.rejectCurrentNode();
    std::string element, wert;
    // The rejected element was skipped with its nested attribute.
    ASSERT_TRUE(m_Leser.getAttributeContentByName(element, wert, "g:id", 0));
    EXPECT_EQ(wert, "o2");
    // Back from the attribute content: the level is still right, and the end of
    // the document closes every declaration without complaint.
    EXPECT_EQ(m_Leser.getNextElementName(std::set<std::string>{"Objekt"}, 0, std::set<int>{2}), "Objekt");
    EXPECT_EQ(Wert(Gefunden(m_Leser.getCurrentNode())), "3");
    EXPECT_FALSE(m_Leser.getOneNode("Objekt", 0).isValid());
    EXPECT_FALSE(m_Leser.isStarted());
}

TEST_F(SAXReaderModiTest, Reset_StartsTheNextQueryAtTheBeginningWithFreshLevels)
{
    EXPECT_EQ(Gefunden(m_Leser.getOneNode("name", 0)).getContentText(), "Kopf");
    m_Leser.reset();
    EXPECT_TRUE(m_Leser.hasParser());
    EXPECT_FALSE(m_Leser.isStarted());
    // kopf encloses name and so begins before the hit found above; only a scan from the beginning
    // meets it. Level 1 fits only if the counting has started anew too.
    EXPECT_EQ(m_Leser.getNextElementName(std::set<std::string>{"kopf"}, 0, std::set<int>{1}), "kopf");
}

TEST_F(SAXReaderModiTest, Text_WhiteSpaceBetweenElementsIsDroppedAndTextKeptWhole)
{
    SAXReader leser("<a>\n <b>  </b>\n <b> <c/> </b>\n <b> x &amp; y </b>\n <b>  &lt;z&gt;  </b></a>",
                    "text.xml");
    // Blanks survive in a b that holds nothing else, but disappear around the child c in the next
    // one.
    EXPECT_EQ(Gefunden(leser.getOneNode("b", 0)).getContentText(), "  ");
    DOMNode zweites = Gefunden(leser.getOneNode());
    EXPECT_EQ(Kinder(zweites), (std::vector<std::string>{"c"}));
    EXPECT_EQ(zweites.getContentText(), "");
    DOMNode drittes = Gefunden(leser.getOneNode());
    EXPECT_EQ(drittes.getContentText(), " x & y ");
    // A SAX parser may deliver the text around an entity reference in several pieces, yet the
    // element must end up with a single text node.
    EXPECT_EQ(drittes.getFirstChild().getNodeName(), "#text");
    EXPECT_FALSE(drittes.getFirstChild().getNextSibling().isValid());
    EXPECT_EQ(Gefunden(leser.getOneNode()).getContentText(), "  <z>  ");
}

TEST_F(SAXReaderModiTest, ElementSearch_NestedHitEndsTheNodeAtTheInnerEndTag)
{
    SAXReader leser("<a><b>x</b><b/><b><b>innen</b>danach</b></a>", "b.xml");
    EXPECT_EQ(Gefunden(leser.getOneNode("b", 0)).getContentText(), "x");
    EXPECT_FALSE(Gefunden(leser.getOneNode()).getFirstChild().isValid());
    DOMNode aussen = Gefunden(leser.getOneNode());
    EXPECT_EQ(Kinder(aussen), (std::vector<std::string>{"b"}));
    EXPECT_EQ(aussen.getFirstElementChild().getContentText(), "innen");
    // The inner b has come as a child of the outer one and is not offered again as a hit.
    EXPECT_FALSE(leser.getOneNode().isValid());
}

TEST_F(SAXReaderModiTest, Levels_LimitWhereANodeMayBegin)
{
    SAXReader leser("<a><x k=\"1\"><x k=\"2\"><y/></x></x></a>", "ebenen.xml");
    struct Fall {
        std::set<int> ebenen;
        std::string erwartet;
    } const faelle[] = {{{1}, "1"}, {{2}, "2"}, {{}, "1"}, {{5}, ""}};
    for (auto const& fall : faelle) {
        std::string element, wert;
        leser.reset();
        DOMNode knoten = leser.getOneNode(std::set<std::string>{"x"}, 0, fall.ebenen);
        // Element search ignores the levels.
        EXPECT_EQ(Gefunden(knoten).getAttributeByName("k", ""), "1");
        leser.reset();
        EXPECT_EQ(leser.getNextElementName(std::set<std::string>{"x"}, 0, fall.ebenen).empty(),
                  fall.erwartet.empty());
        std::vector<SAXAttribute> attribute;
        leser.getCurrentAttributes(attribute);
        // Without a hit the attribute list stays empty and stands for the expected empty value, as
        // with level 5, where there is no x.
        EXPECT_EQ(attribute.empty() ? "" : attribute[0].value, fall.erwartet);
    }
}

TEST_F(SAXReaderModiTest, Encodings_UmlautsMatchInBothEncodingsAndOthersMatchNothing)
{
    // The document is UTF-8; the searched name is given in both encodings.
    SAXReader leser("<a><Stra\xC3\x9F"
                    "e>1</Stra\xC3\x9F"
                    "e></a>",
                    "umlaut.xml");
    // The second argument tells the encoding of the searched name: 0 for the single byte DF, 1 for
    // the UTF-8 pair C3 9F. Both find the same element.
    EXPECT_EQ(Gefunden(leser.getOneNode("Stra\xDF"
                                        "e",
                                        0))
                  .getContentText(),
              "1");
    leser.reset();
    EXPECT_EQ(Gefunden(leser.getOneNode("Stra\xC3\x9F"
                                        "e",
                                        1))
                  .getContentText(),
              "1");
    leser.reset();
    // The name a is plain ASCII and would match in either encoding, so the empty result is due to
    // the value 2 alone.
    EXPECT_EQ(leser.getNextElementName(std::set<std::string>{"a"}, 2, kAlle), "");
}
