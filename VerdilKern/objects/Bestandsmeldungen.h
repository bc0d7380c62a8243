#pragma once
// The fixed message texts of the datasets and the transaction log, in one place.
// Texts that take a name are built by the throwing or reporting code.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Bestandsmeldung {

inline constexpr char const* kOhneVersion = "Datenbestand ohne Version kann nicht erzeugt werden";
inline constexpr char const* kEintragenFehlerhaft =
    "Datenbestand: Das Eintragen eines Objekts ist fehlgeschlagen, da das Objekt fehlerhaft ist.";
inline constexpr char const* kBestandVersion = "Datenbestand-Version ";
inline constexpr char const* kZurFachobjektVersion = ", unpassend zur Fachobjekt-Version ";
inline constexpr char const* kZurObjektartVersion = ", unpassend zur Objektart-Version ";
inline constexpr char const* kZurProfilVersion = ", unpassend zur Profil-Version ";
inline constexpr char const* kZurBestandVersion = ", unpassend zur Datenbestand-Version ";
inline constexpr char const* kEntfernen =
    "Das Entfernen eines Fachobjektes aus dem Datenbestand ist fehlgeschlagen.";
inline constexpr char const* kVerschieben =
    "Das Verschieben eines Fachobjektes in einen anderen Datenbestand ist fehlgeschlagen.";
inline constexpr char const* kKopierenOhneObjekte =
    "Zum Kopieren von Objekten müssen Fachobjekte im AnyType-Objekt übergeben werden";
inline constexpr char const* kVerschiebenOhneObjekte =
    "Zum Verschieben von Objekten müssen Fachobjekte im AnyType-Objekt übergeben werden";
inline constexpr char const* kKeineDatenbank = "Datenbankanbindung ist nicht verfügbar.";
inline constexpr char const* kEnumeratorTyp = "FachobjektEnumerator: Datentyp wird nicht unterstützt.";
inline constexpr char const* kIteratorUnbelegt = "Iterator ist unbelegt.";
inline constexpr char const* kStandardFblDefinition = "Fachbedeutungen 1.6";
inline constexpr char const* kProfilOhneAnschluss = "Profile sind im Kern nicht angeschlossen";

// Standard datasets.
inline constexpr char const* kVersionsindex = "Systemfehler, Index der Version ";
inline constexpr char const* kIstZuGross = " ist zu gross.";

// Copies and assimilation of objects.
inline constexpr char const* kFachobjektMitVersion = "Fachobjekt mit Version ";
inline constexpr char const* kKannNichtInBestand = " kann nicht in Datenbestand mit Version ";
inline constexpr char const* kKopiertWerden = " kopiert werden.";
inline constexpr char const* kObjektart = "Objektart ";
inline constexpr char const* kVersion = "Version ";
inline constexpr char const* kKannNichtMit = " kann nicht mit ";
inline constexpr char const* kAssimiliertWerden = " assimiliert werden.";
inline constexpr char const* kReferenzEinsetzen =
    "ReferenzEinsetzen: Fehler beim Übertragen von Eigenschaft ";

// The fusion of duplicate objects (errors) and the properties it works on.
inline constexpr char const* kVerschiedeneKlassen =
    "Verschmelzung von Objekten aufgrund verschiedener Klassen fehlgeschlagen";
inline constexpr char const* kVerkettungMehrdeutig =
    "Verkettung von Objekten nach Verschmelzung mehrdeutig, Klasse ";
inline constexpr char const* kKennungText = ", Kennung ";
inline constexpr char const* kGueltigVon = "gueltig_von";
inline constexpr char const* kGueltigBis = "gueltig_bis";
inline constexpr char const* kHatVorgaengerHistObjekt = "hat_Vorgaenger_hist_Objekt";

// The merge of datasets.
inline constexpr char const* kVereinigenFehlgeschlagen =
    "Das Verschmelzen eines Fachobjektes in einen anderen Datenbestand ist fehlgeschlagen.";
inline constexpr char const* kVereinigenOhneBestand =
    "Ein Datenbestand kann nur mit einem anderen, vorhandenen Datenbestand vereinigt werden.";
inline constexpr char const* kVIAKATID = "VIAKAT_ID";

// The transaction log.
inline constexpr char const* kTransaktionOhneBestand =
    "Transaktion kann ohne Datenbestand nicht erzeugt werden.";
// A processor fault while a destroyed transaction undoes its changes, or while a
// destroyed foreign object gives its links up.
inline constexpr char kRollbackSchwer[] = "Abbruch des Zurücksetzens einer Transaktion aufgrund eines schweren Fehlers.";
inline constexpr char kOrtTransaktion[] = "Transaktion";
inline constexpr char kLoesenSchwer[] = "Abbruch des Lösens eines Fremdobjekts aufgrund eines schweren Fehlers.";
inline constexpr char kOrtFremdobjekt[] = "Fremdobjekt";

// The merge of symbolic objects (\" stands for one double quote).
inline constexpr char kFachobjektVomTyp[] = "Fachobjekt vom Typ ";
inline constexpr char kKennung[] = ", Kennung \"";
inline constexpr char kNichtIdentifiziert[] = "\" kann nicht identifiziert werden.";
inline constexpr char kIdentifiziert[] = "\" wird identifiziert mit ";
inline constexpr char kMehrfach[] = "Fachkennung \"";
inline constexpr char kMehrfachMitte[] = "\" wird mehrfach verwendet bei verschiedenen Fachobjekten (";
// The catalogue entry whose text is the message itself, reported as a warning.
inline constexpr char kSchluesselWarnung[] = "Warnung";
inline constexpr char kAendereAoA[] = "Ändere AoA-Kennung \"";
inline constexpr char kAendereBezirk[] = "Ändere Verwaltungsbezirk-Kennung \"";
inline constexpr char kAendereStrasse[] = "Ändere Strassen-Kennung \"";
inline constexpr char kAuf[] = "\" auf \"";
inline constexpr char kAoASymbol[] = "Abschnitt_oder_Ast_Symbol";
inline constexpr char kAbschnitt[] = "Abschnitt";
inline constexpr char kAst[] = "Ast";
inline constexpr char kBezirkSymbol[] = "Verwaltungsbezirk_Symbol";
inline constexpr char kBezirk[] = "Verwaltungsbezirk";
inline constexpr char kStrasseSymbol[] = "Strasse_Symbol";
inline constexpr char kStrasse[] = "Strasse";

// The status line while a dataset is emptied, so that its progress has a name.
inline constexpr char const* kLeereBestand = "Leere Datenbestand...";

} // namespace Verdil::Bestandsmeldung

VERDIL_PRIVAT_ENDE
