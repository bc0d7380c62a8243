#pragma once
// What the COM server's method tests share: the server's object made through
// its own class factory (no registration needed) in a fixture that reads and
// frees what a method hands out, and the samples of one call with the BSTRs and
// collection blocks a method takes.

#include "IVerdilCOM.h"
#include "VerdilCOMIdentitaet.h"
#include "VerdilStdC.h"
#include "support/Fassadenprobe.h"
#include "support/StdCFassadenprobe.h"
#include "platform/Bibliothek.h"
#include "support/ComServerpfad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace COMTest {

inline Verdil::Plattform::Bibliothek& GeladenerServer()
{
    static Verdil::Plattform::Bibliothek server(kComServerpfad);
    return server;
}

// A new object of the class VerdilCOM from the server's factory, with one
// reference; null when the server does not give one.
inline IVerdilCOM* NeuesVerdilCOM()
{
    auto hole = reinterpret_cast<DllGetClassObjectFunktion>(GeladenerServer().GibSymbol("DllGetClassObject"));
    IClassFactory* fabrik = nullptr;
    if (hole == nullptr || hole(CLSID_VerdilCOM, IID_IClassFactory, reinterpret_cast<void**>(&fabrik)) != S_OK)
        return nullptr;
    IVerdilCOM* objekt = nullptr;
    HRESULT const hr = fabrik->CreateInstance(nullptr, IID_IVerdilCOM, reinterpret_cast<void**>(&objekt));
    fabrik->Release();
    return hr == S_OK ? objekt : nullptr;
}

// A test's object of the server, released when the test leaves, so that the
// server can be unloaded between tests.
class VerdilCOMTest : public ::testing::Test {
protected:
    VerdilCOMTest() : m_pCom(NeuesVerdilCOM()) {}
    ~VerdilCOMTest() override
    {
        if (m_pCom != nullptr)
            m_pCom->Release();
    }

    void SetUp() override { ASSERT_NE(m_pCom, nullptr) << GeladenerServer().GibFehler(); }

    // The code of an exception handle, read through the server.
    uint32_t Code(intptr_t exc) const
    {
        int32_t code = 0;
        intptr_t inneres = 0;
        EXPECT_EQ(m_pCom->CAusnahme_GibCode(exc, &code, &inneres), S_OK);
        return static_cast<uint32_t>(code);
    }
    // The class name and the message of a handle, read through the server.
    std::string Klasse(intptr_t handle) const;
    std::string Meldung(intptr_t exc) const;
    // Frees a handle through the server; 0 is left alone.
    void Vernichte(intptr_t handle) const
    {
        intptr_t exc = 0;
        if (handle != 0) {
            EXPECT_EQ(m_pCom->CVerdilObjekt_Vernichte(handle, &exc), S_OK);
        }
    }

    IVerdilCOM* m_pCom;
};

// The samples of one call (support/Fassadenprobe.h), and the BSTRs and
// collection blocks a method takes besides, released at the end.
class COMProbe : public VerdilTest::Fassadenprobe {
public:
    using Fassadenprobe::Fassadenprobe;
    ~COMProbe() override;
    BSTR Textargument();
    Collection* Leerer(int code, int art);

private:
    std::vector<BSTR> m_vTexte;
    std::vector<Collection*> m_vCollections;
};

// A new BSTR of the text's bytes as units (Latin-1); the caller frees it.
inline BSTR NeuerBSTR(std::string const& inhalt)
{
    std::u16string einheiten;
    for (char c : inhalt)
        einheiten.push_back(static_cast<unsigned char>(c));
    return SysAllocStringLen(einheiten.data(), static_cast<uint32_t>(einheiten.size()));
}

// Frees what a successful call of a method (a Tabellenaufruf) handed out, in
// its result and in its array (the sample values hold one element).
template <class Aufruf>
void GibCOMAufrufFrei(Aufruf const& a)
{
    if (auto const* aus = a.Ausgabe()) {
        void* p = a.Ergebniszeiger();
        if (aus->art == "neu" || aus->art == "datum" || aus->art == "koord")
            VerdilTest::VernichteHandle(p);
        else if (aus->art == "text")
            SysFreeString(static_cast<BSTR>(p));
        else if (aus->IstCollection())
            VerdilTest::VernichteBlock(static_cast<Collection*>(p));
    }
    if (auto const* f = a.Feld()) {
        if (f->art == "feld.text")
            SysFreeString(reinterpret_cast<BSTR>(a.feld[0]));
        else if (f->art == "feld.datum" || f->art == "feld.koord")
            VerdilTest::VernichteHandle(reinterpret_cast<void*>(a.feld[0]));
    }
}

// An object handle as the tests compare it: its class, and for values, dates,
// coordinates and exceptions their text, in which the numbers of domain objects
// ("Punkt:6486"), drawn anew for each sample, read as "#"; "0" for null, "tot"
// for a handle that no longer lives.
std::string Beschreibung(void* handle);

// The kernel text of a BSTR's units (Latin-1), for comparing with the C twin's.
std::string AlsLatin1(BSTR text);
// The bytes of a file ("" for none).
std::string Dateiinhalt(std::string const& pfad);
// The characters of a C text buffer.
std::string AlsString(CText const* text);

} // namespace COMTest
