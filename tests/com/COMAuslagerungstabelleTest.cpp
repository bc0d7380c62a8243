// Every method of IVerdilCOM that takes or hands out a domain object's handle,
// with the handle kept across a walk that swaps the object out of a small page
// pool (support/Auslagerungstabelle.h).

#include "COMProbe.h"
#include "Manifeste.h"
#include "support/Auslagerungstabelle.h"
#include "support/StdCFassadenprobe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AuslagerungsParameter = VerdilTest::Tabellenparameter;

struct COMAuslagerungsseite {
    using Eintrag = COMManifest::Eintrag;
    using Probe = COMTest::COMProbe;

    // A call with the COM server's samples; the result slot holds the pattern
    // whatever its kind.
    struct Aufruf : VerdilTest::Tabellenaufruf<intptr_t, COMManifest::Argumente> {
        Aufruf(Eintrag const& e, Probe& probe, int handle = -1,
               std::function<void*(AuslagerungsParameter const&)> const& ersatz = {})
            : Tabellenaufruf(e.parameter, 0, probe, handle, ersatz, false)
        {
        }
    };

    IVerdilCOM* com;
    std::vector<BSTR> texte;

    ~COMAuslagerungsseite()
    {
        for (BSTR t : texte)
            SysFreeString(t);
    }

    static std::vector<Eintrag const*> Zeilen()
    {
        std::vector<Eintrag const*> zeilen;
        for (auto const& e : COMManifest::kEintraege)
            if (e.gebaut)
                zeilen.push_back(&e);
        return zeilen;
    }
    static std::string Name(Eintrag const& e) { return std::string(e.name).substr(1); }
    int32_t Rufe(Eintrag const& e, Aufruf& a) const { return e.rufe(com, a.argumente); }

    uint64_t Nummer(void* handle) const
    {
        uint64_t nummer = 0;
        intptr_t exc = 0;
        if (com->CVerdilObjekt_GibIdentifizierer(reinterpret_cast<intptr_t>(handle), &nummer, &exc) != S_OK) {
            com->CVerdilObjekt_Vernichte(exc, nullptr);
            return 0;
        }
        return nummer;
    }
    void* FuegeHinzu(void* bestand, void* art) const
    {
        intptr_t objekt = 0;
        intptr_t exc = 0;
        EXPECT_EQ(com->CDatenbestand_FuegeHinzu(reinterpret_cast<intptr_t>(bestand), &objekt, &exc,
                                                reinterpret_cast<intptr_t>(art)),
                  S_OK);
        return reinterpret_cast<void*>(objekt);
    }
    std::string Fehler(Aufruf& a) const
    {
        if (a.exc == 0)
            return "";
        int32_t code = 0;
        BSTR text = nullptr;
        intptr_t inneres = 0;
        com->CAusnahme_GibCode(a.exc, &code, &inneres);
        com->CAusnahme_GibMeldungstext(a.exc, &text, &inneres);
        std::string const meldung = std::to_string(static_cast<uint32_t>(code)) + " " + COMTest::AlsLatin1(text);
        SysFreeString(text);
        com->CVerdilObjekt_Vernichte(a.exc, &inneres);
        a.exc = 0;
        return meldung;
    }
    static void GibFrei(Aufruf const& a) { COMTest::GibCOMAufrufFrei(a); }
    void* Text(std::string const& inhalt)
    {
        texte.push_back(COMTest::NeuerBSTR(inhalt));
        return texte.back();
    }
};

class COMAuslagerungstabelle : public COMTest::VerdilCOMTest {};

TEST_F(COMAuslagerungstabelle, EveryMethodTakingAnObjectHandleAnswersForItsObjectAfterASwap)
{
    COMAuslagerungsseite seite{m_pCom, {}};
    VerdilTest::PruefeGenommeneHandles(seite);
}

TEST_F(COMAuslagerungstabelle, EveryObjectHandleHandedOutNamesItsObjectAfterASwap)
{
    COMAuslagerungsseite seite{m_pCom, {}};
    VerdilTest::PruefeGegebeneHandles(seite);
}

} // namespace
