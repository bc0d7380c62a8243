// The queries of a profile: cardinalities, allowed identifiers and entries,
// extensibility, lengths, patterns, bounds, properties, code-list versions and
// reference systems. A standard profile answers from the catalogue.

#include "Profil.h"

#include "AlsText.h"
#include "AnyType.h"
#include "AufzaehlungenTypen.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "EigenschaftEnumerator.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "profile/ProfilIntern.h"
#include "profile/Profilmeldungen.h"

#include <limits>
#include <type_traits>

namespace Verdil {

namespace M = Profilmeldung;
using Satz = Profil::Eigenschaftsvorgabe;

namespace {

Profil* Selbst(Profil const& profil)
{
    // The exceptions take a non-const pointer to the profile, while the queries are const.
    return const_cast<Profil*>(&profil);
}

// The error texts are also built for a null property, so a substitute word has to stand in for its
// name.
Text NameOder(Eigenschaft const* e)
{
    return e ? e->GibName() : Text(M::kFehlt);
}

// The key column of a key table, or null.
Eigenschaft const* Kennungsspalte(Objektart const* tabelle)
{
    for (Eigenschaft const* e : tabelle->GibEigenschaften(true))
        if (e && e->IstKennung())
            return e;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- records

Satz const* ProfilIntern::Vorgabe(Profil const& profil, Eigenschaft const* eigenschaft)
{
    // Null means "no record here", and callers such as GibLaenge then ask the catalogue. A
    // standard profile takes that way for each property. The pointer leads into the profile's own
    // table and must not be released.
    if (profil.m_bStandardprofil || eigenschaft == nullptr)
        return nullptr;
    auto it = profil.m_pVorgaben->eigenschaften.find(eigenschaft);
    return it == profil.m_pVorgaben->eigenschaften.end() ? nullptr : &it->second;
}

Profil::Paketvorgabe const* ProfilIntern::Paket(Profil const& profil, Objektart const* art)
{
    if (profil.m_bStandardprofil || art == nullptr)
        return nullptr;
    // Packages are keyed by schema name, so the types of one schema share one record; what
    // concerns a single type is looked up inside it.
    auto it = profil.m_pVorgaben->pakete.find(art->GibSchemaname());
    return it == profil.m_pVorgaben->pakete.end() ? nullptr : &it->second;
}

// Finds the member record for the place where the enumerator stands. Null means that the profile
// has no record there; an enumerator that cannot be used with this profile raises an exception
// instead.
Satz const* ProfilIntern::SucheVorgabe(Profil const& profil, Enumerator* enumerator,
                                       Eigenschaft const* eigenschaft)
{
    if (enumerator == nullptr)
        return nullptr;
    auto* e = dynamic_cast<Eigenschaft::EigenschaftEnumerator*>(enumerator);
    if (e == nullptr)
        throw TypUngueltig(Text(M::kEnumFalscherTyp) + enumerator->GibKlassenname(), at_TypUnbekannt,
                           mt_fehler, Selbst(profil));
    // The profile is compared by address: an enumerator made by another profile is refused even if
    // both have the same name and file.
    if (e->m_pProfil != &profil)
        throw TypUngueltig(Text(M::kEnumFremd), at_TypUnbekannt, mt_fehler, Selbst(profil));
    // After the end, a question about a named property has the plain answer "no record", but
    // without one there is no current element to ask about, which is an error.
    if (e->IstBeendet()) {
        if (eigenschaft)
            return nullptr;
        throw FehlerLesen(Text(M::kEnumHinterEnde), at_LesenVerboten, mt_fehler, Selbst(profil));
    }
    Eigenschaft const* gesucht = eigenschaft ? eigenschaft : e->GibObjekt<Eigenschaft const*>();
    if (gesucht == nullptr)
        throw FehlerLesen(Text(M::kEnumNullEigenschaft), at_LesenVerboten, mt_fehler, Selbst(profil));
    if (e->m_pEltern == nullptr)
        throw FehlerLesen(Text(M::kEnumOhneWurzel), at_LesenVerboten, mt_fehler, Selbst(profil));
    auto wurzel = profil.m_pVorgaben->eigenschaften.find(e->m_pEltern);
    if (wurzel == profil.m_pVorgaben->eigenschaften.end())
        throw FehlerLesen(Text(M::kWurzelNichtGefunden), at_LesenVerboten, mt_fehler, Selbst(profil));
    if (!wurzel->second.unter)
        return nullptr;
    // Matched from the end: the member as many places before the last as the
    // enumerator has elements after its position.
    std::list<Satz> const& unter = *wurzel->second.unter;
    // With five elements and position 3, one element follows. If the root has three member
    // records, the candidate is stepped back twice from the end and lands on the second. At
    // position 0 four elements follow, more than the records can cover, so the result is null. A
    // position equal to the size wraps to the largest value and gives null as well.
    std::size_t const folgende = e->m_vecEigenschaften.size() - e->m_nPosition - 1;
    if (folgende >= unter.size())
        return nullptr;
    auto kandidat = unter.end();
    for (std::size_t i = 0; i <= folgende; ++i)
        --kandidat;
    // Counting alone is not enough: the record counts only if it belongs to the property asked
    // for.
    return kandidat->eigenschaft == gesucht ? &*kandidat : nullptr;
}

// SucheVorgabe compares only the record at the enumerator's current position, so a member further
// along would be missed. This finds the property's place in the list first and asks from there.
Satz const* ProfilIntern::SucheMitglied(Profil const& profil, Enumerator* enumerator,
                                        Eigenschaft const* eigenschaft)
{
    auto* e = dynamic_cast<Eigenschaft::EigenschaftEnumerator*>(enumerator);
    if (e == nullptr || eigenschaft == nullptr)
        return SucheVorgabe(profil, enumerator, eigenschaft);
    // A copy placed on the member, so that the caller's walk keeps its place.
    for (std::size_t i = 0; i < e->m_vecEigenschaften.size(); ++i)
        if (e->m_vecEigenschaften[i] == eigenschaft) {
            Eigenschaft::EigenschaftEnumerator stelle(*e);
            stelle.m_nPosition = i;
            stelle.m_bAmAnfang = false;
            return SucheVorgabe(profil, &stelle, eigenschaft);
        }
    // A property that is not in the list still takes the ordinary way, so that an enumerator of
    // another profile fails here as it does elsewhere.
    return SucheVorgabe(profil, enumerator, eigenschaft);
}

// ---------------------------------------------------------------- cardinalities

std::pair<unsigned int, unsigned int> Profil::GibKardinalitaet(Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    if (eigenschaft == nullptr)
        return {0, 0};
    // A record replaces the catalogue's pair as a whole; the two are not intersected. Only a
    // property without a record gets the catalogue's values.
    if (Satz const* satz = ProfilIntern::Vorgabe(*this, eigenschaft))
        return {satz->kardMin, satz->kardMax};
    return eigenschaft->GibKardinalitaet();
}

std::pair<unsigned int, unsigned int> Profil::GibKardinalitaet(Enumerator* enumerator) const
{
    PruefeBenutzbar();
    Satz const* satz = ProfilIntern::SucheVorgabe(*this, enumerator, nullptr);
    // A missing record gives 0 to 0 here, whereas the query by property falls back to the
    // catalogue.
    if (satz == nullptr)
        return {0, 0};
    if (m_bStandardprofil)
        return satz->eigenschaft ? satz->eigenschaft->GibKardinalitaet()
                                 : std::pair<unsigned int, unsigned int>(0, 0);
    return {satz->kardMin, satz->kardMax};
}

std::pair<unsigned int, unsigned int> Profil::GibKardinalitaet(Objektart const* art) const
{
    PruefeBenutzbar();
    // Stands for "no restriction": from zero to the largest 32-bit signed value. It is the answer
    // for a null type, a standard profile, a schema without a package and a type its package does
    // not list.
    std::pair<unsigned int, unsigned int> const alle(0, 2147483647u);
    Paketvorgabe const* paket = ProfilIntern::Paket(*this, art);
    if (paket == nullptr)
        return alle;
    auto it = paket->kardinalitaeten.find(art);
    return it == paket->kardinalitaeten.end() ? alle : it->second;
}

// ---------------------------------------------------------------- identifiers and entries

bool ProfilIntern::IstKennungZugelassen(Objektart const* art, Text const& kennung, Wertemap const* ein,
                                        Wertemap const* aus)
{
    // Exclusion is tested first and beats inclusion, even where "alle" is set. If a table includes
    // 1000 and 2000 and excludes 2000, then 1000 is allowed, 2000 and 3000 are not. A table with
    // no inclusion entry allows whatever is not excluded.
    if (aus) {
        auto weg = aus->find(art);
        if (weg != aus->end() && weg->second.eintraege.count(kennung) != 0)
            return false;
    }
    if (ein == nullptr)
        return true;
    auto it = ein->find(art);
    if (it == ein->end() || it->second.alle)
        return true;
    return it->second.eintraege.count(kennung) != 0;
}

AnyType* ProfilIntern::SammleKennungen(Profil const& profil, Objektart const* art, bool erweiterbar,
                                       Wertemap const* ein, Wertemap const* aus)
{
    AnyType* katalog = art->GibKennungen();
    // Without maps there is nothing to filter, so the catalogue's list itself goes to the caller.
    // Past this point it is only a source and is released by katalogFrei.
    if (profil.m_bStandardprofil || ein == nullptr || aus == nullptr)
        return katalog;
    ObjektFreigabe katalogFrei(katalog);
    AnyType* ergebnis = AnyType::Erzeuge(true);
    if (katalog->GibAnzahl() != 0) {
        if (katalog->GibTyp() == typ_integer) {
            Liste<int> erlaubt;
            // The maps are keyed by text, so whole numbers are converted for the comparison but
            // kept as numbers in the result.
            for (int n : katalog->Gib<Liste<int>>())
                if (IstKennungZugelassen(art, AlsText(n), ein, aus))
                    erlaubt.push_back(n);
            // Setting an empty list is avoided; the count then stays at zero and the end of the
            // method returns the empty value.
            if (!erlaubt.empty())
                ergebnis->Setze(erlaubt);
        } else {
            Liste<Text> erlaubt;
            for (Text const& t : katalog->Gib<Liste<Text>>())
                if (IstKennungZugelassen(art, t, ein, aus))
                    erlaubt.push_back(t);
            if (!erlaubt.empty())
                ergebnis->Setze(erlaubt);
        }
    } else if (Eigenschaft const* spalte = Kennungsspalte(art)) {
        // A table whose entries come from profiles: the identifiers of the
        // profile's own entries.
        auto sammle = [&](Wertemap const* karte) {
            auto it = karte->find(art);
            if (it == karte->end())
                return;
            for (auto const& eintrag : it->second.eintraege) {
                // The identifier is read from the key column of each entry. Entries whose column
                // holds no single number or text are left out.
                AnyWert const* wert = eintrag.second->GibInhalt(spalte->GibName());
                if (wert->GibTyp() == typ_integer && wert->GibAnzahl() == 1)
                    ergebnis->FuegeHinzu(wert->Gib<int>());
                else if (wert->GibTyp() == typ_string && wert->GibAnzahl() == 1)
                    ergebnis->FuegeHinzu(wert->Gib<Text>());
            }
        };
        sammle(ein);
        // In an extensible table the entries of the exclusion map can still be fetched, since
        // GibEintrag looks them up there, so their identifiers are listed as well.
        if (erweiterbar)
            sammle(aus);
    }
    // Callers get the same kind of empty value as for a type that is no key table, not a list
    // without elements.
    if (ergebnis->GibAnzahl() == 0) {
        ergebnis->Vernichte();
        return AnyType::Erzeuge();
    }
    return ergebnis;
}

namespace {

// The maps a property (or member record) uses: the package's, replaced by the
// record's when there is one.
void WaehleKarten(Profil::Paketvorgabe const* paket, Satz const* satz, Wertemap const*& ein,
                  Wertemap const*& aus)
{
    // The record's maps take the place of the package's and are not merged with them. Without a
    // package both stay null even if there is a record, and SammleKennungen then returns the
    // catalogue unfiltered.
    ein = aus = nullptr;
    if (paket == nullptr)
        return;
    ein = &paket->werteEin;
    aus = &paket->werteAus;
    if (satz) {
        ein = &satz->werteEin;
        aus = &satz->werteAus;
    }
}

} // namespace

AnyType* Profil::GibKennungen(Objektart const* tabelle, Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    if (tabelle == nullptr || !tabelle->IstSchluesseltabelle())
        return AnyType::Erzeuge();
    bool const erweiterbar = tabelle->IstErweiterbar();
    // A fixed table that the profile does not allow has no identifiers at all. An extensible one
    // skips this test and is only filtered by its maps.
    if (!erweiterbar && !IstZugelassen<Objektart const*>(tabelle))
        return AnyType::Erzeuge();
    Wertemap const* ein = nullptr;
    Wertemap const* aus = nullptr;
    WaehleKarten(ProfilIntern::Paket(*this, tabelle), ProfilIntern::Vorgabe(*this, eigenschaft), ein, aus);
    return ProfilIntern::SammleKennungen(*this, tabelle, erweiterbar, ein, aus);
}

AnyType* Profil::GibKennungen(Objektart const* tabelle, Enumerator* enumerator) const
{
    // The cast picks the overload by property; a bare nullptr would fit both overloads and not
    // compile.
    if (enumerator == nullptr)
        return GibKennungen(tabelle, static_cast<Eigenschaft const*>(nullptr));
    PruefeBenutzbar();
    if (tabelle == nullptr || !tabelle->IstSchluesseltabelle())
        return AnyType::Erzeuge();
    bool const erweiterbar = tabelle->IstErweiterbar();
    if (!erweiterbar && !IstZugelassen<Objektart const*>(tabelle))
        return AnyType::Erzeuge();
    Wertemap const* ein = nullptr;
    Wertemap const* aus = nullptr;
    Paketvorgabe const* paket = ProfilIntern::Paket(*this, tabelle);
    if (paket) {
        // The enumerator is examined only when there is a package. For a standard profile, or a
        // schema the profile does not mention, its place plays no part and no exception arises
        // from it.
        Satz const* satz = ProfilIntern::SucheVorgabe(*this, enumerator, nullptr);
        if (satz == nullptr)
            throw FehlerLesen(Text(M::kEnumNichtImProfil), at_LesenVerboten, mt_fehler,
                              const_cast<Profil*>(this));
        WaehleKarten(paket, satz, ein, aus);
    }
    return ProfilIntern::SammleKennungen(*this, tabelle, erweiterbar, ein, aus);
}

unsigned int Profil::GibAnzahlEintraege(Objektart const* tabelle, Eigenschaft const* eigenschaft) const
{
    // The full identifier list is built just to be counted and then released, so the call costs as
    // much as GibKennungen and throws in the same cases.
    AnyType* kennungen = GibKennungen(tabelle, eigenschaft);
    ObjektFreigabe frei(kennungen);
    return kennungen ? kennungen->GibAnzahl() : 0;
}

unsigned int Profil::GibAnzahlEintraege(Objektart const* tabelle, Enumerator* enumerator) const
{
    AnyType* kennungen = GibKennungen(tabelle, enumerator);
    ObjektFreigabe frei(kennungen);
    return kennungen ? kennungen->GibAnzahl() : 0;
}

AnyType* ProfilIntern::GibEintraegeZuKennungen(Profil const& profil, Objektart const* art, AnyType* kennungen)
{
    AnyType* ergebnis = AnyType::Erzeuge(true);
    auto fuegeHinzu = [&](Fachobjekt* objekt) {
        if (objekt)
            ergebnis->FuegeHinzu(objekt);
    };
    // The type of the list decides which form of GibEintrag is used; a null or empty value matches
    // neither branch and leads to the empty result. Identifiers without an object are passed over,
    // so there can be fewer entries than identifiers.
    if (kennungen && kennungen->GibTyp() == typ_integer)
        for (int n : kennungen->Gib<Liste<int>>())
            fuegeHinzu(profil.GibEintrag<int>(art, n));
    else if (kennungen && kennungen->GibTyp() == typ_string)
        for (Text const& t : kennungen->Gib<Liste<Text>>())
            fuegeHinzu(profil.GibEintrag<Text>(art, t));
    if (ergebnis->GibAnzahl() == 0) {
        ergebnis->Vernichte();
        return AnyType::Erzeuge();
    }
    return ergebnis;
}

AnyType* Profil::GibEintraege(Objektart const* tabelle, Eigenschaft const* eigenschaft) const
{
    AnyType* kennungen = GibKennungen(tabelle, eigenschaft);
    ObjektFreigabe frei(kennungen);
    return ProfilIntern::GibEintraegeZuKennungen(*this, tabelle, kennungen);
}

AnyType* Profil::GibEintraege(Objektart const* tabelle, Enumerator* enumerator) const
{
    AnyType* kennungen = GibKennungen(tabelle, enumerator);
    ObjektFreigabe frei(kennungen);
    return ProfilIntern::GibEintraegeZuKennungen(*this, tabelle, kennungen);
}

// Looks in the profile's own entries first and then in the catalogue. Either way the object
// belongs to the profile, which gives it back when its records are destroyed, so the pointer is
// good only as long as the profile lives.
template <class T>
Fachobjekt* Profil::GibEintrag(Objektart const* tabelle, T const& kennung) const
{
    PruefeBenutzbar();
    if (tabelle == nullptr)
        return nullptr;
    Text text;
    if constexpr (std::is_same_v<T, int>)
        text = AlsText(kennung);
    else
        text = kennung;
    bool const erweiterbar = tabelle->IstErweiterbar();
    if (!m_bStandardprofil && (erweiterbar || IstZugelassen<Objektart const*>(tabelle))) {
        if (Paketvorgabe const* paket = ProfilIntern::Paket(*this, tabelle)) {
            bool const zugelassen =
                ProfilIntern::IstKennungZugelassen(tabelle, text, &paket->werteEin, &paket->werteAus);
            // For a fixed table, an identifier that is not allowed is an error. For an extensible
            // one it is looked up in the exclusion map instead, and if it is not there either, the
            // catalogue is asked.
            if (!zugelassen && !erweiterbar)
                throw ProfilFehler(Text(M::kKennungNichtZugelassen1) + text +
                                       Text(M::kKennungNichtZugelassen2) + tabelle->GibName(),
                                   at_FehlerInit, mt_fehler, const_cast<Profil*>(this));
            Wertemap const& karte = zugelassen ? paket->werteEin : paket->werteAus;
            auto it = karte.find(tabelle);
            if (it != karte.end()) {
                auto eintrag = it->second.eintraege.find(text);
                if (eintrag != it->second.eintraege.end())
                    return eintrag->second;
            }
        }
    }
    // The catalogue's entry, made once and lent like the profile's own.
    Text const id = tabelle->GibName() + Text(".") + text;
    // Guards only this cache, so that two threads asking for the same entry do not both make it.
    // The key is built from text, so the number 1000 and the text "1000" of one table share one
    // entry.
    std::lock_guard<std::mutex> sperre(m_pVorgaben->katalogsperre);
    auto it = m_pVorgaben->katalogeintraege.find(id);
    if (it != m_pVorgaben->katalogeintraege.end())
        return it->second;
    Fachobjekt* eintrag = ProfilIntern::Leihe(tabelle->GibEintrag<T>(kennung));
    // The destructor of the records lifts this pin and returns the loan; both steps rely on the
    // entry being in the map.
    eintrag->Fixiere(true);
    m_pVorgaben->katalogeintraege.emplace(id, eintrag);
    return eintrag;
}

// The template is defined only in this source file, so callers elsewhere can link just these two
// forms. Another identifier type needs a line of its own here.
template Fachobjekt* Profil::GibEintrag<int>(Objektart const*, int const&) const;
template Fachobjekt* Profil::GibEintrag<Text>(Objektart const*, Text const&) const;

bool Profil::IstErweiterbar(Objektart const* tabelle) const
{
    PruefeBenutzbar();
    // The catalogue has the first word: a table that is not extensible there cannot become so
    // through a profile.
    if (tabelle == nullptr || !(tabelle->IstSchluesseltabelle() && tabelle->IstErweiterbar()))
        return false;
    if (m_bStandardprofil)
        return true;
    // A table the profile says nothing about keeps the catalogue's answer, which at this point can
    // only be yes.
    auto it = m_pVorgaben->erweiterbar.find(tabelle);
    return it == m_pVorgaben->erweiterbar.end() ? true : it->second;
}

bool Profil::IstErweiterbar(Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    if (eigenschaft == nullptr)
        return false;
    // The question is really about the key table the property refers to. A property without a
    // type, or with one that is no extensible key table, gives false.
    Objektart const* art = eigenschaft->GibObjektart();
    if (art == nullptr || !(art->IstSchluesseltabelle() && art->IstErweiterbar()))
        return false;
    if (m_bStandardprofil)
        return true;
    auto it = m_pVorgaben->erweiterbar.find(eigenschaft);
    return it == m_pVorgaben->erweiterbar.end() ? true : !it->second;
}

// ---------------------------------------------------------------- lengths and patterns

namespace {

bool IstLaengentyp(eTyp typ)
{
    // Lengths also apply to the two floating-point types, while pattern queries take text only.
    return typ == typ_string || typ == typ_double || typ == typ_float;
}

// Selects both the error text and the property types that EnumeratorVorgabe accepts.
enum class Laengenart { maximal, minimal, muster };

// The record of an enumerator for the length and pattern queries, with the
// failures those give.
Satz const* EnumeratorVorgabe(Profil const& profil, Enumerator* enumerator, Laengenart art)
{
    char const* text = art == Laengenart::maximal ? M::kEnumLaenge
        : art == Laengenart::minimal              ? M::kEnumLaengeMin
                                                  : M::kEnumMuster;
    if (enumerator == nullptr)
        throw TypUngueltig(Text(text), at_TypUnbekannt, mt_fehler, const_cast<Profil*>(&profil));
    // The result is never null, so the callers use it without a test. A null enumerator and an
    // unsuitable property type raise TypUngueltig with the text chosen above; a place without a
    // record raises FehlerLesen.
    Satz const* satz = ProfilIntern::SucheVorgabe(profil, enumerator, nullptr);
    if (satz == nullptr)
        throw FehlerLesen(Text(M::kEnumNichtImProfil), at_LesenVerboten, mt_fehler,
                          const_cast<Profil*>(&profil));
    bool const passt = satz->eigenschaft != nullptr &&
        (art == Laengenart::muster ? satz->eigenschaft->GibTyp() == typ_string
                                   : IstLaengentyp(satz->eigenschaft->GibTyp()));
    if (!passt)
        throw TypUngueltig(Text(text), at_TypUnbekannt, mt_fehler, const_cast<Profil*>(&profil));
    return satz;
}

void PruefeLaengentyp(Profil const& profil, Eigenschaft const* eigenschaft, bool muster)
{
    // Null counts as unsuitable, so the callers may use the property freely after this check.
    bool const passt = eigenschaft != nullptr &&
        (muster ? eigenschaft->GibTyp() == typ_string : IstLaengentyp(eigenschaft->GibTyp()));
    if (!passt)
        throw TypUngueltig(Text(M::kEigenschaftTeil) + NameOder(eigenschaft) +
                               Text(muster ? M::kMusterUnvertraeglich : M::kLaengeUnvertraeglich),
                           at_TypUnbekannt, mt_fehler, const_cast<Profil*>(&profil));
}

} // namespace

unsigned int Profil::GibLaenge(Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    PruefeLaengentyp(*this, eigenschaft, false);
    Satz const* satz = ProfilIntern::Vorgabe(*this, eigenschaft);
    // If there is a record its length is returned as it stands, without comparing it to the
    // catalogue's.
    return satz ? satz->laenge : eigenschaft->GibLaenge();
}

unsigned int Profil::GibLaenge(Enumerator* enumerator) const
{
    PruefeBenutzbar();
    // No fallback to the catalogue here: a place without a record has already ended in an
    // exception.
    return EnumeratorVorgabe(*this, enumerator, Laengenart::maximal)->laenge;
}

unsigned int Profil::GibLaengeMin(Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    PruefeLaengentyp(*this, eigenschaft, false);
    Satz const* satz = ProfilIntern::Vorgabe(*this, eigenschaft);
    return satz ? satz->laengeMin : eigenschaft->GibLaengeMin();
}

unsigned int Profil::GibLaengeMin(Enumerator* enumerator) const
{
    PruefeBenutzbar();
    return EnumeratorVorgabe(*this, enumerator, Laengenart::minimal)->laengeMin;
}

Text Profil::GibMuster(Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    PruefeLaengentyp(*this, eigenschaft, true);
    Satz const* satz = ProfilIntern::Vorgabe(*this, eigenschaft);
    return satz ? satz->muster : eigenschaft->GibMuster();
}

Text Profil::GibMuster(Enumerator* enumerator) const
{
    PruefeBenutzbar();
    return EnumeratorVorgabe(*this, enumerator, Laengenart::muster)->muster;
}

// ---------------------------------------------------------------- bounds

namespace {

// Ties each bound type to its property type, the word used in messages, the text for a missing
// record and the member of the bound to read. The general form has no body, so any other type
// fails to compile.
template <class T>
struct Grenzart;
template <>
struct Grenzart<int> {
    static constexpr eTyp kTyp = typ_integer;
    static constexpr char kWort[] = "int";
    static constexpr bool kEnumNichtImProfil = true;
    // Reads the member that belongs to this type; AusVorgabe checks the property's type before it
    // calls this.
    static int Lies(Satz::Grenze const& g) { return g.nGanz; }
};
template <>
struct Grenzart<unsigned long long> {
    static constexpr eTyp kTyp = typ_longinteger;
    static constexpr char kWort[] = "long int";
    static constexpr bool kEnumNichtImProfil = true;
    static unsigned long long Lies(Satz::Grenze const& g) { return g.nLang; }
};
template <>
struct Grenzart<float> {
    static constexpr eTyp kTyp = typ_float;
    static constexpr char kWort[] = "float";
    static constexpr bool kEnumNichtImProfil = false;
    static float Lies(Satz::Grenze const& g) { return g.fEinfach; }
};
template <>
struct Grenzart<double> {
    static constexpr eTyp kTyp = typ_double;
    static constexpr char kWort[] = "double";
    static constexpr bool kEnumNichtImProfil = false;
    static double Lies(Satz::Grenze const& g) { return g.dReell; }
};

// A bound from a record: the record's own when its flag is set, else the
// catalogue's bound of the record's property.
template <class T>
std::pair<T, bool> AusVorgabe(Profil const& profil, Satz const* satz, bool oben)
{
    Profil* selbst = const_cast<Profil*>(&profil);
    if (satz == nullptr)
        throw FehlerLesen(Text(Grenzart<T>::kEnumNichtImProfil ? M::kEnumNichtImProfil : M::kNichtImProfil),
                          at_LesenVerboten, mt_fehler, selbst);
    // The type must match exactly. Asking for int bounds of a double property is an error; nothing
    // is converted.
    if (satz->eigenschaft == nullptr || satz->eigenschaft->GibTyp() != Grenzart<T>::kTyp)
        throw TypUngueltig(Text(M::kEnumEinschraenkung) + Text(Grenzart<T>::kWort) +
                               Text(M::kEinschraenkung2),
                           at_TypUnbekannt, mt_fehler, selbst);
    if (!profil.IstStandardprofil()) {
        if (oben) {
            // The second value returned says whether the bound is exclusive: with only the
            // exclusive bit set and a bound of 10.0 the result is 10.0 and true. If neither bit or
            // both are set, the record's bound does not count and the catalogue's is used.
            uint32_t const bits = satz->flags & (Satz::kObenInklusiv | Satz::kObenExklusiv);
            if (bits == Satz::kObenExklusiv || bits == Satz::kObenInklusiv)
                return {Grenzart<T>::Lies(satz->obergrenze), bits == Satz::kObenExklusiv};
        } else {
            uint32_t const bits = satz->flags & (Satz::kUntenInklusiv | Satz::kUntenExklusiv);
            if (bits == Satz::kUntenExklusiv || bits == Satz::kUntenInklusiv)
                return {Grenzart<T>::Lies(satz->untergrenze), bits == Satz::kUntenExklusiv};
        }
    }
    return oben ? satz->eigenschaft->GibObergrenze<T>() : satz->eigenschaft->GibUntergrenze<T>();
}

template <class T>
std::pair<T, bool> NachEigenschaft(Profil const& profil, Eigenschaft const* eigenschaft, bool oben)
{
    profil.PruefeBenutzbar();
    // Tested before the record is looked up, so that the message can name the property;
    // AusVorgabe's own message for a wrong type does not.
    if (eigenschaft == nullptr || eigenschaft->GibTyp() != Grenzart<T>::kTyp)
        throw TypUngueltig(Text(M::kEigenschaftTeil) + NameOder(eigenschaft) + Text(M::kEinschraenkung1) +
                               Text(Grenzart<T>::kWort) + Text(M::kEinschraenkung2),
                           at_TypUnbekannt, mt_fehler, const_cast<Profil*>(&profil));
    if (Satz const* satz = ProfilIntern::Vorgabe(profil, eigenschaft))
        return AusVorgabe<T>(profil, satz, oben);
    return oben ? eigenschaft->GibObergrenze<T>() : eigenschaft->GibUntergrenze<T>();
}

template <class T>
std::pair<T, bool> NachEnumerator(Profil const& profil, Enumerator* enumerator, bool oben)
{
    profil.PruefeBenutzbar();
    // SucheVorgabe would answer null for a null enumerator, and AusVorgabe would then report a
    // missing record instead of an unusable argument.
    if (enumerator == nullptr)
        throw TypUngueltig(Text(M::kEnumIntervall1) + Text(Grenzart<T>::kWort) + Text(M::kEnumIntervall2),
                           at_TypUnbekannt, mt_fehler, const_cast<Profil*>(&profil));
    return AusVorgabe<T>(profil, ProfilIntern::SucheVorgabe(profil, enumerator, nullptr), oben);
}

} // namespace

template <class T>
std::pair<T, bool> Profil::GibObergrenze(Eigenschaft const* eigenschaft) const
{
    return NachEigenschaft<T>(*this, eigenschaft, true);
}

template <class T>
std::pair<T, bool> Profil::GibObergrenze(Enumerator* enumerator) const
{
    return NachEnumerator<T>(*this, enumerator, true);
}

template <class T>
std::pair<T, bool> Profil::GibUntergrenze(Eigenschaft const* eigenschaft) const
{
    return NachEigenschaft<T>(*this, eigenschaft, false);
}

template <class T>
std::pair<T, bool> Profil::GibUntergrenze(Enumerator* enumerator) const
{
    return NachEnumerator<T>(*this, enumerator, false);
}

// Makes the four bound queries available to other source files for each type listed. A new type
// needs a Grenzart specialisation as well as a line below.
#define VERDIL_PROFILGRENZEN(T)                                                                              \
    template std::pair<T, bool> Profil::GibObergrenze<T>(Eigenschaft const*) const;                          \
    template std::pair<T, bool> Profil::GibObergrenze<T>(Enumerator*) const;                                 \
    template std::pair<T, bool> Profil::GibUntergrenze<T>(Eigenschaft const*) const;                         \
    template std::pair<T, bool> Profil::GibUntergrenze<T>(Enumerator*) const;
VERDIL_PROFILGRENZEN(int)
VERDIL_PROFILGRENZEN(unsigned long long)
VERDIL_PROFILGRENZEN(float)
VERDIL_PROFILGRENZEN(double)
#undef VERDIL_PROFILGRENZEN

// ---------------------------------------------------------------- properties

Enumerator* Profil::GibEigenschaften(Objektart const* art) const
{
    PruefeBenutzbar();
    // The caller receives a new object. It is bound to this profile: SucheVorgabe refuses it for
    // any other.
    return new Eigenschaft::EigenschaftEnumerator(this, art);
}

Enumerator* Profil::GibEigenschaften(Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    return new Eigenschaft::EigenschaftEnumerator(this, eigenschaft);
}

unsigned int Profil::GibAnzahlEigenschaften(Objektart const* art) const
{
    PruefeBenutzbar();
    // Counts with the same enumerator that GibEigenschaften hands out, so the number agrees with
    // what a walk would visit.
    Eigenschaft::EigenschaftEnumerator const liste(this, art);
    return static_cast<unsigned int>(liste.m_vecEigenschaften.size());
}

unsigned int Profil::GibAnzahlEigenschaften(Eigenschaft const* eigenschaft) const
{
    PruefeBenutzbar();
    Eigenschaft::EigenschaftEnumerator const liste(this, eigenschaft);
    return static_cast<unsigned int>(liste.m_vecEigenschaften.size());
}

// ---------------------------------------------------------------- lists

Liste<FblVersion*> Profil::GibFblVersionen() const
{
    PruefeBenutzbar();
    // The list is the caller's, but the versions in it are still held by the profile and are given
    // back when its records are destroyed.
    return m_pVorgaben->fblVersionen;
}

Liste<eKoordRefSys> Profil::GibKoordRefSys() const
{
    PruefeBenutzbar();
    return m_pVorgaben->koordRefSys;
}

} // namespace Verdil
