// Packing and unpacking of data files by Metadaten: gzip files decompressed by
// content, tar archives tested, unpacked into a directory of their own and never
// beyond it, datasets packed with their foreign-data files, and temporary
// directories that go with the object that made them.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Fortschrittswaechter.h"
#include "Metadaten.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/MetadatenZugriff.h"
#include "support/Mithoerer.h"
#include "support/Ordner.h"
#include "support/Tarbau.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Verdil {

namespace {

namespace fs = std::filesystem;
using Testhilfe::Ordner;
using Testhilfe::Tararchiv;
using Testhilfe::Tareintrag;
using Testhilfe::Variable;
using VerdilTest::Halter;
using P = MetadatenZugriff;

// Binary mode keeps line ends and zero bytes as they are, which the archive comparisons need. A
// file that cannot be opened gives an empty string, not an error.
std::string Dateiinhalt(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

// Gives the path back so that a call can stand directly as an argument. The folder has to exist
// already, since gzopen creates only the file.
std::string Gzip(std::string const& pfad, std::string const& inhalt)
{
    gzFile aus = ::gzopen(pfad.c_str(), "wb");
    ::gzwrite(aus, inhalt.data(), static_cast<unsigned>(inhalt.size()));
    ::gzclose(aus);
    return pfad;
}

// Every path below the folder, relative, sorted.
std::vector<std::string> Baum(std::string const& wurzel)
{
    // The error code turns a root that does not exist into an empty list instead of an exception.
    std::vector<std::string> pfade;
    std::error_code fehler;
    for (auto const& e : fs::recursive_directory_iterator(wurzel, fehler))
        pfade.push_back(fs::relative(e.path(), wurzel).string());
    // Directory order is not defined, and the tests compare whole lists.
    std::sort(pfade.begin(), pfade.end());
    return pfade;
}

// FehlerLesen 0xA0499009 whose message begins so.
template <class F>
void ErwarteLesefehler(F&& aufruf, std::string const& anfang)
{
    VerdilTest::Gefangen const g = VerdilTest::Fange<FehlerLesen>(aufruf);
    EXPECT_EQ(g.code, 0xA0499009u);
    // Searching backwards from position 0 can only match at the start, so this is a test for the
    // prefix. The rest of the message stays free.
    EXPECT_EQ(g.text.rfind(anfang, 0), 0u) << g.text;
    EXPECT_EQ(g.schwere, mt_fehler);
}

// Every test runs with its own temporary directory, so that the directories the
// object makes can be seen and counted.
class MetadatenArchiv : public MitMithoerer {
protected:
    void SetUp() override
    {
        MitMithoerer::SetUp();
        // Has to exist before a Metadaten object makes its first directory, because TMPDIR points
        // here.
        fs::create_directories(tmp);
        meta.reset(Metadaten::Erzeuge());
    }
    void TearDown() override
    {
        // Released before the base fixture is taken down, in the reverse order of SetUp.
        meta.reset();
        MitMithoerer::TearDown();
    }

    // Looks for a part of the text in all messages collected since the test began, not just in the
    // latest one.
    bool Gemeldet(std::string const& teil) const
    {
        for (auto const& m : hoerer->meldungen)
            if (m.text.find(teil) != std::string::npos)
                return true;
        return false;
    }
    // An archive as Verpacke makes it: the data file at the top, foreign data in "daten".
    std::string Paket(std::string const& name) const
    {
        // An entry is name, type, content and link target. The types are those of the tar format:
        // '0' a file, '1' a hard link, '2' a symbolic link, '3' a character device and '5' a
        // directory.
        return ordner.Schreibe(name, Tararchiv({{"x.xml", '0', "<a/>", ""},
                                                {"daten", '5', "", ""},
                                                {"daten/plan.pdf", '0', "PDF", ""}}));
    }

    // The order of these members matters: tmp is built from ordner and tmpdir from tmp. They are
    // destroyed in reverse, so the folder is the last to go.
    Ordner ordner;
    std::string const tmp = ordner.Unter("tmp");
    Variable tmpdir{"TMPDIR", tmp};
    Halter<Metadaten> meta;
};

TEST_F(MetadatenArchiv, PruefeZip_JudgesTheContentNotTheName)
{
    struct Fall {
        char const* name;
        bool gzip;
    };
    for (Fall f : {Fall{"a.xml.gz", true}, Fall{"ohne_endung", true}, Fall{"falsch.gz", false}}) {
        SCOPED_TRACE(f.name);
        std::string const pfad = ordner.Unter(f.name);
        if (f.gzip)
            Gzip(pfad, "<a/>");
        else
            ordner.Schreibe(f.name, "<a/>");
        // Each case needs an object of its own, because the answer is kept once it has been given.
        Halter<Metadaten> m(Metadaten::Erzeuge());
        m->SetzeDateiname(Text(pfad));
        EXPECT_EQ(m->IstKomprimiert(), f.gzip);
    }
    Halter<Metadaten> fehlt(Metadaten::Erzeuge());
    fehlt->SetzeDateiname(Text(ordner.Unter("gibt_es_nicht")));
    EXPECT_FALSE(fehlt->IstKomprimiert());
}

TEST_F(MetadatenArchiv, PruefeZip_KeepsItsFirstAnswer)
{
    std::string const pfad = Gzip(ordner.Unter("a.gz"), "x");
    EXPECT_TRUE(P::PruefeZip(*meta, pfad));
    // With the file gone, the second answer can only come from the object itself.
    fs::remove(pfad);
    EXPECT_TRUE(P::PruefeZip(*meta, pfad));
}

// ".gz" is dropped and ".tgz" becomes ".tar", both in any case of letters. If nothing usable is
// left of the name, a substitute is taken: ".gz" and "..gz" become "ugz", ".tgz" becomes
// "utgz.tar". A name without such an ending, like "roh", is kept, since the content decides about
// decompressing.
TEST_F(MetadatenArchiv, Dekomprimiere_NamesTheCopyWithoutItsEnding)
{
    struct Fall {
        char const* quelle;
        char const* ziel;
    };
    for (Fall f : {Fall{"daten.xml.gz", "daten.xml"}, Fall{"DATEN.XML.GZ", "DATEN.XML"}, Fall{".gz", "ugz"},
                   Fall{"paket.tgz", "paket.tar"}, Fall{"PAKET.TGZ", "PAKET.tar"}, Fall{".tgz", "utgz.tar"},
                   Fall{"..gz", "ugz"}, Fall{"roh", "roh"}}) {
        SCOPED_TRACE(f.quelle);
        std::string const pfad = Gzip(ordner.Unter(f.quelle), std::string("Inhalt von ") + f.quelle);
        Halter<Metadaten> m(Metadaten::Erzeuge());
        std::string const kopie = P::Dekomprimiere(*m, pfad);
        EXPECT_EQ(fs::path(kopie).filename().string(), f.ziel);
        // The copy lies two levels down: tmp, then a directory whose name starts with tmpVERDIL,
        // then the file.
        EXPECT_EQ(fs::path(kopie).parent_path().parent_path().string(), tmp);
        EXPECT_EQ(fs::path(kopie).parent_path().filename().string().rfind("tmpVERDIL", 0), 0u);
        EXPECT_EQ(Dateiinhalt(kopie), std::string("Inhalt von ") + f.quelle);
        EXPECT_EQ(m->GibArchivVerzeichnis().AlsString(), fs::path(kopie).parent_path().string() + "/");
        // Made once: the same copy again.
        EXPECT_EQ(P::Dekomprimiere(*m, pfad), kopie);
    }
}

TEST_F(MetadatenArchiv, Dekomprimiere_LeavesAPlainFileAlone)
{
    std::string const pfad = ordner.Schreibe("a.xml", "<a/>");
    EXPECT_EQ(P::Dekomprimiere(*meta, pfad), pfad);
    // A plain file does not even cause a temporary directory to be made.
    EXPECT_TRUE(Baum(tmp).empty());
}

TEST_F(MetadatenArchiv, Dekomprimiere_RefusesCutData_AndLeavesNoPart)
{
    std::string const pfad = Gzip(ordner.Unter("a.xml.gz"), std::string(100000, 'x') + "ende");
    std::string const ganz = Dateiinhalt(pfad);
    // Half of the compressed bytes still begin with a valid gzip header, so the file is accepted
    // as gzip and the fault shows only while reading.
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << ganz.substr(0, ganz.size() / 2);
    ErwarteLesefehler([&] { P::Dekomprimiere(*meta, pfad); }, "Kann Datei nicht dekomprimieren: " + pfad);
    // The temporary directory itself may still be there, since the object is alive; only a partly
    // written copy must not be.
    for (std::string const& p : Baum(tmp))
        EXPECT_EQ(p.find("a.xml"), std::string::npos) << p;
}

class Zaehler : public Fortschrittswaechter {
public:
    void Melde(int wert, eFortTyp typ) override { meldungen.push_back({wert, typ}); }
    std::vector<std::pair<int, eFortTyp>> meldungen;
};

TEST_F(MetadatenArchiv, Komprimiere_WritesGzipAndReportsHundredSteps)
{
    std::string inhalt;
    // Gives 53890 bytes, enough for all hundred steps to be reported. The four bytes of the next
    // test bring no report at all.
    for (int i = 0; i < 5000; ++i)
        inhalt += "Zeile " + std::to_string(i) + "\n";
    std::string const quelle = ordner.Schreibe("a.tar", inhalt);
    auto* zaehler = new Zaehler;
    Fortschrittswaechter* vorher = Umgebung::Registriere(zaehler);
    P::Komprimiere(*meta, quelle, ordner.Unter("a.tar"));
    // The previous watcher is registered again before the counter is destroyed, so the environment
    // does not keep a pointer to a dead object.
    Umgebung::Registriere(vorher);
    // Copied out first, because the list goes with the counter.
    std::vector<std::pair<int, eFortTyp>> const meldungen = zaehler->meldungen;
    zaehler->Vernichte();

    Halter<Metadaten> pruefer(Metadaten::Erzeuge());
    // The target was named "a.tar"; the ending ".gz" is added to it. Another object unpacks the
    // result, so nothing remembered by the first can help.
    EXPECT_EQ(Dateiinhalt(P::Dekomprimiere(*pruefer, ordner.Unter("a.tar.gz"))), inhalt);
    // One start, a hundred steps and one end: index 0 is the start, 1 to 100 are the steps and 101
    // is the end. The step at index 100 therefore carries the value 100.
    ASSERT_EQ(meldungen.size(), 102u);
    EXPECT_EQ(meldungen.front().second, ft_start);
    EXPECT_EQ(meldungen[100], std::make_pair(100, ft_schritt));
    EXPECT_EQ(meldungen.back().second, ft_ende);
}

// An ending that is already there counts in any case of letters, so no second one is added.
TEST_F(MetadatenArchiv, Komprimiere_KeepsAGzEnding_AndStaysQuietForSmallFiles)
{
    std::string const quelle = ordner.Schreibe("klein", "kurz");
    auto* zaehler = new Zaehler;
    Fortschrittswaechter* vorher = Umgebung::Registriere(zaehler);
    P::Komprimiere(*meta, quelle, ordner.Unter("klein.GZ"));
    Umgebung::Registriere(vorher);
    EXPECT_TRUE(zaehler->meldungen.empty());
    zaehler->Vernichte();
    EXPECT_TRUE(fs::exists(ordner.Unter("klein.GZ")));
    EXPECT_FALSE(fs::exists(ordner.Unter("klein.GZ.gz")));
}

// Neither the name nor the compression makes an archive: the content has to list as tar after any
// decompression. "kurz.tar" is cut at 700 bytes, that is after the 512-byte header and 188 bytes
// into the data block. Empty and missing files are no archives either.
TEST_F(MetadatenArchiv, IstArchiv_ListsTarPlainAndCompressed)
{
    struct Fall {
        char const* name;
        std::string inhalt;
        bool gzip;
        bool archiv;
    };
    std::string const tar = Tararchiv({{"x.xml", '0', "<a/>", ""}});
    for (Fall const& f : {Fall{"a.tar", tar, false, true}, Fall{"a.tgz", tar, true, true},
                          Fall{"a.xml", "<?xml version='1.0'?><a/>", false, false},
                          Fall{"a.xml.gz", "<a/>", true, false},
                          Fall{"kurz.tar", tar.substr(0, 700), false, false}, Fall{"leer.tar", "", false, false}}) {
        SCOPED_TRACE(f.name);
        std::string const pfad = f.gzip ? Gzip(ordner.Unter(f.name), f.inhalt) : ordner.Schreibe(f.name, f.inhalt);
        Halter<Metadaten> m(Metadaten::Erzeuge());
        m->SetzeDateiname(Text(pfad));
        EXPECT_EQ(m->IstArchiv(), f.archiv);
    }
    meta->SetzeDateiname(Text(ordner.Unter("fehlt.tar")));
    EXPECT_FALSE(meta->IstArchiv());
}

// The archive is first copied into the archive directory and then unpacked into a folder named
// after it with ".d" added. The data file is found by the archive's name without ".tar", here
// "x.xml".
TEST_F(MetadatenArchiv, Entpacke_GivesTheDataFileInADirectoryOfItsOwn)
{
    std::string const pfad = Paket("x.xml.tar");
    std::string const datei = P::Entpacke(*meta, pfad);
    ASSERT_FALSE(datei.empty());
    EXPECT_EQ(fs::path(datei).filename(), "x.xml");
    EXPECT_EQ(Dateiinhalt(datei), "<a/>");
    EXPECT_EQ(Dateiinhalt(fs::path(datei).parent_path() / "daten" / "plan.pdf"), "PDF");
    // The copy of the archive sits beside the directory, untouched.
    std::string const archivverzeichnis = meta->GibArchivVerzeichnis().AlsString();
    EXPECT_EQ(Dateiinhalt(archivverzeichnis + "x.xml.tar"), Dateiinhalt(pfad));
    EXPECT_EQ(fs::path(datei).parent_path().string(), archivverzeichnis + "x.xml.tar.d");
}

TEST_F(MetadatenArchiv, Entpacke_TgzBecomesATarNotTheDataFile)
{
    // Two renamings follow each other: "x.xml.tgz" is decompressed to "x.xml.tar", and from that
    // the data file name "x.xml" is derived. Were the ending simply dropped, the decompressed
    // archive would itself be called "x.xml".
    std::string const pfad = Gzip(ordner.Unter("x.xml.tgz"), Dateiinhalt(Paket("roh.tar")));
    std::string const datei = P::Entpacke(*meta, pfad);
    ASSERT_FALSE(datei.empty());
    EXPECT_EQ(fs::path(datei).filename(), "x.xml");
    EXPECT_EQ(Dateiinhalt(datei), "<a/>");
    // The decompressed archive is still whole beside the unpacked files.
    EXPECT_EQ(Dateiinhalt(meta->GibArchivVerzeichnis().AlsString() + "x.xml.tar"),
              Dateiinhalt(ordner.Unter("roh.tar")));
}

// "lieferung" has no ".tar" to take off, so the name gives no hint and the only file at the top
// level is taken. "daten/a.pdf" does not compete, because it lies in a subfolder.
TEST_F(MetadatenArchiv, Entpacke_ArchiveOfAnotherNameGivesItsOneTopFile)
{
    std::string const pfad = ordner.Schreibe(
        "lieferung", Tararchiv({{"netz.xml", '0', "<n/>", ""}, {"daten/a.pdf", '0', "A", ""}}));
    std::string const datei = P::Entpacke(*meta, pfad);
    EXPECT_EQ(fs::path(datei).filename(), "netz.xml");
    EXPECT_EQ(Dateiinhalt(datei), "<n/>");
}

TEST_F(MetadatenArchiv, Entpacke_NoArchiveGivesNothing)
{
    EXPECT_EQ(P::Entpacke(*meta, ordner.Schreibe("a.xml", "<a/>")), "");
}

TEST_F(MetadatenArchiv, Entpacke_ArchiveWithoutItsDataFileGivesNothing)
{
    struct Fall {
        char const* name;
        std::vector<Tareintrag> eintraege;
    };
    // The cases are an empty archive, a file under another name than the archive promises, a
    // directory in place of the data file, and two files at the top of an archive whose name gives
    // no hint.
    for (Fall const& f : {Fall{"x.xml.tar", {}}, Fall{"x.xml.tar", {{"anderes.xml", '0', "<a/>", ""}}},
                          Fall{"x.xml.tar", {{"x.xml", '5', "", ""}}},
                          Fall{"lieferung", {{"a.xml", '0', "", ""}, {"b.xml", '0', "", ""}}}}) {
        SCOPED_TRACE(f.name);
        Halter<Metadaten> m(Metadaten::Erzeuge());
        std::string const pfad = ordner.Schreibe(f.name, Tararchiv(f.eintraege));
        EXPECT_EQ(P::Entpacke(*m, pfad), "");
        EXPECT_TRUE(Gemeldet("Das Archiv enthält keine eindeutige Datendatei"));
        // These archives are intact and get unpacked, so the folder made for them has to be
        // removed again.
        EXPECT_FALSE(fs::exists(m->GibArchivVerzeichnis().AlsString() + f.name + ".d"));
    }
}

// Archives that try to write outside their directory: nothing of them is
// unpacked, the run counts as failed and is reported.
struct BoesesArchiv {
    // Also becomes part of the test name, so it may hold only letters, digits and underscores.
    char const* name;
    std::vector<Tareintrag> eintraege;
};

class MetadatenBoesesArchiv : public MetadatenArchiv, public ::testing::WithParamInterface<BoesesArchiv> {};

TEST_P(MetadatenBoesesArchiv, Entpacke_WritesNothingOutsideAndFails)
{
    // The archive lies three levels deep, so that climbing out can be seen.
    std::string const pfad = ordner.Schreibe("a/b/c/x.xml.tar", Tararchiv(GetParam().eintraege));
    // With the archive directory set beforehand no temporary one is made, which is why "tmp" is
    // expected to stay empty below. From the unpacking folder in "arbeit", "../../boese" would end
    // up in "a/b/c" and "daten/../../../../boese" in "a/b", both inside the tree that is compared.
    meta->SetzeArchivVerzeichnis(Text(ordner.Unter("a/b/c/arbeit/")));
    fs::create_directories(ordner.Unter("a/b/c/arbeit"));
    EXPECT_EQ(P::Entpacke(*meta, pfad), "");
    EXPECT_TRUE(Gemeldet("Kann Archiv nicht entpacken")) << GetParam().name;
    // The full list of what may exist afterwards. Any extra path fails the test, including a copy
    // of the archive or an unpacking folder left in "arbeit".
    std::vector<std::string> const erwartet{"a", "a/b", "a/b/c", "a/b/c/arbeit", "a/b/c/x.xml.tar", "tmp"};
    EXPECT_EQ(Baum(ordner.Pfad()), erwartet);
    // The absolute path lies outside the folder compared above, so it needs a check of its own.
    EXPECT_FALSE(fs::exists("/tmp/verdil-boese-absolut"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MetadatenBoesesArchiv,
    ::testing::Values(
        BoesesArchiv{"Aufstieg", {{"x.xml", '0', "<a/>", ""}, {"../../boese", '0', "b", ""}}},
        BoesesArchiv{"TieferAufstieg", {{"daten/../../../../boese", '0', "b", ""}}},
        BoesesArchiv{"Absolut", {{"/tmp/verdil-boese-absolut", '0', "b", ""}}},
        BoesesArchiv{"VerweisNachOben", {{"l", '2', "", "../.."}}},
        BoesesArchiv{"VerweisAbsolut", {{"l", '2', "", "/etc"}}},
        BoesesArchiv{"VerweisDurchOrdner", {{"l", '2', "", "daten/../../.."}}},
        BoesesArchiv{"SchreibenDurchVerweis", {{"l", '2', "", "."}, {"l/../../boese", '0', "b", ""}}},
        BoesesArchiv{"HarterVerweisNachOben", {{"h", '1', "", "../../x.xml.tar"}}},
        BoesesArchiv{"Geraet", {{"null", '3', "", ""}}}),
    [](::testing::TestParamInfo<BoesesArchiv> const& info) { return std::string(info.param.name); });

TEST_F(MetadatenArchiv, Entpacke_CutArchiveFailsAndLeavesNoDirectory)
{
    // In blocks of 512 bytes the first header ends at 512, its 700 bytes of data are padded up to
    // 1536, the second header ends at 2048 and its data runs to 7048. The lengths 300, 1200 and
    // 4000 therefore fall into the three places named below.
    std::string const ganz =
        Tararchiv({{"daten/a.pdf", '0', std::string(700, 'a'), ""}, {"x.xml", '0', std::string(5000, 'x'), ""}});
    fs::create_directories(ordner.Unter("arbeit"));
    // Cut inside a header, inside the first data, inside the last data.
    for (std::size_t laenge : {300u, 1200u, 4000u}) {
        SCOPED_TRACE(laenge);
        std::string const pfad = ordner.Schreibe("x.xml.tar", ganz.substr(0, laenge));
        Halter<Metadaten> m(Metadaten::Erzeuge());
        m->SetzeArchivVerzeichnis(Text(ordner.Unter("arbeit/")));
        EXPECT_FALSE(P::PruefeArchiv(*m, pfad));
        EXPECT_EQ(P::Entpacke(*m, pfad), "");
        // Unpacking on its own also refuses it.
        EXPECT_NE(P::RufeTar({"VerdilTar-Tool", "-C", ordner.Unter("arbeit"), "-x", "-f", pfad}), 0);
        // The direct call unpacks straight into "arbeit" and may leave what it wrote before the
        // cut. Both removals accept a missing path, and the check after them shows that nothing
        // else was left, also by Entpacke.
        fs::remove_all(ordner.Unter("arbeit/daten"));
        fs::remove(ordner.Unter("arbeit/x.xml"));
        EXPECT_TRUE(Baum(ordner.Unter("arbeit")).empty());
    }
}

// The counterpart to the refused links: both targets stay inside the unpacking folder. The
// symbolic link counts from its own place, the hard link from the top of the archive, and "x.xml"
// comes before the link to it because a hard link needs an existing file.
TEST_F(MetadatenArchiv, LinksInsideTheDirectoryAreUnpacked)
{
    std::string const pfad = ordner.Schreibe(
        "x.xml.tar", Tararchiv({{"x.xml", '0', "<a/>", ""}, {"daten/plan.pdf", '0', "P", ""},
                                {"verweis", '2', "", "daten/plan.pdf"}, {"hart", '1', "", "x.xml"}}));
    std::string const datei = P::Entpacke(*meta, pfad);
    ASSERT_FALSE(datei.empty());
    fs::path const ordnerpfad = fs::path(datei).parent_path();
    EXPECT_EQ(Dateiinhalt((ordnerpfad / "verweis").string()), "P");
    EXPECT_EQ(Dateiinhalt((ordnerpfad / "hart").string()), "<a/>");
}

// The arguments are laid out as for a program, with its name first. Besides the unknown option, a
// missing file name after "f" and a call without an operation must give a value other than 0.
TEST_F(MetadatenArchiv, RufeTar_AcceptsOnlySuccessAndRefusesUnknownOptions)
{
    std::string const pfad = Paket("x.xml.tar");
    EXPECT_EQ(P::RufeTar({"VerdilTar-Tool", "--force-local", "-tvf", pfad}), 0);
    EXPECT_NE(P::RufeTar({"VerdilTar-Tool", "--unbekannt", "-tvf", pfad}), 0);
    EXPECT_NE(P::RufeTar({"VerdilTar-Tool", "-tvf"}), 0);
    EXPECT_NE(P::RufeTar({"VerdilTar-Tool", "-f", pfad}), 0);
}

// With true the one archive directory of the object comes back on every call, with false a new
// directory. The path ends in a slash, so that file names can be appended directly.
TEST_F(MetadatenArchiv, GibTempVerzeichnis_MakesPrivateDirectoriesAndTheArchiveDirectoryOnce)
{
    std::string const a = P::Temp(*meta, true);
    std::string const b = P::Temp(*meta, true);
    std::string const c = P::Temp(*meta, false);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.back(), '/');
    // Exactly read, write and search for the owner, and nothing for group and others.
    EXPECT_EQ(fs::status(a).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(MetadatenArchiv, Vernichte_RemovesWhatTheObjectMade_CopiesShareNothing)
{
    std::string const pfad = Gzip(ordner.Unter("a.xml.gz"), "<a/>");
    std::string const kopie = P::Dekomprimiere(*meta, pfad);
    {
        Halter<Metadaten> zweit(Metadaten::Erzeuge());
        *zweit = *meta;
        // The assigned object knows the directory but does not own it: the copy still exists after
        // zweit is gone, and only the object that made the directory removes it.
        EXPECT_EQ(zweit->GibArchivVerzeichnis(), meta->GibArchivVerzeichnis());
    }
    EXPECT_TRUE(fs::exists(kopie));
    meta.reset();
    EXPECT_TRUE(Baum(tmp).empty());
}

// Datasets of the sample catalogue with foreign-data objects.
class MetadatenVerpacken : public MetadatenArchiv {
protected:
    void SetUp() override
    {
        MetadatenArchiv::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
        // The dataset is made for this version, so the version has to exist first and is released
        // last.
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        datei = ordner.Schreibe("aus/x.xml", "<x/>");
    }
    void TearDown() override
    {
        bestand.reset();
        version.reset();
        MetadatenArchiv::TearDown();
    }
    // Adds one object whose URL names a foreign-data file. The object stays with the dataset,
    // while the value is held here and released on return. The version has to be the one the
    // dataset was made with.
    void Fremd(Datenbestand* b, Version* v, std::string const& url)
    {
        Fachobjekt* o = b->FuegeHinzu(Objektart::Gib(Text("Fremddatenbestand"), v));
        Halter<AnyType> wert(AnyType::Erzeuge(Text(url)));
        o->Setze(Text("URL"), wert.get());
    }

    Halter<Version> version;
    Halter<Datenbestand> bestand;
    std::string datei;
};

TEST_F(MetadatenVerpacken, Verpacke_PacksDataAndForeignFilesBesideTheDataFile)
{
    std::string const plan = ordner.Schreibe("aus/plan.pdf", "PDF");
    Fremd(bestand.get(), version.get(), plan);
    // A file that does not exist is left out; it does not stop the others from being packed.
    Fremd(bestand.get(), version.get(), "fehlt.pdf");
    std::string const archiv = P::Verpacke(*meta, bestand.get(), datei);
    EXPECT_EQ(archiv, ordner.Unter("aus/x.xml.tar"));
    // The archive holds the data file now; the foreign file stays.
    EXPECT_FALSE(fs::exists(datei));
    EXPECT_TRUE(fs::exists(plan));
    EXPECT_TRUE(Baum(tmp).empty()) << "packing directory left behind";

    // A fresh object unpacks the archive, so the result depends on the file alone and not on what
    // the packing object remembers.
    Halter<Metadaten> leser(Metadaten::Erzeuge());
    std::string const entpackt = P::Entpacke(*leser, archiv);
    EXPECT_EQ(Dateiinhalt(entpackt), "<x/>");
    EXPECT_EQ(Dateiinhalt((fs::path(entpackt).parent_path() / "daten" / "plan.pdf").string()), "PDF");
}

TEST_F(MetadatenVerpacken, Verpacke_RelativeUrlCountsFromTheDataFile)
{
    ordner.Schreibe("aus/daten/plan.pdf", "PDF");
    Fremd(bestand.get(), version.get(), "daten/plan.pdf");
    // The URL is resolved against the folder of the data file, "aus", and not against the working
    // directory of the process.
    EXPECT_EQ(P::Fremddateien(*meta, bestand.get(), datei),
              std::vector<std::string>{ordner.Unter("aus/daten/plan.pdf")});
}

TEST_F(MetadatenVerpacken, Verpacke_TakesNoFileFromOutsideTheDataDirectory)
{
    std::string const geheim = ordner.Schreibe("geheim.txt", "geheim");
    fs::create_symlink(geheim, ordner.Unter("aus/verweis.txt"));
    // Three ways to the same file outside: an absolute path, a path that climbs out, and a link
    // that lies inside but points outside. The last one is noticed only if links are resolved
    // before the folders are compared.
    for (std::string const& url : {geheim, std::string("../geheim.txt"), std::string("verweis.txt")})
        Fremd(bestand.get(), version.get(), url);
    EXPECT_TRUE(P::Fremddateien(*meta, bestand.get(), datei).empty());
    // With no foreign file accepted there is nothing to pack, so the path comes back unchanged and
    // the data file stays.
    EXPECT_EQ(P::Verpacke(*meta, bestand.get(), datei), datei);
    EXPECT_TRUE(fs::exists(datei));
    EXPECT_TRUE(Gemeldet("Fremddatei außerhalb"));
}

// Three reasons to leave the file alone: a dataset without foreign-data objects, one of version
// 2.16, and no dataset at all. All three calls use the same file, which works only because none of
// them moves it.
TEST_F(MetadatenVerpacken, Verpacke_WithoutForeignDataOrBefore2017LeavesTheFile)
{
    EXPECT_EQ(P::Verpacke(*meta, bestand.get(), datei), datei);
    Halter<Version> alt(Version::Erzeuge(2, 16, 0));
    Halter<Datenbestand> altbestand(Datenbestand::Erzeuge(alt.get()));
    EXPECT_EQ(P::Verpacke(*meta, altbestand.get(), datei), datei);
    EXPECT_EQ(P::Verpacke(*meta, nullptr, datei), datei);
    EXPECT_EQ(Dateiinhalt(datei), "<x/>");
    EXPECT_TRUE(Baum(tmp).empty());
}

TEST_F(MetadatenVerpacken, Verpacke_FailureLeavesTheDataFileWhereItWas)
{
    Fremd(bestand.get(), version.get(), ordner.Schreibe("aus/plan.pdf", "PDF"));
    // A directory in the archive's place: the archive cannot be moved there.
    fs::create_directories(ordner.Unter("aus/x.xml.tar/belegt"));
    ErwarteLesefehler([&] { P::Verpacke(*meta, bestand.get(), datei); }, "Kann Archiv-Datei nicht verschieben: ");
    // The data file may be given up only after the archive is in place. On failure it keeps its
    // content, and the packing directory is still cleared away.
    EXPECT_EQ(Dateiinhalt(datei), "<x/>");
    EXPECT_TRUE(Baum(tmp).empty());
}

} // namespace
} // namespace Verdil
