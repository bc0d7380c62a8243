// What a reader tells of an input it cannot read: a document that is no
// well-formed XML, a compressed file whose data is corrupt.

#include "Ausnahmen.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::Fange;
using VerdilTest::Gefangen;

namespace {

class XMLLesefehlerTest : public VerdilTest::Leserfixture {};

} // namespace

// zlib refuses the first block: the parser's first read fails inside the
// constructor of its reader (a sanitizer build finds what that would leak).
TEST_F(XMLLesefehlerTest, ACorruptGzipFileIsARefusedReadThatNamesZlibsReason)
{
    std::string kaputt("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    kaputt += std::string(200, '\xff');
    Leser(kaputt, "kaputt.xml.gz");
    Gefangen const g = Fange<FehlerLesen>([&] { Lade(); });
    EXPECT_EQ(g.code, 0xA0490009u);
    EXPECT_NE(g.text.find("kaputt.xml.gz"), std::string::npos) << g.text;
    EXPECT_NE(g.text.find("invalid block type"), std::string::npos) << g.text;
}
