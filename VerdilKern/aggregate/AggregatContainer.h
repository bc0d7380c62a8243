#pragma once
// The container registry: the one owner of the table singletons, one per element
// type, container kind and table kind. Each singleton is a constant-initialised
// function-local static of its getter (it has no state, only its dispatch
// pointer), so it exists before any code of the kernel runs, is never destroyed and
// serves callers from static initialisers and exit handlers alike; the accessor
// chain takes no lock. The kernel's load initialiser runs InitialisiereAlle once.

#include "Sync.h"
#include "VerdilRoot.h"
#include "aggregate/AggregatListeTemplate.h"
#include "aggregate/AggregatMengeTemplate.h"

class AggregatContainer : public Verdil::VerdilRoot {
public:
    // The registry; made on the first call, destroyed at process exit (the getters
    // do not need it alive). Inline, since every table call passes here.
    static AggregatContainer* Objekt()
    {
        static AggregatContainer s_Registry;
        return &s_Registry;
    }

    // Requests every table singleton of every element type, once, under the
    // registry's critical section. Always true.
    bool InitialisiereAlle();

    // The singletons; the tag only selects the element type.
    template <class T>
    static AggregatListeTemplate<T>* GibListenTabelle(T*)
    {
        return Einzelstueck<AggregatListeTemplate<T>>();
    }
    template <class T>
    static typename AggregatListeTemplate<T>::aufzaehler* GibListenAufzaehlerTabelle(T*)
    {
        return Einzelstueck<typename AggregatListeTemplate<T>::aufzaehler>();
    }
    template <class T>
    static typename AggregatListeTemplate<T>::const_aufzaehler* GibListenConstAufzaehlerTabelle(T*)
    {
        return Einzelstueck<typename AggregatListeTemplate<T>::const_aufzaehler>();
    }
    template <class T>
    static AggregatMengeTemplate<T>* GibMengenTabelle(T*)
    {
        return Einzelstueck<AggregatMengeTemplate<T>>();
    }
    template <class T>
    static typename AggregatMengeTemplate<T>::aufzaehler* GibMengenAufzaehlerTabelle(T*)
    {
        return Einzelstueck<typename AggregatMengeTemplate<T>::aufzaehler>();
    }
    template <class T>
    static typename AggregatMengeTemplate<T>::const_aufzaehler* GibMengenConstAufzaehlerTabelle(T*)
    {
        return Einzelstueck<typename AggregatMengeTemplate<T>::const_aufzaehler>();
    }

    AggregatContainer();
    virtual ~AggregatContainer();

private:
    // The one object of a table class: constant-initialised, so it exists from load
    // on without a guard, and never destroyed.
    template <class Tabelle>
    static Tabelle* Einzelstueck()
    {
        static constinit Tabelle s_Tabelle;
        return &s_Tabelle;
    }

    bool m_bInitAusstehend;
    Sync::CriticalRegion m_Region;
};

// The step of the kernel's load initialiser: InitialisiereAlle on the registry,
// its result kept in a flag of the registry's unit. Idempotent, throws nothing.
void StarteAggregatContainer();

// The accessors of the client-visible table interfaces: typed ones (exported, the
// facades' way in) over untyped ones over the registry.
template <class T>
inline void* Verdil::AggregatListe::get(T* tag)
{
    return static_cast<AggregatListeTempl<T>*>(AggregatContainer::Objekt()->GibListenTabelle(tag));
}
template <class T>
inline void* Verdil::AggregatListe::getI(T* tag)
{
    return static_cast<typename AggregatListeTempl<T>::aufzaehler*>(AggregatContainer::Objekt()->GibListenAufzaehlerTabelle(tag));
}
template <class T>
inline void* Verdil::AggregatListe::getCI(T* tag)
{
    return static_cast<typename AggregatListeTempl<T>::const_aufzaehler*>(AggregatContainer::Objekt()->GibListenConstAufzaehlerTabelle(tag));
}
template <class T>
inline void* Verdil::AggregatMenge::get(T* tag)
{
    return static_cast<AggregatMengeTempl<T>*>(AggregatContainer::Objekt()->GibMengenTabelle(tag));
}
template <class T>
inline void* Verdil::AggregatMenge::getI(T* tag)
{
    return static_cast<typename AggregatMengeTempl<T>::aufzaehler*>(AggregatContainer::Objekt()->GibMengenAufzaehlerTabelle(tag));
}
template <class T>
inline void* Verdil::AggregatMenge::getCI(T* tag)
{
    return static_cast<typename AggregatMengeTempl<T>::const_aufzaehler*>(AggregatContainer::Objekt()->GibMengenConstAufzaehlerTabelle(tag));
}

template <class T>
Verdil::AggregatListeTempl<T>* Verdil::AggregatListeTempl<T>::get()
{
    return static_cast<AggregatListeTempl*>(AggregatListe::get(static_cast<T*>(nullptr)));
}
template <class T>
typename Verdil::AggregatListeTempl<T>::aufzaehler* Verdil::AggregatListeTempl<T>::getI()
{
    return static_cast<aufzaehler*>(AggregatListe::getI(static_cast<T*>(nullptr)));
}
template <class T>
typename Verdil::AggregatListeTempl<T>::const_aufzaehler* Verdil::AggregatListeTempl<T>::getCI()
{
    return static_cast<const_aufzaehler*>(AggregatListe::getCI(static_cast<T*>(nullptr)));
}
template <class T>
Verdil::AggregatMengeTempl<T>* Verdil::AggregatMengeTempl<T>::get()
{
    return static_cast<AggregatMengeTempl*>(AggregatMenge::get(static_cast<T*>(nullptr)));
}
template <class T>
typename Verdil::AggregatMengeTempl<T>::aufzaehler* Verdil::AggregatMengeTempl<T>::getI()
{
    return static_cast<aufzaehler*>(AggregatMenge::getI(static_cast<T*>(nullptr)));
}
template <class T>
typename Verdil::AggregatMengeTempl<T>::const_aufzaehler* Verdil::AggregatMengeTempl<T>::getCI()
{
    return static_cast<const_aufzaehler*>(AggregatMenge::getCI(static_cast<T*>(nullptr)));
}
