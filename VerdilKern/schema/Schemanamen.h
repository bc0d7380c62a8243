#pragma once
// The fixed names of the schema catalogue in one place: the standard's data
// model, the names of types and properties the catalogue reader treats
// specially, and the pieces of namespaces and schema locations.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Schemaname {

// The standard's own data model.
inline constexpr char kViakat[] = "VIAKAT";
inline constexpr char kViakatPraefix[] = "viakat";
inline constexpr char kViakatMetadaten[] = "VIAKATMetaDaten";
// The address of the standard's schema host; the sample catalogue names the same.
inline constexpr char kViakatUri[] = "http://schema.example.org";
// Presets of the database's version record.
inline constexpr char kNichtVorhanden[] = "nicht vorhanden";
inline constexpr char kNichtAngebunden[] = "nicht angebunden";
inline constexpr char kUndefiniert[] = "undefiniert";
// The tables of the models and versions, which every reading of the catalogue
// starts from.
inline constexpr char kTabelleModellart[] = "Modellart";
inline constexpr char kTabelleVersion[] = "Version";

// Pieces of namespaces and schema locations.
inline constexpr char kSchema[] = "schema";
inline constexpr char kWww[] = "www";
inline constexpr char kSchraegstrich[] = "/";
inline constexpr char kXsd[] = ".xsd";

// The version text of a version outside the known-version table.
inline constexpr char kUnbekannteVersion[] = "?.???";

// The virtual geometry properties, in the order of their implicit kinds 1 to 6.
inline constexpr char const* kVirtuelleGeometrie[] = {
    "Geometrie", "GeoPunkt", "GeoLinie", "GeoFlaeche", "GeoVolumen", "BoundingBox",
};

// Types and suffixes the reader and the name rules know.
inline constexpr char kHistorischesObjekt[] = "historisches_Objekt";
inline constexpr char kAbstrakt[] = "_abstrakt";
inline constexpr char kSymbol[] = "_Symbol";
inline constexpr char kGraphischesSymbol[] = "graphisches_Symbol";
inline constexpr char kAutomDauerzaehlst[] = "autom_Dauerzaehlst";
inline constexpr char kAutomatischeDauerzaehlstelle[] = "automatische_Dauerzaehlstelle";
inline constexpr char kManuelleZaehlstelle[] = "manuelle_Zaehlstelle";
inline constexpr char kManuelleZaehlstelleSVZ[] = "manuelle_Zaehlstelle_SVZ";
inline constexpr char kInverseTrenner[] = "__";
// Separates a schema candidate from its version range ("Name§10090x10130").
inline constexpr char kParagraph[] = "§";
inline constexpr char kKandidatentrenner[] = "@";

// The built-in meta properties, the descriptor of a data type, and the types
// the property completion treats specially.
inline constexpr char kInternId[] = "InternId";
inline constexpr char kSignatur[] = "Signatur";
inline constexpr char kVerdilnummer[] = "Verdilnummer";
inline constexpr char kFachkennung[] = "Fachkennung";
inline constexpr char kFileName[] = "FileName";
inline constexpr char kDeskriptor[] = "Deskriptor";
inline constexpr char kFremddatenbestand[] = "Fremddatenbestand";
inline constexpr char kPunkt[] = "Punkt";
inline constexpr char kHatLage[] = "hat_Lage";
inline constexpr char kKompaktSuffix[] = "_OA";
inline constexpr char const* kKompakteGeometrie[] = {"direct_position_OA", "hat_Lage_Eig"};
inline constexpr char kWochentag[] = "Wochentag";
inline constexpr char kProfilform[] = "Profilform";
inline constexpr char kKennung[] = "Kennung";
inline constexpr char kLangtext[] = "Langtext";
// Key tables whose long-text column must be named "Langtext".
inline constexpr char const* kNurLangtextSpalte[] = {
    "Index_HOAI_Vertrag",     "Tagesgruppe_Typ",        "Detail_A_Aufbauschicht",
    "Detail_B_Aufbauschicht", "Detail_C_Aufbauschicht", "Detail_D_Aufbauschicht",
};

// Data types that decide an element type or a unit by their name.
inline constexpr char kDatum[] = "Datum";
inline constexpr char kDate[] = "Date";
inline constexpr char kTag[] = "Tag";
inline constexpr char kMonat[] = "Monat";
inline constexpr char kJahr[] = "Jahr";
inline constexpr char kEuro[] = "Euro";
inline constexpr char kEURO[] = "EURO";

// The conditions between properties.
inline constexpr char kSortierung[] = "sort";
inline constexpr char kExklusivOder[] = "xor";
inline constexpr char kOder[] = "or";

// Catalogue names of the geometry classes of the standard's model.
inline constexpr char const* kGeoKlassen[] = {
    "direct_position",
    "Punkt",
    "gerechneter_Punkt",
    "Linie",
    "gerades_Linienelement",
    "Kreisbogen",
    "Linienelement_Spline",
    "Linienfunktion",
    "Flaechenelement",
    "komplexe_Flaeche",
    "Volumen",
    "isolierter_Knoten",
    "nicht_isolierter_Knoten",
    "Kante",
    "Masche",
    "Koerper",
    "Linie_Flaechenelement",
    "tangentialer_Anschluss",
};
inline constexpr char kStreckeSO[] = "Strecke_SO";
inline constexpr char kStrassenpunkt[] = "Strassenpunkt";
inline constexpr char kTeilabschnitt[] = "Teilabschnitt";

} // namespace Verdil::Schemaname

VERDIL_PRIVAT_ENDE
