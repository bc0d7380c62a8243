// The database metadata's own fields: defaults, the schema name, the
// dimension, the connection flag and the entries of the metadata table.

#include "Ausnahmen.h"
#include "Liste.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/SpatialiteMetadaten.h"
#include "structured_exception.h"
#include "support/Halter.h"
#include "support/Mithoerer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;

namespace {

// A suite name of its own is needed because GoogleTest does not let TEST and TEST_F share one, and
// the tests below use DbMetadaten with TEST. The base supplies hoerer, which records the messages
// reported.
class DbMetadatenMeldungen : public MitMithoerer {};

// Ends the metadata through Vernichte when the test leaves its scope, also after a failed ASSERT.
// Keep it a local variable: a copy would call Vernichte on the same object again.
struct MetadatenHalter {
    MetadatenHalter() : m(SpatialiteMetadaten::Erzeuge()) {}
    ~MetadatenHalter() { m->Vernichte(); }
    DbMetadaten* operator->() const { return m; }
    DbMetadaten* m;
};

// The message of the exception the call throws, or "" when none.
template <class F>
std::string Meldung(F f, eAusnTyp* code = nullptr)
{
    // Only NurLesen and what derives from it is caught; any other exception leaves the function
    // and fails the test. Without an exception code keeps its old value, so callers set it
    // beforehand.
    try {
        f();
    } catch (NurLesen const& e) {
        if (code != nullptr)
            *code = e.GibCode();
        return e.GibMeldungstext().AlsString();
    }
    return "";
}

// Metadata whose search for the OID sequence fails as it is told.
class Suchfehler final : public DbMetadaten {
public:
    enum eArt { sa_keiner, sa_ausnahme, sa_prozessorfehler };
    explicit Suchfehler(eArt art) : m_eArt(art) {}
    bool SucheOidSequenz() override
    {
        // Counted before anything is thrown, so failed searches count as well.
        ++suchen;
        if (m_eArt == sa_ausnahme)
            throw FehlerLesen(Text("Sequenz nicht lesbar"), at_FehlerInit, mt_warnung, nullptr);
        // Thrown as an ordinary C++ object; no processor fault really takes place.
        if (m_eArt == sa_prozessorfehler)
            throw structured_exception(0xC0000005u, nullptr, "Zugriffsverletzung beim Suchen", false);
        return true;
    }
    // This and the overrides below give empty or negative answers, as the test only asks for the
    // sequence. A reference is returned here, so the list has to be a member.
    Liste<Text>& LiesSchemanamen(Text const&) override { return m_Namen; }
    void LiesTabellennamen(Text const&) override {}
    eDatenbank GibDatenbankTyp() const override { return db_spatialite; }
    Versionen gibVersionen(Text const&, Text const&) override { return {}; }
    Tabellen gibObjektarten(Version const*, Text const&, bool, Text const&) override { return {}; }
    bool Verbinde(SQLVerbindung*, Text&) override { return false; }
    bool Schreibe(Text const&) override { return false; }
    bool ErzeugeSchemaDefinition(SQLVerbindung*, Text const&) override { return false; }
    Text ErzeugeSequenzdefinition(Text const&) override { return Text(); }
    int suchen = 0;

private:
    eArt m_eArt;
    Liste<Text> m_Namen;
};

} // namespace

// A search for the OID sequence that fails, with a kernel exception or a
// translated processor fault, is reported as a warning and answers false,
// and the next call searches again; a found sequence is not searched again.
TEST_F(DbMetadatenMeldungen, AFailingSearchForTheSequenceIsReportedAndAnswersFalse)
{
    struct Fall {
        Suchfehler::eArt art;
        char const* meldung; // null: found
    } const faelle[] = {
        {Suchfehler::sa_ausnahme, "Sequenz nicht lesbar"},
        {Suchfehler::sa_prozessorfehler, "Zugriffsverletzung beim Suchen"},
        {Suchfehler::sa_keiner, nullptr},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.art);
        // The listener serves all three cases, so messages of the case before are removed first.
        hoerer->meldungen.clear();
        // Each case needs a new object, because a sequence once found is remembered. It is made
        // with new and ended by Vernichte below.
        auto* m = new Suchfehler(f.art);
        // Starts as true so that the failing cases show that false was really returned.
        bool gefunden = true;
        EXPECT_NO_THROW(gefunden = m->getOidSequenzVorhanden());
        EXPECT_NO_THROW(m->getOidSequenzVorhanden());
        EXPECT_EQ(gefunden, f.meldung == nullptr);
        // Two calls were made: a failure is not remembered and gives two searches, a success is
        // and gives one.
        EXPECT_EQ(m->suchen, f.meldung == nullptr ? 1 : 2);
        if (f.meldung != nullptr) {
            // One message for each of the two calls; the size is asserted before the entries are
            // read.
            ASSERT_EQ(hoerer->meldungen.size(), 2u);
            EXPECT_NE(hoerer->meldungen[0].text.find(f.meldung), std::string::npos) << hoerer->meldungen[0].text;
            EXPECT_EQ(hoerer->meldungen[0].typ, mt_warnung);
        } else {
            EXPECT_TRUE(hoerer->meldungen.empty());
        }
        m->Vernichte();
    }
}

TEST(DbMetadaten, ANewObjectHasTheDefaults)
{
    MetadatenHalter m;
    EXPECT_EQ(m->getVersionsText().AlsString(), "VIAKAT-2.019");
    EXPECT_EQ(m->getKodierung().AlsString(), "windows-1252");
    EXPECT_EQ(m->getDimension(), 3);
    EXPECT_EQ(m->getDbSchemaname().AlsString(), "public");
    EXPECT_TRUE(m->getMetadatenLesen());
    EXPECT_TRUE(m->getMetadatentabelleAnlegen());
    EXPECT_FALSE(m->getAltesFormat());
    EXPECT_FALSE(m->getMitGuid());
    EXPECT_EQ(m->GibDatenbankTyp(), db_spatialite);
    // A key for which nothing was set gives an empty list.
    EXPECT_EQ(m->getSteuerwerte(Text("server")).size(), 0u);
    EXPECT_EQ(m->GibOidTabelle().AlsString(), "_oidgen_");
    EXPECT_EQ(m->GibZwischentabelle().AlsString(), "zwischentab");
    EXPECT_EQ(m->GibFblistentabelle().AlsString(), "_fbliste_");
    // Asked of the class, not of the object made above.
    EXPECT_TRUE(DbMetadaten::getDiensttabellenErhalten());
}

TEST(DbMetadaten, AVersionNamesItsOwnText)
{
    MetadatenHalter m;
    VerdilTest::Halter<Version> version(Version::Erzeuge(1, 7, 0));
    m->setViakatVersion(version.get());
    // The minor number is padded to three digits: 1 and 7 become "1.007".
    EXPECT_EQ(m->getVersionsText().AlsString(), "VIAKAT-1.007");
    // Null takes the version away again, and the default text returns.
    m->setViakatVersion(nullptr);
    EXPECT_EQ(m->getVersionsText().AlsString(), "VIAKAT-2.019");
}

TEST(DbMetadaten, SchemaNamesAreCheckedBeforeTheyAreStored)
{
    struct Fall {
        char const* name;
        char const* gespeichert; // null: refused
        char const* meldung;
    };
    // The default schema, named or left empty, is stored as an empty text. A name with a capital
    // letter is stored in double quotes. An underscore is accepted inside a name but not at its
    // start, and a reserved name is refused in capitals too.
    Fall const faelle[] = {
        {"public", "", nullptr},
        {"", "", nullptr},
        {"netz", "netz", nullptr},
        {"Strassen", "\"Strassen\"", nullptr},
        {"netz_2", "netz_2", nullptr},
        {"pg_temp", nullptr, "Name für Datenbankschema ist reserviert: pg_temp"},
        {"INFORMATION_SCHEMA", nullptr, "Name für Datenbankschema ist reserviert: INFORMATION_SCHEMA"},
        {"1abc", nullptr, "Name für Datenbankschema ist unzulässig: 1abc"},
        {"_abc", nullptr, "Name für Datenbankschema ist unzulässig: _abc"},
        // Anything but letters, digits and "_" would reach SQL texts.
        {"a;b", nullptr, "Name für Datenbankschema ist unzulässig: a;b"},
        {"a\"b", nullptr, "Name für Datenbankschema ist unzulässig: a\"b"},
        {"x y", nullptr, "Name für Datenbankschema ist unzulässig: x y"},
        {"s--", nullptr, "Name für Datenbankschema ist unzulässig: s--"},
        {"Straße", nullptr, "Name für Datenbankschema ist unzulässig: Straße"},
    };
    for (auto const& fall : faelle) {
        MetadatenHalter m;
        // A known name is stored first, so a refusal can be seen to leave it alone and "public"
        // can be seen to replace it with an empty text.
        m->setDbSchema(Text("vorher"));
        eAusnTyp code = at_AusnUnbekannt;
        std::string const meldung = Meldung([&] { m->setDbSchema(Text(fall.name)); }, &code);
        if (fall.gespeichert != nullptr) {
            EXPECT_EQ(meldung, "") << fall.name;
            EXPECT_EQ(m->getDbSchema().AlsString(), fall.gespeichert) << fall.name;
        } else {
            EXPECT_EQ(meldung, fall.meldung);
            EXPECT_EQ(code, at_NichtBekannt);
            EXPECT_EQ(m->getDbSchema().AlsString(), "vorher") << fall.name;
        }
    }
    MetadatenHalter m;
    m->setDbSchema(Text("Strassen"));
    // The schema name comes back without the quotes that getDbSchema gives for the same name.
    EXPECT_EQ(m->getDbSchemaname().AlsString(), "Strassen");
}

TEST(DbMetadaten, OnlyTwoAndThreeDimensionsAreSupported)
{
    MetadatenHalter m;
    // 2 is not the default, so the last check tells a value left unchanged from one set back to 3.
    m->setDimension(2);
    EXPECT_EQ(m->getDimension(), 2);
    EXPECT_EQ(Meldung([&] { m->setDimension(4); }), "Dimension 4 wird nicht unterstützt.");
    EXPECT_EQ(Meldung([&] { m->setDimension(-1); }), "Dimension -1 wird nicht unterstützt.");
    EXPECT_EQ(m->getDimension(), 2);
}

TEST(DbMetadaten, EntriesOfTheMetadataTable)
{
    struct Fall {
        bool reserviert;
        char const* schluessel;
        char const* wert;
        char const* meldung; // null: accepted
    };
    // The rows build on each other in one object, so their order matters: the second P for
    // profilname is refused only because an earlier row stored the first. Blanks, tabs and line
    // ends alone count as empty, for keys and values alike.
    Fall const faelle[] = {
        {true, "version", "VIAKAT-2.019", nullptr},
        {true, "version", "VIAKAT-1.007", nullptr}, // replaces
        {true, "profilname", "P", "Metadaten-Schlüssel profilname ist kein reservierter Eintrag"},
        {true, " ", "x", "Leerer Metadaten-Schlüssel ist nicht zugelassen"},
        {true, "dimension", "\t\r\n", "Leerer Metadaten-Wert zu Schlüssel dimension ist nicht zugelassen"},
        {false, "profilname", "P", nullptr},
        {false, "profilname", "Q", nullptr},
        {false, "profilname", "P", "Metadaten-Schlüssel profilname, Wert P wird mehrfach benutzt"},
        {false, "mitguid", "ja", "Metadaten-Schlüssel mitguid ist reserviert"},
        {false, "", "x", "Leerer Metadaten-Schlüssel ist nicht zugelassen"},
        {false, "frei", "", "Leerer Metadaten-Wert zu Schlüssel frei ist nicht zugelassen"},
    };
    MetadatenHalter m;
    for (auto const& fall : faelle) {
        eAusnTyp code = at_AusnUnbekannt;
        std::string const meldung = Meldung(
            [&] {
                // A reserved entry holds one value, which a later call replaces; a free entry
                // collects several different values under one key.
                if (fall.reserviert)
                    m->SetzeReserviertenEintrag(Text(fall.schluessel), Text(fall.wert));
                else
                    m->FuegeEintragHinzu(Text(fall.schluessel), Text(fall.wert));
            },
            &code);
        EXPECT_EQ(meldung, fall.meldung != nullptr ? fall.meldung : "")
            << fall.schluessel << "=" << fall.wert;
        if (fall.meldung != nullptr) {
            // Refusals share one code whatever the reason, so only the message tells them apart.
            EXPECT_EQ(code, at_NichtGefunden);
        }
    }
    EXPECT_EQ(m->getReservierteEintraege().at(Text("version")).AlsString(), "VIAKAT-1.007");
    Liste<Text> const& profile = m->getFreieEintraege().at(Text("profilname"));
    // P and Q remain; the refused repetition added nothing. The size is asserted first because
    // back() needs a list that is not empty.
    ASSERT_EQ(profile.size(), 2u);
    EXPECT_EQ(profile.back().AlsString(), "Q");
}

TEST(DbMetadaten, TheDefinitionsOfTheServiceTables)
{
    MetadatenHalter m;
    // No schema is set yet, so the table names in this and the next definition carry no prefix.
    EXPECT_EQ(m->ErzeugeMetadatendefinition(Text("UTF8")).AlsString(),
              "SET client_encoding = 'UTF8';\nCREATE TABLE metadaten (\n    KEY text NOT NULL ,\n    VALUE "
              "text NOT NULL "
              "\n);");
    // The quote in the encoding name is doubled so that it stays inside the SQL text: it's becomes
    // 'it''s'.
    EXPECT_EQ(m->ErzeugeSequenzdefinition(Text("it's")).AlsString(),
              "SET client_encoding = 'it''s';\nCREATE TABLE _oidgen_(\n    value bigint DEFAULT 1,\n    "
              "minvalue bigint "
              "DEFAULT 0,\n    maxvalue bigint DEFAULT 9223372036854775807,\n    start bigint DEFAULT 0,\n   "
              " cache "
              "bigint DEFAULT 1\n);\nINSERT INTO _oidgen_ (value) VALUES (1);");
    // From here on the table names are preceded by "netz.".
    m->setDbSchema(Text("netz"));
    std::string const auftrag = m->ErzeugeAuftragsdefinition(Text("LATIN1")).AlsString();
    // rfind with start 0 can match only at the very beginning, so this checks a prefix.
    EXPECT_EQ(auftrag.rfind("SET client_encoding = 'LATIN1';\nCREATE TABLE netz._warteschlange_ (\n", 0), 0u);
    EXPECT_NE(auftrag.find("    CONSTRAINT warteschlange_pk PRIMARY KEY (auftragsnummer)\n);"),
              std::string::npos);
    // With the encoding x, the SET line is 26 characters long plus a line break, so CREATE has to
    // begin at index 27, directly after it.
    EXPECT_EQ(m->ErzeugeSequenzdefinition(Text("x")).AlsString().find("CREATE TABLE netz._oidgen_("), 27u);
}

TEST(DbMetadaten, VersionTextsNameCatalogueVersions)
{
    // The prefix and the dot may be left out: "2019" gives the same version as "2.019". A
    // well-formed number can still give null, as 9.999 does, and a third part such as ".1" is kept
    // in the text.
    std::pair<char const*, char const*> const faelle[] = {
        {"VIAKAT-2.019", "VIAKAT-2.019"},
        {"2.019", "VIAKAT-2.019"},
        {"2019", "VIAKAT-2.019"},
        {"1.007", "VIAKAT-1.007"},
        {"VIAKAT-9.999", nullptr},
        {"", nullptr},
        {"VIAKAT-", nullptr},
        {"abc", nullptr},
        {"VIAKAT-2.019.1", "VIAKAT-2.019.1"},
    };
    for (auto const& [text, version] : faelle) {
        // Null means the text names no version; otherwise the caller owns the result and ends it
        // with Vernichte.
        Version* v = VersionAusText(Text(text));
        EXPECT_EQ(v != nullptr, version != nullptr) << text;
        if (v != nullptr) {
            EXPECT_EQ(v->GibText(true).AlsString(), version);
            v->Vernichte();
        }
    }
}
