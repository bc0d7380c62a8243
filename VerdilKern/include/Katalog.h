#ifndef VERDIL_KATALOG_H
#define VERDIL_KATALOG_H

// The kernel's message catalogue: its domain and the registration at load.
namespace Verdil {

// The kernel's own catalogue domain "Verdil", one process-wide constant shared by
// the catalogue and every lookup of the kernel.
extern char const g_szVerdilDomaene[];

// Registers the entry "exception"/"default" that every kernel exception names;
// idempotent.
void RegistriereAusnahmemeldung();
// Connects the catalogue to the exception base's hook (load initialiser).
void RegistriereKatalogdienste();

} // namespace Verdil

namespace msg {

// Registers the 135 kernel entries (domains "Verdil" and "msg") and the nine
// entries of the XML toolkit (domain "Xerces") with the process-wide handler.
// Idempotent and thread-safe; the kernel's load initialiser calls it.
void RegistriereKernkatalog();

// Registers only the nine "Xerces" entries of the XML toolkit (part of
// RegistriereKernkatalog). Idempotent.
void RegistriereXercesKatalog();

} // namespace msg

#endif
