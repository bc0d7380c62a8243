#pragma once
// The server's one class: the kernel through IVerdilCOM. It has no data, and no
// method uses the instance: every method takes handles and plain values, makes
// one kernel call in the frame of Methodenrahmen.h and gives values back, so that
// a handle obtained through one object may be passed to any other. Made by the
// class factory as CComObject<CVerdilCOM>, or aggregated as
// CComAggObject<CVerdilCOM>; QueryInterface answers IUnknown and IVerdilCOM
// alone (no IDispatch, no error information).

#include "IVerdilCOM.h"
#include "VerdilCOMIdentitaet.h"

#include "platform/com/ComObjekt.h"

class CVerdilCOM : public CComObjectRootEx<CComSingleThreadModel>,
                   public CComCoClass<CVerdilCOM, &CLSID_VerdilCOM>,
                   public IVerdilCOM {
public:
    // The interface map.
    void* SucheSchnittstelle(REFIID iid) noexcept
    {
        if (iid == IID_IUnknown || iid == IID_IVerdilCOM)
            return static_cast<IVerdilCOM*>(this);
        return nullptr;
    }

    // The methods of IVerdilCOM, written by the interface table's generator.
#include "CVerdilCOMMethoden.inc"

protected:
    CVerdilCOM() = default;
    ~CVerdilCOM() = default;
};
