#pragma once
// A foreign object: an object of another format than the catalogue's (a facility
// of a sewer network read from an ISYBAU file) that a host keeps beside a dataset
// and links to domain objects. Subclasses supply identifier, object-type name,
// version and geometry; the base keeps the set of linked domain objects.
//
// A link is recorded on each side by that side's own operation: Verknuepfe here
// enters the domain object in this set, Fachobjekt::Verknuepfe the foreign object
// in the domain object's foreign references. Destruction keeps both sides clean.
// No operation takes a lock: one thread at a time.

#include "Menge.h"
#include "PasIdentifizierer.h"
#include "Text.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Fachobjekt;
class Fremddatenbestand;
class Geometrie;

class Fremdobjekt : public VerdilObjekt {
    friend class Fremddatenbestand;

public:
    // True when the domain object was not linked and is now; false when it was,
    // for null, or while this object is being destroyed.
    bool Verknuepfe(Fachobjekt* objekt);
    // True when the domain object was linked and is no longer; false otherwise.
    bool Loese(Fachobjekt* objekt);
    // A copy of the set of linked domain objects.
    Menge<PasIdentifizierer> GibFachobjekte() const;

    virtual Text GibID() const = 0;
    virtual Text GibObjektartname() const = 0;
    virtual Text GibVersion() const = 0;
    // The object's geometry, owned by the object; null when it has none.
    virtual Geometrie* GibGeometrie() const = 0;

    // The foreign dataset that holds the object, or null. Lent.
    Fremddatenbestand* GibBesitzer() const { return m_pBesitzer; }

protected:
    Fremdobjekt();
    // Unlinks every linked domain object that still lives and leaves its dataset.
    ~Fremdobjekt() override;
    bool KannVernichten() const override { return true; }

private:
    Fremdobjekt(Fremdobjekt const&) = delete;
    Fremdobjekt& operator=(Fremdobjekt const&) = delete;

    Menge<PasIdentifizierer> m_Fachobjekte;
    Fremddatenbestand* m_pBesitzer;
    bool m_bSchliessend;
};

} // namespace Verdil
