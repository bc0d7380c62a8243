// The file beside a target: made under a name of its own in the target's
// directory, no wider in its mode than the file it will replace (its owner
// keeps writing it), and put in the target's place with that file's mode; a
// link stays and the file it leads to is replaced, or made where it leads to
// nothing.

#include "platform/Nachbardatei.h"
#include "support/Kindprozess.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

unsigned Modusbits(std::string const& pfad)
{
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0u;
}

std::string Inhalt(std::string const& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(Nachbardatei, TheNewFileKeepsToTheModeOfTheFileItReplaces)
{
    Verdil::Testhilfe::Ordner ordner;
    mode_t const umask = ::umask(022);
    struct Fall {
        char const* name;
        int ziel;            // the target's mode; -1: no target
        unsigned waehrend;   // the new file's mode while it is written
        unsigned danach;     // the target's mode afterwards
    } const faelle[] = {
        {"no target", -1, 0644, 0644},
        {"a private target", 0600, 0600, 0600},
        {"a group-readable target", 0640, 0640, 0640},
        {"a read-only target", 0444, 0644, 0444},
        {"a wider target", 0666, 0644, 0666},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string const ziel = ordner.Unter("ziel");
        std::filesystem::remove(ziel);
        if (f.ziel >= 0) {
            ordner.Schreibe("ziel", "alt");
            ::chmod(ziel.c_str(), static_cast<mode_t>(f.ziel));
        }
        std::string pfad;
        int const fd = Verdil::Plattform::ErzeugeNachbardatei(ziel, pfad, true);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(std::filesystem::path(pfad).parent_path(), std::filesystem::path(ziel).parent_path());
        EXPECT_EQ(pfad.rfind(ziel + ".", 0), 0u) << pfad;
        EXPECT_EQ(Modusbits(pfad), f.waehrend);
        ASSERT_EQ(::write(fd, "neu", 3), 3);
        ::close(fd);
        if (f.ziel >= 0) {
            EXPECT_EQ(Inhalt(ziel), "alt");
        }
        std::error_code fehler;
        ASSERT_TRUE(Verdil::Plattform::ErsetzeZiel(pfad, ziel, fehler)) << fehler.message();
        EXPECT_EQ(Inhalt(ziel), "neu");
        EXPECT_EQ(Modusbits(ziel), f.danach);
        EXPECT_FALSE(std::filesystem::exists(pfad));
    }
    ::umask(umask);

    // A link: the file beside the one it leads to replaces that one.
    std::string const datei = ordner.Schreibe("datei", "alt");
    std::string const verweis = ordner.Unter("verweis");
    std::filesystem::create_symlink(datei, verweis);
    std::string pfad;
    int const fd = Verdil::Plattform::ErzeugeNachbardatei(verweis, pfad, true);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(pfad.rfind(datei + ".", 0), 0u) << pfad;
    ::close(fd);
    std::error_code fehler;
    EXPECT_TRUE(Verdil::Plattform::ErsetzeZiel(pfad, verweis, fehler));
    EXPECT_TRUE(std::filesystem::is_symlink(verweis));
    EXPECT_EQ(Inhalt(verweis), "");
}

// A file beside another user's file takes that user's owner and group, or,
// where the process may not give them (an unprivileged one), is not made when
// they are to be kept: a write in place keeps them then. Tried as an
// unprivileged user in a child when the test runs privileged.
TEST(Nachbardatei, TheNewFileTakesTheOwnerOrIsNotMadeWhenItMustKeepIt)
{
    Verdil::Testhilfe::Ordner ordner;
    bool const privilegiert = ::geteuid() == 0;
    if (!privilegiert)
        GTEST_SKIP() << "another user's file takes a privileged process to make";
    ASSERT_EQ(::chmod(ordner.Pfad().c_str(), 0777), 0);
    std::string const ziel = ordner.Schreibe("ziel", "alt");
    ASSERT_EQ(::chmod(ziel.c_str(), 0666), 0);

    // Privileged: the new file is the target's owner's.
    ASSERT_EQ(::chown(ziel.c_str(), Verdil::Testhilfe::kUnprivilegiert, Verdil::Testhilfe::kUnprivilegiert), 0);
    std::string pfad;
    int const fd = Verdil::Plattform::ErzeugeNachbardatei(ziel, pfad, true);
    ASSERT_GE(fd, 0);
    struct stat info {};
    ASSERT_EQ(::fstat(fd, &info), 0);
    EXPECT_EQ(info.st_uid, Verdil::Testhilfe::kUnprivilegiert);
    EXPECT_EQ(info.st_gid, Verdil::Testhilfe::kUnprivilegiert);
    ::close(fd);
    ::unlink(pfad.c_str());

    // Unprivileged, beside a file of the privileged user's.
    ASSERT_EQ(::chown(ziel.c_str(), 0, 0), 0);
    Verdil::Testhilfe::Kindergebnis const ergebnis = Verdil::Testhilfe::ImKind(
        [&] {
            if (!Verdil::Testhilfe::WerdeUnprivilegiert())
                return std::string("no user");
            std::string bericht;
            std::string neben;
            int const behalten = Verdil::Plattform::ErzeugeNachbardatei(ziel, neben, true);
            if (behalten >= 0 || errno != EPERM || !neben.empty())
                bericht += "made though the owner cannot be kept; ";
            int const eigen = Verdil::Plattform::ErzeugeNachbardatei(ziel, neben, false);
            struct stat s {};
            if (eigen < 0 || ::fstat(eigen, &s) != 0 || s.st_uid != Verdil::Testhilfe::kUnprivilegiert)
                bericht += "not made as the writer's own; ";
            if (eigen >= 0)
                ::close(eigen);
            ::unlink(neben.c_str());
            return bericht;
        },
        0, 60);
    EXPECT_TRUE(ergebnis.Gelungen()) << ergebnis.Beschreibung();
    EXPECT_EQ(ergebnis.bericht, "");
    std::vector<std::string> namen;
    for (auto const& eintrag : std::filesystem::directory_iterator(ordner.Pfad()))
        namen.push_back(eintrag.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{"ziel"});
}

// A link that leads to nothing names the file a write makes, as opening the
// link for writing would make it: the new file lies beside that name and takes
// it, and the link stays and leads to it. A loop of links names no file; the
// check says so, with the system's reason, rather than send the write to the
// file itself as one of several names.
TEST(Nachbardatei, ADanglingLinkLeadsTheWriteToTheFileItNames)
{
    Verdil::Testhilfe::Ordner ordner;
    std::filesystem::create_directory(ordner.Unter("unter"));
    struct Fall {
        char const* name;
        std::vector<std::pair<char const*, std::string>> verweise; // link, what it holds; the first is the target
        char const* datei;                                          // the file the write makes
    } const faelle[] = {
        {"a relative link", {{"relativ", "fehlt-relativ"}}, "fehlt-relativ"},
        {"an absolute link", {{"absolut", ordner.Unter("fehlt-absolut")}}, "fehlt-absolut"},
        {"a link into a folder", {{"hinein", "unter/fehlt"}}, "unter/fehlt"},
        {"a link from a folder", {{"unter/hinaus", "../fehlt-hinaus"}}, "fehlt-hinaus"},
        {"two links", {{"erster", "zweiter"}, {"zweiter", "unter/fehlt-zweiter"}}, "unter/fehlt-zweiter"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        for (auto const& [verweis, inhalt] : f.verweise)
            std::filesystem::create_symlink(inhalt, ordner.Unter(verweis));
        std::string const ziel = ordner.Unter(f.verweise.front().first);
        std::string const datei = ordner.Unter(f.datei);
        EXPECT_EQ(Verdil::Plattform::PruefeZiel(ziel), Verdil::Plattform::Zielart::kFrei);
        EXPECT_EQ(std::filesystem::weakly_canonical(Verdil::Plattform::GibZieldatei(ziel)),
                  std::filesystem::weakly_canonical(datei));
        std::string pfad;
        int const fd = Verdil::Plattform::ErzeugeNachbardatei(ziel, pfad, true);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        EXPECT_EQ(std::filesystem::weakly_canonical(std::filesystem::path(pfad).parent_path()),
                  std::filesystem::weakly_canonical(std::filesystem::path(datei).parent_path()));
        ASSERT_EQ(::write(fd, "neu", 3), 3);
        ::close(fd);
        std::error_code fehler;
        ASSERT_TRUE(Verdil::Plattform::ErsetzeZiel(pfad, ziel, fehler)) << fehler.message();
        for (auto const& eintrag : f.verweise)
            EXPECT_TRUE(std::filesystem::is_symlink(ordner.Unter(eintrag.first))) << eintrag.first;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(datei)));
        EXPECT_EQ(Inhalt(ziel), "neu");
        EXPECT_FALSE(std::filesystem::exists(pfad));
    }

    std::string const schleife = ordner.Unter("schleife");
    std::filesystem::create_symlink("schleife", schleife);
    EXPECT_EQ(Verdil::Plattform::GibZieldatei(schleife), schleife);
    errno = 0;
    EXPECT_EQ(Verdil::Plattform::PruefeZiel(schleife), Verdil::Plattform::Zielart::kUnerreichbar);
    EXPECT_EQ(errno, ELOOP);
}
