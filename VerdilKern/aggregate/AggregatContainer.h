#pragma once
// The container registry: the one owner of the table singletons, one per element
// type, container kind and table kind. Each singleton is a constant-initialised
// static (AggregatEinzelstueck, it has no state, only its dispatch pointer), so it
// exists before any code of the kernel runs, is never destroyed and serves callers
// from static initialisers and exit handlers alike; the accessor chain takes no
// lock. The kernel's load initialiser runs InitialisiereAlle once.
//
// Each element type's tables are built in the area of its type
// (AggregatInstanzen.h); the registry itself needs only their names.

#include "AggregatListeTemplate.h"
#include "AggregatMengeTemplate.h"
#include "Sync.h"
#include "VerdilRoot.h"
#include "aggregate/AggregatListeOperationen.h"
#include "aggregate/AggregatMengeOperationen.h"

// The definition of every singleton: the kernel's own element types instantiate it
// once each; any other table class gets its own where it is used.
template <class Tabelle>
constinit Tabelle Verdil::AggregatEinzelstueck<Tabelle>::s_Objekt{};

// The tables of the kernel's element types and their singletons are built once,
// each in the area of its element type (AggregatInstanzen.h). Only the kernel's
// units see the definitions, so only they need to be told.
#define VERDIL_AGGREGAT_TABELLEN_EXTERN(T)                                                                   \
    extern template class AggregatListeTemplate<T>;                                                          \
    extern template class AggregatMengeTemplate<T>;                                                          \
    extern template struct Verdil::AggregatEinzelstueck<AggregatListeTemplate<T>>;                           \
    extern template struct Verdil::AggregatEinzelstueck<AggregatListeTemplate<T>::aufzaehler>;               \
    extern template struct Verdil::AggregatEinzelstueck<AggregatListeTemplate<T>::const_aufzaehler>;         \
    extern template struct Verdil::AggregatEinzelstueck<AggregatMengeTemplate<T>>;                           \
    extern template struct Verdil::AggregatEinzelstueck<AggregatMengeTemplate<T>::aufzaehler>;               \
    extern template struct Verdil::AggregatEinzelstueck<AggregatMengeTemplate<T>::const_aufzaehler>;
VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_TABELLEN_EXTERN)
#undef VERDIL_AGGREGAT_TABELLEN_EXTERN

class AggregatContainer : public Verdil::VerdilRoot {
public:
    // The registry; made on the first call, destroyed at process exit (the getters
    // do not need it alive). Inline, since the load initialiser and the tests reach
    // it from their own units.
    static AggregatContainer* Objekt()
    {
        static AggregatContainer s_Registry;
        return &s_Registry;
    }

    // Requests every table singleton of every element type, once, under the
    // registry's critical section. Always true.
    bool InitialisiereAlle();

    // The singletons, the same objects the accessors hand out; the tag only
    // selects the element type.
    template <class T>
    static AggregatListeTemplate<T>* GibListenTabelle(T*)
    {
        return &Verdil::AggregatEinzelstueck<AggregatListeTemplate<T>>::s_Objekt;
    }
    template <class T>
    static typename AggregatListeTemplate<T>::aufzaehler* GibListenAufzaehlerTabelle(T*)
    {
        return &Verdil::AggregatEinzelstueck<typename AggregatListeTemplate<T>::aufzaehler>::s_Objekt;
    }
    template <class T>
    static typename AggregatListeTemplate<T>::const_aufzaehler* GibListenConstAufzaehlerTabelle(T*)
    {
        return &Verdil::AggregatEinzelstueck<typename AggregatListeTemplate<T>::const_aufzaehler>::s_Objekt;
    }
    template <class T>
    static AggregatMengeTemplate<T>* GibMengenTabelle(T*)
    {
        return &Verdil::AggregatEinzelstueck<AggregatMengeTemplate<T>>::s_Objekt;
    }
    template <class T>
    static typename AggregatMengeTemplate<T>::aufzaehler* GibMengenAufzaehlerTabelle(T*)
    {
        return &Verdil::AggregatEinzelstueck<typename AggregatMengeTemplate<T>::aufzaehler>::s_Objekt;
    }
    template <class T>
    static typename AggregatMengeTemplate<T>::const_aufzaehler* GibMengenConstAufzaehlerTabelle(T*)
    {
        return &Verdil::AggregatEinzelstueck<typename AggregatMengeTemplate<T>::const_aufzaehler>::s_Objekt;
    }

    AggregatContainer();
    virtual ~AggregatContainer();

private:
    bool m_bInitAusstehend;
    Sync::CriticalRegion m_Region;
};

// The step of the kernel's load initialiser: InitialisiereAlle on the registry,
// its result kept in a flag of the registry's unit. Idempotent, throws nothing.
void StarteAggregatContainer();
