#pragma once
// The building blocks of a COM class. A class T derives from
// CComObjectRootEx<CComSingleThreadModel>, CComCoClass<T, &CLSID_T> and its
// interfaces, and names what it offers in one member, its interface map:
//
//   void* SucheSchnittstelle(REFIID iid) noexcept;
//
// which gives the interface iid (IUnknown as its first interface) or null. T
// leaves QueryInterface, AddRef and Release to the object that is made of it:
// CComObject<T> standing alone, or, inside an outer object that aggregates it,
// CComAggObject<T>, whose own IUnknown answers IUnknown and whose interfaces
// give everything else to the outer object. Both are counted by the module
// (ComModul.h) from their construction to their deletion.

#include "platform/com/ComModul.h"
#include "platform/com/Unknown.h"

#include <new>

// The reference count of an object used by one thread at a time (apartment
// threading): a plain counter.
class CComSingleThreadModel {
public:
    using Zaehler = ULONG;
    static ULONG Increment(Zaehler& z) noexcept { return ++z; }
    static ULONG Decrement(Zaehler& z) noexcept { return --z; }
};

template <class ThreadModel>
class CComObjectRootEx {
public:
    using Threadmodell = ThreadModel;

    ULONG InternalAddRef() noexcept { return ThreadModel::Increment(m_nZaehler); }
    ULONG InternalRelease() noexcept { return ThreadModel::Decrement(m_nZaehler); }

    // Set for a part of an aggregate: its interfaces delegate to this object.
    IUnknown* m_pOuterUnknown = nullptr;
    HRESULT OuterQueryInterface(REFIID iid, void** ppv) { return m_pOuterUnknown->QueryInterface(iid, ppv); }
    ULONG OuterAddRef() { return m_pOuterUnknown->AddRef(); }
    ULONG OuterRelease() { return m_pOuterUnknown->Release(); }

private:
    typename ThreadModel::Zaehler m_nZaehler{0};
};

template <class Base>
class CComObject final : public Base {
public:
    CComObject() noexcept { ComModul::Sperre(); }
    ~CComObject() { ComModul::Entsperre(); }
    CComObject(CComObject const&) = delete;
    CComObject& operator=(CComObject const&) = delete;

    HRESULT QueryInterface(REFIID iid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        *ppv = this->SucheSchnittstelle(iid);
        if (*ppv == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return this->InternalAddRef(); }
    ULONG Release() override
    {
        ULONG n = this->InternalRelease();
        if (n == 0)
            delete this;
        return n;
    }
};

// The aggregated object's part: T whose IUnknown is the outer object's.
template <class Base>
class CComContainedObject final : public Base {
public:
    explicit CComContainedObject(IUnknown* aussen) noexcept { this->m_pOuterUnknown = aussen; }
    CComContainedObject(CComContainedObject const&) = delete;
    CComContainedObject& operator=(CComContainedObject const&) = delete;

    HRESULT QueryInterface(REFIID iid, void** ppv) override { return this->OuterQueryInterface(iid, ppv); }
    ULONG AddRef() override { return this->OuterAddRef(); }
    ULONG Release() override { return this->OuterRelease(); }
};

// T as a part of an outer object. This IUnknown, which the outer object alone
// holds, keeps T's own count and answers IUnknown with itself and every other
// interface from T's map; references through those go to the outer object.
template <class Base>
class CComAggObject final : public IUnknown {
public:
    explicit CComAggObject(IUnknown* aussen) noexcept : m_inhalt(aussen) { ComModul::Sperre(); }
    ~CComAggObject() { ComModul::Entsperre(); }
    CComAggObject(CComAggObject const&) = delete;
    CComAggObject& operator=(CComAggObject const&) = delete;

    HRESULT QueryInterface(REFIID iid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        if (iid == IID_IUnknown) {
            *ppv = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = m_inhalt.SucheSchnittstelle(iid);
        if (*ppv == nullptr)
            return E_NOINTERFACE;
        // Counted by the outer object, which the interface's IUnknown is.
        m_inhalt.AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return Base::Threadmodell::Increment(m_nZaehler); }
    ULONG Release() override
    {
        ULONG n = Base::Threadmodell::Decrement(m_nZaehler);
        if (n == 0)
            delete this;
        return n;
    }

private:
    CComContainedObject<Base> m_inhalt;
    typename Base::Threadmodell::Zaehler m_nZaehler{0};
};

template <class T, CLSID const* pclsid>
class CComCoClass {
public:
    static REFCLSID GetObjectCLSID() noexcept { return *pclsid; }

    // What the class factory makes: a new CComObject<T> asked for iid, or with an
    // outer unknown a new CComAggObject<T>, for which only IUnknown may be asked
    // (CLASS_E_NOAGGREGATION otherwise). The new object is the caller's through
    // the reference in *ppv; nothing is made when the interface is refused.
    static HRESULT ErzeugeInstanz(IUnknown* aussen, REFIID iid, void** ppv) noexcept
    {
        if (ppv == nullptr)
            return E_POINTER;
        *ppv = nullptr;
        if (aussen != nullptr) {
            if (iid != IID_IUnknown)
                return CLASS_E_NOAGGREGATION;
            return Frage(new (std::nothrow) CComAggObject<T>(aussen), iid, ppv);
        }
        return Frage(new (std::nothrow) CComObject<T>(), iid, ppv);
    }

private:
    template <class Objekt>
    static HRESULT Frage(Objekt* objekt, REFIID iid, void** ppv)
    {
        if (objekt == nullptr)
            return E_OUTOFMEMORY;
        // Held while it is asked, so that a refused interface frees it.
        objekt->AddRef();
        HRESULT hr = objekt->QueryInterface(iid, ppv);
        objekt->Release();
        return hr;
    }
};
