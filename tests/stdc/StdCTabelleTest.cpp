// The table-driven test over every exported function of the interface table (the
// generated manifest): every handle parameter refuses null, a freed object and an
// object of another class with AbbruchFehler 0xA0490001, leaving the result as it
// was; a call with fitting arguments clears pExc when it succeeds and reports its
// code through pExc when it fails. And the library exports exactly the table's
// built names.

#include "AnyType.h"
#include "Ausnahme.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Enumerator.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Ausgabe.h"
#include "VersionEnumerator.h"
#include "Version.h"
#include "support/Halter.h"
#include "StdCTabelleHauptweg.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace StdCManifest {

// One argument slot of a call; the manifest's callers read it as the C type of
// their parameter.
union Wert {
    void* p;
    int32_t i;
    uint32_t u;
    uint64_t l;
    double d;
    float f;
};

struct Argumente {
    std::array<Wert, 16> werte{};

    template <class T>
    T An(int position) const
    {
        Wert const& w = werte[position];
        if constexpr (std::is_pointer_v<T>)
            return static_cast<T>(w.p);
        else if constexpr (std::is_same_v<T, int32_t>)
            return w.i;
        else if constexpr (std::is_same_v<T, uint32_t>)
            return w.u;
        else if constexpr (std::is_same_v<T, uint64_t>)
            return w.l;
        else if constexpr (std::is_same_v<T, double>)
            return w.d;
        else
            return w.f;
    }
};

} // namespace StdCManifest

#include "StdCManifest.h"

using namespace Verdil;
using VerdilTest::Halter;

namespace {

constexpr uint32_t kAbbruch = 0xA0490001u;
constexpr unsigned char kMuster = 0xA5;
void* const kAltesExc = reinterpret_cast<void*>(0x5a5a5a50);

struct Parameter {
    std::string name;
    char richtung; // ':' in, '>' out, 'e' pExc
    std::string art;

    std::string Klasse() const
    {
        std::string k = art;
        while (!k.empty() && (k.back() == '?' || k.back() == '!'))
            k.pop_back();
        return k;
    }
    bool Nullbar() const { return !art.empty() && art.back() == '?'; }
    bool IstHandle() const { return richtung == ':' && !art.empty() && std::isupper(static_cast<unsigned char>(art[0])); }
};

std::vector<Parameter> LiesParameter(std::string const& text)
{
    std::vector<Parameter> ps;
    std::istringstream ein(text);
    std::string t;
    while (ein >> t) {
        if (t == "pExc") {
            ps.push_back({t, 'e', ""});
            continue;
        }
        auto const pos = t.find_first_of(":>");
        ps.push_back({t.substr(0, pos), t[pos], t.substr(pos + 1)});
    }
    return ps;
}

// The element type the function's name is about, for its sample values.
std::string Elementtyp(std::string const& name)
{
    static char const* const kTypen[][2] = {
        {"UINT64", "UINT64"}, {"LongInt", "UINT64"}, {"double", "double"}, {"Double", "double"},
        {"float", "float"},   {"Float", "float"},    {"bool", "bool"},     {"Bool", "bool"},
        {"Text", "Text"},     {"Datum", "Datum"},    {"Koordinate", "Koordinate"},
        {"Koordinaten", "Koordinate"}, {"Geometrie", "Geometrie"}, {"Binaer", "Binaerdaten"},
        {"Fachobjekt", "Fachobjekt"}, {"int", "int"}, {"Int", "int"}};
    // The type stands after the operation: AnyType_Gib_IntListe, AnyType_GibBei_Text.
    std::string const rest = name.substr(name.find('_') + 1);
    for (auto const& [wort, typ] : kTypen)
        if (rest.find(wort) != std::string::npos && rest.find(wort) > 0)
            return typ;
    return "int";
}

// The samples of one call and everything they need, released at the end.
class Probe {
public:
    explicit Probe(std::string const& funktion) : m_strFunktion(funktion) {}
    Probe(Probe const&) = delete;
    Probe& operator=(Probe const&) = delete;
    ~Probe()
    {
        m_Hauptweg.Leere();
        for (VerdilObjekt* o : m_vObjekte)
            if (VerdilObjekt::IstLebend(o))
                o->Vernichte();
        for (CText* t : m_vTexte)
            VerdilCBefreieText(&t);
        for (Collection* c : m_vCollections)
            VernichteCollection(c);
    }

    // A live object of the class that the function can use.
    void* Beispiel(std::string const& klasse)
    {
        std::string const typ = Elementtyp(m_strFunktion);
        if (void* h = m_Hauptweg.Beispiel(klasse, m_strFunktion))
            return h;
        if (klasse == "AnyType" || klasse == "Objekt")
            return Handle(BeispielWert(typ));
        if (klasse == "Enumerator")
            return Handle(Behalte(BeispielEnumerator(typ)));
        if (klasse == "Datum")
            return Handle(Behalte(Datum::Erzeuge(2020, 5, 17)));
        if (klasse == "Koordinate")
            return Handle(Behalte(Koordinate::Erzeuge(3500000.0, 5800000.0, 12.5f, eKoordRefSys{}, eKoordRefSys{})));
        if (klasse == "Geometrie")
            return Handle(Behalte(GeoPunkt::Erzeuge()));
        if (klasse == "Binaerdaten")
            return Handle(Behalte(Binaerdaten::Erzeuge()));
        if (klasse == "Fachobjekt")
            return Handle(Domaenenobjekt());
        if (klasse == "Ausgabe") {
            Textpuffer* puffer = Behalte(Textpuffer::Erzeuge(Text("")));
            // The output goes before its buffer.
            Ausgabe* aus = puffer->GibAusgabe();
            m_vObjekte.insert(m_vObjekte.begin(), aus);
            return Handle(aus);
        }
        if (klasse == "Ausnahme") {
            void* datum = nullptr;
            void* exc = nullptr;
            Datum_Erzeuge_0(&datum, &exc, 2020, 13, 1);
            m_vObjekte.push_back(static_cast<Ausnahme*>(static_cast<structured_exception*>(exc)));
            return exc;
        }
        ADD_FAILURE() << m_strFunktion << ": no sample object of class " << klasse;
        return nullptr;
    }

    // An object of another class than the given one.
    void* Fremdes(std::string const& klasse)
    {
        return klasse == "AnyType" ? Handle(Behalte(Datum::Heute())) : Handle(BeispielWert("int"));
    }

    // An object of the class, destroyed already.
    void* Freigegeben(std::string const& klasse)
    {
        void* h = Beispiel(klasse);
        VerdilObjekt_Vernichte(h, nullptr);
        // An object the kernel keeps (a catalogue object) stays alive: the handle of
        // one just destroyed stands in for it.
        if (VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(h))) {
            h = Handle(Datum::Heute());
            VerdilObjekt_Vernichte(h, nullptr);
        }
        return h;
    }

    CText* Textargument()
    {
        CText* t = VerdilCErzeugeText(4);
        std::strcpy(t->zeichen, "1");
        t->nLaenge = 1;
        m_vTexte.push_back(t);
        return t;
    }

    Collection* Leerer(int code, int art)
    {
        Collection* c = ErzeugeCollection(0, code, art, 1);
        m_vCollections.push_back(c);
        return c;
    }

    template <class T>
    T* Behalte(T* objekt)
    {
        m_vObjekte.push_back(objekt);
        return objekt;
    }

private:
    static void* Handle(VerdilObjekt* o) { return o; }

    AnyType* BeispielWert(std::string const& typ, bool immerListe = false)
    {
        std::string const& f = m_strFunktion;
        bool const menge = !immerListe && f.find("Menge") != std::string::npos;
        bool const einzeln = !immerListe && !menge && f.find("Liste") == std::string::npos &&
                             (f.find("_Gib_") != std::string::npos || f.find("_Setze_") != std::string::npos);
        AnyType* wert = einzeln ? AnyType::Erzeuge() : AnyType::Erzeuge(!menge);
        Behalte(wert);
        if (typ == "int") wert->FuegeHinzu<int>(7);
        else if (typ == "UINT64") wert->FuegeHinzu<unsigned long long>(7);
        else if (typ == "double") wert->FuegeHinzu<double>(7.5);
        else if (typ == "float") wert->FuegeHinzu<float>(7.5f);
        else if (typ == "bool") wert->FuegeHinzu<bool>(true);
        else if (typ == "Text") wert->FuegeHinzu<Text>(Text("sieben"));
        else if (typ == "Datum") wert->FuegeHinzu<Datum>(*Behalte(Datum::Erzeuge(2007, 7, 7)));
        else if (typ == "Koordinate")
            wert->FuegeHinzu<Koordinate>(*Behalte(Koordinate::Erzeuge(7.0, 7.0, 7.0f, eKoordRefSys{}, eKoordRefSys{})));
        else if (typ == "Geometrie") wert->FuegeHinzu<Geometrie*>(Behalte(GeoPunkt::Erzeuge()));
        else if (typ == "Binaerdaten") wert->FuegeHinzu<Binaerdaten*>(Behalte(Binaerdaten::Erzeuge()));
        else if (typ == "Fachobjekt") wert->FuegeHinzu<Fachobjekt*>(Domaenenobjekt());
        return wert;
    }

    // The enumerator kind that delivers what the function reads.
    Enumerator* BeispielEnumerator(std::string const& typ)
    {
        std::string const& f = m_strFunktion;
        if (f.find("_Version") != std::string::npos)
            return static_cast<Enumerator*>(Version::GibEnumerator(nullptr));
        if (f.find("_Objektart") != std::string::npos)
            return Objektart::GibEnumerator(Behalte(Version::Erzeuge(2, 19, 0)));
        if (f.find("_Fachobjekt_0") != std::string::npos) {
            Domaenenobjekt();
            return m_pBestand->GibEnumerator(nullptr);
        }
        return BeispielWert(typ, true)->GibEnumerator();
    }

    // A domain object of the sample catalogue, in a dataset of its own.
    Fachobjekt* Domaenenobjekt()
    {
        if (!m_pBestand) {
            Version* v = Behalte(Version::Erzeuge(2, 19, 0));
            m_pBestand = Datenbestand::Erzeuge(v);
            m_vObjekte.insert(m_vObjekte.begin(), m_pBestand);
        }
        return m_pBestand->FuegeHinzu(Objektart::Gib(Text("Punkt"), &m_pBestand->GibVersion()));
    }

    std::string m_strFunktion;
    std::vector<VerdilObjekt*> m_vObjekte;
    std::vector<CText*> m_vTexte;
    std::vector<Collection*> m_vCollections;
    Datenbestand* m_pBestand = nullptr;
    StdCTabelleHauptweg::Proben m_Hauptweg;
};

// The arguments of one call: samples for every parameter, the result slot filled
// with a pattern, and room for a caller's array.
struct Aufruf {
    std::vector<Parameter> parameter;
    StdCManifest::Argumente argumente;
    std::array<unsigned char, 16> ergebnis{};
    std::array<uint64_t, 16> feld{};
    void* exc = kAltesExc;
    int ausgabe = -1;

    Aufruf(StdCManifest::Eintrag const& e, Probe& probe, int handle = -1,
           std::function<void*(Parameter const&)> const& ersatz = {})
        : parameter(LiesParameter(e.parameter))
    {
        ergebnis.fill(kMuster);
        for (std::size_t i = 0; i < parameter.size(); ++i) {
            Parameter const& p = parameter[i];
            StdCManifest::Wert& w = argumente.werte[i];
            if (p.richtung == 'e') {
                w.p = &exc;
            } else if (p.richtung == '>') {
                ausgabe = static_cast<int>(i);
                // A text result goes to a variable that holds no buffer.
                if (p.art == "text")
                    std::memset(ergebnis.data(), 0, sizeof(void*));
                w.p = ergebnis.data();
            } else if (p.IstHandle()) {
                w.p = static_cast<int>(i) == handle ? nullptr : probe.Beispiel(p.Klasse());
            } else if (p.art == "text") {
                w.p = probe.Textargument();
            } else if (p.art.rfind("liste", 0) == 0 || p.art.rfind("menge", 0) == 0) {
                w.p = probe.Leerer(std::stoi(p.art.substr(5)), p.art[0] == 'l' ? 2 : 1);
            } else if (p.art.rfind("feld.", 0) == 0) {
                w.p = feld.data();
            } else if (p.art == "int" || p.art == "uint") {
                w.i = p.name == "pos" ? 0 : 1;
            } else if (p.art == "bool") {
                w.i = 1;
            } else if (p.art == "u64") {
                w.l = 1;
            } else if (p.art == "double") {
                w.d = 1.5;
            } else if (p.art == "float") {
                w.f = 2.5f;
            } else {
                w.i = 0; // an enumeration
            }
        }
        // The handle under test is made last, so that no later sample takes the
        // address of a freed one.
        if (handle >= 0 && ersatz)
            argumente.werte[handle].p = ersatz(parameter[handle]);
    }

    bool ErgebnisUnveraendert() const
    {
        if (ausgabe < 0)
            return true;
        if (parameter[ausgabe].art == "text")
            return *reinterpret_cast<CText* const*>(ergebnis.data()) == nullptr;
        for (std::size_t i = 0; i < 8; ++i)
            if (ergebnis[i] != kMuster)
                return false;
        return true;
    }

    // Frees what a successful call handed out.
    void GibErgebnisFrei()
    {
        if (ausgabe < 0)
            return;
        std::string const& art = parameter[ausgabe].art;
        void* p = nullptr;
        std::memcpy(&p, ergebnis.data(), sizeof p);
        if (art == "neu" || art == "datum" || art == "koord")
            VerdilObjekt_Vernichte(p, nullptr);
        else if (art == "text") {
            auto* t = static_cast<CText*>(p);
            VerdilCBefreieText(&t);
        } else if (art.rfind("coll", 0) == 0 || art.rfind("paar", 0) == 0 || art.rfind("schema", 0) == 0)
            VernichteCollection(static_cast<Collection*>(p));
    }

    void GibFeldFrei(std::string const& art)
    {
        // The sample values hold one element.
        if (art == "feld.text") {
            auto* t = reinterpret_cast<CText*>(feld[0]);
            VerdilCBefreieText(&t);
        } else if (art == "feld.datum" || art == "feld.koord") {
            VerdilObjekt_Vernichte(reinterpret_cast<void*>(feld[0]), nullptr);
        }
    }
};

uint32_t CodeVon(void* exc)
{
    int32_t code = 0;
    void* inneres = nullptr;
    EXPECT_EQ(Ausnahme_GibCode(exc, &code, &inneres), 0);
    return static_cast<uint32_t>(code);
}

std::vector<StdCManifest::Eintrag const*> Operationen()
{
    std::vector<StdCManifest::Eintrag const*> alle;
    for (auto const& e : StdCManifest::kEintraege)
        if (e.rufe != nullptr)
            alle.push_back(&e);
    return alle;
}

// Null, a freed object and one of another class, for every handle parameter.
TEST(StdCTabelle, EveryHandleParameterRefusesNullFreedAndForeignHandles)
{
    int geprueft = 0;
    for (auto const* e : Operationen()) {
        auto const parameter = LiesParameter(e->parameter);
        for (std::size_t h = 0; h < parameter.size(); ++h) {
            Parameter const& p = parameter[h];
            if (!p.IstHandle())
                continue;
            std::vector<std::pair<char const*, std::function<void*(Probe&, Parameter const&)>>> arten;
            if (!p.Nullbar())
                arten.emplace_back("null", [](Probe&, Parameter const&) { return nullptr; });
            arten.emplace_back("freed", [](Probe& pr, Parameter const& q) { return pr.Freigegeben(q.Klasse()); });
            if (p.Klasse() != "Objekt")
                arten.emplace_back("foreign", [](Probe& pr, Parameter const& q) { return pr.Fremdes(q.Klasse()); });
            for (auto const& [was, mache] : arten) {
                Probe probe(e->name);
                Aufruf a(*e, probe, static_cast<int>(h),
                         [&, mache = mache](Parameter const& q) { return mache(probe, q); });
                int32_t const rc = e->rufe(a.argumente);
                EXPECT_EQ(static_cast<uint32_t>(rc), kAbbruch) << e->name << " " << p.name << " " << was;
                ASSERT_NE(a.exc, kAltesExc) << e->name;
                ASSERT_NE(a.exc, nullptr) << e->name << " " << p.name << " " << was;
                EXPECT_EQ(CodeVon(a.exc), kAbbruch) << e->name;
                EXPECT_TRUE(a.ErgebnisUnveraendert()) << e->name << " " << p.name << " " << was;
                VerdilObjekt_Vernichte(a.exc, nullptr);
                ++geprueft;
            }
        }
    }
    EXPECT_GT(geprueft, 400);
}

// The functions whose sample arguments are outside what the kernel takes; they
// must still report their failure through pExc.
std::set<std::string> const kErwarteteFehler = {
    "VerdilObjekt_Dereferenziere", // the sample object holds no reference
    "Koordinate_Transformiere",    // system 0 is no target
};

TEST(StdCTabelle, ASuccessfulCallClearsPExcAndAFailedOneLeavesTheResult)
{
    std::vector<std::string> gescheitert;
    for (auto const* e : Operationen()) {
        if (StdCTabelleHauptweg::kNichtGerufen.count(e->name))
            continue;
        Probe probe(e->name);
        Aufruf a(*e, probe);
        int32_t const rc = e->rufe(a.argumente);
        if (rc == 0) {
            EXPECT_EQ(a.exc, nullptr) << e->name;
            a.GibErgebnisFrei();
            for (auto const& p : a.parameter)
                if (p.art.rfind("feld.", 0) == 0)
                    a.GibFeldFrei(p.art);
            continue;
        }
        ASSERT_NE(a.exc, nullptr) << e->name;
        ASSERT_NE(a.exc, kAltesExc) << e->name;
        EXPECT_EQ(CodeVon(a.exc), static_cast<uint32_t>(rc)) << e->name;
        EXPECT_TRUE(a.ErgebnisUnveraendert()) << e->name;
        VerdilObjekt_Vernichte(a.exc, nullptr);
        gescheitert.push_back(e->name);

    }
    for (std::string const& name : gescheitert)
        EXPECT_TRUE(kErwarteteFehler.count(name) || StdCTabelleHauptweg::kErwarteteFehler.count(name))
            << name << " failed with its sample arguments";
}

TEST(StdCTabelle, TheLibraryExportsExactlyTheBuiltRows)
{
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&VerdilCErzeugeText), &info), 0);
    std::string const befehl = std::string("nm -D --defined-only ") + info.dli_fname;
    std::unique_ptr<FILE, int (*)(FILE*)> aus(popen(befehl.c_str(), "r"), &pclose);
    ASSERT_TRUE(aus);
    std::set<std::string> exportiert;
    char zeile[512];
    while (std::fgets(zeile, sizeof zeile, aus.get())) {
        std::istringstream z(zeile);
        std::string adresse, typ, name;
        if (z >> adresse >> typ >> name && typ != "A")
            exportiert.insert(name);
    }
    std::set<std::string> tabelle;
    for (auto const& e : StdCManifest::kEintraege)
        tabelle.insert(e.name);
    EXPECT_EQ(exportiert, tabelle);
    EXPECT_EQ(StdCManifest::kZeilenInDerTabelle, 1005);
}

} // namespace
