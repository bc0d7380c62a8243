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

#include "AggregatListeTemplate.h"
#include "AggregatPosition.h"

#include <utility>

namespace Verdil {

// The kernel reads the container behind a value in place (aggregate/AggregatKern.h).
struct AggregatKern;

template <class T>
class Liste {
    friend struct AggregatKern;
    using Tabelle = AggregatListeTempl<T>;
    using Aufzaehler = AggregatAufzaehler<Tabelle, ::AggregatListeTemplate<T>, false>;
    using ConstAufzaehler = AggregatAufzaehler<Tabelle, ::AggregatListeTemplate<T>, true>;
    using Kern = typename Tabelle::Kern;
    using KernIterator = typename Tabelle::KernIterator;
    using KernConstIterator = typename Tabelle::KernConstIterator;

public:
    class const_iterator;

    class iterator : public AggregatPosition<iterator, Aufzaehler, KernIterator, T*, T> {
        using Basis = AggregatPosition<iterator, Aufzaehler, KernIterator, T*, T>;
        friend class Liste;
        friend class const_iterator;

    public:
        iterator() = default;
        // Takes over a position that the list table returned (null: unset).
        explicit iterator(KernIterator* handle) : Basis(handle) {}

        bool operator==(iterator const& andere) const { return this->Gleich(andere.m_pHandle); }
        bool operator!=(iterator const& andere) const { return !this->Gleich(andere.m_pHandle); }
    };

    class const_iterator
        : public AggregatPosition<const_iterator, ConstAufzaehler, KernConstIterator, T const*, T> {
        using Basis = AggregatPosition<const_iterator, ConstAufzaehler, KernConstIterator, T const*, T>;

    public:
        const_iterator() = default;
        // Both take their own copy of a position that the list table returned and
        // give the one handed in back (null: unset).
        explicit const_iterator(KernConstIterator* handle) : Basis(EigeneKopie(handle)) {}
        explicit const_iterator(KernIterator* handle) : Basis(EigeneKopie(handle)) {}
        // A const position of its own at the iterator's position.
        const_iterator(iterator const& andere) : Basis(Tabelle::getCI()->assign(andere.m_pHandle)) {}
        const_iterator& operator=(iterator const& andere)
        {
            if (static_cast<void const*>(andere.m_pHandle) != static_cast<void const*>(this->m_pHandle))
                this->Setze(Tabelle::getCI()->assign(andere.m_pHandle));
            return *this;
        }

        bool operator==(const_iterator const& andere) const { return this->Gleich(andere.m_pHandle); }
        bool operator==(iterator const& andere) const { return this->Gleich(andere.m_pHandle); }
        bool operator!=(const_iterator const& andere) const { return !this->Gleich(andere.m_pHandle); }
        bool operator!=(iterator const& andere) const { return !this->Gleich(andere.m_pHandle); }

    private:
        // The handed-in position is given back even when its copy fails.
        template <class H>
        static KernConstIterator* EigeneKopie(H* handle)
        {
            auto* tabelle = Tabelle::getCI();
            KernConstIterator* kopie;
            try {
                kopie = tabelle->assign(handle);
            } catch (...) {
                tabelle->dispose(handle);
                throw;
            }
            tabelle->dispose(handle);
            return kopie;
        }
    };

    Liste() : m_pListe(Tabelle::get()->create(static_cast<T*>(nullptr))) {}
    // `anzahl` default values: 0, false, null, an empty Text.
    explicit Liste(unsigned int anzahl) : m_pListe(Tabelle::get()->create(static_cast<T*>(nullptr), anzahl))
    {
    }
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
    // Exchanges the kernel lists: the content changes hands without a copy.
    void swap(Liste& andere) noexcept
    { std::swap(m_pListe, andere.m_pListe); }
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
