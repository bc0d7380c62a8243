#pragma once
// The fixed message texts of the tag-tree writer and its store, in one place.
// Texts that take a name are built by the throwing code from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace XmlGen::Meldung {

// Characters and names XML cannot hold.
inline constexpr char const* kZeichen = "Das Zeichen ";
inline constexpr char const* kNichtErlaubt = " ist in XML nicht erlaubt: ";
inline constexpr char const* kText = "Text des Elements \"";
inline constexpr char const* kKommentar = "Kommentar des Elements \"";
inline constexpr char const* kAttributwert = "Wert des Attributs \"";
inline constexpr char const* kDesElements = "\" des Elements \"";
inline constexpr char const* kEnde = "\".";
inline constexpr char const* kName = "Der Name \"";
inline constexpr char const* kKeinXmlName = "\" ist kein gültiger XML-Name.";

// The file of writeToFile.
inline constexpr char const* kDatei = "Die Datei \"";
inline constexpr char const* kNichtOeffnen = "\" kann nicht zum Schreiben geöffnet werden: ";
inline constexpr char const* kNichtSchreiben = "\" kann nicht geschrieben werden: ";

// The spool file of the tag store.
inline constexpr char const* kSpoolAnlegen =
    "Die Auslagerungsdatei des XML-Tag-Speichers kann nicht angelegt werden: ";
inline constexpr char const* kSpoolSchreiben = "Fehler beim Schreiben der Auslagerungsdatei \"";
inline constexpr char const* kSpoolLesen = "Fehler beim Lesen der Auslagerungsdatei \"";
inline constexpr char const* kSpoolFehlt =
    "Ein ausgelagerter XML-Teilbaum kann ohne Auslagerungsdatei nicht ausgegeben werden.";
inline constexpr char const* kDateiendeVorzeitig = "vorzeitiges Dateiende";

} // namespace XmlGen::Meldung

VERDIL_PRIVAT_ENDE
