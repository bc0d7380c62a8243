#pragma once
// The sample objects of the facades' table-driven tests: for a function or method
// of the interface table, a live kernel object of each class its handle
// parameters take, one of another class, and one freed already, all made through
// the kernel itself, so that the C interface's tests and the COM server's make
// the same samples for the same row. Everything made is released with the probe.

#include <memory>
#include <string>
#include <vector>

namespace Verdil {
class AnyType;
class Datenbestand;
class Enumerator;
class Fachobjekt;
class VerdilObjekt;
} // namespace Verdil

namespace VerdilTest {

class Hauptwegbeispiele;
class Katalogbeispiele;

// The element type a function's name is about ("int", "Datum", ...), for its
// sample values: the type stands after the operation (AnyType_Gib_IntListe,
// CAnyType_GibBei_Text).
std::string Elementtyp(std::string const& name);

class Fassadenprobe {
public:
    // The C name of the function or the COM name of the method ("C" in front).
    explicit Fassadenprobe(std::string const& funktion);
    Fassadenprobe(Fassadenprobe const&) = delete;
    Fassadenprobe& operator=(Fassadenprobe const&) = delete;
    virtual ~Fassadenprobe();

    // The handle (an address: an object's VerdilObjekt part, an exception as a
    // whole) of a live object of the class that the function can use.
    void* Beispiel(std::string const& klasse);
    // The handle of an object of another class than the given one.
    void* Fremdes(std::string const& klasse);
    // The handle of an object of the class, destroyed already.
    void* Freigegeben(std::string const& klasse);
    // A live domain object's handle and a destroyed one's, in the form the
    // facades hand out for domain objects.
    void* Fachobjekthandle();
    void* FreigegebenesFachobjekt();

    // Keeps the object to release it with the probe.
    template <class T>
    T* Behalte(T* objekt)
    {
        Behalte(static_cast<Verdil::VerdilObjekt*>(objekt), false);
        return objekt;
    }

private:
    // vorn: released before the others (what refers to them).
    void Behalte(Verdil::VerdilObjekt* objekt, bool vorn);
    Verdil::AnyType* BeispielWert(std::string const& typ, bool immerListe = false);
    Verdil::Enumerator* BeispielEnumerator(std::string const& typ);
    Verdil::Fachobjekt* Domaenenobjekt();

    std::string m_strFunktion;
    // The samples of the catalogue's classes, destroyed after the objects below,
    // which may refer to them.
    std::unique_ptr<Katalogbeispiele> m_pKatalog;
    // The samples of the main road's classes (support/Hauptwegbeispiele.h), asked
    // after the catalogue's and destroyed before everything else, since calls
    // link them to the other samples.
    std::unique_ptr<Hauptwegbeispiele> m_pHauptweg;
    std::vector<Verdil::VerdilObjekt*> m_vObjekte;
    Verdil::Datenbestand* m_pBestand = nullptr;
};

// The handle under which the facades hand the object out: a domain object's
// form (Fachobjekt::GibHandle), else the object's address; null for null.
void* HandleVon(Verdil::VerdilObjekt const* objekt);
// The kernel object behind a facade's handle, as the tests look into it: a
// domain object's handle found again (read back when it was swapped out), any
// other as its address; null for null and for a domain object that is gone.
Verdil::VerdilObjekt* KernVon(void const* handle);
// Whether the handle designates a live object (a domain object's handle one that
// is not gone); never reads what is not a live object.
bool IstLebend(void const* handle);

// Destroys the object a handle designates (an exception given as a whole too);
// nothing for null, nor for one that another owns now and that refuses.
void VernichteHandle(void* handle);

// Whether the row (its C name, or its COM method's) fails with the catalogue's
// samples by the nature of those (support/Katalogbeispiele.h).
bool IstErwarteterKatalogfehler(std::string const& name);
// The same for the main road's samples (support/Hauptwegbeispiele.h).
bool IstErwarteterHauptwegfehler(std::string const& name);
// Whether the tests leave the row uncalled with samples: it starts or ends the
// channel's roles, waits for an answer, or changes a setting of the whole process.
bool WirdMitProbenNichtGerufen(std::string const& name);

} // namespace VerdilTest
