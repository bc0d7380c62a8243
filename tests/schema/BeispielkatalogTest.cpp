// The sample catalogue as a whole: every version, object type and property
// reads without an error or a warning.

#include "Eigenschaft.h"
#include "Objektart.h"
#include "Version.h"
#include "VersionEnumerator.h"
#include "schema/SchemaDBAdapter.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"
#include "support/SchemaPruefer.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;

namespace {

using VerdilTest::Halter;

std::vector<Text> Objektartnamen(Version const* version)
{
    Namenstabelle klein, namen;
    SchemaDBAdapter::GibInstanz()->LadeObjektartnamen(version, &klein, &namen);
    std::vector<Text> ergebnis;
    for (auto const& [name, kleingeschrieben] : namen)
        ergebnis.push_back(name);
    return ergebnis;
}

} // namespace

TEST(BeispielkatalogTest, EveryVersionTypeAndPropertyReadsWithoutErrorOrWarning)
{
    SchemaPruefer::VerwirfKatalog();
    Mitschrift mitschrift;
    Halter<Version::VersionEnumerator> versionen(Version::GibEnumerator(nullptr));
    std::size_t typen = 0, eigenschaften = 0;
    for (; !versionen->IstBeendet(); versionen->Weiter()) {
        Halter<Version> version(versionen->GibObjekt<Version*>());
        SCOPED_TRACE(version->GibText(true).AlsString());
        std::vector<Text> const namen = Objektartnamen(version.get());
        std::vector<Objektart const*> arten;
        for (Text const& name : namen) {
            Objektart const* art = SchemaPruefer::Lies(name.AlsString().c_str(), version.get());
            arten.push_back(art);
        }
        for (Objektart const* art : arten) {
            SCOPED_TRACE(art->GibName().AlsString());
            SchemaPruefer::Artdaten const d = SchemaPruefer::Daten(art);
            EXPECT_TRUE(d.vorhanden);
            EXPECT_GT(d.oid, 0);
            EXPECT_TRUE(*art->GibVersion() == *version);
            for (Eigenschaft const* e : d.eigenschaften) {
                ASSERT_NE(e, nullptr);
                SchemaPruefer::Eigenschaftsdaten const p = SchemaPruefer::Daten(e);
                EXPECT_EQ(p.objektart, art) << p.name;
                EXPECT_NE(p.typ, typ_leer) << p.name;
                EXPECT_NE(p.datentyp, nullptr) << p.name;
                ++eigenschaften;
            }
            ++typen;
        }
        // The conditions configure the types: only after every raw table was read.
        for (Objektart const* art : arten)
            SchemaPruefer::LadeBedingungen(art);
    }
    // Every type of the sample configures without a report, its conditions
    // included.
    EXPECT_EQ(mitschrift->m_vZeilen, std::vector<std::string>{});
    // The sample's size: every row of Objektart and Eigenschaft was read.
    EXPECT_EQ(typen, 3530u);
    EXPECT_EQ(eigenschaften, 5132u);
}

TEST(BeispielkatalogTest, TheSchemaDatabaseIsOpenedReadOnly)
{
    Version::GibAnzahl(nullptr);
    EXPECT_TRUE(SchemaPruefer::NurLesend());
}
