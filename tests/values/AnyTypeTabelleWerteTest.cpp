// The table of support/AnyTypeTabelle.h over numbers, booleans and texts.
#include "support/AnyTypeTabelle.h"

namespace VerdilTest::Tabelle {

INSTANTIATE_TYPED_TEST_SUITE_P(Werte, AnyTypeTabelle, Werttypen);

} // namespace VerdilTest::Tabelle
