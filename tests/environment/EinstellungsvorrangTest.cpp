// A setting a host makes before its first kernel object holds: the start of the
// environment reads the configuration before the setter takes effect, so that
// the file never undoes it, through the kernel's classes and through the C
// interface alike. Each way runs in a process of its own, whose environment has
// not started yet.

#include "support/Kindprozess.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string Vorranghelfer()
{
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "verdil_einstellungsvorrang").string();
}

} // namespace

TEST(Einstellungsvorrang, ASettingMadeBeforeTheFirstKernelObjectOutlivesTheConfiguration)
{
    ASSERT_TRUE(std::filesystem::exists(Vorranghelfer())) << Vorranghelfer();
    Verdil::Testhilfe::Ordner basis;
    // The opposite of every change the helper makes.
    basis.Schreibe("res/config.cfg", "XMLSchemavalidierung=ja\nSchluesseltabellenpruefung=ja\n"
                                     "Symbolverschmelzung=nein\nErweiterungen=nein\nSRSPraefix=urn\n"
                                     "TimeoutFaktor=50\n");
    for (char const* weg : {"kern", "c"}) {
        Verdil::Testhilfe::Kindergebnis const lauf = Verdil::Testhilfe::StarteProgramm(
            {Vorranghelfer(), weg}, {{"VERDIL_HOME", basis.Pfad()}, {"XDG_CONFIG_HOME", basis.Pfad()}}, 60);
        ASSERT_TRUE(lauf.Gelungen()) << weg << ": " << lauf.Beschreibung();
        EXPECT_EQ(lauf.bericht, "XMLSchemavalidierung=0 Schluesseltabellenpruefung=0 Symbolverschmelzung=1 "
                                "Erweiterungen=1 SRSPraefix=EPSG: TimeoutFaktor=7\n")
            << weg;
    }
}

// The page store's pool limit, set before anything has started the kernel: the
// store the setter starts reads the configuration's limit, which must not win.
TEST(Einstellungsvorrang, APoolLimitSetBeforeTheFirstKernelObjectHolds)
{
    ASSERT_TRUE(std::filesystem::exists(Vorranghelfer())) << Vorranghelfer();
    Verdil::Testhilfe::Ordner basis;
    basis.Schreibe("res/config.cfg", "PagePoolLimit=2000\n");
    for (char const* grenze : {"9", "0", "4711"}) {
        Verdil::Testhilfe::Kindergebnis const lauf = Verdil::Testhilfe::StarteProgramm(
            {Vorranghelfer(), "pool", grenze}, {{"VERDIL_HOME", basis.Pfad()}, {"XDG_CONFIG_HOME", basis.Pfad()}},
            60);
        ASSERT_TRUE(lauf.Gelungen()) << grenze << ": " << lauf.Beschreibung();
        EXPECT_EQ(lauf.bericht, std::string("Seitenpoolgrenze=") + grenze + "\n");
    }
}

// Asked before anything has started the kernel, the limit is the configuration's.
TEST(Einstellungsvorrang, ThePoolLimitAskedFirstIsTheConfigurations)
{
    ASSERT_TRUE(std::filesystem::exists(Vorranghelfer())) << Vorranghelfer();
    Verdil::Testhilfe::Ordner basis;
    basis.Schreibe("res/config.cfg", "PagePoolLimit=37\n");
    Verdil::Testhilfe::Kindergebnis const lauf = Verdil::Testhilfe::StarteProgramm(
        {Vorranghelfer(), "poolgrenze"}, {{"VERDIL_HOME", basis.Pfad()}, {"XDG_CONFIG_HOME", basis.Pfad()}}, 60);
    ASSERT_TRUE(lauf.Gelungen()) << lauf.Beschreibung();
    EXPECT_EQ(lauf.bericht, "Seitenpoolgrenze=37\n");
}
