#pragma once
// The concrete value iterator over a copy of a property value, one class per
// element type T and container kind C (Liste<E> for lists; Menge<E> for sets
// and single values). Kind 6, or 9 for the geometry subtype codes.
//
// A copy (copy constructor or assignment) is independent of its source: it has
// its own value copy, and its position stands on the same element of that own
// copy, so releasing the source mid-walk leaves the copy intact. Iterators
// live on the heap only (made with new, released with Vernichte).

#include "AnyEnumerator.h"

namespace Verdil {

template <class T, class C>
class AnyWert::AnyIterator : public AnyWert::AnyEnumerator<T> {
    friend class AnyWert;
    friend class AnyType;

public:
    // An iterator over nothing (type 10): ended, and reading it throws.
    AnyIterator() = default;
    AnyIterator(AnyIterator const& andere);
    // The source's state with resources of its own; on a failure the target is
    // left over nothing (type 10, ended) and the failure propagates.
    AnyIterator& operator=(AnyIterator const& andere);

    // True exactly when no element is left to deliver.
    bool IstBeendet() const override;
    // The step of operator++.
    void Weiter() override;
    // Starts again at the first element of the own copy, with the full count.
    void ZumAnfang() override;
    // "AnyEnumerator<int>" and so on, by the recorded type code, not by the class.
    Text GibKlassenname() const override;

    // One element on, through the class's own container kind; at the end nothing
    // happens. The postfix form returns the iterator after the step.
    AnyIterator& operator++();
    AnyIterator& operator++(int);

protected:
    ~AnyIterator() override;
    bool KannVernichten() const override { return true; }
    eEnumeratorTyp GibEnumeratorTyp() const override;

private:
    using Position = AnyWert::AnyPosition<C>;

    // Ends what the position storage holds (a set or list position gives its
    // kernel-side iterator back first); afterwards the storage is raw.
    void GibPositionFrei();
    // Takes the source's type, aggregation, count and position; on a failure
    // the iterator is left over nothing (type 10, ended).
    void UebernimmZustand(AnyIterator const& andere);
    // Builds the source's position over the own value copy: the same single
    // value, or a position on the element with the same index.
    void KopierePosition(AnyIterator const& quelle);
};

#define VERDIL_ANYITERATOR_EXTERN(T)                                                                         \
    extern template class AnyWert::AnyIterator<T, Liste<AnyElement<T>::Typ>>;                                \
    extern template class AnyWert::AnyIterator<T, Menge<AnyElement<T>::Typ>>;
VERDIL_ANYITERATOR_EXTERN(int)
VERDIL_ANYITERATOR_EXTERN(double)
VERDIL_ANYITERATOR_EXTERN(float)
VERDIL_ANYITERATOR_EXTERN(bool)
VERDIL_ANYITERATOR_EXTERN(unsigned long long)
VERDIL_ANYITERATOR_EXTERN(Text)
VERDIL_ANYITERATOR_EXTERN(Datum)
VERDIL_ANYITERATOR_EXTERN(Koordinate)
VERDIL_ANYITERATOR_EXTERN(Fachobjekt*)
VERDIL_ANYITERATOR_EXTERN(Fachobjekt const*)
VERDIL_ANYITERATOR_EXTERN(Binaerdaten*)
VERDIL_ANYITERATOR_EXTERN(Geometrie*)
VERDIL_ANYITERATOR_EXTERN(GeoPunkt*)
VERDIL_ANYITERATOR_EXTERN(GeoPfad*)
VERDIL_ANYITERATOR_EXTERN(GeoLinie*)
VERDIL_ANYITERATOR_EXTERN(GeoSpline*)
VERDIL_ANYITERATOR_EXTERN(GeoKreisbogen*)
VERDIL_ANYITERATOR_EXTERN(GeoFlaeche*)
VERDIL_ANYITERATOR_EXTERN(GeoVolumen*)
#undef VERDIL_ANYITERATOR_EXTERN

} // namespace Verdil
