#include "Methodenrahmen.h"

#include "Typabbildung.h"
#include "VerdilCOMTexte.h"

#include <AusnahmeBehaelter.h>
#include <Ausnahmen.h>

#include <exception>

namespace Verdil::COM {

namespace {

// Hands out a copy of the exception; when none can be made (memory ran out)
// *pExc stays 0 and only the code tells.
HRESULT GibAus(intptr_t* pExc, Ausnahme const* ausnahme, eAusnTyp code) noexcept
{
    if (pExc != nullptr && ausnahme != nullptr) {
        try {
            *pExc = AlsHandle(ausnahme->Kopiere());
        } catch (...) {
        }
    }
    return AlsHresult(code);
}

// A new "AbbruchFehler" built by class name through the carrier, as the kernel
// builds one for a fault that crosses a module boundary.
HRESULT GibAbbruchFehlerAus(intptr_t* pExc, char const* meldung, char const* zusatz, intptr_t pObj) noexcept
{
    if (pExc != nullptr) {
        try {
            Text text(meldung);
            if (zusatz != nullptr)
                text += Text(zusatz);
            AusnahmeBehaelter behaelter(Text(Texte::kAbbruchFehler), text, at_FatalerFehler, mt_abbruch,
                                        SucheObjekt(pObj));
            if (behaelter.GibAusnahme() != nullptr)
                *pExc = AlsHandle(behaelter.GibAusnahme()->Kopiere());
        } catch (...) {
        }
    }
    return AlsHresult(at_FatalerFehler);
}

} // namespace

HRESULT WandleAusnahme(intptr_t* pExc, intptr_t pObj) noexcept
{
    // The clauses in this order: the carrier derives from no exception class, and
    // a kernel exception is a structured_exception too.
    try {
        throw;
    } catch (AusnahmeBehaelter const& behaelter) {
        return GibAus(pExc, behaelter.GibAusnahme(), behaelter.GibCode());
    } catch (Ausnahme const& ausnahme) {
        return GibAus(pExc, &ausnahme, ausnahme.GibCode());
    } catch (structured_exception const& fehler) {
        return GibAbbruchFehlerAus(pExc, fehler.what(), nullptr, pObj);
    } catch (std::exception const& fehler) {
        return GibAbbruchFehlerAus(pExc, Texte::kFremdeAusnahme, fehler.what(), pObj);
    } catch (...) {
        return GibAbbruchFehlerAus(pExc, Texte::kUnbekannteAusnahme, nullptr, pObj);
    }
}

HRESULT NichtGebaut(intptr_t* pExc, intptr_t pObj, char const* methode) noexcept
{
    return Rahmen(pExc, pObj, [methode] {
        Text meldung(Texte::kNichtGebaut1);
        meldung += Text(methode);
        meldung += Text(Texte::kNichtGebaut2);
        throw NichtImplementiert(meldung, at_NichtImpl, mt_fehler, nullptr);
    });
}

} // namespace Verdil::COM
