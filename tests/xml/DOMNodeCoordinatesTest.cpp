// GML coordinate reading: coord, coordinates, pos and posList; separators,
// dimensions and values that are no numbers.
#include "Toolkitprobe.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace XercesXML;
using Verdil::Testhilfe::MitToolkit;

namespace {

// The geometry element holding the children given, in the GML namespace.
DOMNode Geometrie(std::string const& kinder, std::string const& attribute = std::string())
{
    // The parser ends with this function while the tests go on using the node, so the node must
    // not depend on it. The attribute text is pasted directly behind the namespace declaration and
    // has to begin with a blank.
    Parser parser(true, false);
    return parser
        .parseString("<gml:LineString xmlns:gml=\"http://www.opengis.net/gml\"" + attribute + ">" + kinder +
                         "</gml:LineString>",
                     "test.xml")
        .getFirstElementChild();
}

// The expected values are one flat list, position after position: two positions in two dimensions
// make four numbers.
struct Lesefall {
    char const* was;
    char const* kinder;
    unsigned dimension;
    std::vector<double> erwartet;
};

// MitToolkit supplies the gtest fixture; the interface beside it only adds the parameter.
class Koordinaten : public MitToolkit, public ::testing::WithParamInterface<Lesefall> {};

} // namespace

TEST_P(Koordinaten, ReadsEveryPositionInDocumentOrder)
{
    Lesefall const& fall = GetParam();
    // The 99 would stand at the front if values were appended, and would remain alone in the cases
    // that expect nothing.
    std::vector<double> aus{99.0}; // emptied first
    Geometrie(fall.kinder).getCoordinates(fall.dimension, aus);
    // Exact comparison works because the expected numbers, such as 1.5 and 0.5, have an exact
    // binary form.
    EXPECT_EQ(aus, fall.erwartet) << fall.was;
}

// With decimal "," and cs ";" the text "1,5;2 3;4" splits at the blank, then at the semicolons,
// and "1,5" is read as 1.5. A coord is placed by axis and not by order: Y 8 before X 7 gives 7, 8.
// A leading line break yields no values and no error. The generated names are numbered, as gtest
// allows no blanks in them, so a case inserted in the middle renumbers those behind it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Koordinaten,
    ::testing::Values(
        Lesefall{"tuples", "<gml:coordinates>1,2 3,4</gml:coordinates>", 2, {1, 2, 3, 4}},
        Lesefall{"line break as tuple separator, blanks after commas",
                 "<gml:coordinates>1, 2\n3, 4</gml:coordinates>",
                 2,
                 {1, 2, 3, 4}},
        Lesefall{"decimal comma, semicolon between values",
                 "<gml:coordinates decimal=\",\" cs=\";\">1,5;2 3;4</gml:coordinates>",
                 2,
                 {1.5, 2, 3, 4}},
        Lesefall{"blanks beside the tuple separator",
                 "<gml:coordinates ts=\";\">1,2 ; 3,4</gml:coordinates>",
                 2,
                 {1, 2, 3, 4}},
        Lesefall{"a leading separator ends the text at once",
                 "<gml:coordinates>\n1,2 3,4</gml:coordinates>",
                 2,
                 {}},
        Lesefall{"trailing blanks", "<gml:coordinates>1,2 3,4\n  </gml:coordinates>", 2, {1, 2, 3, 4}},
        Lesefall{"three dimensions, signs and exponents",
                 "<gml:coordinates>+1.5e3,-2,.5 4.,5,6</gml:coordinates>",
                 3,
                 {1500, -2, 0.5, 4, 5, 6}},
        Lesefall{"one dimension", "<gml:coordinates>5 6</gml:coordinates>", 1, {5, 6}},
        Lesefall{"coord elements, values between blanks and line breaks",
                 "<gml:coord><gml:X>1</gml:X><gml:Y>2</gml:Y></gml:coord>"
                 "<gml:coord><gml:Y>8</gml:Y><gml:X>\n 7 \n</gml:X></gml:coord>",
                 2,
                 {1, 2, 7, 8}},
        Lesefall{"coord and coordinates in document order",
                 "<gml:coord><gml:X>1</gml:X></gml:coord><!-- c --><gml:coordinates>2</gml:coordinates>"
                 "<gml:coord><gml:X>3</gml:X></gml:coord>",
                 1,
                 {1, 2, 3}},
        Lesefall{
            "pos", "<gml:pos>1 2</gml:pos><gml:pos srsDimension=\"2\">\t3\n4 </gml:pos>", 2, {1, 2, 3, 4}},
        Lesefall{"posList", "<gml:posList>1 2 3\n\t4 5 6</gml:posList>", 3, {1, 2, 3, 4, 5, 6}},
        Lesefall{"empty posList", "<gml:posList> </gml:posList>", 2, {}},
        Lesefall{
            "other children are skipped", "<gml:name>1,2</gml:name><?coord 1?><gml:pos>3</gml:pos>", 1, {3}}),
    [](auto const& info) { return "Fall" + std::to_string(info.index); });

namespace {

// A case fixes the dimension asked for, the kind of exception and its complete message.
struct Fehlerfall {
    char const* kinder;
    unsigned dimension;
    bool umwandlung; // ConversionError, else FormatError
    char const* meldung;
};

// A class of its own, as a parameterized suite has one parameter type.
class KoordinatenFehler : public MitToolkit, public ::testing::WithParamInterface<Fehlerfall> {};

} // namespace

TEST_P(KoordinatenFehler, RefusesPositionsOfTheWrongShape)
{
    Fehlerfall const& fall = GetParam();
    // Built outside the try block, so an error in parsing the test document can't pass for the
    // refusal expected below.
    DOMNode const geometrie = Geometrie(fall.kinder);
    std::vector<double> aus;
    try {
        geometrie.getCoordinates(fall.dimension, aus);
        // Reached only if the positions were accepted.
        FAIL() << fall.kinder;
    } catch (ConversionError const& e) {
        // The handler that runs shows which type was thrown; the flag says whether it was the
        // right one. An exception of any other type leaves the test and fails it.
        EXPECT_TRUE(fall.umwandlung) << fall.kinder;
        EXPECT_EQ(e.getMessage(), fall.meldung);
    } catch (FormatError const& e) {
        EXPECT_FALSE(fall.umwandlung) << fall.kinder;
        EXPECT_EQ(e.getMessage(), fall.meldung);
    }
}

// Numbers are checked more strictly than by strtod, which takes inf, nan and 0x10; 1e999 is
// refused as beyond the range of a double. In "1,5,5;2" only the first decimal comma becomes a
// point, hence "1.5,5" in the message. An empty value between two commas is not skipped but
// refused as no number. Three values in a posList of dimension 2 leave an incomplete position.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KoordinatenFehler,
    ::testing::Values(
        Fehlerfall{"<gml:coordinates>1,2,3</gml:coordinates>", 2, false, "Too many coordinates in tuple."},
        Fehlerfall{"<gml:coordinates>1</gml:coordinates>", 2, false,
                   "Not each coordinate value for dimension specified."},
        Fehlerfall{"<gml:coordinates>1,a</gml:coordinates>", 2, true,
                   "Coordinate \"a\" was expected to be numeric."},
        // The numeric check comes before the count.
        Fehlerfall{"<gml:coordinates>1,2,a</gml:coordinates>", 2, true,
                   "Coordinate \"a\" was expected to be numeric."},
        Fehlerfall{"<gml:coordinates>1,,2</gml:coordinates>", 2, true,
                   "Coordinate \"\" was expected to be numeric."},
        Fehlerfall{"<gml:coordinates decimal=\",\" cs=\";\">1,5,5;2</gml:coordinates>", 2, true,
                   "Coordinate \"1.5,5\" was expected to be numeric."},
        Fehlerfall{"<gml:coord><gml:X>1</gml:X><gml:Z>2</gml:Z></gml:coord>", 2, false,
                   "Dimension does not permit specification of a Z-coordinate."},
        Fehlerfall{"<gml:coord><gml:X>1</gml:X></gml:coord>", 2, false,
                   "Not each coordinate value for dimension specified."},
        Fehlerfall{"<gml:coord><gml:X>7 m</gml:X><gml:Y>1</gml:Y></gml:coord>", 2, true,
                   "Coordinate \"7 m\" was expected to be numeric."},
        Fehlerfall{"<gml:pos>1 2 3</gml:pos>", 2, false, "Too many coordinates in tuple."},
        Fehlerfall{"<gml:pos>1</gml:pos>", 2, false, "Not each coordinate value for dimension specified."},
        Fehlerfall{"<gml:posList>1 2 3</gml:posList>", 2, false,
                   "Not each coordinate value for dimension specified."},
        Fehlerfall{"<gml:posList>1 inf</gml:posList>", 2, true,
                   "Coordinate \"inf\" was expected to be numeric."},
        Fehlerfall{"<gml:posList>nan 1</gml:posList>", 2, true,
                   "Coordinate \"nan\" was expected to be numeric."},
        Fehlerfall{"<gml:posList>1e999 1</gml:posList>", 2, true,
                   "Coordinate \"1e999\" was expected to be numeric."},
        Fehlerfall{"<gml:posList>1 0x10</gml:posList>", 2, true,
                   "Coordinate \"0x10\" was expected to be numeric."},
        Fehlerfall{"<gml:posList>1 +-2</gml:posList>", 2, true,
                   "Coordinate \"+-2\" was expected to be numeric."},
        Fehlerfall{"<gml:posList srsDimension=\"3\">1 2 3</gml:posList>", 2, false,
                   "srsDimension \"3\" does not match the dimension 2."},
        Fehlerfall{"<gml:coordinates>1</gml:coordinates>", 0, false, "Dimension 0 permits no coordinates."}),
    [](auto const& info) { return "Fall" + std::to_string(info.index); });

// For tests that need more than one call or look at the vector after a failure.
class KoordinatenGrenzen : public MitToolkit {};

TEST_F(KoordinatenGrenzen, AFailureLeavesWhatWasReadAndThePlacesOfThePosition)
{
    std::vector<double> aus;
    EXPECT_THROW(Geometrie("<gml:coordinates>1,2 3,a</gml:coordinates>").getCoordinates(2, aus),
                 ConversionError);
    // The second position has its two places before its values are read: 3 is stored, "a" fails
    // and its place stays 0. The size of the vector therefore doesn't tell whether the reading
    // succeeded.
    EXPECT_EQ(aus, (std::vector<double>{1, 2, 3, 0}));
}

TEST_F(KoordinatenGrenzen, TheGeometrysSrsDimensionCountsForItsPositions)
{
    std::vector<double> aus;
    // The attribute stands on the geometry and not on the posList, so it has to be looked up from
    // there.
    DOMNode const geometrie = Geometrie("<gml:posList>1 2 3 4 5 6</gml:posList>", " srsDimension=\"3\"");
    geometrie.getCoordinates(3, aus);
    EXPECT_EQ(aus.size(), 6u);
    // Six values would also divide evenly into three positions of two, so the count can't cause
    // this error; the srsDimension of 3 does.
    EXPECT_THROW(geometrie.getCoordinates(2, aus), FormatError);
}

TEST_F(KoordinatenGrenzen, ANullHandleThrowsNullPointer)
{
    std::vector<double> aus;
    try {
        // A default-constructed node is the null handle. The call must answer with the exception
        // and its fixed message, before anything is read.
        DOMNode().getCoordinates(2, aus);
        FAIL();
    } catch (NullPointer const& e) {
        EXPECT_EQ(e.getMessage(), "XercesXML - Access to DOM null pointer.");
    }
}

TEST_F(KoordinatenGrenzen, LongCoordinateTextsAreReadInLinearTime)
{
    // 200,000 tuples with blanks beside every separator.
    std::string text;
    // Each round adds a blank on both sides of the comma and several blanks around the line break,
    // so runs of blanks have to be passed 200,000 times. No time is measured; the cost shows in
    // the duration of the test.
    for (int i = 0; i < 200000; ++i)
        text += std::to_string(i) + " , " + std::to_string(i) + ".5  \n ";
    std::vector<double> aus;
    Geometrie("<gml:coordinates>" + text + "</gml:coordinates>").getCoordinates(2, aus);
    // Stops before the indexing below if values are missing.
    ASSERT_EQ(aus.size(), 400000u);
    // The last tuple has i = 199999 and begins at 2 * 199999 = 399998, so a value lost or added on
    // the way would shift it.
    EXPECT_EQ(aus[399998], 199999.0);
    EXPECT_EQ(aus[399999], 199999.5);
}
