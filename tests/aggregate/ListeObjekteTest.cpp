// The table of support/ListeTabelle.h over value classes and object pointers.
#include "support/ListeTabelle.h"

namespace AggregatTest {

INSTANTIATE_TYPED_TEST_SUITE_P(Objekte, ListeTyp, Objekttypen);

} // namespace AggregatTest
