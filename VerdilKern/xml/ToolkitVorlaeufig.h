/*
 * Declares an error callback interface and a copyable handle to a Xerces DOM node that shares a
 * DocumentHolder with other handles. A default-made handle is invalid, so isValid() has to be
 * asked before reading or navigating. The two pointers go together: both are set or both are null.
 */
#pragma once
// TEMPORARY stand-in for the DOM node handle and the error-handler interface until
// they are merged; dropped at the merge.

#include "VerdilExport.h"
#include "structured_exception.h"

#include <string>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMNode;
XERCES_CPP_NAMESPACE_END

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class XercesXMLErrorHandlerInterface {
public:
    virtual void warning(std::string const&) = 0;
    virtual void error(std::string const&) = 0;
    virtual void fatalError(std::string const&) = 0;
};

class DocumentHolder;

class VERDIL_EXPORT DOMNode {
public:
    DOMNode();
    DOMNode(DOMNode const& o);
    DOMNode(XERCES_CPP_NAMESPACE::DOMNode* node, DocumentHolder* holder);
    ~DOMNode();
    DOMNode& operator=(DOMNode const& o);
    bool isValid() const { return m_pKnoten != nullptr; }
    DOMNode getFirstChild() const;
    DOMNode getFirstElementChild() const;
    DOMNode getNextSibling() const;
    DOMNode getNextElementSibling() const;
    DOMNode getParentNode() const;
    std::string getNodeName() const;
    std::string getNamespacePrefix() const;
    std::string getNamespaceUri() const;
    std::string getContentText() const;
    std::string getAttributeByName(std::string const& name, std::string const& uri) const;
    unsigned getAttributeCount() const;
private:
    // Never deleted by the handle, which releases just its reference on m_pHalter.
    XERCES_CPP_NAMESPACE::DOMNode* m_pKnoten = nullptr;
    DocumentHolder* m_pHalter = nullptr;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
