// Object identifiers: the outcomes of identification by GUID (off, a GUID
// made now, no stored row, the same stored object, another one, a stored
// object that cannot be found), the highest of several stored numbers, a
// number that is no number, the GUID of a reference's identifier, what counts
// as the same content, the sequence that cannot give a number, and a
// comparison that ends on an exception; then a database that identifies by
// GUID, written twice.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "sql/DbMetadaten.h"
#include "sql/FoIdentifizierer.h"
#include "sql/SchreibProbe.h"
#include "sql/SpatialiteIdentifizierer.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

using namespace SchreibTest;
using SpeicherTest::Zeilen;

namespace {

using Identzeilen = std::vector<std::vector<std::string>>;

// An identifier whose stored rows are given and whose sequence fails as often
// as told before it gives 1001, 1002, ...; it counts its questions.
class Probeidentifizierer : public FoIdentifizierer {
public:
    Probeidentifizierer(SQLVerbindung* verbindung, DbMetadaten* metadaten, Fachobjekt* objekt,
                        std::vector<OidEintrag> zeilen, int fehlschlaege, bool mitGuid = true)
        : FoIdentifizierer(objekt, mitGuid), m_Zeilen(std::move(zeilen)), m_nFehlschlaege(fehlschlaege)
    {
        BestimmeOid(verbindung, metadaten, objekt, Text("Strasse"), true, mitGuid, Text("UTF8"));
    }
    std::vector<OidEintrag> GibOid(SQLVerbindung*, Text const&, Text const&, bool) override
    {
        ++abfragen;
        return m_Zeilen;
    }
    int64_t GibNeueOid(SQLVerbindung*, DbMetadaten*) override
    {
        ++gezogen;
        if (m_nFehlschlaege-- > 0)
            throw FehlerLesen(Text("keine Nummer"), at_FehlerInhalt, mt_warnung, nullptr);
        return 1000 + gezogen;
    }
    int abfragen = 0;
    int gezogen = 0;

private:
    std::vector<OidEintrag> m_Zeilen;
    int m_nFehlschlaege;
};

class IdentifikationTest : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        db = Datei("guid.db");
        {
            VerdilTest::Speicherdatenbank::Aufbau aufbau;
            aufbau.mitGuid = true;
            VerdilTest::Speicherdatenbank leer(db, aufbau);
        }
        // The stored street.
        Halter<Datenbestand> gespeichert(Datenbestand::Erzeuge(version.get()));
        Strasse(gespeichert.get(), "A 7", "deby-a7");
        Schreibverbindung v(SpeicherTest::OeffneDatei(db));
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(v.v));
        schreiber->Entlade(gespeichert.get());
    }
    void TearDown() override
    {
        verbindung.Gib();
        SpeicherTestbasis::TearDown();
    }
    Fachobjekt* Strasse(Datenbestand* ziel, char const* bezeichnung, char const* guid)
    {
        Fachobjekt* s = ziel->FuegeHinzu(Objektart::Gib(Text("Strasse"), version.get()));
        Halter<AnyType> b(AnyType::Erzeuge<Text>(Text(bezeichnung)));
        s->Setze(Text("Bezeichnung"), b.get());
        if (guid != nullptr) {
            Halter<AnyType> g(AnyType::Erzeuge<Text>(Text(guid)));
            s->Setze(Text("VIAKAT_ID"), g.get());
        }
        return s;
    }
    // The connection and its metadata, connected, for identifiers of the test.
    void Verbinde()
    {
        verbindung.v = SpeicherTest::OeffneDatei(db);
        metadaten = verbindung->getDbMetadaten(true);
        Text kodierung;
        ASSERT_TRUE(metadaten->Verbinde(verbindung.v, kodierung));
    }
    std::unique_ptr<FoIdentifizierer> Identifiziere(Fachobjekt* objekt, bool mitGuid = true)
    {
        return std::unique_ptr<FoIdentifizierer>(new SpatialiteIdentifizierer(
            verbindung.v, metadaten, objekt, Text("Strasse"), true, mitGuid, Text("UTF8")));
    }
    // Statements run on the database through a kernel connection, so that
    // SpatiaLite's triggers find their functions.
    void Fuehre(char const* sql)
    {
        Schreibverbindung v(SpeicherTest::OeffneDatei(db));
        ASSERT_EQ(v->DatenAendern(Text(sql)), 0) << sql;
    }
    int64_t Gespeichert() const { return std::stoll(Zeilen(db, "SELECT OID FROM Strasse")[0][0]); }

    Halter<Version> version;
    Halter<Datenbestand> bestand;
    std::string db;
    Schreibverbindung verbindung;
    DbMetadaten* metadaten = nullptr;
};

} // namespace

// The rows of the outcome table: identification by GUID off, no row under the
// GUID, the same stored object (its GUID in any case: the stored one is in
// upper case), another object under the GUID.
TEST_F(IdentifikationTest, TheOutcomes)
{
    Verbinde();
    int64_t const gespeichert = Gespeichert();
    {
        SCOPED_TRACE("by GUID off");
        auto d = Identifiziere(Strasse(bestand.get(), "A 7", "DEBY-A7"), false);
        EXPECT_FALSE(d->IstBekannt());
        EXPECT_TRUE(d->IstNeueOid());
        EXPECT_FALSE(d->IstGuidErzeugt());
        EXPECT_EQ(d->GibGespeicherteOid(), FoIdentifizierer::kKeineOid);
        EXPECT_GT(d->GibZugeordneteOid(), gespeichert);
        EXPECT_EQ(d->GibGuid(false).AlsString(), "");
    }
    {
        SCOPED_TRACE("no row");
        auto d = Identifiziere(Strasse(bestand.get(), "A 7", "DEBY-A8"));
        EXPECT_FALSE(d->IstBekannt());
        EXPECT_TRUE(d->IstNeueOid());
        EXPECT_EQ(d->GibGespeicherteOid(), FoIdentifizierer::kKeineOid);
        EXPECT_EQ(d->GibGuid(false).AlsString(), "DEBY-A8");
    }
    {
        SCOPED_TRACE("the same");
        Fachobjekt* s = Strasse(bestand.get(), "A 7", "deby-A7");
        auto d = Identifiziere(s);
        EXPECT_TRUE(d->IstBekannt());
        EXPECT_FALSE(d->IstNeueOid());
        EXPECT_EQ(d->GibGespeicherteOid(), gespeichert);
        EXPECT_EQ(d->GibZugeordneteOid(), gespeichert);
        EXPECT_EQ(d->GibFachobjekt(), s);
        EXPECT_TRUE(d->IstGeprueft());
    }
    {
        SCOPED_TRACE("another");
        auto d = Identifiziere(Strasse(bestand.get(), "A 9", "DEBY-A7"));
        EXPECT_FALSE(d->IstBekannt());
        EXPECT_TRUE(d->IstNeueOid());
        EXPECT_EQ(d->GibGespeicherteOid(), gespeichert);
        EXPECT_NE(d->GibZugeordneteOid(), gespeichert);
    }
}

// An object without a GUID gets one made for it and a new number, without a
// query of its table; the object itself is not changed.
TEST_F(IdentifikationTest, AGuidMadeNowAsksNothing)
{
    Verbinde();
    Fachobjekt* s = Strasse(bestand.get(), "A 7", nullptr);
    Probeidentifizierer d(verbindung.v, metadaten, s, {OidEintrag(1, Text("Strasse"))}, 0);
    EXPECT_EQ(d.abfragen, 0);
    EXPECT_TRUE(d.IstGuidErzeugt());
    EXPECT_TRUE(d.IstNeueOid());
    EXPECT_EQ(d.GibZugeordneteOid(), 1001);
    std::string const guid = d.GibGuid(false).AlsString(), formatiert = d.GibGuid(true).AlsString();
    EXPECT_EQ(guid.size(), 32u);
    ASSERT_EQ(formatiert.size(), 36u);
    for (std::size_t strich : {8u, 13u, 18u, 23u})
        EXPECT_EQ(formatiert[strich], '-');
    std::string ohne = formatiert;
    ohne.erase(std::remove(ohne.begin(), ohne.end(), '-'), ohne.end());
    EXPECT_EQ(ohne, guid);
    EXPECT_TRUE(s->Gib(Text("VIAKAT_ID"))->IstUnbelegt());
    // A GUID of another length is given as it is.
    Probeidentifizierer kurz(verbindung.v, metadaten,
                             Strasse(bestand.get(), "A 7", "0123456789abcdef0123456789abcde"), {}, 0);
    EXPECT_EQ(kurz.GibGuid(true).AlsString(), "0123456789ABCDEF0123456789ABCDE");
}

// Under two rows the higher number is the stored one, and the object of that
// number is the one compared.
TEST_F(IdentifikationTest, TheHighestOfSeveralNumbersIsCompared)
{
    Fuehre("UPDATE Strasse SET OID = '12';"
           "INSERT INTO Strasse (OID, Bezeichnung, VIAKAT_ID) VALUES ('7', 'anders', 'DEBY-A7');");
    Verbinde();
    auto d = Identifiziere(Strasse(bestand.get(), "A 7", "DEBY-A7"));
    EXPECT_EQ(d->GibGespeicherteOid(), 12);
    EXPECT_TRUE(d->IstBekannt());
    EXPECT_EQ(d->GibZugeordneteOid(), 12);
}

// A stored number that is not all digits empties the rows: a new number.
TEST_F(IdentifikationTest, ANumberThatIsNoNumber)
{
    Fuehre("UPDATE Strasse SET OID = '12a';");
    Verbinde();
    auto d = Identifiziere(Strasse(bestand.get(), "A 7", "DEBY-A7"));
    EXPECT_EQ(d->GibGespeicherteOid(), FoIdentifizierer::kKeineOid);
    EXPECT_FALSE(d->IstBekannt());
    EXPECT_TRUE(d->IstNeueOid());
}

// A stored number whose object the reader does not find: reported, and a new
// number.
TEST_F(IdentifikationTest, AStoredObjectThatIsNotFound)
{
    Verbinde();
    Probeidentifizierer d(verbindung.v, metadaten, Strasse(bestand.get(), "A 7", "DEBY-A7"),
                          {OidEintrag(987654, Text("Strasse"))}, 0);
    EXPECT_FALSE(d.IstBekannt());
    EXPECT_EQ(d.GibZugeordneteOid(), 1001);
    EXPECT_TRUE(
        Gemeldet("Fachobjekt zur OID 987654 im Datenbestand nicht gefunden. Es wird die neue OID 1001 "
                 "vergeben."));
}

// A comparison that ends on an exception (here the sequence failing once) is
// dropped without a report, and the object gets a new number, not none.
TEST_F(IdentifikationTest, AComparisonEndingOnAnExceptionGivesANewNumber)
{
    Verbinde();
    std::size_t const vorher = hoerer->meldungen.size();
    Probeidentifizierer d(verbindung.v, metadaten, Strasse(bestand.get(), "A 9", "DEBY-A7"),
                          {OidEintrag(Gespeichert(), Text("Strasse"))}, 1);
    EXPECT_EQ(d.gezogen, 2);
    EXPECT_TRUE(d.IstNeueOid());
    EXPECT_FALSE(d.IstBekannt());
    EXPECT_EQ(d.GibZugeordneteOid(), 1002);
    for (std::size_t i = vorher; i < hoerer->meldungen.size(); ++i)
        EXPECT_EQ(hoerer->meldungen[i].text.find("keine Nummer"), std::string::npos);
    // A sequence that fails outside the comparison fails the identifier.
    EXPECT_THROW(Probeidentifizierer(verbindung.v, metadaten, Strasse(bestand.get(), "A 7", nullptr), {}, 1),
                 FehlerLesen);
}

// The sequence table with two rows: both are counted up, and no number comes.
TEST_F(IdentifikationTest, ASequenceOfTwoRowsGivesNoNumber)
{
    Fuehre("INSERT INTO _oidgen_ (value) VALUES (100);");
    Identzeilen const vorher = Zeilen(db, "SELECT value FROM _oidgen_ ORDER BY rowid");
    Verbinde();
    try {
        Identifiziere(Strasse(bestand.get(), "A 7", "DEBY-A7"), false);
        ADD_FAILURE() << "no exception";
    } catch (FehlerLesen const& e) {
        EXPECT_EQ(e.GibMeldungstext().AlsString(), "Fehler bei Beschaffung einer neuen Objekt-ID.");
    }
    verbindung.Gib();
    Identzeilen const nachher = Zeilen(db, "SELECT value FROM _oidgen_ ORDER BY rowid");
    ASSERT_EQ(nachher.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(std::stoll(nachher[i][0]), std::stoll(vorher[i][0]) + 1);
}

TEST_F(IdentifikationTest, TheGuidOfAReferencesIdentifier)
{
    EXPECT_EQ(GuidAusInternId(Text("VIAKAT.1234.abc")).AlsString(), "ABC");
    EXPECT_EQ(GuidAusInternId(Text("#xyz")).AlsString(), "XYZ");
    EXPECT_EQ(GuidAusInternId(Text("xyz")).AlsString(), "XYZ");
    EXPECT_EQ(GuidAusInternId(Text("")).AlsString(), "");
}

// Equal content: every explicit value of the first equals the second's, but
// geometry and references count only by number and kind; an object without a
// value equals nothing, itself included.
TEST_F(IdentifikationTest, WhatCountsAsTheSameContent)
{
    auto const wertetest = [&](char const* pflicht, char const* form) {
        Fachobjekt* w = bestand->FuegeHinzu(Objektart::Gib(Text("Wertetest"), version.get()));
        Halter<AnyType> p(AnyType::Erzeuge<Text>(Text(pflicht)));
        w->Setze(Text("Pflicht"), p.get());
        Halter<AnyType> g(AnyType::Erzeuge<Geometrie*>(
            Geometrie::Erzeuge(geo_punkt, krs_ETRS89_UTM32, krs_undefiniert, Text(form))));
        w->Setze(Text("Form"), g.get());
        return w;
    };
    Fachobjekt* a = wertetest("p", "POINT (1 2 3)");
    Fachobjekt* b = wertetest("p", "POINT (7 8 9)");
    Fachobjekt* c = wertetest("q", "POINT (1 2 3)");
    EXPECT_TRUE(IstInhaltsgleich(a, b));
    EXPECT_FALSE(IstInhaltsgleich(a, c));
    Fachobjekt* leer = bestand->FuegeHinzu(Objektart::Gib(Text("Wertetest"), version.get()));
    EXPECT_FALSE(IstInhaltsgleich(leer, leer));
    EXPECT_FALSE(IstInhaltsgleich(a, leer));
    EXPECT_FALSE(IstInhaltsgleich(leer, a));
    EXPECT_FALSE(IstInhaltsgleich(a, Strasse(bestand.get(), "p", nullptr)));
    // The GUID in any case.
    EXPECT_TRUE(
        IstInhaltsgleich(Strasse(bestand.get(), "p", "deby-a7"), Strasse(bestand.get(), "p", "DEBY-A7")));
    EXPECT_FALSE(
        IstInhaltsgleich(Strasse(bestand.get(), "p", "deby-a7"), Strasse(bestand.get(), "p", "DEBY-A8")));
    EXPECT_FALSE(IstInhaltsgleich(a, nullptr));
}

// A database that identifies by GUID: the first write reports each GUID not
// yet stored and writes its head-data row; the second (overwriting off) finds
// the street under its GUID, keeps its number and writes its row anew.
TEST_F(IdentifikationTest, ADatabaseThatIdentifiesByGuid)
{
    EXPECT_EQ(Zeilen(db, "SELECT VALUE FROM metadaten WHERE KEY='mitguid'"), (Identzeilen{{"ja"}}));
    EXPECT_TRUE(Gemeldet("Das Fachobjekt mit der GUID DEBY-A7, Objektart Strasse liegt noch nicht in der "
                         "Datenbank vor."));
    int64_t const nummer = Gespeichert();
    EXPECT_EQ(Zeilen(db, "SELECT foid, guid, klassenname FROM _kopfdaten_"),
              (Identzeilen{{std::to_string(nummer), "DEBY-A7", "Strasse"}}));
    EXPECT_EQ(Zeilen(db, "SELECT VIAKAT_ID FROM Strasse"), (Identzeilen{{"DEBY-A7"}}));

    hoerer->meldungen.clear();
    Strasse(bestand.get(), "A 7", "DEBY-A7");
    // A street without a GUID gets one made by the writer, in its row and its
    // head-data row.
    Fachobjekt* ohne = Strasse(bestand.get(), "B 2", nullptr);
    {
        Schreibverbindung v(SpeicherTest::OeffneDatei(db));
        ASSERT_TRUE(v->getDbMetadaten(true)->LiesSteuerdatei(
            Text(ordner.Schreibe("steuer.cfg", "overwrite=nein\n").c_str())));
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(v.v));
        schreiber->Entlade(bestand.get());
    }
    EXPECT_FALSE(Gemeldet("fehlgeschlagen"));
    EXPECT_FALSE(Gemeldet("DEBY-A7, Objektart Strasse liegt noch nicht"));
    Identzeilen const zeilen =
        Zeilen(db, "SELECT OID, Bezeichnung, VIAKAT_ID FROM Strasse ORDER BY Bezeichnung");
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], (std::vector<std::string>{std::to_string(nummer), "A 7", "DEBY-A7"}));
    EXPECT_EQ(zeilen[1][1], "B 2");
    EXPECT_EQ(zeilen[1][2].size(), 32u);
    EXPECT_TRUE(ohne->Gib(Text("VIAKAT_ID"))->IstUnbelegt());
    EXPECT_EQ(Zeilen(db, "SELECT guid FROM _kopfdaten_ WHERE foid = '" + zeilen[1][0] + "'"),
              (Identzeilen{{zeilen[1][2]}}));
    EXPECT_EQ(Zeilen(db, "SELECT count(*) FROM _kopfdaten_"), (Identzeilen{{"2"}}));
}
