// Liste<T>: the table of support/ListeTabelle.h over numbers and texts, and the
// rules of single element types.
#include "support/ListeTabelle.h"

using namespace Verdil;
using namespace AggregatTest;

namespace AggregatTest {

// Runs the shared typed table over numbers and texts, then checks what depends on the element
// type: the values a counted list starts with, close doubles and NaN, and what happens to objects
// and texts held in a list. For doubles the operations differ: find goes by the precision bound,
// while comparison and remove are exact.
INSTANTIATE_TYPED_TEST_SUITE_P(Zahlen, ListeTyp, ZahlUndTexttypen);

} // namespace AggregatTest

namespace {

class ListeGenauigkeit : public MitGenauigkeit {};

} // namespace

// --- Rules of single element types ---------------------------------------------

TEST(Liste, CountConstructorGivesZerosNullsAndEmptyTexts)
{
    Liste<int> zahlen(3);
    Liste<Text> texte(3);
    Liste<Probeobjekt*> zeiger(3);
    for (int wert : {zahlen.front(), zahlen.back()})
        EXPECT_EQ(wert, 0);
    EXPECT_EQ(texte.front().size(), 0u);
    EXPECT_EQ(zeiger.back(), nullptr);
}

TEST_F(ListeGenauigkeit, ListFindsWithinTheBoundButComparesAndRemovesExactly)
{
    Liste<double> liste;
    liste.push_back(1.0);
    EXPECT_TRUE(liste.find(liste.begin(), liste.end(), 1.0 + 1e-9) == liste.begin());
    EXPECT_TRUE(liste.find(liste.begin(), liste.end(), 1.0 + 2e-8) == liste.end());

    Liste<double> nah;
    nah.push_back(1.0 + 1e-9);
    // A difference of 1e-9 is enough to make the lists unequal, and remove with that value finds
    // no exact match, although find accepted it above.
    EXPECT_TRUE(liste != nah);
    liste.remove(1.0 + 1e-9);
    EXPECT_EQ(liste.size(), 1u);

    // The wider bound takes effect on a list that is already filled: 5e-7 is now near enough.
    g_dGenauigkeitsschranke = 1e-6;
    EXPECT_TRUE(liste.find(liste.begin(), liste.end(), 1.0 + 5e-7) == liste.begin());
}

TEST(Liste, NaNEqualsNothingNotEvenInTheSameList)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    Liste<double> liste;
    liste.push_back(nan);
    // A NaN differs from itself, so even comparing a list with itself fails, and remove can never
    // match the element.
    EXPECT_FALSE(liste == liste);
    EXPECT_TRUE(liste.find(liste.begin(), liste.end(), nan) == liste.end());
    liste.remove(nan);
    EXPECT_EQ(liste.size(), 1u);

    Liste<double> summe, drittel;
    // In binary doubles 0.1 + 0.2 is slightly more than 0.3; the bound would accept that, the
    // exact comparison does not.
    summe.push_back(0.1 + 0.2);
    drittel.push_back(0.3);
    EXPECT_TRUE(summe != drittel);
}

TEST(Liste, PointerElementsLeaveTheirObjectsAlone)
{
    Probeobjekt* objekt = GibProbeobjekt(0);
    {
        Liste<Probeobjekt*> liste;
        liste.push_back(objekt);
        Liste<Probeobjekt*> kopie = liste;
        EXPECT_EQ(kopie.front(), objekt);
        // Neither this nor the end of the two lists at the closing brace may destroy the object.
        liste.pop_back();
    }
    EXPECT_TRUE(VerdilObjekt::IstLebend(objekt));
}

TEST(Liste, TextCopiesAreIndependentWhileArrowWritesInPlace)
{
    Liste<Text> liste;
    liste.push_back(Text("alt"));
    Liste<Text>::iterator it = liste.begin();
    // Dereferencing gives a text of its own, so assigning to it leaves the list as it was;
    // operator-> gives the address of the stored element.
    Text kopie = *it;
    kopie = Text("kopie");
    EXPECT_EQ(liste.front(), Text("alt"));
    *it.operator->() = Text("neu");
    EXPECT_EQ(liste.front(), Text("neu"));

    Liste<Text> zweite(liste);
    zweite.back() = Text("anders");
    EXPECT_EQ(liste.back(), Text("neu"));
}
