// Every C function of the interface table that takes or hands out a domain
// object's handle, with the handle kept across a walk that swaps the object out
// of a small page pool (support/Auslagerungstabelle.h).

#include "Manifest.h"
#include "support/Auslagerungstabelle.h"
#include "support/StdCFassadenprobe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Parameter = VerdilTest::Tabellenparameter;

// Adapts the C interface's function table to two shared checks, one for handles a function takes
// and one for handles it gives out. Zeilen supplies the callable rows, Aufruf builds the arguments
// of one row, Rufe runs it, and Nummer, Fehler and GibFrei read and release what came of it. Texts
// made along the way belong to the StdCSeite object, which therefore has to outlive the check it
// is passed to.
struct StdCSeite {
    using Eintrag = StdCManifest::Eintrag;
    using Probe = VerdilTest::StdCFassadenprobe;

    // A call with the C interface's samples: a text result goes to a variable
    // that holds no buffer.
    struct Aufruf : VerdilTest::Tabellenaufruf<void*, StdCManifest::Argumente> {
        Aufruf(Eintrag const& e, Probe& probe, int handle = -1,
               std::function<void*(Parameter const&)> const& ersatz = {})
            : Tabellenaufruf(e.parameter, nullptr, probe, handle, ersatz, true)
        {
        }
    };

    static std::vector<Eintrag const*> Zeilen()
    {
        std::vector<Eintrag const*> zeilen;
        // Bound by reference because the address is kept: the pointers must lead into kEintraege
        // itself, not to a loop copy.
        for (auto const& e : StdCManifest::kEintraege)
            if (e.rufe != nullptr)
                zeilen.push_back(&e);
        return zeilen;
    }
    static std::string Name(Eintrag const& e) { return e.name; }
    static int32_t Rufe(Eintrag const& e, Aufruf& a) { return e.rufe(a.argumente); }

    // A failing read is no test failure here: its exception is released and 0 stands for the
    // missing number.
    static uint64_t Nummer(void* handle)
    {
        uint64_t nummer = 0;
        void* exc = nullptr;
        if (VerdilObjekt_GibIdentifizierer(handle, &nummer, &exc) != 0) {
            VerdilObjekt_Vernichte(exc, nullptr);
            return 0;
        }
        return nummer;
    }
    static void* FuegeHinzu(void* bestand, void* art)
    {
        void* objekt = nullptr;
        void* exc = nullptr;
        EXPECT_EQ(Datenbestand_FuegeHinzu(bestand, &objekt, &exc, art), 0);
        return objekt;
    }
    // Takes the exception out of the call. The code is printed unsigned, so 0xA0490101 reads
    // 2689138945 and not a negative number.
    static std::string Fehler(Aufruf& a)
    {
        if (a.exc == nullptr)
            return "";
        int32_t code = 0;
        CText* text = nullptr;
        void* inneres = nullptr;
        Ausnahme_GibCode(a.exc, &code, &inneres);
        Ausnahme_GibMeldungstext(a.exc, &text, &inneres);
        std::string const meldung = std::to_string(static_cast<uint32_t>(code)) + " " +
                                    (text != nullptr ? std::string(text->zeichen, text->nLaenge) : std::string());
        VerdilCBefreieText(&text);
        VerdilObjekt_Vernichte(a.exc, nullptr);
        // Cleared so that a second Fehler on the same call answers with an empty text instead of
        // reading a destroyed exception.
        a.exc = nullptr;
        return meldung;
    }
    static void GibFrei(Aufruf const& a) { VerdilTest::GibCAufrufFrei(a); }
    void* Text(std::string const& inhalt)
    {
        m_vTexte.push_back(VerdilTest::NeuerCText(inhalt));
        return m_vTexte.back();
    }
    ~StdCSeite()
    {
        for (CText* t : m_vTexte)
            VerdilCBefreieText(&t);
    }

    std::vector<CText*> m_vTexte;
};

TEST(StdCAuslagerungstabelle, EveryFunctionTakingAnObjectHandleAnswersForItsObjectAfterASwap)
{
    StdCSeite seite;
    VerdilTest::PruefeGenommeneHandles(seite);
}

TEST(StdCAuslagerungstabelle, EveryObjectHandleHandedOutNamesItsObjectAfterASwap)
{
    StdCSeite seite;
    VerdilTest::PruefeGegebeneHandles(seite);
}

} // namespace
