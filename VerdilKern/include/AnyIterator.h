#pragma once
// The concrete value iterator over a copy of a property value, one class per
// element type T and container kind C (Liste<T> for lists; Menge<T> for sets
// and single values). Kind 6, or 9 for the geometry subtype codes.

#include "AnyEnumerator.h"

namespace Verdil {

template <class T, class C>
class AnyType::AnyIterator : public AnyType::AnyEnumerator<T> {
    friend class AnyType;

public:
    bool IstBeendet() const override;
    void Weiter() override;
    // Starts again at the first element of the own copy.
    void ZumAnfang() override;
    // "AnyEnumerator<int>" and so on, by the recorded type code.
    Text GibKlassenname() const override;

protected:
    eEnumeratorTyp GibEnumeratorTyp() const override;

private:
    AnyIterator() = default;
    ~AnyIterator() override = default;
};

#define VERDIL_ANYITERATOR_EXTERN(T)                          \
    extern template class AnyType::AnyIterator<T, Liste<T>>; \
    extern template class AnyType::AnyIterator<T, Menge<T>>;
VERDIL_ANYITERATOR_EXTERN(int)
VERDIL_ANYITERATOR_EXTERN(double)
VERDIL_ANYITERATOR_EXTERN(float)
VERDIL_ANYITERATOR_EXTERN(bool)
VERDIL_ANYITERATOR_EXTERN(unsigned long long)
VERDIL_ANYITERATOR_EXTERN(Text)
VERDIL_ANYITERATOR_EXTERN(Datum)
VERDIL_ANYITERATOR_EXTERN(Koordinate)
VERDIL_ANYITERATOR_EXTERN(Binaerdaten*)
#undef VERDIL_ANYITERATOR_EXTERN

} // namespace Verdil
