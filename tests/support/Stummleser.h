#pragma once
// A reader that reads nothing, for tests of what the reader base does on its
// own (the symbolic treatment, the load statistics): every hook a reader must
// give answers empty. Basis is EingabeKonverter or a reader base below it.

#include "EingabeKonverter.h"
#include "Liste.h"
#include "Text.h"

namespace Verdil {

template <class Basis = EingabeKonverter>
class Stummleser : public Basis {
public:
    Datenbestand* Lade(Objektartfilter const*, Objektartfilter const*) override { return nullptr; }
    void TransportiereErweiterungen(bool) override {}
    void VerschmelzeSymbolischeObjekte(bool) override {}
    Version* GibVersion(bool) override { return nullptr; }
    FblVersion* GibFblVersion() override { return nullptr; }
    Liste<Text> GibMetadaten(eMetadaten) override { return Liste<Text>(); }
    Liste<Text> GibObjektarten() override { return Liste<Text>(); }
    unsigned int GibAnzahlObjekte(Text const&) override { return 0; }
    void SetzeProfilerkennung(bool) override {}
    void Transformiere(eKoordRefSys) override {}
    Eingabe* GibEingabe() override { return nullptr; }
    bool E_FSSchemaIdentifiers(Liste<Text>&) override { return false; }
    void Identitaetswechsel(Fachobjekt*, Fachobjekt*, Text const&) override {}
};

} // namespace Verdil
