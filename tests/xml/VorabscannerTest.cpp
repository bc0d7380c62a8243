// The pre-scanner walks well-formed documents of the forms it handles and
// reports their tags as the SAX parser does; on everything else it gives up.

#include "support/Ordner.h"
#include "support/Verschachtelung.h"
#include "xml/DOMNode.h"
#include "xml/Vorabscanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using XercesXML::Vorabscanner;

namespace {

// Feeds documents to the pre-scanner and compares the events its observer receives with expected
// text. Scanprotokoll turns each event into a short notation, and Scanne runs one walk over a
// string and hands that log back with the result. The tables of accepted and refused documents go
// through Scanne. The later tests drive the scanner themselves to cover a stopping observer, walks
// in pieces, and files. A walk gives one bool, so false covers a malformed document, a form left
// to the parser and an observer that stopped.
class Scanprotokoll : public Vorabscanner::Beobachter {
public:
    // Nothing clears this, so a second walk with the same object appends to the events of the
    // first. A log that is to be compared needs a fresh object.
    std::string text;
    bool Anfang(Vorabscanner::Element const& e) override
    {
        // The level comes first, counted from 0 at the root: a child b of the root gives "<1:b".
        text += "<" + std::to_string(e.ebene) + ":" + std::string(e.qname);
        // The local name is logged when a prefix makes it differ from the qualified one. An
        // unprefixed c stays "<1:c", while p:c bound to urn:1 becomes "<2:p:c=c{urn:1}".
        if (e.lokal != e.qname)
            text += "=" + std::string(e.lokal);
        if (!e.uri.empty())
            text += "{" + std::string(e.uri) + "}";
        for (std::size_t i = 0; i < e.anzahl; ++i) {
            auto const& a = e.attribute[i];
            text += " " + std::string(a.qname);
            if (!a.uri.empty())
                text += "{" + std::string(a.uri) + "}";
            // The brackets make blanks at either end of a value visible, which the white space
            // cases depend on.
            text += "=[" + std::string(a.wert) + "]";
        }
        text += ">";
        // True lets the walk go on; false would end it and make Durchlaufe fail.
        return true;
    }
    // An end event carries no name, so the level alone ties it to its start: "<0:a><1:b>/1/0".
    void Ende(int ebene) override { text += "/" + std::to_string(ebene); }
};

bool Scanne(std::string const& dokument, std::string* protokoll = nullptr)
{
    Scanprotokoll p;
    // The length is passed along because some documents contain NUL bytes, at which a C string
    // would end.
    Vorabscanner scanner(dokument.data(), dokument.size());
    bool const ok = scanner.Durchlaufe(p);
    // The log is handed over even when the walk failed; it then holds the events reported up to
    // that point.
    if (protokoll != nullptr)
        *protokoll = p.text;
    return ok;
}

// One accepted document, with its expected events in the notation of Scanprotokoll.
struct Scanfall {
    char const* was;
    std::string dokument;
    char const* erwartet;
};

TEST(VorabscannerTest, WalksWellFormedDocumentsAsTheParserReportsThem)
{
    // The expected logs also fix what is not reported: text, comments, CDATA, processing
    // instructions and xmlns declarations leave no trace, and values arrive as UTF-8 whatever the
    // document's encoding. In the white space case the pair "\r\n" gives one blank, a lone tab,
    // "\r" or "\n" gives one each, and "&#10;&#13;&#9;" keeps its three characters.
    Scanfall const faelle[] = {
        {"root only", "<a/>", "<0:a>/0"},
        {"declaration, misc before and after",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone='no' ?>\n<!-- c -->\n<?pi x?>\n<a></a>\n<!--d-->\n",
         "<0:a>/0"},
        {"declaration without encoding", "<?xml version='1.0'?><a/>", "<0:a>/0"},
        {"utf-8 byte order mark", "\xEF\xBB\xBF<a b='\xE2\x82\xAC'/>", "<0:a b=[\xE2\x82\xAC]>/0"},
        {"nesting and levels", "<a><b><c/></b><d>t</d></a>", "<0:a><1:b><2:c>/2/1<1:d>/1/0"},
        {"end tag with blank", "<a><b></b ></a >", "<0:a><1:b>/1/0"},
        {"default and prefixed namespaces",
         "<a xmlns='urn:a' xmlns:p='urn:p'><p:b p:x='1' y='2'/><c xmlns=''/></a>",
         "<0:a{urn:a}><1:p:b=b{urn:p} p:x{urn:p}=[1] y=[2]>/1<1:c>/1/0"},
        {"declarations end with their element", "<a><b xmlns:p='urn:1'><p:c/></b><b xmlns:p='urn:2'><p:c/></b></a>",
         "<0:a><1:b><2:p:c=c{urn:1}>/2/1<1:b><2:p:c=c{urn:2}>/2/1/0"},
        {"xml prefix is bound", "<a xml:lang='de'/>", "<0:a xml:lang{http://www.w3.org/XML/1998/namespace}=[de]>/0"},
        {"predefined entities and character references",
         "<a v='&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#xe4;&#128512;'>&lt;&#9;</a>",
         "<0:a v=[<>&\"'AB\xC3\xA4\xF0\x9F\x98\x80]>/0"},
        {"white space in values becomes blanks, references stay",
         "<a v=' x\ty\r\nz\rw\n&#10;&#13;&#9; '/>", "<0:a v=[ x y z w \n\r\t ]>/0"},
        {"quotes inside values", "<a v=\"it's\" w='say \"hi\"'/>", "<0:a v=[it's] w=[say \"hi\"]>/0"},
        {"blanks around the equals sign", "<a v = 'x'\n\tw\n=\n\"y\"/>", "<0:a v=[x] w=[y]>/0"},
        {"comments, CDATA and processing instructions inside",
         "<a><!-- <b> - x --><![CDATA[<c>&]]]]><?p <d>?></a>", "<0:a>/0"},
        {"comment with a dash before its end", "<a><!---x--></a>", "<0:a>/0"},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><a v='\xE4\xDF'>\xFC</a>",
         "<0:a v=[\xC3\xA4\xC3\x9F]>/0"},
        {"US-ASCII", "<?xml version='1.0' encoding='us-ascii'?><a v='x'/>", "<0:a v=[x]>/0"},
        {"multi-byte UTF-8 in text and values", "<a v='\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80'>\xEF\xBF\xBD</a>",
         "<0:a v=[\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80]>/0"},
        {"names with digits, dots, dashes", "<a_1.b-c d.e-f_2='1'/>", "<0:a_1.b-c d.e-f_2=[1]>/0"},
        {"greater-than and a single bracket in text", "<a>x > y ] z ]] </a>", "<0:a>/0"},
    };
    for (Scanfall const& f : faelle) {
        // Names the case in a failure, since the assertions below are shared by the whole table.
        SCOPED_TRACE(f.was);
        std::string protokoll;
        // An EXPECT rather than an ASSERT, so that after a failed walk the partial log is still
        // compared and shows how far it got.
        EXPECT_TRUE(Scanne(f.dokument, &protokoll));
        EXPECT_EQ(protokoll, f.erwartet);
    }
}

TEST(VorabscannerTest, GivesUpOnAnythingItDoesNotFullyHandle)
{
    // Several of these are well-formed XML, such as the DOCTYPE, windows-1252, version 1.1 and the
    // non-ASCII name; refusing them means leaving them to the parser. Documents with NUL bytes are
    // built with an explicit length (10 for "<a v='\0'/>"), because a plain literal would be cut
    // at the first NUL and test something else.
    std::pair<char const*, std::string> const faelle[] = {
        {"empty", ""},
        {"only a declaration", "<?xml version='1.0'?>"},
        {"DOCTYPE", "<!DOCTYPE a><a/>"},
        {"internal subset", "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"},
        {"declared entity", "<a>&e;</a>"},
        {"entity in a value", "<a v='&nbsp;'/>"},
        {"bare ampersand", "<a>a & b</a>"},
        {"reference without semicolon", "<a v='&amp'/>"},
        {"reference to a forbidden character", "<a>&#0;</a>"},
        {"reference to a surrogate", "<a v='&#xD800;'/>"},
        {"reference beyond Unicode", "<a>&#x110000;</a>"},
        {"capital X in a hex reference", "<a>&#X41;</a>"},
        {"UTF-16 byte order mark", std::string("\xFF\xFE<\0a\0/\0>\0", 10)},
        {"UTF-16 without mark", std::string("<\0a\0/\0>\0", 8)},
        {"other encoding", "<?xml version='1.0' encoding='windows-1252'?><a/>"},
        {"version 1.1", "<?xml version='1.1'?><a/>"},
        {"declaration out of order", "<?xml encoding='UTF-8' version='1.0'?><a/>"},
        {"declaration without version", "<?xml encoding='UTF-8'?><a/>"},
        {"declaration not at the start", " <?xml version='1.0'?><a/>"},
        {"declaration after a line end", "<?xml\n version='1.0' encoding='ISO-8859-1'?><a>\xE4</a>"},
        {"byte order mark with another encoding", "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><a/>"},
        {"non-ASCII byte in US-ASCII", "<?xml version='1.0' encoding='US-ASCII'?><a>\xE4</a>"},
        {"invalid UTF-8", "<a>\xC3</a>"},
        {"overlong UTF-8", "<a>\xC0\xAF</a>"},
        {"UTF-8 surrogate", "<a>\xED\xA0\x80</a>"},
        {"U+FFFE", "<a>\xEF\xBF\xBE</a>"},
        {"control character in text", "<a>\x01</a>"},
        {"NUL in a value", std::string("<a v='\0'/>", 10)},
        {"control character in a comment", "<a><!--\x02--></a>"},
        {"double dash in a comment", "<a><!-- a -- b --></a>"},
        {"comment ending in a dash", "<a><!-- a ---></a>"},
        {"mismatched end tag", "<a><b></a></b>"},
        {"unclosed element", "<a><b></b>"},
        {"end tag without start", "<a></a></b>"},
        {"second root", "<a/><b/>"},
        {"text after the root", "<a/>x"},
        {"text before the root", "x<a/>"},
        {"reference outside the root", "<a/>&#32;"},
        {"CDATA outside the root", "<a/><![CDATA[x]]>"},
        {"CDATA section end in text", "<a>]]></a>"},
        {"unterminated CDATA", "<a><![CDATA[x</a>"},
        {"missing blank between attributes", "<a b='1'c='2'/>"},
        {"unquoted value", "<a b=1/>"},
        {"less-than in a value", "<a b='<'/>"},
        {"value without end", "<a b='x/>"},
        {"attribute without value", "<a b/>"},
        {"repeated attribute", "<a b='1' b='2'/>"},
        {"one attribute by two prefixes", "<a xmlns:p='urn:x' xmlns:q='urn:x' p:b='1' q:b='2'/>"},
        {"repeated declaration", "<a xmlns:p='urn:x' xmlns:p='urn:y'/>"},
        {"unbound element prefix", "<p:a/>"},
        {"unbound attribute prefix", "<a p:b='1'/>"},
        {"prefix undeclared", "<a xmlns:p=''/>"},
        {"prefix used outside its element", "<a><b xmlns:p='urn:p'/><p:c/></a>"},
        {"xmlns prefix declared", "<a xmlns:xmlns='urn:x'/>"},
        {"xml prefix declared", "<a xmlns:xml='http://www.w3.org/XML/1998/namespace'/>"},
        {"xml namespace bound", "<a xmlns:p='http://www.w3.org/XML/1998/namespace'/>"},
        {"element with xmlns prefix", "<xmlns:a/>"},
        {"two colons", "<a:b:c xmlns:a='urn:a'/>"},
        {"colon at the start", "<:a/>"},
        {"colon at the end", "<a: xmlns:a='urn:a'/>"},
        {"non-ASCII name", "<\xC3\xA4/>"},
        {"name followed by non-ASCII", "<a\xC3\xA4/>"},
        {"name starting with a digit", "<1a/>"},
        {"xml processing instruction inside", "<a><?xml version='1.0'?></a>"},
        {"unterminated processing instruction", "<a><?p x</a>"},
        {"processing instruction target with colon", "<a><?p:q?></a>"},
        {"unterminated comment", "<a><!-- x</a>"},
        {"truncated start tag", "<a"},
        {"truncated end tag", "<a></a"},
        {"lone less-than", "<a>< b</a>"},
        {"other declaration inside", "<a><!ELEMENT a ANY></a>"},
        // The same faults behind a long plain run of text.
        {"bare ampersand late", "<a>" + std::string(37, 'x') + "& b</a>"},
        {"CDATA section end late", "<a>" + std::string(21, 'x') + "]]></a>"},
        {"control character late", "<a>" + std::string(18, 'x') + "\x01</a>"},
        {"invalid UTF-8 late", "<a>" + std::string(33, 'x') + "\xC3</a>"},
        {"long name followed by non-ASCII", "<" + std::string(19, 'a') + "\xC3\xA4/>"},
        {"long name with two colons", "<" + std::string(17, 'a') + ":b:c xmlns:" + std::string(17, 'a') + "='urn:a'/>"},
    };
    for (auto const& [was, dokument] : faelle) {
        SCOPED_TRACE(was);
        // The observer may have seen events before the scanner gave up, so a caller must discard
        // them on false. Here the result alone counts.
        EXPECT_FALSE(Scanne(dokument));
    }
}

// The toolkit's parsers refuse a document nested deeper than they go; the
// pre-scan must leave such a document to them.
TEST(VorabscannerTest, GivesUpWhereTheParsersStopNesting)
{
    // Both sides of the limit are tested: a depth of exactly kMaxNodeDepth is walked, one more is
    // refused.
    EXPECT_TRUE(Scanne(VerdilTest::Verschachtelung(XercesXML::kMaxNodeDepth)));
    EXPECT_FALSE(Scanne(VerdilTest::Verschachtelung(XercesXML::kMaxNodeDepth + 1)));
}

TEST(VorabscannerTest, ObserverStopsTheWalk)
{
    struct Halt : Vorabscanner::Beobachter {
        int anfaenge = 0;
        // The first call compares 1 < 2 and goes on; the second compares 2 < 2 and stops at b.
        bool Anfang(Vorabscanner::Element const&) override { return ++anfaenge < 2; }
    } halt;
    std::string const dokument = "<a><b/><c/></a>";
    Vorabscanner scanner(dokument.data(), dokument.size());
    // The document is well-formed, so false can come from the observer alone. The count of 2 below
    // shows that c was not reported after the stop.
    EXPECT_FALSE(scanner.Durchlaufe(halt));
    EXPECT_EQ(halt.anfaenge, 2);
}

// Names are cut where their characters end, whatever their length (names are
// scanned many bytes at a time), and an end tag closes only the very name.
TEST(VorabscannerTest, NamesOfEveryLengthEndWhereTheirCharactersEnd)
{
    // Holds every kind of character the test puts in a name: both cases, digits, underscore, dot
    // and dash.
    std::string const zeichen = "aZ_0.-9zA";
    // Lengths 1 to 40 move the end of the name across 8, 16 and 32 bytes, so that it falls at many
    // positions within a block.
    for (std::size_t laenge = 1; laenge <= 40; ++laenge) {
        std::string name;
        // The first character is a fixed letter because a digit, dot or dash may not start a name.
        // Length 4 gives "nZ_0", and from index 9 the characters repeat.
        for (std::size_t i = 0; i < laenge; ++i)
            name += i == 0 ? 'n' : zeichen[i % zeichen.size()];
        SCOPED_TRACE(name);
        // Prefix and local part both grow with the length, so the colon moves as well: length 1
        // gives "pn:n", length 4 "pnZ_0:nZ_0".
        std::string const lang = "p" + name + ":" + name;
        std::string protokoll;
        EXPECT_TRUE(Scanne("<" + name + " " + name + "='1'\n><" + lang + " xmlns:p" + name + "='u'/></" + name +
                               "\t>",
                           &protokoll));
        EXPECT_EQ(protokoll, "<0:" + name + " " + name + "=[1]><1:" + lang + "=" + name + "{u}>/1/0");
        // Each suffix makes the end tag longer than the start tag, so a comparison over just the
        // length of the open name would wrongly accept it.
        for (char const* falsch : {"x", ":x", "\xC3\xA4", "0", "-", ".", "_"})
            EXPECT_FALSE(Scanne("<" + name + "></" + name + falsch + ">")) << falsch;
        // The reverse case: the end tag is a true beginning of the open name, one character short.
        EXPECT_FALSE(Scanne("<" + name + "x></" + name + ">"));
        // With the "y" appended these become, for example, "n@y" and "n::y". The form "n:y" is a
        // proper qualified name, but its prefix is not declared.
        for (char const* falsch : {"\xC3\xA4", "@", "::", ":", ":0"})
            EXPECT_FALSE(Scanne("<" + name + falsch + "y/>")) << falsch;
    }
}

// Pieces cut where Schnittstellen finds members: where every piece holds,
// together they report what the walk of the whole reports, with the same
// bindings in scope; where a cut is no child of the root, or the document is
// not well-formed, some piece does not hold.
TEST(VorabscannerTest, PiecesCutAtMembersReportWhatTheWholeWalkReports)
{
    // Puts the inherited bindings and the element's offset before each event. A piece that missed
    // a namespace declared on the root, or counted offsets from its own start, would then differ
    // from the whole walk.
    struct MitBindungen : Scanprotokoll {
        bool Anfang(Vorabscanner::Element const& e) override
        {
            text += "[";
            // The first geerbt entries of bindungen are logged, as prefix=uri pairs in the order
            // the scanner keeps them.
            for (std::size_t i = 0; i < e.geerbt; ++i)
                text += std::string(e.bindungen[i].praefix) + "=" + std::string(e.bindungen[i].uri) + ";";
            text += "]@" + std::to_string(e.anfang);
            return Scanprotokoll::Anfang(e);
        }
    };
    auto mal = [](int n, std::string const& s) {
        std::string t;
        for (int i = 0; i < n; ++i)
            t += s;
        return t;
    };
    // A member with a prefix, an attribute, an entity and nested children, so that a cut at "m"
    // has to cope with more than bare tags.
    std::string const glied = "<g:m a='1'><x>t&amp;u</x><g:y/></g:m>\n";
    struct Stueckfall {
        char const* was;
        std::string dokument;
        // Kept apart from halten because a well-formed document may still be cut in the wrong
        // place, such as inside a comment. The reverse must not happen: for a malformed document
        // at least one piece has to fail.
        bool wohlgeformt;
        bool halten; // every piece holds
    } const faelle[] = {
        {"members among the root's children",
         "<?xml version='1.0'?>\n<r xmlns:g='urn:g'>\n" + mal(12, glied) + "</r>\n<!-- x -->", true, true},
        {"members with bindings of their own",
         "<r xmlns='urn:d'>" + mal(10, "<m xmlns:h='urn:h'><h:y h:b='2'/></m>\n<m><k xmlns='urn:k'/></m>") + "</r>",
         true, true},
        {"a prefix without a member name before it", "<r>" + mal(20, "<g:m xmlns:g='u'/><p:mm xmlns:p='v'/>") + "</r>",
         true, true},
        {"member tags inside a comment", "<r><m/><!--" + mal(40, "<m>") + "--><m/></r>", true, false},
        {"member tags inside a CDATA section", "<r><m/><x><![CDATA[" + mal(40, "<m>") + "]]></x><m/></r>", true, false},
        {"members nested in a member", "<r><m>" + mal(40, "<m/>") + "</m></r>", true, false},
        {"members nested in another element", "<r><n>" + mal(40, "<m/>") + "</n></r>", true, false},
        {"a mismatched end tag after the cut", "<r>" + mal(20, "<m/>") + "</x></r>", false, false},
        {"a stray end tag among the members", "<r>" + mal(10, "<m/>") + "</m>" + mal(10, "<m/>") + "</r>", false, false},
        {"text after the root", "<r>" + mal(20, "<m/>") + "</r>x", false, false},
    };
    for (Stueckfall const& f : faelle) {
        for (std::size_t teile : {2, 3, 7}) {
            SCOPED_TRACE(std::string(f.was) + ", " + std::to_string(teile) + " pieces");
            Vorabscanner scanner(f.dokument.data(), f.dokument.size());
            MitBindungen ganz;
            bool const ganzOk = scanner.Durchlaufe(ganz);
            // Asks for the inner cuts alone, so at most teile - 1 come back; fewer are allowed.
            std::vector<std::size_t> grenzen = scanner.Schnittstellen("m", teile);
            // Without a cut the loop below would walk the whole document as one piece and say
            // nothing about pieces.
            ASSERT_FALSE(grenzen.empty());
            EXPECT_LE(grenzen.size(), teile - 1);
            // Adding both outer ends turns cuts c1 and c2 into 0, c1, c2, npos, that is, three
            // adjoining pieces, with npos standing for the end of the document. This has to follow
            // the size check above, which counts inner cuts.
            grenzen.insert(grenzen.begin(), 0);
            grenzen.push_back(std::string::npos);
            std::string zusammen;
            bool alle = true;
            for (std::size_t i = 0; i + 1 < grenzen.size(); ++i) {
                // Cuts must rise strictly and the first must lie after 0; otherwise a piece would
                // be empty or overlap its neighbour.
                ASSERT_TRUE(i == 0 || grenzen[i] > grenzen[i - 1]);
                MitBindungen stueck;
                // The call stands before "&& alle" so that every piece is walked even after one
                // has failed; the other order would skip the rest.
                alle = scanner.DurchlaufeStueck(grenzen[i], grenzen[i + 1], stueck) && alle;
                zusammen += stueck.text;
            }
            EXPECT_EQ(ganzOk, f.wohlgeformt);
            EXPECT_EQ(alle, f.halten);
            // The joined log means something only if every piece held; a failed piece may have
            // reported elements wrongly or stopped halfway.
            if (alle) {
                EXPECT_EQ(zusammen, ganz.text);
            }
        }
    }
}

TEST(VorabscannerTest, ReadsPlainFilesAndLeavesCompressedOnesToTheParser)
{
    Verdil::Testhilfe::Ordner ordner;
    auto schreibe = [&](char const* name, std::string const& inhalt) { return ordner.Schreibe(name, inhalt); };
    Scanprotokoll p;
    auto datei = Vorabscanner::AusDatei(schreibe("a.xml", "<a><b/></a>"));
    ASSERT_TRUE(datei->HatDaten());
    EXPECT_TRUE(datei->Durchlaufe(p));
    EXPECT_EQ(p.text, "<0:a><1:b>/1/0");

    // The length of 4 is needed because the last byte is NUL.
    auto gz = Vorabscanner::AusDatei(schreibe("a.xml.gz", std::string("\x1F\x8B\x08\x00", 4)));
    EXPECT_FALSE(gz->HatDaten());
    // Without data the walk fails instead of reporting an empty document. The log p still holds
    // the first file's events, which no longer matters, as it is not compared again.
    EXPECT_FALSE(gz->Durchlaufe(p));
    EXPECT_FALSE(Vorabscanner::AusDatei(schreibe("leer.xml", ""))->Durchlaufe(p));
    // A missing file and, below, a folder still yield an object that can be asked, so callers
    // check HatDaten rather than the pointer.
    EXPECT_FALSE(Vorabscanner::AusDatei(ordner.Unter("fehlt.xml"))->HatDaten());
    EXPECT_FALSE(Vorabscanner::AusDatei(ordner.Pfad())->HatDaten());

    // A fresh log, since p already has text in it.
    Scanprotokoll q;
    auto text = Vorabscanner::AusText("<x y='1'/>");
    EXPECT_TRUE(text->Durchlaufe(q));
    EXPECT_EQ(q.text, "<0:x y=[1]>/0");
}

TEST(VorabscannerTest, WalksAMappedFileLargerThanWhatItKeepsResident)
{
    // The pages behind the walk go back as it goes; what follows them must
    // still read right.
    struct Zaehler : Vorabscanner::Beobachter {
        // Counts instead of logging, as a log of so many elements would itself take megabytes.
        int anfaenge = 0, enden = 0;
        std::string letzter;
        bool Anfang(Vorabscanner::Element const& e) override
        {
            ++anfaenge;
            // True for each b and false for the root, which has no attributes. The value is
            // copied, so it can be compared once the walk is over.
            if (e.anzahl == 1)
                letzter.assign(e.attribute[0].wert);
            return true;
        }
        void Ende(int) override { ++enden; }
    } zaehler;
    std::string text = "<a>";
    int n = 0;
    // Fills up to 40 MiB. An entry takes 213 bytes plus the digits of its number, which makes
    // roughly 192,000 elements. The size has to stay above what the walk keeps resident, or the
    // test would pass without any page being given back.
    while (text.size() < (std::size_t(40) << 20))
        text += "<b i='" + std::to_string(n++) + "'>" + std::string(200, 'x') + "</b>\n";
    text += "</a>";
    Verdil::Testhilfe::Ordner ordner;
    auto scanner = Vorabscanner::AusDatei(ordner.Schreibe("gross.xml", text));
    EXPECT_TRUE(scanner->Durchlaufe(zaehler));
    // One more than n, for the root; equal start and end counts show that no element was lost or
    // reported twice on balance.
    EXPECT_EQ(zaehler.anfaenge, n + 1);
    EXPECT_EQ(zaehler.enden, n + 1);
    // Numbers start at 0, so the last is n - 1. Reading it correctly shows that the far end of the
    // file was still intact.
    EXPECT_EQ(zaehler.letzter, std::to_string(n - 1));
}

} // namespace
