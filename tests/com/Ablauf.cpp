// The runs of the family tests (Ablauf.h).

#include "Ablauf.h"

#include "COMProbe.h"
#include "Fassadenhilfen.h"
#include "Manifeste.h"

#include <Ausnahme.h>
#include <structured_exception.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <type_traits>

namespace COMTest {

namespace {

using namespace Verdil;
using Parameter = VerdilTest::Tabellenparameter;

// Copies the bytes instead of casting the address, so a value can be read from a raw byte buffer
// without breaking the alignment or aliasing rules. T must be trivially copyable.
template <class T>
T Gelesen(void const* adresse)
{
    T wert;
    std::memcpy(&wert, adresse, sizeof wert);
    return wert;
}

// Writes the value with the given number of significant digits. Callers pass 7 for float and 15
// for double, which hides rounding noise: the float 0.1 widened to double is 0.10000000149, but
// gives "0.1" with 7 digits.
std::string Zahl(double wert, int stellen)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", stellen, wert);
    return text;
}

std::string Ausnahmetext(void* handle)
{
    // A void pointer may only go back to the type it was made from, here structured_exception; the
    // step to Ausnahme is a second cast that can adjust the address.
    auto* ausnahme = static_cast<Ausnahme*>(static_cast<structured_exception*>(handle));
    char code[16];
    // An exclamation mark, eight hex digits and a space. Passt relies on the first nine characters
    // being the code. The unsigned cast makes a negative code print as eight digits. The exception
    // itself stays with the caller.
    std::snprintf(code, sizeof code, "!%08X ", static_cast<uint32_t>(ausnahme->GibCode()));
    return code + ausnahme->GibMeldungstext().AlsString();
}

// A collection block as "count/code/kind[elements]".
std::string Blocktext(Collection const* block)
{
    // A null block gives "0", which differs from an empty block with its header and "[]".
    if (block == nullptr)
        return "0";
    std::string text = std::to_string(block->nAnzahl) + "/" + std::to_string(block->nTyp) + "/" +
                       std::to_string(block->nArt) + "[";
    // The elements follow the header directly, so block + 1 is the first of them.
    auto const* element = reinterpret_cast<unsigned char const*>(block + 1);
    for (int i = 0; i < block->nAnzahl; ++i) {
        if (i > 0)
            text += ",";
        // The main code decides the width and reading of an element: four bytes for 11, 97 and 13,
        // eight for 12 and 21, one for 14, and eight-byte pointers for 17 and the rest. Two int32
        // elements 5 and 7 end the text with "[5,7]". Pointed-to objects are only described, not
        // freed.
        switch (Fassade::GibHauptcode(block->nTyp)) {
        case 11: case 97: text += std::to_string(Gelesen<int32_t>(element + 4 * i)); break;
        case 13: text += Zahl(Gelesen<float>(element + 4 * i), 7); break;
        case 12: text += Zahl(Gelesen<double>(element + 8 * i), 15); break;
        case 21: text += std::to_string(Gelesen<uint64_t>(element + 8 * i)); break;
        case 14: text += std::to_string(element[i]); break;
        case 17: text += AlsString(Gelesen<CText*>(element + 8 * i)); break;
        default: text += Beschreibung(Gelesen<void*>(element + 8 * i)); break;
        }
    }
    return text + "]";
}

// How the C interface takes and gives what differs from COM.
struct CSeite {
    using Eintrag = StdCManifest::Eintrag;
    // Lets Fuehre choose the argument type and the width of a returned flag at compile time.
    static constexpr bool kCom = false;
    // Texts passed to calls are kept until the side is destroyed, so they stay valid through the
    // whole run.
    std::vector<CText*> texte;

    // Finds the row by its exact name and passes over rows without a function to call. Null tells
    // Fuehre to stop the run.
    static Eintrag const* Suche(std::string const& name)
    {
        for (auto const& e : StdCManifest::kEintraege)
            if (e.rufe != nullptr && e.name == name)
                return &e;
        return nullptr;
    }
    int32_t Rufe(Eintrag const& e, StdCManifest::Argumente const& a) { return e.rufe(a); }
    void* Text(std::string const& text)
    {
        texte.push_back(VerdilTest::NeuerCText(text));
        return texte.back();
    }
    // For texts that a call has given away: the content is copied first, then the text is freed,
    // so the pointer must not be used afterwards.
    static std::string GegebenerText(void* text)
    {
        auto* t = static_cast<CText*>(text);
        std::string ergebnis = AlsString(t);
        VerdilCBefreieText(&t);
        return ergebnis;
    }
    // Bytes per flag in a filled array: one here, four on the COM side.
    static std::size_t Flagbreite() { return 1; }
    ~CSeite()
    {
        for (CText* t : texte)
            VerdilCBefreieText(&t);
    }
};

// The COM counterpart with the same members, so that Fuehre can work with either. The interface
// pointer is borrowed: no reference is added or released. A copy would free the texts twice, so
// the object is passed by reference.
struct COMSeite {
    using Eintrag = COMManifest::Eintrag;
    static constexpr bool kCom = true;
    IVerdilCOM* com;
    std::vector<BSTR> texte;

    // The COM rows carry a leading "C": VerdilObjekt_Vernichte is looked up as
    // CVerdilObjekt_Vernichte. Rows not marked gebaut are passed over.
    static Eintrag const* Suche(std::string const& name)
    {
        for (auto const& e : COMManifest::kEintraege)
            if (e.gebaut && e.name == "C" + name)
                return &e;
        return nullptr;
    }
    int32_t Rufe(Eintrag const& e, COMManifest::Argumente const& a) { return e.rufe(com, a); }
    void* Text(std::string const& text)
    {
        texte.push_back(NeuerBSTR(text));
        return texte.back();
    }
    static std::string GegebenerText(void* text)
    {
        std::string ergebnis = AlsLatin1(static_cast<BSTR>(text));
        SysFreeString(static_cast<BSTR>(text));
        return ergebnis;
    }
    static std::size_t Flagbreite() { return 4; }
    ~COMSeite()
    {
        for (BSTR t : texte)
            SysFreeString(t);
    }
};

// One element of an array the call filled, as text; frees what it owned.
template <class Seite>
std::string Feldelement(std::string const& art, unsigned char const* feld, std::size_t i)
{
    if (art == "int")
        return std::to_string(Gelesen<int32_t>(feld + 4 * i));
    if (art == "float")
        return Zahl(Gelesen<float>(feld + 4 * i), 7);
    if (art == "u64")
        return std::to_string(Gelesen<uint64_t>(feld + 8 * i));
    if (art == "double")
        return Zahl(Gelesen<double>(feld + 8 * i), 15);
    if (art == "bool") {
        // The two sides differ in the width of a flag, so both the reading and the offset of
        // element i depend on it.
        std::size_t const breite = Seite::Flagbreite();
        return std::to_string(breite == 1 ? feld[i] : Gelesen<int32_t>(feld + breite * i));
    }
    // What is left are pointers of eight bytes. A text is freed by GegebenerText; a datum or koord
    // handle is described first and then destroyed, while other handles are only described.
    void* element = Gelesen<void*>(feld + 8 * i);
    if (art == "text")
        return Seite::GegebenerText(element);
    std::string text = Beschreibung(element);
    if (art == "datum" || art == "koord")
        VerdilTest::VernichteHandle(element);
    return text;
}

// Runs the steps in order and gives one result text per step. Entry i of ergebnisse and of handles
// belongs to step i, which is how later steps refer to earlier ones. If a row or an argument is
// missing, the run stops with a recorded failure and a shorter list, which PruefeAblauf detects by
// its size.
template <class Seite>
std::vector<std::string> Fuehre(Seite& seite, Ablauf const& ablauf)
{
    std::vector<std::string> ergebnisse;
    std::vector<void*> handles;
    // Handles this run has to destroy at its end, in contrast to handles, which also holds
    // borrowed ones and nulls.
    std::vector<void*> neue;
    for (Schritt const& schritt : ablauf.schritte) {
        auto const* eintrag = Seite::Suche(schritt.methode);
        if (eintrag == nullptr) {
            ADD_FAILURE() << ablauf.name << ": " << schritt.methode << " is no built row";
            return ergebnisse;
        }
        auto const parameter = VerdilTest::LiesTabellenparameter(eintrag->parameter);
        typename std::conditional_t<Seite::kCom, COMManifest::Argumente, StdCManifest::Argumente> argumente;
        // Fresh, zeroed and aligned buffers for each step, so nothing from an earlier call can be
        // taken for a result. The array buffer has room for 16 elements of eight bytes, which
        // bounds the count a step may ask for.
        alignas(8) unsigned char ergebnis[16] = {};
        alignas(8) unsigned char exc[8] = {};
        alignas(8) unsigned char feld[16 * 8] = {};
        Parameter const* ausgabe = nullptr;
        Parameter const* feldart = nullptr;
        std::size_t feldgroesse = 0;
        // Counts the step's own arguments apart from the parameters: the slots marked 'e' and '>'
        // are filled here and take none from the step.
        std::size_t k = 0;
        for (std::size_t i = 0; i < parameter.size(); ++i) {
            Parameter const& p = parameter[i];
            auto& w = argumente.werte[i];
            if (p.richtung == 'e') {
                w.p = exc;
                continue;
            }
            if (p.richtung == '>') {
                ausgabe = &p;
                w.p = ergebnis;
                continue;
            }
            if (k >= schritt.argumente.size()) {
                ADD_FAILURE() << ablauf.name << ": " << schritt.methode << " lacks its argument " << p.name;
                return ergebnisse;
            }
            std::string a = schritt.argumente[k++];
            // "=2" stands for the result text of step 2 and is then converted like a written
            // argument. A single "=" stays as it is, and a step that has not run yet makes at()
            // throw.
            if (a.size() > 1 && a[0] == '=')
                a = ergebnisse.at(std::stoul(a.substr(1)));
            // "0" is the null handle. Otherwise the first character is dropped and the rest is the
            // number of the step that gave the handle; if that step gave none, null is passed.
            if (p.IstHandle())
                w.p = a == "0" ? nullptr : handles.at(std::stoul(a.substr(1)));
            else if (p.art == "text")
                w.p = seite.Text(a);
            else if (p.IstFeld()) {
                // The argument of an array parameter is its number of elements. The call gets the
                // buffer here, and the count is kept to read that many elements back.
                w.p = feld;
                feldart = &p;
                feldgroesse = std::stoul(a);
            } else if (p.art == "u64")
                w.l = std::stoull(a);
            else if (p.art == "double")
                w.d = std::stod(a);
            else if (p.art == "float")
                w.f = std::stof(a);
            else
                w.i = static_cast<int32_t>(std::stol(a));
        }
        int32_t const code = seite.Rufe(*eintrag, argumente);
        void* const ausnahme = Gelesen<void*>(exc);
        void* handle = nullptr;
        std::string text = "ok";
        // A failure is a result like any other and does not end the run. The text is taken from
        // the exception before its handle is destroyed.
        if (code != 0) {
            text = ausnahme != nullptr ? Ausnahmetext(ausnahme) : "!ohne Ausnahme";
            if (ausnahme != nullptr)
                VerdilTest::VernichteHandle(ausnahme);
        } else if (ausgabe != nullptr) {
            std::string const& art = ausgabe->art;
            // Type names such as eKodierung, a small e followed by a capital, are enumerations and
            // are read as int32. The cast keeps isupper defined for characters with a negative
            // value.
            bool const aufzaehlung = art.size() > 1 && art[0] == 'e' && std::isupper(static_cast<unsigned char>(art[1]));
            if (art == "int" || art == "uint" || aufzaehlung)
                text = std::to_string(Gelesen<int32_t>(ergebnis));
            else if (art == "bool")
                text = std::to_string(Seite::kCom ? Gelesen<int32_t>(ergebnis) : ergebnis[0]);
            else if (art == "u64")
                text = std::to_string(Gelesen<uint64_t>(ergebnis));
            else if (art == "double")
                text = Zahl(Gelesen<double>(ergebnis), 15);
            else if (art == "float")
                text = Zahl(Gelesen<float>(ergebnis), 7);
            else if (art == "text")
                text = Seite::GegebenerText(Gelesen<void*>(ergebnis));
            else if (ausgabe->IstCollection()) {
                // The block belongs to the run and is released once its text has been built.
                auto* block = Gelesen<Collection*>(ergebnis);
                text = Blocktext(block);
                VernichteCollection(block);
            } else {
                handle = Gelesen<void*>(ergebnis);
                text = Beschreibung(handle);
                // A geliehen or fachobjekt result can be used by later steps but is not destroyed
                // at the end of the run.
                if (art != "geliehen" && art != "fachobjekt" && handle != nullptr)
                    neue.push_back(handle);
            }
        } else if (feldart != nullptr) {
            // Reached when the call succeeded and the row has no '>' result. The first five
            // characters of the type are dropped, leaving the element type that Feldelement
            // compares.
            text.clear();
            for (std::size_t i = 0; i < feldgroesse; ++i)
                text += (i > 0 ? "," : "") + Feldelement<Seite>(feldart->art.substr(5), feld, i);
        }
        // A handle the step destroyed is not freed again.
        if (code == 0 && schritt.methode == "VerdilObjekt_Vernichte")
            std::erase(neue, argumente.werte[0].p);
        // Stored for every completed step, even when null, so that the index stays the step
        // number.
        handles.push_back(handle);
        ergebnisse.push_back(text);
    }
    // Destroyed in reverse order of creation. The test for life is needed because a step may have
    // ended a handle indirectly, along with another object; exceptions are recognised by the
    // second test.
    for (auto it = neue.rbegin(); it != neue.rend(); ++it)
        if (VerdilTest::IstLebend(*it) || VerdilObjekt::IstAusnahme(*it))
            VerdilTest::VernichteHandle(*it);
    return ergebnisse;
}

// Whether the result fits the expectation: a failure expected without its
// message fits every message of that code.
bool Passt(std::string const& ergebnis, std::string const& erwartet)
{
    // Nine characters starting with '!' are a code alone: "!0000000A" fits any result that begins
    // with it, whatever message follows. Any other expectation must match in full.
    if (erwartet.size() == 9 && erwartet[0] == '!')
        return ergebnis.compare(0, 9, erwartet) == 0;
    return ergebnis == erwartet;
}

} // namespace

std::string OhneLaufzeit(std::string const& text)
{
    // "after 12 ms" becomes "after ms": the number varies from run to run, while the unit is kept
    // and still compared. The pattern is compiled once.
    static std::regex const laufzeit("after [0-9]+ (ms|milliseconds)");
    return std::regex_replace(text, laufzeit, "after $1");
}

// Plays the whole sequence through COM and then through the C interface, each with its own handles
// and texts, and compares the results step by step afterwards.
void PruefeAblauf(IVerdilCOM* com, Ablauf const& ablauf)
{
    COMSeite comSeite{com, {}};
    CSeite cSeite;
    std::vector<std::string> const ueberCom = Fuehre(comSeite, ablauf);
    std::vector<std::string> const ueberC = Fuehre(cSeite, ablauf);
    // The loop below indexes both lists by step, so a run that stopped early has to end the check
    // here.
    ASSERT_EQ(ueberCom.size(), ablauf.schritte.size()) << ablauf.name;
    ASSERT_EQ(ueberC.size(), ablauf.schritte.size()) << ablauf.name;
    for (std::size_t i = 0; i < ablauf.schritte.size(); ++i) {
        Schritt const& s = ablauf.schritte[i];
        // "~" leaves a step unchecked; it still runs, and its result can be used by others.
        if (s.erwartet == "~")
            continue;
        // "*" without an expectation of its own for C asks only that both sides give the same
        // text, apart from run times.
        if (s.erwartet == "*" && s.erwartetC.empty()) {
            EXPECT_EQ(OhneLaufzeit(ueberCom[i]), OhneLaufzeit(ueberC[i]))
                << ablauf.name << ", step " << i << " " << s.methode;
            continue;
        }
        // "=n": what step n gave in the same run.
        auto gemeint = [&](std::string const& erwartet, std::vector<std::string> const& lauf) {
            // The lookup uses the list of the side being checked, so values that differ between
            // the two runs, such as identifiers, can still be expected.
            return erwartet.size() > 1 && erwartet[0] == '=' ? lauf.at(std::stoul(erwartet.substr(1))) : erwartet;
        };
        std::string const com = gemeint(s.erwartet, ueberCom);
        EXPECT_TRUE(Passt(ueberCom[i], com))
            << ablauf.name << ", step " << i << " C" << s.methode << ": " << ueberCom[i] << ", expected " << com;
        // An empty erwartetC means that the C interface must give what is expected of COM.
        std::string const c = gemeint(s.erwartetC.empty() ? s.erwartet : s.erwartetC, ueberC);
        EXPECT_TRUE(Passt(ueberC[i], c))
            << ablauf.name << ", step " << i << " " << s.methode << ": " << ueberC[i] << ", expected " << c;
    }
}

} // namespace COMTest
