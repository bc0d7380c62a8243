// The main road through the C functions: a file loaded by the XML/GML and the
// CTE reader, written by the writers and the generator and loaded again with the
// same objects and values; the readers' header answers, filters and element names; and what
// a host meets when the input is missing or broken.

#include "Fachobjekt.h"
#include "Fehlercodes.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Version.h"
#include "StdCHauptwegProbe.h"
#include "platform/LebendeObjekte.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

using namespace Verdil;
using StdCHauptwegProbe::Datei;
using StdCHauptwegProbe::Kern;
using StdCHauptwegProbe::kCteDokument;
using StdCHauptwegProbe::kXmlDokument;

namespace {

// Plays the part of a host against the C functions: handles go in, codes come out, and kernel
// classes are touched only to look behind a handle or to build filters and versions. A typical
// test loads a sample into a dataset, sends it through a writer, generator or text buffer, loads
// the result and compares counts per type and single values. C() overwrites the message and class
// name at every call, so they must be checked before the next call. Handles passed to Behalte go
// with the fixture in reverse order; a handle that a test frees itself must stay out of that list.
constexpr uint32_t kVersionFalsch = 0xA0492010u;

// Adds the two things the tests below repeat: writing a dataset to a file and collecting its
// geometry values. Schema validation is a setting of the environment, which the base class
// switches off before a test and puts back to its former value afterwards.
class StdCHauptweg : public StdCHauptwegProbe::OhneValidierung {
protected:
    // Writes the dataset into the file with a new writer of the format.
    void Schreibe(void* bestand, std::string const& pfad, bool cte)
    {
        // An ASSERT that fails here leaves only this helper, not the test that called it. Callers
        // therefore go on and notice a missing document when they load the path again.
        void* ausgabe = nullptr;
        void* schreiber = nullptr;
        ASSERT_EQ(C(DateiAusgabe_Erzeuge(&ausgabe, &m_pExc, T(pfad))), 0u);
        // The output stays alive until the fixture ends, while the writer is freed at the end of
        // this helper. The writer thus goes first and does not outlive the output it was created
        // over.
        Behalte(ausgabe);
        ASSERT_EQ(C(cte ? CTEAusgabeKonverter_Erzeuge(&schreiber, &m_pExc, ausgabe)
                        : XMLAusgabeKonverter_Erzeuge(&schreiber, &m_pExc, ausgabe)),
                  0u);
        ASSERT_EQ(C(AusgabeKonverter_Entlade(schreiber, &m_pExc, bestand)), 0u) << m_strMeldung;
        VerdilObjekt_Vernichte(schreiber, nullptr);
    }

    // The geometry values of every object of the dataset, each lent by its object.
    std::vector<void*> Geometriewerte(void* bestand)
    {
        // The handles collected here belong to the objects of the dataset. The caller must not
        // free them and may use them only as long as the dataset lives and its values are not
        // replaced.
        std::vector<void*> werte;
        void* e = nullptr;
        EXPECT_EQ(C(Datenbestand_GibEnumerator_0(bestand, &e, &m_pExc)), 0u);
        uint8_t ende = 0;
        // The end flag counts only if the query itself succeeded; a failing query ends the walk
        // instead of repeating it forever.
        while (C(DatenbestandEnumerator_IstBeendet(e, &ende, &m_pExc)) == 0 && !ende) {
            void* objekt = nullptr;
            EXPECT_EQ(C(DatenbestandEnumerator_GibObjekt_Fachobjekt(e, &objekt, &m_pExc)), 0u);
            for (Text const& name : Kern<Fachobjekt>(objekt)->GibEigenschaftsnamen()) {
                void* wert = nullptr;
                int32_t typ = 0;
                uint8_t unbelegt = 1;
                // The order of the three calls matters: the type and the unset flag are asked only
                // of a value that was really handed out. The continue belongs to the loop over the
                // names, so a property that cannot be read is passed over and the enumerator still
                // moves on to the next object.
                if (C(Fachobjekt_Gib(objekt, &wert, &m_pExc, T(name.AlsString()))) != 0 ||
                    C(AnyType_GibTyp(wert, &typ, &m_pExc)) != 0 ||
                    C(AnyType_IstUnbelegt(wert, &unbelegt, &m_pExc)) != 0)
                    continue;
                // Besides the general geometry type this accepts the whole range from typ_punkt to
                // typ_multivolumen. It relies on the geometry types being numbered without foreign
                // types in between; a new geometry type outside the range would be missed here.
                if (!unbelegt && (typ == typ_geometrie || (typ >= typ_punkt && typ <= typ_multivolumen)))
                    werte.push_back(wert);
            }
            EXPECT_EQ(C(DatenbestandEnumerator_Weiter(e, &m_pExc)), 0u);
        }
        VerdilObjekt_Vernichte(e, nullptr);
        return werte;
    }

    // As a member of the derived class the folder object is destroyed before the base destructor
    // frees the kept handles, so kept inputs and outputs are still alive at that moment.
    Testhilfe::Ordner m_Ordner;
};

TEST_F(StdCHauptweg, LoadWriteLoadKeepsEveryObjectAndValueOfEveryFormat)
{
    // The four pairs cover each source format with each target format, so a loss can be pinned to
    // one reader or one writer.
    struct Fall {
        bool cteQuelle;
        bool cteZiel;
    } const faelle[] = {{false, false}, {false, true}, {true, true}, {true, false}};
    for (Fall const f : faelle) {
        SCOPED_TRACE(std::string(f.cteQuelle ? "CTE" : "XML") + " -> " + (f.cteZiel ? "CTE" : "XML"));
        void* bestand = Lade(f.cteQuelle ? CteLeser(kCteDokument) : XmlLeser(kXmlDokument));
        ASSERT_NE(bestand, nullptr);
        // The counts are taken before writing, so the comparison after the reload also rests on a
        // state the writer cannot have touched. The check for an empty map keeps a load that
        // yields nothing from passing as a perfect round trip.
        auto const vorher = Zaehle(bestand);
        ASSERT_FALSE(vorher.empty());
        // Two cases share each name: the first and last write rund.xml, the middle two rund.cte.
        // That works because each case reads its file back before the next one writes.
        std::string const pfad = m_Ordner.Unter(f.cteZiel ? "rund.cte" : "rund.xml");
        Schreibe(bestand, pfad, f.cteZiel);
        void* wieder = Lade(f.cteZiel ? CteLeser(pfad) : XmlLeser(pfad));
        ASSERT_NE(wieder, nullptr);
        EXPECT_EQ(Anzahl(wieder), Anzahl(bestand));
        EXPECT_EQ(Zaehle(wieder), vorher);
        // The CTE writer leaves out the geometry-valued properties of this UML
        // version (it says so as information), unless ExpressGeometrieformat is
        // set: a CTE file carries the rest.
        VerdilTest::Vergleichsregeln regeln;
        // Only the way from XML to CTE needs the exceptions. A dataset that came from CTE is
        // compared with empty rules, whether it goes to CTE or to XML, so there a lost property of
        // any name counts as a difference.
        if (f.cteZiel && !f.cteQuelle)
            regeln.ohne = {"Achse", "Liniengeometrie", "Punkt", "dargestellt_von_Punkt"};
        EXPECT_EQ(Unterschiede(bestand, wieder, regeln), std::vector<std::string>{});
        // Every written file ends with its digest.
        std::string const inhalt = Datei(pfad);
        // On failure the message shows only the tail, where the digest belongs: of 1000 bytes it
        // prints from position 800 on, while a text of 200 bytes or fewer is printed whole.
        EXPECT_NE(inhalt.find(f.cteZiel ? "/*-- Hash-Summe: " : "<!-- Hash-Summe: "), std::string::npos)
            << inhalt.substr(inhalt.size() > 200 ? inhalt.size() - 200 : 0);
    }
}

// The same road without files: the writer writes into a text buffer, which a
// reader reads back.
TEST_F(StdCHauptweg, ADocumentGoesThroughATextBufferAndBack)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    void* puffer = nullptr;
    void* ausgabe = nullptr;
    void* schreiber = nullptr;
    ASSERT_EQ(C(Textpuffer_Erzeuge_0(&puffer, &m_pExc)), 0u);
    // Keeping buffer, output and writer in this order makes the fixture free them the other way
    // round: the writer before its output, the output before the buffer it came from.
    Behalte(puffer);
    ASSERT_EQ(C(Textpuffer_GibAusgabe(puffer, &ausgabe, &m_pExc)), 0u);
    Behalte(ausgabe);
    ASSERT_EQ(C(XMLAusgabeKonverter_Erzeuge(&schreiber, &m_pExc, ausgabe)), 0u);
    Behalte(schreiber);
    ASSERT_EQ(C(XMLAusgabeKonverter_Entlade(schreiber, &m_pExc, bestand)), 0u) << m_strMeldung;
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with the XML declaration. The buffer can already be read while its output is still
    // open.
    EXPECT_EQ(Lies(Textpuffer_GibPuffer, puffer).rfind("<?xml", 0), 0u);
    ASSERT_EQ(C(TextpufferAusgabe_Schliesse(ausgabe, &m_pExc)), 0u);

    void* eingabe = nullptr;
    void* leser = nullptr;
    ASSERT_EQ(C(Textpuffer_GibEingabe(puffer, &eingabe, &m_pExc)), 0u);
    Behalte(eingabe);
    ASSERT_EQ(C(XMLEingabeKonverter_Erzeuge(&leser, &m_pExc, eingabe)), 0u);
    Behalte(leser);
    void* wieder = Lade(leser);
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(Zaehle(wieder), Zaehle(bestand));
    // No exceptions are passed here: both ends are XML, so the geometry-valued properties have to
    // survive as well.
    EXPECT_EQ(Unterschiede(bestand, wieder), std::vector<std::string>{});
}

// A shared operation runs the reader's or writer's own class, whatever family
// its name names.
TEST_F(StdCHauptweg, TheFamilyPrefixOfASharedOperationIsNotTheClass)
{
    void* xml = nullptr;
    // The reader decides how the document is parsed: the function named for CTE gets an XML reader
    // here, and the one named for XML gets a CTE reader below. If the function chose the parser by
    // its own name, both loads would meet a foreign format.
    ASSERT_EQ(C(CTEEingabeKonverter_Lade_0(XmlLeser(kXmlDokument), &xml, &m_pExc)), 0u) << m_strMeldung;
    Behalte(xml);
    void* cte = nullptr;
    ASSERT_EQ(C(XMLEingabeKonverter_Lade_0(CteLeser(kCteDokument), &cte, &m_pExc)), 0u) << m_strMeldung;
    Behalte(cte);
    EXPECT_GT(Anzahl(xml), 0u);
    EXPECT_GT(Anzahl(cte), 0u);

    std::string const pfad = m_Ordner.Unter("ueber-cte-name.xml");
    void* ausgabe = nullptr;
    void* schreiber = nullptr;
    ASSERT_EQ(C(DateiAusgabe_Erzeuge(&ausgabe, &m_pExc, T(pfad))), 0u);
    Behalte(ausgabe);
    ASSERT_EQ(C(XMLAusgabeKonverter_Erzeuge(&schreiber, &m_pExc, ausgabe)), 0u);
    Behalte(schreiber);
    ASSERT_EQ(C(CTEAusgabeKonverter_Entlade(schreiber, &m_pExc, xml)), 0u) << m_strMeldung;
    // The beginning of the file proves which writer ran: the CTE-named call on an XML writer has
    // to produce an XML declaration.
    EXPECT_EQ(Datei(pfad).rfind("<?xml", 0), 0u);
}

// Every geometry an object's value lends, by each function that lends one, stays
// the object's: a host that frees it frees nothing (the call refuses with
// ObjektGesichert, as for a version an object lends), and the dataset reads,
// measures and writes as before. A geometry the host made stays the host's to
// free, also when a value of its own lends it back.
TEST_F(StdCHauptweg, AHostThatFreesALentGeometryFreesNothing)
{
    using Plattform::LebendeObjekte;
    void* bestand = Lade(XmlLeser(kXmlDokument));
    ASSERT_NE(bestand, nullptr);
    std::vector<void*> const werte = Geometriewerte(bestand);
    ASSERT_GE(werte.size(), 4u) << "the axis, the section's line and two points";
    // Holds the text of each value at the same index as in werte, so the loop below can compare
    // value by value after the attempts to free.
    std::vector<std::string> vorher;
    for (void* wert : werte)
        vorher.push_back(Lies(AnyType_GibText, wert));

    // Each lender gives the geometries of one value.
    auto ueberEnumerator = [this](int32_t (*lies)(void*, void**, void**)) {
        // The function pointer is captured by value because the inner closure is stored in the
        // table and runs long after the parameter of the outer lambda is gone.
        return [this, lies](void* wert) {
            std::vector<void*> geliehen;
            void* e = nullptr;
            EXPECT_EQ(C(AnyType_GibEnumerator(wert, &e, &m_pExc)), 0u) << m_strMeldung;
            uint8_t ende = 0;
            while (C(Enumerator_IstBeendet(e, &ende, &m_pExc)) == 0 && !ende) {
                void* g = nullptr;
                EXPECT_EQ(C(lies(e, &g, &m_pExc)), 0u) << m_strMeldung;
                geliehen.push_back(g);
                EXPECT_EQ(C(Enumerator_Weiter(e, &m_pExc)), 0u);
            }
            // The enumerator is freed before the caller touches the geometries. They have to
            // belong to the value, not to the enumerator that handed them out.
            VerdilObjekt_Vernichte(e, nullptr);
            return geliehen;
        };
    };
    // Pairs a way of lending with the function names shown in the failure trace. The test body
    // runs unchanged for each entry, so another lending function needs only another line in the
    // table.
    struct Leiher {
        char const* name;
        std::function<std::vector<void*>(void*)> leihe;
    } const leiher[] = {
        {"AnyType_Gib_Geometrie and AnyType_GibBei_Geometrie",
         [this](void* wert) {
             std::vector<void*> geliehen;
             uint8_t mehrwertig = 0;
             EXPECT_EQ(C(AnyType_IstMehrwertig(wert, &mehrwertig, &m_pExc)), 0u);
             uint32_t anzahl = 0;
             EXPECT_EQ(C(AnyType_GibAnzahl(wert, &anzahl, &m_pExc)), 0u);
             for (uint32_t i = 0; i < anzahl; ++i) {
                 void* g = nullptr;
                 // A value that can hold several geometries is read by index, a single one through
                 // the call without an index.
                 EXPECT_EQ(C(mehrwertig ? AnyType_GibBei_Geometrie(wert, &g, &m_pExc, i)
                                        : AnyType_Gib_Geometrie(wert, &g, &m_pExc)),
                           0u)
                     << m_strMeldung;
                 geliehen.push_back(g);
             }
             return geliehen;
         }},
        {"AnyType_GibAlle_Geometrie",
         [this](void* wert) {
             uint32_t anzahl = 0;
             EXPECT_EQ(C(AnyType_GibAnzahl(wert, &anzahl, &m_pExc)), 0u);
             // GibAlle writes into an array of the caller and is told no length, so the array has
             // to be sized from GibAnzahl beforehand.
             std::vector<void*> geliehen(anzahl);
             EXPECT_EQ(C(AnyType_GibAlle_Geometrie(wert, &m_pExc, geliehen.data())), 0u) << m_strMeldung;
             return geliehen;
         }},
        {"AnyEnumerator_GibObjekt_Geometrie", ueberEnumerator(AnyEnumerator_GibObjekt_Geometrie)},
        {"Enumerator_GibObjekt_Geometrie", ueberEnumerator(Enumerator_GibObjekt_Geometrie)},
        {"GeometrieEnumerator_GibObjekt_Geometrie", ueberEnumerator(GeometrieEnumerator_GibObjekt_Geometrie)},
    };
    for (Leiher const& l : leiher) {
        SCOPED_TRACE(l.name);
        std::size_t gefreit = 0;
        for (void* wert : werte) {
            std::vector<void*> const geliehen = l.leihe(wert);
            // The count is taken only after lending, so that objects which the lending itself
            // creates do not blur the result. Each refused call hands out an exception, which C()
            // frees again; the number must therefore be the same after the loop.
            std::size_t const lebend = LebendeObjekte::GibAnzahl();
            for (void* g : geliehen) {
                ASSERT_NE(g, nullptr);
                EXPECT_EQ(C(VerdilObjekt_Vernichte(g, &m_pExc)), kGesichert);
                EXPECT_EQ(m_strMeldung, "Objekt ist geschuetzt");
                ++gefreit;
            }
            EXPECT_EQ(LebendeObjekte::GibAnzahl(), lebend) << "a lent geometry was freed";
        }
        // Guards against a lender that returns nothing: the inner loop would then check nothing
        // and still pass. As the values are set, at least one attempt per value is expected.
        EXPECT_GE(gefreit, werte.size());
        for (std::size_t i = 0; i < werte.size(); ++i)
            EXPECT_EQ(Lies(AnyType_GibText, werte[i]), vorher[i]);
        // The derived values and the extent read the geometries again.
        EXPECT_EQ(Geometriewerte(bestand).size(), werte.size());
        // Unlike the lent geometries, the extent is handed over to the host, which frees it here.
        void* ausdehnung = nullptr;
        ASSERT_EQ(C(Datenbestand_GibAusdehnung(bestand, &ausdehnung, &m_pExc)), 0u) << m_strMeldung;
        EXPECT_NE(ausdehnung, nullptr);
        VerdilObjekt_Vernichte(ausdehnung, nullptr);
    }
    std::string const pfad = m_Ordner.Unter("nach-vernichte.xml");
    Schreibe(bestand, pfad, false);
    void* wieder = Lade(XmlLeser(pfad));
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(Unterschiede(bestand, wieder), std::vector<std::string>{});
    // Read back in the order of the new dataset, which need not be the first's.
    std::vector<std::string> wiedergelesen;
    for (void* wert : Geometriewerte(wieder))
        wiedergelesen.push_back(Lies(AnyType_GibText, wert));
    std::vector<std::string> erwartet = vorher;
    std::sort(erwartet.begin(), erwartet.end());
    std::sort(wiedergelesen.begin(), wiedergelesen.end());
    EXPECT_EQ(wiedergelesen, erwartet);

    // The host's own point, handed to the host's value, is the value's: lent
    // back by it, it refuses its free, and it goes with the value.
    void* punkt = nullptr;
    ASSERT_EQ(C(Geometrie_Erzeuge_0(&punkt, &m_pExc, 1, 25832, T("POINT (1 2)"))), 0u) << m_strMeldung;
    void* eigener = nullptr;
    ASSERT_EQ(C(AnyType_Erzeuge_Geometrie(&eigener, &m_pExc, punkt)), 0u) << m_strMeldung;
    void* zurueck = nullptr;
    ASSERT_EQ(C(AnyType_Gib_Geometrie(eigener, &zurueck, &m_pExc)), 0u);
    // The value lends back the same handle, not a copy, which is why the refusal below concerns
    // the very point the host created.
    EXPECT_EQ(zurueck, punkt);
    EXPECT_EQ(C(VerdilObjekt_Vernichte(zurueck, &m_pExc)), 0xA0490003u);
    EXPECT_TRUE(LebendeObjekte::Enthaelt(punkt));
    // Only the value is freed; the point goes with it. From here on the test uses the pointer just
    // as an address to look up and does not read through it.
    EXPECT_EQ(C(VerdilObjekt_Vernichte(eigener, &m_pExc)), 0u);
    EXPECT_FALSE(LebendeObjekte::Enthaelt(punkt)) << "the value frees what it owned";
}

TEST_F(StdCHauptweg, TheXmlReaderAnswersFromTheHeaderBeforeItLoads)
{
    void* leser = XmlLeser(kXmlDokument);
    void* version = nullptr;
    ASSERT_EQ(C(XMLEingabeKonverter_GibVersion_0(leser, &version, &m_pExc)), 0u) << m_strMeldung;
    ASSERT_NE(version, nullptr);
    // The version given by a reader is freed with the fixture. The tests treat the version from
    // Datenbestand_GibVersion differently: it is lent by the dataset, and they do not free it.
    Behalte(version);
    EXPECT_EQ(Kern<Version>(version)->GibText(false).AlsString(), "2.019");

    Collection* kennungen = nullptr;
    ASSERT_EQ(C(XMLEingabeKonverter_GibMetadaten(leser, &kennungen, &m_pExc, 6)), 0u);
    EXPECT_EQ(Texte(kennungen), std::vector<std::string>{"VIAKAT 2.019"});
    // Kind 3 has no text, and neither has a kind outside the list.
    for (int32_t art : {3, 9}) {
        Collection* leer = nullptr;
        ASSERT_EQ(C(EingabeKonverter_GibMetadaten(leser, &leer, &m_pExc, art)), 0u);
        // No entries still means a real collection, not a null pointer, so a host can read the
        // count without a check but has to free it even when it is empty.
        ASSERT_NE(leer, nullptr);
        EXPECT_EQ(leer->nAnzahl, 0);
        EXPECT_EQ(leer->nTyp, 17);
        EXPECT_EQ(leer->nArt, 2);
        VernichteCollection(leer);
    }

    Collection* arten = nullptr;
    ASSERT_EQ(C(EingabeKonverter_GibObjektarten(leser, &arten, &m_pExc)), 0u);
    auto const namen = Texte(arten);
    EXPECT_NE(std::find(namen.begin(), namen.end(), "Strassenpunkt"), namen.end());
    int32_t n = -1;
    ASSERT_EQ(C(EingabeKonverter_GibAnzahlObjekte(leser, &n, &m_pExc, T("Strassenpunkt"))), 0u);
    EXPECT_EQ(n, 2);
    // n still holds 2 from the call before, so the 0 expected next must have been written by this
    // call: an absent type is counted as 0 and is not an error.
    ASSERT_EQ(C(EingabeKonverter_GibAnzahlObjekte(leser, &n, &m_pExc, T("Bruecke"))), 0u);
    EXPECT_EQ(n, 0);

    // The input lent back is the very handle given to the creator.
    void* eingabe = nullptr;
    ASSERT_EQ(C(XMLEingabeKonverter_GibEingabe(leser, &eingabe, &m_pExc)), 0u);
    void* neu = nullptr;
    // XmlLeser does not reveal the input it creates. To compare the handles, the test builds a
    // second reader by hand over an input it knows.
    ASSERT_EQ(C(DateiEingabe_Erzeuge(&neu, &m_pExc, T(kXmlDokument))), 0u);
    Behalte(neu);
    void* zweiter = nullptr;
    ASSERT_EQ(C(XMLEingabeKonverter_Erzeuge(&zweiter, &m_pExc, neu)), 0u);
    Behalte(zweiter);
    void* gegeben = nullptr;
    ASSERT_EQ(C(EingabeKonverter_GibEingabe(zweiter, &gegeben, &m_pExc)), 0u);
    EXPECT_EQ(gegeben, neu);
    EXPECT_NE(eingabe, nullptr);
}

TEST_F(StdCHauptweg, AFilterLeavesItsTypesOut)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    uint32_t punkte = 0;
    ASSERT_EQ(C(Datenbestand_GibAnzahlObjekte(bestand, &punkte, &m_pExc, T("Strassenpunkt"))), 0u);
    // Fixes the starting point: only because the unfiltered dataset has two of these objects does
    // their absence further down say anything about the filter.
    ASSERT_EQ(punkte, 2u);

    // 2, 19, 0 names the version the sample document has, written 2.019 as text. Filter and
    // version are kept before the filtered loads, so the fixture frees the datasets first.
    Version* v = Version::Erzeuge(2, 19, 0);
    Liste<Objektart const*> arten;
    arten.push_back(Objektart::Gib(Text("Strassenpunkt"), v));
    Objektartfilter* filter = Objektartfilter::Erzeuge(&arten);
    Behalte(static_cast<VerdilObjekt*>(filter));
    Behalte(static_cast<VerdilObjekt*>(v));

    // Lade_0 is Lade_2 with two null filters; Lade_1 with a filter is Lade_2 with
    // the filter and null.
    void* ohne = nullptr;
    void* mit1 = nullptr;
    void* mit2 = nullptr;
    ASSERT_EQ(C(XMLEingabeKonverter_Lade_2(XmlLeser(kXmlDokument), &ohne, &m_pExc, nullptr, nullptr)), 0u);
    Behalte(ohne);
    ASSERT_EQ(C(XMLEingabeKonverter_Lade_1(XmlLeser(kXmlDokument), &mit1, &m_pExc, filter)), 0u) << m_strMeldung;
    Behalte(mit1);
    ASSERT_EQ(C(XMLEingabeKonverter_Lade_2(XmlLeser(kXmlDokument), &mit2, &m_pExc, filter, nullptr)), 0u);
    Behalte(mit2);
    EXPECT_EQ(Zaehle(ohne), Zaehle(bestand));
    EXPECT_EQ(Zaehle(mit1), Zaehle(mit2));
    // The type must be missing from the map altogether, not merely be counted as 0, because Zaehle
    // enters just the types that the dataset itself lists.
    EXPECT_EQ(Zaehle(mit1).count("Strassenpunkt"), 0u);
    EXPECT_LT(Anzahl(mit1), Anzahl(bestand));
}

TEST_F(StdCHauptweg, ElementNamesBelongToTheProcess)
{
    void* erster = XmlLeser(kXmlDokument);
    void* zweiter = XmlLeser(kXmlDokument);
    // The names are shared by the whole process, so a reader created earlier may have changed
    // them. The test first restores the defaults and only then relies on them.
    ASSERT_EQ(C(XMLEingabeKonverter_InitialisiereElementnamen(erster, &m_pExc)), 0u);
    CText* name = nullptr;
    ASSERT_EQ(C(XMLEingabeKonverter_GibElementname(erster, &name, &m_pExc, 1)), 0u);
    EXPECT_STREQ(name->zeichen, "viakatObjekt");
    ASSERT_EQ(C(XMLEingabeKonverter_GibElementname(erster, &name, &m_pExc, 0)), 0u);
    EXPECT_STREQ(name->zeichen, "<undefined>");
    // A kind outside 1 to 9 changes nothing.
    EXPECT_EQ(C(XMLEingabeKonverter_SetzeElementname(erster, &m_pExc, 10, T("zehn"))), 0u);
    ASSERT_EQ(C(XMLEingabeKonverter_SetzeElementname(erster, &m_pExc, 1, T("Mitglied"))), 0u);
    // The name was set through the first reader and is read through the second, which shows that
    // it is not stored per reader.
    ASSERT_EQ(C(XMLEingabeKonverter_GibElementname(zweiter, &name, &m_pExc, 1)), 0u);
    EXPECT_STREQ(name->zeichen, "Mitglied");
    // Restores the defaults through the other reader. It is also the cleanup: otherwise readers
    // created later in the same process would expect Mitglied as the element name.
    ASSERT_EQ(C(XMLEingabeKonverter_InitialisiereElementnamen(zweiter, &m_pExc)), 0u);
    ASSERT_EQ(C(XMLEingabeKonverter_GibElementname(erster, &name, &m_pExc, 1)), 0u);
    EXPECT_STREQ(name->zeichen, "viakatObjekt");
    VerdilCBefreieText(&name);
}

TEST_F(StdCHauptweg, TheGeneratorWritesDatasetsAndObjectsIntoOneDocumentAndNothingAfterItsEnd)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    uint32_t const anzahl = Anzahl(bestand);
    std::string const pfad = m_Ordner.Unter("generator.xml");
    void* ausgabe = nullptr;
    void* generator = nullptr;
    ASSERT_EQ(C(DateiAusgabe_Erzeuge(&ausgabe, &m_pExc, T(pfad))), 0u);
    Behalte(ausgabe);
    ASSERT_EQ(C(XMLAusgabeGenerator_Erzeuge(&generator, &m_pExc, ausgabe)), 0u);
    Behalte(generator);
    // Starts at 1 so that the 0 expected below can only come from the call.
    uint8_t offen = 1;
    ASSERT_EQ(C(XMLAusgabeGenerator_IstGeoeffnet(generator, &offen, &m_pExc)), 0u);
    EXPECT_EQ(offen, 0);
    // Closing what was never opened is refused.
    EXPECT_EQ(C(XMLAusgabeGenerator_Schliesse(generator, &m_pExc)), kSchreibenVerboten);

    void* version = nullptr;
    ASSERT_EQ(C(Datenbestand_GibVersion(bestand, &version, &m_pExc)), 0u);
    ASSERT_EQ(C(XMLAusgabeGenerator_Oeffne_0(generator, &m_pExc, version)), 0u) << m_strMeldung;
    // The dataset with 256 (false): it keeps its objects.
    ASSERT_EQ(C(XMLAusgabeGenerator_Entlade_1(generator, &m_pExc, bestand, 256)), 0u) << m_strMeldung;
    // 256 is 0x100, and its lowest byte is 0. The flag is thus read as a single byte; taken as a
    // whole number it would be true.
    EXPECT_EQ(Anzahl(bestand), anzahl);
    // One object of another dataset, written and kept, then one written and
    // destroyed.
    void* zweiter = Lade(XmlLeser(kXmlDokument));
    void* objekt = nullptr;
    ASSERT_EQ(C(Datenbestand_Suche(zweiter, &objekt, &m_pExc, T("po1"))), 0u);
    ASSERT_NE(objekt, nullptr);
    ASSERT_EQ(C(XMLAusgabeGenerator_Entlade_2(generator, &m_pExc, objekt, 0)), 0u) << m_strMeldung;
    EXPECT_EQ(Anzahl(zweiter), anzahl);
    EXPECT_FALSE(Kern<Fachobjekt>(objekt)->IstFixiert());
    // The pointer is reused for the next object. After the call with flag 1 the object is
    // destroyed and the dataset one smaller, so objekt must not be read again until the next
    // search sets it.
    ASSERT_EQ(C(Datenbestand_Suche(zweiter, &objekt, &m_pExc, T("vb1"))), 0u);
    ASSERT_EQ(C(XMLAusgabeGenerator_Entlade_2(generator, &m_pExc, objekt, 1)), 0u) << m_strMeldung;
    EXPECT_EQ(Anzahl(zweiter), anzahl - 1);

    ASSERT_EQ(C(XMLAusgabeGenerator_Schliesse(generator, &m_pExc)), 0u) << m_strMeldung;
    uint8_t zu = 0;
    ASSERT_EQ(C(XMLAusgabeGenerator_IstGeschlossen(generator, &zu, &m_pExc)), 0u);
    EXPECT_EQ(zu, 1);
    // A snapshot of the closed document, against which the file is compared after the refused
    // calls. The codes alone would not show whether something had been appended nevertheless.
    std::string const dokument = Datei(pfad);
    // Nothing is written past the end: neither a dataset nor an object.
    EXPECT_EQ(C(XMLAusgabeGenerator_Entlade_0(generator, &m_pExc, bestand)), kSchreibenVerboten);
    EXPECT_EQ(m_strKlasse, "FehlerSchreiben");
    EXPECT_EQ(m_strMeldung, "XMLAusgabeGenerator ist geschlossen, in das Dokument kann nichts mehr geschrieben werden.");
    ASSERT_EQ(C(Datenbestand_Suche(zweiter, &objekt, &m_pExc, T("bd1"))), 0u);
    EXPECT_EQ(C(XMLAusgabeGenerator_Entlade_2(generator, &m_pExc, objekt, 0)), kSchreibenVerboten);
    EXPECT_EQ(Datei(pfad), dokument);
    // Reopening is refused as well.
    EXPECT_EQ(C(XMLAusgabeGenerator_Oeffne_0(generator, &m_pExc, version)), 0xA0490007u);

    void* wieder = Lade(XmlLeser(pfad));
    ASSERT_NE(wieder, nullptr);
    // po1 and vb1 were handed over twice, once within the first dataset and once singly from the
    // second, which was loaded from the same document. Read back, they still count once each.
    EXPECT_EQ(Anzahl(wieder), anzahl);
}

// A channel the host frees while a reader or writer keeps it: before its
// first use or after a load or a write. The reader hands out no input and
// loads no more, the XML writer fails as without output, the CTE writer
// reports it, a write whose concordance list went is whole without it, and an
// open streamed document fails, leaving no file. An ASan build sees nothing
// read or written where the channel lay.
TEST_F(StdCHauptweg, AChannelTheHostFreesIsForgottenByItsReaderOrWriter)
{
    std::string const keineEingabe = "Die Eingabe für den Import ist nicht gesetzt oder wurde vernichtet.";
    std::string const keineAusgabe = "XMLAusgabeKonverter::Entladen : Ausgabe-Datei nicht gesetzt oder "
                                     "Ausgabe-Datei kann nicht geöffnet werden.";
    for (bool cte : {false, true}) {
        for (bool geladen : {false, true}) {
            SCOPED_TRACE(std::string(cte ? "CTE" : "XML") + (geladen ? " reader after a load" : " reader"));
            // The input is deliberately not passed to Behalte, and the Leser helper, which would
            // do so, is not used: the test frees the input itself, and the fixture would free it a
            // second time.
            void* eingabe = nullptr;
            void* leser = nullptr;
            ASSERT_EQ(C(DateiEingabe_Erzeuge(&eingabe, &m_pExc, T(cte ? kCteDokument : kXmlDokument))), 0u);
            ASSERT_EQ(C(cte ? CTEEingabeKonverter_Erzeuge(&leser, &m_pExc, eingabe)
                            : XMLEingabeKonverter_Erzeuge(&leser, &m_pExc, eingabe)),
                      0u);
            Behalte(leser);
            if (geladen) {
                ASSERT_NE(Lade(leser), nullptr);
            }
            ASSERT_EQ(C(VerdilObjekt_Vernichte(eingabe, &m_pExc)), 0u);
            // Starts with the old address so that the null expected below must have been written
            // by the call.
            void* gegeben = eingabe;
            ASSERT_EQ(C(cte ? CTEEingabeKonverter_GibEingabe(leser, &gegeben, &m_pExc)
                            : XMLEingabeKonverter_GibEingabe(leser, &gegeben, &m_pExc)),
                      0u);
            EXPECT_EQ(gegeben, nullptr);
            void* bestand = nullptr;
            EXPECT_EQ(C(EingabeKonverter_Lade_0(leser, &bestand, &m_pExc)), 0xA0490007u);
            EXPECT_EQ(m_strKlasse, "FehlerOeffnen");
            EXPECT_EQ(m_strMeldung, keineEingabe);
            EXPECT_EQ(Lies(EingabeKonverter_GibLadefehler, leser), keineEingabe);
            EXPECT_EQ(bestand, nullptr);
        }
    }

    void* bestand = Lade(XmlLeser(kXmlDokument));
    ASSERT_NE(bestand, nullptr);
    // Hands out the output without keeping it, since most callers free it themselves. Whoever
    // wants it freed with the fixture passes the result to Behalte, as the concordance case does
    // for its target file.
    auto ausgabe = [&](std::string const& name) {
        void* a = nullptr;
        EXPECT_EQ(C(DateiAusgabe_Erzeuge(&a, &m_pExc, T(m_Ordner.Unter(name)))), 0u);
        return a;
    };
    auto schreiber = [&](bool cte, void* a) {
        void* s = nullptr;
        EXPECT_EQ(C(cte ? CTEAusgabeKonverter_Erzeuge(&s, &m_pExc, a)
                        : XMLAusgabeKonverter_Erzeuge(&s, &m_pExc, a)),
                  0u);
        return Behalte(s);
    };
    // The writers' outputs, freed before the first write and between two.
    for (bool cte : {false, true}) {
        for (bool zwischen : {false, true}) {
            if (cte && zwischen)
                continue; // a CTE writer lets its output go after its write
            SCOPED_TRACE(std::string(cte ? "CTE" : "XML") +
                         (zwischen ? " writer between two writes" : " writer"));
            std::string const name = std::string(cte ? "frei" : "frei-xml") + (zwischen ? "-zwischen" : "");
            void* a = ausgabe(name);
            void* s = schreiber(cte, a);
            if (zwischen) {
                ASSERT_EQ(C(AusgabeKonverter_Entlade(s, &m_pExc, bestand)), 0u) << m_strMeldung;
            }
            // Datei returns an empty string for a file that does not exist. Before the first write
            // this is therefore empty, and the comparison at the end accepts a missing file as
            // well as an empty one; between two writes it holds the first document.
            std::string const vorher = Datei(m_Ordner.Unter(name));
            ASSERT_EQ(C(VerdilObjekt_Vernichte(a, &m_pExc)), 0u);
            if (cte) {
                // The CTE writer returns success even without its output. The code alone does not
                // tell a host that nothing was written; here only the unchanged file shows it.
                EXPECT_EQ(C(AusgabeKonverter_Entlade(s, &m_pExc, bestand)), 0u) << m_strMeldung;
            } else {
                EXPECT_EQ(C(AusgabeKonverter_Entlade(s, &m_pExc, bestand)), 0xA0490007u);
                EXPECT_EQ(m_strKlasse, "FehlerOeffnen");
                EXPECT_EQ(m_strMeldung, keineAusgabe);
            }
            EXPECT_EQ(Datei(m_Ordner.Unter(name)), vorher);
        }
    }
    // The concordance lists, freed before the write.
    for (bool cte : {false, true}) {
        SCOPED_TRACE(cte ? "CTE concordance list" : "XML concordance list");
        std::string const ziel = cte ? "konkordanz.cte" : "konkordanz.xml";
        void* a = Behalte(ausgabe(ziel));
        void* s = schreiber(cte, a);
        void* liste = ausgabe(ziel + ".txt");
        ASSERT_EQ(C(DateiAusgabe_Oeffne(liste, &m_pExc)), 0u);
        ASSERT_EQ(C(AusgabeKonverter_SetzeSortierung(s, &m_pExc, 4)), 0u); // normalised
        ASSERT_EQ(C(AusgabeKonverter_SetzeKonkordanz(s, &m_pExc, liste, T(";"), T("\""), T("#"))), 0u);
        // The list goes after it was given to the writer but before the write that would fill it.
        // The write must succeed, leave the list without content and still produce a document with
        // all objects.
        ASSERT_EQ(C(VerdilObjekt_Vernichte(liste, &m_pExc)), 0u);
        ASSERT_EQ(C(AusgabeKonverter_Entlade(s, &m_pExc, bestand)), 0u) << m_strMeldung;
        EXPECT_EQ(Datei(m_Ordner.Unter(ziel + ".txt")), "");
        void* wieder = Lade(Leser(m_Ordner.Unter(ziel), cte));
        ASSERT_NE(wieder, nullptr);
        EXPECT_EQ(Anzahl(wieder), Anzahl(bestand));
    }
    // The output of an open streamed document.
    void* a = ausgabe("generator.xml");
    void* generator = nullptr;
    ASSERT_EQ(C(XMLAusgabeGenerator_Erzeuge(&generator, &m_pExc, a)), 0u);
    Behalte(generator);
    // No Oeffne call comes first: handing over the first dataset is enough to begin the document.
    // The output is then freed while the document is still open.
    ASSERT_EQ(C(XMLAusgabeGenerator_Entlade_1(generator, &m_pExc, bestand, 0)), 0u) << m_strMeldung;
    ASSERT_EQ(C(VerdilObjekt_Vernichte(a, &m_pExc)), 0u);
    std::string const fehlschlag =
        "XMLAusgabeGenerator ist nach einem fehlgeschlagenen Entladen abgebrochen, das Dokument wurde nicht "
        "geschrieben. Erster Fehler: Die Ausgabe des Dokuments wurde vernichtet, bevor das Dokument "
        "geschlossen war.";
    // The first failure is remembered: a further dataset and the closing both get the same text,
    // so a host that checks only the last call still learns the cause.
    EXPECT_EQ(C(XMLAusgabeGenerator_Entlade_1(generator, &m_pExc, bestand, 0)), kSchreibenVerboten);
    EXPECT_EQ(m_strMeldung, fehlschlag);
    EXPECT_EQ(C(XMLAusgabeGenerator_Schliesse(generator, &m_pExc)), kSchreibenVerboten);
    EXPECT_EQ(m_strMeldung, fehlschlag);
    EXPECT_FALSE(std::filesystem::exists(m_Ordner.Unter("generator.xml")));
}

TEST_F(StdCHauptweg, AMissingOrBrokenDocumentGivesTheReadersCode)
{
    // A missing file: the input opens nothing and reads as ended.
    void* eingabe = nullptr;
    ASSERT_EQ(C(DateiEingabe_Erzeuge(&eingabe, &m_pExc, T(m_Ordner.Unter("fehlt.xml")))), 0u);
    Behalte(eingabe);
    uint8_t gueltig = 1;
    ASSERT_EQ(C(DateiEingabe_IstGueltig(eingabe, &gueltig, &m_pExc)), 0u);
    EXPECT_EQ(gueltig, 0);
    struct Fall {
        char const* name;
        std::string inhalt;
    } const faelle[] = {
        {"fehlt.xml", ""},
        {"kaputt.xml", "<?xml version=\"1.0\"?>\n<FeatureCollection xmlns=\"http://schema.example.org/2.019\"><gml"},
        {"fremd.xml", "<?xml version=\"1.0\"?>\n<Anderes/>\n"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        // An empty content stands for a file that is not created at all; the path then points to
        // nothing.
        std::string const pfad = f.inhalt.empty() ? m_Ordner.Unter(f.name) : m_Ordner.Schreibe(f.name, f.inhalt);
        // A recognisable non-null address that is never read through. A failed load has to leave
        // it alone, which a null start value could not show, as it would look the same if the call
        // had written null.
        void* bestand = reinterpret_cast<void*>(0x5a5a5a50);
        uint32_t const code = C(XMLEingabeKonverter_Lade_0(XmlLeser(pfad), &bestand, &m_pExc));
        // Only the upper half of the code is checked, since the three documents may fail for
        // different reasons. For example, 0xA0492010 masked with 0xFFFF0000 gives 0xA0490000 and
        // would pass.
        EXPECT_EQ(code & 0xFFFF0000u, 0xA0490000u) << code;
        EXPECT_FALSE(m_strMeldung.empty());
        // The result stays as it was.
        EXPECT_EQ(bestand, reinterpret_cast<void*>(0x5a5a5a50));
    }
    // A document of a version the catalogue does not hold.
    std::string const pfad = m_Ordner.Schreibe(
        "9999.xml", "<?xml version=\"1.0\"?>\n<FeatureCollection xmlns=\"http://schema.example.org/9.999\">"
                    "<VIAKATMetaDaten><schema_identifiers>VIAKAT 9.999</schema_identifiers></VIAKATMetaDaten>"
                    "</FeatureCollection>\n");
    void* bestand = nullptr;
    EXPECT_EQ(C(XMLEingabeKonverter_Lade_0(XmlLeser(pfad), &bestand, &m_pExc)), kVersionFalsch) << m_strMeldung;
}

// A reader reports a load that stopped inside the document and returns what it
// read; its failure text is how a C host tells that load from a good one.
TEST_F(StdCHauptweg, TheLoadFailureTellsACutDocumentFromAWholeOne)
{
    std::string const xml = Datei(kXmlDokument);
    std::string const cte = Datei(kCteDokument);
    std::size_t const xmlSchnitt = xml.find("</gml:featureMember>");
    // The search starts at DATA; because an ENDSEC; may already end a section before it. If DATA;
    // is missing, the inner result is npos, the outer search finds nothing either, and the check
    // below stops the test.
    std::size_t const cteSchnitt = cte.find("ENDSEC;", cte.find("DATA;"));
    ASSERT_NE(xmlSchnitt, std::string::npos);
    ASSERT_NE(cteSchnitt, std::string::npos);
    struct Fall {
        char const* name;
        std::string inhalt;
        bool gescheitert;
    } const faelle[] = {
        {"ganz.xml", xml, false},
        {"geschnitten.xml", xml.substr(0, xmlSchnitt + 40), true},
        {"ganz.cte", cte, false},
        {"geschnitten.cte", cte.substr(0, cteSchnitt - 20), true},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string const name = f.name;
        // The last three characters of the name choose the reader: geschnitten.cte gives cte,
        // geschnitten.xml gives xml.
        void* leser = Leser(m_Ordner.Schreibe(f.name, f.inhalt), name.substr(name.size() - 3) == "cte");
        void* bestand = nullptr;
        // The cut documents also return 0 here, so the code does not separate the cases; only the
        // failure text read below does.
        ASSERT_EQ(C(EingabeKonverter_Lade_0(leser, &bestand, &m_pExc)), 0u) << m_strMeldung;
        Behalte(bestand);
        std::string const fehler = Lies(EingabeKonverter_GibLadefehler, leser);
        EXPECT_EQ(!fehler.empty(), f.gescheitert) << fehler;
    }
}

// ---------------------------------------------------------------- datasets

class StdCDatenbestand : public StdCHauptweg {};

TEST_F(StdCDatenbestand, TheStandardDatasetOfAVersionIsKeptByTheEnvironment)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    void* version = nullptr;
    ASSERT_EQ(C(Datenbestand_GibVersion(bestand, &version, &m_pExc)), 0u);
    void* a = nullptr;
    void* b = nullptr;
    ASSERT_EQ(C(Datenbestand_GibStandardbestand(&a, &m_pExc, version)), 0u);
    ASSERT_EQ(C(Datenbestand_Standardbestand(&b, &m_pExc, version)), 0u);
    EXPECT_EQ(a, b);
    // The call reports success, in contrast to the refusal for a lent geometry, yet the next query
    // gives the same handle again. A host cannot remove the standard dataset this way.
    EXPECT_EQ(C(VerdilObjekt_Vernichte(a, &m_pExc)), 0u);
    ASSERT_EQ(C(Datenbestand_GibStandardbestand(&b, &m_pExc, version)), 0u);
    EXPECT_EQ(a, b);
}

TEST_F(StdCDatenbestand, CountsSearchesAndSwitches)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    // A non-null start value makes the result visible: an identifier that is not found is no error
    // but gives code 0 and a null pointer.
    void* gefunden = reinterpret_cast<void*>(1);
    ASSERT_EQ(C(Datenbestand_Suche(bestand, &gefunden, &m_pExc, T("keine-solche-kennung"))), 0u);
    EXPECT_EQ(gefunden, nullptr);
    ASSERT_EQ(C(Datenbestand_Suche(bestand, &gefunden, &m_pExc, T("sp1"))), 0u);
    ASSERT_NE(gefunden, nullptr);
    EXPECT_EQ(Kern<Fachobjekt>(gefunden)->GibObjektartname().AlsString(), "Strassenpunkt");

    // The first old value is whatever the dataset had, then 1; 256 reads as false.
    uint8_t alt = 9;
    ASSERT_EQ(C(Datenbestand_LoescheRelationenVollstaendig(bestand, &alt, &m_pExc, 1)), 0u);
    // Each call returns the setting before it. The second therefore gives back the 1 set by the
    // first, and its own 256 becomes 0, as the query below confirms.
    ASSERT_EQ(C(Datenbestand_LoescheRelationenVollstaendig(bestand, &alt, &m_pExc, 256)), 0u);
    EXPECT_EQ(alt, 1);
    uint8_t an = 1;
    ASSERT_EQ(C(Datenbestand_GibRelationsLoeschung(bestand, &an, &m_pExc)), 0u);
    EXPECT_EQ(an, 0);

    uint8_t gueltig1 = 9;
    uint8_t gueltig2 = 9;
    ASSERT_EQ(C(Datenbestand_IstGueltig_1(bestand, &gueltig1, &m_pExc)), 0u) << m_strMeldung;
    ASSERT_EQ(C(Datenbestand_IstGueltig_2(bestand, &gueltig2, &m_pExc, 256, 256)), 0u);
    EXPECT_EQ(gueltig1, gueltig2);

    void* kopie = nullptr;
    ASSERT_EQ(C(Datenbestand_Kopiere(bestand, &kopie, &m_pExc)), 0u);
    Behalte(kopie);
    EXPECT_EQ(Zaehle(kopie), Zaehle(bestand));
    EXPECT_EQ(Unterschiede(bestand, kopie), std::vector<std::string>{});
    void* fbl = reinterpret_cast<void*>(1);
    ASSERT_EQ(C(Datenbestand_GibFblVersion(kopie, &fbl, &m_pExc)), 0u);
    // Behalte ignores null, so a copy without such a version passes here too.
    Behalte(fbl);
    void* ausdehnung = nullptr;
    ASSERT_EQ(C(Datenbestand_GibAusdehnung(bestand, &ausdehnung, &m_pExc)), 0u);
    EXPECT_NE(ausdehnung, nullptr);
    Behalte(ausdehnung);

    // Only the copy is emptied. The queries that follow show what a dataset without objects
    // answers: an empty collection that still has to be freed, but a null pointer instead of an
    // extent.
    ASSERT_EQ(C(Datenbestand_Leere(kopie, &m_pExc)), 0u);
    uint8_t leer = 0;
    ASSERT_EQ(C(Datenbestand_IstLeer(kopie, &leer, &m_pExc)), 0u);
    EXPECT_EQ(leer, 1);
    Collection* arten = nullptr;
    ASSERT_EQ(C(Datenbestand_GibObjektarten(kopie, &arten, &m_pExc)), 0u);
    ASSERT_NE(arten, nullptr);
    EXPECT_EQ(arten->nAnzahl, 0);
    VernichteCollection(arten);
    ASSERT_EQ(C(Datenbestand_GibAusdehnung(kopie, &ausdehnung, &m_pExc)), 0u);
    EXPECT_EQ(ausdehnung, nullptr);
}

TEST_F(StdCDatenbestand, AWalkSeesEveryObjectAndAFilterMayGoRightAfterTheCall)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    // Counts the objects per type from the current position of the enumerator to its end and does
    // not rewind first.
    auto const laufe = [&](void* enumerator) {
        std::map<std::string, uint32_t> gesehen;
        uint8_t ende = 0;
        while (C(DatenbestandEnumerator_IstBeendet(enumerator, &ende, &m_pExc)) == 0 && !ende) {
            void* objekt = nullptr;
            EXPECT_EQ(C(DatenbestandEnumerator_GibObjekt_Fachobjekt(enumerator, &objekt, &m_pExc)), 0u);
            ++gesehen[Kern<Fachobjekt>(objekt)->GibObjektartname().AlsString()];
            EXPECT_EQ(C(DatenbestandEnumerator_Weiter(enumerator, &m_pExc)), 0u);
        }
        return gesehen;
    };
    void* alle = nullptr;
    ASSERT_EQ(C(Datenbestand_GibEnumerator_0(bestand, &alle, &m_pExc)), 0u);
    Behalte(alle);
    auto const erstes = laufe(alle);
    EXPECT_EQ(erstes, Zaehle(bestand));
    // After a walk the enumerator stands at its end. Without this step the second walk would stop
    // at once and return an empty map.
    ASSERT_EQ(C(DatenbestandEnumerator_ZumAnfang(alle, &m_pExc)), 0u);
    EXPECT_EQ(laufe(alle), erstes);
    void* auchAlle = nullptr;
    ASSERT_EQ(C(Datenbestand_GibEnumerator_1(bestand, &auchAlle, &m_pExc, nullptr)), 0u);
    Behalte(auchAlle);
    EXPECT_EQ(laufe(auchAlle), erstes);

    Version* v = Version::Erzeuge(2, 19, 0);
    Liste<Objektart const*> arten;
    arten.push_back(Objektart::Gib(Text("Strassenpunkt"), v));
    Objektartfilter* filter = Objektartfilter::Erzeuge(&arten);
    void* gefiltert = nullptr;
    ASSERT_EQ(C(Datenbestand_GibEnumerator_1(bestand, &gefiltert, &m_pExc, static_cast<VerdilObjekt*>(filter))), 0u);
    Behalte(gefiltert);
    // Filter and version are gone before the first step of the walk, so the enumerator must not
    // depend on the host's objects any more.
    filter->Vernichte();
    v->Vernichte();
    auto const ohnePunkte = laufe(gefiltert);
    // Here the filter selects: only the type it names is walked. When loading, a filter made the
    // same way leaves its type out instead.
    EXPECT_EQ(ohnePunkte.size(), 1u);
    EXPECT_EQ(ohnePunkte.begin()->first, "Strassenpunkt");
}

TEST_F(StdCDatenbestand, AMigrationWantsATargetVersionOfItsTarget)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    EXPECT_EQ(C(Datenbestand_Migriere_0(&m_pExc, bestand, nullptr)), kVersionFalsch);
    EXPECT_EQ(m_strMeldung, "Ungültige Version (=null)");
    void* version = nullptr;
    ASSERT_EQ(C(Datenbestand_GibVersion(bestand, &version, &m_pExc)), 0u);
    // The preceding version is a valid version, but not that of the target created below from the
    // source's own version. The refusal is therefore due to the mismatch and not to a null or
    // unknown version.
    Version* vorgaenger = Kern<Version>(version)->GibVorlaeuferversion();
    ASSERT_NE(vorgaenger, nullptr);
    Behalte(static_cast<VerdilObjekt*>(vorgaenger));
    // A target dataset of another version than the one named.
    void* ziel = nullptr;
    ASSERT_EQ(C(Datenbestand_Erzeuge(&ziel, &m_pExc, version)), 0u);
    Behalte(ziel);
    EXPECT_EQ(C(Datenbestand_Migriere_1(&m_pExc, bestand, static_cast<VerdilObjekt*>(vorgaenger), ziel)),
              kVersionFalsch);
    // Starts at 1 so that the 0 must come from the call: the refused migration has put no object
    // into the target.
    uint32_t n = 1;
    ASSERT_EQ(C(Datenbestand_GibAnzahl(ziel, &n, &m_pExc)), 0u);
    EXPECT_EQ(n, 0u);
}

} // namespace
