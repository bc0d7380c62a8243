#pragma once
// The frame of every IVerdilCOM method. A method's body is a lambda that converts
// the inputs (Typabbildung.h), makes the kernel call and gives the result back
// converted to its COM type; the frame
//
//   1. sets *pExc to 0 before anything else (a null pExc is tolerated: no
//      exception is then handed out);
//   2. refuses a null result pointer with E_POINTER, before the kernel is called;
//   3. arms the processor-fault translator for the calling thread and runs the
//      body;
//   4. writes the body's result to *val only after the body has returned, so that
//      a failure leaves *val as the caller set it;
//   5. returns S_OK, or converts whatever the body threw (WandleAusnahme):
//        AusnahmeBehaelter     a copy of the held exception; its code
//        Ausnahme              a copy of the exception; its code
//        structured_exception  a new "AbbruchFehler" with the fault's what() text
//                              alone, severity -1 and the method's object; 0xA0490001
//        anything else         the same with the exception's what() text, or a
//                              fixed text; 0xA0490001
//      Nothing leaves the method: a client only ever sees a code, and the handle
//      of an exception copy that it owns and frees with CVerdilObjekt_Vernichte.
//
//   HRESULT CVerdilCOM::CAnyType_GibAnzahl(intptr_t pObj, int32_t* anz, intptr_t* pExc)
//   {
//       return Rahmen(pExc, pObj, anz, [&] {
//           return static_cast<int32_t>(GibObjekt<AnyType const>(pObj)->GibAnzahl());
//       });
//   }
//
// A method without pObj passes kKeinObjekt; one without a result uses the form
// without val, whose body returns nothing; one that fills a caller's array passes
// the array as val and its body returns nothing.

#include "platform/com/Hresult.h"

#include <structured_exception.h>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Verdil::COM {

// The pObj of a method that has none: its exceptions name no object.
inline constexpr intptr_t kKeinObjekt = 0;

// Converts the exception being handled, as the header says. Only inside a catch
// clause.
HRESULT WandleAusnahme(intptr_t* pExc, intptr_t pObj) noexcept;

// The whole body of a method whose row of the interface table is not built yet:
// the kernel's NichtImplementiert 0xA0490006, naming the method, through the
// frame, so that the client sees a coded failure and never a success.
HRESULT NichtGebaut(intptr_t* pExc, intptr_t pObj, char const* methode) noexcept;

template <class Rumpf>
HRESULT Rahmen(intptr_t* pExc, intptr_t pObj, Rumpf&& rumpf) noexcept
{
    if (pExc != nullptr)
        *pExc = 0;
    try {
        ArmeUebersetzer();
        std::forward<Rumpf>(rumpf)();
        return S_OK;
    } catch (...) {
        return WandleAusnahme(pExc, pObj);
    }
}

template <class T, class Rumpf>
HRESULT Rahmen(intptr_t* pExc, intptr_t pObj, T* val, Rumpf&& rumpf) noexcept
{
    if (pExc != nullptr)
        *pExc = 0;
    if (val == nullptr)
        return E_POINTER;
    try {
        ArmeUebersetzer();
        if constexpr (std::is_void_v<decltype(std::forward<Rumpf>(rumpf)())>) {
            std::forward<Rumpf>(rumpf)();
        } else {
            // Made in full before the caller's variable is written.
            T ergebnis = std::forward<Rumpf>(rumpf)();
            *val = ergebnis;
        }
        return S_OK;
    } catch (...) {
        return WandleAusnahme(pExc, pObj);
    }
}

} // namespace Verdil::COM
