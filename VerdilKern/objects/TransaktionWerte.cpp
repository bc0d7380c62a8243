// Undoing the value records of the transaction log, and what the domain
// objects record into it.

#include "Transaktion.h"

#include "AnyType.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "objects/Wertelemente.h"

namespace Verdil {

namespace {

// The inverse relation of the named relation of the object's type, or empty.
Text Inverse(Fachobjekt const* objekt, Text const& name)
{
    for (Eigenschaft const* e : objekt->GibObjektart()->GibEigenschaften(true))
        if (e && e->GibName() == name)
            return e->GibInverse();
    return Text();
}

// Removal takes single values: a set or list goes element by element. An
// addition to a relation also wrote this object into each partner's inverse
// relation; undoing it takes it out there again, or the dataset would not be
// as it was.
void Entferne(Fachobjekt* objekt, Text const& name, AnyWert const& wert)
{
    Text const inverse = wert.GibTyp() == typ_fachobjekt ? Inverse(objekt, name) : Text();
    Wertelemente::JedesElement(wert, [&](AnyWert const& einzel) {
        objekt->Loesche(name, &einzel);
        if (inverse.size() == 0)
            return;
        Fachobjekt* partner = einzel.Gib<Fachobjekt*>();
        if (!partner || !partner->HatEigenschaft(inverse))
            return;
        AnyWert selbst;
        selbst.Setze<Fachobjekt*>(objekt);
        partner->Loesche(inverse, &selbst);
    });
}

} // namespace

void Transaktion::StelleWertWiederHer(Operation const& operation)
{
    Fachobjekt* objekt = operation.m_pObjekt;
    Text const& name = operation.m_strEigenschaft;
    AnyType const& wert = operation.Wert();
    switch (operation.m_eAktion) {
    case akt_setzen:
        if (wert.IstUnbelegt()) {
            if (!objekt->GibInhalt(name)->IstUnbelegt())
                objekt->Loesche(name, nullptr);
        } else {
            objekt->Setze(name, &wert);
        }
        break;
    case akt_hinzufuegen:
        if (!wert.IstUnbelegt())
            Entferne(objekt, name, wert);
        break;
    case akt_loeschen:
        if (wert.IstUnbelegt())
            break;
        // Removed elements of a set or list are added back, texts as well as
        // references: setting them would drop the elements that stayed.
        if (wert.IstMehrwertig() && objekt->GibInhalt(name)->IstMehrwertig())
            objekt->FuegeHinzu(name, &wert);
        else
            objekt->Setze(name, &wert);
        break;
    default:
        break;
    }
}

void Fachobjekt::ZeichneAuf(eAktion aktion, Text const& name, AnyWert const* wert) const
{
    Transaktion* transaktion = m_pDatenbestand ? m_pDatenbestand->GibTransaktion() : nullptr;
    if (!transaktion || !transaktion->Zeichnet())
        return;
    Fachobjekt* selbst = const_cast<Fachobjekt*>(this);
    switch (aktion) {
    case akt_setzen:
        transaktion->OperationAnfuegenS(selbst, name, nullptr);
        break;
    case akt_hinzufuegen:
        if (wert)
            transaktion->OperationAnfuegenH(selbst, name, *wert, nullptr);
        break;
    case akt_loeschen:
        if (wert) {
            transaktion->OperationAnfuegenL(selbst, name, *wert, nullptr);
        } else {
            AnyWert const leer;
            transaktion->OperationAnfuegenL(selbst, name, leer, nullptr);
        }
        break;
    default:
        break;
    }
}

} // namespace Verdil
