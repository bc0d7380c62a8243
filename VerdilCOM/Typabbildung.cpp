/*
 * Turns handles into kernel objects and texts into BSTRs and back for the interface's methods.
 * SucheObjekt classifies an address without throwing, so exception handling can use it too;
 * PruefeHandle builds on it, resolves domain objects and throws for what is left. The text
 * functions choose their path by the text's kind, wide or single-byte.
 */
#include "Typabbildung.h"

#include "VerdilCOMTexte.h"

#include <Ausnahmen.h>
#include <Datum.h>
#include <Fachobjekt.h>
#include <Koordinate.h>

#include "platform/Zeichensatz.h"

#include <cstring>
#include <cwchar>
#include <new>
#include <string>

namespace Verdil::COM {

VerdilObjekt* SucheObjekt(intptr_t handle) noexcept
{
    void* adresse = reinterpret_cast<void*>(handle);
    if (adresse == nullptr)
        return nullptr;
    // Tested first because this handle is no object's address: the pointer returned for it is the
    // handle itself and must not be dereferenced.
    if (Fassade::IstFachobjekthandle(adresse))
        return static_cast<VerdilObjekt*>(adresse);
    if (VerdilObjekt::IstLebend(adresse))
        return static_cast<VerdilObjekt*>(adresse);
    // An exception's handle is its Ausnahme, whose object part lies further on.
    if (VerdilObjekt::IstAusnahme(adresse))
        return static_cast<Ausnahme*>(adresse);
    return nullptr;
}

VerdilObjekt* PruefeHandle(intptr_t handle)
{
    void const* adresse = reinterpret_cast<void const*>(handle);
    // A domain object's handle bypasses SucheObjekt, which would give it back unresolved, while
    // callers go on to read the object.
    VerdilObjekt* objekt = Fassade::IstFachobjekthandle(adresse)
                               ? Fachobjekt::AusHandle(static_cast<uintptr_t>(handle))
                               : SucheObjekt(handle);
    if (objekt == nullptr)
        throw AbbruchFehler(Text(Texte::kHandleUngueltig), at_FatalerFehler, mt_abbruch, nullptr);
    return objekt;
}

void WirfFalscheKlasse(VerdilObjekt* objekt)
{
    Text meldung(Texte::kKlasseFalsch);
    meldung += objekt->GibKlassenname();
    throw AbbruchFehler(meldung, at_FatalerFehler, mt_abbruch, objekt);
}

Datum* Kopie(Datum const& datum)
{
    return datum.Kopiere();
}

Koordinate* Kopie(Koordinate const& koordinate)
{
    return koordinate.Kopiere();
}

Text BSTRAlsText(BSTR text)
{
    // Of the process-wide kind.
    Text ergebnis;
    // A default-made text already has the right kind, so null needs no case per kind.
    if (text == nullptr)
        return ergebnis;
    // Up to the first zero unit, but never past the count in front: a BSTR need
    // not end in a zero unit of its own.
    std::size_t const laenge = SysStringLen(text);
    // Units 'A', 0, 'B' with a count of 3 stop at n = 1, giving "A".
    std::size_t n = 0;
    while (n < laenge && text[n] != 0)
        ++n;
    if (ergebnis.TextTyp() == Text::eWString)
        return Text(Plattform::Utf16ZuBreit(text, n));
    std::string& bytes = *ergebnis;
    bytes.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Unit 0x00E4 becomes byte 0xE4; a single 0x20AC drops the whole text, including bytes
        // already copied.
        if (text[i] > 0xFF)
            return Text();
        bytes[i] = static_cast<char>(text[i]);
    }
    return ergebnis;
}

BSTR TextAlsBSTR(Text const& text)
{
    uint32_t const n = text.size();
    BSTR ergebnis;
    if (text.TextTyp() == Text::eWString) {
        wchar_t const* breit = text.w_str();
        std::size_t bis = wcsnlen(breit, n);
        std::u16string einheiten = Plattform::BreitZuUtf16(std::wstring(breit, bis));
        // One wide character may need two UTF-16 units, so the length is counted after conversion:
        // 5 characters with a zero at index 3 and one surrogate pair before it give 4 + 2 = 6
        // units.
        ergebnis = SysAllocStringLen(nullptr, static_cast<uint32_t>(einheiten.size() + (n - bis)));
        if (ergebnis != nullptr)
            std::memcpy(ergebnis, einheiten.data(), einheiten.size() * sizeof(char16_t));
    } else {
        char const* schmal = text.c_str();
        std::size_t bis = strnlen(schmal, n);
        ergebnis = SysAllocStringLen(nullptr, n);
        // Without the unsigned cast, byte 0xE4 would become 0xFFE4 where char is signed. A failed
        // allocation skips the loop and reaches the shared check below.
        for (std::size_t i = 0; ergebnis != nullptr && i < bis; ++i)
            ergebnis[i] = static_cast<unsigned char>(schmal[i]);
    }
    if (ergebnis == nullptr)
        throw std::bad_alloc();
    return ergebnis;
}

void TextAlsBSTR(Text const& text, BSTR* ziel)
{
    *ziel = TextAlsBSTR(text);
}

} // namespace Verdil::COM
