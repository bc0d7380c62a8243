// The control file of a transfer: its lines, comments, refusals and scripts,
// and the transfer settings made from it.

#include "Ausnahmen.h"
#include "Liste.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/SpeicherProbe.h"
#include "sql/Steuerparameter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using namespace SpeicherTest;

namespace {

// Each test works on a fresh metadata object and a control file it writes itself: Lies writes and
// reads the file, Werte asks for the values stored from it, and Zeile builds the start of the
// message expected for one of its lines. Zeile names the file by pfad, which only Lies sets, so
// Lies has to come first.
class SteuerdateiTest : public SpeicherTestbasis {
protected:
    // The metadata are made after the base is set up and destroyed before it is taken down, so
    // they exist only while the base is ready.
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        m = SpatialiteMetadaten::Erzeuge();
    }
    void TearDown() override
    {
        // The fixture owns m through a plain pointer, so a test must not destroy it; Vernichte
        // takes the place of delete.
        m->Vernichte();
        SpeicherTestbasis::TearDown();
    }
    // The result is false as soon as one line was refused, although the lines after it are still
    // taken.
    bool Lies(std::string const& inhalt)
    {
        pfad = ordner.Schreibe("steuer.cfg", inhalt);
        return m->LiesSteuerdatei(Text(pfad.c_str()));
    }
    // The values come in the order of their lines; a key without values gives an empty list.
    std::vector<std::string> Werte(char const* schluessel) const
    {
        std::vector<std::string> werte;
        for (Text const& wert : m->getSteuerwerte(Text(schluessel)))
            werte.push_back(wert.AlsString());
        return werte;
    }
    // Lines count from 1, and comment lines count as well.
    std::string Zeile(int nummer) const
    {
        return "Steuerdatei " + pfad + ", Zeile " + std::to_string(nummer);
    }

    DbMetadaten* m = nullptr;
    std::string pfad;
};

} // namespace

TEST_F(SteuerdateiTest, LinesGiveLowerCaseKeysAndTrimmedValues)
{
    // Only the first equals sign splits a line, so sql=a=b gives the value a=b. Trimming also
    // removes the carriage return of a Windows line end, and blank lines are passed over without a
    // message.
    EXPECT_TRUE(Lies("  Encoding =  UTF8   # Kommentar\n"
                     "# eine Kommentarzeile = mit Gleichheitszeichen\n"
                     "\n"
                     "    \n"
                     "sql=a=b\r\n"
                     "server=s\n"
                     "Server=t\n"));
    EXPECT_EQ(Werte("encoding"), std::vector<std::string>{"UTF8"});
    EXPECT_EQ(Werte("sql"), std::vector<std::string>{"a=b"});
    EXPECT_EQ(Werte("server"), (std::vector<std::string>{"s", "t"}));
    // Keys are stored in lower case but looked up as given, so a query with a capital letter finds
    // nothing.
    EXPECT_TRUE(Werte("Encoding").empty());
    EXPECT_TRUE(Werte("fehlt").empty());
    EXPECT_TRUE(hoerer->meldungen.empty());
}

TEST_F(SteuerdateiTest, RefusedLinesAreReportedWithTheirNumberAndTheReadingGoesOn)
{
    EXPECT_FALSE(Lies("# Zeile 1\n"
                      "ohne Gleichheitszeichen\n"
                      "=\n"
                      "schluessel=\n"
                      "  = wert\n"
                      "dimension=2\n"
                      "dimension=2\n"
                      "password=geheim\n"
                      "password=geheim\n"
                      "dimension=3\n"));
    std::vector<std::string> erwartet = {
        Zeile(2) + " enthält kein Gleichheitszeichen.",
        Zeile(3) + " enthält leeren Schlüssel.",
        Zeile(4) + " enthält leeren Wert.",
        Zeile(5) + " enthält leeren Schlüssel.",
        Zeile(7) + " Schlüssel dimension, Wert 2 wird mehrfach benutzt",
        Zeile(9) + " Schlüssel password, Wert ******** wird mehrfach benutzt",
    };
    std::vector<std::string> gemeldet;
    for (auto const& meldung : hoerer->meldungen) {
        gemeldet.push_back(meldung.text);
        EXPECT_EQ(meldung.typ, mt_warnung);
    }
    EXPECT_EQ(gemeldet, erwartet);
    EXPECT_EQ(Werte("dimension"), (std::vector<std::string>{"2", "3"}));
    // The value of a password is replaced by asterisks in the message, so it must not turn up in
    // what the listener collected.
    EXPECT_FALSE(Gemeldet("geheim"));
}

TEST_F(SteuerdateiTest, AMissingFileOrADirectory)
{
    EXPECT_FALSE(m->LiesSteuerdatei(Text(ordner.Unter("fehlt.cfg").c_str())));
    EXPECT_TRUE(Gemeldet("Steuerdatei " + ordner.Unter("fehlt.cfg") + " kann nicht gefunden werden."));
    // The messages of the first call are dropped, so that the check below sees those of the second
    // call alone.
    hoerer->meldungen.clear();
    // A path that exists but is a directory counts as read without lines: no failure and no
    // message.
    EXPECT_TRUE(m->LiesSteuerdatei(Text(ordner.Pfad().c_str())));
    EXPECT_TRUE(hoerer->meldungen.empty());
}

TEST_F(SteuerdateiTest, ScriptsAreStoredWithTheirContent)
{
    // Every line of a script is stored with a newline, and what follows the last newline counts as
    // a line too. So "A\nB\n" gains one newline, the empty file becomes a single newline, and "C"
    // becomes "C\n".
    std::string const skript = ordner.Schreibe("a.sql", "A\nB\n");
    std::string const leer = ordner.Schreibe("leer.sql", "");
    std::string const offen = ordner.Schreibe("offen.sql", "C");
    std::string const verzeichnis = ordner.Unter("skripte");
    // The directory has to exist, or its line would be refused like that of fehlt.sql.
    std::filesystem::create_directories(verzeichnis);
    EXPECT_FALSE(Lies("sqlscript=" + skript + "\nsqlscript=" + leer + "\nsqlscript=" + offen +
                      "\nsqlscript=" + verzeichnis + "\nsqlscript=" + ordner.Unter("fehlt.sql") +
                      "\nsqlscript=" + ordner.Schreibe("b.sql", "A\nB\n") + "\nsqlscript=/dev/null\n"));
    // What cannot be read as a file (a directory, a device) is kept as its path.
    EXPECT_EQ(Werte("sqlscript"),
              (std::vector<std::string>{"A\nB\n\n", "\n", "C\n", verzeichnis, "/dev/null"}));
    EXPECT_TRUE(Gemeldet(Zeile(5) + " Skript kann nicht gefunden werden."));
    // A script of the same content is the same value; the message names the path.
    EXPECT_TRUE(Gemeldet(Zeile(6) + " Schlüssel sqlscript, Wert " + ordner.Unter("b.sql") +
                         " wird mehrfach benutzt"));
}

TEST_F(SteuerdateiTest, TheSettingsOfATransferHaveTheirDefaults)
{
    Steuerparameter p(Text("Datenbank x"), 0);
    EXPECT_EQ(p.GibKodierung().AlsString(), "windows-1252");
    EXPECT_EQ(p.GibDimension(), 3);
    EXPECT_EQ(p.GibKoordRefSys(), 25832);
    EXPECT_TRUE(p.GibReduziereGeometrie());
    EXPECT_TRUE(p.GibExpress());
    EXPECT_FALSE(p.GibGenerischeGeometrie());
    EXPECT_TRUE(p.GibUeberschreiben());
    EXPECT_FALSE(p.IstProtokollAktiv());
    EXPECT_FALSE(p.IstAbgebrochen());
    Version* version = p.GibVersion();
    ASSERT_NE(version, nullptr);
    // The minor number is written with three digits, so version 2, 19 reads 2.019.
    EXPECT_EQ(version->GibText(false).AlsString(), "2.019");
    EXPECT_EQ(p.GibVersion(), version);
    version->Vernichte();
    // A blank encoding does not bring back the default windows-1252 but sets UTF8.
    p.SetzeKodierung(Text("  "));
    EXPECT_EQ(p.GibKodierung().AlsString(), "UTF8");
    // The log is active only with both a name and the flag: the name alone is not enough, and a
    // blank name ends it although the flag was set before.
    p.SetzeProtokoll(Text(" p.sql "));
    EXPECT_FALSE(p.IstProtokollAktiv());
    p.SetzeProtokollAktiv(true);
    EXPECT_TRUE(p.IstProtokollAktiv());
    p.SetzeProtokoll(Text("  "));
    EXPECT_FALSE(p.IstProtokollAktiv());
}

TEST_F(SteuerdateiTest, TheSettingsAreTakenFromTheControlFile)
{
    struct Fall {
        std::string zeilen;
        char const* kodierung;
        int dimension;
        int krs;
        bool generisch;
        char const* protokoll;
    };
    // Each case checks all five settings, so a line is also shown to leave the others alone. 4711
    // is the fallback given to LiesAusMetadaten: 31467 replaces it, while the unknown 12345 leaves
    // it in place. An unknown encoding likewise leaves windows-1252.
    Fall const faelle[] = {
        {"encoding=UTF8\n", "utf-8", 3, 4711, false, ""},
        {"encoding=Windows1252\n", "windows-1252", 3, 4711, false, ""},
        {"encoding=ISO-8859-1\n", "iso-8859-1", 3, 4711, false, ""},
        {"encoding=latin1\n", "iso-8859-1", 3, 4711, false, ""},
        {"encoding=ebcdic\n", "windows-1252", 3, 4711, false, ""},
        {"dimension=2\ndimension=3\n", "windows-1252", 3, 4711, false, ""},
        {"coordrefsys=31467\n", "windows-1252", 3, 31467, false, ""},
        {"coordrefsys=12345\n", "windows-1252", 3, 4711, false, ""},
        {"genericgeometry=Ja\n", "windows-1252", 3, 4711, true, ""},
        {"genericgeometry=oui\n", "windows-1252", 3, 4711, false, ""},
        {"protokoll=  x.sql \n", "windows-1252", 3, 4711, false, "x.sql"},
    };
    for (auto const& fall : faelle) {
        // Values of a key add up within one metadata object, so each case needs its own.
        DbMetadaten* metadaten = SpatialiteMetadaten::Erzeuge();
        metadaten->LiesSteuerdatei(Text(ordner.Schreibe("f.cfg", fall.zeilen).c_str()));
        Steuerparameter p(Text(), 0);
        // The name set beforehand shows that a control file without a protokoll line empties it.
        p.SetzeProtokoll(Text("vorher.sql"));
        p.LiesAusMetadaten(metadaten, 4711);
        EXPECT_EQ(p.GibKodierung().AlsString(), fall.kodierung) << fall.zeilen;
        EXPECT_EQ(p.GibDimension(), fall.dimension) << fall.zeilen;
        EXPECT_EQ(p.GibKoordRefSys(), fall.krs) << fall.zeilen;
        EXPECT_EQ(p.GibGenerischeGeometrie(), fall.generisch) << fall.zeilen;
        EXPECT_EQ(p.GibProtokoll().AlsString(), fall.protokoll) << fall.zeilen;
        metadaten->Vernichte();
    }
    // Without metadata the fallback for the reference system is still taken over.
    Steuerparameter ohne(Text(), 0);
    ohne.LiesAusMetadaten(nullptr, 31467);
    EXPECT_EQ(ohne.GibKoordRefSys(), 31467);
}

TEST_F(SteuerdateiTest, AnUnsupportedDimensionIsThrownAndStopsTheSettings)
{
    for (auto const& [zeile, meldung] :
         {std::pair<char const*, char const*>{"dimension=4\n", "Dimension 4 wird nicht unterstützt."},
          {"dimension=zwei\n", "Dimension 0 wird nicht unterstützt."}}) {
        DbMetadaten* metadaten = SpatialiteMetadaten::Erzeuge();
        // The overwrite line shows where the reading stops: the exception for the dimension comes
        // first, so overwriting stays at its default true and the dimension stays 3. A dimension
        // that is no number, such as zwei, counts as 0 and is refused in the same way.
        metadaten->LiesSteuerdatei(
            Text(ordner.Schreibe("d.cfg", std::string(zeile) + "overwrite=nein\n").c_str()));
        Steuerparameter p(Text(), 0);
        try {
            p.LiesAusMetadaten(metadaten, 25832);
            ADD_FAILURE() << "no exception for " << zeile;
        } catch (NurLesen const& e) {
            EXPECT_EQ(e.GibMeldungstext().AlsString(), meldung);
            EXPECT_EQ(e.GibCode(), at_NichtBekannt);
            EXPECT_EQ(e.GibSchwere(), mt_warnung);
        }
        EXPECT_EQ(p.GibDimension(), 3);
        EXPECT_TRUE(p.GibUeberschreiben());
        metadaten->Vernichte();
    }
    Steuerparameter p(Text(), 0);
    // The setter checks the value itself, so a caller without a control file gets the same
    // exception.
    EXPECT_THROW(p.SetzeDimension(1), NurLesen);
    p.SetzeDimension(2);
    EXPECT_EQ(p.GibDimension(), 2);
}
