#pragma once
// What a dataset needs of its metadata, whose class belongs to the I/O area above
// the objects: a dataset holds one record from its making to its end and hands it
// out. The I/O area registers its table at load (io/KanalDienste.h).

#include "Text.h"
#include "base/Anschluss.h"

namespace Verdil {

class Metadaten;

struct Metadatendienste {
    // A new empty record, owned by the caller and freed with Vernichte below.
    Metadaten* (*Erzeuge)();
    void (*Vernichte)(Metadaten* metadaten);
    // Copies every entry, the file name and the archive settings.
    void (*Kopiere)(Metadaten& ziel, Metadaten const& quelle);
    // The data file name recorded in the record; empty when none.
    Text (*GibDateiname)(Metadaten const& metadaten);
};

// The I/O area as the datasets reach it.
Anschluss<Metadatendienste>& GibMetadatendienste();

} // namespace Verdil
