/*
 * Makes sample, wrong-class and already freed handles for calling a facade function, choosing them
 * by class name and by words in the function's name. Free functions translate between kernel
 * objects and handles, which for domain objects can be a number instead of an address. A
 * Fassadenprobe asks its catalogue and main-path samples first and builds a generic object
 * otherwise. What it keeps goes into one list whose order is the order of destruction.
 */
#include "support/Fassadenprobe.h"

#include "support/Hauptwegbeispiele.h"
#include "support/Katalogbeispiele.h"

#include "AnyType.h"
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Enumerator.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Version.h"
#include "VersionEnumerator.h"
#include "structured_exception.h"

#include <gtest/gtest.h>

using namespace Verdil;

namespace VerdilTest {

std::string Elementtyp(std::string const& name)
{
    // The first matching row wins, so "LongInt" has to stand before "Int": "X_Gib_LongInt" gives
    // UINT64, not int.
    static char const* const kTypen[][2] = {
        {"UINT64", "UINT64"}, {"LongInt", "UINT64"}, {"double", "double"}, {"Double", "double"},
        {"float", "float"},   {"Float", "float"},    {"bool", "bool"},     {"Bool", "bool"},
        {"Text", "Text"},     {"Datum", "Datum"},    {"Koordinate", "Koordinate"},
        {"Koordinaten", "Koordinate"}, {"Geometrie", "Geometrie"}, {"Binaer", "Binaerdaten"},
        {"Fachobjekt", "Fachobjekt"}, {"int", "int"}, {"Int", "int"}};
    // Only the part after the first underscore counts, or the whole name if there is none. A word
    // at the very start of that part is passed over.
    std::string const rest = name.substr(name.find('_') + 1);
    for (auto const& [wort, typ] : kTypen)
        if (rest.find(wort) != std::string::npos && rest.find(wort) > 0)
            return typ;
    return "int";
}

void* HandleVon(VerdilObjekt const* objekt)
{
    // A domain object whose handle is 0 falls through and is handed out by its address, like any
    // other object.
    if (auto const* fachobjekt = dynamic_cast<Fachobjekt const*>(objekt))
        if (uintptr_t const handle = fachobjekt->GibHandle())
            return reinterpret_cast<void*>(handle);
    return const_cast<VerdilObjekt*>(objekt);
}

VerdilObjekt* KernVon(void const* handle)
{
    uintptr_t const wert = reinterpret_cast<uintptr_t>(handle);
    if (Fachobjekt::IstHandle(wert))
        return Fachobjekt::AusHandle(wert);
    // No address is adjusted here, so the handle must have been made from a VerdilObjekt pointer,
    // not from a pointer to another base.
    return static_cast<VerdilObjekt*>(const_cast<void*>(handle));
}

bool IstLebend(void const* handle)
{
    // For a numbered handle, a null result from the lookup means the object is gone; the number
    // itself is never dereferenced.
    if (Fachobjekt::IstHandle(reinterpret_cast<uintptr_t>(handle)))
        return KernVon(handle) != nullptr;
    return VerdilObjekt::IstLebend(handle);
}

void VernichteHandle(void* handle)
{
    if (handle == nullptr)
        return;
    if (Fachobjekt::IstHandle(reinterpret_cast<uintptr_t>(handle))) {
        if (VerdilObjekt* objekt = KernVon(handle))
            objekt->Vernichte();
        return;
    }
    if (VerdilObjekt::IstAusnahme(handle) && !VerdilObjekt::IstLebend(handle)) {
        // An exception's handle is the address of its structured_exception base, so the cast must
        // pass through that type to reach the whole object.
        static_cast<Ausnahme*>(static_cast<structured_exception*>(handle))->Vernichte();
        return;
    }
    try {
        static_cast<VerdilObjekt*>(handle)->Vernichte();
    } catch (ObjektGesichert const&) {
        // Another owns it now (a geometry handed to a domain object): it goes
        // with that owner.
    }
}

namespace {

// The C name of a function or of its COM method. The CTE families' C names
// begin with "C" themselves; their COM names with "CCTE".
std::string CName(std::string const& name)
{
    if (name.rfind("CTE", 0) == 0)
        return name;
    // "CDatum_Gib" becomes "Datum_Gib" and "CCTEx" becomes "CTEx", while "Copy" stays, its second
    // letter being lower case.
    return name.size() > 1 && name[0] == 'C' && std::isupper(static_cast<unsigned char>(name[1])) ? name.substr(1)
                                                                                                  : name;
}

} // namespace

bool IstErwarteterKatalogfehler(std::string const& name)
{
    return kErwarteteKatalogfehler.count(CName(name)) != 0;
}

bool IstErwarteterHauptwegfehler(std::string const& name)
{
    return kErwarteteHauptwegfehler.count(CName(name)) != 0;
}

bool WirdMitProbenNichtGerufen(std::string const& name)
{
    return kMitProbenNichtGerufen.count(CName(name)) != 0;
}

// Both sample sources are built from m_strFunktion, so that member must be declared before them:
// members are initialised in order of declaration.
Fassadenprobe::Fassadenprobe(std::string const& funktion)
    : m_strFunktion(CName(funktion)), m_pKatalog(std::make_unique<Katalogbeispiele>(m_strFunktion)),
      m_pHauptweg(std::make_unique<Hauptwegbeispiele>(m_strFunktion))
{
}

// A test or another owner may already have destroyed a kept object, so each is checked for life
// before it is destroyed.
Fassadenprobe::~Fassadenprobe()
{
    m_pHauptweg.reset();
    for (VerdilObjekt* o : m_vObjekte)
        if (VerdilObjekt::IstLebend(o))
            o->Vernichte();
}

void Fassadenprobe::Behalte(VerdilObjekt* objekt, bool vorn)
{
    // The front of the list is destroyed first. An object that depends on one already kept goes
    // there: with a version kept, adding its dataset in front gives dataset, version.
    if (vorn)
        m_vObjekte.insert(m_vObjekte.begin(), objekt);
    else
        m_vObjekte.push_back(objekt);
}

void* Fassadenprobe::Beispiel(std::string const& klasse)
{
    if (void* h = m_pKatalog->Beispiel(klasse))
        return h;
    if (void* h = m_pHauptweg->Beispiel(klasse))
        return h;
    // Converting to VerdilObjekt* before void* fixes which base address is handed out; KernVon
    // casts back from exactly that one.
    auto handle = [](VerdilObjekt* o) -> void* { return o; };
    std::string const typ = Elementtyp(m_strFunktion);
    if (klasse == "AnyType" || klasse == "Objekt")
        return handle(BeispielWert(typ));
    if (klasse == "Enumerator")
        return handle(Behalte(BeispielEnumerator(typ)));
    if (klasse == "Datum")
        return handle(Behalte(Datum::Erzeuge(2020, 5, 17)));
    if (klasse == "Koordinate")
        return handle(Behalte(Koordinate::Erzeuge(3500000.0, 5800000.0, 12.5f, eKoordRefSys{}, eKoordRefSys{})));
    if (klasse == "Geometrie")
        return handle(Behalte(GeoPunkt::Erzeuge()));
    if (klasse == "Binaerdaten")
        return handle(Behalte(Binaerdaten::Erzeuge()));
    if (klasse == "Fachobjekt")
        return handle(Domaenenobjekt());
    if (klasse == "Ausgabe") {
        Textpuffer* puffer = Behalte(Textpuffer::Erzeuge(Text("")));
        // The output goes before its buffer.
        Ausgabe* aus = puffer->GibAusgabe();
        Behalte(aus, true);
        return handle(aus);
    }
    if (klasse == "Ausnahme") {
        // A copy of what a failing call hands out, as a whole.
        Ausnahme* kopie = nullptr;
        try {
            // Month 13 makes the call throw. The copy outlives the catch block, which the caught
            // exception does not.
            Datum::Erzeuge(2020, 13, 1);
        } catch (Ausnahme const& a) {
            kopie = a.Kopiere();
        }
        Behalte(kopie);
        return static_cast<structured_exception*>(kopie);
    }
    ADD_FAILURE() << m_strFunktion << ": no sample object of class " << klasse;
    return nullptr;
}

void* Fassadenprobe::Fremdes(std::string const& klasse)
{
    // A date stands in where an AnyType is expected, and an AnyType for every other class name.
    return klasse == "AnyType" ? static_cast<VerdilObjekt*>(Behalte(Datum::Heute()))
                               : static_cast<VerdilObjekt*>(BeispielWert("int"));
}

void* Fassadenprobe::Freigegeben(std::string const& klasse)
{
    void* h = Beispiel(klasse);
    VernichteHandle(h);
    // An object the kernel keeps refuses to go: a freed object of another class
    // is as dead a handle.
    if (VerdilObjekt::IstLebend(h)) {
        // This date is not put on the list, as it is destroyed at once and only its dead address
        // is returned.
        h = static_cast<VerdilObjekt*>(Datum::Heute());
        VernichteHandle(h);
    }
    return h;
}

void* Fassadenprobe::Fachobjekthandle()
{
    return HandleVon(Domaenenobjekt());
}

void* Fassadenprobe::FreigegebenesFachobjekt()
{
    Fachobjekt* objekt = Domaenenobjekt();
    // The handle must be taken before the object is destroyed, since HandleVon reads it from the
    // living object.
    void* h = HandleVon(objekt);
    objekt->Vernichte();
    return h;
}

AnyType* Fassadenprobe::BeispielWert(std::string const& typ, bool immerListe)
{
    std::string const& f = m_strFunktion;
    // The function's name picks the container: "Menge" gives a set, "_Gib_" or "_Setze_" without
    // "Liste" a single value, and anything else a list. With immerListe it is a list whatever the
    // name says.
    bool const menge = !immerListe && f.find("Menge") != std::string::npos;
    bool const einzeln = !immerListe && !menge && f.find("Liste") == std::string::npos &&
                         (f.find("_Gib_") != std::string::npos || f.find("_Setze_") != std::string::npos);
    AnyType* wert = einzeln ? AnyType::Erzeuge() : AnyType::Erzeuge(!menge);
    Behalte(wert);
    // An unknown type name matches no branch and leaves the value empty. Geometries, binary data
    // and domain objects go in as pointers, the others by value.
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

Enumerator* Fassadenprobe::BeispielEnumerator(std::string const& typ)
{
    std::string const& f = m_strFunktion;
    if (f.find("_Version") != std::string::npos)
        return static_cast<Enumerator*>(Version::GibEnumerator(nullptr));
    if (f.find("_Objektart") != std::string::npos)
        return Objektart::GibEnumerator(Behalte(Version::Erzeuge(2, 19, 0)));
    if (f.find("_Fachobjekt_0") != std::string::npos) {
        // Called for its effects: it creates m_pBestand if needed and adds an object, so the
        // enumerator has something to visit.
        Domaenenobjekt();
        return m_pBestand->GibEnumerator(nullptr);
    }
    // The list is forced because the name may also contain "Menge" or "_Gib_". The enumerator is
    // not kept here; Beispiel does that.
    return BeispielWert(typ, true)->GibEnumerator();
}

Fachobjekt* Fassadenprobe::Domaenenobjekt()
{
    // The dataset is made once and shared, while each call adds another object to it. It goes in
    // front of its version and so is destroyed before it.
    if (!m_pBestand) {
        Version* v = Behalte(Version::Erzeuge(2, 19, 0));
        m_pBestand = Datenbestand::Erzeuge(v);
        Behalte(m_pBestand, true);
    }
    return m_pBestand->FuegeHinzu(Objektart::Gib(Text("Punkt"), &m_pBestand->GibVersion()));
}

} // namespace VerdilTest
