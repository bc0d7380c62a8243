#pragma once
// A dataset: the domain objects of one schema version that belong together.
//
// Only the class itself is in yet; domain objects are free of any dataset
// until the dataset's object registry is built.

#include "Text.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Datenbestand : public VerdilObjekt {
public:
    // "Datenbestand".
    Text GibKlassenname() const override;

protected:
    Datenbestand();
    ~Datenbestand() override;
    bool KannVernichten() const override;
};

} // namespace Verdil
