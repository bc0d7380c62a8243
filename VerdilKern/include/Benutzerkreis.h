#pragma once
// The users of an object that a host hands the kernel and that kernel objects
// keep by address for their later work (a channel a converter writes into or
// reads from, a progress watcher, a cancel signal, a logger). A user enters
// before it keeps the object and leaves when it lets it go, once per entry; the
// object's end calls the Austragen of every user still entered with the object,
// and the user forgets it there, so that an object the host frees is never used
// after. That Austragen only forgets: it runs under the lock that a user's
// leaving takes too, so that no user goes while it hears of the end.
//
// A call that uses such an object while it runs holds it (Halte gives a
// Benutzerhalt) from its start to its return. A Vernichte meanwhile, from a
// callback of the call or from another thread, frees the object for the host at
// once (a second Vernichte finds it deleted), while the call goes on with it:
// whatever the call hands it to (a transfer, a connection, a worker) works
// inside the call and so inside its hold, and what the call itself holds again
// on its way is held. The object goes, and its users hear of it, when the last
// hold ends. A Vernichte while no call holds it destroys it at once.
//
// The entries and holds of all objects stand in one table of the process under
// one lock; any thread may enter, leave and hold.

#include <atomic>
#include <type_traits>
#include <utility>

namespace Verdil {

class VerdilObjekt;
template <class T>
class Benutzerhalt;

class Benutzerkreis {
public:
    // What a Vernichte of the circle's object does.
    enum class Freigabe {
        Jetzt,   // no call holds it: it goes now, and no hold takes it from here
        Spaeter, // a call holds it: freed for the host, it goes at the last hold's end
        Schon    // it was freed or is going already
    };

    Benutzerkreis() = default;
    // The users and holds are the other object's: a copy starts without any.
    Benutzerkreis(Benutzerkreis const&) {}
    Benutzerkreis& operator=(Benutzerkreis const&) { return *this; }

    void TrageEin(VerdilObjekt* benutzer) const;
    void TrageAus(VerdilObjekt* benutzer) const;
    // Tells every user that objekt, the object of this circle, goes, and
    // forgets them; no hold takes the object from here.
    void Loese(VerdilObjekt* objekt);
    // VerdilObjekt::Vernichte of the circle's object asks it.
    Freigabe GibFrei() const;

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

    // A hold on the object that `gehalten` points to (a user's kept pointer, an
    // object the call was given): read under the table's lock, so that an object
    // that goes meanwhile is never held. Empty for null and for an object that
    // is going.
    template <class T>
    static Benutzerhalt<T> Halte(T* const& gehalten)
    {
        return HalteGelesen([&gehalten] { return gehalten; });
    }

    // The same for the object that `lies` answers (a slot of the environment,
    // read as that slot is read), called under the table's lock.
    template <class Lies>
    static auto HalteGelesen(Lies&& lies) -> Benutzerhalt<std::remove_pointer_t<decltype(lies())>>
    {
        using T = std::remove_pointer_t<decltype(lies())>;
        Sperre const sperre;
        T* const objekt = lies();
        // Qualified: an object whose end has begun has its table of virtual
        // operations rewritten, while its circle still stands.
        if (objekt == nullptr || !objekt->T::GibBenutzerkreis()->NimmHalt())
            return Benutzerhalt<T>();
        return Benutzerhalt<T>(objekt);
    }

private:
    template <class T>
    friend class Benutzerhalt;

    // The table's lock for a scope.
    class Sperre {
    public:
        Sperre();
        ~Sperre();
        Sperre(Sperre const&) = delete;
        Sperre& operator=(Sperre const&) = delete;
    };

    // Under the table's lock: one hold more; false for an object that is going.
    bool NimmHalt() const;
    // Ends one hold of objekt, whose circle this is; the last hold of an object
    // freed meanwhile destroys it.
    void GibHalt(VerdilObjekt const* objekt) const noexcept;

    // How many entries the circle has in the table.
    mutable std::atomic<unsigned int> m_nBenutzer{0};
    // Guarded by the table's lock.
    mutable unsigned int m_nHalte = 0;
    mutable bool m_bFreigegeben = false;
    mutable bool m_bGeht = false;
};

// One hold of a running call on a host object (Benutzerkreis::Halte); empty when
// there was no object or it was going. It moves and is never copied.
template <class T>
class Benutzerhalt {
public:
    Benutzerhalt() = default;
    Benutzerhalt(Benutzerhalt&& andere) noexcept : m_pObjekt(std::exchange(andere.m_pObjekt, nullptr)) {}
    Benutzerhalt& operator=(Benutzerhalt&& andere) noexcept
    {
        if (this != &andere) {
            Ende();
            m_pObjekt = std::exchange(andere.m_pObjekt, nullptr);
        }
        return *this;
    }
    Benutzerhalt(Benutzerhalt const&) = delete;
    Benutzerhalt& operator=(Benutzerhalt const&) = delete;
    ~Benutzerhalt() { Ende(); }

    T* get() const { return m_pObjekt; }
    T* operator->() const { return m_pObjekt; }
    explicit operator bool() const { return m_pObjekt != nullptr; }

private:
    friend class Benutzerkreis;
    explicit Benutzerhalt(T* objekt) : m_pObjekt(objekt) {}

    void Ende() noexcept
    {
        if (T* const objekt = std::exchange(m_pObjekt, nullptr))
            objekt->T::GibBenutzerkreis()->GibHalt(objekt);
    }

    T* m_pObjekt = nullptr;
};

} // namespace Verdil
