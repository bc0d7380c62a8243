#include "xml/DocumentHolder.h"

#include "Sync.h"
#include "xml/XercesXML.h"

#include <xercesc/dom/DOMNode.hpp>

namespace XercesXML {

namespace {

// The toolkit's holder region. It only locks while the XML reader runs its passes
// on worker threads (Sync::EnableLocking); single-threaded reading pays nothing.
Sync::CriticalRegion& Zaehlersperre()
{
    return holderRegion();
}

} // namespace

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
    Sync::ConditionalLock sperre(&Zaehlersperre(), __LINE__, __FILE__);
    ++m_nAnzahl;
}

void DocumentHolder::release()
{
    {
        Sync::ConditionalLock sperre(&Zaehlersperre(), __LINE__, __FILE__);
        if (--m_nAnzahl > 0)
            return;
    }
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
    Sync::ConditionalLock sperre(&Zaehlersperre(), __LINE__, __FILE__);
    return m_nAnzahl;
}

} // namespace XercesXML
