#pragma once
// The two interfaces every in-process server has. An interface is an abstract
// class of pure virtual functions without a virtual destructor, so that the
// Itanium table of a derived interface holds its functions in declaration order:
// slot 0 QueryInterface, 1 AddRef, 2 Release, then the derived interface's own.
// Objects are never deleted through an interface; Release frees them.

#include "platform/com/Guid.h"
#include "platform/com/Hresult.h"

inline constexpr IID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IClassFactory = {
    0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// Offered by no object here; named so that a test can ask for it.
inline constexpr IID IID_IDispatch = {
    0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

class IUnknown {
public:
    // The object's interface iid with one more reference in *ppv, or null there
    // and E_NOINTERFACE; E_POINTER for a null ppv.
    virtual HRESULT QueryInterface(REFIID iid, void** ppv) = 0;
    // The new reference count (for information only).
    virtual ULONG AddRef() = 0;
    // Frees the object with its last reference; the new count.
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
public:
    // A new object asked for its interface iid. With an outer unknown the object
    // is made as a part of that object (aggregation), and only IUnknown may be
    // asked for (else CLASS_E_NOAGGREGATION).
    virtual HRESULT CreateInstance(IUnknown* aussen, REFIID iid, void** ppv) = 0;
    // Holds the server loaded (true) or lets it go again (false).
    virtual HRESULT LockServer(BOOL sperren) = 0;

protected:
    ~IClassFactory() = default;
};

// The entry point by which a client gets a class's factory from a server.
using DllGetClassObjectFunktion = HRESULT (*)(REFCLSID clsid, REFIID iid, void** ppv);
using DllCanUnloadNowFunktion = HRESULT (*)();
using DllRegisterServerFunktion = HRESULT (*)();
