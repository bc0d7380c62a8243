#pragma once
// The objects a worker thread makes while it fills one member of a document:
// the points, positions and segments of its geometry. No other thread can
// reach them until the member is done or one of them is entered under an
// identifier, so their values are written without the process-wide value
// section, which otherwise serialises every write of every worker.
//
// An object counts as the thread's own from its making in the scope and its
// entry into the dataset the scope names (Fachobjekt::Erzeuge, or
// Datenbestand::Verschiebe after it) until the scope ends, it is published
// (Veroeffentliche: it got a name, or was entered in a table others look
// objects up in) or it is destroyed. The dataset's lookup by identifier does not hand out another
// thread's own objects. Used on the loading thread's workers only; a thread without a
// scope owns nothing and pays one atomic load per check.

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class AnyWert;
class Datenbestand;
class Fachobjekt;

class Eigenbereich {
public:
    // Opens the scope on this thread for objects made into bestand. A scope
    // opened while one is open on the thread takes nothing over.
    explicit Eigenbereich(Datenbestand const* bestand);
    // Publishes every object still owned.
    ~Eigenbereich();
    Eigenbereich(Eigenbereich const&) = delete;
    Eigenbereich& operator=(Eigenbereich const&) = delete;

    // An object made on this thread while its scope is open (Erzeuge).
    static void Neu(Fachobjekt const* objekt);
    // The object now lies in bestand (made or moved there): one made in the
    // scope becomes the thread's own when bestand is the scope's dataset;
    // moved elsewhere, it is published.
    static void Aufnehmen(Fachobjekt const* objekt, Datenbestand const* bestand);
    // From now on other threads may reach the object (it got a name or was
    // entered in a table of identifiers), for good: a later move into the
    // scope's dataset does not make it the thread's own again.
    static void Veroeffentliche(Fachobjekt const* objekt);
    // The object goes away (its destructor).
    static void Vergiss(Fachobjekt const* objekt);
    // Owned by another thread: not to be handed out by a lookup.
    static bool IstFremdes(Fachobjekt const* objekt);
    // The value section a write of wert into objekt must hold: null when the
    // object and every object the value refers to are this thread's own.
    static Sync::CriticalRegion* Wertsperre(Fachobjekt const* objekt, AnyWert const& wert);

private:
    Datenbestand const* m_pBestand;
    bool m_bAktiv;
};

} // namespace Verdil
