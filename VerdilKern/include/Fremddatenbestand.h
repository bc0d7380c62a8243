#pragma once
// A foreign dataset: holds and owns foreign objects (Fremdobjekt) in numbered
// slots 0 to GibAnzahl() - 1, without gaps. An object that leaves (destroyed on
// its own, or added to another dataset) gives its slot to the last object. No
// operation takes a lock: one thread at a time.

#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>
#include <memory>

namespace Verdil {

class Fremdobjekt;

class Fremddatenbestand : public VerdilObjekt {
    friend class Fremdobjekt;

public:
    // A new, empty dataset. Owned by the caller: Vernichte, which destroys the
    // objects it holds.
    static Fremddatenbestand* Erzeuge();

    // Adds the object at the end and takes ownership; an object of another
    // dataset moves here. Null, an object this dataset already holds and any
    // addition while the dataset is being destroyed change nothing.
    void FuegeHinzu(Fremdobjekt* objekt);
    unsigned int GibAnzahl() const { return m_nAnzahl; }
    // Every held object, slot 0 first; the objects stay the dataset's.
    Liste<Fremdobjekt*> GibObjekte() const;
    // The object in the slot, null past the end. Lent.
    Fremdobjekt* GibObjekt(unsigned int index) const;
    // The held object with that identifier (the one in the highest slot when
    // several share it), or null. Lent.
    Fremdobjekt* Suche(Text const& id) const;

    Text GibKlassenname() const override;

protected:
    bool KannVernichten() const override { return true; }

private:
    Fremddatenbestand();
    // Destroys every held object.
    ~Fremddatenbestand() override;
    Fremddatenbestand(Fremddatenbestand const&) = delete;
    Fremddatenbestand& operator=(Fremddatenbestand const&) = delete;

    // Takes the object out of the slots without destroying it; the last object
    // fills the gap. False when it is not held (or the dataset is closing).
    bool Entferne(Fremdobjekt* objekt);

    uint32_t m_nAnzahl;
    uint32_t m_nSlots;
    std::unique_ptr<Fremdobjekt*[]> m_pSlots;
    bool m_bSchliessend;
};

} // namespace Verdil
