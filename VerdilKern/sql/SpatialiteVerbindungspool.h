#pragma once
// The one pool of open SQLite handles that all SpatiaLite connections of the
// process share. A connection asks for a handle when it opens and gives it back
// when it is released; a handle given back stays open, with its SpatiaLite
// cache and its prepared statements, and goes to the next connection of the
// same parameters and file, so that the many short-lived copies of a
// connection neither reopen the file nor initialise SpatiaLite again.
//
// A slot is empty (no handle), in use (its number not negative) or waiting
// (number negated); there are ten at first and ten more whenever a new handle
// finds none empty. Every operation holds the pool's lock from start to end,
// the opening and preparation of a file included. Only SpatialiteVerbindung
// calls the pool. At unload every handle is closed and SpatiaLite shut down,
// when it was ever started.

#include "Text.h"
#include "VerdilExport.h"

#include <string>

struct sqlite3;

namespace Verdil {
class SpatialiteVerbindung;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT SpatialiteVerbindungspool {
public:
    // Gives the connection a waiting handle of its number and file, or opens
    // and prepares a new one. Without a handle afterwards, the connection's last
    // error says why (empty parameters leave it unchanged). A preparation that
    // fails throws FehlerLesen 0xA0499011 and leaves no handle open.
    static void Verbinde(SpatialiteVerbindung* verbindung);
    // Takes the connection's handle back for reuse.
    static void Freigeben(SpatialiteVerbindung* verbindung);
    // Closes the waiting handles of the connection's number and the
    // connection's own handle; with null, every handle. Handles that other
    // connections of the number still use stay open until they come back.
    static void SchliesseAlle(SpatialiteVerbindung* verbindung);
    // Closes every waiting handle of the database file and removes the file;
    // refused while a connection uses one (see SpatialiteVerbindung).
    static void EntferneDatei(Text const& datei);
    // A new empty file beside the database file (see SpatialiteVerbindung).
    static Text ErzeugeNachbardatei(Text const& datei, bool& anOrt);
    // Puts quelle in the place of ziel (see SpatialiteVerbindung).
    static void ErsetzeDatei(Text const& quelle, Text const& ziel);
    // Writes quelle into ziel (see SpatialiteVerbindung).
    static void UebertrageDatei(Text const& quelle, Text const& ziel);

    // For tests: the number of slots, and of one slot whether it holds a handle
    // and its number.
    static unsigned int GibAnzahlPlaetze();
    static bool GibPlatz(unsigned int index, int& nummer);
    // True once the pool has gone at unload.
    static bool IstBeendet();

private:
    // One new handle of the file; null with the reason in fehler, or without it
    // when a parameter is empty. datei receives the path the handle was opened
    // with. nurLesen opens an existing file read-only; a missing one is not
    // made but reported as not found.
    static sqlite3* Oeffne(Text const& server, Text const& datenbank, int port, Text const& benutzer,
                           Text const& kennwort, int timeout, bool nurLesen, Text& fehler, std::string& datei);
};

// The connection number of a set of parameters: their bytes in order as 32-bit
// little-endian words (the last filled with zeros), added with wrap-around,
// modulo 99991. Equal parameters give equal numbers in every process.
VERDIL_EXPORT int BerechneVerbindungsnummer(Text const& server, Text const& datenbank, Text const& port,
                                            Text const& benutzer, Text const& kennwort);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
