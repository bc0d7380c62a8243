#pragma once
// Base of the writers that store a dataset in an SQL database (the only one is
// SpatialiteAusgabeKonverter): what a host hands a writer before it writes, a
// progress watcher, a cancel signal and an output for the SQL protocol, none
// of them owned, and the creation of a profile's tables without data.

#include "AusgabeKonverter.h"

namespace Verdil {

class Abbruchsignal;
class Ausgabe;
class Fortschrittswaechter;
class Profil;

class SQLAusgabeKonverter : public AusgabeKonverter {
public:
    // Each stores the pointer (null allowed); the writer never destroys what it
    // points to, and forgets one that goes. Without a watcher or signal of its
    // own, Entlade uses the ones registered with the environment;
    // SchreibeTabellen uses none.
    virtual void SetzeFortschrittswaechter(Fortschrittswaechter* waechter);
    virtual void SetzeAbbruchsignal(Abbruchsignal* abbruch);
    // The channel that receives every statement the writer runs; a channel
    // that goes is forgotten (by the writer and the connections it reached),
    // and the writes after it have no protocol.
    virtual void SetzeProtokoll(Ausgabe* protokoll);
    // Creates the tables of the profile's object types without writing data.
    virtual void SchreibeTabellen(Profil* profil) = 0;

protected:
    SQLAusgabeKonverter();
    ~SQLAusgabeKonverter() override;
    // The watcher, the signal or the protocol channel goes: it is forgotten.
    void Austragen(VerdilObjekt* objekt) override;

    Fortschrittswaechter* m_pFortschritt = nullptr;
    Abbruchsignal* m_pAbbruch = nullptr;
    Ausgabe* m_pProtokoll = nullptr;
};

} // namespace Verdil
