// A volume in the store: kept as the polygons of its faces, which the reader
// makes the same volume of again, whatever the number of faces; a ring that
// an earlier store kept for a volume of one face, and the faces in a blob
// that only SpatiaLite's text reads, give that volume too.

#include "sql/SchreibProbe.h"

#include "GeoFlaeche.h"
#include "GeoVolumen.h"
#include "GeometrieEnumerator.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SchreibTest;

namespace {

// The faces of a volume as their texts, in the volume's order.
std::vector<std::string> Seiten(Geometrie const& volumen)
{
    std::vector<std::string> seiten;
    for (GeometrieEnumerator e(volumen); !e.IstBeendet(); e.Weiter()) {
        Halter<Geometrie> seite(e.GibObjekt<Geometrie*>());
        seiten.push_back(seite->GibWKT().AlsString());
    }
    return seiten;
}

class SpeichereVolumen : public SpeicherTest::SpeicherTestbasis {
protected:
    // The faces of the volume that the geometry member holds in the dataset of the
    // database; a text saying what it holds instead.
    std::vector<std::string> Gelesen(std::string const& db)
    {
        Halter<Datenbestand> bestand(LadeDatenbank(db));
        if (!bestand)
            return {"no dataset"};
        Fachobjekt* o = nullptr;
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet() && o == nullptr; e->Weiter())
            if (e->GibObjekt<Fachobjekt*>()->GibObjektartname() == Text("UML_Geometrietest"))
                o = e->GibObjekt<Fachobjekt*>();
        if (o == nullptr)
            return {"no member"};
        AnyType const* wert = o->Gib(Text("Koerper"));
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
            return {"no geometry"};
        auto const* volumen = dynamic_cast<GeoVolumen const*>(wert->Gib<Geometrie*>());
        if (volumen == nullptr)
            return {"no volume"};
        return Seiten(*volumen);
    }
    // The warnings and errors said, one per line.
    std::string Warnungen() const
    {
        std::string text;
        for (auto const& m : hoerer->meldungen)
            if (m.typ <= mt_warnung)
                text += m.text + "\n";
        return text;
    }
};

} // namespace

TEST_F(SpeichereVolumen, AVolumeIsStoredAsItsFacesAndReadBackAsTheSameVolume)
{
    struct Fall {
        char const* was;
        std::vector<char const*> flaechen;
    } const faelle[] = {
        {"one face", {"POLYGON ((0 0 0,10 0 0,10 10 0,0 0 0))"}},
        {"two faces", {"POLYGON ((0 0 0,10 0 0,10 10 0,0 0 0))", "POLYGON ((0 0 0,10 0 0,5 5 5,0 0 0))"}},
        {"a tetrahedron",
         {"POLYGON ((0 0 0,10 0 0,10 10 0,0 0 0))", "POLYGON ((0 0 0,10 0 0,5 5 5,0 0 0))",
          "POLYGON ((10 0 0,10 10 0,5 5 5,10 0 0))", "POLYGON ((10 10 0,0 0 0,5 5 5,10 10 0))"}},
        {"a face with a hole",
         {"POLYGON ((0 0 0,9 0 0,9 9 0,0 9 0,0 0 0),(3 3 0,6 3 0,6 6 0,3 3 0))",
          "POLYGON ((0 0 0,9 0 0,5 0 7,0 0 0))"}},
    };
    int nummer = 0;
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        Halter<Version> version(Version::Erzeuge(2, 19, 0));
        Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text("UML_Geometrietest"), version.get()));
        o->SetzeObjektId(Text("G1"));
        Halter<GeoVolumen> volumen(GeoVolumen::Erzeuge());
        for (char const* wkt : f.flaechen) {
            Halter<Geometrie> flaeche(
                Geometrie::Erzeuge(geo_flaeche, static_cast<eKoordRefSys>(25832), krs_undefiniert, Text(wkt)));
            volumen->FuegeHinzu(static_cast<GeoFlaeche const&>(*flaeche));
        }
        std::vector<std::string> const vorher = Seiten(*volumen);
        Halter<AnyType> wert(AnyType::Erzeuge<Geometrie*>(volumen.release()));
        o->Setze(Text("Koerper"), wert.get());
        hoerer->meldungen.clear();
        std::string const db = Datei("volumen" + std::to_string(++nummer) + ".db");
        Speichere(bestand.get(), db);
        EXPECT_EQ(SpeicherTest::Zeilen(db, "SELECT typeof(Koerper) FROM UML_Geometrietest"),
                  (std::vector<std::vector<std::string>>{{"blob"}}));
        EXPECT_EQ(Gelesen(db), vorher);
        EXPECT_EQ(Warnungen(), "");
    }
}

// What an earlier store kept of a volume of one face, its ring, and the faces
// of a blob that the reader leaves to SpatiaLite's text (compressed), give the
// volume; a collection or a point in its place gives none and is said (the
// member, which has no other value, is then not made).
TEST_F(SpeichereVolumen, ARingOfAnEarlierStoreAndAFaceBlobOfSpatialitesTextAreVolumesToo)
{
    Halter<Version> version(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text("UML_Geometrietest"), version.get()));
    o->SetzeObjektId(Text("G1"));
    // The cell is changed in a database that holds the member with a volume.
    Halter<Geometrie> flaeche(Geometrie::Erzeuge(geo_flaeche, static_cast<eKoordRefSys>(25832), krs_undefiniert,
                                                 Text("POLYGON ((0 0 0,1 0 0,1 1 0,0 0 0))")));
    Halter<AnyType> wert(
        AnyType::Erzeuge<Geometrie*>(GeoVolumen::Erzeuge(static_cast<GeoFlaeche const&>(*flaeche), false)));
    o->Setze(Text("Koerper"), wert.get());
    Speichere(bestand.get(), Datei("vorlage.db"));
    struct Fall {
        char const* was;
        char const* zelle;
        std::vector<std::string> seiten;
    } const faelle[] = {
        {"a ring of one face", "GeomFromEWKT('SRID=25832;LINESTRING(0 0 1,4 0 1,4 4 1,0 0 1)')",
         {"POLYGON ((0 0 1,4 0 1,4 4 1,0 0 1))"}},
        {"compressed faces",
         "CompressGeometry(GeomFromEWKT('SRID=25832;MULTIPOLYGON(((0 0 0,4 0 0,4 4 0,0 0 0)),"
         "((0 0 0,4 0 0,2 0 3,0 0 0)))'))",
         {"POLYGON ((0 0 0,4 0 0,4 4 0,0 0 0))", "POLYGON ((0 0 0,4 0 0,2 0 3,0 0 0))"}},
        {"a collection", "GeomFromEWKT('SRID=25832;GEOMETRYCOLLECTION(POINT(1 2 0),LINESTRING(0 0 0,1 1 0))')",
         {"no member"}},
        {"a point", "GeomFromEWKT('SRID=25832;POINT(1 2 0)')", {"no member"}},
    };
    int nummer = 0;
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        std::string const db = Datei("zelle" + std::to_string(++nummer) + ".db");
        // SpatiaLite makes the blob; SQLite alone puts it in the cell.
        auto const blob = Abfrage(Datei("vorlage.db"), std::string("SELECT hex(") + f.zelle + ");");
        ASSERT_EQ(blob.size(), 1u);
        KopiereVeraendert(Datei("vorlage.db"), db, "UPDATE UML_Geometrietest SET Koerper = X'" + blob[0][0] + "';");
        hoerer->meldungen.clear();
        EXPECT_EQ(Gelesen(db), f.seiten);
        EXPECT_EQ(AnzahlGemeldet("Die Spalte Koerper der Zeile "), f.seiten[0] == "no member" ? 1u : 0u)
            << Warnungen();
    }
}
