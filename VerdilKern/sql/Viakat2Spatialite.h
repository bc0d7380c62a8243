#pragma once
// The writer engine for SpatiaLite databases: the dialect answers (through
// SpatialiteDialekt), the lookups before writing, the relation rows, the
// deletion of objects by identifier, and the driver of one whole transfer.
// Made on the stack of a writer converter; what it holds is described with
// Viakat2Db.

#include "VerdilExport.h"
#include "sql/Viakat2Db.h"

namespace Verdil {
class Ausgabe;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT Viakat2Spatialite final : public Viakat2Db {
public:
    // The six forms of Viakat2Db.
    Viakat2Spatialite() = default;
    explicit Viakat2Spatialite(bool ersetzen) : Viakat2Db(ersetzen) {}
    Viakat2Spatialite(DbMetadaten* metadaten, Text const& kodierung, bool ersetzen)
        : Viakat2Db(metadaten, kodierung, ersetzen)
    {
    }
    Viakat2Spatialite(DbMetadaten* metadaten, Text const& kodierung, Profil* profil, bool profilAnwenden,
                      bool ersetzen)
        : Viakat2Db(metadaten, kodierung, profil, profilAnwenden, ersetzen)
    {
    }
    Viakat2Spatialite(DbMetadaten* metadaten, int auftrag, int unbenutzt, FblVersion const* fblVersion,
                      int koordRefSys, Text const& kategorie)
        : Viakat2Db(metadaten, auftrag, unbenutzt, fblVersion, koordRefSys, kategorie)
    {
    }
    Viakat2Spatialite(Tabellen const& tabellen, Profil* profil, bool profilAnwenden, bool sammeltransaktionen,
                      Text const& kodierung, int epsg, int auftrag)
        : Viakat2Db(tabellen, profil, profilAnwenden, sammeltransaktionen, kodierung, epsg, auftrag)
    {
    }
    ~Viakat2Spatialite() = default;

    Text SucheSchluessel(SQLVerbindung* verbindung, Objektart const* art, Text const& schluessel) override;
    bool LoescheObjekte(SQLVerbindung* verbindung, Text const& art, Liste<Text> const& kennungen) override;
    std::vector<void*> Uebertrage(Datenbestand* bestand, Liste<Text> const* optionen,
                                  Fortschrittswaechter* waechter, Abbruchsignal* abbruch) override;
    bool ExistiertObjekt(SQLVerbindung* verbindung, Fachobjekt const* objekt, Objektart const* art,
                         Text const& oid) override;
    Text SucheSchluesseltabelleneintrag(SQLVerbindung* verbindung, Fachobjekt const* eintrag,
                                        Objektart const* art, Text const& kennung,
                                        Eigenschaften const* eigenschaften, Text& schluessel) override;
    int64_t GibObjektanzahl(SQLVerbindung* verbindung, Objektart const* art) override;
    void SchreibeRelationen(SQLVerbindung* verbindung, Fachobjekt const* quelle,
                            Eigenschaft const* eigenschaft, AnyType const* wert, Zeilen& zeilen) override;
    int64_t ExistiertRelation(SQLVerbindung* verbindung, Text const& tabelle, Text const& id, Text const& rid,
                              Fachobjekt const* quelle, Eigenschaft const* rolle,
                              Fachobjekt const* ziel) override;
    Text GeometriespalteSQL(Text const& schema, Text const& tabelle, Text const& spalte, int epsg,
                            Text const& geometrietyp, int dimension) const override;
    Text RaeumlicherIndexSQL(Text const& index, Text const& tabelle, Text const& spalte) const override;
    Text Spaltentyp(int typ, bool mehrwertig, bool geordnet) const override;
    Text ArrayAnfang() const override;
    Text ArrayEnde() const override;
    Text BoolWert(bool wert) const override;
    Text KonvertiereWert(int typ, Text const& wert) const override;

    // The follow-up scripts run after the data are committed, each in a
    // transaction of its own, so that a failing one takes neither the data
    // nor the scripts before it. When the transfer ran inside a transaction of
    // its caller (a writer converter's frame), they wait until the caller has
    // committed and then runs them here, on the same connection; false when
    // one failed (it is reported). Nothing runs unless a transfer left scripts
    // waiting.
    bool FuehreAusstehendeSkripteAus(SQLVerbindung* verbindung);

private:
    // The steps of a transfer after its preparation, on the working connection
    // inside its frame; false when one of them failed.
    bool UebertrageImRahmen(SQLVerbindung* arbeit, Datenbestand* bestand, Fortschrittswaechter* waechter,
                            Abbruchsignal* abbruch, Steuerparameter& steuer, Ausgabe*& protokoll);

    // The data of the last transfer stand and its scripts have not run yet.
    bool m_bSkripteAusstehend = false;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
