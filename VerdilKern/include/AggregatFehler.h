#pragma once
// The failures of the container tables, thrown from one place so that their texts
// and codes stand in one table (AggregatFehler.cpp).

namespace Verdil {

// EndeErreicht: reading the element at the end position.
[[noreturn]] void WerfeElementAmEnde();
// EndeErreicht: front or back of an empty list.
[[noreturn]] void WerfeListeLeer();
// FehlerBewegen: a set position stepped beyond the end or before the first element.
[[noreturn]] void WerfeSchrittUeberEnde();
[[noreturn]] void WerfeSchrittVorAnfang();
// FehlerEintragen or FehlerEntfernen: a position of another container.
[[noreturn]] void WerfeFremdePosition(bool entfernen);
// std::out_of_range "invalid map/set<T> iterator": erase of a set's end position.
[[noreturn]] void WerfeMengenendeEntfernen();

} // namespace Verdil
