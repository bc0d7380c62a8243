// The file logger: its line form, its opening and closing of the output, and the
// owner link that lets either of the two go first.
#include "DateiAusgabe.h"
#include "DateiProtokollant.h"
#include "Umgebung.h"
#include "support/Halter.h"
#include "support/Kanalprobe.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Halter;

namespace {

// Each test puts a DateiAusgabe on a path in its own folder, hands it to a DateiProtokollant,
// sends messages and compares the file's bytes as LiesDatei reads them. No test opens the output
// before the first message, so the logger's own opening is exercised throughout. Where both sit in
// a Halter, the logger is declared second and so goes first; tests about another order hold raw
// pointers and call Vernichte themselves.
class DateiProtokoll : public ::testing::Test {
protected:
    Ordner ordner;
    // Initialised from ordner, so it must stay declared below it.
    std::string const pfad = ordner.Unter("protokoll.log");
};

TEST_F(DateiProtokoll, WritesOneLinePerMessageInTheLoggersForm)
{
    struct Fall {
        eMeldTyp typ;
        int nummer;
        bool nummern;
        char const* zeile;
    };
    // A number shows only when numbering is on and the number is not -1: 17 with true gives "(17)
    // ", while 17 with false and -1 with true give none. Info, logging and statistics lines carry
    // no type word.
    Fall const faelle[] = {
        {mt_warnung, 17, false, "warnung: Text"},
        {mt_fehler, 17, true, "fehler: (17) Text"},
        {mt_abbruch, -1, true, "abbruch: Text"},
        {mt_debug, 3, false, "debug: Text"},
        {mt_info, 550001, true, "(550001) Text"},
        {mt_info, -1, true, "Text"},
        {mt_logging, 5, false, "Text"},
        {mt_statistik, 5, false, "Text"},
        {static_cast<eMeldTyp>(3), 5, false, "<unbekannt>: Text"},
    };
    // Grows with each case and outlives the block, so a lost or rewritten earlier line fails too,
    // and the last check shows that closing adds nothing.
    std::string erwartet;
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad.c_str())));
        Halter<DateiProtokollant> logger(DateiProtokollant::Erzeuge(ausgabe.get()));
        for (Fall const& f : faelle) {
            Belegung<bool> nummern(Umgebung::m_bWriteMessageNumbers, f.nummern);
            logger->Melde(f.nummer, Text("Text"), f.typ);
            erwartet += f.zeile + std::string("\n");
            // Each line is flushed at once.
            EXPECT_EQ(LiesDatei(pfad), erwartet);
        }
    }
    EXPECT_EQ(LiesDatei(pfad), erwartet);
}

TEST_F(DateiProtokoll, TakesTheOutputsEncoding)
{
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad.c_str())));
    ausgabe->SetzeKodierung(kod_utf8);
    Halter<DateiProtokollant> logger(DateiProtokollant::Erzeuge(ausgabe.get()));
    EXPECT_EQ(logger->GibKodierung(), kod_utf8);
    logger->Melde(-1, Text("Prüfung"), mt_info);
    // The literal is split because a hex escape takes every hex digit that follows: the f of
    // "fung" would otherwise join \xBC.
    EXPECT_EQ(LiesDatei(pfad),
              "Pr\xC3\xBC"
              "fung\n");
    EXPECT_EQ(logger->GibKlassenname().AlsString(), "DateiProtokollant");
}

TEST_F(DateiProtokoll, ClosesTheOutputItOpenedButLeavesItToTheHost)
{
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad.c_str())));
    {
        Halter<DateiProtokollant> logger(DateiProtokollant::Erzeuge(ausgabe.get()));
        logger->Melde(1, Text("eins"), mt_info);
    }
    // Closed, not destroyed: the host may open it again (which empties the file).
    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text("zwei"));
    ausgabe->Schliesse();
    EXPECT_EQ(LiesDatei(pfad), "zwei\n");
}

TEST_F(DateiProtokoll, EitherTheOutputOrTheLoggerMayGoFirst)
{
    // Raw pointers, since a Halter would destroy the output a second time.
    auto* ausgabe = DateiAusgabe::Erzeuge(Text(pfad.c_str()));
    auto* logger = DateiProtokollant::Erzeuge(ausgabe);
    logger->Melde(-1, Text("a"), mt_info);
    ausgabe->Vernichte();
    logger->Melde(-1, Text("nirgends"), mt_info); // the logger forgot the output
    logger->Vernichte();
    EXPECT_EQ(LiesDatei(pfad), "a\n");

    // Now the reverse order, with no message sent, so the logger goes without having opened
    // anything.
    ausgabe = DateiAusgabe::Erzeuge(Text(pfad.c_str()));
    logger = DateiProtokollant::Erzeuge(ausgabe);
    logger->Vernichte();
    ausgabe->Vernichte();
}

TEST_F(DateiProtokoll, WithoutPathOrOutputItWritesNothing)
{
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text("")));
    Halter<DateiProtokollant> ohnePfad(DateiProtokollant::Erzeuge(ausgabe.get()));
    EXPECT_NO_THROW(ohnePfad->Melde(1, Text("x"), mt_fehler));
    // A null output is accepted at creation and stays silent even for an error message.
    Halter<DateiProtokollant> ohneAusgabe(DateiProtokollant::Erzeuge(nullptr));
    EXPECT_NO_THROW(ohneAusgabe->Melde(1, Text("x"), mt_fehler));
}

TEST_F(DateiProtokoll, AnOutputThatCannotBeOpenedThrowsAndIsTriedAgain)
{
    std::string const spaeter = ordner.Unter("spaeter/log.txt");
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(spaeter.c_str())));
    Halter<DateiProtokollant> logger(DateiProtokollant::Erzeuge(ausgabe.get()));
    EXPECT_THROW(logger->Melde(-1, Text("verloren"), mt_info), FehlerOeffnen);
    // Only the folder matters here: with it in place the next message can open the file. The
    // failed message is not made up for later.
    ordner.Schreibe("spaeter/anderes", "");
    logger->Melde(-1, Text("da"), mt_info);
    EXPECT_EQ(LiesDatei(spaeter), "da\n");
}

TEST_F(DateiProtokoll, TheEnvironmentDeliversToItUntilItGoes)
{
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad.c_str())));
    auto* logger = DateiProtokollant::Erzeuge(ausgabe.get());
    // The registration is global to the process, so the previous logger is kept and put back
    // below.
    Protokollant* const vorher = Umgebung::Registriere(logger, pt_statuszeilen);
    Umgebung::Melde(-1, Text("Status"), mt_warnung, pt_statuszeilen);
    logger->Vernichte();
    // The slot is emptied, not handed back to the earlier logger.
    EXPECT_EQ(Umgebung::GibProtokollant(pt_statuszeilen), nullptr);
    Umgebung::Melde(-1, Text("weg"), mt_warnung, pt_statuszeilen);
    Umgebung::Registriere(vorher, pt_statuszeilen);
    EXPECT_EQ(LiesDatei(pfad), "warnung: Status\n");
}

} // namespace
