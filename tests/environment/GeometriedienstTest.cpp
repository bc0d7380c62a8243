// The environment reaches the geometry's default transformers through a hook the
// geometry registers at load; without it, the kernel's error.

#include "Ausnahmen.h"
#include "Transformierer.h"
#include "Umgebung.h"
#include "environment/Geometriedienste.h"

#include <gtest/gtest.h>

using namespace Verdil;

namespace {

TEST(Geometriedienst, TheDefaultTransformersComeFromTheGeometry)
{
    ASSERT_TRUE(GibGeometriedienste().IstAngeschlossen());
    Transformierer* const standard = Umgebung::GibTransformierer();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard, GibGeometriedienste()->GibStandardtransformierer(Umgebung::m_bOgrTransformierer));
    EXPECT_NE(GibGeometriedienste()->GibStandardtransformierer(true),
              GibGeometriedienste()->GibStandardtransformierer(false));
}

TEST(Geometriedienst, WithoutTheGeometryTheDefaultIsTheKernelsError)
{
    Geometriedienste const* vorher = GibGeometriedienste().Setze(nullptr);
    EXPECT_THROW(Umgebung::GibTransformierer(), AbbruchFehler);
    GibGeometriedienste().Setze(vorher);
    EXPECT_NE(Umgebung::GibTransformierer(), nullptr);
}

} // namespace
