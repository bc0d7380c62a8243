#pragma once
// The fixed texts of the dataset copy, the conversion, the migration and the
// per-object migration steps, in one place. Texts that take a name or a number
// are built by the reporting code from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Migrationsmeldung {

// Dataset copy.
inline constexpr char const* kKopiereBestand = "Kopiere Datenbestand mit ";
inline constexpr char const* kObjekten = " Objekten";
inline constexpr char const* kKopieAbgebrochen =
    "Das Kopieren des Datenbestandes wurde nach der Übertragung von ";
inline constexpr char const* kObjektenImDurchgang = " Objekten im Durchgang ";
inline constexpr char const* kAbgebrochen = " abgebrochen.";
inline constexpr char const* kKopieFertig = "Kopie des Datenbestandes abgeschlossen. Es wurden ";
inline constexpr char const* kObjekteUebertragen = " Objekte übertragen.";

// Conversion.
inline constexpr char const* kWandlungOhneZiel = "Ziel-Datenbestand bei Wandlung darf nicht leer sein";
inline constexpr char const* kWandlungInSich = "Datenbestand kann nicht in sich selbst gewandelt werden";

// The migration driver.
inline constexpr char const* kMigrationOhneQuelle = "Quell-Datenbestand bei Migration darf nicht leer sein";
inline constexpr char const* kVersionNull = "Ungültige Version (=null)";
inline constexpr char const* kBestandVersion = "Datenbestand-Version ";
inline constexpr char const* kUnpassendZurVersion = ", unpassend zur Version ";
inline constexpr char const* kMigriereBestand = "Migriere Datenbestand mit ";
inline constexpr char const* kObjektenVonVersion = " Objekten von Version ";
inline constexpr char const* kNachVersion = " nach Version ";
inline constexpr char const* kMigrationAbgebrochen = "Die Migration wurde nach der Übertragung von ";
inline constexpr char const* kMigrationNach = "Migration nach Version ";
inline constexpr char const* kAbgeschlossen = " abgeschlossen. Es wurden ";
inline constexpr char const* kAbbruchFehler = "Abbruch der Migration aufgrund eines Fehlers.";
inline constexpr char const* kCode = " Code: \"";
inline constexpr char const* kMigrationEnde = "Die Migration wird beendet.";
inline constexpr char const* kAusnahmeVomTyp = "Ausnahme vom Typ ";
inline constexpr char const* kMitMeldung = " mit Meldung: ";
inline constexpr char const* kOrt = "Datenbestand";
inline constexpr char const* kVersionskette = "Die Versionskette führt nicht von Version ";
inline constexpr char const* kZuVersion = " zu Version ";

// The database export walk.
inline constexpr char const* kExportEnumeratorTyp = "ExportEnumerator: Datentyp wird nicht unterstützt.";

// The database import bridge.
inline constexpr char const* kImportOhneBestand = "DBImporteur: Der Datenbestand darf nicht leer sein.";
inline constexpr char const* kSchluesselFehlt =
    "DBImporteur: Der Schlüssel einer Zeile darf nicht leer sein.";
inline constexpr char const* kFachobjekt = "Fachobjekt ";
inline constexpr char const* kExistiertNicht = " existiert nicht.";
inline constexpr char const* kSchluesseltabellenobjekt = "Schlüsseltabellenobjekt ";
inline constexpr char const* kNichtGefundenFuer = " wurde nicht gefunden für Objektart ";
inline constexpr char const* kInVersion = " in Version ";
inline constexpr char const* kVerflechte = "Verflechte: Verknüpfung \"";
inline constexpr char const* kScheitert = "\" scheitert";

// The per-object steps.
inline constexpr char const* kDieObjektart = "Die Objektart ";
inline constexpr char const* kNichtInstanzierbar = " ist nicht instanzierbar in Version ";
inline constexpr char const* kKeinSchritt = " hat keinen Migrationsschritt nach Version ";
inline constexpr char const* kDieEigenschaft = "Die Eigenschaft ";
inline constexpr char const* kDerObjektart = " der Objektart ";
inline constexpr char const* kEntfaellt = " entfällt in Version ";
inline constexpr char const* kFachobjektMitId = "Das Fachobjekt mit Id ";
inline constexpr char const* kNichtImZiel = " wurde nicht im Zieldatenbestand gefunden.";

} // namespace Verdil::Migrationsmeldung

VERDIL_PRIVAT_ENDE
