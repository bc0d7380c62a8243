#pragma once
// An outer object for the aggregation tests: it answers IUnknown itself and hands
// every other interface to the object it aggregates, whose inner IUnknown it
// holds and releases when it goes. It counts its references but is never freed
// by them (it lives on the test's stack).

#include "platform/com/Unknown.h"

class Aussenobjekt final : public IUnknown {
public:
    Aussenobjekt() = default;
    ~Aussenobjekt()
    {
        if (innen != nullptr)
            innen->Release();
    }
    Aussenobjekt(Aussenobjekt const&) = delete;
    Aussenobjekt& operator=(Aussenobjekt const&) = delete;

    HRESULT QueryInterface(REFIID iid, void** ppv) override
    {
        if (iid == IID_IUnknown) {
            *ppv = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        return innen->QueryInterface(iid, ppv);
    }
    ULONG AddRef() override { return ++zaehler; }
    ULONG Release() override { return --zaehler; }

    IUnknown* innen = nullptr;
    ULONG zaehler = 1;
};
