#pragma once
// Menge<T>: the ordered set of unique values in which the system hands sets
// around. A value class one pointer wide: it owns one kernel set (a copy owns a
// copy) and does every operation through the set table of T, fetched anew for each
// call. Order and uniqueness are the comparator's (valcmp<T>, Aggregat.h):
// floating-point values within the precision bound count as one, kernel objects
// are ordered by object number. Pointer elements are held as pointers only.
//
// Both iterator kinds give read access only and own one kernel position each;
// reading or stepping one that holds none throws AusnahmeBehaelter "Iterator ist
// unbelegt.", reading it at the end or stepping it beyond either end throws.

#include "AggregatMengeTempl.h"

#include <utility>

namespace Verdil {

template <class T>
class Menge {
    using Tabelle = AggregatMengeTempl<T>;
    using Kern = typename Tabelle::Kern;
    using KernIterator = typename Tabelle::KernIterator;

public:
    class const_iterator;

    class iterator {
        friend class Menge;
        friend class const_iterator;

    public:
        iterator() : m_pHandle(nullptr) {}
        // Takes over a position that the set table returned (null: unset).
        explicit iterator(KernIterator* handle) : m_pHandle(handle) {}
        iterator(iterator const& andere) : m_pHandle(Tabelle::getI()->assign(andere.m_pHandle)) {}
        ~iterator()
        {
            if (m_pHandle)
                Tabelle::getI()->dispose(m_pHandle);
        }
        // The copy is made before the old position is given back.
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

        T const* operator->() const
        {
            Pruefe();
            return Tabelle::getI()->element(m_pHandle);
        }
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
        friend class Menge;

    public:
        const_iterator() : m_pHandle(nullptr) {}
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
            if (andere.m_pHandle != m_pHandle)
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
        // Takes its own copy of a position that the set table returned and gives
        // the one handed in back (null: unset).
        explicit const_iterator(KernIterator* handle) : m_pHandle(Tabelle::getCI()->assign(handle))
        {
            Tabelle::getCI()->dispose(handle);
        }
        void Pruefe() const
        {
            if (!m_pHandle)
                WerfeIteratorUnbelegt();
        }
        // Takes the new position, then gives the old one back.
        void Setze(KernIterator* neu)
        {
            Tabelle::getCI()->dispose(m_pHandle);
            m_pHandle = neu;
        }

        KernIterator* m_pHandle;
    };

    Menge() : m_pMenge(Tabelle::get()->create(static_cast<T*>(nullptr))) {}
    Menge(Menge const& andere) : m_pMenge(Tabelle::get()->assign(andere.m_pMenge)) {}
    ~Menge() { cleanup(); }
    // The copy is made before the old set is given back, so a failed copy leaves
    // the set as it was.
    Menge& operator=(Menge const& andere)
    {
        if (andere.m_pMenge != m_pMenge) {
            Kern* neu = Tabelle::get()->assign(andere.m_pMenge);
            cleanup();
            m_pMenge = neu;
        }
        return *this;
    }
    // Gives the kernel set back; afterwards only destruction, cleanup and
    // assignment are sound.
    void cleanup()
    {
        if (m_pMenge) {
            Tabelle::get()->dispose(m_pMenge);
            m_pMenge = nullptr;
        }
    }

    iterator begin() { return iterator(Tabelle::get()->begin(*m_pMenge)); }
    const_iterator begin() const { return const_iterator(Tabelle::get()->begin(*m_pMenge)); }
    iterator end() { return iterator(Tabelle::get()->end(*m_pMenge)); }
    const_iterator end() const { return const_iterator(Tabelle::get()->end(*m_pMenge)); }
    // At the element equivalent to the value, or at the end.
    iterator find(T const& wert) { return iterator(Tabelle::get()->find(*m_pMenge, wert)); }
    const_iterator find(T const& wert) const { return const_iterator(Tabelle::get()->find(*m_pMenge, wert)); }

    // Inserts a copy unless an equivalent element is present (which then stays);
    // the position stands on the element with that value, the flag tells whether
    // the value was inserted.
    std::pair<iterator, bool> insert(T const& wert)
    {
        std::pair<KernIterator*, bool> ergebnis = Tabelle::get()->insert(*m_pMenge, wert);
        std::pair<iterator, bool> antwort;   // takes the position over, without a copy
        antwort.first.m_pHandle = ergebnis.first;
        antwort.second = ergebnis.second;
        return antwort;
    }
    // The position is only a hint and is not read.
    iterator insert(iterator const&, T const& wert) { return iterator(Tabelle::get()->insert(*m_pMenge, wert).first); }
    iterator insert(const_iterator const&, T const& wert) { return iterator(Tabelle::get()->insert(*m_pMenge, wert).first); }
    // Inserts the elements from `first` up to `last`, stepping `first` in place.
    void insert(const_iterator& first, const_iterator& last) { FuegeEin(first, last); }
    void insert(iterator& first, iterator& last) { FuegeEin(first, last); }

    // The result stands on the element after the erased one. The end position
    // throws std::out_of_range, a position of another set FehlerEntfernen.
    iterator erase(iterator const& position)
    {
        position.Pruefe();
        return iterator(Tabelle::get()->erase(*m_pMenge, *position.m_pHandle));
    }
    // Number removed, 0 or 1.
    unsigned int erase(T wert) { return Tabelle::get()->erase(*m_pMenge, wert); }
    void clear() { Tabelle::get()->clear(*m_pMenge); }
    bool empty() const { return Tabelle::get()->empty(*m_pMenge); }
    unsigned int size() const { return Tabelle::get()->size(*m_pMenge); }

private:
    template <class I>
    void FuegeEin(I& first, I const& last)
    {
        while (first != last) {
            Tabelle::getI()->dispose(Tabelle::get()->insert(*m_pMenge, *first).first);
            ++first;
        }
    }

    Kern* m_pMenge;
};

#define VERDIL_AGGREGAT_MENGE_EXTERN(T) extern template class Menge<T>;
VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_MENGE_EXTERN)
#undef VERDIL_AGGREGAT_MENGE_EXTERN

} // namespace Verdil
