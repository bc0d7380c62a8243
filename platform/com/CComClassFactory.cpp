#include "platform/com/CComClassFactory.h"

HRESULT CComClassFactory::QueryInterface(REFIID iid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    *ppv = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

ULONG CComClassFactory::AddRef()
{
    ComModul::Sperre();
    return m_nZaehler.fetch_add(1, std::memory_order_relaxed) + 1;
}

ULONG CComClassFactory::Release()
{
    ULONG n = m_nZaehler.fetch_sub(1, std::memory_order_acq_rel) - 1;
    ComModul::Entsperre();
    return n;
}

HRESULT CComClassFactory::CreateInstance(IUnknown* aussen, REFIID iid, void** ppv)
{
    return m_erzeuger(aussen, iid, ppv);
}

HRESULT CComClassFactory::LockServer(BOOL sperren)
{
    if (sperren)
        ComModul::Sperre();
    else
        ComModul::Entsperre();
    return S_OK;
}
