// The object function the generator cannot write: the look-up by object number
// hands each kind of object out in the handle form the rest of the interface takes.

#include "StdCRahmen.h"

#include "Ausnahme.h"
#include "Fachobjekt.h"
#include "ObjektVertreter.h"
#include "structured_exception.h"

using namespace Verdil;
using namespace Verdil::StdC;

extern "C" {

VERDILC_EXPORT int32_t VerdilObjekt_SucheIdentifizierer(void** val_, void** pExc, uint64_t nID_)
{
    return Rahmen(pExc, nullptr, [&] {
        Ziel(val_);
        VerdilObjekt* gefunden = VerdilObjekt::SucheIdentifizierer(nID_);
        void* handle = nullptr;
        if (gefunden == nullptr) {
            handle = nullptr;
        } else if (VerdilObjekt::IstAusnahme(gefunden)) {
            // The table holds the exception's object part; the exception functions
            // take the exception as a whole.
            handle = Handle(dynamic_cast<Ausnahme*>(gefunden));
        } else if (auto* vertreter = dynamic_cast<ObjektVertreter*>(gefunden)) {
            // A domain object's proxy: the object itself, loaded again when paged out.
            handle = Handle(static_cast<Fachobjekt*>(*vertreter));
        } else {
            handle = Handle(gefunden);
        }
        *val_ = handle;
    });
}

} // extern "C"
