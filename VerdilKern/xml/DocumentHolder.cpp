#include "xml/DocumentHolder.h"

#include "Sync.h"
#include "xml/XercesXML.h"

#include <xercesc/dom/DOMNode.hpp>

namespace XercesXML {

DocumentHolder::DocumentHolder() : m_nAnzahl(1), m_pBaum(nullptr), m_pEltern(nullptr)
{
}

DocumentHolder::DocumentHolder(XERCES_CPP_NAMESPACE::DOMNode* tree)
    : m_nAnzahl(1), m_pBaum(tree), m_pEltern(nullptr)
{
}

DocumentHolder::DocumentHolder(XERCES_CPP_NAMESPACE::DOMNode* tree, DocumentHolder* parent)
    : m_nAnzahl(1), m_pBaum(tree), m_pEltern(parent)
{
    if (m_pEltern != nullptr)
        m_pEltern->addRef();
}

DocumentHolder* DocumentHolder::MitEltern(DocumentHolder* eltern)
{
    auto* holder = new DocumentHolder();
    holder->m_pEltern = eltern;
    return holder;
}

void DocumentHolder::addRef()
{
    m_nAnzahl.fetch_add(1, std::memory_order_relaxed);
}

void DocumentHolder::release()
{
    // The thread that drops the last reference must see every write the others
    // made to the tree before they let go of it.
    if (m_nAnzahl.fetch_sub(1, std::memory_order_acq_rel) > 1)
        return;
    // The last reference is gone, so no other thread can reach this holder now.
    if (m_pBaum != nullptr) {
        if (m_pEltern != nullptr) {
            // A part goes back to its document, whose owner may be making nodes in
            // it on another thread: the node makers hold the same region.
            Sync::ConditionalLock sperre(&transcodingRegion(), __LINE__, __FILE__);
            m_pBaum->release();
        } else {
            m_pBaum->release();
        }
    }
    if (m_pEltern != nullptr)
        m_pEltern->release();
    delete this;
}

int32_t DocumentHolder::GibAnzahl() const
{
    return m_nAnzahl.load(std::memory_order_acquire);
}

} // namespace XercesXML
