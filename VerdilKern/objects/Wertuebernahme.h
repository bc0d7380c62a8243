#pragma once
// A write of a property value whose content the object takes over instead of
// copying it, for a reader that builds a value only to set it: a text, a
// number, a date or a set or list of them (relations included) changes hands
// without a copy. Binary values, coordinates and geometry, whose ownership the
// object settles on every write, are copied as Setze does.

namespace Verdil {

class AnyWert;
class Fachobjekt;
class Text;

// Fachobjekt::Setze(name, &wert) with its checks, refusals, transaction record
// and inverse relations. Afterwards wert holds what the property held before
// (nothing for a property written the first time) or, when the content was
// copied, its own content still; the caller empties or reuses it.
void SetzeUebernehmend(Fachobjekt& objekt, Text const& name, AnyWert& wert);
// Runs schreibe(kontext) with wert as the value whose content the write that
// schreibe makes may take over, for a caller that reaches the object's inner
// Setze itself (with the definition and index it found once for the type).
void SchreibeUebernehmend(AnyWert& wert, void (*schreibe)(void*), void* kontext);

} // namespace Verdil
