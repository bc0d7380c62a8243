// The WKT and GML forms of a coordinate are those of the point geometry, so that
// a coordinate and a point at the same place write the same text; they are built
// here, above the values, where the point geometry is known.
#include "GeoPunkt.h"
#include "Koordinate.h"

namespace Verdil {

namespace {

GeoPunkt AlsPunkt(Koordinate const& k)
{
    return GeoPunkt(k.X(), k.Y(), k.Z(), k.GibKoordRefSys(), k.GibHoehensystem());
}

} // namespace

Text Koordinate::GibWKT() const
{
    return AlsPunkt(*this).GibWKT();
}

Text Koordinate::GibGML(Text const& id) const
{
    return AlsPunkt(*this).GibGML(id);
}

} // namespace Verdil
