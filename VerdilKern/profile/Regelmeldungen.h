/*
 * Gives the rule sets one shared spelling for the strings of a geometry report: a category, a
 * message key and fixed fragments for the placeholders. A report combines one constant of each
 * kind, so a wording changed here changes in every rule that uses it. The arrays are inline
 * constexpr, so each name is a single object however many source files include the header, and
 * nothing has to be initialised before the rules run. The compiler cannot compare the keys with
 * the catalogue, so a changed key has to be changed there as well.
 */
#pragma once
// The keys of the catalogue messages that the built-in rule sets report, the
// category texts that begin them, and the fixed texts the rules put into their
// placeholders, in one place. The message texts themselves are in the kernel's
// catalogue (services/Katalog.cpp, 550001 to 550053).

#include "VerdilExport.h"

// Opened after the include and closed by VERDIL_PRIVAT_ENDE behind the namespace; new constants
// belong between the two.
VERDIL_PRIVAT_BEGINN

namespace Verdil::Regelmeldung {

// Categories (&1). Those beginning "E_Geo" can be silenced as a group.
inline constexpr char kPunkt[] = "E_GeoPunkt";
// The four E_Geo categories differ by kind of geometry, so a rule picks the one for the geometry
// it was asked to build.
inline constexpr char kLinie[] = "E_GeoLinie";
inline constexpr char kRegion[] = "E_GeoRegion";
inline constexpr char kVolumen[] = "E_GeoVolumen";
// Lacks the E_Geo prefix, so silencing that group does not reach reports of this category.
inline constexpr char kGeometrie[] = "Geometrie";

// Keys.
inline constexpr char kGeoUngueltig[] = "GeoUngueltig";
// Each key's text is the constant's name without the leading k. Point, line and volume have their
// own ambiguity key; region has a category above but no key in this series.
inline constexpr char kGeoPunktMehrdeutig[] = "GeoPunktMehrdeutig";
inline constexpr char kGeoLinieMehrdeutig[] = "GeoLinieMehrdeutig";
inline constexpr char kGeoVolumenMehrdeutig[] = "GeoVolumenMehrdeutig";
inline constexpr char kGeoNichtVorhanden[] = "GeoNichtVorhanden";
// The same three kinds as in the ambiguity series, beside the general kGeoNichtVorhanden; region
// again has no key of its own.
inline constexpr char kGeoPunktNichtVorhanden[] = "GeoPunktNichtVorhanden";
inline constexpr char kGeoLinieNichtVorhanden[] = "GeoLinieNichtVorhanden";
inline constexpr char kGeoVolumenNichtVorhanden[] = "GeoVolumenNichtVorhanden";
inline constexpr char kGeoFehlerhaft[] = "GeoFehlerhaft";
inline constexpr char kGeoWarnung[] = "GeoWarnung";
inline constexpr char kGeoKeinStartachspunkt[] = "GeoKeinStartachspunkt";
inline constexpr char kGeoKeinEndachspunkt[] = "GeoKeinEndachspunkt";
inline constexpr char kGeoKeinKreisRadius[] = "GeoKeinKreisRadius";
inline constexpr char kGeoVerschKreisRadius[] = "GeoVerschKreisRadius";
inline constexpr char kGeoKeineLaengeKlothoide[] = "GeoKeineLaengeKlothoide";
inline constexpr char kGeoKeineRichtungKlothoide[] = "GeoKeineRichtungKlothoide";
inline constexpr char kGeoKeinRadiusKlothoide[] = "GeoKeinRadiusKlothoide";
inline constexpr char kGeoRadiusNull[] = "GeoRadiusNull";
inline constexpr char kGeoAchselementTypUngueltig[] = "GeoAchselementTypUngueltig";
inline constexpr char kGeoKeinAchselementTyp[] = "GeoKeinAchselementTyp";
inline constexpr char kGeoNetzbereichNichtVorhanden[] = "GeoNetzbereichNichtVorhanden";
inline constexpr char kGeoNetzbereichNichtEindeutig[] = "GeoNetzbereichNichtEindeutig";
// Start and end each have a plain key and one ending in Geo, which makes four separate messages: a
// rule chooses by end and by case.
inline constexpr char kGeoKeinStartpunkt[] = "GeoKeinStartpunkt";
inline constexpr char kGeoKeinStartpunktGeo[] = "GeoKeinStartpunktGeo";
inline constexpr char kGeoKeinEndpunkt[] = "GeoKeinEndpunkt";
inline constexpr char kGeoKeinEndpunktGeo[] = "GeoKeinEndpunktGeo";
inline constexpr char kGeoLaengsschnittBeides[] = "GeoLaengsschnittBeides";
inline constexpr char kGeoLaengsschnittKeines[] = "GeoLaengsschnittKeines";
inline constexpr char kGeoKeineLSKoord[] = "GeoKeineLSKoord";
inline constexpr char kGeoLSKoordGeo[] = "GeoLSKoordGeo";
inline constexpr char kGeoEGmehrdeutig[] = "GeoEGmehrdeutig";
// The letters after Geo and the small m belong to the key, so copy it exactly when looking for its
// catalogue entry.
inline constexpr char kGeorGbmehrdeutig[] = "GeorGbmehrdeutig";
inline constexpr char kGeoKeineLinieBeiTangente[] = "GeoKeineLinieBeiTangente";
inline constexpr char kGeoKeinStartVorg[] = "GeoKeinStartVorg";
inline constexpr char kGeoKeinEndVorg[] = "GeoKeinEndVorg";
inline constexpr char kGeoKeineLinienElmte[] = "GeoKeineLinienElmte";
inline constexpr char kGeoKeineLinFlaechElmte[] = "GeoKeineLinFlaechElmte";
inline constexpr char kGeoKeinAbschnittAst[] = "GeoKeinAbschnittAst";
inline constexpr char kGeoKeinStrassenelement[] = "GeoKeinStrassenelement";
inline constexpr char kGeoKeineObjekte[] = "GeoKeineObjekte";
inline constexpr char kGeoStationFehler[] = "GeoStationFehler";
inline constexpr char kGeoStationFalsch[] = "GeoStationFalsch";
inline constexpr char kGeoStationKorrigiert[] = "GeoStationKorrigiert";
inline constexpr char kGeoKeineGeometrie[] = "GeoKeineGeometrie";
inline constexpr char kGeoKeineFlaeche[] = "GeoKeineFlaeche";
inline constexpr char kGeoKeineStation[] = "GeoKeineStation";
inline constexpr char kGeoKeineHoehe[] = "GeoKeineHoehe";
inline constexpr char kGeoDreieckPunkte[] = "GeoDreieckPunkte";

// Texts of the placeholders.
inline constexpr char kAusFlaechen[] = "aus Flächen";
// Contains a real umlaut, which takes two bytes in UTF-8: lengths taken from these arrays count
// bytes, not letters.
inline constexpr char kAusFlaechenProbleme[] = "aus Flächen (Probleme beim Erzeugen der Geometrie)";
inline constexpr char kKoordinaten[] = "Koordinaten";
inline constexpr char kDirectPosition[] = "direct_position";
// Ends in an open bracket that kPunkteKlammer closes after a number. With 3 between them the text
// reads "aus eindeutigen direct_position (3 Punkte)".
inline constexpr char kAusEindeutigenDirectPosition[] = "aus eindeutigen direct_position (";
// The leading blank separates the number from the word, so the number is put in without one of its
// own.
inline constexpr char kPunkteKlammer[] = " Punkte)";
// Complete with its zero and closing bracket; neither a number nor kPunkteKlammer follows.
inline constexpr char kAusDirectPositionNull[] = "aus direct_position (0 Punkte)";
inline constexpr char kAusLinien[] = "aus Linien";
inline constexpr char kErste[] = "erste";
inline constexpr char kZweite[] = "zweite";
// Brings its own full stop, so it can only stand at the end of a sentence.
inline constexpr char kFuerErsteFlaeche[] = "für die erste Fläche.";
inline constexpr char kFuerZweiteFlaeche[] = "für die zweite Fläche.";
inline constexpr char kAusStrecken[] = "aus Strecken";
// Written with ae and ue where kAusFlaechen has an umlaut; a search through reports must use this
// spelling.
inline constexpr char kAusRaeumlGueltigkeitsbereich[] = "aus raeuml_Gueltigkeitsbereich";
inline constexpr char kAusOertlicheZuordnungMZ[] = "aus oertliche_Zuordnung_MZ (0 Punkte)";
inline constexpr char kAusOertlicheZuordnungSP[] = "aus oertliche_Zuordnung_SP (0 Punkte)";
inline constexpr char kMehrAlsEins[] = ">1";
inline constexpr char kStrassenpunkte[] = "Strassenpunkte";
// Open like kAusEindeutigenDirectPosition and closed the same way, with a number and
// kPunkteKlammer.
inline constexpr char kAusEindeutigenStrassenpunkten[] = "aus eindeutigen Strassenpunkten (";
inline constexpr char kAusStrassenpunktenNull[] = "aus Strassenpunkten (0 Punkte)";
inline constexpr char kAusAbschnitten[] = "aus Abschnitten";
inline constexpr char kAusNetzbereichskomponenten[] = "aus Netzbereichskomponenten";
inline constexpr char kAusTeilabschnitten[] = "aus Teilabschnitten";
inline constexpr char kAusTeilnetzkomponenten[] = "aus Teilnetzkomponenten";
// The finished form for zero points; kAusAbschnittenOderAesten is the same text without a count.
inline constexpr char kAusAbschnittenOderAestenPunkt[] = "aus Abschnitten oder Ästen (0 Punkte)";
inline constexpr char kAusAbschnittenOderAesten[] = "aus Abschnitten oder Ästen";
// Counts lines where the neighbouring zero texts count points.
inline constexpr char kAusStrassenelementenLinie[] = "aus Strassenelementen (0 Linien)";
inline constexpr char kAusStrassenelementen[] = "aus Strassenelementen";
// Begins with a blank because it is meant to follow other text directly; adding another blank
// would double it.
inline constexpr char kStationUnbekannt[] = " <unbekannt>";
inline constexpr char kFehlerhafteStationsangabe[] = "fehlerhafte Stationsangabe";
inline constexpr char kStation1Fehlt[] = "Station1 fehlt";
inline constexpr char kStation2Fehlt[] = "Station2 fehlt";
// Blanks at both ends let it join two texts without further separators.
inline constexpr char kBenutztIn[] = " Benutzt in ";
// Also starts with its own blank, and its bracket is already closed, so it can be appended as it
// stands.
inline constexpr char kZyklus[] = " (Zyklus in hat_Nachfolger oder hat_Vorgaenger)";
inline constexpr char kNurPunkte[] = "Ein Punkt kann nur Punkte referenzieren.";
inline constexpr char kAchsen[] = "Achsen";
inline constexpr char kAusAchsen[] = "aus Achsen";
inline constexpr char kAchshauptpunkte[] = "Achshauptpunkte";
// Has no open bracket, unlike the texts for direct_position and Strassenpunkte, so kPunkteKlammer
// does not fit behind it.
inline constexpr char kAusEindeutigenAchshauptpunkten[] = "aus eindeutigen Achshauptpunkten";
inline constexpr char kAusAchshauptpunkten[] = "aus Achshauptpunkten";
inline constexpr char kAusGelaendehorizonten[] = "aus Gelaendehorizonten";
inline constexpr char kAusGradienten[] = "aus Gradienten";
inline constexpr char kKeine[] = "keine";
inline constexpr char kNurEine[] = "nur eine";

} // namespace Verdil::Regelmeldung

VERDIL_PRIVAT_ENDE
