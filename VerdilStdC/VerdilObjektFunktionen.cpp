// The object function the generator cannot write: the look-up by object number
// hands each kind of object out in the handle form the rest of the interface takes
// (Fassadenhilfen.h).

#include "StdCRahmen.h"

using namespace Verdil;
using namespace Verdil::StdC;

extern "C" {

VERDILC_EXPORT int32_t VerdilObjekt_SucheIdentifizierer(void** val_, void** pExc, uint64_t nID_)
{
    return Rahmen(pExc, nullptr, [&] {
        Ziel(val_);
        *val_ = Fassade::SucheHandle(nID_);
    });
}

} // extern "C"
