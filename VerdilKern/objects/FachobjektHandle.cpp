// The handle of a domain object as hosts of the C interface and the COM server
// hold it, and the entry by which a value the object lends finds it again. The
// entry is the object's slot in the page table, page * 512 + slot, which stays
// the object's from its registration to its destruction, whatever the store does
// with it meanwhile. The handle is the object number in bits 32-63, the entry in
// bits 1-31 and bit 0 set; the number tells the object from a later one in the
// same slot. Object numbers stay below 2^32 (VerdilObjekt::kUngueltigeNummer).

#include "Fachobjekt.h"

#include "PasIdentifizierer.h"

namespace Verdil {

namespace {

static_assert(sizeof(uintptr_t) == 8, "the handle carries 64 bits");

constexpr uint32_t kSlotbits = 9;
constexpr uint32_t kSlotgrenze = uint32_t{1} << kSlotbits;
constexpr uint32_t kSeitengrenze = uint32_t{1} << 22;
// The flag byte of a registered identifier: managed and resident at registration.
constexpr uint64_t kRegistriert = uint64_t{0x30} << 56;
constexpr uint8_t kVerwaltet = 0x10;

} // namespace

uint32_t Fachobjekt::GibPlatz() const
{
    PasIdentifizierer const kennung(m_nPasNummer);
    uint32_t const seite = kennung.GibSeitennummer();
    uint32_t const slot = kennung.GibSlot();
    if ((kennung.GibFlaggen() & kVerwaltet) == 0 || seite == 0 || seite >= kSeitengrenze || slot == 0 ||
        slot >= kSlotgrenze)
        return 0;
    return (seite << kSlotbits) | slot;
}

Fachobjekt* Fachobjekt::AusPlatz(uint32_t platz, bool laden)
{
    uint64_t const slot = platz & (kSlotgrenze - 1);
    uint64_t const seite = platz >> kSlotbits;
    // The store refuses a page that is none of its table's and a slot beyond a page.
    return PasIdentifizierer(kRegistriert | (slot << 32) | seite).Referenziere(nullptr, laden);
}

uintptr_t Fachobjekt::GibHandle() const
{
    uintptr_t const platz = GibPlatz();
    uintptr_t const nummer = GibIdentifizierer();
    if (platz == 0 || nummer >= kUngueltigeNummer)
        return 0;
    return (nummer << 32) | (platz << 1) | 1u;
}

Fachobjekt* Fachobjekt::AusHandle(uintptr_t handle)
{
    if (!IstHandle(handle))
        return nullptr;
    Fachobjekt* objekt = AusPlatz(static_cast<uint32_t>(handle) >> 1, true);
    if (objekt == nullptr || objekt->GibIdentifizierer() != (handle >> 32))
        return nullptr;
    return objekt;
}

} // namespace Verdil
