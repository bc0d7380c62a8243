// The table of support/AnyIteratorTabelle.h over dates, coordinates, binary data,
// geometry and domain objects.
#include "support/AnyIteratorTabelle.h"

namespace VerdilTest::Tabelle {

INSTANTIATE_TYPED_TEST_SUITE_P(Objekte, AnyIteratorTabelle, Objekttypen);

} // namespace VerdilTest::Tabelle
