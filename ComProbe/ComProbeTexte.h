#pragma once
// The texts of the COM test client: the names, files and messages its run hands
// the server, the captions of its window and what it says on standard error.

namespace ComProbe::Texte {

// Files in the working directory.
inline constexpr char kProtokolldatei[] = "protokoll.log";
inline constexpr char kTestdatei[] = "test.xml";

// What a run writes into the log.
inline constexpr char kProtokollGeoeffnet[] = "Protokoll zum Schreiben geöffnet";
// Followed by the schema version of the document.
inline constexpr char kVersionIst[] = "Die Version ist ";

// The schema location: "http://" + server + "/" + version digits + namespace end,
// a blank, then the local schema file below the working directory.
inline constexpr char kSchemaserver[] = "schema.example.org";
inline constexpr char kNamensraumAnfang[] = "http://";
inline constexpr char kNamensraumEnde[] = "/viakat";
inline constexpr char kSchemaordner[] = " ./schema/";
inline constexpr char kSchemadatei[] = "/viakat.xsd";

// Names of the catalogue.
inline constexpr char kStrasse[] = "Strasse";
inline constexpr char kPunktobjekt[] = "allgemeines_Punktobjekt";
inline constexpr char kLinienobjekt[] = "allgemeines_Linienobjekt";
inline constexpr char kFachlicheBedeutung[] = "fachliche_Bedeutung";
inline constexpr char kDargestelltVonPunkt[] = "dargestellt_von_Punkt";
inline constexpr char kHatLage[] = "hat_Lage";
inline constexpr char kKoordinate[] = "Koordinate";

// The window.
inline constexpr char kFenstertitel[] = "VerdilCOM Test";
inline constexpr char kStarten[] = "Starten";
inline constexpr char kBeenden[] = "Beenden";

// Standard error, in plain ASCII, since a terminal's character set is not the
// kernel's. A failed creation of the server: one of the reasons, then the code
// in hexadecimal.
inline constexpr char kNichtRegistriert[] =
    "Die Klasse VerdilCOM ist nicht registriert (ComProbe --registriere <Pfad von libVerdilCOM1132.so> "
    "registriert sie).";
inline constexpr char kServerFehlt[] = "Der COM-Server der Klasse VerdilCOM kann nicht geladen werden.";
inline constexpr char kMehrdeutig[] =
    "Die Klasse VerdilCOM ist mehrfach oder ohne absoluten Serverpfad registriert (ComProbe --registriere "
    "<Pfad von libVerdilCOM1132.so> registriert sie neu).";
// The registry file refused: its path, then the reason.
inline constexpr char kRegistrierungsdatei[] = "Die Registrierungsdatei ";
inline constexpr char kKeineRegulaereDatei[] = " ist keine regulaere Datei.";
inline constexpr char kZuGross[] = " ist groesser als 16 MB.";
inline constexpr char kNichtLesbar[] = " kann nicht gelesen werden.";
inline constexpr char kNichtErzeugt[] = "Das Objekt VerdilCOM kann nicht erzeugt werden.";
inline constexpr char kFehlercode[] = " Fehlercode 0x";
// Registration: followed by the path, then by the loader's message or the code.
inline constexpr char kServerNichtGeladen[] = "Der COM-Server kann nicht geladen werden: ";
inline constexpr char kKeinEintrittspunkt[] = "Der COM-Server hat keinen Eintrittspunkt DllRegisterServer: ";
inline constexpr char kNichtEingetragen[] = "Die Registrierung des COM-Servers ist fehlgeschlagen: ";
// A run that did not load test.xml, followed by why (the kernel's text, which
// may hold letters beyond ASCII, in UTF-8).
inline constexpr char kNichtGeladen[] = "test.xml wurde nicht geladen: ";
// Why, when the server gave no reason.
inline constexpr char kKeinDatenbestand[] = "der Leser gab keinen Datenbestand";
inline constexpr char kAufruf[] =
    "Aufruf: ComProbe [--headless [--runs N]] | --registriere <Pfad von libVerdilCOM1132.so>";

} // namespace ComProbe::Texte
