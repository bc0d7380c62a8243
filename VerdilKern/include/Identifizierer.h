#pragma once
// Abstract handle of a domain object. The handle, not the address, is what other
// objects keep, because the page store may swap the object out and rebuild it
// at another address.

#include "VerdilRoot.h"

namespace Verdil {

class Fachobjekt;

class Identifizierer : public VerdilRoot {
public:
    // The object, read back first when it was swapped out; null for none.
    virtual operator Fachobjekt*() const = 0;
    virtual Fachobjekt* operator->() const = 0;
    virtual bool operator==(Fachobjekt const* objekt) const = 0;
    // Told of every pin and unpin of the object.
    virtual void Halte(bool an) const = 0;

protected:
    Identifizierer() = default;
    Identifizierer(Identifizierer const&) = default;
    Identifizierer& operator=(Identifizierer const&) = default;
    virtual ~Identifizierer() = default;
};

} // namespace Verdil
