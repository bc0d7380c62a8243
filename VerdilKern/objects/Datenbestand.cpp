#include "Datenbestand.h"

namespace Verdil {

Datenbestand::Datenbestand() = default;

Datenbestand::~Datenbestand() = default;

Text Datenbestand::GibKlassenname() const { return Text("Datenbestand"); }

bool Datenbestand::KannVernichten() const { return !IstGeschuetzt(this); }

} // namespace Verdil
