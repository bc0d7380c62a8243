#pragma once
// The users of an object that a host hands the kernel and that kernel objects
// keep by address for their later work (a channel a converter writes into or
// reads from, a progress watcher, a cancel signal). A user enters before it
// keeps the object and leaves when it lets it go, once per entry; the object's
// end calls the Austragen of every user still entered with the object, and the
// user forgets it there, so that an object the host frees is never used after.
// That Austragen only forgets: it runs under the lock that a user's leaving
// takes too, so that no user goes while it hears of the end.
//
// The entries of all objects stand in one table of the process; an object
// without users goes without looking there. Any thread may enter and leave.

#include <atomic>

namespace Verdil {

class VerdilObjekt;

class Benutzerkreis {
public:
    Benutzerkreis() = default;
    // The users kept the other object: a copy starts without any.
    Benutzerkreis(Benutzerkreis const&) {}
    Benutzerkreis& operator=(Benutzerkreis const&) { return *this; }

    void TrageEin(VerdilObjekt* benutzer) const;
    void TrageAus(VerdilObjekt* benutzer) const;
    // Tells every user that objekt, the object of this circle, goes, and
    // forgets them.
    void Loese(VerdilObjekt* objekt);

    // The user's kept object becomes neu (null allowed): the user enters neu's
    // circle and leaves the old object's. The old object when it changed, else
    // null. T has TrageBenutzerEin and TrageBenutzerAus.
    template <class T>
    static T* Wechsle(T*& gehalten, T* neu, VerdilObjekt* benutzer)
    {
        if (neu == gehalten)
            return nullptr;
        if (neu != nullptr)
            neu->TrageBenutzerEin(benutzer);
        T* const alt = gehalten;
        gehalten = neu;
        if (alt != nullptr)
            alt->TrageBenutzerAus(benutzer);
        return alt;
    }

    // What a user's Austragen does: each kept pointer that points to the
    // object that goes becomes null.
    template <class... T>
    static void Vergiss(VerdilObjekt const* objekt, T*&... gehalten)
    {
        if (objekt != nullptr)
            ((gehalten = static_cast<VerdilObjekt const*>(gehalten) == objekt ? nullptr : gehalten), ...);
    }

private:
    // How many entries the circle has in the table.
    mutable std::atomic<unsigned int> m_nBenutzer{0};
};

} // namespace Verdil
