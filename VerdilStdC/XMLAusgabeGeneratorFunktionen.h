#pragma once
// What the generated generator functions call beyond the kernel's operations.

namespace Verdil {
class Fachobjekt;
class XMLAusgabeGenerator;
} // namespace Verdil

namespace Verdil::StdC {

// Writes one domain object into the generator's document, and destroys it
// afterwards when vernichten is set. The object is pinned for the call; when it is
// to be destroyed, the generator's own pin covers the write, since it lets go of
// that pin before the object goes and a pin of the caller would outlive it.
void EntladeObjekt(XMLAusgabeGenerator* generator, Fachobjekt* objekt, bool vernichten);

} // namespace Verdil::StdC
