// The registry file's content: hives, default and named values, comments, removal
// of key trees, atomic rewriting, and the kernel's own values beside the COM keys.

#include "platform/Registrierungsdatei.h"
#include "platform/Registry.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Verdil {
namespace {

using Plattform::Registrierungsdatei;
using Testhilfe::Ordner;
using Testhilfe::Variable;

std::string Registrywert(Registrierungsdatei const& datei, std::string const& schluessel,
                         std::string const& name)
{
    std::string wert;
    return datei.LiesWert(schluessel, name, wert) ? wert : "<fehlt>";
}

std::string Dateiinhalt(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream text;
    text << ein.rdbuf();
    return text.str();
}

TEST(Registrierungsdatei, KeysWithoutAHiveLieUnderTheCurrentUserAndCaseNeverMatters)
{
    Registrierungsdatei datei = Registrierungsdatei::AusText(
        "[Software\\Tevo\\Verdil]\nConfig=/opt/verdil\n"
        "[HKEY_CLASSES_ROOT\\VerdilCOM.VerdilCOM.1\\CLSID]\n@={A55AC589-2648-492d-B4E2-9B52D49E49D6}\n");
    struct Fall {
        char const* schluessel;
        char const* name;
        char const* wert;
    } const faelle[] = {
        {"Software\\Tevo\\Verdil", "Config", "/opt/verdil"},
        {"HKCU\\software\\TEVO\\verdil", "CONFIG", "/opt/verdil"},
        {"HKEY_CURRENT_USER\\Software\\\\Tevo\\Verdil\\", "config", "/opt/verdil"},
        {"hkcr\\verdilcom.verdilcom.1\\clsid", "", "{A55AC589-2648-492d-B4E2-9B52D49E49D6}"},
        {"HKCR\\VerdilCOM.VerdilCOM.1\\CLSID", "Config", "<fehlt>"},
        {"HKLM\\Software\\Tevo\\Verdil", "Config", "<fehlt>"},
        // The COM keys stand under HKCR, not under the current user.
        {"VerdilCOM.VerdilCOM.1\\CLSID", "", "<fehlt>"},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(Registrywert(datei, f.schluessel, f.name), f.wert) << f.schluessel << " " << f.name;
    EXPECT_TRUE(datei.HatSchluessel("HKCR\\VerdilCOM.VerdilCOM.1"));
    EXPECT_TRUE(datei.HatUnterschluessel("HKCR\\verdilcom.VerdilCOM.1"));
    EXPECT_FALSE(datei.HatUnterschluessel("HKCR\\VerdilCOM.VerdilCOM.1\\CLSID"));
    EXPECT_FALSE(datei.HatSchluessel("HKCR\\VerdilCOM"));
}

TEST(Registrierungsdatei, RewritingKeepsCommentsSpellingAndTheFirstOfTwice)
{
    Registrierungsdatei datei = Registrierungsdatei::AusText(
        "; vom Installateur\r\nwaise=ohne Schluessel\n[Software\\Tevo\\Verdil]\r\n# Pfad\r\n"
        "Config= /mit Leerzeichen \r\nConfig=zweiter\n  \n[software\\tevo\\VERDIL]\nSchemaDB=/db\nkaputt\n"
        "[]\nverloren=1\n[\\ \\blank]\nauch=verloren\n");
    EXPECT_EQ(Registrywert(datei, "Software\\Tevo\\Verdil", "Config"), " /mit Leerzeichen ");
    EXPECT_EQ(
        datei.AlsText(),
        "; vom Installateur\n[Software\\Tevo\\Verdil]\n# Pfad\nConfig= /mit Leerzeichen \nSchemaDB=/db\n");
    ASSERT_TRUE(datei.SetzeWert("HKCR\\CLSID\\{X}", "", "Standard"));
    ASSERT_TRUE(datei.SetzeWert("hkcr\\clsid\\{x}", "ThreadingModel", "Apartment"));
    ASSERT_TRUE(datei.SetzeWert("HKCR\\CLSID\\{X}", "threadingmodel", "Both"));
    EXPECT_EQ(datei.AlsText(),
              "; vom Installateur\n[Software\\Tevo\\Verdil]\n# Pfad\nConfig= /mit Leerzeichen \n"
              "SchemaDB=/db\n[HKCR\\CLSID\\{X}]\n@=Standard\nThreadingModel=Both\n");
    // What it writes reads back the same.
    EXPECT_EQ(Registrierungsdatei::AusText(datei.AlsText()).AlsText(), datei.AlsText());
}

TEST(Registrierungsdatei, RefusesWhatALineCannotHoldAndChangesNothing)
{
    Registrierungsdatei datei;
    struct Fall {
        char const* schluessel;
        char const* name;
        char const* wert;
    } const faelle[] = {
        {"", "a", "1"},
        {"\\\\", "a", "1"},
        {" K", "a", "1"},
        {"K\nL", "a", "1"},
        {"K", "a=b", "1"},
        {"K", " a", "1"},
        {"K", "a\r", "1"},
        {"K", "; a", "1"},
        {"K", "#a", "1"},
        {"K", "[a]", "1"},
        {"K", "@", "1"},
        {"K", "a", "zwei\nZeilen"},
        {"K", "a", "zwei\rTeile"},
        {"\\ \\K", "a", "1"},
        {"K\\\t", "a", "1"},
    };
    for (Fall const& f : faelle)
        EXPECT_FALSE(datei.SetzeWert(f.schluessel, f.name, f.wert)) << f.schluessel << " " << f.name;
    EXPECT_EQ(datei.AlsText(), "");
    EXPECT_FALSE(datei.LegeSchluesselAn(""));
}

TEST(Registrierungsdatei, RemovingAKeyTakesEverythingBelowIt)
{
    Registrierungsdatei datei = Registrierungsdatei::AusText(
        "[HKCR\\CLSID]\n[HKCR\\CLSID\\{A}]\n@=A\n[HKCR\\CLSID\\{A}\\InprocServer32]\n@=/lib/a.so\n"
        "[HKCR\\CLSID\\{AB}]\n@=AB\n[Software\\Tevo\\Verdil]\nConfig=/opt\n");
    EXPECT_TRUE(datei.LoescheWert("HKCR\\CLSID\\{A}", ""));
    EXPECT_FALSE(datei.LoescheWert("HKCR\\CLSID\\{A}", ""));
    EXPECT_TRUE(datei.LoescheSchluessel("hkcr\\clsid\\{a}"));
    EXPECT_FALSE(datei.LoescheSchluessel("HKCR\\CLSID\\{A}"));
    // A key whose name only begins like the removed one stays.
    EXPECT_EQ(datei.AlsText(),
              "[HKCR\\CLSID]\n[HKCR\\CLSID\\{AB}]\n@=AB\n[Software\\Tevo\\Verdil]\nConfig=/opt\n");
}

TEST(Registrierungsdatei, WritingReplacesTheFileWholeAndKeepsItsPermissions)
{
    Ordner ordner;
    std::string pfad = ordner.Unter("neu/Tevo/Verdil/registry");
    Registrierungsdatei datei;
    datei.SetzeWert("Software\\Tevo\\Verdil", "Config", "/opt/verdil");
    ASSERT_TRUE(datei.Schreibe(pfad));
    EXPECT_EQ(Dateiinhalt(pfad), "[Software\\Tevo\\Verdil]\nConfig=/opt/verdil\n");
    struct stat info {};
    ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::chmod(pfad.c_str(), 0644);
    ASSERT_TRUE(Registrierungsdatei::Aendere(pfad, [](Registrierungsdatei& inhalt) {
        return inhalt.SetzeWert("HKCR\\VerdilCOM.VerdilCOM", "", "VerdilCOM.VerdilCOM");
    }));
    ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    // A change that gives up writes nothing.
    EXPECT_FALSE(Registrierungsdatei::Aendere(pfad, [](Registrierungsdatei& inhalt) {
        inhalt.LoescheSchluessel("Software");
        return false;
    }));
    EXPECT_EQ(
        Dateiinhalt(pfad),
        "[Software\\Tevo\\Verdil]\nConfig=/opt/verdil\n[HKCR\\VerdilCOM.VerdilCOM]\n@=VerdilCOM.VerdilCOM\n");
    // No temporary file is left beside it, only the lock.
    std::vector<std::string> dateien;
    for (auto const& e : std::filesystem::directory_iterator(std::filesystem::path(pfad).parent_path()))
        dateien.push_back(e.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{"registry", "registry.lock"}));
    // A file that cannot be replaced is reported.
    EXPECT_FALSE(datei.Schreibe(ordner.Unter("neu")));
}

TEST(Registrierungsdatei, ChangesOfSeveralWritersAreAllKept)
{
    Ordner ordner;
    std::string pfad = ordner.Unter("registry");
    std::vector<std::thread> schreiber;
    for (int t = 0; t < 4; ++t)
        schreiber.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i)
                Registrierungsdatei::Aendere(pfad, [&](Registrierungsdatei& inhalt) {
                    return inhalt.SetzeWert("K" + std::to_string(t), "W" + std::to_string(i), "x");
                });
        });
    for (std::thread& s : schreiber)
        s.join();
    Registrierungsdatei datei = Registrierungsdatei::Lies(pfad);
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Registrywert(datei, "K" + std::to_string(t), "W" + std::to_string(i)), "x");
}

TEST(Registrierungsdatei, TheKernelsValuesAndTheComKeysLiveSideBySide)
{
    Ordner ordner;
    Variable xdg("XDG_CONFIG_HOME", ordner.Pfad());
    ordner.Schreibe(
        "Tevo/Verdil/registry",
        "[Software\\Tevo\\Verdil]\nConfig=/opt/verdil\n[HKCR\\CLSID\\{A}\\InprocServer32]\n@=/lib/a.so\n"
        "[HKCR\\Software\\Tevo\\Verdil]\nConfig=falsch\n@=falsch\n");
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", "Config"), "/opt/verdil");
    // The default value is no value of the kernel's.
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", ""), "");
    ASSERT_TRUE(Plattform::SchreibeRegistrierungswert("Software\\Tevo\\Verdil", "SchemaDB", "/db"));
    EXPECT_TRUE(Plattform::LoescheRegistrierungsschluessel("Software\\Tevo\\Verdil"));
    EXPECT_EQ(
        Dateiinhalt(Plattform::GibRegistrierungsdatei()),
        "[HKCR\\CLSID\\{A}\\InprocServer32]\n@=/lib/a.so\n[HKCR\\Software\\Tevo\\Verdil]\nConfig=falsch\n"
        "@=falsch\n");
}

} // namespace
} // namespace Verdil
