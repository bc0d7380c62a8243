#pragma once
// The chain the dataset benchmarks fill: objects of one type with a name, a
// number, a length and a relation "naechster" to the next object.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"

inline void FuelleKette(Verdil::Datenbestand* bestand, Verdil::Objektart const* art, long anzahl,
                        char const* text, double schritt)
{
    using namespace Verdil;
    Text const name("Name"), nummer("Nummer"), laenge("Laenge"), naechster("naechster");
    AnyType* t = AnyType::Erzeuge<Text>(Text(text));
    AnyType* n = AnyType::Erzeuge<int>(0);
    AnyType* l = AnyType::Erzeuge<double>(0.0);
    AnyType* r = AnyType::Erzeuge();
    Fachobjekt* voriges = nullptr;
    for (long i = 0; i < anzahl; ++i) {
        Fachobjekt* o = bestand->FuegeHinzu(art);
        FixMe halt(o);
        n->Setze<int>(static_cast<int>(i));
        l->Setze<double>(static_cast<double>(i) * schritt);
        o->Setze(name, t);
        o->Setze(nummer, n);
        o->Setze(laenge, l);
        if (voriges) {
            r->Setze<Fachobjekt*>(o);
            voriges->Setze(naechster, r);
        }
        voriges = o;
    }
    for (AnyType* w : {t, n, l, r})
        w->Vernichte();
}
