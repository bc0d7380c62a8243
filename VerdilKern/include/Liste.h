#pragma once
// Liste<T>: the ordered list of values in which the system hands lists around. A
// value class one pointer wide: it owns one kernel list (a copy owns a copy) and
// does every operation through the list table of T, fetched anew for each call, so
// a list made in one module can be filled, walked and freed in another without any
// module touching another's heap. Pointer elements are held as pointers; the
// objects they point to belong to neither the list nor its copies.
//
// Iterators own one kernel position each (a copy owns a copy); reading or stepping
// an iterator that holds none throws AusnahmeBehaelter "Iterator ist unbelegt."
// Positions follow the standard list: they survive changes to other elements.

#include "AggregatListeTempl.h"

namespace Verdil {

template <class T>
class Liste {
    using Tabelle = AggregatListeTempl<T>;
    using Kern = typename Tabelle::Kern;
    using KernIterator = typename Tabelle::KernIterator;
    using KernConstIterator = typename Tabelle::KernConstIterator;

public:
    class const_iterator;

    class iterator {
        friend class Liste;
        friend class const_iterator;

    public:
        iterator() : m_pHandle(nullptr) {}
        // Takes over a position that the list table returned (null: unset).
        explicit iterator(KernIterator* handle) : m_pHandle(handle) {}
        iterator(iterator const& andere) : m_pHandle(Tabelle::getI()->assign(andere.m_pHandle)) {}
        ~iterator()
        {
            if (m_pHandle)
                Tabelle::getI()->dispose(m_pHandle);
        }
        // The copy is made before the old position is given back, so a failed copy
        // leaves the iterator as it was.
        iterator& operator=(iterator const& andere)
        {
            if (andere.m_pHandle != m_pHandle) {
                KernIterator* neu = Tabelle::getI()->assign(andere.m_pHandle);
                Tabelle::getI()->dispose(m_pHandle);
                m_pHandle = neu;
            }
            return *this;
        }

        bool operator==(iterator const& andere) const { return Tabelle::getI()->equal(m_pHandle, andere.m_pHandle); }
        bool operator!=(iterator const& andere) const { return !Tabelle::getI()->equal(m_pHandle, andere.m_pHandle); }

        // The stored element; writing through it changes the list.
        T* operator->() const
        {
            Pruefe();
            return Tabelle::getI()->element(m_pHandle);
        }
        // A copy of the element.
        T operator*() const
        {
            Pruefe();
            return Tabelle::getI()->element(*m_pHandle);
        }
        iterator& operator++()
        {
            Pruefe();
            Tabelle::getI()->preIncrement(m_pHandle);
            return *this;
        }
        iterator operator++(int)
        {
            Pruefe();
            iterator alt(*this);
            Tabelle::getI()->postIncrement(m_pHandle);
            return alt;
        }
        iterator& operator--()
        {
            Pruefe();
            Tabelle::getI()->preDecrement(m_pHandle);
            return *this;
        }
        iterator operator--(int)
        {
            Pruefe();
            iterator alt(*this);
            Tabelle::getI()->postDecrement(m_pHandle);
            return alt;
        }

    private:
        void Pruefe() const
        {
            if (!m_pHandle)
                WerfeIteratorUnbelegt();
        }

        KernIterator* m_pHandle;
    };

    class const_iterator {
        friend class Liste;

    public:
        const_iterator() : m_pHandle(nullptr) {}
        // Both take their own copy of a position that the list table returned and
        // give the one handed in back (null: unset).
        explicit const_iterator(KernConstIterator* handle) : m_pHandle(Tabelle::getCI()->assign(handle))
        {
            Tabelle::getCI()->dispose(handle);
        }
        explicit const_iterator(KernIterator* handle) : m_pHandle(Tabelle::getCI()->assign(handle))
        {
            Tabelle::getCI()->dispose(handle);
        }
        const_iterator(const_iterator const& andere) : m_pHandle(Tabelle::getCI()->assign(andere.m_pHandle)) {}
        const_iterator(iterator const& andere) : m_pHandle(Tabelle::getCI()->assign(andere.m_pHandle)) {}
        ~const_iterator()
        {
            if (m_pHandle)
                Tabelle::getCI()->dispose(m_pHandle);
        }
        const_iterator& operator=(const_iterator const& andere)
        {
            if (andere.m_pHandle != m_pHandle)
                Setze(Tabelle::getCI()->assign(andere.m_pHandle));
            return *this;
        }
        const_iterator& operator=(iterator const& andere)
        {
            if (static_cast<void const*>(andere.m_pHandle) != static_cast<void const*>(m_pHandle))
                Setze(Tabelle::getCI()->assign(andere.m_pHandle));
            return *this;
        }

        bool operator==(const_iterator const& andere) const { return Tabelle::getCI()->equal(m_pHandle, andere.m_pHandle); }
        bool operator==(iterator const& andere) const { return Tabelle::getCI()->equal(m_pHandle, andere.m_pHandle); }
        bool operator!=(const_iterator const& andere) const { return !Tabelle::getCI()->equal(m_pHandle, andere.m_pHandle); }
        bool operator!=(iterator const& andere) const { return !Tabelle::getCI()->equal(m_pHandle, andere.m_pHandle); }

        T const* operator->() const
        {
            Pruefe();
            return Tabelle::getCI()->element(m_pHandle);
        }
        T operator*() const
        {
            Pruefe();
            return Tabelle::getCI()->element(*m_pHandle);
        }
        const_iterator& operator++()
        {
            Pruefe();
            Tabelle::getCI()->preIncrement(m_pHandle);
            return *this;
        }
        const_iterator operator++(int)
        {
            Pruefe();
            const_iterator alt(*this);
            Tabelle::getCI()->postIncrement(m_pHandle);
            return alt;
        }
        const_iterator& operator--()
        {
            Pruefe();
            Tabelle::getCI()->preDecrement(m_pHandle);
            return *this;
        }
        const_iterator operator--(int)
        {
            Pruefe();
            const_iterator alt(*this);
            Tabelle::getCI()->postDecrement(m_pHandle);
            return alt;
        }

    private:
        void Pruefe() const
        {
            if (!m_pHandle)
                WerfeIteratorUnbelegt();
        }
        // Takes the new position, then gives the old one back.
        void Setze(KernConstIterator* neu)
        {
            Tabelle::getCI()->dispose(m_pHandle);
            m_pHandle = neu;
        }

        KernConstIterator* m_pHandle;
    };

    Liste() : m_pListe(Tabelle::get()->create(static_cast<T*>(nullptr))) {}
    // `anzahl` default values: 0, false, null, an empty Text.
    explicit Liste(unsigned int anzahl) : m_pListe(Tabelle::get()->create(static_cast<T*>(nullptr), anzahl)) {}
    Liste(Liste const& andere) : m_pListe(Tabelle::get()->assign(andere.m_pListe)) {}
    ~Liste() { cleanup(); }
    // The copy is made before the old list is given back, so a failed copy leaves
    // the list as it was.
    Liste& operator=(Liste const& andere)
    {
        if (andere.m_pListe != m_pListe) {
            Kern* neu = Tabelle::get()->assign(andere.m_pListe);
            cleanup();
            m_pListe = neu;
        }
        return *this;
    }
    // Gives the kernel list back early (an owner that keeps the list in raw
    // storage); afterwards only destruction, cleanup and assignment are sound.
    void cleanup()
    {
        if (m_pListe) {
            Tabelle::get()->dispose(m_pListe);
            m_pListe = nullptr;
        }
    }

    // Same length and equal elements in order, by the element type's `==`.
    bool operator==(Liste const& andere) const { return Tabelle::get()->equal(*m_pListe, *andere.m_pListe); }
    bool operator!=(Liste const& andere) const { return !Tabelle::get()->equal(*m_pListe, *andere.m_pListe); }

    iterator begin() { return iterator(Tabelle::get()->begin(*m_pListe)); }
    const_iterator begin() const { return const_iterator(Tabelle::get()->begin(*m_pListe)); }
    iterator end() { return iterator(Tabelle::get()->end(*m_pListe)); }
    const_iterator end() const { return const_iterator(Tabelle::get()->end(*m_pListe)); }

    // The stored first and last elements; an empty list throws EndeErreicht.
    T& front() { return Tabelle::get()->front(*m_pListe); }
    T const& front() const { return Tabelle::get()->front(*m_pListe); }
    T& back() { return Tabelle::get()->back(*m_pListe); }
    T const& back() const { return Tabelle::get()->back(*m_pListe); }

    void push_back(T const& wert) { Tabelle::get()->push_back(*m_pListe, wert); }
    void push_front(T const& wert) { Tabelle::get()->push_front(*m_pListe, wert); }
    // Popping an empty list changes nothing.
    void pop_back() { Tabelle::get()->pop_back(*m_pListe); }
    void pop_front() { Tabelle::get()->pop_front(*m_pListe); }

    // Inserts a copy before the position; the result stands on the new element.
    iterator insert(iterator const& position, T const& wert)
    {
        position.Pruefe();
        return iterator(Tabelle::get()->insert(*m_pListe, *position.m_pHandle, wert));
    }
    // The result stands on the element that followed; the position now stands on
    // no element. At the end position nothing is removed.
    iterator erase(iterator const& position)
    {
        position.Pruefe();
        return iterator(Tabelle::get()->erase(*m_pListe, *position.m_pHandle));
    }
    // Removes every element equal to the value by the element type's `==`.
    void remove(T const& wert) { Tabelle::get()->remove(*m_pListe, wert); }
    void clear() { Tabelle::get()->clear(*m_pListe); }
    bool empty() const { return Tabelle::get()->empty(*m_pListe); }
    unsigned int size() const { return Tabelle::get()->size(*m_pListe); }

    // The first position from `first` up to `last` whose element equals the value
    // by Aggregat::equal (floating-point values within the precision bound), or
    // `last`. Walks the range only; the list itself is not used.
    const_iterator find(const_iterator first, const_iterator const& last, T const& wert) const
    {
        while (first != last) {
            if (AggregatVergleich<T>::equal(*first, wert))
                break;
            ++first;
        }
        return first;
    }
    iterator find(iterator first, iterator const& last, T const& wert)
    {
        while (first != last) {
            if (AggregatVergleich<T>::equal(*first, wert))
                break;
            ++first;
        }
        return first;
    }

private:
    Kern* m_pListe;
};

#define VERDIL_AGGREGAT_LISTE_EXTERN(T) extern template class Liste<T>;
VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_LISTE_EXTERN)
#undef VERDIL_AGGREGAT_LISTE_EXTERN

} // namespace Verdil
