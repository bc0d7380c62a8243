/*
 * Wraps a Xerces DOM node in a counted handle: each valid handle holds one reference on the
 * DocumentHolder, and the navigation methods pass that holder on to the handles they return.
 * Walking past the last node yields an invalid handle without a holder, which ends a loop over
 * isValid(). The navigation, name and text methods dereference the node and therefore need a valid
 * handle.
 */
#include "xml/ToolkitVorlaeufig.h"

#include "xml/DocumentHolder.h"
#include "xml/XercesXML.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

DOMNode::DOMNode() = default;
DOMNode::DOMNode(DOMNode const& o) : m_pKnoten(o.m_pKnoten), m_pHalter(o.m_pHalter) { if (m_pKnoten) m_pHalter->addRef(); }
DOMNode::DOMNode(XERCES_CPP_NAMESPACE::DOMNode* node, DocumentHolder* holder) : m_pKnoten(node), m_pHalter(holder)
{
    if (!node) { m_pHalter = nullptr; return; }
    // A holder made here gets no addRef; the destructor still calls release once for it.
    if (holder) holder->addRef(); else m_pHalter = new DocumentHolder(node);
}
DOMNode::~DOMNode() { if (m_pKnoten) m_pHalter->release(); }
DOMNode& DOMNode::operator=(DOMNode const& o)
{
    // Taking the new reference before dropping the old one keeps the holder alive in a
    // self-assignment or between two nodes of one document.
    if (o.m_pKnoten) o.m_pHalter->addRef();
    if (m_pKnoten) m_pHalter->release();
    m_pKnoten = o.m_pKnoten; m_pHalter = o.m_pHalter;
    return *this;
}
DOMNode DOMNode::getFirstChild() const { return DOMNode(m_pKnoten->getFirstChild(), m_pHalter); }
DOMNode DOMNode::getFirstElementChild() const
{
    auto* k = m_pKnoten->getFirstChild();
    while (k && k->getNodeType() != XERCES_CPP_NAMESPACE::DOMNode::ELEMENT_NODE) k = k->getNextSibling();
    return DOMNode(k, m_pHalter);
}
DOMNode DOMNode::getNextSibling() const { return DOMNode(m_pKnoten->getNextSibling(), m_pHalter); }
DOMNode DOMNode::getNextElementSibling() const
{
    auto* k = m_pKnoten->getNextSibling();
    while (k && k->getNodeType() != XERCES_CPP_NAMESPACE::DOMNode::ELEMENT_NODE) k = k->getNextSibling();
    return DOMNode(k, m_pHalter);
}
DOMNode DOMNode::getParentNode() const { return DOMNode(m_pKnoten->getParentNode(), m_pHalter); }
std::string DOMNode::getNodeName() const
{
    if (m_pKnoten->getNodeType() == XERCES_CPP_NAMESPACE::DOMNode::ELEMENT_NODE) return transcodeFromXMLCh(m_pKnoten->getLocalName());
    return transcodeFromXMLCh(m_pKnoten->getNodeName());
}
std::string DOMNode::getNamespacePrefix() const { return transcodeFromXMLCh(m_pKnoten->getPrefix()); }
std::string DOMNode::getNamespaceUri() const { return transcodeFromXMLCh(m_pKnoten->getNamespaceURI()); }
std::string DOMNode::getContentText() const
{
    std::string e;
    // Goes over the direct children and does not descend, so text inside child elements is left
    // out.
    for (auto* k = m_pKnoten->getFirstChild(); k; k = k->getNextSibling()) e += transcodeFromXMLCh(k->getNodeValue());
    return e;
}
std::string DOMNode::getAttributeByName(std::string const& name, std::string const&) const
{
    auto* el = dynamic_cast<XERCES_CPP_NAMESPACE::DOMElement*>(m_pKnoten);
    if (!el) return {};
    std::u16string n = transcodeToXMLCh(name);
    return transcodeFromXMLCh(el->getAttribute(n.c_str()));
}
unsigned DOMNode::getAttributeCount() const
{
    // Xerces returns no attribute map for nodes other than elements, which then count as 0, like
    // an invalid handle.
    auto* a = m_pKnoten ? m_pKnoten->getAttributes() : nullptr;
    return a ? unsigned(a->getLength()) : 0;
}

} // namespace XercesXML
