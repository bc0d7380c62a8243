// Undoing the value records of the transaction log, and what the domain
// objects record into it.

#include "Transaktion.h"

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "LockingConditional.h"
#include "Objekthalter.h"
#include "SyncContainer.h"
#include "objects/Wertelemente.h"

namespace Verdil {

namespace {

// The set without the elements of weg, by identifier for references: no
// partner is read back for it. Empty when nothing stays; the caller frees it.
template <class E>
AnyType* Ohne(AnyWert const& menge, AnyWert const& weg, eTyp typ)
{
    Liste<E> const heraus = Wertelemente::Elemente<E>(weg, typ);
    Menge<E> bleibt;
    for (E const& e : Wertelemente::Elemente<E>(menge, typ))
        if (heraus.find(heraus.begin(), heraus.end(), e) == heraus.end())
            bleibt.insert(e);
    AnyType* rest = AnyType::Erzeuge();
    if (bleibt.size() != 0)
        rest->Uebernimm(bleibt);
    return rest;
}

} // namespace

void Transaktion::SchreibeZurueck(Fachobjekt& objekt, Text const& name, AnyWert const& wert, bool hinzu)
{
    // The value section, as every write of values takes it.
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Transaktion");
    bool const invers = false, streng = false;
    if (wert.IstUnbelegt()) {
        AnyWert const leer;
        objekt.Setze(name, leer, invers, false, streng);
    } else {
        objekt.Setze(name, wert, invers, hinzu, streng);
    }
}

void Transaktion::StelleWertWiederHer(Fachobjekt& objekt, Operation const& operation)
{
    Text const& name = operation.m_strEigenschaft;
    AnyType const& wert = operation.Wert();
    switch (operation.m_eAktion) {
    case akt_setzen:
        if (!wert.IstUnbelegt() || !objekt.GibInhalt(name)->IstUnbelegt())
            SchreibeZurueck(objekt, name, wert, false);
        break;
    case akt_hinzufuegen: {
        // Recorded for a set of references or texts only (any other addition
        // records the value before it): what it gained goes, the partners are
        // left alone, each has records of its own.
        AnyWert const& jetzt = *objekt.GibInhalt(name);
        if (wert.IstUnbelegt() || !jetzt.IstMehrwertig() || jetzt.IstGeordnet())
            break;
        AnyType* rest = nullptr;
        if (jetzt.GibTyp() == typ_fachobjekt)
            rest = Ohne<PasIdentifizierer>(jetzt, wert, typ_fachobjekt);
        else if (jetzt.GibTyp() == typ_string)
            rest = Ohne<Text>(jetzt, wert, typ_string);
        if (rest == nullptr)
            break;
        Objekthalter<AnyType> halter(rest);
        SchreibeZurueck(objekt, name, *rest, false);
        break;
    }
    case akt_loeschen:
        if (wert.IstUnbelegt())
            break;
        // Removed elements of a set are added back: setting them would drop
        // the elements that stayed.
        SchreibeZurueck(objekt, name, wert, wert.IstMehrwertig() && objekt.GibInhalt(name)->IstMehrwertig());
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
    // Recording reads the partners of a relation value: this object stays
    // while they come and go.
    FixMe halt(this);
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
