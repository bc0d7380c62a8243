#include "Katalog.h"

#include "MessageDefinition.h"

namespace msg {

namespace {

short const c_nDeutsch = 2;
char const c_szXerces[] = "Xerces";

struct XercesKatalog {
    MessageDefinition eintraege[14];
};

} // namespace

void RegistriereXercesKatalog()
{
    static XercesKatalog const katalog{{
        {1000001, 0, c_nDeutsch, c_szXerces, "NotInitialized",
         "Das Xerces-Subsystem wurde nicht initialisiert."},
        {1000002, 1, c_nDeutsch, c_szXerces, "InitializationFailure",
         "Fehler bei der Initialisierung des Xerces-Subsystems."},
        {1000003, 0, c_nDeutsch, c_szXerces, "ParsingError", "Fehler bei der Analyse einer XML-Datei."},
        {1000004, 1, c_nDeutsch, c_szXerces, "NullPointer",
         "Abbruch der Aktion aufgrund eines ungültigen Null-Zeigers."},
        {1000005, 0, c_nDeutsch, c_szXerces, "NavigationError",
         "Fehler bei der Navigation in einem XML-Dokument."},
        {1000006, 0, c_nDeutsch, c_szXerces, "ConversionError", "Es ist ein Umwandlungsfehler aufgetreten."},
        {1000007, 0, c_nDeutsch, c_szXerces, "FormatError", "Es ist ein Formatfehler aufgetreten."},
        {1000008, 0, c_nDeutsch, c_szXerces, "GetError", "Fehler beim Abruf einer Datei aus dem Internet."},
        {1000009, 0, c_nDeutsch, c_szXerces, "MalformedUrl",
         "Eine URL ist syntaktisch falsch angegeben worden."},
        // The failures told in full, each on one line: a parser's report of a
        // place in a document (&0 the file, &1 line, &2 column, &3 the parser's
        // reason), a download (&0 the address without its credentials) and a
        // gzip file.
        {1000010, 0, c_nDeutsch, c_szXerces, "ParsingErrorAt",
         "Fehler bei der Analyse der XML-Datei &0 in Zeile &1, Spalte &2: &3"},
        {1000011, 0, c_nDeutsch, c_szXerces, "ParsingErrorLine",
         "Fehler bei der Analyse einer XML-Datei in Zeile &1, Spalte &2: &3"},
        {1000012, 0, c_nDeutsch, c_szXerces, "GetErrorStatus",
         "Fehler beim Abruf der Datei &0 aus dem Internet: Der Server antwortete mit dem HTTP-Status &1."},
        {1000013, 0, c_nDeutsch, c_szXerces, "GetErrorReason",
         "Fehler beim Abruf der Datei &0 aus dem Internet: &1"},
        // A gzip file whose data cannot be unpacked (&0 the file, &1 why).
        {1000014, 0, c_nDeutsch, c_szXerces, "GzipError", "Fehler beim Entpacken der gzip-Datei &0: &1"},
    }};
    (void)katalog;
}

} // namespace msg
