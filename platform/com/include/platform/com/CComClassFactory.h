#pragma once
// The class factory of one class: made once by its server and kept for the
// server's life (it is never deleted). Each reference a client holds to it, and
// each LockServer(true), keeps the server in use (ComModul.h).

#include "platform/com/ComModul.h"
#include "platform/com/Unknown.h"

#include <atomic>

class CComClassFactory final : public IClassFactory {
public:
    using Erzeuger = HRESULT (*)(IUnknown* aussen, REFIID iid, void** ppv);

    explicit constexpr CComClassFactory(Erzeuger erzeuger) noexcept : m_erzeuger(erzeuger) {}
    CComClassFactory(CComClassFactory const&) = delete;
    CComClassFactory& operator=(CComClassFactory const&) = delete;

    // IUnknown and IClassFactory.
    HRESULT QueryInterface(REFIID iid, void** ppv) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* aussen, REFIID iid, void** ppv) override;
    HRESULT LockServer(BOOL sperren) override;

private:
    Erzeuger m_erzeuger;
    std::atomic<ULONG> m_nZaehler{0};
};
