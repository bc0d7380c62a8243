#pragma once
// The fixed message texts of the domain objects, in one place. Texts that take a
// name are built by the throwing or reporting code from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Objektmeldung {

// Creation.
inline constexpr char const* kErzeugung = "Objekterzeugung für Objektart ";
inline constexpr char const* kErzeugungOhneArt = "Objekterzeugung ohne Objektart nicht möglich";
inline constexpr char const* kInVersion = " in Version ";
inline constexpr char const* kNichtMoeglich = " nicht möglich";

// Pinning.
inline constexpr char const* kPinUeberlauf = "Referenzzähler läuft über";
inline constexpr char const* kPinUnterlauf = "Referenzzähler läuft leer";

// Value lookup.
inline constexpr char const* kDieEigenschaft = "Die Eigenschaft ";
inline constexpr char const* kNichtGefundenFuer = " wurde nicht gefunden für Objektart ";
inline constexpr char const* kEigenschaftFehltFuer = "Eine Eigenschaft fehlt für Objektart ";
inline constexpr char const* kIndexDerEigenschaft = "Systemfehler, Index der Eigenschaft ";
inline constexpr char const* kIstZuGross = " ist zu gross.";

// Inverse-relation clean-up (warnings).
inline constexpr char const* kPartnerZurEigenschaft = "Der Relationspartner zur Eigenschaft ";
inline constexpr char const* kBeiFachobjektMitObjektart = " bei Fachobjekt mit Objektart ";
inline constexpr char const* kFehlt = " fehlt.";
inline constexpr char const* kBeiEinemFachobjekt = "Bei einem Fachobjekt mit Objektart ";
inline constexpr char const* kWurdeZurEigenschaft = " wurde zur Eigenschaft ";
inline constexpr char const* kInverseImPartner = " die inverse Relation im Partnerobjekt mit Objektart ";
inline constexpr char const* kNichtGefunden = " nicht gefunden.";
inline constexpr char const* kDatentypZurEigenschaft = "Datentyp zur Eigenschaft ";
inline constexpr char const* kHatFalschenTyp = " hat den falschen Typ ";
inline constexpr char const* kErwartetWird = ", erwartet wird ";

// Description.
inline constexpr char const* kZuObjektart = " zu Objektart ";
inline constexpr char const* kKennung = " Kennung: ";

} // namespace Verdil::Objektmeldung

VERDIL_PRIVAT_ENDE
