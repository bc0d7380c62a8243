// The object method the generator does not write, as its C twin is written by
// hand: the look-up by object number hands each kind of object out in the handle
// form the rest of the interface takes (Fassadenhilfen.h).

#include "CVerdilCOM.h"
#include "Fassadenhilfen.h"
#include "Methodenrahmen.h"

using namespace Verdil::COM;

HRESULT CVerdilCOM::CVerdilObjekt_SucheIdentifizierer(intptr_t* val, intptr_t* pExc, uint64_t nID)
{
    return Rahmen(pExc, kKeinObjekt, val,
                  [nID] { return reinterpret_cast<intptr_t>(Verdil::Fassade::SucheHandle(nID)); });
}
