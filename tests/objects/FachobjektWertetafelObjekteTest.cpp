// The value table of domain objects over dates, coordinates, binary values and
// relations (geometry: FachobjektGeometriewerteTest.cpp).

#include "objects/FachobjektWertetafel.h"

namespace VerdilTest::Wertetafel {

using Objektwerttypen = ::testing::Types<Datum, Koordinate, Binaerdaten*, Fachobjekt*>;
INSTANTIATE_TYPED_TEST_SUITE_P(Objekte, FachobjektWertetafel, Objektwerttypen);

} // namespace VerdilTest::Wertetafel
