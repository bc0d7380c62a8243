// The registry file of the current user.

#include "platform/Profil.h"
#include "platform/Registry.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

namespace Verdil {
namespace {

using Testhilfe::Ordner;
using Testhilfe::Variable;

TEST(Registry, ValuesAreReadByKeyAndNameWithoutRegardToCase)
{
    Ordner ordner;
    Variable xdg("XDG_CONFIG_HOME", ordner.Pfad());
    EXPECT_EQ(Plattform::GibRegistrierungsdatei(), ordner.Pfad() + "/Tevo/Verdil/registry");
    // No file has been written yet; a missing registry reads as an empty value and not as an
    // error.
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", "Config"), "");

    // The key and the name stand here in other case than they are asked for, and some lines end in
    // CRLF. The second key has a Config of its own, which must not answer for the first.
    ordner.Schreibe("Tevo/Verdil/registry",
                    "; "
                    "Kommentar\n[software\\tevo\\verdil]\r\nCONFIG=/opt/"
                    "verdil\r\n[Anderer\\Schluessel]\nConfig=falsch\n");
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", "Config"), "/opt/verdil");
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", "SchemaDB"), "");

    ASSERT_TRUE(Plattform::SchreibeRegistrierungswert("Software\\Tevo\\Verdil", "SchemaDB", "/db/Viakat.db"));
    // Names ignore case in writing as well: "config" replaces the value stored as CONFIG and does
    // not add a second one, so the read below gives "/neu".
    ASSERT_TRUE(Plattform::SchreibeRegistrierungswert("Software\\Tevo\\Verdil", "config", "/neu"));
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", "Config"), "/neu");
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", "SchemaDB"), "/db/Viakat.db");
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Anderer\\Schluessel", "Config"), "falsch");

    EXPECT_TRUE(Plattform::LoescheRegistrierungsschluessel("SOFTWARE\\TEVO\\VERDIL"));
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", "SchemaDB"), "");
    // The first removal used capitals and took the whole key, so this one, in the usual spelling,
    // finds nothing and returns false.
    EXPECT_FALSE(Plattform::LoescheRegistrierungsschluessel("Software\\Tevo\\Verdil"));
}

TEST(Registry, ValuesOf130UnitsOrMoreCountAsMissing)
{
    Ordner ordner;
    Variable xdg("XDG_CONFIG_HOME", ordner.Pfad());
    // The longest text that is still read has 129 units. One more "a" makes 130, and the read then
    // gives an empty text, just as for a value that was never written.
    std::string grenze(129, 'a');
    Plattform::SchreibeRegistrierungswert("K", "Kurz", grenze);
    Plattform::SchreibeRegistrierungswert("K", "Lang", grenze + "a");
    // Two-byte UTF-8 sequences count as one unit each.
    std::string umlaute;
    // Makes 258 bytes but only 129 units, so a limit that counted bytes would wrongly refuse this
    // value.
    for (int i = 0; i < 129; ++i)
        umlaute += "\xC3\xA4";
    Plattform::SchreibeRegistrierungswert("K", "Umlaute", umlaute);
    EXPECT_EQ(Plattform::LiesRegistrierungswert("K", "Kurz"), grenze);
    EXPECT_EQ(Plattform::LiesRegistrierungswert("K", "Lang"), "");
    EXPECT_EQ(Plattform::LiesRegistrierungswert("K", "Umlaute"), umlaute);
}

TEST(Profilverzeichnisse, FallBackToHomeAndEtc)
{
    Variable heim("HOME", "/home/pruefer");
    {
        // A variable that is set but empty counts like a missing one: the user's profile falls
        // back to HOME, the common one to /etc. The inner block ends the two empty settings before
        // the real paths are set below.
        Variable profil("USERPROFILE", "");
        Variable alle("ALLUSERSPROFILE", "");
        EXPECT_EQ(Plattform::GibBenutzerprofil(), "/home/pruefer");
        EXPECT_EQ(Plattform::GibAllgemeinesProfil(), "/etc");
    }
    Variable profil("USERPROFILE", "/profile/ich");
    Variable alle("ALLUSERSPROFILE", "/profile/alle");
    EXPECT_EQ(Plattform::GibBenutzerprofil(), "/profile/ich");
    EXPECT_EQ(Plattform::GibAllgemeinesProfil(), "/profile/alle");
}

} // namespace
} // namespace Verdil
