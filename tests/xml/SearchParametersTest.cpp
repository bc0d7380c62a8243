// What the SAX reader searches for: names, qualified names and levels.
#include "xml/SearchParameters.h"
#include "xml/XercesXML.h"

#include <gtest/gtest.h>

using XercesXML::kLocalCodePage;
using XercesXML::kUtf8;
using XercesXML::SearchParameters;

// Emptiness means opposite things for the two criteria: without names nothing matches, without
// levels there is no restriction, not even for negative ones.
TEST(SearchParameters, EmptyFindsNothingAndAdmitsEveryLevel)
{
    SearchParameters suche;
    EXPECT_FALSE(suche.hasName(u"a"));
    EXPECT_FALSE(suche.hasName(nullptr));
    EXPECT_FALSE(suche.matchesElement(nullptr, u"a"));
    for (int ebene : {-5, 0, 1, 1000})
        EXPECT_TRUE(suche.admitsEbene(ebene)) << ebene;
}

TEST(SearchParameters, NamesAreExactInBothEncodingsAndNoOther)
{
    SearchParameters suche;
    // The literal is split because a hex escape takes in all hex digits that follow, and the e
    // would count as one.
    suche.setNames({"Stra\xDF"
                    "e",
                    "gml:id"},
                   kLocalCodePage);
    EXPECT_TRUE(suche.hasName(u"Straße"));
    // A name with a colon is compared as a whole, so its local part alone does not match.
    EXPECT_TRUE(suche.hasName(u"gml:id"));
    EXPECT_FALSE(suche.hasName(u"id"));
    EXPECT_FALSE(suche.hasName(u"STRASSE"));
    EXPECT_FALSE(suche.hasName(u"straße"));

    // In UTF-8 the ß takes two bytes. setName replaces the earlier names, so gml:id is gone
    // afterwards.
    suche.setName("Stra\xC3\x9F"
                  "e",
                  kUtf8);
    EXPECT_TRUE(suche.hasName(u"Straße"));
    EXPECT_FALSE(suche.hasName(u"gml:id"));

    suche.setName("x", 2);
    EXPECT_FALSE(suche.hasName(u"x"));
    suche.addName("", kLocalCodePage);
    EXPECT_TRUE(suche.hasName(nullptr)); // null counts as empty
}

TEST(SearchParameters, PairsNeedBothPartsAndReplaceNames)
{
    SearchParameters suche;
    suche.setName("a", kLocalCodePage);
    // Setting pairs also discards the plain name a, which is why hasName fails next.
    suche.setQualifiedNames({{"urn:x", "a"}, {"", "b"}}, kLocalCodePage);
    EXPECT_FALSE(suche.hasName(u"a"));
    EXPECT_TRUE(suche.matchesElement(u"urn:x", u"a"));
    EXPECT_FALSE(suche.matchesElement(u"urn:y", u"a"));
    EXPECT_FALSE(suche.matchesElement(nullptr, u"a"));
    EXPECT_TRUE(suche.matchesElement(nullptr, u"b")); // no namespace: the empty URI
    EXPECT_TRUE(suche.matchesElement(u"", u"b"));

    // A plain name matches in whatever namespace the element lies, and it can stand beside pairs;
    // clearNames removes both kinds.
    suche.addName("c", kLocalCodePage);
    EXPECT_TRUE(suche.matchesElement(u"urn:irgendwas", u"c"));
    suche.addQualifiedName("urn:z", "d", kUtf8);
    EXPECT_TRUE(suche.matchesElement(u"urn:z", u"d"));
    suche.clearNames();
    EXPECT_FALSE(suche.matchesElement(u"urn:x", u"a"));
    EXPECT_FALSE(suche.hasName(u"c"));
}

TEST(SearchParameters, LevelsAdmitOnlyTheirOwn)
{
    SearchParameters suche;
    suche.setEbenen({3, 1});
    EXPECT_TRUE(suche.admitsEbene(1));
    EXPECT_TRUE(suche.admitsEbene(3));
    EXPECT_FALSE(suche.admitsEbene(2));
    EXPECT_FALSE(suche.admitsEbene(0));
    suche.clearEbenen();
    EXPECT_TRUE(suche.admitsEbene(2));
    // An empty list lifts the earlier restriction to level 2, just as clearEbenen does.
    suche.setEbenen({2});
    suche.setEbenen({});
    EXPECT_TRUE(suche.admitsEbene(7));
}
