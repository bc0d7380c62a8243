#include "StdCRahmen.h"

#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "StdCMeldungen.h"
#include "structured_exception.h"

#include <exception>
#include <new>

namespace Verdil::StdC {

namespace {

// Hands the exception out through pExc, or frees it when the caller gave none.
void GibAus(void** pExc, Ausnahme* ausnahme) noexcept
{
    if (pExc != nullptr) {
        *pExc = Handle(ausnahme);
        return;
    }
    try {
        ausnahme->Vernichte();
    } catch (...) {
        // An exception that refuses to go has nowhere left to be reported.
    }
}

// An AbbruchFehler 0xA0490001 with the text; for a failure that is no kernel
// exception. Returns the code.
int32_t MeldeAbbruch(void** pExc, Text const& meldung, VerdilObjekt* objekt) noexcept
{
    try {
        AbbruchFehler fehler(meldung, at_FatalerFehler, mt_abbruch, objekt);
        GibAus(pExc, fehler.Kopiere());
    } catch (...) {
        // No memory even for the report: the code alone tells the caller.
    }
    return static_cast<int32_t>(at_FatalerFehler);
}

// A failure of the standard library or of a library below the kernel, rethrown
// from inside a catch clause.
int32_t MeldeUnbekannt(void** pExc, VerdilObjekt* objekt) noexcept
{
    try {
        try {
            throw;
        } catch (std::bad_alloc const&) {
            return MeldeAbbruch(pExc, Text(Meldung::kSpeicher), objekt);
        } catch (std::exception const& e) {
            return MeldeAbbruch(pExc, Text(Meldung::kUnbekannt) + Text(": ") + Text(e.what()), objekt);
        } catch (...) {
            return MeldeAbbruch(pExc, Text(Meldung::kUnbekannt), objekt);
        }
    } catch (...) {
        return static_cast<int32_t>(at_FatalerFehler);
    }
}

VerdilObjekt* AlsObjekt(void const* handle)
{
    return static_cast<VerdilObjekt*>(const_cast<void*>(handle));
}

// The VerdilObjekt part of an exception given as a whole; the caller has made sure
// with IstAusnahme that the address is one.
Ausnahme* GanzeAusnahme(void const* handle)
{
    return static_cast<Ausnahme*>(static_cast<structured_exception*>(const_cast<void*>(handle)));
}

[[noreturn]] void WirfUngueltig(char const* anfang, char const* klasse, void const* handle)
{
    throw AbbruchFehler(Text(anfang) + Text(klasse), at_FatalerFehler, mt_abbruch, AlsObjekt(handle));
}

} // namespace

constinit thread_local bool t_bArmiert = false;

void ArmeThread() noexcept
{
    ArmeUebersetzer();
    t_bArmiert = true;
}

int32_t MeldeFehler(void** pExc, void const* pObj) noexcept
{
    try {
        throw;
    } catch (AusnahmeBehaelter const& behaelter) {
        Ausnahme const* gehalten = behaelter.GibAusnahme();
        if (gehalten == nullptr)
            return MeldeAbbruch(pExc, Text(Meldung::kBehaelterLeer), AlsObjekt(pObj));
        try {
            GibAus(pExc, gehalten->Kopiere());
        } catch (...) {
        }
        return static_cast<int32_t>(behaelter.GibCode());
    } catch (Ausnahme const& ausnahme) {
        try {
            GibAus(pExc, ausnahme.Kopiere());
        } catch (...) {
        }
        return static_cast<int32_t>(ausnahme.GibCode());
    } catch (structured_exception const& fehler) {
        try {
            GibAus(pExc, BaueAbbruchFehler(Meldung::kAbbruchFehler, &fehler, at_FatalerFehler, mt_abbruch,
                                           AlsObjekt(pObj)));
        } catch (...) {
        }
        return static_cast<int32_t>(at_FatalerFehler);
    } catch (...) {
        return MeldeUnbekannt(pExc, AlsObjekt(pObj));
    }
}

Ausnahme* BaueAbbruchFehler(char const* klasse, structured_exception const* fehler, uint32_t code, eMeldTyp schwere,
                            VerdilObjekt* objekt)
{
    Text meldung(Meldung::kMeldungFehlt);
    if (fehler != nullptr) {
        meldung = Text(fehler->what());
        Text const stapel = GibStackTrace(fehler);
        if (stapel.size() != 0)
            meldung += Text("\n") + stapel;
    }
    AusnahmeBehaelter behaelter(Text(klasse != nullptr ? klasse : Meldung::kAbbruchFehler), meldung,
                                static_cast<eAusnTyp>(code), schwere, objekt);
    return behaelter.GibAusnahme()->Kopiere();
}

VerdilObjekt* LebendesObjekt(void const* handle, char const* klasse)
{
    if (Fassade::IstFachobjekthandle(handle)) {
        // Resolved; the caller pins it before the store is reached again.
        if (Fachobjekt* objekt = Fachobjekt::AusHandle(reinterpret_cast<uintptr_t>(handle)))
            return objekt;
        WirfUngueltig(Meldung::kHandleTot, klasse, handle);
    }
    if (handle == nullptr)
        WirfUngueltig(Meldung::kHandleNull, klasse, handle);
    if (VerdilObjekt::IstLebend(handle))
        return AlsObjekt(handle);
    if (VerdilObjekt::IstAusnahme(handle))
        return GanzeAusnahme(handle);
    WirfUngueltig(Meldung::kHandleTot, klasse, handle);
}

void WirfFalscheKlasse(VerdilObjekt const* objekt, void const* handle, char const* klasse)
{
    throw AbbruchFehler(Text(Meldung::kHandleKlasse1) + objekt->GibKlassenname() + Text(Meldung::kHandleKlasse2) +
                            Text(klasse),
                        at_FatalerFehler, mt_abbruch, AlsObjekt(handle));
}

VerdilObjekt* Basis(void const* handle)
{
    return LebendesObjekt(handle, Meldung::kObjekt);
}

VerdilObjekt* BasisOderNull(void const* handle)
{
    return handle == nullptr ? nullptr : Basis(handle);
}

Ausnahme* AusnahmeVon(void const* handle)
{
    VerdilObjekt* objekt = LebendesObjekt(handle, Meldung::kAusnahme);
    if (!VerdilObjekt::IstAusnahme(handle))
        WirfFalscheKlasse(objekt, handle, Meldung::kAusnahme);
    return VerdilObjekt::IstLebend(handle) ? dynamic_cast<Ausnahme*>(objekt) : GanzeAusnahme(handle);
}

void WirfZielNull()
{
    throw AbbruchFehler(Text(Meldung::kZielNull), at_FatalerFehler, mt_abbruch, nullptr);
}

void* Handle(Ausnahme const* ausnahme)
{
    return static_cast<structured_exception*>(const_cast<Ausnahme*>(ausnahme));
}

Datum* Kopie(Datum const& datum)
{
    return datum.Kopiere();
}

Koordinate* Kopie(Koordinate const& koordinate)
{
    return koordinate.Kopiere();
}

} // namespace Verdil::StdC
