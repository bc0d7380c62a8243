// Storage through the C functions: a document loaded from XML/GML or CTE, stored
// in a SpatiaLite database and read back with the same objects and values; the SQL families'
// protocol, progress watcher and cancel signal; the tables of a profile; and what
// a host meets with a database of no version, a missing dataset or a target file
// that is already there.

#include "Abbruchsignal.h"
#include "Fortschrittswaechter.h"
#include "StdCHauptwegProbe.h"
#include "support/Grabstelle.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace Verdil;
using StdCHauptwegProbe::Datei;
using StdCHauptwegProbe::kCteDokument;
using StdCHauptwegProbe::kXmlDokument;

namespace {

class Speicherwaechter : public Fortschrittswaechter {
public:
    void Melde(int, eFortTyp typ) override { m_vArten.push_back(typ); }
    std::vector<eFortTyp> m_vArten;
};

class Speichersignal : public Abbruchsignal {
public:
    bool Empfange() override { return true; }
};

class StdCSpeicher : public StdCHauptwegProbe::OhneValidierung {
protected:
    // A new SpatiaLite writer for the path, kept.
    void* Schreiber(std::string const& pfad)
    {
        void* schreiber = nullptr;
        EXPECT_EQ(C(SpatialiteAusgabeKonverter_Erzeuge(&schreiber, &m_pExc, T(pfad))), 0u) << m_strMeldung;
        return Behalte(schreiber);
    }

    // Writes the dataset into a new database at the path; the writer goes at once,
    // closing the database.
    void Speichere(void* bestand, std::string const& pfad)
    {
        void* schreiber = nullptr;
        ASSERT_EQ(C(SpatialiteAusgabeKonverter_Erzeuge(&schreiber, &m_pExc, T(pfad))), 0u) << m_strMeldung;
        EXPECT_EQ(C(SpatialiteAusgabeKonverter_Entlade(schreiber, &m_pExc, bestand)), 0u) << m_strMeldung;
        EXPECT_EQ(C(VerdilObjekt_Vernichte(schreiber, &m_pExc)), 0u);
    }

    // A SpatiaLite reader of the database, kept.
    void* SpeicherLeser(std::string const& pfad)
    {
        void* leser = nullptr;
        EXPECT_EQ(C(SpatialiteEingabeKonverter_Erzeuge(&leser, &m_pExc, T(pfad))), 0u) << m_strMeldung;
        return Behalte(leser);
    }

    // The text of a version handle ("0" for none), which is freed when new.
    std::string Versionstext(void* version, bool neu)
    {
        if (version == nullptr)
            return "0";
        std::string const text = Lies(Version_GibText_0, version);
        if (neu)
            VerdilObjekt_Vernichte(version, nullptr);
        return text;
    }

    // An opened file output, kept.
    void* Ausgabe(std::string const& pfad)
    {
        void* ausgabe = nullptr;
        EXPECT_EQ(C(DateiAusgabe_Erzeuge(&ausgabe, &m_pExc, T(pfad))), 0u) << m_strMeldung;
        EXPECT_EQ(C(DateiAusgabe_Oeffne(ausgabe, &m_pExc)), 0u) << m_strMeldung;
        return Behalte(ausgabe);
    }

    // What a database gives back of a dataset: everything but binary values,
    // which the storage reader does not read (it warns of each).
    static VerdilTest::Vergleichsregeln Gespeichert()
    {
        VerdilTest::Vergleichsregeln regeln;
        regeln.ohne = {"Daten"};
        return regeln;
    }

    Testhilfe::Ordner m_Ordner;
};

// Every overload of Lade reads back what the writer stored, from either format,
// object by object and value by value; the reader answers from the database
// alone.
TEST_F(StdCSpeicher, LoadStoreAndReadBackKeepsEveryObjectAndValue)
{
    for (bool cte : {false, true}) {
        SCOPED_TRACE(cte ? "CTE" : "XML");
        void* bestand = Lade(cte ? CteLeser(kCteDokument) : XmlLeser(kXmlDokument));
        ASSERT_NE(bestand, nullptr);
        auto const vorher = Zaehle(bestand);
        ASSERT_FALSE(vorher.empty());
        void* eigene = nullptr;
        ASSERT_EQ(C(Datenbestand_GibVersion(bestand, &eigene, &m_pExc)), 0u);
        std::string const version = Versionstext(eigene, false);
        std::string const db = m_Ordner.Unter(cte ? "aus-cte.sqlite" : "aus-xml.sqlite");
        Speichere(bestand, db);

        void* leser = SpeicherLeser(db);
        void* v = nullptr;
        ASSERT_EQ(C(SpatialiteEingabeKonverter_GibVersion_0(leser, &v, &m_pExc)), 0u);
        EXPECT_EQ(Versionstext(v, true), version);
        ASSERT_EQ(C(SpatialiteEingabeKonverter_GibVersion_1(leser, &v, &m_pExc, 1)), 0u);
        EXPECT_EQ(Versionstext(v, true), version);
        for (int32_t art = 0; art <= 8; ++art) {
            Collection* metadaten = nullptr;
            ASSERT_EQ(C(SpatialiteEingabeKonverter_GibMetadaten(leser, &metadaten, &m_pExc, art)), 0u);
            EXPECT_TRUE(Texte(metadaten).empty()) << art;
        }
        void* leer = &leer;
        ASSERT_EQ(C(SpatialiteEingabeKonverter_GibFblVersion(leser, &leer, &m_pExc)), 0u);
        EXPECT_EQ(leer, nullptr);
        leer = &leer;
        ASSERT_EQ(C(SpatialiteEingabeKonverter_GibEingabe(leser, &leer, &m_pExc)), 0u);
        EXPECT_EQ(leer, nullptr);

        // A filter that would leave every type out: the reader does not consult it.
        void* filter = nullptr;
        ASSERT_EQ(C(Objektartfilter_Erzeuge_0(&filter, &m_pExc)), 0u) << m_strMeldung;
        Behalte(filter);
        ASSERT_EQ(C(Objektartfilter_Invertiere(filter, &m_pExc, 1)), 0u) << m_strMeldung;
        for (int overload = 0; overload < 3; ++overload) {
            SCOPED_TRACE(overload);
            // The options between two loads change nothing of what is read.
            ASSERT_EQ(C(SpatialiteEingabeKonverter_SetzeProfilerkennung_1(leser, &m_pExc, overload == 1)), 0u);
            ASSERT_EQ(C(SpatialiteEingabeKonverter_VerschmelzeSymbolischeObjekte_1(leser, &m_pExc, overload != 1)), 0u);
            ASSERT_EQ(C(SpatialiteEingabeKonverter_TransportiereErweiterungen_1(leser, &m_pExc, overload == 2)), 0u);
            ASSERT_EQ(C(SpatialiteEingabeKonverter_Transformiere(leser, &m_pExc, overload == 2 ? 31467 : 0)), 0u);
            void* wieder = nullptr;
            uint32_t const code =
                overload == 0   ? C(SpatialiteEingabeKonverter_Lade_0(leser, &wieder, &m_pExc))
                : overload == 1 ? C(SpatialiteEingabeKonverter_Lade_1(leser, &wieder, &m_pExc, filter))
                                : C(SpatialiteEingabeKonverter_Lade_2(leser, &wieder, &m_pExc, filter, filter));
            ASSERT_EQ(code, 0u) << m_strMeldung;
            ASSERT_NE(wieder, nullptr);
            Behalte(wieder);
            EXPECT_EQ(Anzahl(wieder), Anzahl(bestand));
            EXPECT_EQ(Zaehle(wieder), vorher);
            EXPECT_EQ(Unterschiede(bestand, wieder, Gespeichert()), std::vector<std::string>{});
        }
        // The shared reader functions reach the SpatiaLite reader as well.
        Collection* arten = nullptr;
        ASSERT_EQ(C(EingabeKonverter_GibObjektarten(leser, &arten, &m_pExc)), 0u);
        EXPECT_TRUE(Texte(arten).empty());
        void* ueberBasis = nullptr;
        ASSERT_EQ(C(EingabeKonverter_Lade_0(leser, &ueberBasis, &m_pExc)), 0u) << m_strMeldung;
        Behalte(ueberBasis);
        EXPECT_EQ(Zaehle(ueberBasis), vorher);
        EXPECT_EQ(Unterschiede(bestand, ueberBasis, Gespeichert()), std::vector<std::string>{});
    }
}

// The SQL families' settings: the protocol receives the statements of the write
// and of the load, the watchers see the load from start to end, and a cancel
// signal that says stop leaves an empty dataset of the version.
TEST_F(StdCSpeicher, TheSqlFamiliesProtocolWatcherAndCancelSignal)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    ASSERT_NE(bestand, nullptr);
    std::string const db = m_Ordner.Unter("protokolliert.sqlite");
    std::string const schreibprotokoll = m_Ordner.Unter("schreiben.sql");
    void* schreiber = nullptr;
    ASSERT_EQ(C(SpatialiteAusgabeKonverter_Erzeuge(&schreiber, &m_pExc, T(db))), 0u) << m_strMeldung;
    Speicherwaechter schreibwaechter;
    void* sqlAus = Ausgabe(schreibprotokoll);
    ASSERT_EQ(C(SQLAusgabeKonverter_SetzeProtokoll(schreiber, &m_pExc, sqlAus)), 0u);
    ASSERT_EQ(C(SQLAusgabeKonverter_SetzeFortschrittswaechter(
                  schreiber, &m_pExc, static_cast<VerdilObjekt*>(&schreibwaechter))),
              0u);
    ASSERT_EQ(C(SQLAusgabeKonverter_SetzeAbbruchsignal(schreiber, &m_pExc, nullptr)), 0u);
    ASSERT_EQ(C(SpatialiteAusgabeKonverter_Entlade(schreiber, &m_pExc, bestand)), 0u) << m_strMeldung;
    ASSERT_EQ(C(VerdilObjekt_Vernichte(schreiber, &m_pExc)), 0u);
    ASSERT_EQ(C(DateiAusgabe_Schliesse(sqlAus, &m_pExc)), 0u);
    EXPECT_FALSE(schreibwaechter.m_vArten.empty());
    std::string const geschrieben = Datei(schreibprotokoll);
    EXPECT_NE(geschrieben.find("CREATE TABLE"), std::string::npos) << geschrieben.substr(0, 400);
    EXPECT_NE(geschrieben.find("INSERT"), std::string::npos);

    std::string const leseprotokoll = m_Ordner.Unter("lesen.sql");
    Speicherwaechter lesewaechter;
    for (bool sqlFamilie : {true, false}) {
        SCOPED_TRACE(sqlFamilie ? "SQLEingabeKonverter" : "SpatialiteEingabeKonverter");
        void* leser = SpeicherLeser(db);
        auto* setzeProtokoll =
            sqlFamilie ? SQLEingabeKonverter_SetzeProtokoll : SpatialiteEingabeKonverter_SetzeProtokoll;
        auto* setzeWaechter = sqlFamilie ? SQLEingabeKonverter_SetzeFortschrittswaechter
                                         : SpatialiteEingabeKonverter_SetzeFortschrittswaechter;
        auto* setzeSignal =
            sqlFamilie ? SQLEingabeKonverter_SetzeAbbruchsignal : SpatialiteEingabeKonverter_SetzeAbbruchsignal;
        lesewaechter.m_vArten.clear();
        void* sqlEin = sqlFamilie ? Ausgabe(leseprotokoll) : nullptr;
        ASSERT_EQ(C(setzeProtokoll(leser, &m_pExc, sqlEin)), 0u);
        ASSERT_EQ(C(setzeWaechter(leser, &m_pExc, static_cast<VerdilObjekt*>(&lesewaechter))), 0u);
        ASSERT_EQ(C(setzeSignal(leser, &m_pExc, nullptr)), 0u);
        void* wieder = nullptr;
        ASSERT_EQ(C(SpatialiteEingabeKonverter_Lade_0(leser, &wieder, &m_pExc)), 0u) << m_strMeldung;
        Behalte(wieder);
        EXPECT_EQ(Anzahl(wieder), Anzahl(bestand));
        EXPECT_EQ(Unterschiede(bestand, wieder, Gespeichert()), std::vector<std::string>{});
        ASSERT_FALSE(lesewaechter.m_vArten.empty());
        EXPECT_EQ(lesewaechter.m_vArten.front(), ft_start);
        EXPECT_EQ(lesewaechter.m_vArten.back(), ft_ende);

        // Cancelled at once: an empty dataset of the version, and the objects
        // read so far are gone with the load.
        Speichersignal halt;
        ASSERT_EQ(C(setzeSignal(leser, &m_pExc, static_cast<VerdilObjekt*>(&halt))), 0u);
        void* abgebrochen = nullptr;
        ASSERT_EQ(C(SpatialiteEingabeKonverter_Lade_0(leser, &abgebrochen, &m_pExc)), 0u) << m_strMeldung;
        ASSERT_EQ(C(setzeSignal(leser, &m_pExc, nullptr)), 0u);
        ASSERT_EQ(C(setzeWaechter(leser, &m_pExc, nullptr)), 0u);
        ASSERT_NE(abgebrochen, nullptr);
        Behalte(abgebrochen);
        EXPECT_LT(Anzahl(abgebrochen), Anzahl(bestand));
        if (sqlEin != nullptr) {
            ASSERT_EQ(C(DateiAusgabe_Schliesse(sqlEin, &m_pExc)), 0u);
        }
    }
    EXPECT_NE(Datei(leseprotokoll).find("SELECT"), std::string::npos);
}

// A protocol output that the host frees, before the write or between two
// writes, is forgotten by the writer and by its connection: the write stores
// without it and writes nothing into the freed output (which an ASan build
// would see), and the database reads back whole.
TEST_F(StdCSpeicher, AProtocolOutputTheHostFreesIsForgotten)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    ASSERT_NE(bestand, nullptr);
    for (bool zwischen : {false, true}) {
        SCOPED_TRACE(zwischen ? "between two writes" : "before the write");
        std::string const db = m_Ordner.Unter(zwischen ? "zwischen.sqlite" : "vorher.sqlite");
        std::string const protokoll = m_Ordner.Unter(zwischen ? "zwischen.sql" : "vorher.sql");
        void* schreiber = nullptr;
        ASSERT_EQ(C(SpatialiteAusgabeKonverter_Erzeuge(&schreiber, &m_pExc, T(db))), 0u) << m_strMeldung;
        void* ausgabe = nullptr;
        ASSERT_EQ(C(DateiAusgabe_Erzeuge(&ausgabe, &m_pExc, T(protokoll))), 0u) << m_strMeldung;
        ASSERT_EQ(C(DateiAusgabe_Oeffne(ausgabe, &m_pExc)), 0u) << m_strMeldung;
        ASSERT_EQ(C(SQLAusgabeKonverter_SetzeProtokoll(schreiber, &m_pExc, ausgabe)), 0u);
        if (zwischen) {
            ASSERT_EQ(C(SpatialiteAusgabeKonverter_Entlade(schreiber, &m_pExc, bestand)), 0u) << m_strMeldung;
        }
        ASSERT_EQ(C(VerdilObjekt_Vernichte(ausgabe, &m_pExc)), 0u) << m_strMeldung;
        std::string const geschrieben = Datei(protokoll);
        EXPECT_EQ(geschrieben.find("INSERT") != std::string::npos, zwischen) << geschrieben.substr(0, 400);
        ASSERT_EQ(C(SpatialiteAusgabeKonverter_Entlade(schreiber, &m_pExc, bestand)), 0u) << m_strMeldung;
        ASSERT_EQ(C(VerdilObjekt_Vernichte(schreiber, &m_pExc)), 0u);
        EXPECT_EQ(Datei(protokoll), geschrieben);
        void* wieder = nullptr;
        ASSERT_EQ(C(SpatialiteEingabeKonverter_Lade_0(SpeicherLeser(db), &wieder, &m_pExc)), 0u) << m_strMeldung;
        Behalte(wieder);
        EXPECT_EQ(Anzahl(wieder), Anzahl(bestand));
    }
}

// A progress watcher and a cancel signal that the host frees after a write
// or a load, each through VerdilObjekt_Vernichte, are forgotten by the writer
// and the reader: the next write and load store and read everything and reach
// neither where it lay (each lies in storage kept for the test, where a
// tombstone notes any call).
TEST_F(StdCSpeicher, AWatcherOrSignalTheHostFreesIsForgotten)
{
    using VerdilTest::Begrabe;
    void* bestand = Lade(XmlLeser(kXmlDokument));
    ASSERT_NE(bestand, nullptr);
    std::string const db = m_Ordner.Unter("waechter.sqlite");
    void* schreiber = Schreiber(db);
    void* leser = nullptr;
    for (bool schreiben : {true, false}) {
        SCOPED_TRACE(schreiben ? "writer" : "reader");
        auto* waechter = new VerdilTest::Grabwaechter;
        auto* signal = new VerdilTest::Grabsignal;
        void* w = static_cast<VerdilObjekt*>(waechter);
        void* s = static_cast<VerdilObjekt*>(signal);
        auto nutze = [&] {
            if (schreiben)
                return C(SpatialiteAusgabeKonverter_Entlade(schreiber, &m_pExc, bestand));
            void* wieder = nullptr;
            uint32_t const code = C(SpatialiteEingabeKonverter_Lade_0(leser, &wieder, &m_pExc));
            EXPECT_EQ(Anzahl(Behalte(wieder)), Anzahl(bestand));
            return code;
        };
        if (schreiben) {
            ASSERT_EQ(C(SpatialiteAusgabeKonverter_SetzeFortschrittswaechter(schreiber, &m_pExc, w)), 0u);
            ASSERT_EQ(C(SpatialiteAusgabeKonverter_SetzeAbbruchsignal(schreiber, &m_pExc, s)), 0u);
        } else {
            leser = SpeicherLeser(db);
            ASSERT_EQ(C(SpatialiteEingabeKonverter_SetzeFortschrittswaechter(leser, &m_pExc, w)), 0u);
            ASSERT_EQ(C(SpatialiteEingabeKonverter_SetzeAbbruchsignal(leser, &m_pExc, s)), 0u);
        }
        ASSERT_EQ(nutze(), 0u) << m_strMeldung;
        EXPECT_GT(waechter->meldungen, 0);
        EXPECT_GT(signal->abfragen, 0);
        auto* waechterGrab = Begrabe(waechter, [&] { EXPECT_EQ(C(VerdilObjekt_Vernichte(w, &m_pExc)), 0u); });
        auto* signalGrab = Begrabe(signal, [&] { EXPECT_EQ(C(VerdilObjekt_Vernichte(s, &m_pExc)), 0u); });
        EXPECT_EQ(nutze(), 0u) << m_strMeldung;
        EXPECT_EQ(waechterGrab->GibBesuche().substr(0, 200), "");
        EXPECT_EQ(signalGrab->GibBesuche().substr(0, 200), "");
        waechterGrab->Vernichte();
        signalGrab->Vernichte();
    }
}

// The tables of a profile without data: a reader then loads an empty dataset of
// the profile's version; a writer given no profile or no dataset writes nothing.
TEST_F(StdCSpeicher, TablesOfAProfileAndNothingForNoProfileOrDataset)
{
    void* bestand = Lade(XmlLeser(kXmlDokument));
    ASSERT_NE(bestand, nullptr);
    void* version = nullptr;
    ASSERT_EQ(C(Datenbestand_GibVersion(bestand, &version, &m_pExc)), 0u);
    void* profil = nullptr;
    ASSERT_EQ(C(Profil_GibStandardprofil(&profil, &m_pExc, version)), 0u) << m_strMeldung;
    Behalte(profil);

    std::string const db = m_Ordner.Unter("tabellen.sqlite");
    void* schreiber = Schreiber(db);
    EXPECT_EQ(C(SpatialiteAusgabeKonverter_SchreibeTabellen(schreiber, &m_pExc, nullptr)), 0u);
    EXPECT_EQ(C(SpatialiteAusgabeKonverter_Entlade(schreiber, &m_pExc, nullptr)), 0u) << m_strMeldung;
    EXPECT_FALSE(std::filesystem::exists(db)) << "nothing was written yet";
    ASSERT_EQ(C(SQLAusgabeKonverter_SchreibeTabellen(schreiber, &m_pExc, profil)), 0u) << m_strMeldung;
    ASSERT_EQ(C(VerdilObjekt_Vernichte(schreiber, &m_pExc)), 0u);
    ASSERT_TRUE(std::filesystem::exists(db));

    void* leser = SpeicherLeser(db);
    void* v = nullptr;
    ASSERT_EQ(C(SpatialiteEingabeKonverter_GibVersion_0(leser, &v, &m_pExc)), 0u);
    EXPECT_EQ(Versionstext(v, true), Versionstext(version, false));
    void* leer = nullptr;
    ASSERT_EQ(C(SpatialiteEingabeKonverter_Lade_0(leser, &leer, &m_pExc)), 0u) << m_strMeldung;
    ASSERT_NE(leer, nullptr);
    Behalte(leer);
    EXPECT_EQ(Anzahl(leer), 0u);
}

// A file at the target stays as it was until a write has succeeded; a database
// of no version, or a path where nothing is, loads no dataset and gives no
// version, each with code 0.
TEST_F(StdCSpeicher, TheTargetIsReplacedOnlyBySuccessAndADatabaseWithoutVersionLoadsNothing)
{
    std::string const vorhanden = m_Ordner.Schreibe("alt.sqlite", "kein SQLite");
    void* schreiber = Schreiber(vorhanden);
    EXPECT_EQ(Datei(vorhanden), "kein SQLite");
    void* bestand = Lade(XmlLeser(kXmlDokument));
    ASSERT_EQ(C(SpatialiteAusgabeKonverter_Entlade(schreiber, &m_pExc, bestand)), 0u) << m_strMeldung;
    EXPECT_EQ(Datei(vorhanden).rfind("SQLite format 3", 0), 0u);

    std::string const nichts = m_Ordner.Unter("nichts.sqlite");
    void* leser = SpeicherLeser(nichts);
    ASSERT_NE(leser, nullptr);
    void* v = &v;
    ASSERT_EQ(C(SpatialiteEingabeKonverter_GibVersion_0(leser, &v, &m_pExc)), 0u) << m_strMeldung;
    EXPECT_EQ(v, nullptr);
    void* geladen = &geladen;
    ASSERT_EQ(C(SpatialiteEingabeKonverter_Lade_0(leser, &geladen, &m_pExc)), 0u) << m_strMeldung;
    EXPECT_EQ(geladen, nullptr);
}

} // namespace
