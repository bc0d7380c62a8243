#pragma once
// Placeholder of the interface IVerdilCOM until the interface table's generator
// writes it: the IUnknown part alone (slots 0 to 2). The generated header takes
// this file's place whole (CMakeLists.txt of VerdilCOM names the folder), with
// the 998 methods in slots 3 to 1000 declared between the two comments below.
//
// IVerdilCOM is an abstract class without a virtual destructor, so that slot n of
// its Itanium table holds method n; nothing is ever deleted through it.

#include "VerdilCOMIdentitaet.h"
#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

#include <cstdint>

class IVerdilCOM : public IUnknown {
public:
    // The methods, one per row of the interface table, in slot order.
    // (End of the methods.)

protected:
    ~IVerdilCOM() = default;
};
