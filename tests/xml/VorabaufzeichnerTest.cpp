// Members recorded from the document's bytes are the SAX reader's recordings of
// the same bytes, event for event and code unit for code unit.
#include "xml/Vorabaufzeichner.h"

#include "SaxProbe.h"
#include "xml/Aufzeichnung.h"
#include "xml/SAXReader.h"
#include "xml/Vorabscanner.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

using namespace XercesXML;

namespace {

// Every event with its strings; a null string differs from an empty one, and
// code units beyond ASCII are spelled out.
std::string Vorabbild(Aufzeichnung const& a)
{
    auto zeichen = [](XMLCh const* s) {
        if (s == nullptr)
            return std::string("(null)");
        std::string text = "'";
        for (; *s != 0; ++s) {
            if (*s >= 0x20 && *s < 0x7F) {
                text += static_cast<char>(*s);
            } else {
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "\\u%04X", static_cast<unsigned>(*s));
                text += puffer;
            }
        }
        return text + "'";
    };
    std::string text = a.IstRegelmaessig() ? "regular\n" : "irregular\n";
    for (std::size_t i = 0; i < a.Ereignisanzahl(); ++i) {
        switch (a.GibArt(i)) {
        case Aufzeichnung::Art::Element:
            text += "<" + zeichen(a.QName(i)) + " " + zeichen(a.Uri(i)) + "\n";
            break;
        case Aufzeichnung::Art::Attribut:
            text += "@" + zeichen(a.QName(i)) + " " + zeichen(a.Uri(i)) + "=" + zeichen(a.Wert(i)) + "\n";
            break;
        case Aufzeichnung::Art::Text:
            text += "#" + zeichen(a.Wert(i)) + "\n";
            break;
        case Aufzeichnung::Art::Ende:
            text += ">\n";
            break;
        }
    }
    return text;
}

std::vector<std::string> VomLeser(std::string const& xml, std::string const& name)
{
    SAXReader leser(xml, "leser.xml");
    Aufzeichnung a;
    std::vector<std::string> aufzeichnungen;
    for (bool da = leser.getOneRecord(name, 0, a); da; da = leser.getOneRecord(a))
        aufzeichnungen.push_back(Vorabbild(a));
    return aufzeichnungen;
}

// The recordings from the bytes; aufgegeben tells whether the scanner gave up.
std::vector<std::string> Vorab(std::string const& xml, std::string const& name, bool* aufgegeben = nullptr)
{
    Vorabscanner scanner(xml.data(), xml.size());
    Vorabaufzeichner aufzeichner(scanner, name);
    Aufzeichnung a;
    std::vector<std::string> aufzeichnungen;
    while (aufzeichner.Naechste(a))
        aufzeichnungen.push_back(Vorabbild(a));
    EXPECT_TRUE(a.IstLeer());
    EXPECT_EQ(aufzeichner.GibAnzahl(), aufzeichnungen.size());
    if (aufgegeben != nullptr)
        *aufgegeben = aufzeichner.IstAufgegeben();
    return aufzeichnungen;
}

class VorabaufzeichnerTest : public Testhilfe::SaxTest {};

struct Vorabfall {
    char const* was;
    std::string xml;
};

// Narrow literals are in the kernel's code page: bytes beyond ASCII are written
// out.
// Values of 1 to 40 bytes with a character beyond ASCII at each offset, and
// one member naming more namespaces than a recording keeps at hand, some of
// them rebound to URIs of the same length.
std::string Werte()
{
    std::string xml = "<r><m>";
    for (std::size_t laenge = 1; laenge <= 40; ++laenge)
        for (std::size_t stelle = 0; stelle <= laenge; ++stelle) {
            std::string wert(laenge, 'v');
            wert.insert(stelle, stelle % 2 != 0 ? "\xC3\xA4" : "\xF0\x9F\x98\x80");
            xml += "<w a='" + wert + "'>" + wert + "</w>";
        }
    return xml + "</m></r>";
}

// Texts of 1 to 40 bytes with a character that is more than copied (a line
// end, a reference, a bracket, DEL) at each offset.
std::string Sonderzeichen()
{
    char const* const zeichen[] = {"\r\n", "\r", "\t", "\n", "&amp;", "]", "\x7F", "]]", "&#x20AC;", "\xC3\xA4"};
    std::string xml = "<r><m>";
    std::size_t n = 0;
    for (std::size_t laenge = 1; laenge <= 40; ++laenge)
        for (std::size_t stelle = 0; stelle <= laenge; ++stelle) {
            std::string text(laenge, 't');
            text.insert(stelle, zeichen[n++ % std::size(zeichen)]);
            xml += "<w>" + text + "</w>";
        }
    return xml + "</m></r>";
}

// Names of 1 to 40 bytes of every kind of name character, bare and behind a
// long prefix, on elements and attributes.
std::string Namen()
{
    std::string const zeichen = "aZ9_-.zA0";
    std::string xml = "<r xmlns:praefix_0123456789.-='urn:p'><m>";
    for (std::size_t laenge = 1; laenge <= 40; ++laenge) {
        std::string name = "n";
        while (name.size() < laenge)
            name += zeichen[name.size() % zeichen.size()];
        xml += "<" + name + " " + name + "='1'/><praefix_0123456789.-:" + name + " praefix_0123456789.-:" + name +
               "='2'></praefix_0123456789.-:" + name + ">";
    }
    return xml + "</m></r>";
}

std::string VieleNamensraeume()
{
    std::string xml = "<r xmlns='urn:v'>";
    for (int mitglied = 0; mitglied < 2; ++mitglied) {
        xml += "<m>";
        for (char n = 'a'; n <= 'j'; ++n) {
            std::string const p(1, n);
            xml += "<" + p + ":e xmlns:" + p + "='urn:ns-" + p + "' xmlns:z='urn:\xC3\xA4-" + p +
                   "-0123456789abcdef' z:a='1' " + p + ":b='2'><f xmlns='urn:ns-" + p + "'/><z:g/></" + p + ":e>";
        }
        xml += "<e/></m>";
    }
    return xml + "</r>";
}

Vorabfall const kVorabfaelle[] = {
    {"plain members", "<r><m><a>1</a><b x='2'>t</b></m><m><a/></m></r>"},
    {"predefined entities and character references",
     "<r><m>&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#228;&#x20AC;&#x1F600;&#13;&#10;&#9;x</m></r>"},
    {"CDATA sections", "<r><m>a<![CDATA[<b>&amp;]]]>c<![CDATA[]]></m><m><![CDATA[ ]]></m></r>"},
    {"line ends", "<r>\r\n<m>a\r\nb\rc\n\r\rd<e>\r</e><f>\r\n</f><![CDATA[x\r\ny\rz]]></m>\r\n</r>"},
    {"comments and processing instructions",
     "<?xml version='1.0'?><!--v--><r><!--a--><m>a<!--b-->b<?pi x?>c<d><!--e--></d><e> <!--f--> </e></m></r>"},
    {"white space", "<r> <m>\n <a> </a>\n <b>\n x \n</b>\n <c>\t</c><d/> \n</m> <m> </m> <m/></r>"},
    {"mixed content", "<r><m>vor<a>1</a>nach<b/>ende<c/>  </m></r>"},
    {"namespaces on and in the member",
     "<r xmlns='urn:v' xmlns:g='urn:g'><g:m g:id='i1' xmlns:h='urn:h'><a xmlns='urn:w'><h:P g:id='p' h:x='1'>"
     "<g:pos xmlns:g='urn:g2'>1 2</g:pos></h:P></a><b xmlns=''>3</b></g:m><m g:id='i2'/></r>"},
    {"default namespace and xml prefix", "<r xmlns='urn:d'><m xml:lang='de' a='1'><x:y xmlns:x='urn:x'/></m></r>"},
    {"attributes with references and white space",
     "<r><m a='&lt;&amp;&#x20AC;' b=\"x\ty\nz\r\nw\" c='&#9;&#10;&#13;' d='' e='\"' f=\"'\"/></r>"},
    {"empty elements", "<r><m/><m></m><m><a/><b></b></m></r>"},
    {"nested members of the same name", "<r><m><m><a>1</a></m>x<b/></m><m>2</m><z><m>3</m></z></r>"},
    {"the root as member", "<m a='1'><b>x</b></m>"},
    {"an empty root as member", "<m/>"},
    {"text outside the members", "<r>vor<m>in</m>zwischen<n><m>tief</m></n>nach</r>"},
    {"no member", "<r><a>1</a></r>"},
    {"UTF-8 texts", "<r><m a='\xC3\xA4\xE2\x82\xAC'>\xC3\xB6\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBD</m></r>"},
    {"UTF-8 with byte order mark", "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?><r><m>\xC3\xA4</m></r>"},
    {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><r><m a='\xE4\xFF'>\xE4\xF6\xFC\xDF\xA0\xFF</m></r>"},
    {"US-ASCII", "<?xml version='1.0' encoding='US-ASCII'?><r><m>a&#228;</m></r>"},
    {"members of several versions",
     "<r xmlns:a='urn:a' xmlns:b='urn:b'><a:m><a:o id='1'/></a:m><b:m><b:o id='2'/></b:m></r>"},
    {"values beyond ASCII at every offset", Werte()},
    {"many namespaces in one member", VieleNamensraeume()},
    {"special characters at every offset", Sonderzeichen()},
    {"names of every length", Namen()},
    {"long texts",
     "<r><m><a>" + std::string(20000, 'x') + "</a><b>" + std::string(5000, ' ') + "</b></m></r>"},
};

} // namespace

TEST_F(VorabaufzeichnerTest, RecordsWhatTheReaderRecords)
{
    for (Vorabfall const& f : kVorabfaelle) {
        SCOPED_TRACE(f.was);
        bool aufgegeben = true;
        std::vector<std::string> const vorab = Vorab(f.xml, "m", &aufgegeben);
        EXPECT_FALSE(aufgegeben);
        EXPECT_EQ(vorab, VomLeser(f.xml, "m"));
    }
}

TEST_F(VorabaufzeichnerTest, RecordsOtherNamesAlike)
{
    std::string const xml = "<r><a><b>1</b></a><b>2<b>3</b></b><c><a/></c></r>";
    for (char const* name : {"a", "b", "c", "r", "x"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Vorab(xml, name), VomLeser(xml, name));
    }
}

TEST_F(VorabaufzeichnerTest, GivesUpAfterTheMembersBeforeAFault)
{
    // The scanner gives up on the undeclared entity; the member before it is
    // handed out, nothing after it.
    std::string const xml = "<r><m>1</m><m>&x;</m><m>3</m></r>";
    bool aufgegeben = false;
    std::vector<std::string> const vorab = Vorab(xml, "m", &aufgegeben);
    EXPECT_TRUE(aufgegeben);
    ASSERT_EQ(vorab.size(), 1u);
    EXPECT_EQ(vorab[0], VomLeser("<r><m>1</m></r>", "m")[0]);

    Vorabscanner ohneBytes(nullptr, 0);
    Vorabaufzeichner leer(ohneBytes, "m");
    Aufzeichnung a;
    EXPECT_FALSE(leer.Naechste(a));
    EXPECT_TRUE(leer.IstAufgegeben());
}

TEST_F(VorabaufzeichnerTest, ARecordingMovedAwayAndRefilledRecordsAlike)
{
    // Workers take recordings away and hand the emptied ones back for the next
    // members; the namespaces each recording keeps must go with it.
    std::string const xml = "<r xmlns='urn:v' xmlns:g='urn:g'><m g:id='1'><g:a/></m><m g:id='2'><g:b x='1'/></m>"
                            "<m><c xmlns='urn:w'><g:d/></c></m><m/></r>";
    Vorabscanner scanner(xml.data(), xml.size());
    Vorabaufzeichner aufzeichner(scanner, "m");
    Aufzeichnung a;
    std::vector<std::string> gelesen;
    for (int i = 0; aufzeichner.Naechste(a); ++i) {
        if (i % 2 == 0) {
            Aufzeichnung weg(std::move(a));
            gelesen.push_back(Vorabbild(Aufzeichnung(weg)));
        } else {
            Aufzeichnung weg;
            weg = std::move(a);
            gelesen.push_back(Vorabbild(weg));
        }
    }
    EXPECT_EQ(gelesen, VomLeser(xml, "m"));
}

namespace {

// The places of the members as a walk of the whole document collects them.
Mitgliedsstellen Stellen(Vorabscanner const& scanner, std::string const& name,
                         std::vector<std::string> abgelehnt = {})
{
    Mitgliedsstellen stellen;
    Stellensammler sammler(name, std::move(abgelehnt), stellen);
    EXPECT_TRUE(scanner.Durchlaufe(sammler));
    return stellen;
}

} // namespace

TEST_F(VorabaufzeichnerTest, RecordsEachMemberAloneFromItsPlaceAsTheWholeWalkDoes)
{
    for (Vorabfall const& f : kVorabfaelle) {
        SCOPED_TRACE(f.was);
        Vorabscanner scanner(f.xml.data(), f.xml.size());
        Mitgliedsstellen const stellen = Stellen(scanner, "m");
        // A member inside another is recorded only with the walk of the whole.
        EXPECT_EQ(stellen.brauchbar, std::string(f.was) != "nested members of the same name");
        if (!stellen.brauchbar)
            continue;
        std::vector<std::string> const ganz = Vorab(f.xml, "m");
        ASSERT_EQ(stellen.stellen.size(), ganz.size());
        // Recorded out of order, by one recorder, into one recording.
        Vorabscanner::Ausschnitt ausschnitt(scanner);
        Vorabaufzeichner aufzeichner(scanner, "m");
        Aufzeichnung a;
        for (std::size_t i = ganz.size(); i-- > 0;) {
            ASSERT_TRUE(aufzeichner.Zeichne(ausschnitt, stellen, i, a));
            EXPECT_EQ(Vorabbild(a), ganz[i]);
        }
    }
}

TEST_F(VorabaufzeichnerTest, PlacesKeepTheBindingsAboveEachMember)
{
    std::string const xml = "<r xmlns:a='urn:1'><m><a:x/></m><m xmlns:a='urn:2'><a:x/></m>"
                            "<n xmlns:a='urn:3'><m><a:x/></m><m/></n><m><a:x/></m></r>";
    Vorabscanner scanner(xml.data(), xml.size());
    Mitgliedsstellen const stellen = Stellen(scanner, "m");
    ASSERT_EQ(stellen.stellen.size(), 5u);
    // The members directly under the root share the root's bindings; the
    // second binds its own prefix, which is its start tag's.
    std::vector<std::uint32_t> kontexte;
    for (Mitgliedsstellen::Stelle const& s : stellen.stellen)
        kontexte.push_back(s.kontext);
    EXPECT_EQ(kontexte, (std::vector<std::uint32_t>{0, 0, 1, 1, 2}));
    ASSERT_EQ(stellen.kontexte.size(), 3u);
    EXPECT_EQ(stellen.kontexte[0], stellen.kontexte[2]);
    ASSERT_EQ(stellen.kontexte[1].size(), 2u);
    EXPECT_EQ(stellen.kontexte[1][1].uri, "urn:3");
}

TEST_F(VorabaufzeichnerTest, RefusesMembersItCannotRecordAloneAndBytesThatAreNoMember)
{
    std::string const xml = "<r xmlns:g='urn:g'><m><a/></m><m><g:b/></m></r>";
    Vorabscanner scanner(xml.data(), xml.size());
    // A member whose first element lies in a refused namespace.
    EXPECT_FALSE(Stellen(scanner, "m", {"urn:g"}).brauchbar);
    Mitgliedsstellen stellen = Stellen(scanner, "m", {"urn:x"});
    ASSERT_TRUE(stellen.brauchbar);
    ASSERT_EQ(stellen.stellen.size(), 2u);
    Vorabscanner::Ausschnitt ausschnitt(scanner);
    Vorabaufzeichner aufzeichner(scanner, "m");
    Aufzeichnung a;
    Mitgliedsstellen::Stelle const richtig = stellen.stellen[1];
    struct Verschoben {
        char const* was;
        std::int64_t anfang, laenge;
    } const faelle[] = {
        {"one byte later", 1, -1}, {"one byte short", 0, -1}, {"one byte long", 0, 1},
        {"two members", -static_cast<std::int64_t>(stellen.stellen[0].laenge), stellen.stellen[0].laenge},
        {"beyond the end", 0, 1000},
    };
    for (Verschoben const& f : faelle) {
        SCOPED_TRACE(f.was);
        stellen.stellen[1].anfang = static_cast<std::uint64_t>(static_cast<std::int64_t>(richtig.anfang) + f.anfang);
        stellen.stellen[1].laenge = static_cast<std::uint32_t>(static_cast<std::int64_t>(richtig.laenge) + f.laenge);
        EXPECT_FALSE(aufzeichner.Zeichne(ausschnitt, stellen, 1, a));
        EXPECT_TRUE(a.IstLeer());
    }
    // An element of another name at the place, and a place that is none.
    stellen.stellen[1] = richtig;
    EXPECT_TRUE(aufzeichner.Zeichne(ausschnitt, stellen, 1, a));
    Vorabaufzeichner anderer(scanner, "n");
    EXPECT_FALSE(anderer.Zeichne(ausschnitt, stellen, 1, a));
    EXPECT_FALSE(aufzeichner.Zeichne(ausschnitt, stellen, 2, a));
}
