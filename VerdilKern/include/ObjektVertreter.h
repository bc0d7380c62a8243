#pragma once
// Stands in the identifier table for a referenced domain object, under the domain
// object's number, and survives while that object is paged out: it keeps the page
// identifier from which the object is found again.

#include "VerdilObjekt.h"

#include <cstdint>

namespace Verdil {

class Fachobjekt;

class ObjektVertreter : public VerdilObjekt {
    friend class VerdilObjekt;

public:
    ObjektVertreter(ObjektVertreter const& andere);
    ObjektVertreter& operator=(ObjektVertreter const& andere);

    // "ObjektVertreter".
    Text GibKlassenname() const override;

    // The domain object, read back from the page store when it was swapped out;
    // null for a proxy without an object or when the object is gone. Borrowed.
    operator Fachobjekt*();
    Fachobjekt* operator->();
    operator Fachobjekt const*() const;
    Fachobjekt const* operator->() const;
    // The domain object if it is in memory now, else null; never reads it back.
    Fachobjekt* IstGeladen() const;

protected:
    // An empty proxy: a new object number, page identifier 0.
    ObjektVertreter();
    // A proxy for the domain object, seen through its object part (not null; the
    // empty proxy is the default): its number, page identifier and state word.
    explicit ObjektVertreter(VerdilObjekt const* fachobjekt);
    ~ObjektVertreter() override;

    bool KannVernichten() const override;
    // Whether the object has this proxy's page identifier; for null, whether
    // the proxy has none.
    bool Vergleiche(Fachobjekt* objekt) const;

    // Page identifier of the domain object it stands for; 0 for none.
    uint64_t m_nSeitenId;
};

} // namespace Verdil
