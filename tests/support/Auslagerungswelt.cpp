/*
 * Sets up a process-wide page store too small for its dataset, then forces objects out by reading
 * many others back. The constructor saves the store's settings, restarts it and fills the dataset;
 * Durchlaufe walks the kept identifiers; the destructor takes everything down and restores the
 * settings. The static queries work on identifier values instead of addresses, so their answers
 * stay meaningful after a walk.
 */
#include "support/Auslagerungswelt.h"

#include "support/Fassadenprobe.h"

#include "support/PasIdentifiziererZugriff.h"

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Freigabegift.h"
#include "platform/LebendeObjekte.h"

#include <gtest/gtest.h>

namespace VerdilTest {

using namespace Verdil;

namespace {

// More objects than 8 frames of the page table list.
constexpr int kWegobjekte = 3000;

} // namespace

struct Auslagerungswelt::Inhalt {
    unsigned pool = 0;
    int stufe = 0;
    Version* version = nullptr;
    Datenbestand* bestand = nullptr;
    Objektart const* art = nullptr;
    std::vector<PasIdentifizierer> wege;
};

Auslagerungswelt::Auslagerungswelt() : m_pInhalt(std::make_unique<Inhalt>())
{
    Inhalt& i = *m_pInhalt;
    Umgebung::Objekt();
    // Both settings must be read before Neustart replaces them, or the destructor would restore
    // the test's 8 frames.
    i.pool = Umgebung::m_nPagePoolSize;
    i.stufe = Umgebung::m_nPasLevel;
    PasIdentifiziererZugriff::Neustart(8, kStufeFreigabegift);
    i.version = Version::Erzeuge(2, 19, 0);
    i.bestand = Datenbestand::Erzeuge(i.version);
    // The type of the samples' domain objects (support/Fassadenprobe.h).
    i.art = Objektart::Gib(Text("Punkt"), i.version);
    // Kept as identifiers, not pointers: an address would go stale once its object is swapped out.
    for (int k = 0; k < kWegobjekte; ++k)
        i.wege.emplace_back(i.bestand->FuegeHinzu(i.art));
}

Auslagerungswelt::~Auslagerungswelt()
{
    Inhalt& i = *m_pInhalt;
    // Taken down in reverse order of construction: identifiers, dataset, version, and only then
    // the store that they live on.
    i.wege.clear();
    i.bestand->Vernichte();
    i.version->Vernichte();
    PasIdentifiziererZugriff::Neustart(i.pool, i.stufe);
}

void* Auslagerungswelt::Bestand() const
{
    return HandleVon(m_pInhalt->bestand);
}

void* Auslagerungswelt::Art() const
{
    return HandleVon(m_pInhalt->art);
}

unsigned int Auslagerungswelt::GibAnzahl() const
{
    return m_pInhalt->bestand->GibAnzahl();
}

void Auslagerungswelt::Durchlaufe()
{
    std::vector<PasIdentifizierer> const& wege = m_pInhalt->wege;
    for (auto it = wege.rbegin(); it != wege.rend(); ++it) {
        // Converting the identifier to a pointer is what reads the object back. The pointer serves
        // this one step only, since later reads may push its page out again.
        Fachobjekt const* objekt = *it;
        EXPECT_NE(objekt, nullptr);
    }
}

uint64_t Auslagerungswelt::Kennung(void const* handle)
{
    if (handle == nullptr)
        return 0;
    VerdilObjekt* objekt = nullptr;
    // A handle is either an encoded one, resolved by KernVon, or a plain address, which is cast
    // only after the table of living objects confirms it. Anything else leaves objekt null.
    if (Fachobjekt::IstHandle(reinterpret_cast<uintptr_t>(handle)))
        objekt = KernVon(handle);
    else if (Plattform::LebendeObjekte::Enthaelt(handle))
        objekt = static_cast<VerdilObjekt*>(const_cast<void*>(handle));
    // A dynamic_cast of null yields null, so unknown handles and objects of other classes both end
    // in 0.
    auto const* fachobjekt = dynamic_cast<Fachobjekt const*>(objekt);
    return fachobjekt != nullptr ? PasIdentifiziererZugriff::GibWert(PasIdentifizierer(fachobjekt)) : 0;
}

bool Auslagerungswelt::IstResident(uint64_t kennung)
{
    return PasIdentifiziererZugriff::Resident(PasIdentifiziererZugriff::Mache(kennung)) != nullptr;
}

bool Auslagerungswelt::IstAuslagerbar(uint64_t kennung)
{
    Fachobjekt const* objekt = PasIdentifiziererZugriff::Resident(PasIdentifiziererZugriff::Mache(kennung));
    // An object not in memory has already been swapped out, so it counts as swappable; a resident
    // one needs the protection bit clear and kVernichtbar set.
    return objekt == nullptr || ((objekt->GibZustand() & VerdilObjekt::kGeschuetzt) == 0 &&
                                 (objekt->GibZustand() & VerdilObjekt::kVernichtbar) != 0);
}

bool Auslagerungswelt::IstWeg(uint64_t kennung, uint64_t nummer)
{
    // Unlike Resident, this conversion may read the object back. The number is compared too: if 17
    // was expected and the identifier now yields object 23, object 17 is gone.
    Fachobjekt const* objekt = PasIdentifiziererZugriff::Mache(kennung);
    return objekt == nullptr || objekt->GibIdentifizierer() != nummer;
}

void Auslagerungswelt::RaeumeAuf(void* handle)
{
    if (Kennung(handle) == 0)
        return;
    auto* objekt = dynamic_cast<Fachobjekt*>(KernVon(handle));
    // Objects in the world's own dataset are left to the destructor. The null test keeps an object
    // without a dataset from matching a null standard dataset.
    if (objekt != nullptr && objekt->GibDatenbestand() != nullptr &&
        objekt->GibDatenbestand() == Datenbestand::GibStandardbestand(objekt->GibVersion()))
        objekt->Vernichte();
}

} // namespace VerdilTest
