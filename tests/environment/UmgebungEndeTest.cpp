// The process exit of a host: the environment's exit handler runs before the
// destructors of every static it still uses, also when the environment was made
// while the kernel loaded (a configuration line the reading refuses reports
// through an exception object, which starts it then).

#include "support/Kindprozess.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Verdil::Testhilfe::Kindergebnis;
using Verdil::Testhilfe::Ordner;

std::string Helfer()
{
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "verdil_umgebungsende").string();
}

// The memory checker, where there is one and no sanitizer watches already.
bool HatValgrind()
{
    return !Verdil::Testhilfe::UnterSanitizer() &&
        Verdil::Testhilfe::StarteProgramm({"valgrind", "--version"}, {}, 30).Gelungen();
}

} // namespace

TEST(UmgebungEnde, ExitTouchesNoDestroyedStaticWhenTheLoadStartedTheEnvironment)
{
    ASSERT_TRUE(std::filesystem::exists(Helfer())) << Helfer();
    Ordner basis;
    struct Fall {
        char const* name;
        char const* zeile;
    } const faelle[] = {
        {"refused line", "KanalTimeout=99999999999999999999\n"},
        {"accepted line", "KanalTimeout=10\n"},
    };
    bool const valgrind = HatValgrind();
    for (Fall const& f : faelle) {
        basis.Schreibe("res/config.cfg", f.zeile);
        std::vector<std::string> aufruf = {Helfer()};
        if (valgrind)
            aufruf.insert(aufruf.begin(), {"valgrind", "-q", "--error-exitcode=97"});
        Kindergebnis const lauf = Verdil::Testhilfe::StarteProgramm(aufruf, {{"VERDIL_HOME", basis.Pfad()}}, 120);
        EXPECT_TRUE(lauf.Gelungen()) << f.name << ": " << lauf.Beschreibung();
    }
}
