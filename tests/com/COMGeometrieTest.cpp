// Geometry through COM against its C twins, as tables of runs (Ablauf.h): the
// factory from kind, systems and text, the operations every kind offers, and the
// builders and readers of each kind.

#include "Ablauf.h"
#include "COMProbe.h"

#include <gtest/gtest.h>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;

// Adds nothing to the base fixture. The runs are written out as a name and a list of steps without
// any common prologue, so here $0 is the result of a run's own first step, and a run that needs a
// version makes it itself, as the enumerator run does at $10. Steps that answer only "ok" take a
// place too: in "points" the coordinate is $3 because two refused reads come before it. Whoever
// inserts a step has to renumber each later $n and =n of that run.
class COMGeometrie : public COMTest::VerdilCOMTest {};

// The first argument of the factory picks the kind: 1 point, 2 line, 3 surface, 4 rectangle, 5
// solid. Numbers on either side of that range, 0 and 6, yield a null handle and no error.
// Erzeuge_1 takes a further number that refines a line, 2 into an arc and 4 into a spline, and has
// no effect on a point, which stays a GeoPunkt when given 2. An operation a kind lacks fails with
// A0490006, and the message differs by kind, so several rows spell it out in full.
TEST_F(COMGeometrie, TheFactoryAndWhatEveryKindOffers)
{
    // A fourth string in a row is the C twin's answer where it differs: for the flag -1 COM
    // answers 25832, as for 0, and C answers 0, as for 1. Lengths prove that arcs stay arcs: 0 0,1
    // 1,2 0 is a half circle of radius 1, so pi, where chords would give about 2.83; the compound
    // curve adds a straight piece of 1, hence 4.14159265358979. "inf" is no number to the text
    // reader and fails with A0499010, while 1e999 is read, overflows a double to infinity and
    // fails with A0492003.
    Ablauf const ablaeufe[] = {
        {"kinds the factory makes and the ones it does not",
         {{"Geometrie_Erzeuge_0", {"0", "0", ""}, "0"},
          {"Geometrie_Erzeuge_0", {"6", "0", ""}, "0"},
          {"Geometrie_Erzeuge_1", {"2", "0", "", "2"}, "GeoKreisbogen"},
          {"Geometrie_GibGeometrietyp", {"$2"}, "2"},
          {"GeoKreisbogen_Setze", {"$2", "0"}, "!A0490001"},
          {"Geometrie_Erzeuge_1", {"1", "0", "", "2"}, "GeoPunkt"},
          {"Geometrie_Erzeuge_1", {"2", "0", "", "4"}, "GeoSpline"},
          {"Geometrie_Erzeuge_0", {"1", "25832", ""}, "GeoPunkt"},
          {"Geometrie_GibWKT", {"$7"}, ""},
          {"Geometrie_GibText", {"$7"}, "GeoPunkt"},
          // A height-system code that is none.
          {"Geometrie_Erzeuge_2", {"1", "25832", "25832", "POINT (1 2)"}, "!A0490102"},
          {"Geometrie_Erzeuge_0", {"4", "0", "POINT (1 2)"}, "!A0490006 Methode \"SetzeWKT\" wird nicht unterstützt."},
          {"Geometrie_Erzeuge_0", {"4", "0", ""}, "GeoRechteck"},
          {"Geometrie_GibText", {"$12"}, "GeoRechteck[]"},
          {"Geometrie_Erzeuge_0", {"5", "0", ""}, "GeoVolumen"},
          {"Geometrie_GibText", {"$14"}, "GeoVolumen"}}},
        {"systems, text forms and the operations of a point",
         {{"Geometrie_Erzeuge_0", {"1", "25832", "POINT (500000 5700000 12)"}, "GeoPunkt"},
          {"Geometrie_GibKoordRefSys_0", {"$0"}, "25832"},
          {"Geometrie_GibHoehensystem_0", {"$0"}, "0"},
          {"Geometrie_GibKoordRefSys_1", {"$0", "1"}, "0"},
          {"Geometrie_GibKoordRefSys_1", {"$0", "0"}, "25832"},
          // Only 1 is true; C reads the low byte of -1 as true.
          {"Geometrie_GibKoordRefSys_1", {"$0", "-1"}, "25832", "0"},
          {"Geometrie_GibHoehensystem_1", {"$0", "1"}, "25832"},
          {"Geometrie_GibWKT", {"$0"}, "POINT (500000 5700000 12)"},
          {"Geometrie_GibText", {"$0"}, "GeoPunkt[POINT (500000 5700000 12)]"},
          {"Geometrie_GibLaenge", {"$0"}, "0"},
          {"Geometrie_Interpoliere", {"$0", "1"}, "!A0490006 Methode \"Interpoliere\" kann nur Linien verarbeiten."},
          {"Geometrie_Kopiere", {"$0"}, "GeoPunkt"},
          {"Geometrie_GibWKT", {"$11"}, "=7"},
          {"Geometrie_Wandle2D", {"$0"}, "GeoPunkt"},
          {"Geometrie_GibWKT", {"$13"}, "POINT (500000 5700000)"},
          // A line-string text is no point: refused, and the point left empty.
          {"Geometrie_SetzeWKT", {"$11", "LINESTRING (0 0,1 1)"},
           "!A0499010 WKT-Wandlung liefert keine Punkt-Geometrie für LINESTRING (0 0,1 1)"},
          {"Geometrie_GibWKT", {"$11"}, ""},
          {"Geometrie_GibKoordRefSys_0", {"$11"}, "25832"},
          // Copy and original go in either order.
          {"VerdilObjekt_Vernichte", {"$0"}, "ok"},
          {"Geometrie_GibText", {"$11"}, "GeoPunkt"}}},
        {"lines, surfaces and the kinds that cannot",
         {{"Geometrie_Erzeuge_0", {"2", "0", "LINESTRING (0 0,3 4)"}, "GeoLinie"},
          {"Geometrie_GibLaenge", {"$0"}, "5"},
          {"Geometrie_Interpoliere", {"$0", "0.1"}, "GeoLinie"},
          {"Geometrie_GibWKT", {"$2"}, "*"},
          {"Geometrie_Erzeuge_0", {"3", "0", "POLYGON ((0 0,1 0,1 1,0 0))"}, "GeoFlaeche"},
          {"Geometrie_GibLaenge", {"$4"}, "!A0490006 Methode \"GibLaenge\" wurde nicht für GeoFlaeche implementiert."},
          {"Geometrie_Erzeuge_0", {"4", "0", ""}, "GeoRechteck"},
          {"Geometrie_Wandle2D", {"$6"}, "!A0490006 Methode \"Wandle2D\" ist für GeoRechteck nicht verfügbar."},
          {"Geometrie_Transformiere", {"$6", "31467"}, "!A0490102"},
          {"Geometrie_SetzeWKT", {"$6", "POINT (1 2)"}, "!A0490006"},
          {"Geometrie_Erzeuge_0", {"5", "0", ""}, "GeoVolumen"},
          {"Geometrie_Wandle2D", {"$10"}, "!A0490006 Methode \"Wandle2D\" ist für GeoVolumen nicht verfügbar."},
          {"Geometrie_GibLaenge", {"$10"}, "!A0490006 Methode \"GibLaenge\" wurde nicht implementiert."}}},
        // Arcs and composite curves are held as such; a text of no geometry, or
        // of a number that is not finite, is refused with its code.
        {"curves a text names, and texts the kernel cannot hold",
         {{"Geometrie_Erzeuge_0", {"2", "25832", "CIRCULARSTRING (0 0,1 1,2 0)"}, "GeoLinie"},
          {"Geometrie_GibLaenge", {"$0"}, "3.14159265358979"},
          {"Geometrie_Erzeuge_0", {"2", "25832", "COMPOUNDCURVE ((-1 0,0 0),CIRCULARSTRING (0 0,1 1,2 0))"},
           "GeoLinie"},
          {"Geometrie_GibLaenge", {"$2"}, "4.14159265358979"},
          {"Geometrie_Erzeuge_1", {"2", "25832", "CIRCULARSTRING (0 0,1 1,2 0)", "2"}, "GeoKreisbogen"},
          {"Geometrie_GibLaenge", {"$4"}, "3.14159265358979"},
          {"Geometrie_Erzeuge_0", {"3", "25832", "CURVEPOLYGON (CIRCULARSTRING (0 0,1 1,2 0,1 -1,0 0))"},
           "GeoFlaeche"},
          {"Geometrie_GibWKT", {"$6"}, "*"},
          {"Geometrie_Erzeuge_0", {"1", "25832", "POINT (inf 1)"},
           "!A0499010 WKT-Wandlung liefert keine Punkt-Geometrie für POINT (inf 1)"},
          {"Geometrie_Erzeuge_0", {"1", "25832", "POINT (1e999 1)"},
           "!A0492003 Der Wert inf ist keine endliche Zahl und kann keine Koordinate einer Geometrie sein."},
          {"Geometrie_Erzeuge_0", {"2", "25832", "CIRCULARSTRING (0 0,1 1)"}, "!A0499010"},
          {"Geometrie_Erzeuge_0", {"1", "25832", ""}, "GeoPunkt"},
          {"Geometrie_SetzeWKT", {"$11", "CURVEPOLYGON (CIRCULARSTRING (0 0,1 1,2 0,1 -1,0 0))"}, "!A0499010"},
          // A coordinate that is not finite is no point's.
          {"Koordinate_Erzeuge_0", {"inf", "1"}, "~"},
          {"GeoPunkt_Setze", {"$11", "$13"},
           "!A0492003 Der Wert inf ist keine endliche Zahl und kann keine Koordinate einer Geometrie sein."},
          {"GeoPunkt_Erzeuge_1", {"$13"}, "!A0492003"}}},
        {"transformation into another system",
         {{"Geometrie_Erzeuge_0", {"1", "31467", "POINT (3500000 5800000)"}, "GeoPunkt"},
          {"Geometrie_Transformiere", {"$0", "25832"}, "GeoPunkt"},
          {"Geometrie_GibKoordRefSys_0", {"$1"}, "25832"},
          {"Geometrie_GibKoordRefSys_0", {"$0"}, "31467"},
          {"Geometrie_GibWKT", {"$0"}, "POINT (3500000 5800000)"},
          {"Geometrie_Transformiere", {"$0", "31467"}, "GeoPunkt"},
          {"Geometrie_Erzeuge_0", {"1", "31467", ""}, "GeoPunkt"},
          {"Geometrie_Transformiere", {"$6", "25832"}, "0"}}},
        {"the elements of enumerators",
         {{"Geometrie_Erzeuge_0", {"1", "0", "POINT (1 2)"}, "GeoPunkt"},
          {"AnyType_Erzeuge_Geometrie", {"$0"}, "*"},
          {"AnyType_GibEnumerator", {"$1"}, "*"},
          {"GeometrieEnumerator_IstBeendet", {"$2"}, "0"},
          {"GeometrieEnumerator_GibObjekt_Geometrie", {"$2"}, "GeoPunkt"},
          {"Geometrie_GibWKT", {"$4"}, "POINT (1 2)"},
          {"GeometrieEnumerator_Weiter", {"$2"}, "ok"},
          {"GeometrieEnumerator_IstBeendet", {"$2"}, "1"},
          {"GeometrieEnumerator_ZumAnfang", {"$2"}, "ok"},
          {"GeometrieEnumerator_IstBeendet", {"$2"}, "0"},
          {"Version_Erzeuge_0", {"2", "19"}, "Version"},
          {"Version_GibSchemaEnumerator", {"$10"}, "*"},
          {"GeometrieEnumerator_GibObjekt_Geometrie", {"$11"}, "!A0493000"},
          // Any enumerator steps through these methods.
          {"GeometrieEnumerator_Weiter", {"$11"}, "ok"},
          {"GeometrieEnumerator_ZumAnfang", {"$11"}, "ok"},
          // The geometry is lent, the value's own: a change through it is the value's.
          {"GeometrieEnumerator_GibObjekt_Geometrie", {"$2"}, "GeoPunkt"},
          {"Geometrie_SetzeWKT", {"$15", "POINT (5 6)"}, "ok"},
          {"Geometrie_GibWKT", {"$0"}, "POINT (5 6)"}}},
    };
    // Each run starts from nothing but the server pointer, so none can refer to another's handles
    // and their order does not matter. Inside a run it does: the transformation run reads system
    // and text of $0 after the call to show that the source is left as it was, and the enumerator
    // run has to change the lent geometry $15 before it reads POINT (5 6) back through $0, which
    // shows that value and client share one geometry.
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// Builders take points by copy: the line $4 still knows its system 25832 after the point $2 it was
// made from is freed. A line has one system only as long as its points agree; adding a point in
// 31467 to the one in 25832 makes GibKoordRefSys_0 answer 0. A point takes its system from the
// coordinate it is set to, and a coordinate made of x and y alone reads back with -99999 as its z.
// Reading a coordinate of a point that has none fails with A0490009 instead of giving a number.
TEST_F(COMGeometrie, TheBuildersOfEachKind)
{
    // Building from a value checks all elements before anything changes. An arc needs exactly
    // three points, so the value $3 is refused while it holds two and accepted after the third is
    // added; a point and a line mixed in one value are refused, and =9 shows the line's text as it
    // was before. A rectangle sorts its corners by itself: from 1 5 and 3 2 it answers 2 as the
    // lower y, 3 as the right x and 5 as the upper y. An empty point added to a rectangle leaves
    // it without extent, so the next point alone sets the right x to 3.
    Ablauf const ablaeufe[] = {
        {"points",
         {{"GeoPunkt_Erzeuge_0", {}, "GeoPunkt"},
          {"GeoPunkt_X_0", {"$0"}, "!A0490009 Geometrie ist leer."},
          {"GeoPunkt_Z_0", {"$0"}, "!A0490009"},
          {"Koordinate_Erzeuge_2", {"3500000.5", "5800000.25", "31467"}, "*"},
          {"GeoPunkt_Setze", {"$0", "$3"}, "ok"},
          {"GeoPunkt_X_0", {"$0"}, "3500000.5"},
          {"GeoPunkt_Y_0", {"$0"}, "5800000.25"},
          {"GeoPunkt_Z_0", {"$0"}, "-99999"},
          {"Geometrie_GibKoordRefSys_0", {"$0"}, "31467"},
          {"GeoPunkt_Erzeuge_1", {"$3"}, "GeoPunkt"},
          {"GeoPunkt_Z_0", {"$9"}, "-99999"}}},
        {"lines and their systems",
         {{"Koordinate_Erzeuge_2", {"1", "2", "25832"}, "*"},
          {"Koordinate_Erzeuge_2", {"3", "4", "31467"}, "*"},
          {"GeoPunkt_Erzeuge_1", {"$0"}, "GeoPunkt"},
          {"GeoPunkt_Erzeuge_1", {"$1"}, "GeoPunkt"},
          {"GeoLinie_Erzeuge_1", {"$2"}, "GeoLinie"},
          // The point is the caller's: the line keeps a copy.
          {"VerdilObjekt_Vernichte", {"$2"}, "ok"},
          {"Geometrie_GibKoordRefSys_0", {"$4"}, "25832"},
          {"GeoPfad_IstGeschlossen", {"$4"}, "0"},
          {"GeoPfad_Schliesse", {"$4"}, "ok"},
          {"GeoPfad_IstGeschlossen", {"$4"}, "1"},
          {"Geometrie_GibWKT", {"$4"}, "*"},
          {"GeoLinie_FuegeHinzu_0", {"$4", "$3"}, "ok"},
          {"Geometrie_GibKoordRefSys_0", {"$4"}, "0"},
          {"GeoLinie_Erzeuge_0", {}, "GeoLinie"},
          {"GeoPfad_Wandele", {"$13"}, "ok"},
          {"GeoPfad_IstGeschlossen", {"$13"}, "1"},
          {"GeoLinie_Setze_0", {"$13", "$3"}, "ok"},
          {"Geometrie_GibWKT", {"$13"}, "*"}}},
        {"building from a value",
         {{"Geometrie_Erzeuge_0", {"1", "0", "POINT (0 0)"}, "GeoPunkt"},
          {"Geometrie_Erzeuge_0", {"1", "0", "POINT (10 10)"}, "GeoPunkt"},
          {"Geometrie_Erzeuge_0", {"1", "0", "POINT (20 0)"}, "GeoPunkt"},
          {"AnyType_Erzeuge_Geometrie_1", {"$0", "1"}, "*"},
          {"AnyType_FuegeHinzu_Geometrie", {"$3", "$1"}, "ok"},
          {"GeoKreisbogen_Erzeuge_1", {"$3"},
           "!A0490006 Methode \"Erzeuge\" muss mit drei Objekten vom Typ GeoPunkt aufgerufen werden."},
          {"AnyType_FuegeHinzu_Geometrie", {"$3", "$2"}, "ok"},
          {"GeoKreisbogen_Erzeuge_1", {"$3"}, "GeoKreisbogen"},
          {"GeoLinie_Erzeuge_2", {"$3"}, "GeoLinie"},
          {"Geometrie_GibWKT", {"$8"}, "*"},
          {"GeoSpline_Erzeuge_2", {"$3"}, "GeoSpline"},
          {"GeoVolumen_Erzeuge_2", {"$3"}, "!A0490006 Methode \"Erzeuge\" kann nur Objekte vom Typ GeoFlaeche verarbeiten."},
          {"GeoVolumen_Erzeuge_0", {}, "GeoVolumen"},
          {"GeoVolumen_Setze_1", {"$12", "$3"},
           "!A0490006 Methode \"GeoVolumen::Setze\" kann nur Objekte vom Typ GeoFlaeche verarbeiten."},
          {"GeoVolumen_FuegeHinzu_1", {"$12", "$3"},
           "!A0490006 Methode \"GeoVolumen::FuegeHinzu\" kann nur Objekte vom Typ GeoFlaeche verarbeiten."},
          // A point and a line in one value: refused, the line as it was.
          {"AnyType_Erzeuge_Geometrie_1", {"$0", "1"}, "*"},
          {"AnyType_FuegeHinzu_Geometrie", {"$15", "$8"}, "ok"},
          {"GeoLinie_Setze_1", {"$8", "$15"},
           "!A0490006 Methode \"GeoLinie::Setze\" kann nur Objekte einer Sorte verarbeiten."},
          {"Geometrie_GibWKT", {"$8"}, "=9"}}},
        {"surfaces, solids and rectangles",
         {{"Geometrie_Erzeuge_0", {"2", "0", "LINESTRING (0 0,10 0,10 10,0 0)"}, "GeoLinie"},
          {"GeoFlaeche_Erzeuge_1", {"$0"}, "GeoFlaeche"},
          {"GeoFlaeche_Erzeuge_0", {}, "GeoFlaeche"},
          {"GeoFlaeche_FuegeHinzu", {"$2", "$0"}, "ok"},
          {"Geometrie_GibWKT", {"$2"}, "*"},
          {"Geometrie_Erzeuge_0", {"1", "0", "POINT (1 5)"}, "GeoPunkt"},
          // A handle of another class than the method takes is refused before the
          // kernel sees it.
          {"GeoFlaeche_FuegeHinzu", {"$2", "$5"}, "!A0490001"},
          {"GeoVolumen_Erzeuge_1", {"$1"}, "GeoVolumen"},
          {"AnyType_Erzeuge_Geometrie_1", {"$1", "1"}, "*"},
          {"GeoVolumen_Setze_1", {"$7", "$8"}, "ok"},
          {"GeoVolumen_FuegeHinzu_0", {"$7", "$1"}, "ok"},
          {"Geometrie_Erzeuge_0", {"1", "0", "POINT (3 2)"}, "GeoPunkt"},
          {"GeoRechteck_Erzeuge_1", {"$5", "$11"}, "GeoRechteck"},
          {"GeoRechteck_GibLinksUnten", {"$12"}, "GeoPunkt"},
          {"GeoPunkt_Y_0", {"$13"}, "2"},
          {"GeoPunkt_Z_0", {"$13"}, "-99999"},
          {"GeoRechteck_GibRechtsOben", {"$12"}, "GeoPunkt"},
          {"GeoPunkt_X_0", {"$16"}, "3"},
          {"GeoPunkt_Y_0", {"$16"}, "5"},
          {"GeoRechteck_Erzeuge_0", {}, "GeoRechteck"},
          {"GeoRechteck_GibLinksUnten", {"$19"}, "GeoPunkt"},
          {"GeoPunkt_X_0", {"$20"}, "!A0490009"},
          {"GeoPunkt_Erzeuge_0", {}, "GeoPunkt"},
          {"GeoRechteck_FuegeHinzu", {"$19", "$22"}, "ok"},
          {"GeoRechteck_FuegeHinzu", {"$19", "$11"}, "ok"},
          {"GeoRechteck_GibRechtsOben", {"$19"}, "GeoPunkt"},
          {"GeoPunkt_X_0", {"$25"}, "3"}}},
    };
    // As above, the runs are independent of each other. Within one, a refused step still takes its
    // place in the count, and the steps after it go on with the same handles; that is how the rows
    // behind a refusal can show that the geometry is still usable, as when GeoVolumen_Setze_1
    // succeeds at $9 although an earlier call at $6 was turned away for its class.
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

} // namespace
