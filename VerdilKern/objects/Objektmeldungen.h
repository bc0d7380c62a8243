/*
 * Holds string constants of two kinds: German wording, either whole sentences or fragments to be
 * joined around a type, property or version name, and fixed words such as the catalogue keys of
 * findings. Nothing here runs or allocates; the code that throws or reports picks the pieces and
 * sets their order. Fragments carry their own blanks, commas and brackets at the joints, so a
 * changed edge shows in each text that uses the piece. As inline constexpr pointers to literals,
 * the constants can be included in many translation units and stay valid for the whole process.
 */
#pragma once
// The fixed message texts of the domain objects, in one place. Texts that take a
// name are built by the throwing or reporting code from these pieces.

#include "VerdilExport.h"

// The bracket opened here is closed by VERDIL_PRIVAT_ENDE behind the namespace; a new constant
// belongs between the two. The constants are plain pointers: == compares addresses, not wording,
// and two of them cannot be joined with + unless one side is already a string object.
VERDIL_PRIVAT_BEGINN

namespace Verdil::Objektmeldung {

// Creation.
inline constexpr char const* kErzeugung = "Objekterzeugung für Objektart ";
// Complete as it stands: without a type there is no name to insert, so it takes no further piece.
inline constexpr char const* kErzeugungOhneArt = "Objekterzeugung ohne Objektart nicht möglich";
// Fits between two names. With type X and version 7, the pieces read "Objekterzeugung für
// Objektart X in Version 7 nicht möglich"; the blanks on both sides keep the names apart from the
// words.
inline constexpr char const* kInVersion = " in Version ";
inline constexpr char const* kNichtMoeglich = " nicht möglich";

// Pinning.
inline constexpr char const* kPinUeberlauf = "Referenzzähler läuft über";
inline constexpr char const* kPinUnterlauf = "Referenzzähler läuft leer";

// Value lookup.
inline constexpr char const* kDieEigenschaft = "Die Eigenschaft ";
// Goes behind a property name and ends open for the type name: "Die Eigenschaft P wurde nicht
// gefunden für Objektart X". The next text is the variant that names no property.
inline constexpr char const* kNichtGefundenFuer = " wurde nicht gefunden für Objektart ";
inline constexpr char const* kEigenschaftFehltFuer = "Eine Eigenschaft fehlt für Objektart ";
inline constexpr char const* kIndexDerEigenschaft = "Systemfehler, Index der Eigenschaft ";
// Ends the sentence begun by the piece above, with the property name between them.
inline constexpr char const* kIstZuGross = " ist zu gross.";
inline constexpr char const* kWertOhneSatz = "Systemfehler, der Wert gehört keinem Satz des Fachobjekts.";

// Writing values.
inline constexpr char const* kZurEigenschaft = "Zur Eigenschaft ";
inline constexpr char const* kKeinWertAngegeben = " wurde kein Wert angegeben.";
inline constexpr char const* kFuerObjektart = " für Objektart ";
// Brings its own verb and full stop, so it must follow a bare subject such as "Die Eigenschaft P".
inline constexpr char const* kWirdImplizitBestimmt =
    " wird implizit bestimmt und darf nicht verändert werden.";
inline constexpr char const* kIstSchreibgeschuetzt = " ist schreibgeschützt und darf nicht verändert werden.";
inline constexpr char const* kBeiObjektreferenzen = "Bei Objektreferenzen darf die Eigenschaft ";
// Has no verb of its own: "darf" already stands in the piece above, giving "Bei Objektreferenzen
// darf die Eigenschaft P nicht verändert werden." Behind a piece without "darf" the sentence would
// be broken.
inline constexpr char const* kNichtVeraendertWerden = " nicht verändert werden.";
inline constexpr char const* kWertUnpassend = "Wert unpassend zur Eigenschaft, vorhanden ist ";
// Joins the type found to the type required, in that order: "Wert unpassend zur Eigenschaft,
// vorhanden ist A verlangt wird B". Swapped names would still read well but state the opposite.
inline constexpr char const* kVerlangtWird = " verlangt wird ";
inline constexpr char const* kSystemfehlerEigenschaft = "Systemfehler, Eigenschaft ";
inline constexpr char const* kWurdeNichtGefunden = " wurde nicht gefunden.";
inline constexpr char const* kTypNichtInterpretierbar =
    "Typ der Eigenschaft konnte nicht interpretiert werden, vorhanden ist ";
inline constexpr char const* kDatentypBeiEigenschaft = "Datentyp bei Eigenschaft ";
inline constexpr char const* kUnpassendVorhanden = " unpassend, vorhanden ist ";
inline constexpr char const* kFachobjektVersion = "Fachobjekt-Version ";
// Starts with the comma, so the version number goes directly before it: "Fachobjekt-Version 7,
// unpassend zur Version 6 des Relationspartners zur Eigenschaft P".
inline constexpr char const* kUnpassendZurVersion = ", unpassend zur Version ";
inline constexpr char const* kDesPartnersZurEigenschaft = " des Relationspartners zur Eigenschaft ";
// A single-valued property that takes a second value (information).
inline constexpr char const* kEinwertigesAttribut = ": Einwertiges Attribut zu Eigenschaft ";
inline constexpr char const* kVomTyp = " vom Typ ";
inline constexpr char const* kWirdMultipel = " wird multipel, Inhalte: ";

// Removing values.
inline constexpr char const* kAggregateBeiLoeschung =
    "Aggregate werden nicht unterstützt bei Löschung, gefunden wurde ";
inline constexpr char const* kTypenUnvertraeglich = "Typen unverträglich bei Löschung, vorhanden ist ";
// Stands between the type present and the type to be deleted; it begins and ends with a blank
// because a name adjoins on either side.
inline constexpr char const* kGeloeschtWerdenSoll = " gelöscht werden soll ";
inline constexpr char const* kTypBeiLoeschung = "Typ wird nicht unterstützt bei Löschung, vorhanden ist ";

// Range reports: the catalogue key and the open bounds of the range text.
inline constexpr char const* kAttValueRange = "AttValueRange";
// Text for a side of the range that has no limit; it is a word for display and not a number to be
// parsed or compared.
inline constexpr char const* kOhneUntergrenze = "-INF";
inline constexpr char const* kOhneObergrenze = "INF";

// Conversions and identifiers.
inline constexpr char const* kUmwandlungsfehler = "Umwandlungsfehler";
inline constexpr char const* kGuidFehler = "GUID konnte nicht initialisiert werden";

// Pseudo-properties: their names, their owner type and the refusals when the
// catalogue lacks it.
inline constexpr char const* kFremdreferenz = "{Fremdreferenz}";
// The braces are part of the name, so a comparison or lookup has to include them.
inline constexpr char const* kBenutzerattribut = "{Benutzerattribut}";
inline constexpr char const* kPseudoHerkunft = "VIAKAT_Objekt";
inline constexpr char const* kViakatId = "VIAKAT_ID";
inline constexpr char const* kBenutzerattributFehlt = "Setzen des Benutzerattributs ist nicht möglich";
inline constexpr char const* kVerknuepfungFehlt = "Verknüpfung mit Fremdobjekt ist nicht möglich";
inline constexpr char const* kAufloesungFehlt = "Auflösung der Verknüpfung mit Fremdobjekt ist nicht möglich";

// Inverse-relation clean-up (warnings).
inline constexpr char const* kPartnerZurEigenschaft = "Der Relationspartner zur Eigenschaft ";
inline constexpr char const* kBeiFachobjektMitObjektart = " bei Fachobjekt mit Objektart ";
// Closes "Der Relationspartner zur Eigenschaft P bei Fachobjekt mit Objektart X fehlt."
inline constexpr char const* kFehlt = " fehlt.";
inline constexpr char const* kBeiEinemFachobjekt = "Bei einem Fachobjekt mit Objektart ";
inline constexpr char const* kWurdeZurEigenschaft = " wurde zur Eigenschaft ";
inline constexpr char const* kInverseImPartner = " die inverse Relation im Partnerobjekt mit Objektart ";
// Lacks "wurde", unlike kWurdeNichtGefunden, because the verb came earlier: "Bei einem Fachobjekt
// mit Objektart X wurde zur Eigenschaft P die inverse Relation im Partnerobjekt mit Objektart Y
// nicht gefunden."
inline constexpr char const* kNichtGefunden = " nicht gefunden.";
inline constexpr char const* kDatentypZurEigenschaft = "Datentyp zur Eigenschaft ";
inline constexpr char const* kHatFalschenTyp = " hat den falschen Typ ";
inline constexpr char const* kErwartetWird = ", erwartet wird ";

// Points and reference systems.
inline constexpr char const* kObjektartIst = "Objektart ist ";
// The comma leads and no blank stands before it, so the type name must come without a trailing
// blank.
inline constexpr char const* kVerlangtDirectPosition = ", verlangt wird aber direct_position";
inline constexpr char const* kVerlangtPunkt = ", verlangt wird aber Punkt";
inline constexpr char const* kDasKoordinatensystem = "Das Koordinatensytem ";
inline constexpr char const* kDasHoehensystem = "Das Höhensystem ";
inline constexpr char const* kKeineGueltigeAngabe = " ist keine gültige Angabe.";
inline constexpr char const* kTransformiererFehlt = "Transformierer fehlt";
inline constexpr char const* kInDasKoordinatensystem = "In das Koordinatensytem ";
inline constexpr char const* kNichtTransformierbar = " kann nicht transformiert werden.";
// Notices of a dataset's transformation.
inline constexpr char const* kInitialisiereKrs = "Initialisiere Koordinatenreferenzsystem mit [";
inline constexpr char const* kInitialisiereHoehe = "Initialisiere Höhensystem mit [";
inline constexpr char const* kAendereHoehe = "Ändere Höhensystem von [";
inline constexpr char const* kTransformiereKrs = "Transformiere Koordinatenreferenzsystem von [";
// Closes the bracket of the old system and opens that of the new one: "Transformiere
// Koordinatenreferenzsystem von [A] nach [B]". Pieces ending in "[" rely on this one or on
// kKlammerZu to close them.
inline constexpr char const* kNachKlammer = "] nach [";
inline constexpr char const* kKlammerZu = "]";
inline constexpr char const* kGitterdatei = " Gitterdatei: [";
// A point that could not be transformed (warning): type, identifier, systems.
inline constexpr char const* kPunktNichtTransformiert = "Punkt konnte nicht transformiert werden: Objektart ";
inline constexpr char const* kVon = " von [";

// Validation: the catalogue keys of the findings.
inline constexpr char const* kPropMissing = "PropMissing";
// Through kAttConditionHurt each value is the constant's name without the leading k. These are
// keys into the catalogue, not wording, so a changed letter would no longer match the entry there.
inline constexpr char const* kPropEmpty = "PropEmpty";
inline constexpr char const* kPropEmptyWarning = "PropEmptyWarning";
inline constexpr char const* kPropUnion = "PropUnion";
inline constexpr char const* kPropCard = "PropCard";
inline constexpr char const* kProfileDomainCard = "ProfileDomainCard";
inline constexpr char const* kFbAccessError = "FbAccessError";
inline constexpr char const* kFbKeyValueMissing = "FbKeyValueMissing";
inline constexpr char const* kFbKeyValueMissingAlle = "FbKeyValueMissingAlle";
inline constexpr char const* kKeyValueMissing = "KeyValueMissing";
inline constexpr char const* kKeyIs = "KeyIs";
inline constexpr char const* kValueMissing = "ValueMissing";
inline constexpr char const* kMultipleValue = "MultipleValue";
inline constexpr char const* kValueIs = "ValueIs";
inline constexpr char const* kEnumMissing = "EnumMissing";
inline constexpr char const* kEnumNotInProfile = "EnumNotInProfile";
inline constexpr char const* kAttFixed = "AttFixed";
inline constexpr char const* kAttTooLong = "AttTooLong";
inline constexpr char const* kAttTooShort = "AttTooShort";
inline constexpr char const* kAttPattern = "AttPattern";
inline constexpr char const* kAttOrderedType = "AttOrderedType";
inline constexpr char const* kAttOrderedName = "AttOrderedName";
inline constexpr char const* kAttOrderedEmpty = "AttOrderedEmpty";
inline constexpr char const* kAttOrderedValue = "AttOrderedValue";
inline constexpr char const* kAttNotOrdered = "AttNotOrdered";
inline constexpr char const* kAttConditionType = "AttConditionType";
inline constexpr char const* kAttConditionHurt = "AttConditionHurt";
// From here on the values are display text again, apart from the keys above.
inline constexpr char const* kUnbekannt = "<unbekannt>";
inline constexpr char const* kUnbegrenzt = "*";
inline constexpr char const* kFblNichtZugelassen1 = "Die Fachbedeutungsliste mit der Version [";
// Supplies the bracket that the first half leaves open; the version goes between the halves
// without blanks.
inline constexpr char const* kFblNichtZugelassen2 = "] ist im gewählten Profil nicht zugelassen.";
inline constexpr char const* kBundeslandVerschieden1 = "Bundesland in Fachbedeutungsliste ";
inline constexpr char const* kBundeslandVerschieden2 = " ist verschieden vom angefragten Bundesland ";
inline constexpr char const* kProfilpruefung = "Profilpruefung";

// Line assembly: the object whose line went missing, its type and version.
inline constexpr char const* kLinienzusammenfassung = "Linienzusammenfassung bei Fachobjekt (Objektart ";
// Closes the parenthesis that the piece above opens before the type name, which is why kInVersion
// cannot take its place.
inline constexpr char const* kKlammerInVersion = ") in Version ";

// Description.
inline constexpr char const* kZuObjektart = " zu Objektart ";
inline constexpr char const* kKennung = " Kennung: ";

} // namespace Verdil::Objektmeldung

VERDIL_PRIVAT_ENDE
