#pragma once
// The toolkit's handle on one node of a Xerces-C DOM tree. Handles are values:
// copy them freely. All handles into one tree share its DocumentHolder, and the
// tree lives exactly as long as a handle into it.
//
// Names and values come out as byte strings in the toolkit's output encoding;
// names handed in are read in the same encoding. A null handle stands for no
// node: the tests, the attribute count and index, the namespace operations and
// the search answer false, 0, empty lists or a null handle for it; every other
// operation throws NullPointer.

#include "VerdilExport.h"

#include <string>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMNode;
XERCES_CPP_NAMESPACE_END

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class DocumentHolder;
class FormatTargetHolder;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// Xerces-C writes and copies a tree by recursion, one stack frame per level: a
// tree nested deeper than this is refused before (ParsingError), so that a deep
// document cannot overflow the stack. Real documents stay far below it.
inline constexpr int kMaxNodeDepth = 4096;
// The tree below node is nested more than limit levels deep; counted without
// recursion. False for null.
VERDIL_EXPORT bool isNestedDeeperThan(XERCES_CPP_NAMESPACE::DOMNode const* node, int limit);

class VERDIL_EXPORT DOMNode {
public:
    // A null handle; NotInitialized while the toolkit is not started.
    DOMNode();
    // NotInitialized while the toolkit is not started.
    DOMNode(DOMNode const& other);
    // A handle on node: with a holder it shares that holder; without one it makes
    // a holder that owns node (a whole document or a detached subtree) and
    // releases it with the last handle. A null node gives a null handle.
    DOMNode(XERCES_CPP_NAMESPACE::DOMNode* node, DocumentHolder* holder);
    ~DOMNode();
    DOMNode& operator=(DOMNode const& other);

    // Both stand for the same node (two null handles are equal).
    bool operator==(DOMNode const& other) const;
    bool operator!=(DOMNode const& other) const { return !(*this == other); }

    bool isValid() const;
    bool isElement() const;
    // A text node; CDATA sections are not.
    bool isText() const;

    // A null handle when there is no such node.
    DOMNode getFirstChild() const;
    DOMNode getFirstElementChild() const;
    DOMNode getNextSibling() const;
    DOMNode getNextElementSibling() const;
    DOMNode getParentNode() const;

    // An element's local name (empty for one built without namespaces), else the
    // DOM node name ("#text", an attribute's qualified name, ...).
    std::string getNodeName() const;
    std::string getNamespacePrefix() const;
    std::string getNamespaceUri() const;
    std::string getNodeValue() const;
    // The node values of the direct children, joined in document order.
    std::string getContentText() const;
    // The document URI of the tree the node belongs to.
    std::string getDocumentUri() const;

    // Without a namespace URI by qualified name, else by namespace URI and local
    // name; empty when there is no such attribute or the node is no element.
    std::string getAttributeByName(std::string const& name, std::string const& namespaceUri = {}) const;
    unsigned getAttributeCount() const;
    // Qualified name and value of the attribute at index; false, outputs
    // untouched, when there is none.
    bool getAttributeByIndex(unsigned index, std::string& name, std::string& value) const;
    // Removes the attribute of that qualified name; nothing when the node has no
    // attributes at all. ParsingError (DOM error 8) for a name it lacks.
    void removeAttributeByName(std::string const& name);

    // The namespace declarations in scope: the nearest declaration of each
    // prefix wins; the default namespace has the empty prefix. Parallel lists.
    void getInScopeNamespaces(std::vector<std::string>& prefixes, std::vector<std::string>& uris) const;
    // The URI declared for prefix (empty: the default namespace) here or on the
    // nearest ancestor; false, uri untouched, when none declares it.
    bool getNamespaceURI(std::string const& prefix, std::string& uri) const;
    // The prefix under which this node or the nearest ancestor declares uri
    // (compared without regard to case); false when none does.
    bool getNamespacePrefix(std::string const& uri, std::string& prefix) const;

    // Breadth-first, this node first: the first node whose name (see getNodeName)
    // equals one of the names; among nodes of one depth the earlier in document
    // order. A null handle when none does.
    DOMNode findFirstNodeByName(std::string const& name) const;
    // A deep copy of this element in a document of its own, which the copy
    // keeps alive; names, prefixes, namespaces and attributes come along. Other
    // threads may read the copy while this node's document changes.
    DOMNode copyToOwnDocument() const;
    // A deep copy of other, imported into this element's document and appended
    // as this element's last child; the handle keeps that document alive. So
    // several copies share one document (see copyToOwnDocument).
    DOMNode appendCopyOf(DOMNode const& other);
    DOMNode findFirstNodeByNameList(std::vector<std::string> const& names) const;

    // The XML Schema type of an element or attribute, when the parser was asked
    // for schema information; false without one.
    bool getSchemaType(std::string& typeName, std::string& typeNamespace) const;
    // The node's type derives from the given one by extension. Xerces-C 3.2 keeps
    // no grammar behind the type information, so only the type itself counts.
    bool isDerivedFromType(std::string const& typeName, std::string const& typeNamespace) const;

    // The node as XML text in the encoding named (empty: the document's own
    // encoding, else UTF-8). ParsingError when the file cannot be written, the
    // serializer fails or the tree is nested deeper than kMaxNodeDepth.
    void writeToFile(std::string const& fileName, std::string const& encoding) const;
    // The same into a memory target that target then owns (an earlier one is
    // dropped).
    void serialize(FormatTargetHolder& target, std::string const& encoding) const;

    // The positions of a GML geometry element's direct children into out (emptied
    // first): dimension numbers each, X, Y, Z, in document order. GML 2 "coord"
    // (X, Y, Z children) and "coordinates" (tuples with the separators of its
    // attributes decimal, cs and ts), GML 3 "pos" and "posList"; other children
    // are skipped. FormatError for a position of the wrong shape, ConversionError
    // for a value that is not numeric; out then holds what was read so far.
    void getCoordinates(unsigned dimension, std::vector<double>& out) const;

    // The Xerces-C node, for the toolkit's own readers; null for a null handle.
    // It stays valid while this handle lives.
    XERCES_CPP_NAMESPACE::DOMNode* getXercesNode() const { return m_pKnoten; }

private:
    void PruefeKnoten() const;
    void Schreibe(FormatTargetHolder* speicher, std::string const* datei, std::string const& encoding) const;

    XERCES_CPP_NAMESPACE::DOMNode* m_pKnoten;
    DocumentHolder* m_pHalter;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
