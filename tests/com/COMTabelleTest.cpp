// The table-driven tests over every method of IVerdilCOM (the generated
// manifest): each slot holds its row's method and the server carries the type
// library of all 998; a method whose row is not built yet returns
// NichtImplementiert; every handle parameter of a built method refuses null, a
// freed object and one of another class with AbbruchFehler 0xA0490001, leaving
// the result as it was; a call with fitting arguments clears pExc when it
// succeeds and hands out an exception of its code when it fails; and every built
// method gives what its C twin gives for the same arguments.

#include "COMProbe.h"
#include "Fassadenhilfen.h"
#include "support/StdCFassadenprobe.h"

#include "Manifeste.h"


#include "platform/com/Guid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Verdil;
using COMTest::Beschreibung;
using COMTest::COMProbe;
using Parameter = VerdilTest::Tabellenparameter;

constexpr uint32_t kAbbruchcode = 0xA0490001u;
constexpr uint32_t kNichtImplementiertcode = 0xA0490006u;

// A call with the COM server's samples; the result slot holds the pattern
// whatever its kind, and so does the exception variable.
struct COMAufruf : VerdilTest::Tabellenaufruf<intptr_t, COMManifest::Argumente> {
    static constexpr intptr_t kAltesExc = 0x5a5a5a50;

    COMAufruf(COMManifest::Eintrag const& e, COMProbe& probe, int handle = -1,
              std::function<void*(Parameter const&)> const& ersatz = {})
        : Tabellenaufruf(e.parameter, kAltesExc, probe, handle, ersatz, false)
    {
    }
    // A call of a method whose row is not built: every argument but pExc is the
    // address of the result slot.
    explicit COMAufruf(COMManifest::Eintrag const& e) : Tabellenaufruf(e.parameter, kAltesExc, s_keineProbe)
    {
        for (std::size_t i = 0; i < parameter.size(); ++i)
            if (parameter[i].richtung != 'e')
                argumente.werte[i].p = ergebnis.data();
    }

    // Samples of nothing, for the calls of methods not built.
    struct KeineProbe {
        void* Beispiel(std::string const&) { return nullptr; }
        void* Textargument() { return nullptr; }
        void* Leerer(int, int) { return nullptr; }
    };
    static inline KeineProbe s_keineProbe;

    // Frees what a successful call handed out, in the result and in the array
    // (the sample values hold one element).
    void GibFrei() const
    {
        if (Parameter const* aus = Ausgabe()) {
            void* p = Ergebniszeiger();
            if (aus->art == "neu" || aus->art == "datum" || aus->art == "koord")
                VerdilTest::VernichteHandle(p);
            else if (aus->art == "text")
                SysFreeString(static_cast<BSTR>(p));
            else if (aus->IstCollection())
                VernichteCollection(static_cast<Collection*>(p));
        }
        if (Parameter const* f = Feld()) {
            if (f->art == "feld.text")
                SysFreeString(reinterpret_cast<BSTR>(feld[0]));
            else if (f->art == "feld.datum" || f->art == "feld.koord")
                VerdilTest::VernichteHandle(reinterpret_cast<void*>(feld[0]));
        }
    }
};

// The same for the C twin: a text result goes to a variable that holds no buffer.
struct StdCAufruf : VerdilTest::Tabellenaufruf<void*, StdCManifest::Argumente> {
    StdCAufruf(StdCManifest::Eintrag const& e, VerdilTest::StdCFassadenprobe& probe)
        : Tabellenaufruf(e.parameter, nullptr, probe, -1, {}, true)
    {
    }

    void GibFrei() const
    {
        if (Parameter const* aus = Ausgabe()) {
            void* p = Ergebniszeiger();
            if (aus->art == "neu" || aus->art == "datum" || aus->art == "koord")
                VerdilTest::VernichteHandle(p);
            else if (aus->art == "text") {
                auto* t = static_cast<CText*>(p);
                VerdilCBefreieText(&t);
            } else if (aus->IstCollection())
                VernichteCollection(static_cast<Collection*>(p));
        }
        if (Parameter const* f = Feld()) {
            if (f->art == "feld.text") {
                auto* t = reinterpret_cast<CText*>(feld[0]);
                VerdilCBefreieText(&t);
            } else if (f->art == "feld.datum" || f->art == "feld.koord")
                VerdilTest::VernichteHandle(reinterpret_cast<void*>(feld[0]));
        }
    }
};

std::vector<COMManifest::Eintrag const*> Methoden(bool gebaut)
{
    std::vector<COMManifest::Eintrag const*> alle;
    for (auto const& e : COMManifest::kEintraege)
        if (e.gebaut == gebaut)
            alle.push_back(&e);
    return alle;
}

std::map<std::string, StdCManifest::Eintrag const*> const& CFunktionen()
{
    static std::map<std::string, StdCManifest::Eintrag const*> const funktionen = [] {
        std::map<std::string, StdCManifest::Eintrag const*> m;
        for (auto const& e : StdCManifest::kEintraege)
            if (e.rufe != nullptr)
                m[e.name] = &e;
        return m;
    }();
    return funktionen;
}

// What the type library says a parameter of the kind is.
std::string Typbibliotheksform(Parameter const& p)
{
    static std::map<std::string, std::string> const kEinfach = {
        {"int", "INT"}, {"uint", "INT"}, {"u64", "UI8"}, {"double", "R8"}, {"float", "R4"}, {"text", "BSTR"}};
    if (p.richtung == 'e')
        return "[out] I4*";
    std::string art = p.art;
    bool aus = p.richtung == '>';
    if (p.IstFeld()) {
        art = art.substr(5);
        aus = true;
    }
    auto const einfach = kEinfach.find(art);
    std::string typ = einfach != kEinfach.end() ? einfach->second : "I4";
    return aus ? "[out] " + typ + "*" : "[in] " + typ;
}

class COMTabelle : public COMTest::VerdilCOMTest {
protected:
    // Calls the method with the arguments; a failure must come with an exception
    // of its code and leave the result as it was. Frees what it handed out.
    void PruefeFehlschlag(COMManifest::Eintrag const& e, COMAufruf& a, uint32_t erwartet, std::string const& was)
    {
        HRESULT const hr = e.rufe(m_pCom, a.argumente);
        EXPECT_EQ(static_cast<uint32_t>(hr), erwartet) << e.name << " " << was;
        EXPECT_TRUE(a.MusterUnveraendert()) << e.name << " " << was;
        ASSERT_NE(a.exc, COMAufruf::kAltesExc) << e.name << " " << was;
        ASSERT_NE(a.exc, 0) << e.name << " " << was;
        EXPECT_EQ(Code(a.exc), erwartet) << e.name << " " << was;
        Vernichte(a.exc);
    }
};

TEST_F(COMTabelle, EverySlotHoldsTheMethodOfItsRowInTableOrder)
{
    ASSERT_EQ(std::size(COMManifest::kEintraege), static_cast<std::size_t>(COMManifest::kAnzahlMethoden));
    EXPECT_EQ(COMManifest::kAnzahlMethoden, 998);
    int slot = 3;
    for (auto const& e : COMManifest::kEintraege) {
        EXPECT_EQ(e.slot, slot) << e.name;
        EXPECT_EQ(e.slotnummer(), e.slot) << e.name;
        EXPECT_EQ(e.memberId, 0x60010000u + static_cast<uint32_t>(e.slot - 3)) << e.name;
        ++slot;
    }
    EXPECT_EQ(COMManifest::kEintraege[997].memberId, 0x600103E5u);
    // Each built C function has its COM twin in the same slot with the same
    // parameters, and no other method is built.
    std::size_t gebaut = 0;
    for (auto const& c : StdCManifest::kEintraege) {
        if (c.slot < 0)
            continue;
        auto const& e = COMManifest::kEintraege[c.slot - 3];
        EXPECT_EQ(e.name, "C" + std::string(c.name));
        EXPECT_STREQ(e.parameter, c.parameter) << e.name;
        EXPECT_TRUE(e.gebaut) << e.name;
        ++gebaut;
    }
    EXPECT_EQ(Methoden(true).size(), gebaut);
    EXPECT_GE(gebaut, 233u);
}

TEST_F(COMTabelle, TheServerCarriesTheTypeLibraryOfEveryMethod)
{
    // The type library is the module's resource: its text lies in the file.
    std::ifstream datei(kComServerpfad, std::ios::binary);
    std::string const bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::size_t const anfang = bytes.find("# The type library of libVerdilCOM1132.");
    ASSERT_NE(anfang, std::string::npos);
    std::istringstream text(bytes.substr(anfang, bytes.find('\0', anfang) - anfang));
    std::map<std::string, std::string> kopf;
    std::vector<std::string> methoden;
    for (std::string zeile; std::getline(text, zeile);) {
        if (zeile.rfind("method ", 0) == 0)
            methoden.push_back(zeile);
        else if (!zeile.empty() && zeile[0] != '#')
            kopf[zeile.substr(0, zeile.find(' '))] = zeile;
    }
    EXPECT_NE(kopf["library"].find("VerdilCOMLib " + Plattform::GuidAlsText(LIBID_VerdilCOMLib) +
                                   " version 1.0 lcid 0x0409"),
              std::string::npos);
    EXPECT_NE(kopf["library"].find("\"VerdilCOM 1.0 Type Library\""), std::string::npos);
    EXPECT_NE(kopf["coclass"].find(Plattform::GuidAlsText(CLSID_VerdilCOM)), std::string::npos);
    EXPECT_NE(kopf["interface"].find(Plattform::GuidAlsText(IID_IVerdilCOM) +
                                     " version 1.0 flags 0 helpstring \"IVerdilCOM Interface\" base IUnknown slots 1001"),
              std::string::npos);

    ASSERT_EQ(methoden.size(), 998u);
    for (std::size_t i = 0; i < methoden.size(); ++i) {
        auto const& e = COMManifest::kEintraege[i];
        char memberId[16];
        std::snprintf(memberId, sizeof memberId, "0x%08X", e.memberId);
        std::string erwartet = "method " + std::to_string(e.slot) + " " + memberId + " " + e.name + " " +
                               (e.gebaut ? "gebaut" : "NichtImplementiert");
        char const* trenner = " ";
        for (Parameter const& p : VerdilTest::LiesTabellenparameter(e.parameter)) {
            erwartet += trenner + Typbibliotheksform(p) + " " + p.name;
            trenner = ", ";
        }
        EXPECT_EQ(methoden[i], erwartet);
    }
}

TEST_F(COMTabelle, AMethodNotBuiltYetReturnsNichtImplementiert)
{
    auto const offen = Methoden(false);
    ASSERT_FALSE(offen.empty());
    for (auto const* e : offen) {
        // The method reads no argument: each points to the pattern, which no
        // method may write.
        COMAufruf a(*e);
        PruefeFehlschlag(*e, a, kNichtImplementiertcode, "not built");
    }
    // The exception says which method; the kernel's NichtImplementiert names
    // itself "AbbruchFehler".
    COMAufruf a(*offen.front());
    ASSERT_EQ(static_cast<uint32_t>(offen.front()->rufe(m_pCom, a.argumente)), kNichtImplementiertcode);
    EXPECT_EQ(Klasse(a.exc), "AbbruchFehler");
    EXPECT_NE(Meldung(a.exc).find(offen.front()->name), std::string::npos);
    Vernichte(a.exc);
}

TEST_F(COMTabelle, EveryHandleParameterRefusesNullFreedAndForeignHandles)
{
    int geprueft = 0;
    for (auto const* e : Methoden(true)) {
        auto const parameter = VerdilTest::LiesTabellenparameter(e->parameter);
        for (std::size_t h = 0; h < parameter.size(); ++h) {
            Parameter const& p = parameter[h];
            if (!p.IstHandle())
                continue;
            std::vector<std::pair<char const*, std::function<void*(COMProbe&, Parameter const&)>>> arten;
            if (!p.Nullbar())
                arten.emplace_back("null", [](COMProbe&, Parameter const&) { return nullptr; });
            arten.emplace_back("freed", [](COMProbe& pr, Parameter const& q) { return pr.Freigegeben(q.Klasse()); });
            if (p.Klasse() != "Objekt")
                arten.emplace_back("foreign", [](COMProbe& pr, Parameter const& q) { return pr.Fremdes(q.Klasse()); });
            for (auto const& [was, mache] : arten) {
                COMProbe probe(e->name);
                COMAufruf a(*e, probe, static_cast<int>(h),
                            [&, mache = mache](Parameter const& q) { return mache(probe, q); });
                PruefeFehlschlag(*e, a, kAbbruchcode, p.name + " " + was);
                ++geprueft;
            }
        }
    }
    EXPECT_GT(geprueft, 400);
}

// The methods whose sample arguments are outside what the kernel takes; they must
// still report their failure through pExc.
std::set<std::string> const kCOMErwarteteFehler = {
    "CVerdilObjekt_Dereferenziere", // the sample object holds no reference
    "CKoordinate_Transformiere",    // system 0 is no target
};

TEST_F(COMTabelle, ASuccessfulCallClearsPExcAndAFailedOneLeavesTheResult)
{
    for (auto const* e : Methoden(true)) {
        if (VerdilTest::WirdMitProbenNichtGerufen(e->name))
            continue;
        COMProbe probe(e->name);
        COMAufruf a(*e, probe);
        HRESULT const hr = e->rufe(m_pCom, a.argumente);
        if (hr == S_OK) {
            EXPECT_EQ(a.exc, 0) << e->name;
            a.GibFrei();
            continue;
        }
        EXPECT_TRUE(kCOMErwarteteFehler.count(e->name) || VerdilTest::IstErwarteterKatalogfehler(e->name) ||
                    VerdilTest::IstErwarteterHauptwegfehler(e->name))
            << e->name << " failed with its sample arguments";
        EXPECT_TRUE(a.MusterUnveraendert()) << e->name;
        ASSERT_NE(a.exc, COMAufruf::kAltesExc) << e->name;
        ASSERT_NE(a.exc, 0) << e->name;
        EXPECT_EQ(Code(a.exc), static_cast<uint32_t>(hr)) << e->name;
        Vernichte(a.exc);
    }
}

TEST_F(COMTabelle, ANullResultPointerIsRefusedBeforeTheKernelIsCalled)
{
    int geprueft = 0;
    for (auto const* e : Methoden(true)) {
        COMProbe probe(e->name);
        COMAufruf a(*e, probe);
        int ziel = a.ausgabe;
        if (ziel < 0)
            for (std::size_t i = 0; i < a.parameter.size(); ++i)
                if (a.parameter[i].IstFeld())
                    ziel = static_cast<int>(i);
        if (ziel < 0)
            continue;
        a.argumente.werte[ziel].p = nullptr;
        EXPECT_EQ(e->rufe(m_pCom, a.argumente), E_POINTER) << e->name;
        EXPECT_EQ(a.exc, 0) << e->name;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 150);
}

// ------------------------------------------------------------ against the C twins

template <class T>
T Lies(void const* adresse)
{
    T wert;
    std::memcpy(&wert, adresse, sizeof wert);
    return wert;
}

// One element of a collection block or a caller's array, C form against COM form.
std::string Element(std::string const& art, unsigned char const* c, unsigned char const* com, bool imFeldDesCOM,
                    bool& gleich)
{
    std::string cText;
    std::string comText;
    if (art == "int" || art == "float") {
        gleich = std::memcmp(c, com, 4) == 0;
    } else if (art == "u64" || art == "double") {
        gleich = std::memcmp(c, com, 8) == 0;
    } else if (art == "bool") {
        // One byte in C; an I4 in a COM array.
        gleich = c[0] == (imFeldDesCOM ? static_cast<unsigned char>(Lies<int32_t>(com)) : com[0]);
    } else if (art == "text") {
        cText = COMTest::AlsString(Lies<CText*>(c));
        comText = imFeldDesCOM ? COMTest::AlsLatin1(Lies<BSTR>(com)) : COMTest::AlsString(Lies<CText*>(com));
        gleich = cText == comText;
    } else {
        cText = Beschreibung(Lies<void*>(c));
        comText = Beschreibung(Lies<void*>(com));
        gleich = cText == comText;
    }
    return cText + " | " + comText;
}

// The element kind and width of a collection block's code.
std::pair<std::string, std::size_t> Elementart(int code)
{
    switch (Fassade::GibHauptcode(code)) {
    case 11: case 97: return {"int", 4};
    case 13: return {"float", 4};
    case 12: return {"double", 8};
    case 21: return {"u64", 8};
    case 14: return {"bool", 1};
    case 17: return {"text", 8};
    default: return {"handle", 8};
    }
}

std::string Block(Collection const* block)
{
    if (block == nullptr)
        return "0";
    return std::to_string(block->nAnzahl) + "/" + std::to_string(block->nTyp) + "/" + std::to_string(block->nArt);
}

// The methods whose result is their object's own: a number each object draws,
// or the values of a domain object, whose identifier is among them; and the
// registrations, which give what they replace: the other call's sample.
std::set<std::string> const kEigeneErgebnisse = {
    "CVerdilObjekt_GibIdentifizierer", "CFachobjekt_GibEigenschaften_0", "CFachobjekt_GibEigenschaften_1",
    "CKommunikationskanal_GibKennung",  "CUmgebung_Registriere_0",        "CUmgebung_Registriere_1",
    "CUmgebung_Registriere_2",          "CUmgebung_Registriere_3",        "CUmgebung_Registriere_4",
    "CUmgebung_Registriere_6"};

TEST_F(COMTabelle, EveryBuiltMethodGivesWhatItsCTwinGives)
{
    for (auto const* e : Methoden(true)) {
        if (VerdilTest::WirdMitProbenNichtGerufen(e->name))
            continue;
        auto const gefunden = CFunktionen().find(e->name + 1);
        ASSERT_NE(gefunden, CFunktionen().end()) << e->name;
        StdCManifest::Eintrag const& c = *gefunden->second;
        // Two sets of samples made alike.
        VerdilTest::StdCFassadenprobe cProbe(c.name);
        COMProbe comProbe(e->name);
        StdCAufruf cAufruf(c, cProbe);
        COMAufruf comAufruf(*e, comProbe);
        auto const cCode = static_cast<uint32_t>(c.rufe(cAufruf.argumente));
        auto const comCode = static_cast<uint32_t>(e->rufe(m_pCom, comAufruf.argumente));
        ASSERT_EQ(comCode, cCode) << e->name;
        if (cCode != 0) {
            EXPECT_EQ(Beschreibung(reinterpret_cast<void*>(comAufruf.exc)), Beschreibung(cAufruf.exc)) << e->name;
            VerdilTest::VernichteHandle(cAufruf.exc);
            Vernichte(comAufruf.exc);
            continue;
        }
        // The objects the call worked on are alike afterwards.
        auto const& parameter = comAufruf.parameter;
        for (std::size_t i = 0; i < parameter.size(); ++i) {
            if (parameter[i].IstHandle()) {
                EXPECT_EQ(Beschreibung(comAufruf.argumente.werte[i].p), Beschreibung(cAufruf.argumente.werte[i].p))
                    << e->name << " " << parameter[i].name;
            }
        }
        if (Parameter const* aus = comAufruf.Ausgabe(); aus != nullptr && !kEigeneErgebnisse.count(e->name)) {
            unsigned char const* cWert = cAufruf.ergebnis.data();
            unsigned char const* comWert = comAufruf.ergebnis.data();
            std::string const& art = aus->art;
            bool gleich = true;
            std::string texte;
            bool const aufzaehlung = art.size() > 1 && art[0] == 'e' && std::isupper(static_cast<unsigned char>(art[1]));
            if (art == "int" || art == "uint" || aufzaehlung) {
                texte = Element("int", cWert, comWert, false, gleich);
            } else if (art == "bool") {
                texte = Element("bool", cWert, comWert, true, gleich);
            } else if (art == "text") {
                texte = COMTest::AlsString(Lies<CText*>(cWert)) + " | " + COMTest::AlsLatin1(Lies<BSTR>(comWert));
                gleich = COMTest::AlsString(Lies<CText*>(cWert)) == COMTest::AlsLatin1(Lies<BSTR>(comWert));
            } else if (aus->IstCollection()) {
                auto const* cBlock = Lies<Collection const*>(cWert);
                auto const* comBlock = Lies<Collection const*>(comWert);
                texte = Block(cBlock) + " | " + Block(comBlock);
                gleich = Block(cBlock) == Block(comBlock);
                auto const [elementart, breite] = Elementart(cBlock->nTyp);
                auto const* cElemente = reinterpret_cast<unsigned char const*>(cBlock + 1);
                auto const* comElemente = reinterpret_cast<unsigned char const*>(comBlock + 1);
                for (int i = 0; gleich && i < cBlock->nAnzahl; ++i)
                    texte += " " + Element(elementart, cElemente + i * breite, comElemente + i * breite, false, gleich);
            } else {
                texte = Element(art == "u64" || art == "double" || art == "float" ? art : "handle", cWert, comWert,
                                false, gleich);
            }
            EXPECT_TRUE(gleich) << e->name << ": " << texte;
        }
        if (Parameter const* feld = comAufruf.Feld()) {
            bool gleich = true;
            std::string const art = feld->art.substr(5);
            std::string const texte =
                Element(art == "int" || art == "u64" || art == "double" || art == "float" || art == "bool" ||
                                art == "text"
                            ? art
                            : "handle",
                        reinterpret_cast<unsigned char const*>(cAufruf.feld.data()),
                        reinterpret_cast<unsigned char const*>(comAufruf.feld.data()), true, gleich);
            EXPECT_TRUE(gleich) << e->name << ": " << texte;
        }
        cAufruf.GibFrei();
        comAufruf.GibFrei();
    }
}

} // namespace
