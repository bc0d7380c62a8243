#pragma once
// Coordinate transformer with the built-in closed-form formulas, always by way of
// geographic ETRS89/WGS84 coordinates; needs no library and has no shared state.

#include "Transformierer.h"

namespace Verdil {

class CustomTransformer : public Transformierer {
    friend struct GeometrieAnschluss; // only the environment's default is made

public:
    Text GibKlassenname() const override;

    // Transforms the coordinate in place; the flag is not used. Returns true;
    // throws KoordinatensystemUngueltig 0xA0490102 for an unsupported source or
    // target, leaving the coordinate as it was. The height is never changed.
    bool Transformiere(Koordinate& koordinate, eKoordRefSys ziel, bool option) const override;
    bool IstUnterstuetzt(eKoordRefSys krs) const override;

protected:
    CustomTransformer();
    ~CustomTransformer() override;

private:
    bool IstLatLong(eKoordRefSys krs) const override;
    bool IstEastingNorthing(eKoordRefSys krs) const override;
};

} // namespace Verdil
