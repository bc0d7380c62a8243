#pragma once
// The page store of the facades' table-driven test of handles across swaps
// (support/Auslagerungstabelle.h): restarted with 8 frames and poisoned
// releases, so that a stale address fails at once, with a dataset of objects
// that a walk reads back one by one, so that what is not pinned leaves memory;
// restarted as it was when the world goes.

#include <cstdint>
#include <memory>

namespace Verdil {
class Datenbestand;
class Objektart;
class Version;
} // namespace Verdil

namespace VerdilTest {

class Auslagerungswelt {
public:
    Auslagerungswelt();
    ~Auslagerungswelt();
    Auslagerungswelt(Auslagerungswelt const&) = delete;
    Auslagerungswelt& operator=(Auslagerungswelt const&) = delete;

    // The handles of the dataset and of the object type the rows' objects have.
    void* Bestand() const;
    void* Art() const;
    unsigned int GibAnzahl() const;
    // Reads the walked objects back, the last made first, so that every page the
    // store held before leaves its pool.
    void Durchlaufe();

    // The page-store identifier of the object a handle names (its value), read
    // now; 0 for none. Whether the object of such an identifier is in memory,
    // never reading it back, and whether it is gone (read back when needed).
    static uint64_t Kennung(void const* handle);
    static bool IstResident(uint64_t kennung);
    // Whether the store may swap that object out: its owner neither protects it
    // nor keeps it from its end (a profile's key-table entry).
    static bool IstAuslagerbar(uint64_t kennung);
    static bool IstWeg(uint64_t kennung, uint64_t nummer);
    // Destroys the object when it lies in its version's standard dataset, which
    // outlives the world's store.
    static void RaeumeAuf(void* handle);

private:
    struct Inhalt;
    std::unique_ptr<Inhalt> m_pInhalt;
};

} // namespace VerdilTest
