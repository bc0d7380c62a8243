#pragma once
// Scope guard for a temporary kernel object (an AnyType or an enumerator returned
// by a Gib... operation): at the end of the scope the object is destroyed with
// Vernichte, unless it is protected or its class refuses.
//
// The guard owns the object alone: it cannot be copied; moving hands the object
// over and leaves the source empty.

namespace Verdil {

class VerdilObjekt;

class ObjektFreigabe {
public:
    explicit ObjektFreigabe(VerdilObjekt const* objekt);
    ObjektFreigabe(ObjektFreigabe&& andere) noexcept;
    // Releases the object held so far (as the destructor would), then takes over.
    ObjektFreigabe& operator=(ObjektFreigabe&& andere) noexcept(false);
    ObjektFreigabe(ObjektFreigabe const&) = delete;
    ObjektFreigabe& operator=(ObjektFreigabe const&) = delete;
    // A failure of Vernichte reaches the caller, except while the stack unwinds
    // for another exception.
    ~ObjektFreigabe() noexcept(false);

private:
    void Gebe();

    VerdilObjekt const* m_pObjekt;
};

} // namespace Verdil
