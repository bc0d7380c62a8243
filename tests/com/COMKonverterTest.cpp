// The input and output converters through COM against their C twins, as tables
// of runs (Ablauf.h): the generic reader and writer methods on every converter,
// the CTE and XML readers and writers with their options, the XML generator's
// states, and the SpatiaLite reader and writer.

#include "Ablauf.h"
#include "COMProbe.h"

#include "Umgebung.h"
#include "support/Grabstelle.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;

// Only joins the names and checks nothing, so a test can also name a document that does not exist,
// as the runs with gibtsnicht.xml do on purpose.
std::string Konverterdokument(char const* name)
{
    return std::string(Verdil::Testhilfe::kBeispieldokumente) + "/" + name;
}

// Fixture for the tests below. It switches XML schema validation off for the length of a test and
// puts the found value back afterwards. The switch is set through a call that takes no object
// handle, so it belongs to no fixture instance and would otherwise carry over into later tests.
class COMKonverter : public COMTest::VerdilCOMTest {
protected:
    // The base class goes first because the two calls after it already need m_pCom. The old value
    // must be read before the 0 is written, or TearDown would have nothing but that 0 to restore.
    void SetUp() override
    {
        COMTest::VerdilCOMTest::SetUp();
        intptr_t exc = 0;
        // The COM calls in this document share one argument order: the object handle if there is
        // one, then the address for the result if there is one, then the address for the
        // exception, then the remaining arguments. A getter therefore has &exc last, while the
        // setter on the next statement has it first.
        ASSERT_EQ(m_pCom->CUmgebung_GibXMLSchemavalidierung(&m_nValidierung, &exc), S_OK);
        ASSERT_EQ(m_pCom->CUmgebung_SetzeXMLSchemavalidierung(&exc, 0), S_OK);
    }
    // GoogleTest runs this even after a fatal failure in SetUp or in the test body, so the setting
    // is restored on those paths too. It uses EXPECT rather than ASSERT, which reports a failed
    // restore without leaving the function.
    void TearDown() override
    {
        intptr_t exc = 0;
        EXPECT_EQ(m_pCom->CUmgebung_SetzeXMLSchemavalidierung(&exc, m_nValidierung), S_OK);
    }
    // Gives a path below the test's own folder without creating a file there; some tests rely on
    // that and check that the path stays absent after a failed write.
    std::string Pfad(char const* name) const { return m_ordner.Unter(name); }

    // GoogleTest builds a new fixture object for each test, so this folder object is new for each
    // of them as well.
    Verdil::Testhilfe::Ordner m_ordner;
    // Holds the value found by SetUp. The 1 counts only if reading it failed: TearDown then
    // switches validation on.
    int32_t m_nValidierung = 1;
};

// Runs the XML reader through four tables: options and filtered loads, a missing file, an
// exception report, and the element names. The order of steps inside a table matters, since later
// steps work on the objects and the state that earlier ones left.
TEST_F(COMKonverter, TheXmlReader)
{
    // Shared by the first and the last table, which each open it through an input object of their
    // own.
    std::string const test = Konverterdokument("test.xml");
    // A step is the method, its arguments and the expected result. "$n" stands for the result of
    // step n, counted from 0 within one table: in the first table Lade_0 is step 19, so the count
    // after it asks "$19". Inserting or removing a step shifts the numbers of all later ones, and
    // their references must be moved along. The filter steps show that a filter names what is left
    // out: with allgemeines_Punktobjekt in it the load has 0 points and 1 line, and after
    // Invertiere with 1 it has 2 points and 0 lines.
    Ablauf const ablaeufe[] = {
        {"header, options and loads",
         {{"DateiEingabe_Erzeuge", {test}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_GibVersion_0", {"$1"}, "Version"},
          {"Version_GibText_0", {"$2"}, "1.008"},
          {"XMLEingabeKonverter_GibFblVersion", {"$1"}, "FblVersion"},
          {"FblVersion_GibText", {"$4"}, "Fachbedeutungen 1.6"},
          {"XMLEingabeKonverter_GibMetadaten", {"$1", "6"}, "2/17/2[VIAKAT 1.008,Fachbedeutungen 1.6]"},
          {"XMLEingabeKonverter_GibMetadaten", {"$1", "3"}, "0/17/2[]"},
          {"XMLEingabeKonverter_GibMetadaten", {"$1", "9"}, "0/17/2[]"},
          {"XMLEingabeKonverter_GibMetadaten", {"$1", "-1"}, "0/17/2[]"},
          {"XMLEingabeKonverter_GibEingabe", {"$1"}, "DateiEingabe"},
          {"EingabeKonverter_GibObjektarten", {"$1"}, "*"},
          {"EingabeKonverter_GibAnzahlObjekte", {"$1", "allgemeines_Punktobjekt"}, "2"},
          {"EingabeKonverter_GibAnzahlObjekte", {"$1", "Gibtsnicht"}, "0"},
          {"XMLEingabeKonverter_SetzeProfilerkennung_1", {"$1", "-1"}, "ok"},
          {"XMLEingabeKonverter_VerschmelzeSymbolischeObjekte_1", {"$1", "0"}, "ok"},
          {"XMLEingabeKonverter_TransportiereErweiterungen_0", {"$1"}, "ok"},
          {"XMLEingabeKonverter_Transformiere", {"$1", "0"}, "ok"},
          {"XMLEingabeKonverter_SetzeSchemaLocation", {"$1", ""}, "ok"},
          {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
          {"Datenbestand_GibAnzahlObjekte", {"$19", "allgemeines_Punktobjekt"}, "2"},
          // Freeing the first dataset leaves the reader able to load again.
          {"VerdilObjekt_Vernichte", {"$19"}, "ok"},
          {"Objektartfilter_Erzeuge_0", {}, "Objektartfilter"},
          {"Version_Erzeuge_0", {"1", "8"}, "Version"},
          {"Objektart_Gib", {"allgemeines_Punktobjekt", "$23"}, "Objektart"},
          {"Objektartfilter_FuegeHinzu", {"$22", "$24"}, "ok"},
          {"XMLEingabeKonverter_Lade_1", {"$1", "$22"}, "Datenbestand"},
          {"Datenbestand_GibAnzahlObjekte", {"$26", "allgemeines_Punktobjekt"}, "0"},
          {"Datenbestand_GibAnzahlObjekte", {"$26", "allgemeines_Linienobjekt"}, "1"},
          {"Objektartfilter_Invertiere", {"$22", "1"}, "ok"},
          {"EingabeKonverter_Lade_1", {"$1", "$22"}, "Datenbestand"},
          {"Datenbestand_GibAnzahlObjekte", {"$30", "allgemeines_Punktobjekt"}, "2"},
          {"Datenbestand_GibAnzahlObjekte", {"$30", "allgemeines_Linienobjekt"}, "0"},
          {"XMLEingabeKonverter_Lade_2", {"$1", "0", "$22"}, "Datenbestand"},
          // The reader goes before the datasets it made, which stay.
          {"VerdilObjekt_Vernichte", {"$1"}, "ok"},
          {"Datenbestand_GibAnzahl", {"$33"}, "*"}}},
        {"a file that does not exist",
         {{"DateiEingabe_Erzeuge", {Konverterdokument("gibtsnicht.xml")}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
          // FehlerOeffnen naming the file, not the code of an unknown version.
          {"XMLEingabeKonverter_Lade_0", {"$1"},
           "!A0490007 Datei " + Konverterdokument("gibtsnicht.xml") + " wurde nicht gefunden."},
          {"XMLEingabeKonverter_GibVersion_0", {"$1"}, "Version"}}},
        {"an exception report",
         {{"DateiEingabe_Erzeuge", {Konverterdokument("ausnahme.xml")}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_GibVersion_1", {"$1", "1"}, "*"},
          {"XMLEingabeKonverter_GibVersion_1", {"$1", "-1"}, "Version", "=2"}}},
        {"element names of every reader",
         {{"DateiEingabe_Erzeuge", {test}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_GibElementname", {"$1", "1"}, "viakatObjekt"},
          {"XMLEingabeKonverter_GibElementname", {"$1", "0"}, "<undefined>"},
          {"XMLEingabeKonverter_GibElementname", {"$1", "10"}, "<undefined>"},
          {"XMLEingabeKonverter_SetzeElementname", {"$1", "10", "x"}, "ok"},
          {"XMLEingabeKonverter_SetzeElementname", {"$1", "1", "anderesObjekt"}, "ok"},
          {"XMLEingabeKonverter_GibElementname", {"$2", "1"}, "anderesObjekt"},
          {"XMLEingabeKonverter_InitialisiereElementnamen", {"$2"}, "ok"},
          {"XMLEingabeKonverter_GibElementname", {"$1", "1"}, "viakatObjekt"},
          {"XMLEingabeKonverter_GibElementname", {"$1", "3"}, "VIAKATObjektmenge"}}},
    };
    // The tables don't share results: the numbering starts again at "$0" in each. What does carry
    // over is state outside the objects. The last table shows this with element names, where a
    // name set through reader "$1" is read back through "$2", so its InitialisiereElementnamen
    // step must stay to undo the change for later tests.
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// A load that stops inside the document returns what it read; its failure text,
// empty after a whole load, is how a client tells the two apart.
TEST_F(COMKonverter, TheLoadFailureTellsACutDocumentFromAWholeOne)
{
    // The whole document serves twice, as the control run that must end with an empty failure text
    // and as the source of the cut copy.
    std::string const test = Konverterdokument("test.xml");
    std::string inhalt;
    {
        // Binary mode keeps the bytes as they are, with no line end translation, so the offset
        // found below fits the file. The inner block closes the stream before the converters open
        // the same file.
        std::ifstream datei(test, std::ios::binary);
        inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    }
    // Cutting behind the first complete object leaves the reader something to return, so that the
    // load still yields a dataset and the difference shows in the failure text alone.
    std::size_t const schnitt = inhalt.find("</viakatObjekt>");
    // Must be fatal. Without a match, schnitt would be npos, and npos + 40 wraps around to 39,
    // which would quietly produce a file of 39 characters instead of one cut after an object.
    ASSERT_NE(schnitt, std::string::npos);
    std::string const geschnitten = Pfad("geschnitten.xml");
    // The closing tag is 15 characters long, so adding 40 keeps the tag and 25 characters of what
    // follows it. The stream is a temporary, which is flushed and closed at the end of this
    // statement; the run below can therefore read the complete copy.
    std::ofstream(geschnitten, std::ios::binary) << inhalt.substr(0, schnitt + 40);
    // The first table asks for the failure text before the load as well as after it, so an empty
    // text alone does not prove that a load took place. The second expects "*", some text whose
    // wording is not pinned down here.
    Ablauf const ablaeufe[] = {
        {"a whole document",
         {{"DateiEingabe_Erzeuge", {test}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
          {"EingabeKonverter_GibLadefehler", {"$1"}, ""},
          {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
          {"EingabeKonverter_GibLadefehler", {"$1"}, ""}}},
        {"a cut document",
         {{"DateiEingabe_Erzeuge", {geschnitten}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
          {"EingabeKonverter_GibLadefehler", {"$1"}, "*"}}},
    };
    // Each table opens its own input and its own reader, so the failure of the cut document cannot
    // colour the result of the whole one.
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// Reads a CTE file, writes the dataset with a converter whose options were all touched, and reads
// the result back. The counts before and after must agree, and the description set on the writer
// must come back as metadata.
TEST_F(COMKonverter, TheCteReaderAndWriter)
{
    // The document's metadata is asked for twice: before the version was read the list for key 6
    // is empty ("0/17/2[]"), afterwards the step takes what comes. Swapping these steps would
    // change the first result.
    std::string const cte = std::string(Verdil::Testhilfe::kCTEDaten) + "/beispiel-1015.cte";
    // One path for writing and rereading. The writer "$16" and then its output "$15" are destroyed
    // before the file is opened again, in that order, so that the converter never outlives the
    // channel it writes to.
    std::string const aus = Pfad("aus.cte");
    // "=13" compares with the result of step 13, the count of the first dataset "$12", so no fixed
    // number has to follow the sample file. The last load passes 0 where a filter could stand. Of
    // the two metadata entries set on the writer, key 0 is the one read back:
    // "1/17/2[Beschreibung]" has one entry, where the empty list starts with 0.
    PruefeAblauf(m_pCom,
                 {"a CTE file read, written and read again",
                  {{"DateiEingabe_Erzeuge", {cte}, "DateiEingabe"},
                   {"CTEEingabeKonverter_Erzeuge", {"$0"}, "CTEEingabeKonverter"},
                   {"CTEEingabeKonverter_GibMetadaten", {"$1", "6"}, "0/17/2[]"},
                   {"CTEEingabeKonverter_GibVersion_1", {"$1", "1"}, "Version"},
                   {"Version_GibText_0", {"$3"}, "1.015"},
                   {"CTEEingabeKonverter_GibMetadaten", {"$1", "6"}, "*"},
                   {"CTEEingabeKonverter_GibFblVersion", {"$1"}, "FblVersion"},
                   {"CTEEingabeKonverter_GibEingabe", {"$1"}, "DateiEingabe"},
                   {"CTEEingabeKonverter_SetzeProfilerkennung_0", {"$1"}, "ok"},
                   {"CTEEingabeKonverter_SetzeProfilerkennung_1", {"$1", "0"}, "ok"},
                   {"CTEEingabeKonverter_VerschmelzeSymbolischeObjekte_1", {"$1", "0"}, "ok"},
                   {"CTEEingabeKonverter_Transformiere", {"$1", "0"}, "ok"},
                   {"CTEEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
                   {"Datenbestand_GibAnzahl", {"$12"}, "*"},
                   {"EingabeKonverter_GibObjektarten", {"$1"}, "*"},
                   {"DateiAusgabe_Erzeuge", {aus}, "DateiAusgabe"},
                   {"CTEAusgabeKonverter_Erzeuge", {"$15"}, "CTEAusgabeKonverter"},
                   {"CTEAusgabeKonverter_SetzeMetadaten", {"$16", "0", "Beschreibung"}, "ok"},
                   {"CTEAusgabeKonverter_SetzeMetadaten", {"$16", "7", "nichts"}, "ok"},
                   {"CTEAusgabeKonverter_SetzeSortierung", {"$16", "0"}, "ok"},
                   {"CTEAusgabeKonverter_SetzeFblVersion", {"$16", "0"}, "ok"},
                   {"CTEAusgabeKonverter_Komprimiere", {"$16", "0"}, "ok"},
                   {"CTEAusgabeKonverter_SetzeProfilerkennung_1", {"$16", "1"}, "ok"},
                   {"CTEAusgabeKonverter_TransportiereErweiterungen_1", {"$16", "0"}, "ok"},
                   {"CTEAusgabeKonverter_Entlade", {"$16", "$12"}, "ok"},
                   {"VerdilObjekt_Vernichte", {"$16"}, "ok"},
                   {"VerdilObjekt_Vernichte", {"$15"}, "ok"},
                   {"DateiEingabe_Erzeuge", {aus}, "DateiEingabe"},
                   {"CTEEingabeKonverter_Erzeuge", {"$27"}, "CTEEingabeKonverter"},
                   {"CTEEingabeKonverter_Lade_1", {"$28", "0"}, "Datenbestand"},
                   {"Datenbestand_GibAnzahl", {"$29"}, "=13"},
                   {"CTEEingabeKonverter_GibMetadaten", {"$28", "0"}, "1/17/2[Beschreibung]"}}});
}

// Writes the same kind of document in two ways. First a converter writes a dataset in one call,
// then a generator is opened, takes several datasets and is closed. Both files are loaded again to
// see that they can be read.
TEST_F(COMKonverter, TheXmlWriterAndTheGenerator)
{
    // Dataset "$2" comes from this file and "$22" from the copy the converter wrote, and the
    // generator is fed with both.
    std::string const test = Konverterdokument("test.xml");
    // Read back as "$22" while the run goes on, which is why the converter and its output are
    // destroyed before the input for the same path is made.
    std::string const aus = Pfad("aus.xml");
    // A file of its own for the generator, so its document does not overwrite the converter's.
    std::string const gen = Pfad("gen.xml");
    // A fourth entry in a step is the result expected of the C twin where it differs from COM.
    // After Entlade_1 with -1 the COM count of "$2" must equal step 23, the count of the reread
    // dataset, while C expects 0. The generator's states run in one direction: before opening both
    // queries give 0; Oeffne and Schliesse may be repeated; after closing both queries give 1,
    // since IstGeoeffnet is not taken back, and another Oeffne fails. Version 1.6 is refused, the
    // dataset's own version is accepted.
    PruefeAblauf(
        m_pCom,
        {"one document, and a document written piece by piece",
         {{"DateiEingabe_Erzeuge", {test}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
          {"DateiAusgabe_Erzeuge", {aus}, "DateiAusgabe"},
          {"XMLAusgabeKonverter_Erzeuge", {"$3"}, "XMLAusgabeKonverter"},
          {"XMLAusgabeKonverter_SetzeZeichensatz", {"$4", "utf8"}, "ok"},
          {"XMLAusgabeKonverter_SetzeZeichensatz", {"$4", "EBCDIC"}, "ok"},
          {"XMLAusgabeKonverter_SetzeMetadaten", {"$4", "3", "nichts"}, "ok"},
          {"XMLAusgabeKonverter_SetzeRootTag", {"$4", "2", ""}, "ok"},
          {"XMLAusgabeKonverter_BetteSchluesseltabellenEin", {"$4", "1"}, "ok"},
          {"XMLAusgabeKonverter_SetzeSchemaLocation", {"$4", ""}, "ok"},
          {"XMLAusgabeKonverter_SetzeSortierung", {"$4", "0"}, "ok"},
          {"XMLAusgabeKonverter_Komprimiere", {"$4", "0"}, "ok"},
          {"XMLAusgabeKonverter_SetzeProfilerkennung_0", {"$4"}, "ok"},
          {"XMLAusgabeKonverter_TransportiereErweiterungen_1", {"$4", "-1"}, "ok"},
          {"XMLAusgabeKonverter_SetzeFblVersion", {"$4", "0"}, "ok"},
          {"AusgabeKonverter_SetzeKonkordanz", {"$4", "0", ";", "\"", "#"}, "ok"},
          // The CTE method runs the XML writer's own operation.
          {"CTEAusgabeKonverter_Entlade", {"$4", "$2"}, "ok"},
          {"VerdilObjekt_Vernichte", {"$4"}, "ok"},
          {"VerdilObjekt_Vernichte", {"$3"}, "ok"},
          {"DateiEingabe_Erzeuge", {aus}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$20"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_Lade_0", {"$21"}, "Datenbestand"},
          {"Datenbestand_GibAnzahl", {"$22"}, "*"},
          // The generator: closed before it was opened, opened, written, closed.
          {"DateiAusgabe_Erzeuge", {gen}, "DateiAusgabe"},
          {"XMLAusgabeGenerator_Erzeuge", {"$24"}, "XMLAusgabeGenerator"},
          {"XMLAusgabeGenerator_Schliesse", {"$25"},
           "!A0490008 XMLAusgabeGenerator wurde nicht geöffnet und kann nicht geschlossen werden."},
          {"XMLAusgabeGenerator_IstGeoeffnet", {"$25"}, "0"},
          {"XMLAusgabeGenerator_IstGeschlossen", {"$25"}, "0"},
          {"Version_Erzeuge_0", {"1", "6"}, "Version"},
          {"XMLAusgabeGenerator_Oeffne_0", {"$25", "$29"}, "!A0492010"},
          {"Datenbestand_GibVersion", {"$2"}, "Version"},
          {"XMLAusgabeGenerator_Oeffne_1", {"$25", "$31", "10", "20", "0", "0"}, "ok"},
          {"XMLAusgabeGenerator_Oeffne_0", {"$25", "$31"}, "ok"},
          // -1 is no true in COM: the dataset keeps its objects; C reads the
          // low byte and empties it.
          {"XMLAusgabeGenerator_Entlade_1", {"$25", "$2", "-1"}, "ok"},
          {"Datenbestand_GibAnzahl", {"$2"}, "=23", "0"},
          {"XMLAusgabeGenerator_Entlade_0", {"$25", "$22"}, "ok"},
          {"XMLAusgabeGenerator_Entlade_1", {"$25", "$22", "1"}, "ok"},
          {"Datenbestand_GibAnzahl", {"$22"}, "0"},
          {"XMLAusgabeGenerator_Schliesse", {"$25"}, "ok"},
          {"XMLAusgabeGenerator_Schliesse", {"$25"}, "ok"},
          {"XMLAusgabeGenerator_IstGeoeffnet", {"$25"}, "1"},
          {"XMLAusgabeGenerator_IstGeschlossen", {"$25"}, "1"},
          {"XMLAusgabeGenerator_Oeffne_0", {"$25", "$31"},
           "!A0490007 XMLAusgabeGenerator ist geschlossen und kann nicht wieder geöffnet werden."},
          {"VerdilObjekt_Vernichte", {"$25"}, "ok"},
          {"VerdilObjekt_Vernichte", {"$24"}, "ok"},
          {"DateiEingabe_Erzeuge", {gen}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$46"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_Lade_0", {"$47"}, "Datenbestand"},
          {"Datenbestand_GibAnzahl", {"$48"}, "*"}}});
}

// A writer that has closed its document writes nothing more into it: a second
// Entlade of a converter after its document is complete, and an Entlade of a
// closed generator, leave the file as it was.
TEST_F(COMKonverter, NothingIsWrittenPastTheClosingTag)
{
    // The path is kept because the file is examined twice, by an XML load inside the run and as
    // plain text after it.
    std::string const gen = Pfad("geschlossen.xml");
    // The generator is not opened explicitly: the first Entlade_0 succeeds without an Oeffne step.
    // After Schliesse the same call with the same dataset must fail with A0490008, and only then
    // is the file loaded, so that anything the refused call had added would be seen.
    PruefeAblauf(m_pCom,
                 {"a closed generator",
                  {{"DateiEingabe_Erzeuge", {Konverterdokument("test.xml")}, "DateiEingabe"},
                   {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
                   {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
                   {"DateiAusgabe_Erzeuge", {gen}, "DateiAusgabe"},
                   {"XMLAusgabeGenerator_Erzeuge", {"$3"}, "XMLAusgabeGenerator"},
                   {"XMLAusgabeGenerator_Entlade_0", {"$4", "$2"}, "ok"},
                   {"XMLAusgabeGenerator_Schliesse", {"$4"}, "ok"},
                   {"XMLAusgabeGenerator_Entlade_0", {"$4", "$2"}, "!A0490008"},
                   {"DateiEingabe_Erzeuge", {gen}, "DateiEingabe"},
                   {"XMLEingabeKonverter_Erzeuge", {"$8"}, "XMLEingabeKonverter"},
                   {"XMLEingabeKonverter_Lade_0", {"$9"}, "Datenbestand"},
                   {"Datenbestand_GibAnzahl", {"$10"}, "*"}}});
    // One closing tag, followed by the digest's comment alone.
    std::string const inhalt = COMTest::Dateiinhalt(gen);
    // Leaves out the "</" so that a namespace prefix before the name would not matter. The ">" and
    // line break directly after the name keep an opening tag that carries attributes from
    // matching.
    std::string const ende = "VIAKATObjektmenge>\n";
    // The first match is taken as the end of the document; the search two statements down starts
    // one character later and must find no second one.
    std::size_t const wo = inhalt.find(ende);
    // Fatal because the substr further down computes its start from wo, which is meaningless
    // without a match.
    ASSERT_NE(wo, std::string::npos) << inhalt;
    EXPECT_EQ(inhalt.find(ende, wo + 1), std::string::npos);
    // Everything behind the closing tag and its line break.
    std::string const rest = inhalt.substr(wo + ende.size());
    // rfind with position 0 can match only at the very start, which makes it a "starts with" test.
    // An empty remainder fails here too, so the digest comment has to be present.
    EXPECT_EQ(rest.rfind("<!-- Hash-Summe: ", 0), 0u) << rest;
    // Index 0 is the "<" that opens the comment itself. Starting at 1 finds any further markup,
    // such as an object written after the end.
    EXPECT_EQ(rest.find('<', 1), std::string::npos) << rest;
}

// Stores a dataset in a SpatiaLite database and loads it again. Unlike the file converters, this
// writer and reader are made from a path, not from an input or output object, so GibEingabe has
// nothing to hand out and gives 0.
TEST_F(COMKonverter, TheSpatialiteReaderAndWriter)
{
    // The writer "$3" is destroyed before the reader is made for the same path.
    std::string const db = Pfad("bestand.sqlite");
    // Output for the reader's SQL protocol. The run hands it over without opening it first, and
    // the load must succeed all the same.
    std::string const protokoll = Pfad("sql.log");
    // Zeros stand for null: watcher, signal and even the dataset of the first Entlade may be
    // missing, and each call still returns "ok". The final count refers to step 23, the count
    // taken while the reader lived, so it shows that the dataset keeps its objects after its
    // reader is destroyed.
    PruefeAblauf(m_pCom,
                 {"stored and read back",
                  {{"DateiEingabe_Erzeuge", {Konverterdokument("netz-2016.xml")}, "DateiEingabe"},
                   {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
                   {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
                   {"SpatialiteAusgabeKonverter_Erzeuge", {db}, "SpatialiteAusgabeKonverter"},
                   {"SpatialiteAusgabeKonverter_SetzeSortierung", {"$3", "4"}, "ok"},
                   {"SpatialiteAusgabeKonverter_SetzeProfilerkennung_1", {"$3", "-1"}, "ok"},
                   {"SpatialiteAusgabeKonverter_SetzeFortschrittswaechter", {"$3", "0"}, "ok"},
                   {"SpatialiteAusgabeKonverter_SetzeAbbruchsignal", {"$3", "0"}, "ok"},
                   {"SpatialiteAusgabeKonverter_SchreibeTabellen", {"$3", "0"}, "ok"},
                   {"SpatialiteAusgabeKonverter_Entlade", {"$3", "0"}, "ok"},
                   {"SpatialiteAusgabeKonverter_Entlade", {"$3", "$2"}, "ok"},
                   {"VerdilObjekt_Vernichte", {"$3"}, "ok"},
                   {"SpatialiteEingabeKonverter_Erzeuge", {db}, "SpatialiteEingabeKonverter"},
                   {"DateiAusgabe_Erzeuge", {protokoll}, "DateiAusgabe"},
                   {"SpatialiteEingabeKonverter_SetzeProtokoll", {"$12", "$13"}, "ok"},
                   {"SpatialiteEingabeKonverter_GibVersion_1", {"$12", "1"}, "Version"},
                   {"Version_GibText_0", {"$15"}, "2.016"},
                   {"SpatialiteEingabeKonverter_GibFblVersion", {"$12"}, "0"},
                   {"SpatialiteEingabeKonverter_GibEingabe", {"$12"}, "0"},
                   {"SpatialiteEingabeKonverter_GibMetadaten", {"$12", "0"}, "0/17/2[]"},
                   {"EingabeKonverter_GibObjektarten", {"$12"}, "0/17/2[]"},
                   {"EingabeKonverter_GibAnzahlObjekte", {"$12", "Punkt"}, "0"},
                   {"SpatialiteEingabeKonverter_Lade_2", {"$12", "0", "0"}, "Datenbestand"},
                   {"Datenbestand_GibAnzahl", {"$22"}, "*"},
                   {"VerdilObjekt_Vernichte", {"$12"}, "ok"},
                   {"Datenbestand_GibAnzahl", {"$22"}, "=23"}}});
}

// A protocol output the client frees between two writes or two loads is
// forgotten by the writer, the reader and their connections: the next write and
// load succeed and write nothing into it (an ASan build sees no use after free).
TEST_F(COMKonverter, AProtocolOutputTheClientFreesIsForgotten)
{
    // Written twice by the same writer, once with and once without a protocol, and then loaded
    // twice by the same reader.
    std::string const db = Pfad("vergessen.sqlite");
    // Kept in a variable because the file is checked after the run; the path of the read protocol
    // is needed once only and stands in the table.
    std::string const schreiben = Pfad("schreiben.sql");
    // The order set, use, destroy, use is the point of the run: the output must have been used
    // before it is freed, so that the converter has had reason to hold on to it. "=17" demands
    // that the load without a protocol brings as many objects as the load with one.
    PruefeAblauf(m_pCom,
                 {"protocol outputs freed between two writes and two loads",
                  {{"DateiEingabe_Erzeuge", {Konverterdokument("netz-2016.xml")}, "DateiEingabe"},
                   {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
                   {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
                   {"SpatialiteAusgabeKonverter_Erzeuge", {db}, "SpatialiteAusgabeKonverter"},
                   {"DateiAusgabe_Erzeuge", {schreiben}, "DateiAusgabe"},
                   {"DateiAusgabe_Oeffne", {"$4"}, "ok"},
                   {"SpatialiteAusgabeKonverter_SetzeProtokoll", {"$3", "$4"}, "ok"},
                   {"SpatialiteAusgabeKonverter_Entlade", {"$3", "$2"}, "ok"},
                   {"VerdilObjekt_Vernichte", {"$4"}, "ok"},
                   {"SpatialiteAusgabeKonverter_Entlade", {"$3", "$2"}, "ok"},
                   {"VerdilObjekt_Vernichte", {"$3"}, "ok"},
                   {"SpatialiteEingabeKonverter_Erzeuge", {db}, "SpatialiteEingabeKonverter"},
                   {"DateiAusgabe_Erzeuge", {Pfad("lesen.sql")}, "DateiAusgabe"},
                   {"SpatialiteEingabeKonverter_SetzeProtokoll", {"$11", "$12"}, "ok"},
                   {"SpatialiteEingabeKonverter_Lade_0", {"$11"}, "Datenbestand"},
                   {"VerdilObjekt_Vernichte", {"$12"}, "ok"},
                   {"SpatialiteEingabeKonverter_Lade_0", {"$11"}, "Datenbestand"},
                   {"Datenbestand_GibAnzahl", {"$14"}, "*"},
                   {"Datenbestand_GibAnzahl", {"$16"}, "=17"},
                   {"VerdilObjekt_Vernichte", {"$11"}, "ok"}}});
    // Proves that the first write did reach the protocol. Without it the run would also pass if
    // the output had never been connected, and there would be nothing to forget.
    EXPECT_NE(COMTest::Dateiinhalt(schreiben).find("INSERT"), std::string::npos);
}

// An input or output the client frees while a reader or writer keeps it is
// forgotten: the reader hands out no input and loads no more, the XML writer
// fails as without output, and an open streamed document fails (an ASan build
// sees nothing read or written where the channel lay).
TEST_F(COMKonverter, AChannelTheClientFreesIsForgottenByItsReaderOrWriter)
{
    // The XML and the CTE reader must report a vanished input in the same words, so both steps use
    // this one text.
    std::string const keineEingabe =
        "!A0490007 Die Eingabe für den Import ist nicht gesetzt oder wurde vernichtet.";
    // Expected twice, from the Entlade after the output is gone and from the Schliesse after that.
    // The generator keeps its first error and repeats it instead of closing the document as if it
    // were complete.
    std::string const fehlschlag =
        "!A0490008 XMLAusgabeGenerator ist nach einem fehlgeschlagenen Entladen abgebrochen, das Dokument "
        "wurde "
        "nicht geschrieben. Erster Fehler: Die Ausgabe des Dokuments wurde vernichtet, bevor das Dokument "
        "geschlossen war.";
    // Each channel is destroyed by the client while its converter is alive. The dataset "$2" was
    // loaded before its input went and stays usable as the source for the writers. The generator
    // differs from the converter in that one Entlade has already succeeded when its output is
    // destroyed, so it fails in the middle of a document.
    PruefeAblauf(m_pCom,
                 {"channels freed before their converters use them again",
                  {{"DateiEingabe_Erzeuge", {Konverterdokument("netz-2016.xml")}, "DateiEingabe"},
                   {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
                   {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
                   {"VerdilObjekt_Vernichte", {"$0"}, "ok"},
                   {"XMLEingabeKonverter_GibEingabe", {"$1"}, "0"},
                   {"XMLEingabeKonverter_Lade_0", {"$1"}, keineEingabe},
                   {"DateiEingabe_Erzeuge",
                    {std::string(Verdil::Testhilfe::kCTEDaten) + "/netz-2019.cte"},
                    "DateiEingabe"},
                   {"CTEEingabeKonverter_Erzeuge", {"$6"}, "CTEEingabeKonverter"},
                   {"VerdilObjekt_Vernichte", {"$6"}, "ok"},
                   {"CTEEingabeKonverter_GibEingabe", {"$7"}, "0"},
                   {"CTEEingabeKonverter_Lade_0", {"$7"}, keineEingabe},
                   {"DateiAusgabe_Erzeuge", {Pfad("frei.xml")}, "DateiAusgabe"},
                   {"XMLAusgabeKonverter_Erzeuge", {"$11"}, "XMLAusgabeKonverter"},
                   {"VerdilObjekt_Vernichte", {"$11"}, "ok"},
                   {"XMLAusgabeKonverter_Entlade",
                    {"$12", "$2"},
                    "!A0490007 XMLAusgabeKonverter::Entladen : Ausgabe-Datei nicht gesetzt oder "
                    "Ausgabe-Datei kann nicht "
                    "geöffnet werden."},
                   {"DateiAusgabe_Erzeuge", {Pfad("generator.xml")}, "DateiAusgabe"},
                   {"XMLAusgabeGenerator_Erzeuge", {"$15"}, "XMLAusgabeGenerator"},
                   {"XMLAusgabeGenerator_Entlade_1", {"$16", "$2", "0"}, "ok"},
                   {"VerdilObjekt_Vernichte", {"$15"}, "ok"},
                   {"XMLAusgabeGenerator_Entlade_1", {"$16", "$2", "0"}, fehlschlag},
                   {"XMLAusgabeGenerator_Schliesse", {"$16"}, fehlschlag}}});
    // The first, successful Entlade must leave no partial document under the target name either.
    EXPECT_FALSE(std::ifstream(Pfad("generator.xml")).good());
}

// A progress watcher and a cancel signal the client freed after a write or a
// load are forgotten by the SpatiaLite writer and reader: the next write and
// load store and read everything and reach neither where it lay (each lies in
// storage kept for the test, where a tombstone notes any call).
TEST_F(COMKonverter, AWatcherOrSignalTheClientFreesIsForgotten)
{
    using VerdilTest::Begrabe;
    // Widens each char to one UTF-16 unit, which is right for ASCII paths only. The temporary
    // string lives until the end of the statement, long enough for SysAllocStringLen to copy from
    // it. The caller owns the BSTR and must release it with SysFreeString.
    auto bstr = [](std::string const& s) {
        return SysAllocStringLen(std::u16string(s.begin(), s.end()).data(), static_cast<uint32_t>(s.size()));
    };
    // This test calls COM directly instead of through a table, because it needs the addresses of
    // its own C++ watcher and signal as handles.
    intptr_t exc = 0;
    intptr_t eingabe = 0, leser = 0, bestand = 0;
    BSTR dokument = bstr(Konverterdokument("netz-2016.xml"));
    ASSERT_EQ(m_pCom->CDateiEingabe_Erzeuge(&eingabe, &exc, dokument), S_OK);
    SysFreeString(dokument);
    ASSERT_EQ(m_pCom->CXMLEingabeKonverter_Erzeuge(&leser, &exc, eingabe), S_OK);
    ASSERT_EQ(m_pCom->CXMLEingabeKonverter_Lade_0(leser, &bestand, &exc), S_OK);
    // The number of objects in the source, against which every later load from the database is
    // measured.
    int32_t anzahl = 0;
    ASSERT_EQ(m_pCom->CDatenbestand_GibAnzahl(bestand, &anzahl, &exc), S_OK);
    // Needed again in the second pass, when the reader is made, and therefore released only after
    // the loop.
    BSTR db = bstr(Pfad("waechter.sqlite"));
    intptr_t schreiber = 0, speicherleser = 0;
    ASSERT_EQ(m_pCom->CSpatialiteAusgabeKonverter_Erzeuge(&schreiber, &exc, db), S_OK);
    // The writer must come first: its pass creates the database that the reader's pass loads.
    for (bool schreiben : {true, false}) {
        SCOPED_TRACE(schreiben ? "writer" : "reader");
        // Allocated with new because it is destroyed through its COM handle further down, not by
        // leaving the scope.
        auto* waechter = new VerdilTest::Grabwaechter;
        auto* signal = new VerdilTest::Grabsignal;
        // The cast to the base class has to come first. A handle is the address of the
        // VerdilObjekt part, which may differ from the address of the derived object, and
        // reinterpret_cast would not adjust it.
        auto const w = reinterpret_cast<intptr_t>(static_cast<Verdil::VerdilObjekt*>(waechter));
        auto const s = reinterpret_cast<intptr_t>(static_cast<Verdil::VerdilObjekt*>(signal));
        // One use of the converter under test, called before and after the watcher and signal are
        // destroyed. It captures by reference, so it sees the reader's handle although that is
        // assigned only later in the pass.
        auto nutze = [&] {
            if (schreiben)
                return m_pCom->CSpatialiteAusgabeKonverter_Entlade(schreiber, &exc, bestand);
            intptr_t wieder = 0;
            HRESULT const hr = m_pCom->CSpatialiteEingabeKonverter_Lade_0(speicherleser, &wieder, &exc);
            int32_t gelesen = 0;
            EXPECT_EQ(m_pCom->CDatenbestand_GibAnzahl(wieder, &gelesen, &exc), S_OK);
            // Checked on both loads, so a load that ends early because of a lost signal or watcher
            // would be noticed by its count.
            EXPECT_EQ(gelesen, anzahl);
            // Every load makes a new dataset that belongs to the caller.
            Vernichte(wieder);
            return hr;
        };
        if (schreiben) {
            ASSERT_EQ(m_pCom->CSpatialiteAusgabeKonverter_SetzeFortschrittswaechter(schreiber, &exc, w),
                      S_OK);
            ASSERT_EQ(m_pCom->CSpatialiteAusgabeKonverter_SetzeAbbruchsignal(schreiber, &exc, s), S_OK);
        } else {
            // Made here and not before the loop, when no database had been written yet.
            ASSERT_EQ(m_pCom->CSpatialiteEingabeKonverter_Erzeuge(&speicherleser, &exc, db), S_OK);
            ASSERT_EQ(m_pCom->CSpatialiteEingabeKonverter_SetzeFortschrittswaechter(speicherleser, &exc, w),
                      S_OK);
            ASSERT_EQ(m_pCom->CSpatialiteEingabeKonverter_SetzeAbbruchsignal(speicherleser, &exc, s), S_OK);
        }
        // The first use, with both objects alive. It gives the converter the chance to pass them
        // on to whatever it keeps between two calls.
        ASSERT_EQ(nutze(), S_OK) << Meldung(exc);
        // Without these two checks the silence expected later would prove nothing, since the
        // objects might never have been called at all.
        EXPECT_GT(waechter->meldungen, 0);
        EXPECT_GT(signal->abfragen, 0);
        // The lambda does the destroying, through the same COM call a client would use, while
        // Begrabe looks after the storage.
        auto* waechterGrab = Begrabe(waechter, [&] { Vernichte(w); });
        auto* signalGrab = Begrabe(signal, [&] { Vernichte(s); });
        // The second use, with nothing set anew. It must succeed without the watcher and the
        // signal.
        EXPECT_EQ(nutze(), S_OK) << Meldung(exc);
        // An empty text means no call arrived. The cut to 200 characters only keeps the failure
        // message short.
        EXPECT_EQ(waechterGrab->GibBesuche().substr(0, 200), "");
        EXPECT_EQ(signalGrab->GibBesuche().substr(0, 200), "");
        // The tombstones may go only after the second use and the comparison, since until then
        // they have to catch stray calls.
        waechterGrab->Vernichte();
        signalGrab->Vernichte();
    }
    SysFreeString(db);
    // Users go before what they use: the database reader and writer, then the dataset, then the
    // XML reader, and its input last.
    for (intptr_t h : {speicherleser, schreiber, bestand, leser, eingabe})
        Vernichte(h);
}

// A writer made for a path that cannot be written leaves nothing behind and an
// existing database as it was until a write succeeds.
TEST_F(COMKonverter, ASpatialiteWriterReplacesAFileOnlyOnSuccess)
{
    // A recognisable text instead of a database, so that any change to the file shows in a plain
    // comparison.
    std::string const vorhanden = m_ordner.Schreibe("alt.sqlite", "kein SQLite");
    intptr_t exc = 0;
    intptr_t schreiber = 0;
    BSTR pfad = SysAllocStringLen(std::u16string(vorhanden.begin(), vorhanden.end()).data(),
                                  static_cast<uint32_t>(vorhanden.size()));
    // Making the writer must succeed although the file at that path holds no database; the
    // comparison below shows that the call did not touch it.
    ASSERT_EQ(m_pCom->CSpatialiteAusgabeKonverter_Erzeuge(&schreiber, &exc, pfad), S_OK);
    SysFreeString(pfad);
    EXPECT_EQ(COMTest::Dateiinhalt(vorhanden), "kein SQLite") << "the old file stays until a database is written";
    // The writer is destroyed without any Entlade.
    Vernichte(schreiber);
    // The folder "fehlt" is never created, so no file can be made at this path.
    std::string const fehlt = m_ordner.Unter("fehlt/neu.sqlite");
    pfad = SysAllocStringLen(std::u16string(fehlt.begin(), fehlt.end()).data(), static_cast<uint32_t>(fehlt.size()));
    // The test leaves open whether the bad path is refused here or only at a later write; both
    // outcomes are accepted.
    HRESULT const hr = m_pCom->CSpatialiteAusgabeKonverter_Erzeuge(&schreiber, &exc, pfad);
    SysFreeString(pfad);
    // On success there is a writer to destroy, otherwise an exception object came back through
    // exc, which the caller has to destroy just the same.
    if (hr == S_OK) {
        Vernichte(schreiber);
    } else {
        Vernichte(exc);
    }
    // Opening for reading creates nothing, so the stream tells whether a file is there without
    // disturbing the result.
    EXPECT_FALSE(std::ifstream(fehlt).good());
}

// The database password, a setting of the environment, reaches neither the
// messages of a write, a read and a failed open nor the SQL protocol.
TEST_F(COMKonverter, TheDatabasePasswordIsNeitherLoggedNorProtocolled)
{
    // The password is a static setting of the environment, so the old value is kept and restored
    // after the run, for the sake of later tests.
    Verdil::Text const vorher = Verdil::Umgebung::GibDatenbankKennwort();
    Verdil::Umgebung::SetzeDatenbankKennwort(Verdil::Text("Kiwo-4711-geheim"));
    // Receives the messages of the client's logger, while the file below receives the SQL
    // statements; the password is looked for in both.
    std::string const log = Pfad("meldungen.log");
    std::string const sql = Pfad("anweisungen.sql");
    // Step 2 registers the logger and step 18 registers its result again, so the former logger is
    // back before the client's is destroyed. The two opens below the missing folder provoke error
    // messages, the likeliest place for connection details, and "*" leaves their wording open.
    // Both outputs are closed at the end so that their files are complete when read below.
    PruefeAblauf(m_pCom,
                 {"a database written, read and missed with a logger of the client's",
                  {{"DateiAusgabe_Erzeuge", {log}, "DateiAusgabe"},
                   {"DateiProtokollant_Erzeuge", {"$0"}, "DateiProtokollant"},
                   {"Umgebung_Registriere_1", {"$1", "0"}, "*"},
                   {"DateiEingabe_Erzeuge", {Konverterdokument("netz-2016.xml")}, "DateiEingabe"},
                   {"XMLEingabeKonverter_Erzeuge", {"$3"}, "XMLEingabeKonverter"},
                   {"XMLEingabeKonverter_Lade_0", {"$4"}, "Datenbestand"},
                   {"DateiAusgabe_Erzeuge", {sql}, "DateiAusgabe"},
                   {"DateiAusgabe_Oeffne", {"$6"}, "ok"},
                   {"SpatialiteAusgabeKonverter_Erzeuge", {Pfad("k.sqlite")}, "SpatialiteAusgabeKonverter"},
                   {"SpatialiteAusgabeKonverter_SetzeProtokoll", {"$8", "$6"}, "ok"},
                   {"SpatialiteAusgabeKonverter_Entlade", {"$8", "$5"}, "ok"},
                   {"VerdilObjekt_Vernichte", {"$8"}, "ok"},
                   {"SpatialiteEingabeKonverter_Erzeuge", {Pfad("k.sqlite")}, "SpatialiteEingabeKonverter"},
                   {"SpatialiteEingabeKonverter_Lade_0", {"$12"}, "Datenbestand"},
                   {"SpatialiteAusgabeKonverter_Erzeuge", {Pfad("fehlt/k.sqlite")}, "SpatialiteAusgabeKonverter"},
                   {"SpatialiteAusgabeKonverter_Entlade", {"$14", "$5"}, "*"},
                   {"SpatialiteEingabeKonverter_Erzeuge", {Pfad("fehlt/k.sqlite")}, "SpatialiteEingabeKonverter"},
                   {"SpatialiteEingabeKonverter_Lade_0", {"$16"}, "*"},
                   {"Umgebung_Registriere_1", {"$2", "0"}, "*"},
                   {"VerdilObjekt_Vernichte", {"$1"}, "ok"},
                   {"DateiAusgabe_Schliesse", {"$0"}, "ok"},
                   {"DateiAusgabe_Schliesse", {"$6"}, "ok"}}});
    // Follows the run at once, before the checks, so that the old password is back whatever they
    // find.
    Verdil::Umgebung::SetzeDatenbankKennwort(vorher);
    std::string const meldungen = COMTest::Dateiinhalt(log);
    // Shows that the log did receive messages about the database. In an empty log the search for
    // the password would succeed without meaning anything.
    EXPECT_NE(meldungen.find("Datenbank"), std::string::npos) << meldungen;
    // Looks for the beginning of the password only, so a text that was cut off after it would be
    // found as well.
    EXPECT_EQ(meldungen.find("Kiwo-4711"), std::string::npos) << meldungen;
    std::string const anweisungen = COMTest::Dateiinhalt(sql);
    // The same guard for the protocol: it must hold statements from the write before the missing
    // password counts as a result.
    EXPECT_NE(anweisungen.find("INSERT"), std::string::npos);
    EXPECT_EQ(anweisungen.find("Kiwo-4711"), std::string::npos);
}

} // namespace
