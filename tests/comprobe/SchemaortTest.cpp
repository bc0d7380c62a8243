// The schema location the test client derives from a document's version.

#include "Schemaort.h"

#include <gtest/gtest.h>

namespace {

struct Versionsfall {
    char const* version;
    char const* ziffern;
    char const* schemaort;
};

TEST(ComProbeSchemaort, VersionGivesNamespaceAndLocalSchemaFile)
{
    Versionsfall const faelle[] = {
        {"1.008", "10081", "http://schema.example.org/1008/viakat ./schema/10081/viakat.xsd"},
        {"1.009", "10094", "http://schema.example.org/1009/viakat ./schema/10094/viakat.xsd"},
        {"1.010", "10101", "http://schema.example.org/1010/viakat ./schema/10101/viakat.xsd"},
        {"2.019", "2019", "http://schema.example.org/2019/viakat ./schema/2019/viakat.xsd"},
        // Every dot goes, then the text is cut to four characters.
        {"1.0.0.8", "10081", "http://schema.example.org/1008/viakat ./schema/10081/viakat.xsd"},
        {"1.0151", "1015", "http://schema.example.org/1015/viakat ./schema/1015/viakat.xsd"},
        // A document without a known version ("?" escaped against trigraphs).
        {"?.\?\?\?", "?\?\?\?", "http://schema.example.org/?\?\?\?/viakat ./schema/?\?\?\?/viakat.xsd"},
        {"", "", "http://schema.example.org//viakat ./schema//viakat.xsd"},
    };
    for (Versionsfall const& fall : faelle) {
        SCOPED_TRACE(fall.version);
        std::string const ziffern = ComProbe::GibVersionsziffern(fall.version);
        EXPECT_EQ(ziffern, fall.ziffern);
        EXPECT_EQ(ComProbe::GibSchemaort(ziffern), fall.schemaort);
    }
}

} // namespace
