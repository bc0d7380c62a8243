#pragma once
// The base of an object converter: a host derives from it, implements Wandle and
// registers the instance for object types (Umgebung::Registriere); converting a
// domain object or a dataset then hands each object of such a type to it. The
// host owns the converter; destroying it unregisters it from every type.

#include "Liste.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Datenbestand;
class Fachobjekt;
class Objektart;

class ObjektWandler : public VerdilObjekt {
    friend class Objektart;

public:
    // Converts one object into the target dataset; the caller uses no result.
    virtual void Wandle(Fachobjekt const* objekt, Datenbestand* ziel) = 0;

protected:
    ObjektWandler();
    // Tells every registered type to forget this converter.
    ~ObjektWandler() override;
    bool KannVernichten() const override { return true; }

    // Called by the type after it entered this converter in its own list.
    void Registriere(Objektart const* objektart);
    // Nothing while the converter is being destroyed.
    void Entferne(Objektart const* objektart);

private:
    Liste<Objektart const*> m_lObjektarten;
    bool m_bInVernichtung;
};

} // namespace Verdil
