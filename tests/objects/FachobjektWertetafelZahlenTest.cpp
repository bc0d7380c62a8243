// The value table of domain objects over the numbers, truth values and texts.

#include "objects/FachobjektWertetafel.h"

namespace VerdilTest::Wertetafel {

INSTANTIATE_TYPED_TEST_SUITE_P(Zahlen, FachobjektWertetafel, Werttypen);

} // namespace VerdilTest::Wertetafel
