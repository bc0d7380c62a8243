#pragma once
// Stands in the identifier table for a referenced domain object, under the domain
// object's number, and survives while that object is paged out: it keeps the page
// identifier from which the object is found again.

#include "VerdilObjekt.h"

#include <cstdint>

namespace Verdil {

class ObjektVertreter : public VerdilObjekt {
    friend class VerdilObjekt;

public:
    ObjektVertreter(ObjektVertreter const& andere);
    ObjektVertreter& operator=(ObjektVertreter const& andere);

    // "ObjektVertreter".
    Text GibKlassenname() const override;

protected:
    // An empty proxy: a new object number, page identifier 0.
    ObjektVertreter();
    ~ObjektVertreter() override;

    bool KannVernichten() const override;

    // Page identifier of the domain object it stands for; 0 for none.
    uint64_t m_nSeitenId;
};

} // namespace Verdil
