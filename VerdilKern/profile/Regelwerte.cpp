/*
 * Tests the shape of property values and reads them for the rules, answering an unsuitable value
 * with false, null, nothing or an empty vector. Property reads go through Lies or LiesFalls, which
 * turn a null object into a null value; the tests accept that null, so calls can be chained
 * without checks in between. The typed reads follow only once type and count fit. No state is kept
 * between calls.
 */
#include "profile/Regelwerte.h"

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahme.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Version.h"
#include "AufzaehlungenUmgebung.h"

#include <algorithm>

namespace Verdil::Regelwerte {

namespace {

// A set or list holding one element also has the count 1, so being single-valued is tested
// separately.
bool IstEinzelwert(AnyType const* wert, eTyp typ)
{
    return wert != nullptr && wert->GibTyp() == typ && !wert->IstMehrwertig() && wert->GibAnzahl() == 1;
}

} // namespace

// Frees through Vernichte instead of delete. Taking the base type lets one deleter serve every
// Eigen pointer; unique_ptr skips it for null, so the test matters for direct calls.
void GeometrieLoescher::operator()(VerdilObjekt const* g) const
{
    if (g != nullptr)
        g->Vernichte();
}

bool SindBezuege(AnyType const* wert)
{
    return wert != nullptr && wert->GibTyp() == typ_fachobjekt && !wert->IstGeordnet() && wert->GibAnzahl() > 0;
}

bool IstEinBezug(AnyType const* wert)
{
    // A set with exactly one reference passes here, whereas IstEinzelwert rejects any multi-valued
    // value.
    return SindBezuege(wert) && wert->GibAnzahl() == 1;
}

bool SindGeordneteBezuege(AnyType const* wert)
{
    // Only multi-valued and unordered together, a set, is refused: a single reference fails the
    // first half, a list the second.
    return wert != nullptr && wert->GibTyp() == typ_fachobjekt && !(wert->IstMehrwertig() && !wert->IstGeordnet()) &&
        wert->GibAnzahl() > 0;
}

bool SindKoordinaten(AnyType const* wert)
{
    return wert != nullptr && wert->GibTyp() == typ_koordinate && !wert->IstGeordnet() && wert->GibAnzahl() > 0;
}

// The type must be exactly double; an integer is not converted. The output is written only on
// success, so the caller's preset survives a false, as in the three tests below.
bool IstEineZahl(AnyType const* wert, double& zahl)
{
    if (!IstEinzelwert(wert, typ_double))
        return false;
    zahl = wert->Gib<double>();
    return true;
}

bool IstEinText(AnyType const* wert, Text& text)
{
    if (!IstEinzelwert(wert, typ_string))
        return false;
    text = wert->Gib<Text>();
    return true;
}

bool IstEineGanzzahl(AnyType const* wert, int& zahl)
{
    if (!IstEinzelwert(wert, typ_integer))
        return false;
    zahl = wert->Gib<int>();
    return true;
}

bool IstEinWahrheitswert(AnyType const* wert, bool& wahr)
{
    if (!IstEinzelwert(wert, typ_boolean))
        return false;
    wahr = wert->Gib<bool>();
    return true;
}

std::optional<double> Zahl(Fachobjekt const* objekt, char const* name)
{
    double z = 0.0;
    if (IstEineZahl(Lies(objekt, name), z))
        return z;
    return std::nullopt;
}

Fachobjekt* Einzelbezug(Fachobjekt const* objekt, char const* relation)
{
    AnyType const* wert = Lies(objekt, relation);
    // Can be null even when the test passes, since the value may yield no object.
    return IstEinBezug(wert) ? ErstesObjekt(wert) : nullptr;
}

std::vector<Fachobjekt*> Objekte(AnyType const* wert)
{
    std::vector<Fachobjekt*> objekte;
    if (wert == nullptr || wert->GibTyp() != typ_fachobjekt || wert->GibAnzahl() == 0)
        return objekte;
    // One reference, the common case, without the enumerator's copy of the value.
    if (wert->GibAnzahl() == 1) {
        if (Fachobjekt* objekt = wert->GibAnfangswert<Fachobjekt*>())
            objekte.push_back(objekt);
        return objekte;
    }
    // An upper bound, because null entries are skipped below.
    objekte.reserve(wert->GibAnzahl());
    AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabe(e);
    for (; !e->IstBeendet(); ++*e)
        if (Fachobjekt* objekt = e->GibWert())
            objekte.push_back(objekt);
    return objekte;
}

std::vector<Fachobjekt*> ObjekteNachNummer(AnyType const* wert)
{
    std::vector<Fachobjekt*> objekte = Objekte(wert);
    // A list keeps its order; a set's objects are numbered apart.
    if (wert != nullptr && !wert->IstGeordnet())
        std::sort(objekte.begin(), objekte.end(), [](Fachobjekt const* a, Fachobjekt const* b) {
            // Numbers 7, 3, 5 become 3, 5, 7. Dereferencing is possible because Objekte has left
            // out null entries.
            return a->GibIdentifizierer() < b->GibIdentifizierer();
        });
    return objekte;
}

Fachobjekt* ErstesObjekt(AnyType const* wert)
{
    if (wert == nullptr || wert->GibTyp() != typ_fachobjekt || wert->GibAnzahl() == 0)
        return nullptr;
    // For a set this is the first in set order, not the object with the lowest number.
    return wert->GibAnfangswert<Fachobjekt*>();
}

AnyType const* Lies(Fachobjekt const* objekt, char const* name)
{
    if (objekt == nullptr)
        return nullptr;
    return objekt->Gib(Text(name));
}

AnyType const* LiesFalls(Fachobjekt const* objekt, char const* name)
{
    if (objekt == nullptr)
        return nullptr;
    Text const eigenschaft(name);
    if (!objekt->HatEigenschaft(eigenschaft))
        return nullptr;
    return objekt->Gib(eigenschaft);
}

Geometrie* GibGeometrie(Fachobjekt const* objekt, char const* name)
{
    AnyType const* wert = Lies(objekt, name);
    if (wert == nullptr || wert->GibTyp() != typ_geometrie || wert->IstMehrwertig() || wert->GibAnzahl() != 1)
        return nullptr;
    // The object keeps ownership, so do not free it or use it after GibFrei has removed the
    // property.
    return wert->Gib<Geometrie*>();
}

GeoPunkt* GibPunkt(Fachobjekt const* objekt)
{
    // The cast maps null to null, so a missing value and another kind of geometry look the same to
    // the caller.
    return dynamic_cast<GeoPunkt*>(GibGeometrie(objekt, "GeoPunkt"));
}

void GibFrei(Fachobjekt* objekt, char const* name)
{
    if (objekt == nullptr || !objekt->HatEigenschaft(Text(name)))
        return;
    // Covers only the removal: an exception from HatEigenschaft above still reaches the caller.
    try {
        objekt->Loesche(Text(name), nullptr);
    } catch (Ausnahme const&) {
        // A derived value the object refuses to give up stays with it; the
        // rule has its own copy either way.
    }
}

bool IstAussenrand(Fachobjekt const* element)
{
    AnyType const* funktion = Lies(element, "bei_Linienfunktion");
    if (funktion == nullptr || funktion->GibTyp() != typ_fachobjekt || funktion->IstGeordnet() ||
        funktion->GibAnzahl() != 1)
        return true;
    Fachobjekt* k = ErstesObjekt(funktion);
    if (k == nullptr)
        return true;
    // Stays in scope until the return, spanning both the read of Kennung and the use of its value.
    FixMe fix(k);
    AnyType const* kennung = Lies(k, "Kennung");
    int zahl = 0;
    Text text;
    // Integer first, then text: 0 and "0" give true, 1 and "00" give false, and a value of another
    // shape falls through to true.
    if (IstEineGanzzahl(kennung, zahl))
        return zahl == 0;
    if (IstEinText(kennung, text))
        return text == Text("0");
    return true;
}

Datum Heute()
{
    Datum* heute = Datum::Heute();
    // Copied before Vernichte, because the object behind the pointer must not be read afterwards.
    Datum const ergebnis(*heute);
    heute->Vernichte();
    return ergebnis;
}

bool IstGueltig(Fachobjekt const* objekt, Datum const& datum)
{
    return Fachobjekt::Zeitfilter(objekt, datum, datum);
}

// The object must not be null. For 6 and 1 the threshold is 6 * 10000 + 1 * 10 = 60010: a version
// number of 60009 fails, 60010 and 60020 pass.
bool VersionAb(Fachobjekt const* objekt, int haupt, int unter)
{
    // Within the standard's chain of versions the numeric order is the order
    // of the version table.
    return objekt->GibObjektart()->GibVersion()->ToInt() >= haupt * 10000 + unter * 10;
}

bool IstExpress(Fachobjekt const* objekt)
{
    // No null test here either; callers pass an existing object.
    return objekt->GibObjektart()->GibVersion()->GibModellierung() == mod_express;
}

} // namespace Verdil::Regelwerte
