#pragma once
// Base of every enumerator the kernel hands out: a forward cursor over a sequence
// of elements. The usual walk is: while !IstBeendet(), read GibObjekt<T>(), then
// Weiter(); ZumAnfang() starts again. The caller owns an enumerator it receives
// and releases it with Vernichte.
//
// GibObjekt<T> reads the current element as a T, whatever class stands behind the
// enumerator: it finds the class by the enumerator's kind (GibEnumeratorTyp) and a
// run-time type test. An enumerator that cannot deliver a T throws TypUngueltig
// 0xA0493000.

#include "AufzaehlungenWerte.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Enumerator : public VerdilObjekt {
public:
    Enumerator(Enumerator const& andere);
    Enumerator& operator=(Enumerator const& andere);

    // Behind the last element, or the sequence is empty.
    virtual bool IstBeendet() const = 0;
    virtual void Weiter() = 0;
    virtual void ZumAnfang() = 0;

    // The current element. Kernel-built for int, float, double, bool,
    // unsigned long long, Text, Datum, Koordinate, Fachobjekt*, Fachobjekt const*,
    // Binaerdaten*, Geometrie*, the seven geometry subtype pointers, Profil*,
    // Version*, Version const*, Objektart const* and Eigenschaft const*.
    template <class T>
    T GibObjekt() const;

protected:
    Enumerator();
    ~Enumerator() override;
    virtual eEnumeratorTyp GibEnumeratorTyp() const = 0;
};

} // namespace Verdil
