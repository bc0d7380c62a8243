// References in the writer's database of the sample to rows it does not hold:
// each is reported with its table, row and column and taken out, so that the
// dataset holds no object the database does not hold; written as XML and
// loaded again it is the same dataset, and stored again it gives the rows of
// the database without those references, row by row. A key-table row whose
// key cannot be read makes no entry, and the references to it are reported
// as references to a missing entry.

#include "sql/SchreibProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace SchreibTest;

namespace {

class LeseVerweise : public Beispieldatenbank {
protected:
    // A copy of the database with the statements run on it.
    std::string Veraendert(std::string const& quelle, std::string const& name, std::string const& sql)
    {
        KopiereVeraendert(quelle, Datei(name), sql);
        return Datei(name);
    }

    int nummer = 0;
};

// The rows of the database's own tables (not SpatiaLite's, not empty ones),
// sorted, by table: each as its cells in SQL's literal form, an object's row without its
// number, and every number that names an object (in the relation and head
// tables) replaced by that object's row, so that two stores of alike objects
// compare equal whatever numbers and set orders they gave them (the dataset's
// comparison holds the order of lists).
std::map<std::string, std::vector<std::string>> Tabelleninhalt(std::string const& datei)
{
    static char const* const kFremd[] = {"sqlite_", "geometry_columns", "spatial_ref_sys", "spatialite_history",
                                         "sql_statements_log", "views_", "virts_", "vector_layers", "data_licenses",
                                         "KNN", "ElementaryGeometries", "SpatialIndex", "geom_cols_ref_sys", "idx_"};
    struct Tabelle {
        std::vector<std::string> spalten;
        std::vector<std::vector<std::string>> zeilen;
    };
    std::map<std::string, Tabelle> tabellen;
    for (std::string const& name : SpeicherTest::AlleTabellen(datei)) {
        bool fremd = false;
        for (char const* f : kFremd)
            fremd = fremd || name.rfind(f, 0) == 0;
        if (fremd)
            continue;
        Tabelle& t = tabellen[name];
        std::string auswahl;
        for (auto const& spalte : SpeicherTest::Zeilen(datei, "SELECT name FROM pragma_table_info('" + name + "')")) {
            t.spalten.push_back(spalte[0]);
            auswahl += std::string(auswahl.empty() ? "" : ", ") + "CAST(quote(\"" + spalte[0] + "\") AS TEXT)";
        }
        t.zeilen = SpeicherTest::Zeilen(datei, "SELECT " + auswahl + " FROM \"" + name + "\"");
    }
    auto const ohneAnfuehrung = [](std::string const& zelle) {
        return zelle.size() >= 2 && zelle.front() == '\'' ? zelle.substr(1, zelle.size() - 2) : zelle;
    };
    auto const istOid = [](std::string const& spalte) { return spalte == "OID" || spalte == "oid"; };
    std::map<std::string, std::string> objekte;
    for (auto const& [name, t] : tabellen) {
        if (t.spalten.empty() || !istOid(t.spalten[0]) || name == "zwischentab")
            continue;
        for (auto const& zeile : t.zeilen) {
            std::string text = name + "(";
            for (std::size_t i = 1; i < zeile.size(); ++i)
                text += (i > 1 ? "|" : "") + zeile[i];
            objekte[ohneAnfuehrung(zeile[0])] = text + ")";
        }
    }
    auto const objekt = [&](std::string const& zelle) {
        auto const o = objekte.find(ohneAnfuehrung(zelle));
        return o != objekte.end() ? o->second : "?" + zelle;
    };
    std::map<std::string, std::vector<std::string>> inhalt;
    for (auto const& [name, t] : tabellen) {
        // The writer makes the tables of what it writes.
        if (t.zeilen.empty())
            continue;
        std::vector<std::string>& zeilen = inhalt[name];
        for (auto const& zeile : t.zeilen) {
            std::string text;
            for (std::size_t i = 0; i < zeile.size(); ++i) {
                std::string const& spalte = t.spalten[i];
                std::string zelle = zeile[i];
                // A set's order is none of its rows'.
                if ((istOid(spalte) && name != "_oidgen_") || (name == "zwischentab" && spalte == "SEQNR"))
                    continue;
                if ((name == "zwischentab" && (spalte == "ID" || spalte == "RID")) ||
                    (name == "_kopfdaten_" && spalte == "foid"))
                    zelle = objekt(zelle);
                text += (text.empty() ? "" : "|") + zelle;
            }
            zeilen.push_back(istOid(t.spalten[0]) && name != "zwischentab" ? objekt(zeile[0]) : text);
        }
        std::sort(zeilen.begin(), zeilen.end());
    }
    return inhalt;
}

// The rows that differ between two databases, table by table.
std::string Zeilenunterschiede(std::map<std::string, std::vector<std::string>> const& a,
                               std::map<std::string, std::vector<std::string>> const& b)
{
    std::string text;
    for (auto const& [tabelle, zeilen] : a) {
        auto const andere = b.find(tabelle);
        if (andere == b.end()) {
            text += "\n" + tabelle + ": missing";
            continue;
        }
        std::string const u = Unterschiede(zeilen, andere->second);
        if (!u.empty())
            text += "\n" + tabelle + ":" + u;
    }
    for (auto const& [tabelle, zeilen] : b)
        if (a.find(tabelle) == a.end())
            text += "\n" + tabelle + ": more" + Unterschiede({}, zeilen);
    return text;
}

} // namespace

TEST_F(LeseVerweise, AReferenceToARowTheDatabaseDoesNotHoldIsReportedWhereItStandsAndTakenOut)
{
    std::string const relation = "INSERT INTO zwischentab (OID, ROLE, ID, RID, SEQNR, SOURCE, TARGET) VALUES ";
    // What a relation row's reference is reported as.
    auto const zeile = [](std::string const& oid, std::string const& id, std::string const& art) {
        return "Die Spalte RID der Zeile " + oid + " der Tabelle zwischentab verweist auf das Objekt " + id +
            " der Objektart " + art + ", das in der Datenbank nicht vorhanden ist; der Verweis wird \xfc" "bergangen.";
    };
    auto const zelle = [](std::string const& spalte, std::string const& oid, std::string const& tabelle,
                          std::string const& eintrag, std::string const& art) {
        return "Die Spalte " + spalte + " der Zeile " + oid + " der Tabelle " + tabelle + " verweist auf den Eintrag " +
            eintrag + " der Schl\xfcsseltabelle " + art +
            ", der in der Datenbank nicht vorhanden ist; der Verweis wird \xfc" "bergangen.";
    };
    std::string const ohneKennung = "Die Zeile Art_Baudienststelle.04 der Tabelle Art_Baudienststelle wird \xfc"
                                    "bergangen: die Spalte Kennung enth\xe4lt keine lesbare Kennung";
    struct Fall {
        char const* was;
        // What makes the database's references dangle.
        std::string sql;
        // What makes that database the one stored again: the rows of the
        // references taken out, the rows no writer makes again.
        std::string wieder;
        // The messages, each once.
        std::vector<std::string> meldungen;
    } const faelle[] = {
        {"relation row to a missing target", relation + "('2-999-1', 'zu_Strasse', '2', '999', 1, 'abschnitt', 'strasse');",
         "DELETE FROM zwischentab WHERE OID = '2-999-1';", {zeile("2-999-1", "999", "Strasse")}},
        {"text id", relation + "('2-abc-1', 'zu_Strasse', '2', 'abc', 1, 'abschnitt', 'strasse');",
         "DELETE FROM zwischentab WHERE OID = '2-abc-1';", {zeile("2-abc-1", "abc", "Strasse")}},
        {"empty id", relation + "('2--1', 'zu_Strasse', '2', '', 1, 'abschnitt', 'strasse');",
         "DELETE FROM zwischentab WHERE OID = '2--1';", {zeile("2--1", "", "Strasse")}},
        {"blank id", relation + "('2- -1', 'zu_Strasse', '2', ' ', 1, 'abschnitt', 'strasse');",
         "DELETE FROM zwischentab WHERE OID = '2- -1';", {zeile("2- -1", " ", "Strasse")}},
        {"id of another table", relation + "('2-7-1', 'zu_Strasse', '2', '7', 1, 'abschnitt', 'strasse');",
         "DELETE FROM zwischentab WHERE OID = '2-7-1';", {zeile("2-7-1", "7", "Strasse")}},
        {"the same missing target twice",
         relation + "('2-999-1', 'zu_Strasse', '2', '999', 1, 'abschnitt', 'strasse'), "
                    "('2-999-2', 'zu_Strasse', '2', '999', 2, 'abschnitt', 'strasse');",
         "DELETE FROM zwischentab WHERE RID = '999';",
         {zeile("2-999-1", "999", "Strasse"), zeile("2-999-2", "999", "Strasse")}},
        // Its own relation rows and its head row go with it, no object reads
        // them; the writer numbers one object less and writes no key entry
        // that no object names.
        {"a deleted target row", "DELETE FROM Strasse WHERE OID = '6';",
         "DELETE FROM zwischentab WHERE ID = '6' OR RID = '6'; DELETE FROM _kopfdaten_ WHERE foid = 6; "
         "UPDATE _oidgen_ SET value = value - 1; DELETE FROM Strassenklasse;",
         {zeile("2-6-0", "6", "Strasse")}},
        {"key reference to a missing entry", "UPDATE Strasse SET Strassenklasse = 'Strassenklasse.Q';",
         "UPDATE Strasse SET Strassenklasse = NULL;",
         {zelle("Strassenklasse", "6", "Strasse", "Strassenklasse.Q", "Strassenklasse")}},
        {"key reference as a number", "UPDATE Strasse SET Strassenklasse = 42;",
         "UPDATE Strasse SET Strassenklasse = NULL;", {zelle("Strassenklasse", "6", "Strasse", "42", "Strassenklasse")}},
        {"key reference as a blob", "UPDATE Strasse SET Strassenklasse = X'5121';",
         "UPDATE Strasse SET Strassenklasse = NULL;", {zelle("Strassenklasse", "6", "Strasse", "Q!", "Strassenklasse")}},
        {"key reference without its key", "UPDATE Strasse SET Strassenklasse = 'Strassenklasse.';",
         "UPDATE Strasse SET Strassenklasse = NULL;",
         {zelle("Strassenklasse", "6", "Strasse", "Strassenklasse.", "Strassenklasse")}},
        {"empty key reference", "UPDATE Strasse SET Strassenklasse = '';", "UPDATE Strasse SET Strassenklasse = NULL;",
         {zelle("Strassenklasse", "6", "Strasse", "", "Strassenklasse")}},
        // The key table's rows are the catalogue's: stored again, the entry
        // has its key.
        {"unreadable key of a key table",
         "UPDATE Art_Baudienststelle SET Kennung = X'0102' WHERE OID = 'Art_Baudienststelle.04';",
         "UPDATE Art_Baudienststelle SET Kennung = '04' WHERE OID = 'Art_Baudienststelle.04'; "
         "UPDATE Baudienststelle SET Art_Baudienststelle = NULL;",
         {ohneKennung + ", der Inhalt X'0102' ist kein Wert des Typs String.",
          zelle("Art_Baudienststelle", "4", "Baudienststelle", "Art_Baudienststelle.04", "Art_Baudienststelle")}},
        {"no key in a key table", "UPDATE Art_Baudienststelle SET Kennung = NULL WHERE OID = 'Art_Baudienststelle.04';",
         "UPDATE Art_Baudienststelle SET Kennung = '04' WHERE OID = 'Art_Baudienststelle.04'; "
         "UPDATE Baudienststelle SET Art_Baudienststelle = NULL;",
         {ohneKennung + ".",
          zelle("Art_Baudienststelle", "4", "Baudienststelle", "Art_Baudienststelle.04", "Art_Baudienststelle")}},
        {"blank key in a key table", "UPDATE Art_Baudienststelle SET Kennung = ' ' WHERE OID = 'Art_Baudienststelle.04';",
         "UPDATE Art_Baudienststelle SET Kennung = '04' WHERE OID = 'Art_Baudienststelle.04'; "
         "UPDATE Baudienststelle SET Art_Baudienststelle = NULL;",
         {ohneKennung + ".",
          zelle("Art_Baudienststelle", "4", "Baudienststelle", "Art_Baudienststelle.04", "Art_Baudienststelle")}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        std::string const n = std::to_string(++nummer);
        std::string const verweist = Veraendert(Datei("vorlage.db"), "verweis" + n + ".db", f.sql);
        std::string const erwartet = Veraendert(verweist, "erwartet" + n + ".db", f.wieder);
        Halter<Datenbestand> soll(LadeDatenbank(erwartet));
        ASSERT_TRUE(soll);

        hoerer->meldungen.clear();
        Halter<Datenbestand> bestand(LadeDatenbank(verweist));
        ASSERT_TRUE(bestand);
        for (std::string const& m : f.meldungen)
            EXPECT_EQ(AnzahlGemeldet(m), 1u) << m << Meldungen();
        std::size_t verweise = 0;
        for (std::string const& m : f.meldungen)
            verweise += m.find(" verweist auf ") != std::string::npos ? 1 : 0;
        EXPECT_EQ(AnzahlGemeldet(" verweist auf "), verweise) << Meldungen();
        // The dataset holds the objects the database holds, and no more.
        EXPECT_EQ(Abzug(bestand.get()), Abzug(soll.get())) << Unterschiede(Abzug(soll.get()), Abzug(bestand.get()));
        EXPECT_EQ(bestand->GibAnzahl(), soll->GibAnzahl());

        Halter<Datenbestand> xml(UeberXml(bestand.get(), Datei("verweis" + n + ".xml")));
        ASSERT_TRUE(xml);
        EXPECT_EQ(Abzug(xml.get()), Abzug(soll.get())) << Unterschiede(Abzug(soll.get()), Abzug(xml.get()));

        hoerer->meldungen.clear();
        std::string const wieder = Datei("wieder" + n + ".db");
        Speichere(bestand.get(), wieder);
        EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
        auto const gespeichert = Tabelleninhalt(wieder);
        auto const vorher = Tabelleninhalt(erwartet);
        EXPECT_EQ(gespeichert, vorher) << Zeilenunterschiede(vorher, gespeichert);
    }
}
