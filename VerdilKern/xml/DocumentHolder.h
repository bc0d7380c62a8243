#pragma once
// The shared owner of one parsed XML tree. Every node handle into the tree holds
// one reference; the tree is released when the last reference goes. A holder of a
// detached part of a document (the node factory's containers) keeps the holder of
// that document (its parent) alive, so that the document outlives every part.
//
// Holders are made on the heap with a count of 1 and are never deleted directly:
// release() deletes the holder when its count drops to 0.

#include <atomic>
#include <cstdint>

#include "VerdilExport.h"

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMNode;
XERCES_CPP_NAMESPACE_END

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// Exported for its tests.
class VERDIL_EXPORT DocumentHolder {
public:
    // Count 1, no tree, no parent.
    DocumentHolder();
    // Count 1, owning the tree (a parsed document or a detached subtree).
    explicit DocumentHolder(XERCES_CPP_NAMESPACE::DOMNode* tree);
    // Count 1, owning a subtree detached from the document that parent owns; takes
    // a reference on the parent and gives it back after the subtree is released.
    DocumentHolder(XERCES_CPP_NAMESPACE::DOMNode* tree, DocumentHolder* parent);
    // Count 1, owning nothing itself: the parent's reference is taken over and
    // given back when this holder goes.
    static DocumentHolder* MitEltern(DocumentHolder* eltern);

    DocumentHolder(DocumentHolder const&) = delete;
    DocumentHolder& operator=(DocumentHolder const&) = delete;

    void addRef();
    // At 0: the owned tree is released, then the parent; then the holder deletes
    // itself. Do not touch the holder after its last release.
    void release();

    int32_t GibAnzahl() const;
    XERCES_CPP_NAMESPACE::DOMNode* GibBaum() const { return m_pBaum; }

private:
    // The release operation frees what the holder owns; the destructor only ends it.
    ~DocumentHolder() = default;

    // Atomic rather than under a lock: the workers of a threaded load copy node
    // handles all the time, and one lock for every holder made them queue.
    std::atomic<int32_t> m_nAnzahl;
    XERCES_CPP_NAMESPACE::DOMNode* m_pBaum;
    DocumentHolder* m_pEltern;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
