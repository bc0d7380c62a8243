// Fuzz target of the storage writer over an existing database: a small storage
// database that the writer made of a dataset (key tables, values of every kind,
// geometry, a list, relations, the metadata and service tables) whose cells
// the bytes change (numbers, texts of any bytes, blobs, NULL), to which they
// add relation rows and tables of any name, from which they delete rows and
// tables; then the writer converter stores the same dataset into it in place,
// overwriting or not as the bytes say.
//
// Findings: an exception out of the writer, a write that says it failed but
// left the file changed, a write that says nothing of a failure and left a
// database that is not sound.

#include "AnyType.h"
#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Protokollant.h"
#include "SpatialiteAusgabeKonverter.h"
#include "Text.h"
#include "Umgebung.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "fuzz/Entscheidungen.h"
#include "fuzz/Relationszeile.h"
#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SqlAnweisung.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using namespace Verdil;

// Keeps the messages off the terminal and remembers whether one said that the
// write failed.
class Ausgang : public Protokollant {
public:
    void Melde(int, Text const& text, eMeldTyp) override
    {
        std::string const s = text.AlsString();
        if (s.find("fehlgeschlagen") != std::string::npos ||
            s.find("konnten nicht in die Datenbank") != std::string::npos ||
            s.find("Abbruch des Entladens") != std::string::npos)
            gescheitert = true;
    }
    Text GibKlassenname() const override { return Text("Ausgang"); }
    bool gescheitert = false;
};

struct Tabelle {
    char const* name;
    std::vector<char const*> spalten;
};

// The tables and columns the bytes may change.
Tabelle const kTabellen[] = {
    {"Strasse", {"OID", "VIAKAT_ID", "Bezeichnung", "Strassenklasse", "Achse"}},
    {"Strassenklasse", {"OID", "SCHEMA", "Kennung", "Langtext"}},
    {"Wertetest",
     {"OID", "Ganz", "Reell", "Lang", "Wahr", "Tag", "Menge", "Kard", "Pflicht", "Tabelle", "Form"}},
    {"Wertetest_Ziel", {"OID", "t"}},
    {"Testtabelle_Ganz", {"OID", "SCHEMA", "Kennung", "Langtext"}},
    {"zwischentab", {"OID", "ROLE", "ID", "RID", "SEQNR", "SOURCE", "TARGET"}},
    {"metadaten", {"KEY", "VALUE"}},
    {"_oidgen_", {"value"}},
    {"_kopfdaten_", {"foid", "guid", "klassenname", "gueltigvon"}},
    {"geometry_columns", {"f_table_name", "f_geometry_column", "srid", "geometry_type"}},
};
char const* const kNamen[] = {"strasse",
                              "wertetest",
                              "wertetest_ziel",
                              "r",
                              "s",
                              "Strassenklasse",
                              "1",
                              "2",
                              "3",
                              "Strassenklasse.A",
                              "DEBY-A7",
                              "version",
                              "mitguid",
                              "ja",
                              "nein",
                              "altesformat",
                              "VIAKAT-2.019",
                              "VIAKAT-1.015",
                              "dimension",
                              "zwischentab_2019",
                              "zwischentab",
                              "Strasse",
                              "Wertetest",
                              "metadaten",
                              "_oidgen_",
                              ""};

Version* Fassung()
{
    static Version* const version = Version::Erzeuge(2, 19, 0);
    return version;
}

template <class T>
void Setze(Fachobjekt* o, char const* name, T const& wert)
{
    AnyType* w = AnyType::Erzeuge<T>(wert);
    o->Setze(Text(name), w);
    w->Vernichte();
}

// The dataset every input stores.
Datenbestand* Bestand()
{
    Datenbestand* bestand = Datenbestand::Erzeuge(Fassung());
    auto const neu = [&](char const* art) {
        return bestand->FuegeHinzu(Objektart::Gib(Text(art), Fassung()));
    };
    Fachobjekt* klasse = neu("Strassenklasse");
    Setze<Text>(klasse, "Kennung", Text("A"));
    Setze<Text>(klasse, "Langtext", Text("Bundesautobahn"));
    Fachobjekt* strasse = neu("Strasse");
    Setze<Text>(strasse, "Bezeichnung", Text("A 7"));
    Setze<Text>(strasse, "VIAKAT_ID", Text("DEBY-A7"));
    {
        AnyType* w = AnyType::Erzeuge<Fachobjekt*>(klasse, false);
        strasse->Setze(Text("Strassenklasse"), w);
        w->Vernichte();
        AnyType* g = AnyType::Erzeuge<Geometrie*>(
            Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert,
                               Text("LINESTRING (3500000 5400000 0, 3500100 5400100 0)")));
        strasse->Setze(Text("Achse"), g);
        g->Vernichte();
    }
    Fachobjekt* eintrag = neu("Testtabelle_Ganz");
    Setze<int>(eintrag, "Kennung", 12);
    Setze<Text>(eintrag, "Langtext", Text("zw\xf6lf"));
    Fachobjekt* ziel = neu("Wertetest_Ziel");
    Setze<Text>(ziel, "t", Text("Ziel"));
    for (int i = 0; i < 3; ++i) {
        Fachobjekt* w = neu("Wertetest");
        Setze<int>(w, "Ganz", i);
        Setze<double>(w, "Reell", 2.5 * i);
        Setze<unsigned long long>(w, "Lang", 9000000000ull + i);
        Setze<bool>(w, "Wahr", i % 2 == 0);
        Setze<Text>(w, "Pflicht", Text(i == 1 ? "O'Neil, \"a\"" : "p"));
        AnyType* kard = AnyType::Erzeuge<int>(i, true);
        kard->FuegeHinzu<int>(7);
        w->Setze(Text("Kard"), kard);
        kard->Vernichte();
        AnyType* r = AnyType::Erzeuge<Fachobjekt*>(ziel, false);
        w->Setze(Text("r"), r);
        r->Vernichte();
        AnyType* t = AnyType::Erzeuge<Fachobjekt*>(eintrag, false);
        w->Setze(Text("Tabelle"), t);
        t->Vernichte();
    }
    return bestand;
}

// Closes the connection for good and frees it with its metadata, which the
// connection never frees itself.
void Schliesse(SpatialiteVerbindung* v)
{
    DbMetadaten* metadaten = v->getDbMetadaten(false);
    v->setDbMetadaten(nullptr);
    if (metadaten != nullptr)
        metadaten->Vernichte();
    v->Trenne();
    v->SchliesseEndgueltig();
    v->Vernichte();
}

// Builds the template once; each input works on a copy.
struct Vorlage {
    std::string ordner, vorlage, arbeit, steuerdatei;
    Datenbestand* bestand = nullptr;
    Ausgang* ausgang = new Ausgang;

    Vorlage()
    {
        for (eProtokollTyp kanal : {pt_meldungen, pt_statuszeilen})
            Umgebung::Registriere(kanal == pt_meldungen ? static_cast<Protokollant*>(ausgang) : new Ausgang,
                                  kanal);
        std::string muster =
            (std::filesystem::temp_directory_path() / "verdil-schreiberfuzz-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr)
            std::abort();
        ordner = muster;
        vorlage = ordner + "/vorlage.db";
        arbeit = ordner + "/arbeit.db";
        steuerdatei = ordner + "/steuer.cfg";
        bestand = Bestand();
        SpatialiteAusgabeKonverter* schreiber =
            SpatialiteAusgabeKonverter::Erzeuge(Text(vorlage.c_str()), true);
        schreiber->Entlade(bestand);
        schreiber->Vernichte();
        if (ausgang->gescheitert)
            std::abort();
        // SpatiaLite's thousands of reference systems make the file large; a
        // copy of a small one per input keeps the runs quick.
        SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
        v->SLOeffneDatei(Text(vorlage.c_str()));
        v->DatenAendern(
            Text("PRAGMA foreign_keys = OFF; DELETE FROM spatial_ref_sys WHERE srid NOT IN (4326, "
                 "25832, 25833, 31467); PRAGMA foreign_keys = ON; VACUUM;"));
        Schliesse(v);
    }
    ~Vorlage()
    {
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }
};

using Leser = VerdilFuzz::Entscheidungen;
using VerdilFuzz::Hex;

std::string Quotiert(std::string const& name)
{
    std::string text = "\"";
    for (char c : name)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

void Aendere(SpatialiteVerbindung* v, Leser& l)
{
    Tabelle const& t = kTabellen[l.Byte() % (sizeof kTabellen / sizeof *kTabellen)];
    std::string const tabelle = Quotiert(t.name);
    switch (l.Byte() % 6) {
    case 0:
        // A new relation row.
        VerdilFuzz::FuegeRelationszeileEin(v, l);
        return;
    case 1:
        v->DatenAendern(SqlAnweisung(Text(("DELETE FROM " + tabelle + " WHERE rowid = ?;").c_str()))
                            .BindeZahl(1 + l.Byte() % 4));
        return;
    case 2:
        // A table of any name, an old relation table's among them.
        v->DatenAendern(
            Text(("CREATE TABLE " + Quotiert((l.Byte() % 2 ? "zwischentab" : "") + l.Bytes(16)) + " (a int);")
                     .c_str()));
        return;
    case 3:
        if (l.Byte() % 4 == 0) {
            v->DatenAendern(Text(("DROP TABLE " + tabelle + ";").c_str()));
            return;
        }
        break;
    default:
        break;
    }
    std::string const spalte = Quotiert(t.spalten[l.Byte() % t.spalten.size()]);
    int64_t const zeile = 1 + l.Byte() % 4;
    std::string const vorne = "UPDATE " + tabelle + " SET " + spalte + " = ";
    std::string const hinten = " WHERE rowid = ?;";
    switch (l.Byte() % 6) {
    case 0:
        v->DatenAendern(SqlAnweisung(Text((vorne + "NULL" + hinten).c_str())).BindeZahl(zeile));
        break;
    case 1:
        v->DatenAendern(
            SqlAnweisung(Text((vorne + "?" + hinten).c_str())).BindeZahl(l.Zahl()).BindeZahl(zeile));
        break;
    case 2: {
        double zahl = 0;
        int64_t const bits = l.Zahl();
        std::memcpy(&zahl, &bits, sizeof zahl);
        v->DatenAendern(
            SqlAnweisung(Text((vorne + "?" + hinten).c_str())).BindeDezimal(zahl).BindeZahl(zeile));
        break;
    }
    case 3:
        v->DatenAendern(SqlAnweisung(Text((vorne + "?" + hinten).c_str()))
                            .BindeText(Text(l.Name().c_str()))
                            .BindeZahl(zeile));
        break;
    case 4:
        // Any bytes as a text, UTF-8 or not.
        v->DatenAendern(
            SqlAnweisung(Text((vorne + "CAST(X'" + Hex(l.Bytes(40)) + "' AS TEXT)" + hinten).c_str()))
                .BindeZahl(zeile));
        break;
    default:
        v->DatenAendern(
            SqlAnweisung(Text((vorne + "X'" + Hex(l.Bytes(64)) + "'" + hinten).c_str())).BindeZahl(zeile));
        break;
    }
}

std::string Inhalt(std::string const& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

bool IstIntakt(std::string const& datei)
{
    SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
    v->SLOeffneDatei(Text(datei.c_str()));
    bool intakt = false;
    SQLAbfrage* abfrage = v->DatenLesen(Text("PRAGMA integrity_check;"));
    if (abfrage != nullptr && abfrage->Schritt()) {
        bool istNull = false;
        intakt = abfrage->LiesText(0, istNull).AlsString() == "ok";
    }
    v->BeendeAbfrage();
    Schliesse(v);
    return intakt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    static Vorlage vorlage;
    std::filesystem::copy_file(vorlage.vorlage, vorlage.arbeit,
                               std::filesystem::copy_options::overwrite_existing);
    Leser l{daten, laenge, kNamen, std::size(kNamen), 16};
    std::string const steuer = l.Byte() % 2 ? "overwrite=nein\n" : "overwrite=ja\n";
    try {
        SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
        v->SLOeffneDatei(Text(vorlage.arbeit.c_str()));
        // The file is scratch: one transaction, nothing synced.
        v->DatenAendern(Text("PRAGMA synchronous = OFF; BEGIN;"));
        for (int schritte = 0; !l.Ende() && schritte < 24; ++schritte)
            Aendere(v, l);
        v->DatenAendern(Text("COMMIT;"));
        Schliesse(v);
    } catch (Ausnahme const&) {
        return 0;
    }
    std::ofstream(vorlage.steuerdatei, std::ios::trunc) << steuer;

    SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
    std::string vorher;
    try {
        v->SLOeffneDatei(Text(vorlage.arbeit.c_str()));
        v->getDbMetadaten(true)->LiesSteuerdatei(Text(vorlage.steuerdatei.c_str()));
        vorher = Inhalt(vorlage.arbeit);
    } catch (Ausnahme const&) {
        // A file the connection does not take is no write's business.
        Schliesse(v);
        return 0;
    }
    vorlage.ausgang->gescheitert = false;
    SpatialiteAusgabeKonverter* schreiber = SpatialiteAusgabeKonverter::Erzeuge(v);
    try {
        schreiber->Entlade(vorlage.bestand);
    } catch (...) {
        // Nothing leaves Entlade.
        std::abort();
    }
    schreiber->Vernichte();
    Schliesse(v);
    if (vorlage.ausgang->gescheitert) {
        if (Inhalt(vorlage.arbeit) != vorher)
            std::abort();
    } else if (!IstIntakt(vorlage.arbeit)) {
        std::abort();
    }
    return 0;
}
