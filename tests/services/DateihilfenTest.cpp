// File tests, the kernel directory and temporary files.
#include "Ausnahmen.h"
#include "Dateihilfen.h"
#include "Text.h"
#include "platform/TempDatei.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace Verdil;
namespace fs = std::filesystem;

namespace {

// A fresh directory with an empty file and a file of five bytes.
class Dateihilfen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run side by side out of each other's directory.
        // Tests within one process reuse the same name one after another, which works because
        // TearDown removes the whole tree.
        verzeichnis = fs::temp_directory_path() / ("dateihilfen_" + std::to_string(::getpid()));
        fs::create_directories(verzeichnis);
        std::ofstream(verzeichnis / "leer").close();
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the five bytes are in the file before a test asks for its length.
        std::ofstream(verzeichnis / "fuenf") << "12345";
    }
    void TearDown() override { fs::remove_all(verzeichnis); }

    Text Pfad(char const* name) const { return Text((verzeichnis / name).string()); }

    fs::path verzeichnis;
};

} // namespace

TEST_F(Dateihilfen, FileExistsForFilesAndDirectories)
{
    EXPECT_TRUE(file_exists(Pfad("leer")));
    EXPECT_TRUE(file_exists(Text(verzeichnis.string())));
    EXPECT_FALSE(file_exists(Pfad("fehlt")));
    EXPECT_FALSE(file_exists(Text("")));
}

TEST_F(Dateihilfen, FileLengthGivesTheSizeOrZero)
{
    // 99 is neither of the expected sizes, so the checks below can only hold if the call writes
    // its result.
    uint64_t laenge = 99;
    EXPECT_TRUE(file_length(Pfad("fuenf"), laenge));
    EXPECT_EQ(laenge, 5u);
    EXPECT_TRUE(file_length(Pfad("leer"), laenge));
    EXPECT_EQ(laenge, 0u);
    // Set again because the empty file left 0 here; otherwise the zero expected after the failed
    // call would prove nothing.
    laenge = 99;
    EXPECT_FALSE(file_length(Pfad("fehlt"), laenge));
    EXPECT_EQ(laenge, 0u);
}

TEST_F(Dateihilfen, IsDirectoryDropsOneTrailingBackslash)
{
    std::string const v = verzeichnis.string();
    EXPECT_TRUE(is_directory(Text(v)));
    EXPECT_TRUE(is_directory(Text(v + "\\")));
    EXPECT_TRUE(is_directory(Text(v + "/")));
    // This literal is two backslashes. Dropping one still leaves a name ending in a backslash,
    // which is an ordinary character in a POSIX file name, so no such directory exists.
    EXPECT_FALSE(is_directory(Text(v + "\\\\")));
    EXPECT_FALSE(is_directory(Pfad("leer")));
    EXPECT_FALSE(is_directory(Pfad("fehlt")));
    EXPECT_FALSE(is_directory(Text("")));
}

TEST(Kernverzeichnis, IsTheDirectoryOfTheKernelLibrary)
{
    std::string const verzeichnis = basename().AlsString();
    ASSERT_FALSE(verzeichnis.empty());
    EXPECT_NE(verzeichnis.back(), '/');
    EXPECT_TRUE(fs::exists(fs::path(verzeichnis) / "libVerdilKern1132.so"));
    EXPECT_EQ(std::string(g_szKernVerzeichnis), verzeichnis);
}

TEST(TempDateiname, CreatesAPrivateOpenFileUnderThePrefix)
{
    std::unique_ptr<Plattform::TempDatei> datei;
    std::string const name = getTempFileName(Text("_Fobj_"), datei).AlsString();
    ASSERT_TRUE(datei);
    EXPECT_EQ(name, datei->GibPfad());
    EXPECT_EQ(fs::path(name).parent_path(), fs::path(Plattform::GibTempVerzeichnis()));
    // A search from the back limited to position 0 can only match at the start, so this checks the
    // prefix.
    EXPECT_EQ(fs::path(name).filename().string().rfind("_Fobj_", 0), 0u);

    struct stat status {};
    ASSERT_EQ(::stat(name.c_str(), &status), 0);
    // The mask strips the file type bits; 0600 means that only the owner may read and write.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_size, 0);

    // The file is used through the descriptor kept open, not by its name.
    std::FILE* strom = datei->OeffneStrom("w+");
    ASSERT_NE(strom, nullptr);
    std::fputs("abc", strom);
    // Closing flushes the three bytes, so the length is asked for only afterwards. It must not
    // remove the file, which is still found by name.
    std::fclose(strom);
    uint64_t laenge = 0;
    EXPECT_TRUE(file_length(Text(name), laenge));
    EXPECT_EQ(laenge, 3u);

    // Destroying the object is what deletes the file.
    datei.reset();
    EXPECT_FALSE(fs::exists(name));
}

TEST(TempDateiname, TwoFilesGetDifferentNames)
{
    // Both objects live past the comparison, so the two files exist at the same time.
    std::unique_ptr<Plattform::TempDatei> a;
    std::unique_ptr<Plattform::TempDatei> b;
    EXPECT_NE(getTempFileName(Text("VikKomm"), a).AlsString(),
              getTempFileName(Text("VikKomm"), b).AlsString());
}

TEST(TempDateiname, RefusesAPrefixWithADirectory)
{
    std::unique_ptr<Plattform::TempDatei> datei;
    EXPECT_THROW(getTempFileName(Text("../tmp"), datei), FehlerOeffnen);
    EXPECT_FALSE(datei);
}

TEST(TempDateiname, MissingTemporaryDirectoryGivesTheEmptyName)
{
    char const* alt = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string const vorher = alt != nullptr ? alt : "";
    ::setenv("TMPDIR", "/nicht/vorhanden/verdil", 1);
    std::unique_ptr<Plattform::TempDatei> datei;
    Text const name = getTempFileName(Text("tmp"), datei);
    // Restored before the checks, since later tests in this process read the same variable. One
    // that was unset is removed again, not left as an empty string.
    if (alt != nullptr)
        ::setenv("TMPDIR", vorher.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_EQ(name.size(), 0u);
    EXPECT_FALSE(datei);
}
