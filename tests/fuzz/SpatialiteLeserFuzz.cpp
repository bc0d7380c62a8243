// Fuzz target of the storage reader: a small valid storage database (values of
// every element type, sets and lists, key tables and an enumeration, a
// conceptual object, geometry, relations, the metadata rows, and a table whose
// oid column has no type, so that its oids can be numbers) whose cells the
// bytes change (numbers, texts of any bytes, blobs, geometry made from fuzzed
// extended well-known text, long array texts, NULL), to which they add
// relation rows and from which they delete rows; then the reader converter
// loads the file and every value of the dataset is read. The geometry columns' checking triggers are
// dropped, so that blobs that are no SpatiaLite geometry reach the reader.
// Inputs of odd length are loaded through the C interface's reader functions,
// as a C host loads a database, the others through the kernel's reader.
// Kernel exceptions (failure codes through C) are expected; anything else is a
// finding.

#include "AnyType.h"
#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Text.h"
#include "VerdilStdC.h"
#include "fuzz/Entscheidungen.h"
#include "fuzz/Relationszeile.h"
#include "fuzz/Stumm.h"
#include "sql/SQLAbfrage.h"
#include "SpatialiteEingabeKonverter.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SqlAnweisung.h"
#include "support/Speicherdatenbank.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using namespace Verdil;

struct Tabelle {
    char const* name;
    std::vector<char const*> spalten;
};

// The tables and columns the bytes may change; the rows are those of the
// template (rowid 1 to 3).
Tabelle const kTabellen[] = {
    {"Wertetest", {"OID", "Ganz", "Reell", "Einfach", "Lang", "Wahr", "Tag", "Zeit", "Menge", "Liste", "Kard",
                   "Pflicht", "Tabelle", "Auswahl", "Form"}},
    {"Wertetest_Ziel", {"OID", "t"}},
    {"Sortierziel", {"OID", "Wert", "Stichtag"}},
    {"Testtabelle_Ganz", {"OID", "SCHEMA", "Kennung", "Langtext"}},
    {"Aufzaehlung", {"OID", "Kennung", "Langtext"}},
    {"Konzept", {"OID", "erstes", "zweites"}},
    {"Strasse", {"OID", "VIAKAT_ID", "Bezeichnung", "Strassenklasse", "Achse"}},
    {"Strassenklasse", {"OID", "Kennung", "Langtext"}},
    {"UML_Geometrietest", {"OID", "Punkt", "Kurve", "Flaeche", "Koerper", "MultiPunkt", "MultiKurve"}},
    {"zwischentab", {"OID", "ROLE", "ID", "RID", "SEQNR", "SOURCE", "TARGET"}},
    {"metadaten", {"KEY", "VALUE"}},
    {"Sondernamen", {"OID", "BREITE-RECHTS", "OFFSET", "index"}},
};
char const* const kNamen[] = {"wertetest", "wertetest_ziel", "sortierziel", "konzept", "strasse", "Wertetest",
                              "r", "s", "Sortiert", "Ungeordnet", "Strassenklasse", "1", "2", "10", "30", "k1",
                              "unbekannt", ""};

// Builds the template once; each input works on a copy.
struct Vorlage {
    std::string ordner;
    std::string vorlage;
    std::string arbeit;

    Vorlage()
    {
        VerdilFuzz::Stummschalten();
        std::string muster = (std::filesystem::temp_directory_path() / "verdil-leserfuzz-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr)
            std::abort();
        ordner = muster;
        vorlage = ordner + "/vorlage.db";
        arbeit = ordner + "/arbeit.db";
        Baue();
    }
    ~Vorlage()
    {
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }

    void Baue()
    {
        VerdilTest::Speicherdatenbank db(vorlage);
        db.Tabelle("Wertetest", "Ganz int, Reell double precision, Einfach float, Lang bigint, Wahr int, Tag "
                                "timestamp, Zeit timestamp, Menge text, Liste text, Kard text, Pflicht text, "
                                "Tabelle text, Auswahl text");
        db.Geometriespalte("Wertetest", "Form", "GEOMETRY");
        db.Tabelle("Wertetest_Ziel", "t text");
        db.Tabelle("Sortierziel", "Wert double precision, Stichtag timestamp");
        db.Tabelle("Testtabelle_Ganz", "Kennung int, Langtext text", true);
        db.Tabelle("Aufzaehlung", "Kennung text, Langtext text", true);
        db.Tabelle("Konzept", "erstes text, zweites int");
        db.Tabelle("Strasse", "VIAKAT_ID text, Bezeichnung text, Strassenklasse text");
        db.Geometriespalte("Strasse", "Achse", "GEOMETRY");
        db.Tabelle("Strassenklasse", "Kennung text, Langtext text", true);
        db.Tabelle("UML_Geometrietest", "");
        // No type: an oid keeps the number or blob it is given.
        db.Sql("CREATE TABLE Sondernamen (OID, \"BREITE-RECHTS\" double precision, \"OFFSET\" int, \"index\" text);");
        for (char const* spalte : {"Punkt", "Kurve", "Flaeche", "Koerper", "MultiPunkt", "MultiKurve"})
            db.Geometriespalte("UML_Geometrietest", spalte, "GEOMETRY");
        // SpatiaLite's triggers would refuse every blob that is no geometry,
        // and geometry of another system than the column's.
        std::vector<std::string> ausloeser;
        Verdil::SpatialiteVerbindung* v = Verdil::SpatialiteVerbindung::GibSLVerbindung();
        v->SLOeffneDatei(Text(vorlage.c_str()));
        SQLAbfrage* abfrage = v->DatenLesen(Text("SELECT name FROM sqlite_master WHERE type = 'trigger';"));
        while (abfrage != nullptr && abfrage->Schritt()) {
            bool istNull = false;
            ausloeser.push_back(abfrage->LiesText(0, istNull).AlsString());
        }
        v->Trenne();
        v->SchliesseEndgueltig();
        v->Vernichte();
        for (std::string const& name : ausloeser)
            db.Sql("DROP TRIGGER \"" + name + "\";");
        db.Sql("INSERT INTO Wertetest VALUES ('1', 5, 2.5, 0.25, 9000000000, 1, '2019-05-01 13:45:10', "
               "'0001-01-01T13:45:10', '{3,1,2}', '{1.5,-2}', '{4,3}', 'M\xc3\xbcnchen', 'Testtabelle_Ganz.12', "
               "'Aufzaehlung.r', GeomFromEWKT('SRID=25832;POINT(1 2 3)')), ('2', 7, NULL, NULL, NULL, 0, NULL, "
               "NULL, NULL, NULL, '{''a'',''b''}', 'q', 'Testtabelle_Ganz.7', NULL, NULL), ('3', 9, 1, 1, 1, 1, "
               "'x', 'y', 'z', '{', '}', '''', 'Testtabelle_Ganz.99', 'Aufzaehlung.g', NULL);");
        db.Sql("INSERT INTO Wertetest_Ziel VALUES ('10', 'zehn'), ('11', 'elf'), ('12', NULL);");
        db.Sql("INSERT INTO Sortierziel VALUES ('20', 0.5, '2001-02-03'), ('21', 1.5, NULL), ('22', NULL, NULL);");
        db.Sql("INSERT INTO Testtabelle_Ganz VALUES ('Testtabelle_Ganz.12', 1, 12, 'A'), ('Testtabelle_Ganz.7', 1, "
               "7, 'Sieben'), ('Testtabelle_Ganz.1', 1, 1, 'Eins');");
        db.Sql("INSERT INTO Aufzaehlung VALUES ('Aufzaehlung.r', 1, 'r', 'rot'), ('Aufzaehlung.g', 1, 'g', 'gelb'), "
               "('x', 0, NULL, NULL);");
        db.Sql("INSERT INTO Konzept VALUES ('k1', 'eins', 1), ('k2', 'zwei', 2), ('k3', NULL, NULL);");
        db.Sql("INSERT INTO Strasse VALUES ('30', 'DEBY-A7', 'A 7', 'Strassenklasse.A', GeomFromEWKT("
               "'SRID=25832;MULTILINESTRING((0 0 0,1 1 0))')), ('31', '', 'B 2', 'Strassenklasse.B', NULL), "
               "('32', NULL, NULL, NULL, NULL);");
        db.Schluesselzeile("Strassenklasse", "A", "Bundesautobahn");
        db.Schluesselzeile("Strassenklasse", "B", "Bundesstrasse");
        db.Schluesselzeile("Strassenklasse", "X", "O''Brien-Weg");
        db.Sql("INSERT INTO UML_Geometrietest VALUES ('40', GeomFromEWKT('SRID=4326;POINT(7 51 0)'), "
               "GeomFromEWKT('SRID=25832;LINESTRING(0 0 0,1 0 0)'), GeomFromEWKT('SRID=25832;POLYGON((0 0 0,1 0 "
               "0,1 1 0,0 0 0))'), NULL, GeomFromEWKT('SRID=25832;MULTIPOINT(1 2 3)'), NULL), ('41', NULL, NULL, "
               "NULL, NULL, NULL, NULL), ('42', NULL, NULL, NULL, NULL, NULL, NULL);");
        db.Sql("INSERT INTO Sondernamen VALUES ('50', 1.5, 3, 'i'), (51, 2.5, 4, 'j'), (X'3532', NULL, NULL, 'k');");
        db.Relation("1", "r", "10", 0, "wertetest", "wertetest_ziel");
        db.Relation("1", "r", "11", 1, "wertetest", "wertetest_ziel");
        db.Relation("10", "s", "1", 0, "wertetest_ziel", "wertetest");
        db.Relation("1", "Sortiert", "21", 0, "wertetest", "sortierziel");
        db.Relation("1", "Sortiert", "20", 1, "wertetest", "sortierziel");
        db.Relation("2", "Ungeordnet", "22", 0, "wertetest", "sortierziel");
        db.Relation("2", "r", "99", 0, "wertetest", "wertetest_ziel");
        // SpatiaLite's thousands of reference systems make the file large; a
        // copy of a small one per input keeps the runs quick.
        db.Sql("PRAGMA foreign_keys = OFF; DELETE FROM spatial_ref_sys WHERE srid NOT IN (4326, 25832, 25833, "
               "31467); PRAGMA foreign_keys = ON;");
        db.Sql("VACUUM;");
        db.Schliesse();
    }
};

using Leser = VerdilFuzz::Entscheidungen;
using VerdilFuzz::Hex;

void Aendere(Verdil::SpatialiteVerbindung* v, Leser& l)
{
    Tabelle const& t = kTabellen[l.Byte() % (sizeof kTabellen / sizeof *kTabellen)];
    std::string const tabelle = std::string("\"") + t.name + "\"";
    switch (l.Byte() % 4) {
    case 0:
        // A new relation row.
        VerdilFuzz::FuegeRelationszeileEin(v, l);
        return;
    case 1:
        v->DatenAendern(SqlAnweisung(Text(("DELETE FROM " + tabelle + " WHERE rowid = ?;").c_str()))
                            .BindeZahl(1 + l.Byte() % 3));
        return;
    default:
        break;
    }
    std::string const spalte = std::string("\"") + t.spalten[l.Byte() % t.spalten.size()] + "\"";
    int64_t const zeile = 1 + l.Byte() % 3;
    std::string const vorne = "UPDATE " + tabelle + " SET " + spalte + " = ";
    std::string const hinten = " WHERE rowid = ?;";
    switch (l.Byte() % 7) {
    case 0:
        v->DatenAendern(SqlAnweisung(Text((vorne + "NULL" + hinten).c_str())).BindeZahl(zeile));
        break;
    case 6: {
        // A long array text of one fuzzed element.
        std::string const element = l.Bytes(4);
        std::size_t const anzahl = 1 + static_cast<std::size_t>(l.Byte()) * 97;
        std::string feld = "{";
        for (std::size_t i = 0; i < anzahl; ++i)
            feld += (i == 0 ? "" : ",") + element;
        feld += "}";
        v->DatenAendern(SqlAnweisung(Text((vorne + "?" + hinten).c_str()))
                            .BindeText(Text(feld))
                            .BindeZahl(zeile));
        break;
    }
    case 1:
        v->DatenAendern(SqlAnweisung(Text((vorne + "?" + hinten).c_str())).BindeZahl(l.Zahl()).BindeZahl(zeile));
        break;
    case 2: {
        double zahl = 0;
        int64_t const bits = l.Zahl();
        std::memcpy(&zahl, &bits, sizeof zahl);
        v->DatenAendern(SqlAnweisung(Text((vorne + "?" + hinten).c_str())).BindeDezimal(zahl).BindeZahl(zeile));
        break;
    }
    case 3:
        // Any bytes as a text, UTF-8 or not.
        v->DatenAendern(SqlAnweisung(Text((vorne + "CAST(X'" + Hex(l.Bytes(40)) + "' AS TEXT)" + hinten).c_str()))
                            .BindeZahl(zeile));
        break;
    case 4:
        v->DatenAendern(
            SqlAnweisung(Text((vorne + "X'" + Hex(l.Bytes(64)) + "'" + hinten).c_str())).BindeZahl(zeile));
        break;
    default:
        v->DatenAendern(SqlAnweisung(Text((vorne + "GeomFromEWKT(?)" + hinten).c_str()))
                            .BindeText(Text(l.Bytes(48)))
                            .BindeZahl(zeile));
        break;
    }
}

// Reads every value of the dataset, as a host would.
void Lies(Datenbestand const* bestand)
{
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        for (Text const& name : o->GibEigenschaftsnamen()) {
            AnyType const* wert = o->Gib(name);
            if (wert != nullptr && !wert->IstUnbelegt())
                (void)wert->GibText();
        }
    }
    e->Vernichte();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    static Vorlage vorlage;
    std::filesystem::copy_file(vorlage.vorlage, vorlage.arbeit, std::filesystem::copy_options::overwrite_existing);
    Leser l{daten, laenge, kNamen, std::size(kNamen), 12};
    try {
        Verdil::SpatialiteVerbindung* v = Verdil::SpatialiteVerbindung::GibSLVerbindung();
        v->SLOeffneDatei(Text(vorlage.arbeit.c_str()));
        // The file is scratch: one transaction, nothing synced.
        v->DatenAendern(Text("PRAGMA synchronous = OFF; BEGIN;"));
        for (int schritte = 0; !l.Ende() && schritte < 32; ++schritte)
            Aendere(v, l);
        v->DatenAendern(Text("COMMIT;"));
        v->Trenne();
        v->SchliesseEndgueltig();
        v->Vernichte();
    } catch (Ausnahme const&) {
        return 0;
    }
    if (laenge % 2 == 1) {
        CText* pfad = VerdilCErzeugeText(static_cast<uint32_t>(vorlage.arbeit.size()));
        std::memcpy(static_cast<char*>(pfad->zeichen), vorlage.arbeit.c_str(), vorlage.arbeit.size() + 1);
        pfad->nLaenge = static_cast<uint32_t>(vorlage.arbeit.size());
        void* exc = nullptr;
        void* cLeser = nullptr;
        void* bestand = nullptr;
        if (SpatialiteEingabeKonverter_Erzeuge(&cLeser, &exc, pfad) == 0 &&
            SpatialiteEingabeKonverter_Lade_0(cLeser, &bestand, &exc) == 0 && bestand != nullptr)
            Lies(dynamic_cast<Datenbestand const*>(static_cast<VerdilObjekt*>(bestand)));
        for (void* handle : {exc, bestand, cLeser})
            if (handle != nullptr)
                VerdilObjekt_Vernichte(handle, nullptr);
        VerdilCBefreieText(&pfad);
        return 0;
    }
    SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(vorlage.arbeit.c_str()));
    try {
        Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        if (bestand != nullptr) {
            Lies(bestand);
            bestand->Vernichte();
        }
    } catch (Ausnahme const&) {
    }
    leser->Vernichte();
    return 0;
}
