/*
 * Builds a tree of XML tags in memory and renders it, with indentation and escaping, into a string
 * or a stream. Names and texts are checked as they enter the tree, so rendering escapes but no
 * longer validates. A tag keeps its content as one ordered list in which an entry without a child
 * stands for the next text in m_Texte; code that changes one must keep the other in step. Large
 * trees shrink early in two ways: flushChildren turns children into pending text, and spool moves
 * a rendered tag to the store's file and leaves a placeholder in its parent.
 */
#include "xml/XmlTag.h"

#include "Ausnahmen.h"
#include "Text.h"
#include "Zeichenketten.h"
#include "xml/XmlGenException.h"
#include "xml/XmlGenMeldungen.h"
#include "xml/XmlTagStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>

namespace XmlGen {

namespace M = Meldung;

_XmlTag::~_XmlTag() = default;

// ------------------------------------------------------------------ TagName

TagName::TagName(std::string const& name) : m_nLaenge(0)
{
    Setze(name.data(), name.size());
}

TagName::TagName(TagName const& other) : m_nLaenge(0)
{
    Setze(other.c_str(), other.length());
}

TagName& TagName::operator=(TagName const& other)
{
    // Setze may throw after Gib has run; the name is then the valid empty one that Gib leaves
    // behind.
    if (this != &other) {
        TagName kopie(other); // other may be a part of this one's heap form
        Gib();
        Setze(kopie.c_str(), kopie.length());
    }
    return *this;
}

TagName::~TagName()
{
    Gib();
}

std::size_t TagName::length() const
{
    // The heap form stores no length, so it is measured up to the terminating zero. That fits tag
    // names, since PruefeName refuses a zero byte.
    return m_nLaenge == kHeap ? std::strlen(m_pHeap) : m_nLaenge;
}

void TagName::Setze(char const* name, std::size_t laenge)
{
    // Strictly less, because the terminating zero needs a place in the buffer too: a name of
    // kInline - 1 bytes is the longest kept inline.
    if (laenge < kInline) {
        std::memcpy(m_szInline, name, laenge);
        m_szInline[laenge] = '\0';
        m_nLaenge = static_cast<unsigned char>(laenge);
    } else {
        // Allocated before any member changes, so a failing new leaves the object as it was.
        char* heap = new char[laenge + 1];
        std::memcpy(heap, name, laenge);
        heap[laenge] = '\0';
        m_pHeap = heap;
        m_nLaenge = kHeap;
    }
}

void TagName::Gib()
{
    if (m_nLaenge == kHeap)
        delete[] m_pHeap;
    // Back to the empty inline form, so that a second Gib frees nothing.
    m_nLaenge = 0;
    m_szInline[0] = '\0';
}

// ----------------------------------------------------------------- TagValue

void TagValue::append(char const* text)
{
    append(text, text ? std::strlen(text) : 0);
}

void TagValue::append(char const* text, std::size_t laenge)
{
    // A null text counts as an empty one, but it is still appended and raises count() by one.
    if (text == nullptr)
        laenge = 0;
    switch (m_nArt) {
    case kKeiner:
        // Here kInline counts the text without its terminating zero, so a text of exactly kInline
        // bytes still fits, unlike in TagName.
        if (laenge <= kInline) {
            std::memcpy(m_szKurz, text ? text : "", laenge);
            m_szKurz[laenge] = '\0';
            m_nArt = kKurz;
        } else {
            char* lang = new char[laenge + 1];
            std::memcpy(lang, text, laenge);
            lang[laenge] = '\0';
            m_pLang = lang;
            m_nArt = kLang;
        }
        return;
    case kKurz:
    case kLang: {
        // The second text moves both into a vector. It is complete before the old long form is
        // freed and the kind changes, so an exception on the way loses nothing, and text may even
        // point into the value's own first text.
        auto mehrere = std::make_unique<std::vector<std::string>>();
        mehrere->reserve(2);
        mehrere->emplace_back(get(0));
        mehrere->emplace_back(text ? text : "", laenge);
        if (m_nArt == kLang)
            delete[] m_pLang;
        m_pMehrere = mehrere.release();
        m_nArt = kMehrere;
        return;
    }
    default:
        m_pMehrere->emplace_back(text ? text : "", laenge);
        return;
    }
}

std::size_t TagValue::count() const
{
    switch (m_nArt) {
    case kKeiner:
        return 0;
    case kKurz:
    case kLang:
        return 1;
    default:
        return m_pMehrere->size();
    }
}

char const* TagValue::get(std::size_t index) const
{
    // An index past the last text gives null, also when there is no text at all; length gives 0
    // for the same index.
    switch (m_nArt) {
    case kKurz:
        return index == 0 ? m_szKurz : nullptr;
    case kLang:
        return index == 0 ? m_pLang : nullptr;
    case kMehrere:
        return index < m_pMehrere->size() ? (*m_pMehrere)[index].c_str() : nullptr;
    default:
        return nullptr;
    }
}

std::size_t TagValue::length(std::size_t index) const
{
    // The vector knows its lengths; the two single forms are measured up to the zero. Both agree
    // because XmlTag::addText lets no zero byte in.
    if (m_nArt == kMehrere)
        return index < m_pMehrere->size() ? (*m_pMehrere)[index].size() : 0;
    char const* text = get(index);
    return text ? std::strlen(text) : 0;
}

void TagValue::clear()
{
    if (m_nArt == kLang)
        delete[] m_pLang;
    else if (m_nArt == kMehrere)
        delete m_pMehrere;
    // The kind alone decides which form is read, so resetting it is enough and makes a second
    // clear harmless.
    m_nArt = kKeiner;
}

// ------------------------------------------------ checks of names and texts

namespace {

// Where a forbidden character was found; it selects the wording in WirfZeichen.
enum class Stelle { Text, Kommentar, Attributwert };

// XML 1.0 admits of the characters below the blank only tab, line feed and
// carriage return. Bytes from 0x80 up belong to the caller's encoding.
inline bool IstErlaubt(unsigned char c)
{
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

[[noreturn]] void WirfZeichen(unsigned char c, Stelle stelle, char const* element,
                              std::string const& attribut)
{
    // Shown as a number because the byte itself is unprintable. A byte 1 in the text of element a
    // reads: Das Zeichen 0x01 ist in XML nicht erlaubt: Text des Elements "a".
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(c));
    std::string meldung = std::string(M::kZeichen) + hex + M::kNichtErlaubt;
    switch (stelle) {
    case Stelle::Text:
        meldung += std::string(M::kText) + element;
        break;
    case Stelle::Kommentar:
        meldung += std::string(M::kKommentar) + element;
        break;
    case Stelle::Attributwert:
        meldung += std::string(M::kAttributwert) + attribut + M::kDesElements + element;
        break;
    }
    meldung += M::kEnde;
    throw Verdil::FehlerSchreiben(Verdil::Text(meldung), Verdil::at_FehlerInhalt);
}

void PruefeZeichen(char const* text, std::size_t laenge, Stelle stelle, char const* element,
                   std::string const& attribut = std::string())
{
    // Stops at the first forbidden byte. Callers run this before they change the tag, so a refused
    // text leaves the tag untouched.
    for (std::size_t i = 0; i < laenge; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (!IstErlaubt(c))
            WirfZeichen(c, stelle, element, attribut);
    }
}

inline bool IstNamensanfang(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

inline bool IstNamenszeichen(unsigned char c)
{
    return IstNamensanfang(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A name as XML knows it; bytes from 0x80 up pass (letters of the caller's
// encoding). The empty name is the comment node's and passes too.
void PruefeName(std::string const& name)
{
    // The first character has the stricter rule: "a-1" passes, while "1a" and "-a" fail. For the
    // empty name the loop below never starts.
    bool gut = name.empty() || IstNamensanfang(static_cast<unsigned char>(name[0]));
    for (std::size_t i = 1; gut && i < name.size(); ++i)
        gut = IstNamenszeichen(static_cast<unsigned char>(name[i]));
    if (!gut)
        throw Verdil::FehlerSchreiben(Verdil::Text(std::string(M::kName) + name + M::kKeinXmlName),
                                      Verdil::at_FehlerInhalt);
}

// --------------------------------------------------------------- rendering

// The two outputs of the renderer; the string one grows geometrically.
struct StringZiel {
    std::string& s;
    // Hands the bare output to a child's render, whose overload for string or stream follows from
    // this type.
    std::string& basis() { return s; }
    void schreibe(char const* p, std::size_t n) { s.append(p, n); }
    void schreibe(char const* p) { s.append(p); }
    void schreibe(std::string const& t) { s.append(t); }
    void zeichen(char c) { s.push_back(c); }
    void zeichen(char c, std::size_t n) { s.append(n, c); }
    void reserviere(std::size_t bedarf)
    {
        std::size_t const kapazitaet = s.capacity();
        // Reserving just the need would copy the whole string again for nearly each tag. With
        // capacity 1000, size 950 and a need of 80, the 50 free bytes do not suffice and the
        // capacity becomes 2000; with capacity 15 and a need of 40 it becomes 55. Either branch
        // leaves at least the need free.
        if (kapazitaet - s.size() < bedarf)
            s.reserve(kapazitaet > bedarf ? 2 * kapazitaet : kapazitaet + bedarf);
    }
};

struct StromZiel {
    std::ostream& s;
    std::ostream& basis() { return s; }
    void schreibe(char const* p, std::size_t n) { s.write(p, static_cast<std::streamsize>(n)); }
    void schreibe(char const* p) { schreibe(p, std::strlen(p)); }
    void schreibe(std::string const& t) { schreibe(t.data(), t.size()); }
    void zeichen(char c) { s.put(c); }
    void zeichen(char c, std::size_t n)
    {
        for (; n > 0; --n)
            s.put(c);
    }
    // A stream has nothing to reserve; the method exists so that Darstellung compiles for both
    // outputs.
    void reserviere(std::size_t) {}
};

// What each byte becomes in a text and in an attribute value; null for itself.
// A parser turns a carriage return into a line feed, and tab and line ends in an
// attribute value into blanks, so those are written as references to survive.
struct Ersetzungen {
    char const* text[256] = {};
    char const* attribut[256] = {};
    Ersetzungen()
    {
        text['&'] = attribut['&'] = "&amp;";
        text['<'] = attribut['<'] = "&lt;";
        text['>'] = attribut['>'] = "&gt;";
        text['\r'] = attribut['\r'] = "&#13;";
        // Quotes need a reference only inside attribute values, which are written between double
        // quotes; in a text they stay as they are.
        attribut['"'] = "&quot;";
        attribut['\''] = "&apos;";
        attribut['\t'] = "&#9;";
        attribut['\n'] = "&#10;";
    }
};

Ersetzungen const& GibErsetzungen()
{
    // Built on the first call and shared from then on; the language makes that first
    // initialization safe among threads.
    static Ersetzungen const ersetzungen;
    return ersetzungen;
}

// Copies unchanged stretches in one piece and writes a replacement between them. For "a<b" the
// byte at 1 writes "a" and "&lt;", lauf becomes 2, and the last call writes "b". The index is an
// unsigned byte, so it stays inside the 256 entries for bytes from 0x80 up as well.
template <class Ziel>
void SchreibeMaskiert(Ziel& ziel, char const* text, std::size_t laenge, char const* const (&tabelle)[256])
{
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < laenge; ++i) {
        char const* ersatz = tabelle[static_cast<unsigned char>(text[i])];
        if (ersatz == nullptr)
            continue;
        ziel.schreibe(text + lauf, i - lauf);
        ziel.schreibe(ersatz);
        lauf = i + 1;
    }
    ziel.schreibe(text + lauf, laenge - lauf);
}

// A comment body: "--" may not occur in a comment, so a blank goes between two
// hyphens.
template <class Ziel>
void SchreibeKommentar(Ziel& ziel, char const* text, std::size_t laenge)
{
    std::size_t lauf = 0;
    for (std::size_t i = 1; i < laenge; ++i) {
        if (text[i] == '-' && text[i - 1] == '-') {
            ziel.schreibe(text + lauf, i - lauf);
            ziel.zeichen(' ');
            // The second hyphen begins the next stretch, so it is compared with its successor too:
            // "---" becomes "- - -".
            lauf = i;
        }
    }
    ziel.schreibe(text + lauf, laenge - lauf);
}

} // namespace

// Renderer for one tag and its content, written once for both outputs. Tag and Kinder call each
// other through the child's render.
template <class Ziel>
struct Darstellung {
    static void Tag(XmlTag const& tag, Ziel& ziel, int indent, char zeichen, int step, char skip)
    {
        // A skipped tag vanishes with its whole subtree and its comment. The comment node has an
        // empty name, whose first character is zero, so no skip character matches it.
        char const* name = tag.m_Name.c_str();
        if (skip != 0 && name[0] == skip)
            return;
        if (tag.m_bOmitIfEmpty && !tag.hasContent())
            return;
        indent = indent < 0 ? 0 : indent;
        step = step < 0 ? 0 : step;
        std::size_t const namenslaenge = tag.m_Name.length();
        // An estimate to save reallocations, not a bound: attributes and element text are left
        // out. The 12 are the marks and line end of a preceding comment (10), the line end and
        // "<"; the 9 below are the marks of a comment node.
        std::size_t bedarf = namenslaenge + indent + tag.m_strKommentar.size() + 12;
        if (namenslaenge == 0)
            bedarf += tag.m_Texte.length(0) + 9;
        ziel.reserviere(bedarf);

        // The tag's own comment goes on a line before it, without indentation.
        if (!tag.m_strKommentar.empty()) {
            ziel.schreibe("\n<!-- ");
            SchreibeKommentar(ziel, tag.m_strKommentar.data(), tag.m_strKommentar.size());
            ziel.schreibe(" -->");
        }
        ziel.zeichen('\n');
        ziel.zeichen(zeichen, static_cast<std::size_t>(indent));
        // A tag without a name is a comment node: its first text becomes the comment, and
        // attributes, children and further texts are not written.
        if (namenslaenge == 0) {
            char const* text = tag.m_Texte.get(0);
            ziel.schreibe("<!-- ");
            SchreibeKommentar(ziel, text ? text : "", tag.m_Texte.length(0));
            // The leading blank also keeps a hyphen at the end of the text from joining the
            // closing mark.
            ziel.schreibe(" -->");
            return;
        }

        auto const& tabellen = GibErsetzungen();
        ziel.zeichen('<');
        ziel.schreibe(name, namenslaenge);
        for (auto const& [attributname, attribut] : tag.m_Attribute) {
            ziel.zeichen(' ');
            ziel.schreibe(attributname);
            ziel.schreibe("=\"");
            SchreibeMaskiert(ziel, attribut.value.data(), attribut.value.size(), tabellen.attribut);
            ziel.zeichen('"');
        }
        // The entries decide here, not their length: a tag given an empty text has one entry and
        // becomes <a></a>, one without any becomes <a/>.
        if (tag.m_Inhalt.empty() && tag.m_strAusstehend.empty()) {
            ziel.schreibe("/>");
            return;
        }
        ziel.zeichen('>');
        // A single text stands directly between the tags, as in <a>x</a>. Kinder would write the
        // same; this merely spares the walk.
        if (tag.m_Inhalt.size() == 1 && tag.m_Inhalt[0].child == nullptr && tag.m_strAusstehend.empty()) {
            SchreibeMaskiert(ziel, tag.m_Texte.get(0), tag.m_Texte.length(0), tabellen.text);
        } else {
            // Pending output of flushChildren was escaped when it was rendered, so it goes out
            // raw, and before the content added since.
            ziel.schreibe(tag.m_strAusstehend);
            Kinder(tag, ziel, indent, zeichen, step, skip);
            // The end tag gets its own line after a child. After a text it must follow at once, or
            // the line end and indentation would become part of that text.
            if (!tag.m_Inhalt.empty() && tag.m_Inhalt.back().child != nullptr) {
                ziel.zeichen('\n');
                ziel.zeichen(zeichen, static_cast<std::size_t>(indent));
            }
        }
        ziel.schreibe("</");
        ziel.schreibe(name, namenslaenge);
        ziel.zeichen('>');
    }

    // The content list: children step deeper, a text after a child on a new line
    // at the child's indentation, consecutive texts joined by one blank.
    static void Kinder(XmlTag const& tag, Ziel& ziel, int indent, char zeichen, int step, char skip)
    {
        // Limited here again because childrenToString comes in without passing through Tag.
        indent = indent < 0 ? 0 : indent;
        step = step < 0 ? 0 : step;
        auto const& tabelle = GibErsetzungen().text;
        int const tiefer = indent + step;
        // Counts the texts passed so far; the nth childless entry belongs to the nth text. With
        // step 1, the content "x", "y", child b, "z" gives "x y", then b on a new line one deeper,
        // then "z" on another line at that depth.
        std::size_t text = 0;
        enum { keiner, zeile, blank } trenner = keiner;
        for (ChildEntry const& eintrag : tag.m_Inhalt) {
            if (eintrag.child != nullptr) {
                // The child writes its own leading line end and indentation, so no separator is
                // due before it.
                eintrag.child->render(ziel.basis(), tiefer, zeichen, step, skip);
                trenner = zeile;
                continue;
            }
            if (trenner == zeile) {
                ziel.zeichen('\n');
                ziel.zeichen(zeichen, static_cast<std::size_t>(tiefer));
            } else if (trenner == blank) {
                ziel.zeichen(' ');
            }
            SchreibeMaskiert(ziel, tag.m_Texte.get(text), tag.m_Texte.length(text), tabelle);
            ++text;
            trenner = blank;
        }
    }
};

// ------------------------------------------------------------------ XmlTag

XmlTag::XmlTag(std::string const& name, XmlTagStore* store)
    : m_Name((PruefeName(name), name)), m_pStore(store)
{
}

XmlTag::XmlTag(std::string const& name, std::string const& text, XmlTagStore* store) : XmlTag(name, store)
{
    // The delegated constructor has completed the object by now, so if the text is refused the
    // destructor still runs.
    addText(text);
}

// Copies the name and the store alone; attributes, texts, children and comment are not taken over,
// so no child ends up with two owners.
XmlTag::XmlTag(XmlTag const& other) : _XmlTag(), m_Name(other.m_Name), m_pStore(other.m_pStore)
{
}

XmlTag::~XmlTag()
{
    // Frees the children taken in by adoptChild; those from addChild stay with the caller.
    clearChildren();
}

void* XmlTag::operator new(std::size_t groesse)
{
    return XmlTagStore::allocateHeap(groesse);
}

void* XmlTag::operator new(std::size_t groesse, XmlTagStore* store)
{
    // A block from the store is possible only for an object that fits its size; a larger derived
    // class, or a null store, goes to the heap. Both kinds come from XmlTagStore because operator
    // delete sees just the pointer and hands it to release.
    if (store != nullptr && XmlTagStore::passt(groesse))
        return store->allocate();
    return XmlTagStore::allocateHeap(groesse);
}

void XmlTag::operator delete(void* p) noexcept
{
    XmlTagStore::release(p);
}

// Called by the language when a constructor throws inside a new expression with a store, for
// instance on a bad name; without it the block would leak.
void XmlTag::operator delete(void* p, XmlTagStore*) noexcept
{
    XmlTagStore::release(p);
}

void XmlTag::addAttribute(std::string const& name, std::string const& value, bool content)
{
    // PruefeName lets the empty name pass for the comment node, so an attribute has to refuse it
    // separately.
    if (name.empty())
        throw Verdil::FehlerSchreiben(Verdil::Text(std::string(M::kName) + M::kKeinXmlName),
                                      Verdil::at_FehlerInhalt);
    PruefeName(name);
    PruefeZeichen(value.data(), value.size(), Stelle::Attributwert, m_Name.c_str(), name);
    // A name already present keeps its one entry; value and content flag are replaced.
    Attribute& attribut = m_Attribute[name];
    attribut.value = value;
    attribut.content = content;
}

void XmlTag::addText(std::string const& text)
{
    // In a comment node the text is the comment, and the error message says so.
    PruefeZeichen(text.data(), text.size(), m_Name.empty() ? Stelle::Kommentar : Stelle::Text,
                  m_Name.c_str());
    // The entry comes first so that it can be taken back if storing the text fails; the order of
    // entries fixes where the text appears among the children.
    m_Inhalt.push_back(ChildEntry{});
    try {
        m_Texte.append(text.data(), text.size());
    } catch (...) {
        m_Inhalt.pop_back(); // no entry without its text
        throw;
    }
}

void XmlTag::addText(char const* text)
{
    addText(std::string(text ? text : ""));
}

void XmlTag::PruefeNeuesKind(XmlTag const* kind) const
{
    if (kind == nullptr || kind->m_pParent != nullptr)
        throw Unexpected();
    // A tag among its own descendants would render and free itself for ever.
    for (_XmlTag const* vorfahr = this; vorfahr != nullptr; vorfahr = vorfahr->m_pParent)
        if (vorfahr == kind)
            throw Unexpected();
}

int XmlTag::adoptChild(XmlTag* child)
{
    PruefeNeuesKind(child);
    // The parent and the count are set after the entry is stored, so a failing push_back leaves
    // the child free for another attempt. The count returned is what GibFrei lowers again; the tag
    // is deleted when it reaches zero.
    m_Inhalt.push_back(ChildEntry{child, true});
    child->m_pParent = this;
    return ++child->m_nAnzahl;
}

void XmlTag::addChild(XmlTag* child)
{
    PruefeNeuesKind(child);
    // Rendered like an adopted child, but marked as not owned, so clearing this tag does not
    // delete it.
    m_Inhalt.push_back(ChildEntry{child, false});
    child->m_pParent = this;
}

void XmlTag::clearContent()
{
    // Has to run before the list is emptied, since the entries hold the pointers to the owned
    // children. The texts go with the entries that refer to them.
    clearChildren();
    m_Inhalt.clear();
    m_Texte.clear();
}

void XmlTag::addComment(std::string const& comment)
{
    PruefeZeichen(comment.data(), comment.size(), Stelle::Kommentar, m_Name.c_str());
    // Several comments end up as lines of a single one.
    if (!m_strKommentar.empty())
        m_strKommentar += '\n';
    m_strKommentar += comment;
}

std::string XmlTag::getComment() const
{
    return m_strKommentar;
}

std::string XmlTag::toString(int indent, char indentChar, int step, char skip) const
{
    std::string ergebnis;
    // A starting size for small trees; from there StringZiel::reserviere enlarges the string.
    ergebnis.reserve(1000);
    render(ergebnis, indent, indentChar, step, skip);
    return ergebnis;
}

// Takes this tag's own indentation, as Kinder adds the step itself. Rendering uses skip 0, so a
// skip character given to a later toString no longer affects the children flushed here.
void XmlTag::flushChildren(int indent, char indentChar, int step)
{
    // Rendered apart first: a failure leaves children and pending output as they were.
    m_strAusstehend += childrenToString(indent, indentChar, step, 0);
    clearContent();
}

std::string XmlTag::childrenToString(int indent, char indentChar, int step, char skip) const
{
    // Neither the tag's own start and end nor its pending output is included.
    std::string ergebnis;
    StringZiel ziel{ergebnis};
    Darstellung<StringZiel>::Kinder(*this, ziel, indent, indentChar, step, skip);
    return ergebnis;
}

void XmlTag::writeToFile(std::string const& dateiname) const
{
    // Rendered before the file is opened, so a failure while rendering neither creates nor changes
    // it. Step 0 puts the tags on lines of their own without indentation.
    std::string const text = toString(0, '\t', 0, 0);
    std::string const pfad = Verdil::basic_to_platform_encoding(dateiname, false);
    // Appends to an existing file, without translating line ends; the "e" keeps the descriptor
    // from being inherited by programs started later.
    std::FILE* datei = std::fopen(pfad.c_str(), "abe");
    if (datei == nullptr)
        throw Verdil::FehlerOeffnen(
            Verdil::Text(std::string(M::kDatei) + dateiname + M::kNichtOeffnen + std::strerror(errno)),
            Verdil::at_OeffnenVerboten);
    bool gut = std::fwrite(text.data(), 1, text.size(), datei) == text.size();
    // Kept at once, because fclose may overwrite errno.
    int fehler = gut ? 0 : errno;
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here first. An
    // earlier write error keeps precedence.
    if (std::fclose(datei) != 0 && gut) {
        gut = false;
        fehler = errno;
    }
    if (!gut)
        throw Verdil::FehlerSchreiben(
            Verdil::Text(std::string(M::kDatei) + dateiname + M::kNichtSchreiben + std::strerror(fehler)),
            Verdil::at_SchreibenVerboten);
}

void XmlTag::GibFrei(ChildEntry& eintrag)
{
    _XmlTag* kind = eintrag.child;
    eintrag.child = nullptr;
    // Placeholders carry no share count; their one entry owns them.
    if (kind->isFile()) {
        delete kind;
        return;
    }
    auto* tag = static_cast<XmlTag*>(kind);
    // With shares left, the pointer goes back into the entry. A null child after the call thus
    // tells clearChildren that the child is gone.
    if (--tag->m_nAnzahl <= 0)
        delete tag;
    else
        eintrag.child = tag;
}

// Closes the gaps in place and keeps the order, so the remaining childless entries still match
// their texts. An owned child, a text and a child from addChild become the text and the child from
// addChild; an adopted child with shares left stays as well.
void XmlTag::clearChildren()
{
    // An entry that loses its child goes too: a childless entry stands for a text.
    std::size_t behalten = 0;
    for (std::size_t i = 0; i < m_Inhalt.size(); ++i) {
        ChildEntry& eintrag = m_Inhalt[i];
        if (eintrag.child != nullptr && eintrag.owned)
            GibFrei(eintrag);
        bool const freigegeben = eintrag.owned && eintrag.child == nullptr;
        if (!freigegeben)
            m_Inhalt[behalten++] = eintrag;
    }
    m_Inhalt.resize(behalten);
}

void XmlTag::LoeseVomStore(XmlTagStore const* store)
{
    for (ChildEntry& eintrag : m_Inhalt) {
        if (eintrag.child == nullptr || !eintrag.owned)
            continue;
        // A child whose memory belongs to this store is merely forgotten, neither counted down nor
        // deleted. Placeholders and tags from elsewhere are released as usual. The isFile test
        // comes first, so gibStore is asked about real tags alone.
        if (!eintrag.child->isFile() && XmlTagStore::gibStore(eintrag.child) == store)
            eintrag.child = nullptr;
        else
            GibFrei(eintrag);
    }
    // With the list empty, the destructor's clearChildren finds nothing left to release.
    m_Inhalt.clear();
    m_Texte.clear();
}

void XmlTag::render(std::string& out, int indent, char indentChar, int step, char skip) const
{
    StringZiel ziel{out};
    Darstellung<StringZiel>::Tag(*this, ziel, indent, indentChar, step, skip);
}

void XmlTag::render(std::ostream& out, int indent, char indentChar, int step, char skip) const
{
    StromZiel ziel{out};
    Darstellung<StromZiel>::Tag(*this, ziel, indent, indentChar, step, skip);
}

bool XmlTag::hasContent() const
{
    // An attribute counts only if it was added with the content flag, so a tag bearing nothing but
    // unmarked attributes can still be left out by the omit-if-empty rule.
    for (auto const& [name, attribut] : m_Attribute)
        if (attribut.content)
            return true;
    // Moves on with the childless entries, as in Kinder. An empty text does not count as content,
    // and a child counts if anything below it does.
    std::size_t text = 0;
    for (ChildEntry const& eintrag : m_Inhalt) {
        if (eintrag.child != nullptr) {
            if (eintrag.child->hasContent())
                return true;
        } else if (m_Texte.length(text++) > 0) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- spooling

void XmlTag::spool(int indent, char indentChar, int step, char skip)
{
    // The placeholder takes the tag's position in its parent, so a root cannot be spooled.
    if (m_pParent == nullptr)
        throw Unexpected();
    std::string text;
    render(text, indent, indentChar, step, skip);
    // Placeholders never adopt, so the parent is an element tag. This tag may be
    // gone when spoolChild returns.
    static_cast<XmlTag*>(m_pParent)->spoolChild(this, text);
}

void XmlTag::spoolChild(XmlTag* child, std::string const& text)
{
    // Without a spool file nothing happens: the child stays in memory and is rendered normally
    // later.
    if (m_pStore == nullptr || !m_pStore->hasFile())
        return;
    std::size_t stelle = 0;
    while (stelle < m_Inhalt.size() && m_Inhalt[stelle].child != child)
        ++stelle;
    if (child == nullptr || stelle == m_Inhalt.size())
        return;

    std::uint64_t start = 0;
    std::uint64_t ende = 0;
    // Written before the tree is touched, so a failing write leaves the child in place.
    m_pStore->writeSegment(text, start, ende);
    // Asked now because the child may be deleted below; the placeholder answers for it from then
    // on.
    bool const inhalt = child->hasContent();

    XmlTagAsFile* vorgaenger = nullptr;
    if (stelle > 0 && m_Inhalt[stelle - 1].child != nullptr && m_Inhalt[stelle - 1].child->isFile()) {
        auto* platzhalter = static_cast<XmlTagAsFile*>(m_Inhalt[stelle - 1].child);
        // Neighbouring segments are merged so that a long series of spooled children does not
        // leave one placeholder each. If the previous one ends at 120 and the new text fills 120
        // to 200, it is extended to 200. If something else was written in between, the ends differ
        // and a new placeholder is needed.
        if (platzhalter->m_nEnde == start && platzhalter->m_pStore == m_pStore)
            vorgaenger = platzhalter;
    }
    std::unique_ptr<XmlTagAsFile> neu;
    if (vorgaenger == nullptr) {
        // Created before the child is released, so running out of memory here cannot cost the tree
        // its child.
        neu = std::make_unique<XmlTagAsFile>(inhalt);
        neu->m_pStore = m_pStore;
        neu->m_pParent = this;
        neu->m_nStart = start;
        neu->m_nEnde = ende;
    }

    // Only an owned child is ours to release; one added with addChild stays the
    // caller's. The placeholder is always ours.
    ChildEntry& eintrag = m_Inhalt[stelle];
    if (eintrag.owned && --child->m_nAnzahl <= 0)
        delete child;
    if (vorgaenger != nullptr) {
        vorgaenger->m_nEnde = ende;
        // The merged placeholder has content as soon as one of its segments had some.
        vorgaenger->m_bContent = vorgaenger->m_bContent || inhalt;
        // The removed entry stood for a child, so the numbering of the texts does not shift.
        m_Inhalt.erase(m_Inhalt.begin() + static_cast<std::ptrdiff_t>(stelle));
    } else {
        // Ownership passes from the unique_ptr to the entry; the flag below makes clearChildren
        // delete the placeholder even where the replaced child was the caller's.
        eintrag.child = neu.release();
        eintrag.owned = true;
    }
}

} // namespace XmlGen
