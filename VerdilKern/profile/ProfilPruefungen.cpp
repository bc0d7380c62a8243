// The admission checks of a profile: object types, values, key-table entries,
// relation targets, reference systems, code-list versions, domain objects and
// datasets. Objects that fail are reported on themselves as catalogue messages;
// the checks never change the object or the profile.

#include "Profil.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "Genauigkeit.h"
#include "Geometrie.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPfad.h"
#include "GeoPunkt.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "Koordinate.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "Version.h"
#include "profile/ProfilIntern.h"
#include "profile/Profilmeldungen.h"

#include <boost/regex.hpp>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace Verdil {

namespace M = Profilmeldung;
using Satz = Profil::Eigenschaftsvorgabe;

namespace {

// Drops the const of a profile so that a check, which holds it as const, can pass it to the
// exception constructors called here. The pointer serves for that alone.
Profil* Selbst(Profil const& profil)
{
    return const_cast<Profil*>(&profil);
}

// The largest signed 32-bit value stands for "no upper limit". It is tested for equality, so a
// maximum that holds it skips the comparison with a count instead of acting as a very large limit.
constexpr unsigned int kUnbegrenzt = 2147483647u;

// The identifier the findings on an object name: its identifier text as of
// today, or its object identifier when that text is undetermined.
Text Kennzeichen(Fachobjekt const* objekt)
{
    // The date is needed only for this one query and is released by hand straight after it. The
    // text is kept in a local of its own, so the lines below no longer need the date.
    Datum* heute = Datum::Heute();
    Text kennung = objekt->KennungErfragen(*heute, 0);
    heute->Vernichte();
    // One question mark anywhere in the text is enough to count it as undetermined, so a partly
    // known identifier is replaced as a whole.
    if (kennung.find("?") != Text::npos)
        kennung = objekt->GibObjektId();
    return kennung;
}

// Reports the catalogue message of the key on the object: &0 its type, &1
// onward the texts, &9 its identifier.
void Melde(Fachobjekt const* objekt, char const* schluessel, std::initializer_list<Text> texte)
{
    // These strings own the characters that the pointers below refer to, so they have to stay
    // alive as named locals until the message call has returned.
    std::string const klasse = objekt->GibObjektartname().AlsString();
    std::string const kennung = Kennzeichen(objekt).AlsString();
    std::vector<std::string> p;
    // The vector is filled completely before any character pointer is taken from it. A later
    // push_back could move the strings and leave such pointers dangling.
    for (Text const& t : texte)
        p.push_back(t.AlsString());
    char const* k = kennung.c_str();
    char const* c = klasse.c_str();
    // The message call takes a variable number of arguments ended by nullptr, so each count of
    // texts needs its own call. The identifier follows the last text: with two texts it is the
    // third argument after the key.
    switch (p.size()) {
    case 1:
        Umgebung::Fehlermeldung(c, schluessel, p[0].c_str(), k, nullptr);
        break;
    case 2:
        Umgebung::Fehlermeldung(c, schluessel, p[0].c_str(), p[1].c_str(), k, nullptr);
        break;
    case 3:
        Umgebung::Fehlermeldung(c, schluessel, p[0].c_str(), p[1].c_str(), p[2].c_str(), k, nullptr);
        break;
    case 4:
        Umgebung::Fehlermeldung(c, schluessel, p[0].c_str(), p[1].c_str(), p[2].c_str(), p[3].c_str(), k,
                                nullptr);
        break;
    default:
        // Reads five texts by index, so callers must pass between one and five. A new message with
        // more texts needs a new case here, and an empty list must not be passed.
        Umgebung::Fehlermeldung(c, schluessel, p[0].c_str(), p[1].c_str(), p[2].c_str(), p[3].c_str(),
                                p[4].c_str(), k, nullptr);
        break;
    }
}

// Renders an upper limit for a message. The marker for "no limit" becomes the catalogue's word, so
// 2147483647 does not appear as a number, while a limit of 5 is shown as 5.
Text Maximum(unsigned int maximum)
{
    return maximum == kUnbegrenzt ? Text(M::kUnbegrenzt) : AlsText(maximum);
}

// Walks the elements of a value as T; stops when f answers false.
template <class T, class F>
void Jedes(AnyWert const* wert, F f)
{
    // T must fit the type stored in the value, so callers look at GibTyp before they choose T.
    AnyType::AnyEnumerator<T>* e = wert->GibEnumerator<T>();
    // The guard takes the enumerator before the loop starts, so the early return inside the loop
    // is covered as well as the normal end.
    ObjektFreigabe frei(e);
    for (; !e->IstBeendet(); e->Weiter())
        if (!f(e->GibWert()))
            return;
}

// Maps a C++ number type to the type code that a property of that type carries. A type without a
// specialisation gets typ_leer, so a new number type needs its own entry before the type
// comparisons can match it.
template <class T>
constexpr eTyp kZahltyp = typ_leer;
template <>
constexpr eTyp kZahltyp<int> = typ_integer;
template <>
constexpr eTyp kZahltyp<unsigned long long> = typ_longinteger;
template <>
constexpr eTyp kZahltyp<float> = typ_float;
template <>
constexpr eTyp kZahltyp<double> = typ_double;

// Picks the member of the bound that belongs to T. Only the chosen branch is compiled, so no bound
// is converted from another number type; the last branch serves double.
template <class T>
T Grenzwert(Satz::Grenze const& g)
{
    if constexpr (std::is_same_v<T, int>)
        return g.nGanz;
    else if constexpr (std::is_same_v<T, unsigned long long>)
        return g.nLang;
    else if constexpr (std::is_same_v<T, float>)
        return g.fEinfach;
    else
        return g.dReell;
}

// Step E: a number against a record's bounds and decimal places, then the
// catalogue's own check.
template <class T>
bool PruefeWert(T wert, Satz const* satz, Eigenschaft const* eigenschaft)
{
    // Callers that treat a missing record as "not restricted" must decide that before calling,
    // because here it refuses the value.
    if (satz == nullptr)
        return false;
    // Both bits of a side are cut out together and compared as a whole below. A side is tested
    // only when exactly one of its two bits is set; otherwise its bound value is ignored.
    uint32_t const oben = satz->flags & (Satz::kObenInklusiv | Satz::kObenExklusiv);
    uint32_t const unten = satz->flags & (Satz::kUntenInklusiv | Satz::kUntenExklusiv);
    T const ober = Grenzwert<T>(satz->obergrenze);
    T const unter = Grenzwert<T>(satz->untergrenze);
    // Written as a negated comparison so that NaN is refused too, since any comparison with it is
    // false. With an exclusive upper bound of 10 the value 10 is refused; with an inclusive one it
    // passes.
    if (oben == Satz::kObenExklusiv && !(wert < ober))
        return false;
    if (oben == Satz::kObenInklusiv && !(wert <= ober))
        return false;
    if (unten == Satz::kUntenExklusiv && !(wert > unter))
        return false;
    if (unten == Satz::kUntenInklusiv && !(wert >= unter))
        return false;
    if constexpr (std::is_floating_point_v<T>) {
        // For floating-point types laenge counts decimal places, whereas for texts it counts
        // characters. If both fields are 0, the places are not tested.
        if (satz->laenge != 0 || satz->laengeMin != 0) {
            // More decimal places than allowed: the value differs from its
            // rounding to that many places by more than the comparison precision
            // (relative to the type's own precision for large values).
            int const stellen = static_cast<int>(satz->laenge);
            // With laenge 2, the value 1.25 equals its rounding and passes, while 1.257 lies about
            // 0.003 from 1.26 and is refused if the allowed deviation is smaller than that.
            T const gerundet = _round(wert, stellen);
            // The relative part grows with the value: for a double of 1e12 it is about 1e12 *
            // 2.2e-16 * 8, or 0.0018. A fixed limit alone would refuse large values merely for
            // their binary representation.
            double const schranke =
                std::max(ErfrageGenauigkeitsschranke(),
                         std::fabs(static_cast<double>(wert)) * std::numeric_limits<T>::epsilon() * 8);
            if (std::fabs(static_cast<double>(wert) - static_cast<double>(gerundet)) > schranke)
                return false;
        }
    }
    if (eigenschaft == nullptr)
        return false;
    // The record can only narrow what the catalogue allows: a value inside the record's bounds
    // still has to pass the property's own check.
    return eigenschaft->IstZugelassen<T>(wert);
}

// The member record of an enumerator position, which the enumerator forms need.
Satz const* Enumeratorsatz(Profil const& profil, Enumerator* enumerator)
{
    // Throws instead of returning null, so callers may use the result without testing it. The
    // enumerator itself must not be null, which the callers rule out first.
    Satz const* satz = ProfilIntern::SucheVorgabe(profil, enumerator, nullptr);
    if (satz == nullptr)
        throw FehlerLesen(Text(M::kEnumNichtImProfil), at_LesenVerboten, mt_fehler, Selbst(profil));
    return satz;
}

} // namespace

// ---------------------------------------------------------------- patterns

bool ProfilIntern::IstMusterGueltig(Text const& muster)
{
    try {
        // Compiling the expression is the whole test, because the engine throws on a malformed
        // pattern. The syntax option must stay the same as in PasstMuster, or a pattern accepted
        // here could be refused there.
        boost::regex const ausdruck(muster.AlsString(), boost::regex::ECMAScript);
        return true;
    } catch (std::exception const&) {
        return false;
    }
}

bool ProfilIntern::PasstMuster(Text const& text, Text const& muster)
{
    try {
        boost::regex const ausdruck(muster.AlsString(), boost::regex::ECMAScript);
        // The whole text has to match, not just a part of it: the pattern [0-9]{2} admits "12" but
        // not "123".
        return boost::regex_match(text.AlsString(), ausdruck);
    } catch (std::exception const&) {
        // A pattern the engine refuses, or one too complex to decide for this
        // text: the text is not admitted.
        return false;
    }
}

// ---------------------------------------------------------------- object types

template <>
bool Profil::IstZugelassen<Objektart const*>(Objektart const* const& art) const
{
    PruefeBenutzbar();
    // Comes before the standard-profile test, so a null type or one that cannot be instantiated is
    // refused in that profile as well.
    if (art == nullptr || !art->IstInstanzierbar())
        return false;
    if (m_bStandardprofil)
        return true;
    // Geometry-model types of a UML version are admitted without an entry in the package records;
    // the lookup below would refuse them if it found none.
    if (art->GibVersion()->GibModellierung() == mod_uml && art->IstGeometriemodell())
        return true;
    Paketvorgabe const* paket = ProfilIntern::Paket(*this, art);
    if (paket == nullptr)
        return false;
    // Exclusion is tested first and therefore wins over both the "alle" switch and the inclusion
    // filter.
    if (paket->ausgeschlossen && paket->ausgeschlossen->PrueftTyp(art))
        return false;
    // Without an inclusion filter, the "alle" switch alone decides. This test also keeps the last
    // line from using a null filter.
    if (paket->eingeschlossen == nullptr)
        return paket->alle;
    return paket->alle || paket->eingeschlossen->PrueftTyp(art);
}

// Properties are not restricted as such, so the argument is not looked at and even null is
// answered with true. Limits on a property's values are enforced by the forms that take a value.
template <>
bool Profil::IstZugelassen<Eigenschaft const*>(Eigenschaft const* const&) const
{
    PruefeBenutzbar();
    return true;
}

template <>
bool Profil::IstZugelassen<eKoordRefSys>(eKoordRefSys const& krs) const
{
    PruefeBenutzbar();
    // An empty list means that no restriction was given, not that nothing is allowed.
    if (m_bStandardprofil || m_pVorgaben->koordRefSys.empty())
        return true;
    for (eKoordRefSys erlaubt : m_pVorgaben->koordRefSys)
        if (erlaubt == krs)
            return true;
    return false;
}

template <>
bool Profil::IstZugelassen<Koordinate*>(Koordinate* const& koordinate) const
{
    PruefeBenutzbar();
    // A coordinate is judged only by its reference system; its numbers play no part.
    return koordinate != nullptr && IstZugelassen<eKoordRefSys>(koordinate->GibKoordRefSys());
}

template <>
bool Profil::IstZugelassen<Geometrie*>(Geometrie* const& geometrie) const
{
    PruefeBenutzbar();
    return geometrie != nullptr && IstZugelassen<eKoordRefSys>(geometrie->GibKoordRefSys(false));
}

template <>
bool Profil::IstZugelassen<FblVersion*>(FblVersion* const& version) const
{
    PruefeBenutzbar();
    if (version == nullptr)
        return false;
    if (m_bStandardprofil || m_pVorgaben->fblVersionen.empty())
        return true;
    // Versions are compared by value through the pointers, so a separate object that describes an
    // equal version is found too.
    for (FblVersion* erlaubt : m_pVorgaben->fblVersionen)
        if (*erlaubt == *version)
            return true;
    return false;
}

template <>
bool Profil::IstZugelassen<Enumerator*>(Enumerator* const& enumerator) const
{
    PruefeBenutzbar();
    if (enumerator == nullptr)
        return false;
    // Called for its exception: a member without a record raises FehlerLesen. False is returned
    // only for a null enumerator.
    Enumeratorsatz(*this, enumerator);
    return true;
}

// ---------------------------------------------------------------- key tables and targets

bool ProfilIntern::PruefeSchluesselobjekt(Profil const& profil, Fachobjekt const* eintrag, Satz const* satz,
                                          Eigenschaft const* eigenschaft)
{
    // A null entry takes the same path as an object of the wrong kind: it ends in TypUngueltig,
    // not in a false result.
    Objektart const* tabelle = eintrag ? eintrag->GibObjektart() : nullptr;
    if (tabelle == nullptr || !tabelle->IstSchluesseltabelle())
        throw TypUngueltig(Text(M::kKeinSchluesselobjekt), at_TypUnbekannt, mt_fehler, Selbst(profil));
    // The table's type must be admitted before its entries are looked at, so excluding a table
    // refuses its entries whatever the value lists say.
    if (!profil.IstZugelassen<Objektart const*>(tabelle))
        return false;
    if (profil.m_bStandardprofil)
        return true;
    Profil::Paketvorgabe const* paket = Paket(profil, tabelle);
    if (paket == nullptr)
        return false;
    // The lists of the table's package are the default. A property's own record replaces them; a
    // property without one keeps them. The passed record counts only when no property is given.
    Wertemap const* ein = &paket->werteEin;
    Wertemap const* aus = &paket->werteAus;
    if (eigenschaft) {
        if (Satz const* eigene = Vorgabe(profil, eigenschaft)) {
            ein = &eigene->werteEin;
            aus = &eigene->werteAus;
        }
    } else if (satz) {
        ein = &satz->werteEin;
        aus = &satz->werteAus;
    }
    bool gesetzt = false;
    Text const kennung = KennungVon(eintrag, gesetzt);
    // An entry whose key cannot be determined is refused, since there is nothing to look up in the
    // lists.
    if (!gesetzt)
        return false;
    if (!IstKennungZugelassen(tabelle, kennung, ein, aus))
        return false;
    // On the property route the key must pass the table's own lists as well, so a property record
    // can narrow the table but not widen it. On the member route the record's lists alone decide.
    return eigenschaft == nullptr ||
        IstKennungZugelassen(tabelle, kennung, &paket->werteEin, &paket->werteAus);
}

// The first property marked as identifier decides. If its content is unusable the search ends
// there, and later identifier properties are not tried. The flag separates "no key" from a key
// that is set but empty.
Text ProfilIntern::KennungVon(Fachobjekt const* eintrag, bool& gesetzt)
{
    gesetzt = false;
    for (Eigenschaft const* e : eintrag->GibObjektart()->GibEigenschaften(true)) {
        if (e == nullptr || !e->IstKennung())
            continue;
        AnyWert const* wert = eintrag->GibInhalt(e->GibName());
        // A key has to be exactly one assigned value; a property holding two values gives no key.
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibAnzahl() != 1)
            return Text();
        if (wert->GibTyp() == typ_integer) {
            gesetzt = true;
            // Number keys are turned into text so that both kinds can be looked up alike: the
            // integer 7 becomes "7".
            return AlsText(wert->Gib<int>());
        }
        if (wert->GibTyp() == typ_string) {
            gesetzt = true;
            return wert->Gib<Text>();
        }
        return Text();
    }
    return Text();
}

bool ProfilIntern::PruefeZielobjektart(Profil const& profil, Objektart const* art, Satz const* satz,
                                       Eigenschaft const* eigenschaft)
{
    // Stands before the argument tests, so the standard profile answers true even for calls that
    // raise an exception in other profiles.
    if (profil.m_bStandardprofil)
        return true;
    if (art == nullptr)
        throw TypUngueltig(Text(M::kObjektartNichtAngegeben), at_TypUnbekannt, mt_fehler, Selbst(profil));
    // A given property has priority; the record supplies the relation only when no property was
    // passed.
    Eigenschaft const* relation = eigenschaft ? eigenschaft : satz ? satz->eigenschaft : nullptr;
    if (relation == nullptr)
        throw TypUngueltig(Text(M::kEigenschaftNichtAngegeben), at_TypUnbekannt, mt_fehler, Selbst(profil));
    if (relation->GibTyp() != typ_fachobjekt)
        throw TypUngueltig(Text(M::kEigenschaftKeineRelation), at_TypUnbekannt, mt_fehler, Selbst(profil));
    Objektart const* ziel = relation->GibFachdatentyp();
    // The type has to satisfy the catalogue before the profile is consulted: it must be
    // instantiable and be the relation's target or derived from it. Target lists therefore cannot
    // admit a type foreign to the relation.
    if (!art->IstInstanzierbar() || ziel == nullptr || !IstUntertyp(art, ziel))
        return false;
    Satz const* gilt = eigenschaft ? Vorgabe(profil, eigenschaft) : satz;
    // A relation without a record is not restricted by the profile, so the catalogue test above is
    // sufficient.
    if (gilt == nullptr)
        return true;
    // Exclusion wins over "alleZiele" and the inclusion list. The search compares the type's own
    // pointer, so listing a base type does not exclude the types derived from it.
    if (std::find(gilt->zieleAus.begin(), gilt->zieleAus.end(), art) != gilt->zieleAus.end())
        return false;
    if (gilt->alleZiele)
        return true;
    // Without "alleZiele" a target must be listed itself; an empty inclusion list admits none.
    return std::find(gilt->zieleEin.begin(), gilt->zieleEin.end(), art) != gilt->zieleEin.end();
}

bool ProfilIntern::IstUntertyp(Objektart const* art, Objektart const* ziel)
{
    if (art == nullptr)
        return false;
    // Besides identity, IstGleich also ends the search, so a target described by a different
    // object can still be recognised.
    if (art == ziel || art->IstGleich(ziel))
        return true;
    // Climbs the base types depth first and stops at the first path that reaches the target. With
    // A derived from B and B from C, asking for A and C takes two recursive steps.
    for (Objektart const* basis : art->GibBasisobjektarten())
        if (IstUntertyp(basis, ziel))
            return true;
    return false;
}

// ---------------------------------------------------------------- values by property and by enumerator

namespace {

// Step F for numbers and texts: a value against a given record.
template <class T>
bool PruefeVorgabe(Profil const& profil, T const& wert, Satz const* satz)
{
    // On the member route a missing record is an exception, unlike in NachEigenschaft, where it
    // means "not restricted". Callers that cannot rule out null must expect FehlerLesen.
    if (satz == nullptr)
        throw FehlerLesen(Text(M::kEnumNichtImProfil), at_LesenVerboten, mt_fehler, Selbst(profil));
    Eigenschaft const* e = satz->eigenschaft;
    if constexpr (std::is_same_v<T, Text>) {
        if (e == nullptr || e->GibTyp() != typ_string)
            return false;
        // The flag decides whether a pattern applies, not whether the pattern text is filled. The
        // record's length limits are not compared here; PruefeFachobjekt compares and reports them
        // itself.
        if (!profil.IstStandardprofil() && (satz->flags & Satz::kMuster) != 0 &&
            !ProfilIntern::PasstMuster(wert, satz->muster))
            return false;
        return e->IstZugelassen<Text>(wert);
    } else {
        // The property's type must be exactly that of T. An int is refused for a property of type
        // double, because no conversion takes place.
        if (e == nullptr || e->GibTyp() != kZahltyp<T>)
            return false;
        // The standard profile uses only the property's own check and leaves the record's bounds
        // and decimal places aside.
        if (profil.IstStandardprofil())
            return e->IstZugelassen<T>(wert);
        return PruefeWert<T>(wert, satz, e);
    }
}

template <class T>
bool NachEigenschaft(Profil const& profil, T const& wert, Eigenschaft const* eigenschaft)
{
    profil.PruefeBenutzbar();
    if (eigenschaft == nullptr)
        return false;
    // The record may be null here. The tests below then fall back to the property's own check.
    Satz const* satz = ProfilIntern::Vorgabe(profil, eigenschaft);
    if constexpr (std::is_same_v<T, Text>) {
        if (eigenschaft->GibTyp() != typ_string)
            return false;
        if (satz && (satz->flags & Satz::kMuster) != 0 && !ProfilIntern::PasstMuster(wert, satz->muster))
            return false;
        return eigenschaft->IstZugelassen<Text>(wert);
    } else {
        if (eigenschaft->GibTyp() != kZahltyp<T>)
            return false;
        // PruefeWert refuses a null record, so the unrestricted case has to be split off before
        // the call.
        return satz ? PruefeWert<T>(wert, satz, eigenschaft) : eigenschaft->IstZugelassen<T>(wert);
    }
}

} // namespace

// Produces a property form and a member form for one value type. They differ when no record
// exists: the property form falls back to the catalogue's check, while the member form passes the
// null on and PruefeVorgabe throws.
#define VERDIL_PROFIL_ZAHLPRUEFUNG(T)                                                                        \
    template <>                                                                                              \
    bool Profil::IstZugelassen<T>(T const& wert, Eigenschaft const* eigenschaft) const                       \
    {                                                                                                        \
        return NachEigenschaft<T>(*this, wert, eigenschaft);                                                 \
    }                                                                                                        \
    template <>                                                                                              \
    bool Profil::IstZugelassen<T>(T const& wert, Enumerator* enumerator) const                               \
    {                                                                                                        \
        PruefeBenutzbar();                                                                                   \
        if (enumerator == nullptr)                                                                           \
            return false;                                                                                    \
        return PruefeVorgabe<T>(*this, wert, ProfilIntern::SucheVorgabe(*this, enumerator, nullptr));        \
    }
VERDIL_PROFIL_ZAHLPRUEFUNG(int)
VERDIL_PROFIL_ZAHLPRUEFUNG(unsigned long long)
VERDIL_PROFIL_ZAHLPRUEFUNG(float)
VERDIL_PROFIL_ZAHLPRUEFUNG(double)
VERDIL_PROFIL_ZAHLPRUEFUNG(Text)
#undef VERDIL_PROFIL_ZAHLPRUEFUNG

template <>
bool Profil::IstZugelassen<Fachobjekt const*>(Fachobjekt const* const& eintrag,
                                              Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    if (eigenschaft == nullptr)
        return false;
    // Passing the property and no record selects the route on which both the property's lists and
    // the table's lists must admit the key.
    return ProfilIntern::PruefeSchluesselobjekt(*this, eintrag, nullptr, eigenschaft);
}

template <>
bool Profil::IstZugelassen<Fachobjekt const*>(Fachobjekt const* const& eintrag, Enumerator* enumerator) const
{
    PruefeBenutzbar();
    if (enumerator == nullptr)
        return false;
    // Passing the member's record and no property selects the route on which the record's lists
    // alone decide about the key. A member without a record throws before the entry is examined.
    return ProfilIntern::PruefeSchluesselobjekt(*this, eintrag, Enumeratorsatz(*this, enumerator), nullptr);
}

template <>
bool Profil::IstZugelassen<FixMe>(FixMe const& eintrag, Eigenschaft const* eigenschaft) const
{
    // The holder is reduced to the object it refers to, so a held entry gets the same answer and
    // the same exceptions as a plain pointer.
    return IstZugelassen<Fachobjekt const*>(static_cast<Fachobjekt const*>(eintrag), eigenschaft);
}

template <>
bool Profil::IstZugelassen<FixMe>(FixMe const& eintrag, Enumerator* enumerator) const
{
    return IstZugelassen<Fachobjekt const*>(static_cast<Fachobjekt const*>(eintrag), enumerator);
}

template <>
bool Profil::IstZugelassen<Objektart const*>(Objektart const* const& art,
                                             Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    if (eigenschaft == nullptr)
        return false;
    return ProfilIntern::PruefeZielobjektart(*this, art, nullptr, eigenschaft);
}

template <>
bool Profil::IstZugelassen<Objektart const*>(Objektart const* const& art, Enumerator* enumerator) const
{
    PruefeBenutzbar();
    if (enumerator == nullptr)
        return false;
    // The record also supplies the relation here, because no property is passed along.
    return ProfilIntern::PruefeZielobjektart(*this, art, Enumeratorsatz(*this, enumerator), nullptr);
}

// Values the profile does not restrict.
#define VERDIL_PROFIL_FREI(T)                                                                                \
    template <>                                                                                              \
    bool Profil::IstZugelassen<T>(T const&, Eigenschaft const* eigenschaft) const                            \
    {                                                                                                        \
        PruefeBenutzbar();                                                                                   \
        return eigenschaft != nullptr;                                                                       \
    }                                                                                                        \
    template <>                                                                                              \
    bool Profil::IstZugelassen<T>(T const&, Enumerator* enumerator) const                                    \
    {                                                                                                        \
        PruefeBenutzbar();                                                                                   \
        return enumerator != nullptr;                                                                        \
    }
// For these types the answer depends only on whether a property or member was named; the value is
// not read, so even a null geometry passes. Reference systems are tested by the forms that take no
// property.
VERDIL_PROFIL_FREI(bool)
VERDIL_PROFIL_FREI(Datum)
VERDIL_PROFIL_FREI(Koordinate)
VERDIL_PROFIL_FREI(Binaerdaten*)
VERDIL_PROFIL_FREI(Geometrie*)
VERDIL_PROFIL_FREI(GeoPunkt*)
VERDIL_PROFIL_FREI(GeoPfad*)
VERDIL_PROFIL_FREI(GeoLinie*)
VERDIL_PROFIL_FREI(GeoSpline*)
VERDIL_PROFIL_FREI(GeoKreisbogen*)
VERDIL_PROFIL_FREI(GeoFlaeche*)
VERDIL_PROFIL_FREI(GeoVolumen*)
#undef VERDIL_PROFIL_FREI

// ---------------------------------------------------------------- domain objects

namespace {

// Step G: the value-range report of a number.
template <class T>
void MeldeWertebereich(Profil const& profil, Fachobjekt const* objekt, Satz const* satz, T wert)
{
    // Starts from the full range of T with both ends open, shown as "(-INF INF)". It uses lowest()
    // because min() of a floating-point type is its smallest positive value. The second part of
    // each pair means "exclusive".
    std::pair<T, bool> unten(std::numeric_limits<T>::lowest(), true);
    std::pair<T, bool> oben(std::numeric_limits<T>::max(), true);
    // The type comparison comes first because the property's limits are read as T. If the types
    // differ, the full range is shown.
    if (satz && satz->eigenschaft && satz->eigenschaft->GibTyp() == kZahltyp<T>) {
        unten = satz->eigenschaft->GibUntergrenze<T>();
        oben = satz->eigenschaft->GibObergrenze<T>();
        uint32_t const o = satz->flags & (Satz::kObenInklusiv | Satz::kObenExklusiv);
        uint32_t const u = satz->flags & (Satz::kUntenInklusiv | Satz::kUntenExklusiv);
        // A bound in the record replaces the property's own on that side only; the other side
        // keeps the catalogue's limit. The condition is the one PruefeWert uses, so the text shows
        // the bounds that were applied.
        if (o == Satz::kObenExklusiv || o == Satz::kObenInklusiv)
            oben = {Grenzwert<T>(satz->obergrenze), o == Satz::kObenExklusiv};
        if (u == Satz::kUntenExklusiv || u == Satz::kUntenInklusiv)
            unten = {Grenzwert<T>(satz->untergrenze), u == Satz::kUntenExklusiv};
    }
    auto text = [](T x) {
        if constexpr (std::is_same_v<T, double>)
            return AlsText(x, 0u, 0xFFFFFFFFu, true, false);
        else
            return AlsText(x);
    };
    Text bereich = Text(unten.second ? "(" : "[");
    // A bound equal to the limit of T is shown as infinite. An inclusive 0 and an exclusive 10 for
    // an int give "[0 10)".
    bereich += unten.first == std::numeric_limits<T>::lowest() ? Text("-INF") : text(unten.first);
    bereich += Text(" ");
    bereich += oben.first == std::numeric_limits<T>::max() ? Text("INF") : text(oben.first);
    bereich += Text(oben.second ? ")" : "]");
    // A record without a property has no name to show, so the catalogue's placeholder text is used
    // instead.
    Text const name = satz && satz->eigenschaft ? satz->eigenschaft->GibName() : Text(M::kFehlt);
    (void)profil;
    Melde(objekt, M::kProfileAttValueRange, {name, text(wert), bereich});
}

template <class T>
bool PruefeZahlen(Profil const& profil, Fachobjekt const* objekt, AnyWert const* wert, Satz const* satz)
{
    bool ok = true;
    // The inner function answers true even after a failure, so the walk goes on and each bad
    // number is reported: two bad values out of three give two messages.
    Jedes<T>(wert, [&](T x) {
        if (!PruefeVorgabe<T>(profil, x, satz)) {
            MeldeWertebereich<T>(profil, objekt, satz, x);
            ok = false;
        }
        return true;
    });
    return ok;
}

} // namespace

// Checks the object's type and number first, then its properties one by one, and calls itself for
// the parts of conceptual data types. The enumerator holds the members that apply to such a part;
// null stands for a top-level object. Failures are gathered in ok so that one run reports as many
// findings as possible.
bool ProfilIntern::PruefeFachobjekt(Profil const& profil, Fachobjekt const* objekt, Enumerator* enumerator)
{
    if (objekt == nullptr)
        return false;
    if (profil.m_bStandardprofil)
        return true;
    Objektart const* art = objekt->GibObjektart();
    if (art->GibVersion()->GibModellierung() == mod_uml && art->IstGeometriemodell())
        return true;
    Text const profilname = profil.m_strName;
    bool ok = true;
    auto const anzahl = profil.GibKardinalitaet(art);
    // A maximum of 0 forbids the type outright, so counting the objects in the data store is
    // skipped.
    if (anzahl.second == 0) {
        Melde(objekt, M::kProfileObjectCard, {profilname});
        // The number of objects can be judged only when the object belongs to a data store. With
        // limits 1 to 5 and 7 objects present, the message is reported on each object that is
        // checked, not once per type.
        ok = false;
    } else if (Datenbestand const* bestand = objekt->GibDatenbestand()) {
        unsigned int const vorhanden = bestand->GibAnzahlObjekte(art->GibName());
        if (vorhanden < anzahl.first || (anzahl.second != kUnbegrenzt && vorhanden > anzahl.second)) {
            Melde(objekt, M::kProfileDomainCard,
                  {profilname, AlsText(anzahl.first), Maximum(anzahl.second), AlsText(vorhanden)});
            ok = false;
        }
    }
    if (!profil.IstZugelassen<Objektart const*>(art)) {
        Melde(objekt, M::kProfileObjectType, {profilname});
        ok = false;
    }
    // The property checks are pointless for a type that is not admitted, and would only add
    // further messages. The three tests above still run together, so their findings appear side by
    // side.
    if (!ok)
        return false;

    bool const vereinigung = art->IstVereinigungstyp();
    unsigned int belegt = 0;
    for (Eigenschaft const* e : art->GibEigenschaften(true)) {
        // Artificial and implicit properties are left out of the checks and also out of the union
        // count below.
        if (e == nullptr || e->IstKuenstlich() || e->IstImplizit())
            continue;
        AnyWert const* wert = objekt->GibInhalt(e->GibName());
        unsigned int n = wert ? wert->GibAnzahl() : 0;
        if (vereinigung && n > 0)
            ++belegt;
        Satz const* satz = nullptr;
        std::pair<unsigned int, unsigned int> grenzen(0, 0);
        // A member record that fits the property has priority over the property's own record and
        // brings its own limits. If none is found, the record and the cardinality are taken from
        // the profile by property.
        if (enumerator)
            satz = SucheMitglied(profil, enumerator, e);
        if (satz) {
            grenzen = {satz->kardMin, satz->kardMax};
        } else {
            satz = Vorgabe(profil, e);
            grenzen = profil.GibKardinalitaet(e);
        }
        // In this setting a single geometry can be stored as several domain objects. It is counted
        // as one value, or a property limited to one geometry would be reported as holding too
        // many.
        if (n > 1 && wert->GibTyp() == typ_fachobjekt && e->GibTyp() == typ_geometrie &&
            Umgebung::GibEinstellung<bool>(es_ExpressGeometrieformat))
            n = 1;
        bool const zuWenig = n < grenzen.first;
        bool const zuViel = grenzen.second != kUnbegrenzt && n > grenzen.second;
        // An empty alternative of a union is not reported as missing, since only one alternative
        // may be filled. The count after the loop covers unions.
        if ((zuWenig || zuViel) && !(vereinigung && n == 0)) {
            Melde(objekt, M::kProfileCard,
                  {profilname, e->GibName(), AlsText(grenzen.first), Maximum(grenzen.second), AlsText(n)});
            ok = false;
        }
        // Must come before the type is read, because the content pointer may be null when there
        // are no values.
        if (n == 0)
            continue;
        eTyp const typ = wert->GibTyp();
        if (typ == typ_koordinate) {
            // Collects failures instead of stopping, so each coordinate with a reference system
            // that is not admitted gets its own message.
            Jedes<Koordinate>(wert, [&](Koordinate k) {
                if (!profil.IstZugelassen<eKoordRefSys>(k.GibKoordRefSys())) {
                    Melde(objekt, M::kProfileSrsType, {profilname, AlsText(k.GibKoordRefSys())});
                    ok = false;
                }
                return true;
            });
        } else if (typ == typ_geometrie || (typ >= typ_punkt && typ <= typ_multivolumen)) {
            // Null geometries are skipped here rather than reported. The condition above relies on
            // the geometry type codes lying in one unbroken range from typ_punkt to
            // typ_multivolumen.
            Jedes<Geometrie*>(wert, [&](Geometrie* g) {
                if (g && !profil.IstZugelassen<Geometrie*>(g)) {
                    Melde(objekt, M::kProfileSrsType, {profilname, AlsText(g->GibKoordRefSys(false))});
                    ok = false;
                }
                return true;
            });
        } else if (typ == typ_string && satz &&
                   (satz->laenge != 0 || satz->laengeMin != 0 || satz->muster.size() != 0)) {
            Jedes<Text>(wert, [&](Text t) {
                unsigned int const laenge = t.length();
                // For a fixed-length property laenge is the exact length; for a variable one it is
                // the upper limit. With laenge 5 the text "abc" is reported for the first kind and
                // accepted for the second.
                if (satz->laenge != 0 && !e->HatVariableLaenge() && laenge != satz->laenge) {
                    Melde(objekt, M::kProfileAttFixed,
                          {e->GibName(), AlsText(satz->laenge), AlsText(laenge)});
                    ok = false;
                }
                if (satz->laenge != 0 && e->HatVariableLaenge() && laenge > satz->laenge) {
                    Melde(objekt, M::kProfileAttTooLong,
                          {e->GibName(), AlsText(satz->laenge), AlsText(laenge)});
                    ok = false;
                }
                // The minimum applies to both kinds of property and is tested on its own, so one
                // text can receive several messages.
                if (satz->laengeMin != 0 && laenge < satz->laengeMin) {
                    Melde(objekt, M::kProfileAttTooShort,
                          {e->GibName(), AlsText(satz->laengeMin), AlsText(laenge)});
                    ok = false;
                }
                // PruefeVorgabe runs the property's own text check along with the pattern, and a
                // failure of either is reported under the pattern message.
                if (satz->muster.size() != 0 && !PruefeVorgabe<Text>(profil, t, satz)) {
                    Melde(objekt, M::kProfileAttPattern, {e->GibName(), t, satz->muster});
                    ok = false;
                }
                return true;
            });
        } else if (satz && typ == typ_integer) {
            // The check stands to the left of "&& ok" so that it still runs after an earlier
            // failure. Swapped round, short-circuiting would suppress the remaining number
            // messages.
            ok = PruefeZahlen<int>(profil, objekt, wert, satz) && ok;
        } else if (satz && typ == typ_longinteger) {
            ok = PruefeZahlen<unsigned long long>(profil, objekt, wert, satz) && ok;
        } else if (satz && typ == typ_float) {
            ok = PruefeZahlen<float>(profil, objekt, wert, satz) && ok;
        } else if (satz && typ == typ_double) {
            ok = PruefeZahlen<double>(profil, objekt, wert, satz) && ok;
        }

        // The rest of the loop concerns relations only. Both the property and the stored value
        // must be of the object type, which leaves out geometries held as domain objects.
        if (e->GibTyp() != typ_fachobjekt || typ != typ_fachobjekt)
            continue;
        // The value 2 switches this test off. Otherwise 1 is reported for types whose name ends in
        // "_Symbol" and 0 for the other types.
        if (satz && satz->fachid != 2) {
            bool const symbol = art->GibName().AlsString().ends_with("_Symbol");
            if (symbol && satz->fachid == 1) {
                Melde(objekt, M::kProfileObjectOnly, {profilname, e->GibName()});
                ok = false;
            } else if (!symbol && satz->fachid == 0) {
                Melde(objekt, M::kProfileIdOnly, {profilname, e->GibName()});
                ok = false;
            }
        }
        Objektart const* ziel = e->GibFachdatentyp();
        if (ziel == nullptr)
            continue;
        if (ziel->IstSchluesseltabelle()) {
            Jedes<Fachobjekt*>(wert, [&](Fachobjekt* eintrag) {
                // Entries are checked through the property even when a member record was found
                // above. The message is reported on the table entry, not on the object that refers
                // to it.
                if (eintrag && !profil.IstZugelassen<Fachobjekt const*>(eintrag, e)) {
                    bool gesetzt = false;
                    Text kennung = KennungVon(eintrag, gesetzt);
                    // A key can be set and still be empty, so both cases are replaced by the
                    // catalogue's word to keep the message readable.
                    if (!gesetzt || kennung.size() == 0)
                        kennung = Text(M::kUnbekanntWert);
                    Melde(eintrag, M::kEnumNotInProfile, {profilname, kennung});
                    ok = false;
                }
                return true;
            });
        } else if (ziel->IstKonzeptionell()) {
            Enumerator* mitglieder = enumerator;
            Enumerator* eigene = nullptr;
            // An enumerator passed in belongs to the caller and is used for nested parts as it is.
            // Only at the top level is one fetched for the property, and this function then has to
            // release it.
            if (mitglieder == nullptr) {
                eigene = profil.GibEigenschaften(e);
                mitglieder = eigene;
            }
            // Receives only the enumerator fetched here and null if the caller supplied one, so
            // the caller's is not released. It stands before the continue below so that this exit
            // is covered too.
            ObjektFreigabe frei(eigene);
            // With no member to go through, the parts of this property are not examined.
            if (mitglieder->IstBeendet())
                continue;
            Jedes<Fachobjekt*>(wert, [&](Fachobjekt* teil) {
                // The part has already reported its own findings by the time this message is added
                // on it. The walk then stops, so later parts of the same property are not
                // examined.
                if (teil && !PruefeFachobjekt(profil, teil, mitglieder)) {
                    Melde(teil, M::kDataTypeForbidden, {ziel->GibName(), e->GibName()});
                    ok = false;
                    return false;
                }
                return true;
            });
        }
    }
    // The position of this type is read from the object as a whole, so the coordinate branch in
    // the loop is not relied on for it. The cast only serves the reading call.
    if (art->GibName() == Text(M::kDirectPosition)) {
        Koordinate lage;
        Fachobjekt::LiesKoordinate(const_cast<Fachobjekt*>(objekt), lage);
        if (!profil.IstZugelassen<eKoordRefSys>(lage.GibKoordRefSys())) {
            Melde(objekt, M::kProfileSrsType, {profilname, AlsText(lage.GibKoordRefSys())});
            ok = false;
        }
    }
    // A union needs exactly one filled property: 0 and 2 are both reported, together with the
    // number found.
    if (vereinigung && belegt != 1) {
        Melde(objekt, M::kPropUnion, {art->GibName(), AlsText(belegt)});
        ok = false;
    }
    return ok;
}

template <>
bool Profil::IstZugelassen<Fachobjekt const*>(Fachobjekt const* const& objekt) const
{
    PruefeBenutzbar();
    // Without an enumerator each property is judged by its own record and cardinality.
    return ProfilIntern::PruefeFachobjekt(*this, objekt, nullptr);
}

template <>
bool Profil::IstZugelassen<Fachobjekt*>(Fachobjekt* const& objekt) const
{
    return IstZugelassen<Fachobjekt const*>(objekt);
}

template <>
bool Profil::IstZugelassen<FixMe>(FixMe const& objekt) const
{
    return IstZugelassen<Fachobjekt const*>(static_cast<Fachobjekt const*>(objekt));
}

template <>
bool Profil::IstZugelassen<AnyType*>(AnyType* const& wert) const
{
    PruefeBenutzbar();
    // Tested before the standard profile, so a null value is refused there too.
    if (wert == nullptr)
        return false;
    if (m_bStandardprofil)
        return true;
    bool ok = true;
    switch (wert->GibTyp()) {
    case typ_koordinate:
        // The assignment in the return stores the result and steers the walk at once: the first
        // refusal leaves ok false and ends it. A value without elements keeps ok true.
        Jedes<Koordinate>(wert,
                          [&](Koordinate k) { return ok = IstZugelassen<eKoordRefSys>(k.GibKoordRefSys()); });
        return ok;
    case typ_fachobjekt:
        // A null object counts as a refusal here, whereas null parts inside a domain object are
        // passed over.
        Jedes<Fachobjekt*>(
            wert, [&](Fachobjekt* o) { return ok = ProfilIntern::PruefeFachobjekt(*this, o, nullptr); });
        return ok;
    case typ_geometrie:
    case typ_punkt:
    case typ_pfad:
    case typ_linie:
    case typ_spline:
    case typ_kreisbogen:
    case typ_flaeche:
    case typ_volumen:
    case typ_multipunkt:
    case typ_multilinie:
    case typ_multiflaeche:
    case typ_multivolumen:
        // Null geometries are refused on this path because the check for a single geometry answers
        // false for them.
        Jedes<Geometrie*>(wert, [&](Geometrie* g) { return ok = IstZugelassen<Geometrie*>(g); });
        return ok;
    default:
        // Numbers, texts and other types cannot be judged without a property or member, so outside
        // the standard profile they are refused.
        return false;
    }
}

template <>
bool Profil::IstZugelassen<Datenbestand*>(Datenbestand* const& bestand) const
{
    // Comes before the other tests, so the standard profile answers true without looking at the
    // data store, even if the pointer is null.
    if (m_bStandardprofil)
        return true;
    PruefeBenutzbar();
    if (bestand == nullptr)
        return false;
    Datenbestand::FachobjektEnumerator* objekte = bestand->GibEnumerator(nullptr);
    ObjektFreigabe frei(objekte);
    for (; !objekte->IstBeendet(); objekte->Weiter()) {
        Fachobjekt* objekt = objekte->GibObjekt<Fachobjekt*>();
        if (objekt == nullptr)
            continue;
        // Kept in memory while its values are read.
        FixMe fest(objekt);
        // The check stops at the first object that fails; the ones after it are neither examined
        // nor reported. An empty data store is admitted.
        if (ProfilIntern::PruefeFachobjekt(*this, objekt, nullptr))
            continue;
        Datum* heute = Datum::Heute();
        ObjektFreigabe heuteFrei(heute);
        // The detailed findings were already reported on the object by PruefeFachobjekt. This
        // warning adds its type and identifier, so that the object that ended the check can be
        // found.
        Umgebung::Melde(-1,
                        Text(M::kFachobjektUngueltig1) + objekt->GibObjektartname() +
                            Text(M::kFachobjektUngueltig2) + objekt->KennungErfragen(*heute, 0),
                        mt_warnung, pt_meldungen);
        return false;
    }
    return true;
}

} // namespace Verdil
