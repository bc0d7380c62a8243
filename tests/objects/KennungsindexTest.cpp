// The identifier map of a dataset: which texts it holds by digest, lookups in
// either width, renames, duplicates, texts that are not their object's own
// identifier, destruction, a table grown large and emptied, and a long random
// run against a plain ordered map.

#include "objects/Kennungsindex.h"

#include "support/DatenbestandZugriff.h"
#include "support/KatalogPruefer.h"

#include "Datenbestand.h"
#include "Fachobjekt.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace Verdil;

// Schmal and Breit would meet the kernel's own Schmal in a unity batch; the
// file's namespace keeps its helpers first.
namespace Kennungsindexprobe {
namespace {

Text Schmal(std::string const& s)
{
    return Text(s);
}

Text Breit(std::wstring const& s)
{
    return Text(s);
}

// Text with an embedded zero: the constructors stop at one.
Text MitNull()
{
    Text t = Schmal("ab");
    *t += '\0';
    *t += 'c';
    return t;
}

class KennungsindexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        art = katalog.ErzeugeArt("Strasse", {{"Name", typ_string}});
        bestand = Datenbestand::Erzeuge(art->GibVersion());
    }
    void TearDown() override { bestand->Vernichte(); }

    Fachobjekt* Neu(Text const& kennung)
    {
        Fachobjekt* o = bestand->FuegeHinzu(art);
        o->SetzeObjektId(kennung);
        return o;
    }

    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Datenbestand* bestand = nullptr;
};

} // namespace

TEST(Kennungsindex, PlainTextsAreAsciiWithoutQuestionMarkOrZeroInEitherWidth)
{
    struct Fall {
        Text text;
        bool schlicht;
    } const faelle[] = {
        {Schmal("Strasse:12"), true},
        {Breit(L"Strasse:12"), true},
        {Schmal("DEBY_0815-a.b"), true},
        {Schmal(""), false},
        {Breit(L""), false},
        {Schmal("a?b"), false},
        {Breit(L"a?b"), false},
        {Schmal("Stra\xDF" "e"), false},
        {Breit(L"Stra\u00DFe"), false},
        {Breit(L"\u20AC1"), false},
        {MitNull(), false},
        {Text(Text::ustring(reinterpret_cast<unsigned char const*>("abc"))), false},
        // A trailing number is read apart from the rest, which is still checked
        // whole, also where its last word overlaps the one before.
        {Schmal("7"), true},
        {Schmal("1234567890"), true},
        {Schmal("abcdefgh12"), true},
        {Schmal("abcdefgh?12"), false},
        {Schmal("?bcdefghij12"), false},
        {Schmal("abcdefghi\3747"), false},
        {Breit(L"abcdefghi\u00FC7"), false},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(Kennungsindex::IstSchlicht(f.text), f.schlicht) << f.text.AlsString();
}

TEST(Kennungsindex, PlainTextHasOneDigestInBothWidths)
{
    for (std::string const s : {"a", "Strasse:1", "Strasse:2", "DEBYSP199999", "x_y-z.0", "7", "12",
                                "abcdefgh", "abcdefghi", "Typ.41", "WERTETEST_ZIEL.100004"}) {
        std::wstring const w(s.begin(), s.end());
        Text const schmal = Schmal(s);
        Text const breit = Breit(w);
        EXPECT_EQ(Kennungsindex::Streuwert(schmal), Kennungsindex::Streuwert(breit)) << s;
        // Neither text changed its width on the way.
        EXPECT_EQ(schmal.TextTyp(), Text::eString);
        EXPECT_EQ(breit.TextTyp(), Text::eWString);
    }
    EXPECT_NE(Kennungsindex::Streuwert(Schmal("Strasse:1")), Kennungsindex::Streuwert(Schmal("Strasse:2")));
}

TEST(Kennungsindex, IdentifiersNumberedInARowAreDistinctAndShareRunsOfFourSlots)
{
    // Texts that differ in a trailing number, in its length, in the character
    // before it or only in where the number starts get digests of their own.
    std::set<std::string> texte;
    for (std::string const kopf : {"Typ.", "Typ_", "Typ.1", "T", "", "WERTETEST_ZIEL."})
        for (int n = 0; n < 2000; ++n)
            for (std::string const& s : {kopf + std::to_string(n), kopf + "0" + std::to_string(n)})
                texte.insert(s);
    std::set<uint64_t> digests;
    for (std::string const& s : texte)
        digests.insert(Kennungsindex::Streuwert(Schmal(s)));
    EXPECT_EQ(digests.size(), texte.size());
    // Four numbers in a row, from a multiple of four, lie in consecutive slots.
    uint64_t const erster = Kennungsindex::Streuwert(Schmal("Strasse:40"));
    for (int n = 41; n < 44; ++n)
        EXPECT_EQ(Kennungsindex::Streuwert(Schmal("Strasse:" + std::to_string(n))), erster + (n - 40)) << n;
}

TEST_F(KennungsindexTest, LookupFindsTheObjectInEitherWidthAndKeepsCaseApart)
{
    struct Fall {
        Text gesetzt;
        Text gesucht;
        bool gefunden;
    } const faelle[] = {
        {Schmal("Strasse:1"), Schmal("Strasse:1"), true},
        {Schmal("Strasse:2"), Breit(L"Strasse:2"), true},
        {Breit(L"Strasse:3"), Schmal("Strasse:3"), true},
        {Schmal("Strasse:4"), Schmal("STRASSE:4"), false},
        {Schmal("Strasse:5"), Schmal("Strasse:5 "), false},
        {Schmal("Strasse:6"), Schmal("Strasse:"), false},
        // Non-ASCII: compared as before, in the C runtime's locale (the tests'
        // "C" maps bytes to U+0000-U+00FF).
        {Schmal("Stra\xDF"
                "e:7"),
         Schmal("Stra\xDF"
                "e:7"),
         true},
        {Schmal("Stra\xDF"
                "e:8"),
         Breit(L"Stra\u00DFe:8"), true},
        {Breit(L"Stra\u00DFe:9"),
         Schmal("Stra\xDF"
                "e:9"),
         true},
        {Schmal("\xC4"
                "nderung"),
         Schmal("\xE4"
                "nderung"),
         false},
        {Schmal("wer?10"), Schmal("wer?10"), true},
        {Schmal("wer?11"), Breit(L"wer?11"), true},
    };
    for (Fall const& f : faelle) {
        Fachobjekt* o = Neu(f.gesetzt);
        EXPECT_EQ(bestand->Suche(f.gesucht), f.gefunden ? o : nullptr) << f.gesetzt.AlsString();
        // The object's own text finds it in any case.
        EXPECT_EQ(bestand->Suche(f.gesetzt), o) << f.gesetzt.AlsString();
    }
}

TEST_F(KennungsindexTest, TextsThatDifferOnlyInCaseOrWidthOfTheSameCharactersAreOneOrTwoEntries)
{
    Fachobjekt* klein = Neu(Schmal("abc"));
    Fachobjekt* gross = Neu(Schmal("ABC"));
    EXPECT_EQ(bestand->Suche(Schmal("abc")), klein);
    EXPECT_EQ(bestand->Suche(Schmal("ABC")), gross);
    // The same characters in the other width are the same identifier: refused.
    Fachobjekt* breit = bestand->FuegeHinzu(art);
    EXPECT_FALSE(breit->SetzeObjektId(Breit(L"abc")));
    EXPECT_EQ(bestand->Suche(Breit(L"abc")), klein);
    Fachobjekt* umlaut = Neu(Schmal("\xE4"
                                    "bc"));
    EXPECT_FALSE(bestand->FuegeHinzu(art)->SetzeObjektId(Breit(L"\u00E4bc")));
    EXPECT_EQ(bestand->Suche(Breit(L"\u00E4bc")), umlaut);
}

TEST_F(KennungsindexTest, RenameMovesTheEntryAndARefusedNameIsStillStored)
{
    Fachobjekt* a = Neu(Schmal("alt"));
    Fachobjekt* b = Neu(Schmal("belegt"));
    EXPECT_TRUE(a->SetzeObjektId(Schmal("neu")));
    EXPECT_EQ(bestand->Suche(Schmal("alt")), nullptr);
    EXPECT_EQ(bestand->Suche(Schmal("neu")), a);

    // Taken: refused by the map, kept by the object; the holder stays.
    EXPECT_FALSE(a->SetzeObjektId(Schmal("belegt")));
    EXPECT_EQ(a->GibObjektId().AlsString(), "belegt");
    EXPECT_EQ(bestand->Suche(Schmal("neu")), nullptr);
    EXPECT_EQ(bestand->Suche(Schmal("belegt")), b);

    // Renaming the refused one takes nothing from the holder.
    EXPECT_TRUE(a->SetzeObjektId(Schmal("wieder")));
    EXPECT_EQ(bestand->Suche(Schmal("belegt")), b);
    EXPECT_EQ(bestand->Suche(Schmal("wieder")), a);

    // Between the classes: plain to non-ASCII and back.
    EXPECT_TRUE(a->SetzeObjektId(Schmal("\xFC"
                                        "ber")));
    EXPECT_EQ(bestand->Suche(Schmal("wieder")), nullptr);
    EXPECT_EQ(bestand->Suche(Schmal("\xFC"
                                    "ber")),
              a);
    EXPECT_TRUE(a->SetzeObjektId(Breit(L"zurueck")));
    EXPECT_EQ(bestand->Suche(Schmal("\xFC"
                                    "ber")),
              nullptr);
    EXPECT_EQ(bestand->Suche(Schmal("zurueck")), a);
}

TEST_F(KennungsindexTest, DuplicateIdentifiersFirstEntryWinsUntilItLeaves)
{
    for (Text const& kennung : {Schmal("doppelt"), Schmal("d\xF6ppelt")}) {
        Fachobjekt* erstes = Neu(kennung);
        Fachobjekt* zweites = Neu(kennung);
        EXPECT_EQ(bestand->Suche(kennung), erstes);
        zweites->Vernichte();
        EXPECT_EQ(bestand->Suche(kennung), erstes);
        zweites = Neu(kennung);
        erstes->Vernichte();
        // The second was never entered: nothing is found, although it is there.
        EXPECT_EQ(bestand->Suche(kennung), nullptr);
        EXPECT_EQ(zweites->GibObjektId(), kennung);
    }
}

TEST_F(KennungsindexTest, TextThatIsNotTheObjectsOwnIdentifierStaysUntilTakenOut)
{
    Fachobjekt* o = Neu(Schmal("eigen"));
    EXPECT_TRUE(DatenbestandZugriff::Eintragen(bestand, Schmal("fremd"), o));
    EXPECT_FALSE(DatenbestandZugriff::Eintragen(bestand, Breit(L"fremd"), Neu(Schmal("x"))));
    // A later own identifier of the same text is refused.
    Fachobjekt* spaeter = bestand->FuegeHinzu(art);
    EXPECT_FALSE(spaeter->SetzeObjektId(Schmal("fremd")));

    // A rename of the object touches its own entry only.
    EXPECT_TRUE(o->SetzeObjektId(Schmal("anders")));
    EXPECT_EQ(bestand->Suche(Schmal("fremd")), o);
    EXPECT_EQ(bestand->Suche(Schmal("eigen")), nullptr);
    EXPECT_FALSE(DatenbestandZugriff::Austragen(bestand, Schmal("fremd"), spaeter));
    EXPECT_TRUE(DatenbestandZugriff::Austragen(bestand, Schmal("fremd"), o));
    EXPECT_EQ(bestand->Suche(Schmal("fremd")), nullptr);
    // Taken out by the wrong object: the entry stays.
    EXPECT_FALSE(DatenbestandZugriff::Austragen(bestand, Schmal("anders"), spaeter));
    EXPECT_EQ(bestand->Suche(Schmal("anders")), o);
}

TEST_F(KennungsindexTest, ObjectLeavingTheDatasetTakesItsEntryAlong)
{
    Datenbestand* anderer = Datenbestand::Erzeuge(art->GibVersion());
    Fachobjekt* o = Neu(Schmal("wandert"));
    Fachobjekt* u = Neu(Schmal("w\xE4ndert"));
    DatenbestandZugriff::Hinzu(anderer, o);
    DatenbestandZugriff::Hinzu(anderer, u);
    EXPECT_EQ(bestand->Suche(Schmal("wandert")), nullptr);
    EXPECT_EQ(bestand->Suche(Schmal("w\xE4ndert")), nullptr);
    EXPECT_EQ(anderer->Suche(Schmal("wandert")), o);
    EXPECT_EQ(anderer->Suche(Schmal("w\xE4ndert")), u);
    // The identifiers are free here again.
    EXPECT_TRUE(Neu(Schmal("x"))->SetzeObjektId(Schmal("wandert")));
    anderer->Vernichte();
}

// Many objects made, renamed and destroyed at random; after every step each
// identifier the model knows is found, and each dropped one is not.
TEST_F(KennungsindexTest, RandomRunAgreesWithAnOrderedMap)
{
    std::mt19937 zufall(20261218);
    std::map<std::string, Fachobjekt*> modell;
    std::vector<Fachobjekt*> objekte;
    std::vector<std::string> verbraucht;
    auto kennung = [&](unsigned n) {
        // A few non-ASCII ones, so that both kinds of entries mix.
        return n % 17 == 0 ? "Obj\xE9:" + std::to_string(n) : "Obj:" + std::to_string(n);
    };
    auto pruefe = [&](int schritt) {
        for (auto const& [k, o] : modell)
            ASSERT_EQ(bestand->Suche(Schmal(k)), o) << schritt << " " << k;
        for (std::string const& k : verbraucht) {
            if (modell.count(k) == 0) {
                ASSERT_EQ(bestand->Suche(Schmal(k)), nullptr) << schritt << " " << k;
            }
        }
    };
    for (int schritt = 0; schritt < 4000; ++schritt) {
        unsigned const wahl = zufall() % 10;
        if (wahl < 5 || objekte.empty()) {
            std::string const k = kennung(zufall() % 3000);
            Fachobjekt* o = bestand->FuegeHinzu(art);
            bool const frei = modell.count(k) == 0;
            EXPECT_EQ(o->SetzeObjektId(Schmal(k)), frei) << k;
            if (frei)
                modell[k] = o;
            objekte.push_back(o);
            verbraucht.push_back(k);
        } else if (wahl < 8) {
            Fachobjekt* o = objekte[zufall() % objekte.size()];
            std::string const alt = o->GibObjektId().AlsString();
            std::string const k = kennung(zufall() % 3000);
            if (k == alt)
                continue;
            if (modell.count(alt) != 0 && modell[alt] == o)
                modell.erase(alt);
            bool const frei = modell.count(k) == 0;
            EXPECT_EQ(o->SetzeObjektId(Schmal(k)), frei) << k;
            if (frei)
                modell[k] = o;
            verbraucht.push_back(k);
        } else {
            std::size_t const i = zufall() % objekte.size();
            Fachobjekt* o = objekte[i];
            std::string const k = o->GibObjektId().AlsString();
            if (modell.count(k) != 0 && modell[k] == o)
                modell.erase(k);
            o->Vernichte();
            objekte.erase(objekte.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (schritt % 200 == 0)
            pruefe(schritt);
    }
    pruefe(-1);
    bestand->Leere();
    for (auto const& [k, o] : modell)
        EXPECT_EQ(bestand->Suche(Schmal(k)), nullptr) << k;
}

// Large enough for the table to outgrow the heap and take memory of its own
// several times over: every entry survives each growth, emptying gives all
// texts back, and a refill finds them again.
TEST_F(KennungsindexTest, LargeTableKeepsEveryEntryThroughGrowthAndEmptying)
{
    constexpr unsigned kAnzahl = 20000;
    auto kennung = [](unsigned n) { return Schmal("Gross:" + std::to_string(n)); };
    for (int runde = 0; runde < 2; ++runde) {
        std::vector<Fachobjekt*> objekte;
        for (unsigned n = 0; n < kAnzahl; ++n) {
            objekte.push_back(bestand->FuegeHinzu(art));
            ASSERT_TRUE(objekte.back()->SetzeObjektId(kennung(n))) << n;
        }
        for (unsigned n = 0; n < kAnzahl; n += 7)
            ASSERT_EQ(bestand->Suche(kennung(n)), objekte[n]) << runde << " " << n;
        EXPECT_EQ(bestand->Suche(kennung(kAnzahl)), nullptr);
        bestand->Leere();
        EXPECT_EQ(bestand->Suche(kennung(0)), nullptr);
        EXPECT_EQ(bestand->Suche(kennung(kAnzahl - 1)), nullptr);
    }
}

// A reader sizes the map ahead from the objects it counted: entries made before
// move into the larger table, copies stay, and a size the memory cannot hold
// is only a hint that changes nothing.
TEST_F(KennungsindexTest, SizingAheadKeepsEveryEntryAndIgnoresImpossibleSizes)
{
    auto kennung = [](unsigned n) { return Schmal("Vorab:" + std::to_string(n)); };
    std::vector<Fachobjekt*> objekte;
    for (unsigned n = 0; n < 40; ++n)
        objekte.push_back(Neu(kennung(n)));
    Fachobjekt* kopie = Neu(Schmal("Stra\xDF"
                                   "e:1"));
    for (std::size_t anzahl : {std::size_t{0}, std::size_t{5000}, std::size_t{10},
                               static_cast<std::size_t>(-1) / 4, static_cast<std::size_t>(-1)}) {
        DatenbestandZugriff::ReserviereKennungen(bestand, anzahl);
        for (unsigned n = 0; n < objekte.size(); ++n)
            ASSERT_EQ(bestand->Suche(kennung(n)), objekte[n]) << anzahl << " " << n;
        EXPECT_EQ(bestand->Suche(Schmal("Stra\xDF"
                                        "e:1")),
                  kopie)
            << anzahl;
    }
    for (unsigned n = 40; n < 5000; ++n)
        objekte.push_back(Neu(kennung(n)));
    for (unsigned n = 0; n < objekte.size(); n += 13)
        ASSERT_EQ(bestand->Suche(kennung(n)), objekte[n]) << n;
    // The first entry of an identifier still wins after the table was sized.
    Neu(kennung(7));
    EXPECT_EQ(bestand->Suche(kennung(7)), objekte[7]);
}

} // namespace Kennungsindexprobe
