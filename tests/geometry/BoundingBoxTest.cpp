// BoundingBox: growing by points and boxes, and how the systems of the contents
// combine.


#include "BoundingBox.h"
#include "support/GeometriePruefer.h"

#include <limits>

namespace VerdilTest {
namespace {

TEST(BoundingBox_Leer, IsInvalidWithSystemsZeroAndOne)
{
    BoundingBox box;
    EXPECT_FALSE(box.IstGueltig());
    // The two systems start from different markers, 0 for the reference system and 1 for the
    // height system, so one value cannot test both for emptiness.
    EXPECT_EQ(box.GibKoordRefSys(), krs_undefiniert);
    EXPECT_EQ(box.GibHoehensystem(), krs_verschieden);
    EXPECT_EQ(box.GibKlassenname().AlsString(), "BoundingBox");
    // Minimum at plus infinity and maximum at minus infinity let a plain min and max take over the
    // first point; a start at 0 would pull the origin into the box.
    EXPECT_EQ(box.GibMinX(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(box.GibMaxY(), -std::numeric_limits<double>::infinity());
}

TEST(BoundingBox_Punkte, OnePointMakesAValidBoxOfThatPoint)
{
    BoundingBox box;
    box += *Punkt(3, 4, 25832, 0.0f, 160);
    EXPECT_TRUE(box.IstGueltig());
    EXPECT_EQ(box.GibMinX(), 3);
    EXPECT_EQ(box.GibMaxX(), 3);
    EXPECT_EQ(box.GibMinY(), 4);
    EXPECT_EQ(box.GibMaxY(), 4);
    EXPECT_EQ(box.GibKoordRefSys(), Krs(25832));
    EXPECT_EQ(box.GibHoehensystem(), Krs(160));

    // Each axis moves one bound here: x = -1 lowers the minimum and leaves 3, y = 9 raises the
    // maximum and leaves 4.
    box += *Punkt(-1, 9, 25832, 0.0f, 160);
    EXPECT_EQ(box.GibMinX(), -1);
    EXPECT_EQ(box.GibMaxX(), 3);
    EXPECT_EQ(box.GibMinY(), 4);
    EXPECT_EQ(box.GibMaxY(), 9);
}

struct SystemFall {
    char const* name;
    std::vector<int> systeme; // reference systems of the points, in order
    int erwartet;
};

TEST(BoundingBox_Punkte, ReferenceSystemsOfThePointsCombine)
{
    // A reading of 0 has two meanings. A box whose points had no system so far still takes 25832,
    // while one that has seen 25832 and 25833 stays at 0 when 25832 comes again. Order therefore
    // matters: {0, 25832} gives 25832, but {25832, 0} gives 0.
    SystemFall const faelle[] = {
        {"one system", {25832, 25832}, 25832},
        {"two systems", {25832, 25833}, 0},
        {"system then none", {25832, 0}, 0},
        {"none then system: the box takes it", {0, 25832}, 25832},
        {"mixed marker first keeps the box mixed", {1, 25832, 25832}, 0},
        {"mixed stays mixed", {25832, 25833, 25832}, 0},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.name);
        BoundingBox box;
        double x = 0;
        for (int s : f.systeme)
            box += *Punkt(++x, 1, s);
        EXPECT_EQ(box.GibKoordRefSys(), Krs(f.erwartet));
    }
}

TEST(BoundingBox_Boxen, GrowsByAnotherBox)
{
    struct Fall {
        double minXa, minXb, erwartet;
    };
    // Zero is an ordinary bound.
    for (Fall f : {Fall{5, 0, 0}, Fall{0, 5, 0}, Fall{-2, 3, -2}}) {
        // The arguments run maximum x, maximum y, minimum x, minimum y.
        BoundingBox a(10, 10, f.minXa, 1, Krs(25832), Krs(160));
        BoundingBox b(10, 10, f.minXb, 1, Krs(25832), Krs(160));
        a += b;
        EXPECT_EQ(a.GibMinX(), f.erwartet);
        EXPECT_EQ(a.GibKoordRefSys(), Krs(25832));
        EXPECT_EQ(a.GibHoehensystem(), Krs(160));
    }
}

TEST(BoundingBox_Boxen, EmptyBoxKeepsTheBoundsButMixesTheSystem)
{
    BoundingBox a(4, 3, 2, 1, Krs(25832), Krs(160));
    // The infinite bounds of the empty box lose every comparison, but its system markers still
    // take part: 25832 meets 0 and 160 meets 1, so neither system survives.
    a += BoundingBox();
    EXPECT_EQ(a.GibMaxX(), 4);
    EXPECT_EQ(a.GibMaxY(), 3);
    EXPECT_EQ(a.GibMinX(), 2);
    EXPECT_EQ(a.GibMinY(), 1);
    EXPECT_EQ(a.GibKoordRefSys(), krs_undefiniert);
    EXPECT_EQ(a.GibHoehensystem(), krs_verschieden);
}

TEST(BoundingBox_Boxen, EmptyBoxTakesTheSystemsOfTheFirstBox)
{
    BoundingBox a;
    a += BoundingBox(4, 3, 2, 1, Krs(25833), Krs(160));
    EXPECT_TRUE(a.IstGueltig());
    EXPECT_EQ(a.GibKoordRefSys(), Krs(25833));
    EXPECT_EQ(a.GibHoehensystem(), Krs(160));
}

TEST(BoundingBox_Kopie, CopyAndAssignmentTakeAllFields)
{
    BoundingBox a;
    a += *Punkt(1, 2, 25832);
    a += *Punkt(3, 4, 25833);
    BoundingBox b(a);
    EXPECT_EQ(b.GibMaxX(), 3);
    EXPECT_EQ(b.GibKoordRefSys(), krs_undefiniert);
    BoundingBox c;
    c = a;
    // Self-assignment must leave the fields standing; the checks below read c after it.
    c = c;
    EXPECT_EQ(c.GibMinY(), 2);
    EXPECT_EQ(c.GibKoordRefSys(), krs_undefiniert);
    // The identifier is the exception to copying: the copy has its own.
    EXPECT_NE(b.GibIdentifizierer(), a.GibIdentifizierer());
}

} // namespace
} // namespace VerdilTest
