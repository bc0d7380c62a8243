// Recorded elements of the SAX reader: a recording built into a node gives the
// tree the reader builds itself, and the walk over a recording answers what
// the tree would.
#include "xml/Aufzeichnung.h"

#include "SaxProbe.h"
#include "Toolkitprobe.h"
#include "xml/SAXReader.h"
#include "xml/XercesXML.h"

#include <string>
#include <vector>

using namespace XercesXML;

namespace {

// The whole tree: prefixes and namespace declarations count.
std::string Aufzeichnungsbild(DOMNode const& knoten)
{
    return Verdil::Testhilfe::Abbild(knoten, true, true);
}

// Every element of the name, as the reader builds it and as built from its
// recording.
std::vector<std::string> Gebaut(std::string const& xml, std::string const& name)
{
    // The first call names the element, the later ones go on from there until an invalid node
    // marks the end. Each node becomes text before the next call, so the result needs neither node
    // nor reader.
    SAXReader leser(xml, "gebaut.xml");
    std::vector<std::string> knoten;
    for (DOMNode k = leser.getOneNode(name, 0); k.isValid(); k = leser.getOneNode())
        knoten.push_back(Aufzeichnungsbild(k));
    return knoten;
}

std::vector<std::string> Aufgezeichnet(std::string const& xml, std::string const& name)
{
    // Follows the same path as Gebaut with a single recording that each call fills anew. It must
    // therefore be built and turned into text before the next getOneRecord.
    SAXReader leser(xml, "aufgezeichnet.xml");
    Aufzeichnung a;
    std::vector<std::string> knoten;
    for (bool da = leser.getOneRecord(name, 0, a); da; da = leser.getOneRecord(a))
        knoten.push_back(Aufzeichnungsbild(leser.buildNode(a)));
    return knoten;
}

// Adds nothing to its base; it gives these tests a suite name of their own.
class AufzeichnungTest : public Testhilfe::SaxTest {};

struct Aufzeichnungsfall {
    char const* was;
    char const* xml;
};

// Each document needs at least one element m below its root, as that is the name the test asks
// for. Expected trees are not listed, since the reader's own nodes serve as the measure.
constexpr Aufzeichnungsfall kAufzeichnungsfaelle[] = {
    {"plain members", "<r><m><a>1</a><b x='2'>t</b></m><m><a/></m></r>"},
    {"namespaces and prefixes",
     "<r xmlns='urn:v' xmlns:g='urn:g'><g:m g:id='i1'><a><g:P g:id='p'><g:pos>1 2</g:pos></g:P></a></g:m>"
     "<m g:id='i2'/></r>"},
    {"white space kept only as whole content", "<r><m>\n <a> </a>\n <b>\n x \n</b>\n</m></r>"},
    {"mixed content", "<r><m>vor<a>1</a>nach<b/>ende</m></r>"},
    {"nested members of the same name", "<r><m><m><a>1</a></m></m><m>2</m></r>"},
    {"entities and character references", "<r><m a='&lt;&amp;&#x20AC;'>&gt;&#228;<![CDATA[<x>]]></m></r>"},
    {"deep nesting", "<r><m><a><b><c><d><e>tief</e></d></c></b></a></m></r>"},
};

} // namespace

TEST_F(AufzeichnungTest, ARecordingBuildsTheTreeTheReaderBuilds)
{
    for (Aufzeichnungsfall const& f : kAufzeichnungsfaelle) {
        SCOPED_TRACE(f.was);
        std::vector<std::string> const gebaut = Gebaut(f.xml, "m");
        // Without this, two empty lists would compare equal and the case would pass with nothing
        // compared.
        EXPECT_FALSE(gebaut.empty());
        // Comparing the vectors also compares the number of elements found. For nested members
        // this fixes that both ways agree, not how many there are.
        EXPECT_EQ(Aufgezeichnet(f.xml, "m"), gebaut);
    }
}

TEST_F(AufzeichnungTest, TheWalkAnswersWhatTheTreeHolds)
{
    SAXReader leser("<r xmlns:g='urn:g'><m g:id='x1' g:id2=''><g:a>1</g:a><b k='v'>2</b>"
                    "<c>vor<d/>nach</c><e/><f>a<!--n-->b</f></m></r>",
                    "weg.xml");
    Aufzeichnung a;
    ASSERT_TRUE(leser.getOneRecord("m", 0, a));
    // The walk below starts at index 0, the recorded m itself, and presumes one complete element.
    ASSERT_TRUE(a.IstRegelmaessig());
    EXPECT_EQ(transcodeFromXMLCh(a.Attributwert(0, u"g:id")), "x1");
    // An attribute with an empty value gives an empty string, a missing one a null pointer. The
    // name counts with its prefix, so "id" does not find g:id.
    EXPECT_EQ(transcodeFromXMLCh(a.Attributwert(0, u"g:id2")), "");
    EXPECT_EQ(a.Attributwert(0, u"id"), nullptr);
    // Only g:id and g:id2 count; the declaration of the prefix stands on r, outside the recording.
    EXPECT_EQ(a.Attributanzahl(0), 2u);
    struct Kind {
        std::string praefix, name;
        std::size_t attribute;
        bool nurText;
        std::string text;
    };
    std::vector<Kind> kinder;
    // Visits direct children only: d inside c is passed over, which leaves g:a, b, c, e and f.
    // Both calls answer npos when there is no further element.
    for (std::size_t k = a.ErstesKind(0); k != Aufzeichnung::npos; k = a.NaechstesGeschwister(k)) {
        EXPECT_EQ(a.HatAttribute(k), a.Attributanzahl(k) != 0);
        kinder.push_back({transcodeFromXMLCh(a.Praefix(k).c_str()), transcodeFromXMLCh(a.LokalerName(k).c_str()),
                          a.Attributanzahl(k), a.IstNurText(k), transcodeFromXMLCh(a.Textinhalt(k).c_str())});
    }
    ASSERT_EQ(kinder.size(), 5u);
    // One line per child: prefix, name, number of attributes, plain-text flag and text. For b that
    // is ":b 10 '2'", one attribute and therefore not plain text; the empty e counts as plain
    // text.
    std::vector<std::string> zeilen;
    for (Kind const& k : kinder)
        zeilen.push_back(k.praefix + ":" + k.name + " " + std::to_string(k.attribute) + std::to_string(k.nurText) +
                         " '" + k.text + "'");
    // An element with an element inside or an attribute is no plain text;
    // the texts around a comment are one text node, as the DOM gets them.
    EXPECT_EQ(zeilen, (std::vector<std::string>{"g:a 01 '1'", ":b 10 '2'", ":c 00 'vornach'", ":e 01 ''",
                                                ":f 01 'ab'"}));
    // The document has a single m. The call that finds no more also empties the recording, which
    // was still full from the first.
    EXPECT_FALSE(leser.getOneRecord(a));
    EXPECT_TRUE(a.IstLeer());
}

TEST_F(AufzeichnungTest, AnAttributeNamedInEightBitsIsFoundAsByItsDecodedName)
{
    // A byte above ASCII is a character of the kernel's code page, not a part
    // of one; a name is matched whole.
    SAXReader leser("<r xmlns:g='urn:g' xmlns:h='urn:h'><m g:id='x1' h:id='x2' \xC3\xA4='w' id=''/></r>",
                    "acht.xml");
    Aufzeichnung a;
    ASSERT_TRUE(leser.getOneRecord("m", 0, a));
    struct Frage {
        char const* name;
        char const* wert; // null: no attribute of the name
    };
    // "g:i" and "g:idx" are one character shorter and longer than a name that exists. The document
    // is UTF-8, where C3 A4 is one character; as an eight-bit name the same bytes are two
    // characters and find nothing, while the single byte E4 finds it.
    Frage const fragen[] = {{"g:id", "x1"}, {"h:id", "x2"}, {"id", ""}, {"g:i", nullptr},
                            {"g:idx", nullptr}, {"", nullptr}, {"\xE4", "w"}, {"\xC3\xA4", nullptr}};
    for (Frage const& f : fragen) {
        SCOPED_TRACE(f.name);
        XMLCh const* schmal = a.Attributwert(0, f.name);
        // Compares pointers, not texts: both ways of asking must lead to the same place in the
        // recording, or both to null.
        EXPECT_EQ(schmal, a.Attributwert(0, transcodeToXMLCh(f.name).c_str()));
        if (f.wert == nullptr)
            EXPECT_EQ(schmal, nullptr);
        else
            EXPECT_EQ(transcodeFromXMLCh(schmal), f.wert);
    }
}

TEST_F(AufzeichnungTest, OnlyOneWellNestedElementIsRegular)
{
    struct Form {
        char const* was;
        // A plain function pointer, so the lambdas in the table can't capture anything; they work
        // on the recording passed in.
        void (*baue)(Aufzeichnung&);
        bool regelmaessig;
    };
    Form const formen[] = {
        {"one element", [](Aufzeichnung& a) { a.Element(nullptr, u"m"); a.Ende(); }, true},
        {"nothing", [](Aufzeichnung&) {}, false},
        {"still open", [](Aufzeichnung& a) { a.Element(nullptr, u"m"); }, false},
        {"two top elements",
         [](Aufzeichnung& a) {
             // Every element is closed here, so balanced ends alone don't make a recording
             // regular; there must also be just one top element.
             a.Element(nullptr, u"m");
             a.Ende();
             a.Element(nullptr, u"m");
             a.Ende();
         },
         false},
        {"an end too many",
         [](Aufzeichnung& a) {
             a.Element(nullptr, u"m");
             a.Ende();
             a.Ende();
         },
         false},
        {"text before the element",
         [](Aufzeichnung& a) {
             a.Text(u"x");
             a.Element(nullptr, u"m");
             a.Ende();
         },
         false},
        {"attribute outside",
         [](Aufzeichnung& a) {
             a.Attribut(nullptr, u"a", u"1");
             a.Element(nullptr, u"m");
             a.Ende();
         },
         false},
    };
    Aufzeichnung a;
    for (Form const& f : formen) {
        SCOPED_TRACE(f.was);
        // The recording is shared by all forms. Left uncleared, an earlier one could make a later
        // one irregular for the wrong reason.
        a.Leere();
        f.baue(a);
        EXPECT_EQ(a.IstRegelmaessig(), f.regelmaessig);
    }
}

TEST_F(AufzeichnungTest, AFailingDocumentLeavesAnEmptyRecordingAndTheReadersError)
{
    // The first m is complete and the second closes a with b, so one element can be delivered
    // before the error comes.
    std::string const xml = "<r><m><a>1</a></m><m><a>2</b></m></r>";
    // Both readers get the same name for the document, so the messages stay comparable should they
    // contain it.
    SAXReader gebaut(xml, "kaputt.xml");
    std::string erwartet;
    try {
        for (DOMNode k = gebaut.getOneNode("m", 0); k.isValid(); k = gebaut.getOneNode()) {
        }
    } catch (ParsingError const& e) {
        erwartet = e.getMessage();
    }
    // Makes sure the node reader did fail, as its message is the measure for the recording.
    ASSERT_FALSE(erwartet.empty());
    SAXReader leser(xml, "kaputt.xml");
    Aufzeichnung a;
    // Fills the recording first, so that its emptiness at the end is the work of the failing call.
    ASSERT_TRUE(leser.getOneRecord("m", 0, a));
    try {
        leser.getOneRecord(a);
        ADD_FAILURE() << "no error";
    } catch (ParsingError const& e) {
        EXPECT_EQ(e.getMessage(), erwartet);
    }
    EXPECT_TRUE(a.IstLeer());
}
