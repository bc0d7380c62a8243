#pragma once
// The tag-tree writer: a tree of XmlTag objects (element name, attributes, texts,
// child elements, an optional comment) rendered as indented XML text into a
// string or a stream.
//
//   XmlTag wurzel("a");
//   wurzel.addAttribute("x", "1");
//   wurzel.adoptChild(new XmlTag("b", "t"));   // owned by wurzel from now on
//   std::string xml = wurzel.toString(4, ' ', 4);
//
// Rendering: every element begins on a new line ("\n" and indent copies of the
// indent character), children stand step characters deeper, consecutive texts
// are joined by one blank, a text after an element begins a new line, and the
// closing tag follows a text directly. Texts and attribute values are escaped
// here ("&", "<", ">", and quotes in attribute values; line ends where a parser
// would otherwise change them): callers hand over plain values. Characters that
// XML cannot hold (the control characters other than tab, line feed and carriage
// return) are refused when they are added, with FehlerSchreiben (0xA0499010).
// Texts are byte strings in the caller's encoding; bytes from 0x80 up pass
// unchanged.
//
// Ownership: a child adopted with adoptChild belongs to its parent and is deleted
// by it (when the parent is deleted, or by flushChildren, clearChildren and
// clearContent); adopted children must be made with new. A child added with
// addChild stays the caller's. A tag has at most one parent, set once.
// A tree is used by one thread at a time.

#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "VerdilExport.h"

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XmlGen {
class XmlTag;
class XmlTagStore;
} // namespace XmlGen

VERDIL_PRIVAT_BEGINN

namespace XmlGen {

// Base of the element tags and of the placeholders of spooled subtrees.
class VERDIL_EXPORT _XmlTag {
public:
    _XmlTag() = default;
    _XmlTag(_XmlTag const&) = delete;
    _XmlTag& operator=(_XmlTag const&) = delete;
    virtual ~_XmlTag();

    // True for the placeholder of a subtree kept in the store's spool file.
    virtual bool isFile() const = 0;
    // Appends the rendering to out.
    virtual void render(std::string& out, int indent, char indentChar, int step, char skip) const = 0;
    virtual void render(std::ostream& out, int indent, char indentChar, int step, char skip) const = 0;
    virtual bool hasContent() const = 0;

    _XmlTag* getParent() const { return m_pParent; }

protected:
    friend class XmlTag;
    _XmlTag* m_pParent = nullptr; // set once, when a parent takes the tag
};

// An element name: up to 14 characters stay inside the object, a longer name
// takes one heap array.
class VERDIL_EXPORT TagName {
public:
    explicit TagName(std::string const& name);
    TagName(TagName const& other);
    TagName& operator=(TagName const& other);
    ~TagName();

    char const* c_str() const { return m_nLaenge == kHeap ? m_pHeap : m_szInline; }
    std::size_t length() const;
    bool empty() const { return m_nLaenge == 0; }

private:
    static constexpr unsigned char kHeap = 255;
    static constexpr std::size_t kInline = 15;

    void Setze(char const* name, std::size_t laenge);
    void Gib();

    union {
        char m_szInline[kInline];
        char* m_pHeap;
    };
    unsigned char m_nLaenge; // the length, or kHeap for the heap form
};

// The texts of a tag: none, one short text inside the object, one longer text in
// a heap array, or a vector from the second text on.
class VERDIL_EXPORT TagValue {
public:
    TagValue() = default;
    TagValue(TagValue const&) = delete;
    TagValue& operator=(TagValue const&) = delete;
    ~TagValue() { clear(); }

    void append(char const* text);
    void append(char const* text, std::size_t laenge);
    std::size_t count() const;
    // The text at the index, null beyond the last.
    char const* get(std::size_t index) const;
    std::size_t length(std::size_t index) const;
    void clear();

private:
    static constexpr std::size_t kInline = 12;
    enum Art : int { kKeiner = 0, kKurz = 1, kLang = 2, kMehrere = 3 };

    int m_nArt = kKeiner;
    union {
        char m_szKurz[kInline + 1];
        char* m_pLang;
        std::vector<std::string>* m_pMehrere;
    };
};

struct Attribute {
    std::string value;
    bool content = true; // the attribute makes its tag count as having content
};

// A child element, or, without a child, the place of the tag's next text.
struct ChildEntry {
    _XmlTag* child = nullptr;
    bool owned = false;
};

class VERDIL_EXPORT XmlTag : public _XmlTag {
public:
    // An empty name makes a comment node whose first text is the comment's body.
    // A name that is no XML name throws FehlerSchreiben (0xA0499010).
    explicit XmlTag(std::string const& name, XmlTagStore* store = nullptr);
    XmlTag(std::string const& name, std::string const& text, XmlTagStore* store = nullptr);
    // Copies name and store only: the copy is a new, empty tag.
    XmlTag(XmlTag const& other);
    XmlTag& operator=(XmlTag const&) = delete;
    ~XmlTag() override;

    // Heap storage, or a slot of the store when one is given (XmlTagStore).
    // Deleting a tag gives its storage back to where it came from.
    static void* operator new(std::size_t groesse);
    static void* operator new(std::size_t groesse, XmlTagStore* store);
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, XmlTagStore* store) noexcept;
    // Tags carry a header in front of their storage; arrays would have none.
    static void* operator new[](std::size_t) = delete;

    // Sets the attribute; a later call with the same name replaces value and flag.
    void addAttribute(std::string const& name, std::string const& value, bool content = true);
    void addText(std::string const& text);
    void addText(char const* text);
    // The child becomes this tag's own: returns its new reference count. Throws
    // XmlGen::Unexpected when the child already has a parent, is null, or is
    // this tag or one of its ancestors.
    int adoptChild(XmlTag* child);
    // The child is rendered here but stays the caller's. Same checks.
    void addChild(XmlTag* child);
    // Releases the owned children and empties the content and the texts.
    void clearContent();
    // Appends to the comment, a line break between the old and the new text.
    void addComment(std::string const& comment);
    std::string getComment() const;
    // Rendered tags are left out when they have no content.
    void setOmitIfEmpty(bool omit) { m_bOmitIfEmpty = omit; }

    // A skip character other than 0 leaves out every element whose name begins
    // with it. Negative indents and steps count as 0.
    std::string toString(int indent, char indentChar, int step, char skip = 0) const;
    // Renders the children now (at indent + step) into the pending output,
    // releases them and empties content and texts, so that elements with very
    // many children need not hold them all.
    void flushChildren(int indent, char indentChar, int step);
    std::string childrenToString(int indent, char indentChar, int step, char skip = 0) const;
    // Appends the rendering (indent 0, tabs, step 0) to the file. Throws
    // FehlerOeffnen (0xA0490007) when the file cannot be opened and
    // FehlerSchreiben (0xA0490008) when writing fails.
    void writeToFile(std::string const& dateiname) const;
    // Releases the owned children and removes their entries; texts and the
    // entries of children that are not owned stay.
    void clearChildren();

    bool isFile() const override { return false; }
    void render(std::string& out, int indent, char indentChar, int step, char skip) const override;
    void render(std::ostream& out, int indent, char indentChar, int step, char skip) const override;
    // An attribute that counts as content, a child with content, or a non-empty
    // text; the pending output does not count.
    bool hasContent() const override;

    XmlTagStore* getStore() const { return m_pStore; }
    // Entries of the content list, texts included.
    unsigned getChildCount() const { return static_cast<unsigned>(m_Inhalt.size()); }
    char const* getName() const { return m_Name.c_str(); }

    // Renders this tag into the spool file of its parent's store and leaves a
    // placeholder in its place; this tag is deleted when the parent owned it.
    // Throws XmlGen::Unexpected without a parent. Needs a store with an open
    // spool file; without one nothing happens.
    void spool(int indent, char indentChar, int step, char skip = 0);
    // Stores the text in the spool file and puts a placeholder in the child's
    // place; placeholders of children spooled one after the other merge.
    void spoolChild(XmlTag* child, std::string const& text);

private:
    friend class XmlTagStore;
    template <class Ziel>
    friend struct Darstellung;

    void PruefeNeuesKind(XmlTag const* kind) const;
    static void GibFrei(ChildEntry& eintrag);
    // For the store's destructor: releases the children that do not live in the
    // store and forgets the others, which the store ends itself.
    void LoeseVomStore(XmlTagStore const* store);

    int m_nAnzahl = 0; // references of owning parents
    TagName m_Name;
    std::map<std::string, Attribute> m_Attribute;
    std::vector<ChildEntry> m_Inhalt;
    TagValue m_Texte;
    std::string m_strKommentar;
    std::string m_strAusstehend; // children already rendered by flushChildren
    bool m_bOmitIfEmpty = false;
    XmlTagStore* m_pStore;
};

} // namespace XmlGen

VERDIL_PRIVAT_ENDE
