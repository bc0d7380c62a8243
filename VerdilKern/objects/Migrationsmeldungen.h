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

// The object step and the chain.
inline constexpr char const* kDieObjektart = "Die Objektart ";
inline constexpr char const* kNichtInstanzierbar = " ist nicht instanzierbar in Version ";
inline constexpr char const* kFachobjektMitId = "Das Fachobjekt mit Id ";
inline constexpr char const* kNichtImZiel = " wurde nicht im Zieldatenbestand gefunden.";
inline constexpr char const* kNichtEindeutig = " ist im Zieldatenbestand nicht eindeutig.";
inline constexpr char const* kRelationenNichtUebertragen =
    " ist im Zieldatenbestand nicht eindeutig, seine Relationen werden nicht übertragen.";
inline constexpr char const* kVersionUnbekannt = "Unbekannte Version ";

// Object types and properties under other names.
inline constexpr char const* kWirdAufObjektart = " wird auf die Objektart ";
inline constexpr char const* kUmgestelltInVersion = " umgestellt in Version ";
inline constexpr char const* kNichtKonfiguriert = " ist nicht konfiguriert in Version ";
inline constexpr char const* kDieEigenschaft = "Die Eigenschaft ";
inline constexpr char const* kFuerObjektart = " für Objektart ";
inline constexpr char const* kWirdAufEigenschaft = " wird auf die Eigenschaft ";

// The property loop.
inline constexpr char const* kAngepasstInVersion = " angepasst in Version ";
inline constexpr char const* kDie = "Die ";
inline constexpr char const* kInverse = "inverse ";
inline constexpr char const* kEigenschaft = "Eigenschaft ";
inline constexpr char const* kDoppelpunkt = ":";
inline constexpr char const* kUndefiniertInVersion = " ist undefiniert in Version ";
inline constexpr char const* kWirdDurchEigenschaft = " wird durch die Eigenschaft ";
inline constexpr char const* kBelegtInVersion = " belegt in Version ";
inline constexpr char const* kDefaultiertInVersion = " wird defaultiert in Version ";
inline constexpr char const* kRelationspartner = "Der Relationspartner mit Kennung ";
inline constexpr char const* kZurEigenschaft = " zur Eigenschaft ";
inline constexpr char const* kPartnerNichtGefunden = " wurde im Zieldatenbestand nicht gefunden";
inline constexpr char const* kDieRelation = "Die Relation ";
inline constexpr char const* kWirdAufAttribut = " wird auf das Attribut ";
inline constexpr char const* kZuAttributInVersion = " wird zu einem Attribut in Version ";
inline constexpr char const* kDasAttribut = "Das Attribut ";
inline constexpr char const* kWirdAufRelation = " wird auf die Relation ";
inline constexpr char const* kZuRelationInVersion = " wird zu einer Relation in Version ";
inline constexpr char const* kVorliegenderWert = ". Der vorliegende Wert ";
inline constexpr char const* kNichtUebernehmbar = " kann nicht übernommen werden.";
inline constexpr char const* kBinaerdaten = "<Binärdaten>";
inline constexpr char const* kSchluesselFuer = "Die Eigenschaft Schluessel für Objektart ";
inline constexpr char const* kSchluesselBelegt =
    " wird belegt durch die implizite Eigenschaft Fachkennung in Version ";
inline constexpr char const* kSchluesselNichtBelegt = " kann nicht belegt werden in Version ";
inline constexpr char const* kFuerObjektMitId = " für Objekt mit Id ";
inline constexpr char const* kPflichteigenschaft = "Die Pflichteigenschaft ";
inline constexpr char const* kNichtDefaultiert = " kann nicht defaultiert werden in Version ";

// Values converted between element types and units; Q is one double quote.
inline constexpr char const* kZuAttributDesTyps = " wird zu einem Attribut des Typs \"";
inline constexpr char const* kQInVersion = "\" in Version ";
inline constexpr char const* kQEinheitQ = "\", Einheit \"";
inline constexpr char const* kUndKannNichtVomTyp = " und kann nicht vom Typ \"";
inline constexpr char const* kUndWirdVomTyp = " und wird vom Typ \"";
inline constexpr char const* kQGewandeltWerden = "\" gewandelt werden.";
inline constexpr char const* kQUebernommenWerden = "\" übernommen werden.";
inline constexpr char const* kQGewandelt = "\" gewandelt.";
// The factor's word as the messages have always spelled it.
inline constexpr char const* kUmrechnungfaktor = " Umrechnungfaktor: ";

// Dates and months.
inline constexpr char const* kZuDatentyp = " wird zu einem Datentyp  in Version ";
inline constexpr char const* kJahresangabe = "Ungültige Jahresangabe in ASB_Datum: ";
inline constexpr char const* kMonatsangabe = "Ungültige Monatsangabe in ASB_Datum: ";
inline constexpr char const* kTagesangabe = "Ungültige Tagesangabe in ASB_Datum: ";
inline constexpr char const* kFalscherMonat = "<falsch>";
inline constexpr char const* kMonatsnamen[12] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

} // namespace Verdil::Migrationsmeldung

// The catalogue names the migration's rules are written for.
namespace Verdil::Migrationsname {

inline constexpr char const* kFachobjekt = "Fachobjekt";
inline constexpr char const* kNachAttribut = "*";
inline constexpr char const* kVerwaltungsbezirk = "Verwaltungsbezirk";
inline constexpr char const* kBaudienststelle = "Baudienststelle";
inline constexpr char const* kKreisverwaltung = "Kreisverwaltung";
inline constexpr char const* kGemeindeverwaltung = "Gemeindeverwaltung";
inline constexpr char const* kFachkennung = "Fachkennung";
inline constexpr char const* kSchluessel = "Schluessel";
inline constexpr char const* kNullpunktsort = "Nullpunktsort";
inline constexpr char const* kStrassenpunkt = "Strassenpunkt";
inline constexpr char const* kFachlicheBedeutung = "fachliche_Bedeutung";
inline constexpr char const* kHatZeitraum = "hat_Zeitraum";
inline constexpr char const* kInCoordRefSystem = "in_coord_ref_system";
inline constexpr char const* kAufAbschnittOderAst = "auf_Abschnitt_oder_Ast";
inline constexpr char const* kTeilabschnitt = "Teilabschnitt";
inline constexpr char const* kAufStrassenelement = "auf_Strassenelement";
inline constexpr char const* kTeilelement = "Teilelement";
inline constexpr char const* kASBDatum = "ASB_Datum";
inline constexpr char const* kJahr = "Jahr";
inline constexpr char const* kMonat = "Monat";
inline constexpr char const* kTag = "Tag";
inline constexpr char const* kKennung = "Kennung";
inline constexpr char const* kLangtext = "Langtext";
inline constexpr char const* kPunkt = ".";

} // namespace Verdil::Migrationsname

VERDIL_PRIVAT_ENDE
