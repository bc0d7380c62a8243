// Temporary files: where they are made, their mode, and that they are used only
// through the descriptor they were made with.

#include "platform/TempDatei.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

using Verdil::Plattform::GibTempVerzeichnis;
using Verdil::Plattform::TempDatei;

namespace {

// Sets TMPDIR for one test and restores it afterwards.
class TmpVerzeichnis {
public:
    // Takes null to mean that TMPDIR is to be unset, which differs from an empty text. The old
    // value is copied before the change, because the pointer from getenv may no longer be valid
    // after setenv or unsetenv.
    explicit TmpVerzeichnis(char const* wert)
    {
        char const* alt = std::getenv("TMPDIR");
        m_bHatte = alt != nullptr;
        if (m_bHatte)
            m_strAlt = alt;
        if (wert != nullptr)
            ::setenv("TMPDIR", wert, 1);
        else
            ::unsetenv("TMPDIR");
    }
    // Runs also when an ASSERT leaves the test early, so later tests find TMPDIR as it was.
    ~TmpVerzeichnis()
    {
        if (m_bHatte)
            ::setenv("TMPDIR", m_strAlt.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    // Tells an unset TMPDIR from one that was set but empty; m_strAlt is empty in both cases.
    bool m_bHatte = false;
    std::string m_strAlt;
};

} // namespace

TEST(TempDatei, DirectoryComesFromTmpdirOrIsTmp)
{
    {
        TmpVerzeichnis tmp(nullptr);
        EXPECT_EQ(GibTempVerzeichnis(), "/tmp");
    }
    {
        TmpVerzeichnis tmp("");
        EXPECT_EQ(GibTempVerzeichnis(), "/tmp");
    }
    {
        // The slash at the end is cut off, so that a file name can be joined on without doubling
        // it.
        TmpVerzeichnis tmp("/var/tmp/");
        EXPECT_EQ(GibTempVerzeichnis(), "/var/tmp");
    }
}

TEST(TempDatei, IsMadeWithThePrefixAndMode0600AndRemovedAtTheEnd)
{
    // The TMPDIR setting is declared after the folder and therefore ends before it, so TMPDIR does
    // not name a folder that is already gone.
    Verdil::Testhilfe::Ordner ordner; // of this run alone: other runs may test at the same time
    std::filesystem::path const verzeichnis = ordner.Pfad();
    TmpVerzeichnis tmp(verzeichnis.c_str());
    std::string pfad;
    {
        TempDatei datei("_Fobj_");
        pfad = datei.GibPfad();
        EXPECT_EQ(std::filesystem::path(pfad).parent_path(), verzeichnis);
        EXPECT_EQ(std::filesystem::path(pfad).filename().string().rfind("_Fobj_", 0), 0u);
        // Six characters of the prefix "_Fobj_" and six more that make the name unique, which is
        // why a second file with the same prefix gets another path below.
        EXPECT_EQ(std::filesystem::path(pfad).filename().string().size(), 6u + 6u);
        struct stat info {};
        // Asks through the descriptor and not by name, so the mode and size are those of the file
        // that was really made.
        ASSERT_EQ(::fstat(datei.GibDeskriptor(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(info.st_size, 0);
        EXPECT_TRUE(std::filesystem::exists(pfad));

        TempDatei zweite("_Fobj_");
        EXPECT_NE(zweite.GibPfad(), pfad);
    }
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

TEST(TempDatei, StreamsUseTheKeptDescriptor)
{
    TempDatei datei("tmp");
    // Closing this stream must not close the descriptor kept by datei, since further streams are
    // opened on it below.
    std::FILE* schreiben = datei.OeffneStrom("w+b");
    ASSERT_NE(schreiben, nullptr);
    std::fputs("Seite 1", schreiben);
    std::fclose(schreiben);

    // Even with the name gone (or replaced by another file), the data is reached.
    datei.EntferneName();
    // GibPfad still gives the old path after the name is removed; only the entry in the directory
    // is gone.
    EXPECT_FALSE(std::filesystem::exists(datei.GibPfad()));
    std::FILE* lesen = datei.OeffneStrom("rb");
    ASSERT_NE(lesen, nullptr);
    // Filled with zeros and read one byte short of its size, so the text always ends in a zero for
    // the comparison. The 7 bytes also show that reading starts at the beginning and not where
    // writing stopped.
    char puffer[16] = {};
    EXPECT_EQ(std::fread(puffer, 1, sizeof puffer - 1, lesen), 7u);
    EXPECT_STREQ(puffer, "Seite 1");
    std::fclose(lesen);

    // A writing stream empties the file first.
    std::FILE* leeren = datei.OeffneStrom("w+b");
    ASSERT_NE(leeren, nullptr);
    std::fclose(leeren);
    struct stat info {};
    ASSERT_EQ(::fstat(datei.GibDeskriptor(), &info), 0);
    EXPECT_EQ(info.st_size, 0);
}

TEST(TempDatei, MovedFileIsRemovedOnce)
{
    std::string pfad;
    {
        TempDatei erste("tmp");
        pfad = erste.GibPfad();
        // The move hands over path and descriptor and leaves erste with descriptor -1, so its
        // streams are null. Both objects end at the brace below, and only zweite has a file to
        // remove.
        TempDatei zweite(std::move(erste));
        EXPECT_EQ(zweite.GibPfad(), pfad);
        EXPECT_EQ(erste.GibDeskriptor(), -1);
        EXPECT_EQ(erste.OeffneStrom("rb"), nullptr);
    }
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

TEST(TempDatei, MissingDirectoryThrows)
{
    TmpVerzeichnis tmp("/nicht/vorhandenes/verzeichnis");
    // The constructor cannot make a file in a directory that does not exist and throws; it does
    // not switch to another place.
    EXPECT_THROW(TempDatei("tmp"), std::system_error);
}
