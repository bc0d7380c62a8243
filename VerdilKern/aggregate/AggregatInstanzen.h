#pragma once
// What the kernel builds once for each element type of its containers (the list in
// AggregatElementtypen.h), and the public headers declare extern: the list and set
// tables with their singletons, the client containers Liste<T> and Menge<T>, and
// the load-time walking routine. Each element type is built in the area that
// defines it, where its class is complete: aggregate for the numbers, Text and the
// identifiers, values, schema, geometry and objects for theirs.

#include "Liste.h"
#include "Menge.h"
#include "PasIdentifizierer.h"
#include "Text.h"
#include "aggregate/AggregatContainer.h"
#include "aggregate/TesteAggregatvorlage.h"

#define VERDIL_AGGREGAT_LISTENTABELLEN(T)                                                                    \
    template void* Verdil::AggregatListe::get(T*);                                                           \
    template void* Verdil::AggregatListe::getI(T*);                                                          \
    template void* Verdil::AggregatListe::getCI(T*);                                                         \
    template class Verdil::AggregatListeTempl<T>;                                                            \
    template class AggregatListeTemplate<T>;                                                                 \
    template struct Verdil::AggregatEinzelstueck<AggregatListeTemplate<T>>;                                  \
    template struct Verdil::AggregatEinzelstueck<AggregatListeTemplate<T>::aufzaehler>;                      \
    template struct Verdil::AggregatEinzelstueck<AggregatListeTemplate<T>::const_aufzaehler>;

#define VERDIL_AGGREGAT_MENGENTABELLEN(T)                                                                    \
    template void* Verdil::AggregatMenge::get(T*);                                                           \
    template void* Verdil::AggregatMenge::getI(T*);                                                          \
    template void* Verdil::AggregatMenge::getCI(T*);                                                         \
    template class Verdil::AggregatMengeTempl<T>;                                                            \
    template class AggregatMengeTemplate<T>;                                                                 \
    template class AggregatMengeTemplate<T>::Aufzaehler<Verdil::AggregatMengeTempl<T>::aufzaehler>;          \
    template class AggregatMengeTemplate<T>::Aufzaehler<Verdil::AggregatMengeTempl<T>::const_aufzaehler>;    \
    template struct Verdil::AggregatEinzelstueck<AggregatMengeTemplate<T>>;                                  \
    template struct Verdil::AggregatEinzelstueck<AggregatMengeTemplate<T>::aufzaehler>;                      \
    template struct Verdil::AggregatEinzelstueck<AggregatMengeTemplate<T>::const_aufzaehler>;

#define VERDIL_AGGREGAT_LISTE(T) template class Verdil::Liste<T>;
#define VERDIL_AGGREGAT_MENGE(T) template class Verdil::Menge<T>;

// Everything of one element type, for the areas above aggregate.
#define VERDIL_AGGREGAT_INSTANZEN(T)                                                                         \
    VERDIL_AGGREGAT_LISTENTABELLEN(T)                                                                        \
    VERDIL_AGGREGAT_MENGENTABELLEN(T)                                                                        \
    VERDIL_AGGREGAT_LISTE(T)                                                                                 \
    VERDIL_AGGREGAT_MENGE(T)

// The walking routine of both container kinds, for the element types the load-time
// chains name (VERDIL_AGGREGAT_VORLAGENTYPEN).
#define VERDIL_AGGREGAT_VORLAGEN(T)                                                                          \
    template bool Verdil::TesteAggregatvorlage(bool, Verdil::Liste<T>*, Verdil::Liste<T> const*);            \
    template bool Verdil::TesteAggregatvorlage(bool, Verdil::Menge<T>*, Verdil::Menge<T> const*);
