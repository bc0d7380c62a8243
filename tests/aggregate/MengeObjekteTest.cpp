// The table of support/MengeTabelle.h over value classes and object pointers.
#include "support/MengeTabelle.h"

namespace AggregatTest {

INSTANTIATE_TYPED_TEST_SUITE_P(Objekte, MengeTyp, Objekttypen);

} // namespace AggregatTest
