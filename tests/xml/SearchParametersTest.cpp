// What the SAX reader searches for: names, pairs and levels.
#include "xml/SearchParameters.h"

#include "xml/XercesXML.h"

#include <gtest/gtest.h>

using XercesXML::SearchParameters;

TEST(SearchParametersTest, Empty_MatchesNoNameAndAdmitsEveryLevel)
{
    SearchParameters suche;
    EXPECT_FALSE(suche.hasName(u"a"));
    EXPECT_FALSE(suche.hasName(nullptr));
    EXPECT_FALSE(suche.matchesElement(nullptr, u"a"));
    for (int ebene : {-3, 0, 7})
        EXPECT_TRUE(suche.admitsEbene(ebene));
    suche.setEbenen({1, 3});
    EXPECT_TRUE(suche.admitsEbene(3));
    EXPECT_FALSE(suche.admitsEbene(2));
    suche.clearEbenen();
    EXPECT_TRUE(suche.admitsEbene(2));
}

TEST(SearchParametersTest, Names_AreExactAndTheirEncodingDecides)
{
    SearchParameters suche;
    suche.setNames({"gml:id", "Stra\xDF" "e"}, XercesXML::kLocalCodePage);
    EXPECT_TRUE(suche.hasName(u"gml:id"));
    EXPECT_FALSE(suche.hasName(u"id"));
    EXPECT_FALSE(suche.hasName(u"GML:id"));
    EXPECT_TRUE(suche.matchesElement(u"urn:beliebig", u"Straße"));
    // The same name in UTF-8 gives the same entry.
    suche.setName("Stra\xC3\x9F" "e", XercesXML::kUtf8);
    EXPECT_TRUE(suche.hasName(u"Straße"));
    EXPECT_FALSE(suche.hasName(u"gml:id"));
    suche.setName("a", 2);
    EXPECT_FALSE(suche.hasName(u"a"));
    suche.addName("a", XercesXML::kUtf8);
    suche.addName("b", XercesXML::kUtf8);
    EXPECT_TRUE(suche.hasName(u"a") && suche.hasName(u"b"));
}

TEST(SearchParametersTest, Pairs_ReplaceNamesAndNeedBothParts)
{
    SearchParameters suche;
    suche.setName("a", XercesXML::kUtf8);
    suche.setQualifiedNames({{"urn:g", "a"}, {"", "b"}}, XercesXML::kUtf8);
    EXPECT_FALSE(suche.hasName(u"a"));
    EXPECT_TRUE(suche.matchesElement(u"urn:g", u"a"));
    EXPECT_FALSE(suche.matchesElement(u"urn:w", u"a"));
    EXPECT_FALSE(suche.matchesElement(nullptr, u"a"));
    // An element without namespace has the empty URI.
    EXPECT_TRUE(suche.matchesElement(nullptr, u"b"));
    EXPECT_TRUE(suche.matchesElement(u"", u"b"));
}
