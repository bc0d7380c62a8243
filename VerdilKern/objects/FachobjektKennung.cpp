#include "Fachobjekt.h"

#include "AlsText.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Umgebung.h"

namespace Verdil {

Text Fachobjekt::KennungErfragen(Datum const&, unsigned int) const
{
    FixMe halt(this);
    // The record as stored: no derivation runs here, because the derived key of
    // a key table may itself be asked for this text.
    auto einzelwert = [this](char const* name) -> AnyType const* {
        unsigned int index = 0;
        if (m_pObjektart->FindeEigenschaft(Text(name), index) == nullptr)
            return nullptr;
        AnyType const* wert = Suche(index);
        return wert != nullptr && !wert->IstMehrwertig() && !wert->IstUnbelegt() ? wert : nullptr;
    };
    if (AnyType const* kennung = einzelwert("Kennung")) {
        if (kennung->GibTyp() == typ_string)
            return kennung->Gib<Text>();
        if (kennung->GibTyp() == typ_integer)
            return AlsText(kennung->Gib<int>());
    }
    // Every type belongs to the standard's own model until versions name others.
    if (AnyType const* fachkennung = einzelwert("Fachkennung"); fachkennung && fachkennung->GibTyp() == typ_string)
        return fachkennung->Gib<Text>();
    return ObjektIdErfragen();
}

Text Umgebung::Fachobjektkennung(Fachobjekt* objekt)
{
    if (objekt == nullptr)
        return Text("");
    return objekt->KennungErfragen(Datum::today(), 0);
}

} // namespace Verdil
