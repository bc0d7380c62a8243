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

#include "AggregatMengeTemplate.h"
#include "AggregatPosition.h"

#include <utility>

namespace Verdil {

// The kernel reads the container behind a value in place (aggregate/AggregatKern.h).
struct AggregatKern;

template <class T>
class Menge {
    friend struct AggregatKern;
    using Tabelle = AggregatMengeTempl<T>;
    using Aufzaehler = AggregatAufzaehler<Tabelle, ::AggregatMengeTemplate<T>, false>;
    using ConstAufzaehler = AggregatAufzaehler<Tabelle, ::AggregatMengeTemplate<T>, true>;
    using Kern = typename Tabelle::Kern;
    using KernIterator = typename Tabelle::KernIterator;

public:
    class const_iterator;

    class iterator : public AggregatPosition<iterator, Aufzaehler, KernIterator, T const*, T> {
        using Basis = AggregatPosition<iterator, Aufzaehler, KernIterator, T const*, T>;
        friend class Menge;
        friend class const_iterator;

    public:
        iterator() = default;
        // Takes over a position that the set table returned (null: unset).
        explicit iterator(KernIterator* handle) : Basis(handle) {}

        bool operator==(iterator const& andere) const { return this->Gleich(andere.m_pHandle); }
        bool operator!=(iterator const& andere) const { return !this->Gleich(andere.m_pHandle); }
    };

    class const_iterator
        : public AggregatPosition<const_iterator, ConstAufzaehler, KernIterator, T const*, T> {
        using Basis = AggregatPosition<const_iterator, ConstAufzaehler, KernIterator, T const*, T>;
        friend class Menge;

    public:
        const_iterator() = default;
        // A position of its own at the iterator's position.
        const_iterator(iterator const& andere) : Basis(Tabelle::getCI()->assign(andere.m_pHandle)) {}
        const_iterator& operator=(iterator const& andere)
        {
            if (andere.m_pHandle != this->m_pHandle)
                this->Setze(Tabelle::getCI()->assign(andere.m_pHandle));
            return *this;
        }

        bool operator==(const_iterator const& andere) const { return this->Gleich(andere.m_pHandle); }
        bool operator==(iterator const& andere) const { return this->Gleich(andere.m_pHandle); }
        bool operator!=(const_iterator const& andere) const { return !this->Gleich(andere.m_pHandle); }
        bool operator!=(iterator const& andere) const { return !this->Gleich(andere.m_pHandle); }

    private:
        // Takes over a position that the set table returned (null: unset): a
        // set has one kind of position, so the const iterator needs no copy.
        explicit const_iterator(KernIterator* handle) : Basis(handle) {}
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
    // Exchanges the kernel sets: the content changes hands without a copy.
    void swap(Menge& andere) noexcept
    { std::swap(m_pMenge, andere.m_pMenge); }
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
        std::pair<iterator, bool> antwort; // takes the position over, without a copy
        antwort.first.m_pHandle = ergebnis.first;
        antwort.second = ergebnis.second;
        return antwort;
    }
    // As insert, without a position (which costs an allocation): true when
    // the value was inserted.
    bool FuegeHinzu(T const& wert) { return Tabelle::get()->add(*m_pMenge, wert); }
    // The position is only a hint and is not read.
    iterator insert(iterator const&, T const& wert)
    {
        return iterator(Tabelle::get()->insert(*m_pMenge, wert).first);
    }
    iterator insert(const_iterator const&, T const& wert)
    {
        return iterator(Tabelle::get()->insert(*m_pMenge, wert).first);
    }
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
