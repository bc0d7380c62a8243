/*
 * Supplies the wording for errors and notices as constants that callers either use whole or join
 * around a value. A joined message starts with an opening piece, takes the value as text and ends
 * with a closing piece, as BaueBogenAusRadius does before it calls WirfLesefehler. The spaces next
 * to the gap belong to the pieces, so callers add none. Being inline constexpr, the constants can
 * be included in several translation units without clashing.
 */
#pragma once
// The fixed message texts of the curve mathematics, the circular arc and the
// spline, in one place. Texts that take a value are built from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Kurvenmeldung {

// Line types the curve code does not handle.
inline constexpr char const* kLinientyp = "Linientyp ";
inline constexpr char const* kNichtErlaubt = " ist nicht erlaubt.";
// Closes two kinds of message: a line type refused while normalising, and a chord that is too
// short, where the length follows kPunktabstand. A change here alters both.
inline constexpr char const* kNichtVerarbeitbar = " kann nicht verarbeitet werden.";

// Degenerate segments and arcs.
inline constexpr char const* kPunktabstand = "Zu kleiner Punktabstand ";
inline constexpr char const* kKleinerKreisbogen = "Zu kleiner Kreisbogen kann nicht verarbeitet werden.";
// For coinciding ends and radius 5 the message is this piece, the number 5 in fixed point, then
// kKeinVollkreis.
inline constexpr char const* kKreis = "Kreis ";
inline constexpr char const* kKeinVollkreis = " ist kein Vollkreis.";
inline constexpr char const* kRadius = "Radius ";
inline constexpr char const* kZuKlein = " ist ist zu klein.";

// Densification of one segment.
inline constexpr char const* kZuVielePunkte1 = "Die Verdichtung eines Kurvenstücks ergäbe mehr als ";
// The permitted number of points goes between the two pieces.
inline constexpr char const* kZuVielePunkte2 = " Punkte.";

// Spline set-up.
inline constexpr char const* kZuWenigePunkte = "Zu wenige Punkte für Spline-Definition.";
// The spline texts from here on are complete sentences and take no value.
inline constexpr char const* kTangenteZuKurz = "Tangente zu kurz für Spline-Definition.";
inline constexpr char const* kVorlaufpunkt = "Vorlaufpunkt zu nahe an Startpunkt für Spline-Definition.";
inline constexpr char const* kNachlaufpunkt = "Nachlaufpunkt zu nahe an Startpunkt für Spline-Definition.";
inline constexpr char const* kRandbedingung = "Ungültige Randbedingung für Spline-Definition.";
// Unlike its neighbours this one reports a substitute result, a straight line, instead of a
// refusal.
inline constexpr char const* kSplineGerade =
    "Aus den Randbedingungen kann kein Spline erzeugt werden, es wird eine Gerade erzeugt.";

// Circular arc.
inline constexpr char const* kBogenPunkte = "GeoKreisbogen benötigt einen Anfangs- und Endpunkt.";
inline constexpr char const* kBogenZwischenpunkt = "GeoKreisbogen benötigt einen Zwischenpunkt.";
inline constexpr char const* kBogenMittelpunkt = "GeoKreisbogen benötigt einen Mittelpunkt.";
inline constexpr char const* kBogenKreistyp = "GeoKreisbogen hat ungültigen Kreistyp.";
inline constexpr char const* kBogenInterpolation = "Interpolation von GeoKreisbogen ist fehlgeschlagen.";
inline constexpr char const* kBogenUebernahme = "Fehlschlag bei Übernahme von Kreisparametern.";
inline constexpr char const* kErzeugeNurPunkte =
    "Methode \"Erzeuge\" kann nur Objekte vom Typ GeoPunkt verarbeiten.";
inline constexpr char const* kSetzeNurPunkte =
    "Methode \"Setze\" kann nur Objekte vom Typ GeoPunkt verarbeiten.";
// The variants with three points are separate texts because they also state how many objects the
// call needs, not just their type.
inline constexpr char const* kErzeugeDreiPunkte =
    "Methode \"Erzeuge\" muss mit drei Objekten vom Typ GeoPunkt aufgerufen werden.";
inline constexpr char const* kSetzeDreiPunkte =
    "Methode \"Setze\" muss mit drei Objekten vom Typ GeoPunkt aufgerufen werden.";
inline constexpr char const* kVerteile = "Methode \"Verteile\" wurde nicht implementiert.";

// Spline.
inline constexpr char const* kSplinePunkte = "GeoSpline benötigt mindestens einen Anfangs- und Endpunkt.";
inline constexpr char const* kSplineInterpolation = "Interpolation von GeoSpline ist fehlgeschlagen.";
inline constexpr char const* kSplineUebernahme = "Fehlschlag bei Übernahme von Splineparametern.";
// These three are names of operations in the form class::method, not sentences, so they do not
// stand alone as a message.
inline constexpr char const* kOpSplineErzeuge = "GeoSpline::Erzeuge";
inline constexpr char const* kOpSplineSetze = "GeoSpline::Setze";
inline constexpr char const* kOpSplineFuegeHinzu = "GeoSpline::FuegeHinzu";

} // namespace Verdil::Kurvenmeldung

VERDIL_PRIVAT_ENDE
