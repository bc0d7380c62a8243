// The registry file's content: hives, default and named values, comments, keys
// and values given twice, many keys, removal of key trees, atomic rewriting, the
// files that are read (regular and bounded), and the kernel's own values beside
// the COM keys.

#include "platform/Registrierungsdatei.h"
#include "platform/Registry.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <fstream>
#include <sstream>
#include <thread>

namespace Verdil {
namespace {

using Plattform::Registrierungsdatei;
using Testhilfe::Ordner;
using Testhilfe::Variable;

// Folds the result flag and the out parameter of LiesWert into one string, so that a table of
// expectations can be checked with a single EXPECT_EQ. The mark "<fehlt>" keeps a missing value
// apart from one that is there but empty.
std::string Registrywert(Registrierungsdatei const& datei, std::string const& schluessel,
                         std::string const& name)
{
    std::string wert;
    return datei.LiesWert(schluessel, name, wert) ? wert : "<fehlt>";
}

// Reads the raw bytes, so that line ends count in a comparison. A file that cannot be opened gives
// an empty text and no error, so a comparison with a non-empty text still notices it.
std::string Dateiinhalt(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream text;
    text << ein.rdbuf();
    return text.str();
}

TEST(Registrierungsdatei, KeysWithoutAHiveLieUnderTheCurrentUserAndCaseNeverMatters)
{
    // The first key names no hive and must be found both bare and under HKCU. The second is
    // written with the long hive name and asked for with the short one. The row with a doubled and
    // a trailing backslash shows that empty path parts do not count.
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
    // The text names only the CLSID key below this one, yet the parent counts as existing and as
    // having a subkey. "HKCR\VerdilCOM", checked last, is merely the beginning of a key name and
    // no path of its own, so it does not exist.
    EXPECT_TRUE(datei.HatUnterschluessel("HKCR\\verdilcom.VerdilCOM.1"));
    EXPECT_FALSE(datei.HatUnterschluessel("HKCR\\VerdilCOM.VerdilCOM.1\\CLSID"));
    EXPECT_FALSE(datei.HatSchluessel("HKCR\\VerdilCOM"));
}

TEST(Registrierungsdatei, RewritingKeepsCommentsSpellingAndTheFirstOfTwice)
{
    // Reading drops what belongs nowhere: "waise" stands before the first key, "kaputt" has no
    // equals sign, "[]" and a path with a blank part are no keys, and their values go with them.
    // The second Config loses to the first, and the repeated key in other spelling adds its
    // SchemaDB to the first one. Comments stay, and CRLF becomes LF.
    Registrierungsdatei datei = Registrierungsdatei::AusText(
        "; vom Installateur\r\nwaise=ohne Schluessel\n[Software\\Tevo\\Verdil]\r\n# Pfad\r\n"
        "Config= /mit Leerzeichen \r\nConfig=zweiter\n  \n[software\\tevo\\VERDIL]\nSchemaDB=/db\nkaputt\n"
        "[]\nverloren=1\n[\\ \\blank]\nauch=verloren\n");
    // Blanks around the text after the equals sign belong to the value; only the carriage return
    // of the line end is cut off.
    EXPECT_EQ(Registrywert(datei, "Software\\Tevo\\Verdil", "Config"), " /mit Leerzeichen ");
    EXPECT_EQ(
        datei.AlsText(),
        "; vom Installateur\n[Software\\Tevo\\Verdil]\n# Pfad\nConfig= /mit Leerzeichen \nSchemaDB=/db\n");
    // The three calls spell key and name differently but reach one key. It is appended once, in
    // the spelling of the first call, and the third call replaces "Apartment" by "Both" while the
    // name stays "ThreadingModel" as first written.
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
    // Each row would read back as something else if it were written. An equals sign in the name
    // would move the split, a leading semicolon, hash or bracket would make a comment or a key
    // line, "@" is the mark of the default value, and a line break would end the line early.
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
    // All rows ran on the same object, so an empty text here also shows that a refused value does
    // not leave its key "K" behind.
    EXPECT_EQ(datei.AlsText(), "");
    EXPECT_FALSE(datei.LegeSchluesselAn(""));
}

TEST(Registrierungsdatei, RemovingAKeyTakesEverythingBelowIt)
{
    // {A} has a subkey and {AB} begins with the same characters, so the removal has to compare
    // whole path parts and not just the beginning of the text.
    Registrierungsdatei datei = Registrierungsdatei::AusText(
        "[HKCR\\CLSID]\n[HKCR\\CLSID\\{A}]\n@=A\n[HKCR\\CLSID\\{A}\\InprocServer32]\n@=/lib/a.so\n"
        "[HKCR\\CLSID\\{AB}]\n@=AB\n[Software\\Tevo\\Verdil]\nConfig=/opt\n");
    // Removing the default value leaves the key itself in place, which is why the key can still be
    // removed two lines on. The repeated calls return false because there is nothing left to
    // remove.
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
    // None of the directories below the test folder exists yet, so Schreibe has to make the whole
    // path. A newly made file gets mode 0600; the mask 0777 cuts the file type bits off st_mode
    // before the comparison.
    ASSERT_TRUE(datei.Schreibe(pfad));
    EXPECT_EQ(Dateiinhalt(pfad), "[Software\\Tevo\\Verdil]\nConfig=/opt/verdil\n");
    struct stat info {};
    ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::chmod(pfad.c_str(), 0644);
    // Aendere reads the file, hands its content to the function and writes it back when that
    // returns true. The mode was changed to 0644 before, and the replaced file must keep it
    // instead of falling back to the 0600 of a new one.
    ASSERT_TRUE(Registrierungsdatei::Aendere(pfad, [](Registrierungsdatei& inhalt) {
        return inhalt.SetzeWert("HKCR\\VerdilCOM.VerdilCOM", "", "VerdilCOM.VerdilCOM");
    }));
    ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    // A change that gives up writes nothing.
    EXPECT_FALSE(Registrierungsdatei::Aendere(pfad, [](Registrierungsdatei& inhalt) {
        // This removal touches only the content in memory. Since the function then returns false,
        // the file still holds both keys afterwards.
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
    // A directory iterator gives its entries in no fixed order, so the names are sorted before
    // they are compared with the expected list.
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{"registry", "registry.lock"}));
    // A file that cannot be replaced is reported.
    EXPECT_FALSE(datei.Schreibe(ordner.Unter("neu")));
}

TEST(Registrierungsdatei, ChangesOfSeveralWritersAreAllKept)
{
    // Each change is a read, a modification and a write of the whole file. If two of them
    // overlapped, the later write would drop the value the other had just added, so all 40 values
    // (K0 to K3 with W0 to W9 each) survive only when the changes run one after another.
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
    // All writers must have ended before the file is read. The threads also use pfad by reference,
    // so they may not outlive this function.
    for (std::thread& s : schreiber)
        s.join();
    Registrierungsdatei datei = Registrierungsdatei::Lies(pfad);
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Registrywert(datei, "K" + std::to_string(t), "W" + std::to_string(i)), "x");
}

// A key given twice reads as one, its first values counting, and is marked
// ambiguous, as is a key that names a value twice; rewriting leaves one of each.
TEST(Registrierungsdatei, AKeyOrValueGivenTwiceIsAmbiguous)
{
    // The InprocServer32 key of {A} comes twice, in different hive spelling and case. Its path
    // stays "/tmp/fremd.so" from the first copy, while ThreadingModel, which only the second copy
    // names, is added. {B} is given once but has two default values.
    Registrierungsdatei datei = Registrierungsdatei::AusText(
        "[HKCR\\CLSID\\{A}\\InprocServer32]\n@=/tmp/fremd.so\n[HKCR\\CLSID\\{B}]\n@=B\n@=zweites B\n"
        "[HKEY_CLASSES_ROOT\\clsid\\{a}\\inprocserver32]\n@=/lib/a.so\nThreadingModel=Apartment\n"
        "[HKCR\\CLSID\\{C}]\n@=C\n"
        // The second copy names only values the first does not.
        "[HKCR\\CLSID\\{E}]\n@=E\n[HKCR\\CLSID\\{E}]\nThreadingModel=Both\n");
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{A}\\InprocServer32", ""), "/tmp/fremd.so");
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{A}\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{B}", ""), "B");
    EXPECT_TRUE(datei.IstMehrdeutig("hkcr\\CLSID\\{A}\\InprocServer32"));
    EXPECT_TRUE(datei.IstMehrdeutig("HKCR\\CLSID\\{B}"));
    EXPECT_FALSE(datei.IstMehrdeutig("HKCR\\CLSID\\{C}"));
    // No value of {E} is given twice, so the repeated key line alone is enough for the mark.
    EXPECT_TRUE(datei.IstMehrdeutig("HKCR\\CLSID\\{E}"));
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{E}", "ThreadingModel"), "Both");
    // {A} exists only as the parent of its subkey, and {D} not at all; neither inherits a mark or
    // counts as ambiguous.
    EXPECT_FALSE(datei.IstMehrdeutig("HKCR\\CLSID\\{A}"));
    EXPECT_FALSE(datei.IstMehrdeutig("HKCR\\CLSID\\{D}"));
    // The mark describes the text that was read. The rewritten text has one key and one value of
    // each, so reading it again finds nothing ambiguous.
    Registrierungsdatei const wieder = Registrierungsdatei::AusText(datei.AlsText());
    EXPECT_FALSE(wieder.IstMehrdeutig("HKCR\\CLSID\\{A}\\InprocServer32"));
    EXPECT_FALSE(wieder.IstMehrdeutig("HKCR\\CLSID\\{B}"));
}

// Many keys and values read, are found and change as a few do; removing keys and
// values keeps the others found.
TEST(Registrierungsdatei, ManyKeysAndValuesAreAllFound)
{
    // Each key holds a default value and one value named after i modulo 7. For 4711 that is W0,
    // since 4711 is 7 times 673, and for 4712 it is W1, which is asked for after the removals
    // below.
    constexpr int kAnzahl = 50000;
    std::string text;
    for (int i = 0; i < kAnzahl; ++i)
        text += "[HKCR\\CLSID\\{" + std::to_string(i) + "}]\n@=K" + std::to_string(i) + "\nW" +
            std::to_string(i % 7) + "=" + std::to_string(i) + "\n";
    Registrierungsdatei datei = Registrierungsdatei::AusText(text);
    for (int i : {0, 1, 4711, kAnzahl - 1}) {
        std::string const schluessel = "hkcr\\clsid\\{" + std::to_string(i) + "}";
        EXPECT_EQ(Registrywert(datei, schluessel, ""), "K" + std::to_string(i));
        EXPECT_EQ(Registrywert(datei, schluessel, "w" + std::to_string(i % 7)), std::to_string(i));
        EXPECT_FALSE(datei.IstMehrdeutig(schluessel));
    }
    // One key and one value are taken out of the middle and a new value is added next to the gap.
    // The neighbours 4713 and the last key 49999 must then still give their own values, not those
    // of a key beside them.
    EXPECT_TRUE(datei.LoescheSchluessel("HKCR\\CLSID\\{4711}"));
    EXPECT_TRUE(datei.LoescheWert("HKCR\\CLSID\\{4712}", ""));
    EXPECT_TRUE(datei.SetzeWert("HKCR\\CLSID\\{4712}", "Neu", "n"));
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{4711}", ""), "<fehlt>");
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{4712}", ""), "<fehlt>");
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{4712}", "W1"), "4712");
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{4712}", "neu"), "n");
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{4713}", ""), "K4713");
    EXPECT_EQ(Registrywert(datei, "HKCR\\CLSID\\{49999}", ""), "K49999");
}

// Only a regular file of bounded size is read: a named pipe in its place (which
// no one writes), a device, a directory and a file beyond the bound are refused
// at once, and a change leaves them as they are. A missing file is empty.
TEST(Registrierungsdatei, OnlyARegularFileOfBoundedSizeIsRead)
{
    Ordner ordner;
    Registrierungsdatei inhalt;
    EXPECT_EQ(Registrierungsdatei::Lies(ordner.Unter("fehlt"), inhalt), Registrierungsdatei::Lesefehler::keiner);
    EXPECT_EQ(inhalt.AlsText(), "");

    std::string const rohr = ordner.Unter("rohr");
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    // Opening a named pipe for reading normally waits until a writer opens it. The read therefore
    // runs in its own thread with a limit of ten seconds, so that a waiting reader shows up as a
    // failure and does not hang the run.
    auto lesen = std::async(std::launch::async, [&] {
        Registrierungsdatei ergebnis;
        return Registrierungsdatei::Lies(rohr, ergebnis);
    });
    bool const fertig = lesen.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!fertig) {
        // Gives the waiting reader a writer and its end, so that the test ends.
        int const schreiber = ::open(rohr.c_str(), O_WRONLY | O_NONBLOCK);
        // Opening the writing end without blocking fails when no one has the pipe open for
        // reading, so there may be no descriptor to close. Without this release lesen.get() would
        // wait forever.
        if (schreiber >= 0)
            ::close(schreiber);
    }
    EXPECT_TRUE(fertig) << "reading a named pipe waits for a writer";
    EXPECT_EQ(lesen.get(), Registrierungsdatei::Lesefehler::keineRegulaereDatei);

    // The link is followed, and what counts is its target, a character device. The directory in
    // the next check is refused with the same reason.
    std::string const geraet = ordner.Unter("geraet");
    ASSERT_EQ(::symlink("/dev/null", geraet.c_str()), 0);
    EXPECT_EQ(Registrierungsdatei::Lies(geraet, inhalt), Registrierungsdatei::Lesefehler::keineRegulaereDatei);
    EXPECT_EQ(Registrierungsdatei::Lies(ordner.Pfad(), inhalt), Registrierungsdatei::Lesefehler::keineRegulaereDatei);

    std::string const gross = ordner.Schreibe("gross", "[Software\\Tevo\\Verdil]\nConfig=/opt\n");
    // Truncating to a greater length fills the file up with zero bytes. At exactly the bound it is
    // still read, and the value before the zeros is found; one byte more gives zuGross.
    ASSERT_EQ(::truncate(gross.c_str(), static_cast<off_t>(Registrierungsdatei::kGroessteDatei)), 0);
    EXPECT_EQ(Registrierungsdatei::Lies(gross, inhalt), Registrierungsdatei::Lesefehler::keiner);
    EXPECT_EQ(Registrywert(inhalt, "Software\\Tevo\\Verdil", "Config"), "/opt");
    ASSERT_EQ(::truncate(gross.c_str(), static_cast<off_t>(Registrierungsdatei::kGroessteDatei + 1)), 0);
    EXPECT_EQ(Registrierungsdatei::Lies(gross, inhalt), Registrierungsdatei::Lesefehler::zuGross);
    // The read before this one had filled inhalt, so a refused read must empty it and not leave
    // the old content standing.
    EXPECT_EQ(inhalt.AlsText(), "");

    for (std::string const& pfad : {rohr, geraet, gross}) {
        // Starts as keiner, so that the check below proves that Aendere has set a reason.
        Registrierungsdatei::Lesefehler grund = Registrierungsdatei::Lesefehler::keiner;
        EXPECT_FALSE(Registrierungsdatei::Aendere(
            pfad, [](Registrierungsdatei& d) { return d.SetzeWert("K", "a", "1"); }, &grund))
            << pfad;
        EXPECT_NE(grund, Registrierungsdatei::Lesefehler::keiner) << pfad;
    }
    struct stat info {};
    // lstat looks at the entry itself and does not follow the link. A change that wrote a new file
    // in place of the old one would have turned the pipe and the link into regular files and
    // altered the size of the big one.
    ASSERT_EQ(::lstat(rohr.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::lstat(geraet.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::stat(gross.c_str(), &info), 0);
    EXPECT_EQ(static_cast<std::uint64_t>(info.st_size), Registrierungsdatei::kGroessteDatei + 1);
}

TEST(Registrierungsdatei, TheKernelsValuesAndTheComKeysLiveSideBySide)
{
    Ordner ordner;
    Variable xdg("XDG_CONFIG_HOME", ordner.Pfad());
    // The last key has the same path as the kernel's own, but under HKCR. Its value "falsch" would
    // come to light if the hive were ignored in reading, and the key would vanish if it were
    // ignored in removing.
    ordner.Schreibe(
        "Tevo/Verdil/registry",
        "[Software\\Tevo\\Verdil]\nConfig=/opt/verdil\n[HKCR\\CLSID\\{A}\\InprocServer32]\n@=/lib/a.so\n"
        "[HKCR\\Software\\Tevo\\Verdil]\nConfig=falsch\n@=falsch\n");
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", "Config"), "/opt/verdil");
    // The default value is no value of the kernel's.
    EXPECT_EQ(Plattform::LiesRegistrierungswert("Software\\Tevo\\Verdil", ""), "");
    ASSERT_TRUE(Plattform::SchreibeRegistrierungswert("Software\\Tevo\\Verdil", "SchemaDB", "/db"));
    // Takes the kernel's key with both values, the Config read from the file and the SchemaDB just
    // written. What remains are the two HKCR keys, unchanged and in their old order.
    EXPECT_TRUE(Plattform::LoescheRegistrierungsschluessel("Software\\Tevo\\Verdil"));
    EXPECT_EQ(
        Dateiinhalt(Plattform::GibRegistrierungsdatei()),
        "[HKCR\\CLSID\\{A}\\InprocServer32]\n@=/lib/a.so\n[HKCR\\Software\\Tevo\\Verdil]\nConfig=falsch\n"
        "@=falsch\n");
}

} // namespace
} // namespace Verdil
