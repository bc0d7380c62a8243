// The table of support/AnyTypeTabelle.h over dates, coordinates, binary data,
// geometry and domain objects.
#include "support/AnyTypeTabelle.h"

namespace VerdilTest::Tabelle {

INSTANTIATE_TYPED_TEST_SUITE_P(Objekte, AnyTypeTabelle, Objekttypen);

} // namespace VerdilTest::Tabelle
