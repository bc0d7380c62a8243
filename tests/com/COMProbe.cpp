// The shared helpers of the COM server's method tests (COMProbe.h).

#include "COMProbe.h"

#include <AnyType.h>
#include <Ausnahme.h>
#include <Datum.h>
#include <Fachobjekt.h>
#include <Koordinate.h>
#include <structured_exception.h>

#include "support/Fassadenprobe.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace COMTest {

using namespace Verdil;

namespace {

// Asks three look-ups in turn; a handle that none of them knows reads as "tot" and is not
// dereferenced here. An exception handle goes back through structured_exception first, because a
// void pointer must return to the type it came from before the further casts can adjust the
// address for the base classes.
std::string RoheBeschreibung(void* handle)
{
    if (handle == nullptr)
        return "0";
    VerdilObjekt* o = nullptr;
    if (Fachobjekt::IstHandle(reinterpret_cast<uintptr_t>(handle)))
        o = VerdilTest::KernVon(handle);
    else if (VerdilObjekt::IstLebend(handle))
        o = static_cast<VerdilObjekt*>(handle);
    else if (VerdilObjekt::IstAusnahme(handle))
        o = static_cast<Ausnahme*>(static_cast<structured_exception*>(handle));
    if (o == nullptr)
        return "tot";
    // A class outside this chain gives its name alone; a date gives, for example, "Datum
    // 07.07.2007".
    std::string text = o->GibKlassenname().AlsString();
    if (auto* w = dynamic_cast<AnyType*>(o))
        text += " " + w->GibText().AlsString();
    else if (auto* d = dynamic_cast<Datum*>(o))
        text += " " + d->GibText().AlsString();
    else if (auto* k = dynamic_cast<Koordinate*>(o))
        text += " " + k->GibText().AlsString();
    else if (auto* a = dynamic_cast<Ausnahme*>(o))
        text += " " + a->GibMeldungstext().AlsString();
    return text;
}

} // namespace

std::string Beschreibung(void* handle)
{
    std::string const text = RoheBeschreibung(handle);
    std::string ohneNummern;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ohneNummern += text[i];
        // "Punkt:6486" becomes "Punkt:#": the loop stops on the last digit and the outer ++i steps
        // past it. A colon without a digit after it stays as it is. The cast matters because
        // isdigit is undefined for negative char values.
        if (text[i] == ':' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            ohneNummern += '#';
            while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))
                ++i;
        }
    }
    return ohneNummern;
}

std::string VerdilCOMTest::Klasse(intptr_t handle) const
{
    BSTR text = nullptr;
    intptr_t exc = 0;
    // A failed call only marks the test as failed; text is then still null unless the call wrote
    // it, and null converts to "".
    EXPECT_EQ(m_pCom->CVerdilObjekt_GibKlassenname(handle, &text, &exc), S_OK);
    std::string klasse = AlsLatin1(text);
    SysFreeString(text);
    return klasse;
}

std::string VerdilCOMTest::Meldung(intptr_t ausnahme) const
{
    BSTR text = nullptr;
    intptr_t exc = 0;
    EXPECT_EQ(m_pCom->CAusnahme_GibMeldungstext(ausnahme, &text, &exc), S_OK);
    std::string meldung = AlsLatin1(text);
    SysFreeString(text);
    return meldung;
}

COMProbe::~COMProbe()
{
    for (BSTR t : m_vTexte)
        SysFreeString(t);
    for (Collection* c : m_vCollections)
        VernichteCollection(c);
}

BSTR COMProbe::Textargument()
{
    // The probe keeps the string, so the caller must not free it.
    m_vTexte.push_back(SysAllocString(u"1"));
    return m_vTexte.back();
}

Collection* COMProbe::Leerer(int code, int art)
{
    m_vCollections.push_back(ErzeugeCollection(0, code, art, 1));
    return m_vCollections.back();
}

std::string Dateiinhalt(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream inhalt;
    // For a missing or empty file this inserts nothing, and str() gives "".
    inhalt << ein.rdbuf();
    return inhalt.str();
}

std::string AlsLatin1(BSTR text)
{
    std::string bytes;
    // "ü" (0xFC) stays one byte, while "€" (0x20AC) becomes '?'. A null BSTR has length 0.
    for (uint32_t i = 0; i < SysStringLen(text); ++i)
        bytes.push_back(static_cast<char>(text[i] <= 0xFF ? text[i] : '?'));
    return bytes;
}

std::string AlsString(CText const* text)
{
    return text == nullptr ? std::string() : std::string(text->zeichen, text->nLaenge);
}

} // namespace COMTest
