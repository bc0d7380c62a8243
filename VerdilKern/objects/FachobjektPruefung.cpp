// Validation of one domain object against its type's definitions (types,
// cardinalities, lengths, patterns, ranges, list order, property conditions),
// the key tables and the profile of its dataset; and the key-object and
// key-meaning checks. Findings are reported, never thrown.

#include "Fachobjekt.h"

#include "AlsText.h"
#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "AusnahmeBehaelter.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachbedeutungsliste.h"
#include "FblVersion.h"
#include "Genauigkeit.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Bezugshalt.h"
#include "objects/Objektmeldungen.h"
#include "objects/Profilpruefdienste.h"

#include <memory>
#include <set>
#include <vector>

namespace Verdil {

using namespace Objektmeldung;

namespace {

// A cardinality whose upper bound has this value has no upper limit: IstGueltig then compares the
// count with the lower bound alone.
constexpr unsigned int kUnbegrenzteKardinalitaet = 0x7FFFFFFFu;

// The elements of a value of element type T: its single value, or those of its
// set or list.
template <class E>
std::vector<E> Elemente(AnyWert const* wert)
{
    std::vector<E> ergebnis;
    // The order flag decides the container: a set when multi-valued and unordered, a list when
    // ordered, otherwise one plain value. A container must be fetched as the kind it is, so the
    // same three-way choice stands in JedesElement and both have to change together.
    if (wert->IstMehrwertig() && !wert->IstGeordnet()) {
        for (E const& e : wert->Gib<Menge<E>>())
            ergebnis.push_back(e);
    } else if (wert->IstGeordnet()) {
        for (E const& e : wert->Gib<Liste<E>>())
            ergebnis.push_back(e);
    } else {
        ergebnis.push_back(wert->Gib<E>());
    }
    return ergebnis;
}

// Calls f with each element of a value of element type E, as Elemente gives
// them, without collecting them first.
template <class E, class F>
void JedesElement(AnyWert const* wert, F&& f)
{
    // The callback runs while the container is still being walked, so f must not change the value.
    // A plain value gives exactly one call, an empty set or list none.
    if (wert->IstMehrwertig() && !wert->IstGeordnet()) {
        for (E const& e : wert->Gib<Menge<E>>())
            f(e);
    } else if (wert->IstGeordnet()) {
        for (E const& e : wert->Gib<Liste<E>>())
            f(e);
    } else {
        f(wert->Gib<E>());
    }
}

// Which properties of a type's list repeat a name that came before (a
// redefinition further down): those are checked once, under the first. The
// answer for the last list asked is kept per thread, since a dataset's
// objects come type by type; it holds while the list holds the same
// definitions. Shared, so that a check that validates an object of another
// type part-way keeps the answer it works with.
class Wiederholungen {
public:
    using Tabelle = std::vector<Eigenschaft*>;

    static std::shared_ptr<Wiederholungen const> Gib(Tabelle const& liste)
    {
        // One slot per thread, so no lock is needed. Replacing it drops only this thread's share:
        // a caller still holding the earlier table keeps it alive until its own pointer goes.
        thread_local std::shared_ptr<Wiederholungen const> letzte;
        if (letzte == nullptr || !letzte->Passt(liste))
            letzte = std::make_shared<Wiederholungen const>(liste);
        return letzte;
    }

    // Over the definitions of the table, empty slots left out.
    explicit Wiederholungen(Tabelle const& liste)
    {
        // insert reports false in second when the name is already in the set. The names A, B, A
        // therefore give the flags false, false, true, and the third definition is skipped by
        // IstGueltig.
        std::set<Text> namen;
        for (Eigenschaft const* p : liste) {
            if (p == nullptr)
                continue;
            m_vecListe.push_back(p);
            m_vecWiederholt.push_back(!namen.insert(p->GibName()).second);
        }
    }

    // stelle counts the definitions that are not null, in table order; it is not the slot number
    // in the table. There is no range check, so the caller has to count the same way.
    bool IstWiederholt(std::size_t stelle) const { return m_vecWiederholt[stelle]; }

private:
    // Compares by pointer, in order, passing over empty slots. With A, B kept, the list A, null, B
    // fits; A, B, C fails at C because i has already reached the end, and A alone fails in the
    // last line with i at 1. The size test stands before the element access so that the index
    // never runs past the kept list.
    bool Passt(Tabelle const& liste) const
    {
        std::size_t i = 0;
        for (Eigenschaft const* p : liste)
            if (p != nullptr && (i == m_vecListe.size() || p != m_vecListe[i++]))
                return false;
        return i == m_vecListe.size();
    }

    // The definitions themselves, not owned; they serve only as the identity Passt compares.
    std::vector<Eigenschaft const*> m_vecListe;
    // Runs parallel to m_vecListe: one flag for each definition kept there.
    std::vector<bool> m_vecWiederholt;
};

// The objects a reference value names, in order; null for those that are gone.
std::vector<Fachobjekt*> Partner(AnyWert const* wert)
{
    std::vector<Fachobjekt*> ergebnis;
    // Gone objects stay in the result as null, so its length equals the number of references and
    // each caller has to test the pointers.
    for (PasIdentifizierer const& h : Elemente<PasIdentifizierer>(wert))
        ergebnis.push_back(static_cast<Fachobjekt*>(h));
    return ergebnis;
}

bool IstEinzeltext(AnyWert const* wert)
{
    // The null test comes first because the others dereference the value. An empty text still
    // passes; callers that need content test the size themselves.
    return wert != nullptr && !wert->IstMehrwertig() && wert->GibTyp() == typ_string && !wert->IstUnbelegt();
}

// The single text, or the single integer in decimal; ok false for anything else.
Text Einzeltext(AnyWert const* wert, bool& ok, bool& ganzzahl)
{
    // Both flags are reset first, so an early return leaves them false. An empty text gives ok
    // true; an integer 42 gives "42" with both flags true.
    ok = false;
    ganzzahl = false;
    if (wert == nullptr || wert->IstMehrwertig() || wert->IstUnbelegt())
        return Text();
    if (wert->GibTyp() == typ_string) {
        ok = true;
        return wert->Gib<Text>();
    }
    if (wert->GibTyp() == typ_integer) {
        ok = ganzzahl = true;
        return AlsText(wert->Gib<int>());
    }
    return Text();
}

// The text is one of the long texts, or there are none.
bool IstLangtextVon(Liste<Text> const& texte, Text const& text)
{
    bool enthalten = false;
    for (Text const& t : texte)
        enthalten |= t == text;
    // An empty list accepts any text: where no long texts are defined there is nothing to compare
    // with.
    return texte.empty() || enthalten;
}

bool BeginntMit(Text const& text, Text const& anfang)
{
    // The length is compared first, so a text shorter than the prefix is refused before substr is
    // reached.
    return text.size() >= anfang.size() && text.substr(0, anfang.size()) == anfang;
}

} // namespace

// ------------------------------------------------------------------ the object check

bool Fachobjekt::IstGueltig() const
{
    // A mere reference is not checked against its type at all; it counts as valid before the lock
    // is taken.
    if (IstReferenz())
        return true;
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    // The partners of a relation are resolved all at once (Partner): a host's
    // check of one object holds them as the dataset's check does.
    Bezugshalt halt(this);
    Objektart const* art = m_pObjektart;
    // An object whose type is itself an extension is refused here without a message.
    if (art->IstErweiterung())
        return false;
    // A finding clears this flag and the loop goes on, so one call reports the findings of all
    // properties rather than stopping at the first.
    bool gueltig = true;
    bool const vereinigung = art->IstVereinigungstyp();
    unsigned int belegt = 0;
    Objektart::Eigenschaftstabelle::Vektor const& eigenschaften = art->LiesEigenschaften();
    std::shared_ptr<Wiederholungen const> const wiederholt = Wiederholungen::Gib(eigenschaften);
    // Position among the definitions that are not null, kept in step with the table of
    // repetitions.
    std::size_t stelle = 0;

    for (Eigenschaft const* p : eigenschaften) {
        // The short circuit matters: for an empty slot stelle is not advanced, just as
        // Wiederholungen left that slot out. Counting it would shift the answers for every later
        // property.
        if (p == nullptr || wiederholt->IstWiederholt(stelle++))
            continue;
        Text const name = p->GibName();
        // A definition without a type cannot be checked further: it is reported, makes the object
        // invalid, and its value is not read.
        if (p->GibTyp() == typ_leer) {
            Fehlermeldung(kPropMissing, name);
            gueltig = false;
            continue;
        }
        if (p->IstImplizit() || p->IstKuenstlich())
            continue;
        // Extension properties are checked only while extensions are switched on in the
        // environment; otherwise even a missing mandatory one goes unreported.
        if (p->IstErweiterung() && !Umgebung::GibErweiterungen())
            continue;
        // By the definition: its slot is known, the name need not be looked up.
        AnyWert const* wert = Gib(p);
        // n starts as the number of stored values, but some cases below replace it by the number
        // that shall count for the cardinality. It is judged only after the switch.
        unsigned int n = wert->GibAnzahl();
        if (n > 0) {
            // Counted for the union rule after the loop, which asks how many members hold a value.
            if (vereinigung)
                ++belegt;
            switch (p->GibTyp()) {
            case typ_string: {
                unsigned int const laenge = p->GibLaenge();
                unsigned int const mindestens = p->GibLaengeMin();
                Text const muster = p->GibMuster();
                // Zero or an empty pattern means no such restriction, and the elements are not
                // walked when none is set. The type of the value is tested as well, since the
                // elements are fetched as Text whatever the definition says.
                if ((laenge != 0 || mindestens != 0 || muster.size() != 0) && wert->GibTyp() == typ_string) {
                    JedesElement<Text>(wert, [&](Text const& t) {
                        unsigned int const l = t.length();
                        // With a length of 10, a text of 8 is refused for a fixed length and
                        // accepted for a variable one; a text of 12 is refused either way, with a
                        // different message.
                        if (laenge != 0 && !p->HatVariableLaenge() && l != laenge) {
                            Fehlermeldung(kAttFixed, name, laenge, l);
                            gueltig = false;
                        } else if (laenge != 0 && p->HatVariableLaenge() && l > laenge) {
                            Fehlermeldung(kAttTooLong, name, laenge, l);
                            gueltig = false;
                        }
                        // Independent of the test above, so one text can earn several messages:
                        // fixed length 10, minimum 5 and a text of 3 give kAttFixed and
                        // kAttTooShort.
                        if (mindestens != 0 && l < mindestens) {
                            Fehlermeldung(kAttTooShort, name, mindestens, l);
                            gueltig = false;
                        }
                        if (muster.size() != 0 && !p->IstZugelassen<Text>(t)) {
                            Fehlermeldung(kAttPattern, name, t, muster);
                            gueltig = false;
                        }
                    });
                }
                // Only a warning, gueltig stays as it is. It concerns a mandatory property with at
                // most one value whose text is present but empty; key tables are exempt.
                if (wert->GibTyp() == typ_string && !p->IstOptional() && p->GibKardinalitaet().second < 2 &&
                    !art->IstSchluesseltabelle() && wert->GibAnfangswert<Text>().size() == 0)
                    Fehlermeldung(kPropEmptyWarning, name);
                break;
            }
            case typ_integer:
                // Each element outside the permitted values is reported on its own, so a list with
                // two bad numbers gives two messages. The other number types below follow the same
                // pattern, each fetched in its own type.
                JedesElement<int>(wert, [&](int v) {
                    if (!p->IstZugelassen<int>(v)) {
                        MeldeWertebereich<int>(p, v);
                        gueltig = false;
                    }
                });
                break;
            case typ_longinteger:
                JedesElement<unsigned long long>(wert, [&](unsigned long long v) {
                    if (!p->IstZugelassen<unsigned long long>(v)) {
                        MeldeWertebereich<unsigned long long>(p, v);
                        gueltig = false;
                    }
                });
                break;
            case typ_float:
                JedesElement<float>(wert, [&](float v) {
                    if (!p->IstZugelassen<float>(v)) {
                        MeldeWertebereich<float>(p, v);
                        gueltig = false;
                    }
                });
                break;
            case typ_double:
                JedesElement<double>(wert, [&](double v) {
                    if (!p->IstZugelassen<double>(v)) {
                        MeldeWertebereich<double>(p, v);
                        gueltig = false;
                    }
                });
                break;
            case typ_geometrie:
                // With this setting several references to geometry objects count together as one
                // geometry, so a property with an upper bound of 1 accepts them.
                if (wert->GibTyp() == typ_fachobjekt && n > 1 && Umgebung::m_bExpressGeometrie)
                    n = 1;
                break;
            case typ_fachobjekt:
                // In a key table a property without aggregation counts as one value, and its
                // partners are not resolved. Elsewhere the count is taken anew from the partners.
                if (art->IstSchluesseltabelle()) {
                    if (p->GibAggregation() == agg_ohne)
                        n = 1;
                } else if (wert->GibTyp() == typ_fachobjekt) {
                    // Only partners that still exist and either belong to a key table or pass
                    // DatenbestandVergleichen count. Three references of which one is gone give n
                    // = 2, which breaks a lower bound of 3.
                    n = 0;
                    for (Fachobjekt* partner : Partner(wert))
                        if (partner != nullptr &&
                            (partner->GibObjektart()->IstSchluesseltabelle() ||
                             DatenbestandVergleichen(partner)))
                            ++n;
                }
                break;
            default:
                break;
            }
            // The pair holds the lower and the upper bound. A reference property whose partners
            // are all gone arrives here with n = 0 and is reported as a cardinality error, not as
            // empty, because it did hold references.
            auto const kardinalitaet = p->GibKardinalitaet();
            if (n < kardinalitaet.first ||
                (kardinalitaet.second != kUnbegrenzteKardinalitaet && n > kardinalitaet.second)) {
                Fehlermeldung(kPropCard, name, kardinalitaet.first, kardinalitaet.second, n);
                gueltig = false;
            }
            // The order is checked on the stored value, independent of the corrected n above.
            if (p->GibSortierbedingung() != nullptr && !wert->IstLeer() && !PruefeAnordnung(p, wert))
                gueltig = false;
        } else if (!p->IstOptional() && p->GibKardinalitaet().first > 0 && !vereinigung) {
            Fehlermeldung(kPropEmpty, name);
            gueltig = false;
        }
        // Stands outside both branches, because a condition between properties can be broken by an
        // empty property as well as by a filled one.
        if (!p->GibVerbundeneEigenschaften().empty() && !PruefeBedingung(p))
            gueltig = false;
    }
    // A union must have exactly one filled member; 0 and 2 are both reported with the count. The
    // report leaves gueltig unchanged.
    if (vereinigung && belegt != 1)
        Fehlermeldung(kPropUnion, art->GibName(), AlsText(belegt));

    // Types with keys take this exit, so the profile test on objects below is not reached for them
    // while key validation is on. The key check stands left of the &&: it has to run and report
    // even when gueltig is already false.
    if (Umgebung::m_bValidateKeyTable &&
        (art->IstSchluesseltabelle() || art->IstAufzaehlung() || art->GibKennungsname().size() != 0))
        return MeldeSchluesselobjekt(SchluesselobjektPruefen()) && gueltig;
    if (m_pDatenbestand != nullptr && m_pDatenbestand->GibProfil() != nullptr) {
        // Stored first so that the profile is asked even for an object already found invalid;
        // written behind gueltig && the call would be skipped.
        bool const zugelassen = GibProfilpruefdienste()->LaesstObjektZu(m_pDatenbestand->GibProfil(), this);
        return gueltig && zugelassen;
    }
    return gueltig;
}

// Compares neighbouring partners by the value of the sort property. False means a finding that
// makes the object invalid.
bool Fachobjekt::PruefeAnordnung(Eigenschaft const* p, AnyWert const* wert) const
{
    Text const name = p->GibName();
    // Only references to objects have a sort property to read. Any other element type is reported,
    // but the result stays true.
    if (wert->GibTyp() != typ_fachobjekt) {
        Fehlermeldung(kAttOrderedType, name, AlsText(wert->GibTyp()));
        return true;
    }
    if (wert->GibAnzahl() <= 1)
        return true;
    Eigenschaft const* sortierung = p->GibSortierbedingung();
    Text const sortname = sortierung->GibName();
    eTyp const erwartet = sortierung->GibTyp();
    bool gueltig = true;
    bool erster = true;
    // A copy of the last value accepted as in order, taken because the next comparison happens
    // after its partner has been left.
    AnyWert vorher;
    for (Fachobjekt* partner : Partner(wert)) {
        // A partner that is gone is passed over, and the ones before and after it are compared
        // with each other.
        if (partner == nullptr)
            continue;
        FixMe halt(partner);
        bool stopp = false;
        try {
            AnyWert const* aktuell = partner->GibInhalt(sortname);
            // Unset values are folded into typ_leer, so unset and empty take the same path below.
            eTyp const typ = aktuell->IstUnbelegt() ? typ_leer : aktuell->GibTyp();
            if (typ == typ_leer) {
                Fehlermeldung(kAttOrderedEmpty, name, sortname);
                stopp = true;
                gueltig = false;
            } else if (typ != erwartet) {
                Fehlermeldung(kAttOrderedValue, name, sortname, AlsText(typ));
                stopp = true;
                gueltig = false;
            }
            // The types the switch below can compare; any other ends the walk through stopp, since
            // there is no order to establish for it.
            bool const vergleichbar = typ == typ_integer || typ == typ_double || typ == typ_float ||
                typ == typ_string || typ == typ_longinteger;
            if (!vergleichbar) {
                Fehlermeldung(kAttOrderedValue, name, sortname, AlsText(typ));
                stopp = true;
                gueltig = false;
            } else if (erster) {
                // The first usable value has no predecessor; it only sets the starting point.
                vorher = *aktuell;
                erster = false;
            } else {
                bool falsch = false;
                Text a, b;
                double const schranke = ErfrageGenauigkeitsschranke();
                switch (typ) {
                case typ_integer:
                    // Strictly less, here and in the next two cases: equal neighbours count as
                    // ordered.
                    falsch = aktuell->Gib<int>() < vorher.Gib<int>();
                    a = AlsText(vorher.Gib<int>());
                    b = AlsText(aktuell->Gib<int>());
                    break;
                case typ_longinteger:
                    falsch = aktuell->Gib<unsigned long long>() < vorher.Gib<unsigned long long>();
                    a = AlsText(vorher.Gib<unsigned long long>());
                    b = AlsText(aktuell->Gib<unsigned long long>());
                    break;
                case typ_string:
                    falsch = aktuell->Gib<Text>() < vorher.Gib<Text>();
                    a = vorher.Gib<Text>();
                    b = aktuell->Gib<Text>();
                    break;
                case typ_double:
                case typ_float: {
                    double const v = typ == typ_double ? vorher.Gib<double>() : vorher.Gib<float>();
                    double const c = typ == typ_double ? aktuell->Gib<double>() : aktuell->Gib<float>();
                    // Floating values may fall by up to the bound before it counts as a break.
                    // With a bound of 0.001, 5.0 followed by 4.9995 is accepted and 5.0 followed
                    // by 4.99 is reported.
                    falsch = v - c > schranke;
                    unsigned int const stellen = static_cast<unsigned int>(g_nNachkommastellen);
                    a = AlsText(v, 0, stellen, true, true);
                    b = AlsText(c, 0, stellen, true, true);
                    break;
                }
                default:
                    break;
                }
                // After a break vorher is kept, so later values are measured against the last one
                // in order. 1, 5, 3, 4 gives two messages, for 3 and for 4, both against 5; taking
                // over the 3 would let the 4 pass.
                if (falsch) {
                    Fehlermeldung(kAttNotOrdered, name, sortname, a, b);
                    gueltig = false;
                } else {
                    vorher = *aktuell;
                }
            }
        } catch (Ausnahme const&) {
            // An Ausnahme while reading or comparing one partner is reported with that partner's
            // type name and makes the list invalid. Unless stopp was already set, the walk goes on
            // with the next partner.
            Fehlermeldung(kAttOrderedName, name, sortname, partner->GibObjektartname());
            gueltig = false;
        }
        if (stopp)
            break;
    }
    return gueltig;
}

// Judges the group of properties linked to p from the side of p: eigen says whether p is filled, k
// counts the other members that are. At least one must be filled for either kind of condition, and
// for bed_xoder no more than one.
bool Fachobjekt::PruefeBedingung(Eigenschaft const* p) const
{
    Text const name = p->GibName();
    Text const bedingung = p->GibBedingungsName();
    eBedingungsTyp const typ = p->GibBedingungsTyp();
    Text const typtext = AlsText(typ);
    bool const eigen = !GibInhalt(name)->IstLeer() && !GibInhalt(name)->IstUnbelegt();
    unsigned int k = 0;
    bool getroffen = false;
    bool gueltig = true;
    for (Eigenschaft const* l : p->GibVerbundeneEigenschaften()) {
        // p may stand in its own list; counting it again would make a lone filled property look
        // like two.
        if (l == nullptr || l->GibName() == name)
            continue;
        AnyWert const* wert = GibInhalt(l->GibName());
        if (!wert->IstLeer() && !wert->IstUnbelegt())
            ++k;
        if (typ == bed_xoder) {
            // A filled p tolerates no other filled member, an empty p tolerates one. The test runs
            // after every member, so it stops at the first one too many.
            if ((eigen && k > 0) || (!eigen && k > 1)) {
                Fehlermeldung(kAttConditionHurt, name, bedingung, typtext);
                getroffen = true;
                gueltig = false;
            }
        } else if (typ != bed_oder) {
            // Neither of the two known kinds: the first other member met triggers the report and
            // ends the loop.
            Fehlermeldung(kAttConditionType, name, bedingung, typtext);
            getroffen = true;
            gueltig = false;
        }
        if (getroffen)
            break;
    }
    // Reached with the whole group empty. getroffen keeps a second message from following one
    // already given in the loop.
    if (!getroffen && !eigen && k == 0) {
        Fehlermeldung(kAttConditionHurt, name, bedingung, typtext);
        gueltig = false;
    }
    return gueltig;
}

// ------------------------------------------------------------------ key objects

int Fachobjekt::SchluesselobjektPruefen() const
{
    // The result is a set of bits that MeldeSchluesselobjekt turns into messages: 0x01 key missing
    // or unknown, 0x02 long text missing, 0x10 value or combination not among the defined ones,
    // 0x20 in addition when the key has several long-text components, 0x40 refused by the profile.
    // Zero means no finding.
    Objektart const* art = m_pObjektart;
    Text const kennungsname = art->GibKennungsname();
    Text const langtextname = art->GibLangtextname();
    int bits = 0;
    // An enumeration gets no key column when its type is configured (its
    // columns are offered to the long text): it is checked by its long text
    // alone, which must be one of the enumeration's. Asked for a key, every
    // value of every enumeration would be refused.
    bool const aufzaehlung = art->IstAufzaehlung() && !art->IstSchluesseltabelle() && kennungsname.size() == 0;
    if (!art->IstSchluesseltabelle() && kennungsname.size() == 0 && !aufzaehlung)
        bits |= 0x01;
    if (langtextname.size() == 0)
        bits |= 0x02;
    // What is missing here is missing in the type itself, and the steps below look the values up
    // by these names; so the check ends.
    if (bits != 0)
        return bits;
    if (aufzaehlung)
        return AufzaehlungswertPruefen(langtextname);

    bool ok = false, ganzzahl = false;
    Text schluessel;
    if (HatEigenschaft(kennungsname))
        schluessel = Einzeltext(GibInhalt(kennungsname), ok, ganzzahl);
    // ok is still false when the property does not exist, is multi-valued or unset, or holds
    // neither text nor integer.
    if (!ok)
        bits |= 0x01;
    unsigned int index = 0;
    Text langtext;
    // The property is looked up in the type before its content is read. An empty long text counts
    // as missing, unlike an empty key text, which passes the test above.
    if (art->FindeEigenschaft(langtextname, index) != nullptr && IstEinzeltext(GibInhalt(langtextname)) &&
        GibInhalt(langtextname)->Gib<Text>().size() != 0)
        langtext = GibInhalt(langtextname)->Gib<Text>();
    else
        bits |= 0x02;

    // The composite key: the key and the value of each long-text component.
    Text zusammen = schluessel;
    Eigenschaft const* kp = nullptr;
    std::vector<Eigenschaft const*> teile;
    for (Eigenschaft const* e : art->GibEigenschaften(true)) {
        // Only properties whose declaring type has the name of this type take part; inherited ones
        // are left out of the composite key.
        if (e->GibObjektart() == nullptr || !(e->GibObjektart()->GibName() == art->GibName()))
            continue;
        if (e->GibName() == kennungsname) {
            kp = e;
        } else if (e->IstLangtext()) {
            teile.push_back(e);
            bool tok = false, tganz = false;
            // Joined in the order of the properties. Key 1000 with the components "Wald" and
            // integer 3 gives "1000_Wald_3". The flags are not evaluated: a component without a
            // usable value adds just its underscore.
            zusammen = zusammen + "_" + Einzeltext(GibInhalt(e->GibName()), tok, tganz);
        }
    }
    bool gefunden = false;
    bool getroffen = false;
    if (kp != nullptr && !teile.empty()) {
        // Pruefe is called before each use of m_lSchluesselwerte in this function; keep that order
        // when adding another access.
        kp->Pruefe();
        for (Text const& u : kp->m_lSchluesselwerte) {
            // The underscore belongs to the comparison: without it the key "10" would match
            // "1000_Wald". The first key that fits is the only one tried, because the loop ends
            // after it.
            if (!BeginntMit(zusammen, u + "_"))
                continue;
            // gefunden says the key itself is known, getroffen that all components fit as well.
            // They are kept apart because they lead to different bits.
            gefunden = true;
            Text bisher = u;
            getroffen = true;
            for (Eigenschaft const* teil : teile) {
                teil->Pruefe();
                bool passt = false;
                for (Text const& m : teil->m_lSchluesselwerte) {
                    Text const kandidat = bisher + "_" + m;
                    // bisher grows by one component at a time: from "1000" to "1000_Wald" to
                    // "1000_Wald_3". A candidate must be the whole text or be followed by an
                    // underscore, so "Wald" does not match "Waldrand".
                    if (zusammen == kandidat || BeginntMit(zusammen, kandidat + "_")) {
                        bisher = kandidat;
                        passt = true;
                        break;
                    }
                }
                if (!passt) {
                    getroffen = false;
                    break;
                }
            }
            break;
        }
    }
    // A key column without defined values leaves nothing to compare with, and both findings are
    // skipped. Without a key column the left side is true, so Pruefe is not called on null, and as
    // nothing was found both bits are set.
    if (kp == nullptr || (kp->Pruefe(), !kp->m_lSchluesselwerte.empty())) {
        if (!gefunden)
            bits |= 0x01;
        if (!getroffen) {
            bits |= 0x10;
            // Set only together with 0x10; it selects the message for a composite key.
            if (teile.size() > 1)
                bits |= 0x20;
        }
    }
    // For an enumeration that does have a key column, the long text must also be one of its own.
    // Asked only when nothing was found before.
    if (bits == 0 && art->IstAufzaehlung()) {
        if (Eigenschaft const* lt = art->FindeEigenschaft(langtextname, index); lt && !IstLangtextVon(lt->LiesLangtexte(), langtext))
            bits |= 0x10;
    }
    // The profile is asked only about a key that passed everything else, so 0x40 does not occur
    // together with another bit.
    if (bits == 0 && kp != nullptr && m_pDatenbestand != nullptr && m_pDatenbestand->GibProfil() != nullptr &&
        !GibProfilpruefdienste()->LaesstSchluesselZu(m_pDatenbestand->GibProfil(), this, kp))
        bits |= 0x40;
    return bits;
}

// Gives the same bits as the full check, limited to the long text: 0x02 when there is no single,
// non-empty text, 0x10 when it is not one of the enumeration's, 0 otherwise.
int Fachobjekt::AufzaehlungswertPruefen(Text const& langtextname) const
{
    unsigned int index = 0;
    Eigenschaft const* lt = m_pObjektart->FindeEigenschaft(langtextname, index);
    if (lt == nullptr || !IstEinzeltext(GibInhalt(langtextname)) || GibInhalt(langtextname)->Gib<Text>().size() == 0)
        return 0x02;
    return IstLangtextVon(lt->LiesLangtexte(), GibInhalt(langtextname)->Gib<Text>()) ? 0 : 0x10;
}

// Turns the bits of SchluesselobjektPruefen into messages and decides which of them make the
// object invalid: 0x01 and 0x02 do, 0x10 does only for a key table, and 0x40 is reported without
// changing the result.
bool Fachobjekt::MeldeSchluesselobjekt(int bits) const
{
    if (bits == 0)
        return true;
    Objektart const* art = m_pObjektart;
    Text const unbekannt(kUnbekannt);
    Text const kennungsname = art->GibKennungsname();
    Text const langtextname = art->GibLangtextname();
    auto schluesseltext = [&]() {
        // The names are tested before the content is read, and every failure ends in the same
        // placeholder, so that the messages have a text to show.
        if (kennungsname.size() == 0 || !HatEigenschaft(kennungsname))
            return unbekannt;
        bool ok = false, ganzzahl = false;
        Text const t = Einzeltext(GibInhalt(kennungsname), ok, ganzzahl);
        return ok && t.size() != 0 ? t : unbekannt;
    };
    // The key is shown for key tables only; for other types r stays empty, which also keeps them
    // out of the lookup below.
    Text const r = art->IstSchluesseltabelle() ? schluesseltext() : Text();
    Text q = unbekannt;
    if (langtextname.size() != 0 && HatEigenschaft(langtextname) && IstEinzeltext(GibInhalt(langtextname)) &&
        GibInhalt(langtextname)->Gib<Text>().size() != 0)
        q = GibInhalt(langtextname)->Gib<Text>();

    bool gueltig = true;
    // Both bits share one message, given once even when key and long text are both missing.
    if (bits & 0x03) {
        Fehlermeldung(kKeyValueMissing, Text());
        gueltig = false;
    }
    if (bits & 0x40) {
        // The dataset and its profile are used without a test: 0x40 is set only where both were
        // found present. Do not pass this bit from elsewhere without that condition.
        Text const profil = GibProfilpruefdienste()->GibName(m_pDatenbestand->GibProfil());
        Fehlermeldung(kEnumNotInProfile, profil, schluesseltext());
    }
    if (bits & 0x10) {
        if (art->IstSchluesseltabelle())
            gueltig = false;
        if (art->IstAufzaehlung()) {
            Fehlermeldung(kEnumMissing, q);
        } else if (bits & 0x20) {
            Fehlermeldung(kMultipleValue, r);
        } else {
            bool gemeldet = false;
            unsigned int index = 0;
            Eigenschaft const* lt =
                langtextname.size() != 0 ? art->FindeEigenschaft(langtextname, index) : nullptr;
            // A closer explanation needs a real key to translate, so neither an empty one nor the
            // placeholder gets this far.
            if (r.size() != 0 && !(r == unbekannt) && lt != nullptr) {
                try {
                    // The translation takes the key in the kind the table uses: converted to an
                    // integer for integer keys, as text otherwise. It yields the long text that
                    // belongs to the object's key.
                    Text const p =
                        art->HatGanzzahlkennung() ? lt->Uebersetze(std::atoi(r.c_str())) : lt->Uebersetze(r);
                    Liste<Text> const texte = lt->LiesLangtexte();
                    AnyType* kennungen = art->GibKennungen();
                    bool keyIs = false;
                    if (kennungen != nullptr) {
                        // Only an ordered list of texts can be searched, since long text and key
                        // are matched by position.
                        if (kennungen->GibTyp() == typ_string && kennungen->IstGeordnet()) {
                            Liste<Text> const schluessel = kennungen->Gib<Liste<Text>>();
                            auto s = schluessel.begin();
                            // Both lists advance together and the shorter one ends the search.
                            // With texts "Wald", "Wiese" and keys "10", "20", an object with the
                            // text "Wiese" is told that its key is "20".
                            for (auto t = texte.begin(); t != texte.end() && s != schluessel.end();
                                 ++t, ++s) {
                                if (*t == q) {
                                    Fehlermeldung(kKeyIs, r, q, *s);
                                    keyIs = true;
                                    break;
                                }
                            }
                        }
                        // The keys were handed over for this use and have to be given back by
                        // Vernichte, whether or not a match was found.
                        kennungen->Vernichte();
                    }
                    if (!keyIs)
                        Fehlermeldung(kValueIs, r, q, p);
                    // After kValueIs the finding is fully described. After kKeyIs, or when a key
                    // of the wrong kind ended the translation with one of the two exceptions, the
                    // general kValueMissing below still follows.
                    gemeldet = !keyIs;
                } catch (SchluesseltabelleGanzErforderlich const&) {
                } catch (SchluesseltabelleTextErforderlich const&) {
                }
            }
            if (!gemeldet)
                Fehlermeldung(kValueMissing, r, q);
        }
    }
    return gueltig;
}

// ------------------------------------------------------------------ key meanings

bool Fachobjekt::HatGueltigeFachbedeutung(Fachbedeutungsliste const* liste, Text const& land) const
{
    // Tested before the reference rule, so a reference to an object of a type without key meanings
    // gives false, not true.
    if (liste == nullptr || !m_pObjektart->HatFachbedeutung())
        return false;
    if (IstReferenz())
        return true;
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    bool erkannt = false;
    eBundesland const bundesland = Fachbedeutungsliste::GibBundesland(land, erkannt);
    // A state name that is not recognised gives false without a message.
    if (!erkannt)
        return false;
    // The version object is released through Vernichte instead of delete, on every way out of the
    // function.
    std::unique_ptr<FblVersion, void (*)(FblVersion*)> version(liste->GibFblVersion(),
                                                               [](FblVersion* v) { v->Vernichte(); });
    Text const eigenes = version->GibBundesland();
    // A list made for another state is mentioned as information only and the check goes on with
    // the state asked for. "alle" and "ohne" name no particular state and so cannot disagree.
    if (!(eigenes == land) && !(land == Text("alle")) && !(land == Text("ohne")))
        Umgebung::Melde(-1, kBundeslandVerschieden1 + eigenes + kBundeslandVerschieden2 + land, mt_info,
                        pt_meldungen);
    return HatGueltigeFachbedeutung(liste, version->GibFbVersion(), bundesland);
}

bool Fachobjekt::HatGueltigeFachbedeutung(Fachbedeutungsliste const* liste, eFbVersion fbVersion,
                                          eBundesland land) const
{
    Text const codename = m_pObjektart->GibFBAttributname();
    // Without the name of the attribute that holds the code there is nothing to look up, and the
    // answer is false.
    if (codename.size() == 0)
        return false;
    try {
        AnyWert const* wert = HatEigenschaft(codename) ? GibInhalt(codename) : nullptr;
        // No code to check counts as valid: property absent, several values, another type, unset
        // or, just below, an empty text.
        if (wert == nullptr || wert->IstMehrwertig() || wert->GibTyp() != typ_string || wert->IstUnbelegt())
            return true;
        Text const code = wert->Gib<Text>();
        if (code.size() == 0)
            return true;

        struct Art {
            char const* name;
            eFbGeoTyp art;
        };
        // Type names whose code is looked up under all geometry kinds at once. The four tables are
        // tried in the order kAlle, kEinfach, kArten, kModelle, and the first hit decides.
        static constexpr char const* kAlle[] = {"Achse",
                                                "Achselement",
                                                "Boeschungsschraffen",
                                                "Breite",
                                                "DGM",
                                                "Geschwindigkeitsband",
                                                "kreuzende_Bauwerke_o_baul_Anl",
                                                "Kreuzungs_o_Einmuendungsplang",
                                                "Laengsschnitt",
                                                "Laengsschnittlinie",
                                                "Profillinien",
                                                "Sichtweiten",
                                                "Spur_aus_Ausgangsdaten",
                                                "Trasse",
                                                "Gelaendehorizonte",
                                                "Gradiente"};
        // Type names for which no lookup in the list takes place: the setting m_bValidateFbSimple
        // alone decides whether their code is accepted.
        static constexpr char const* kEinfach[] = {
            "Achsstationswerte", "Bauwerkseinzelheiten", "Deckenbuch", "Hochbord",    "Hoehenzuege",
            "LS_Koor",           "Oberflaeche",          "QP_Punkte",  "Querneigung", "Volumen_aus_QP"};
        static constexpr Art kArten[] = {{"allgemeines_Punktobjekt", fbg_punkt},
                                         {"Symbol", fbg_punkt},
                                         {"allgemeines_Linienobjekt", fbg_linie},
                                         {"Bruchkante", fbg_linie},
                                         {"allgemeines_Flaechenobjekt", fbg_flaeche},
                                         {"allgemeines_Volumenobjekt", fbg_volumen},
                                         {"Beschriftung", fbg_text}};
        // Unlike the tables above these are tested with PruefeTyp on the object, not by comparing
        // the name of its type.
        static constexpr Art kModelle[] = {{"Punktobjekt_Modell", fbg_punkt},
                                           {"Linienobjekt_Modell", fbg_linie},
                                           {"Flaechenobjekt_Modell", fbg_flaeche},
                                           {"Volumenobjekt_Modell", fbg_volumen}};

        Text const artname = m_pObjektart->GibName();
        eFbGeoTyp symbolart = fbg_ohne;
        bool einfach = false;
        // Needed beside symbolart because a name from kEinfach is settled while symbolart stays
        // fbg_ohne; without the flag it would go on to the model types.
        bool bestimmt = false;
        for (char const* n : kAlle)
            if (!bestimmt && artname == Text(n)) {
                symbolart = fbg_alle;
                bestimmt = true;
            }
        for (char const* n : kEinfach)
            if (!bestimmt && artname == Text(n)) {
                einfach = Umgebung::m_bValidateFbSimple;
                bestimmt = true;
            }
        for (Art const& a : kArten)
            if (!bestimmt && artname == Text(a.name)) {
                symbolart = a.art;
                bestimmt = true;
            }
        Version const& version = *m_pObjektart->GibVersion();
        // The model types are tried only in this kind of modelling, and only when no name in the
        // tables matched.
        if (!bestimmt && version.GibModellierung() == mod_express) {
            for (Art const& a : kModelle)
                if (!bestimmt && PruefeTyp(this, Text(a.name))) {
                    symbolart = a.art;
                    bestimmt = true;
                }
            if (!bestimmt && PruefeTyp(this, Text("Punktobjekt_o_Bereichsobjekt"))) {
                // True when the named relation exists and is an unordered value with at least one
                // reference. The partners are not resolved, so one that is gone still counts.
                auto bezug = [this](char const* name) {
                    if (!HatEigenschaft(Text(name)))
                        return false;
                    AnyWert const* w = GibInhalt(Text(name));
                    return w->GibTyp() == typ_fachobjekt && !w->IstGeordnet() && w->GibAnzahl() > 0;
                };
                // The type can stand for an area or a point, and the filled relation tells which.
                // With both filled the area wins; with neither, symbolart stays fbg_ohne and the
                // code ends as not found.
                if (bezug("ist_Bereichsobjekt"))
                    symbolart = fbg_flaeche;
                else if (bezug("ist_Punktobjekt"))
                    symbolart = fbg_punkt;
            }
        }

        // Reports the missing code and returns false, so a caller can pass its result straight on.
        auto nichtGefunden = [&]() {
            Text listentext;
            // This overload accepts a null list, unlike the one above; the message then names the
            // version it was asked for instead of the list's own text.
            if (liste != nullptr) {
                std::unique_ptr<FblVersion, void (*)(FblVersion*)> v(liste->GibFblVersion(),
                                                                     [](FblVersion* x) { x->Vernichte(); });
                listentext = v->GibText();
            } else {
                listentext = AlsText(fbVersion);
            }
            // A value outside the range of single states has no name worth showing, so the message
            // without a state is used.
            if (land < bl_schleswig_holstein || land > bl_thueringen)
                Fehlermeldung(kFbKeyValueMissingAlle, code, listentext);
            else
                Fehlermeldung(kFbKeyValueMissing, code, listentext, AlsText(land));
            return false;
        };
        if (symbolart != fbg_ohne) {
            Liste<Text> texte;
            bool const ergebnis = Umgebung::Gib_Langtexte_FbListe(this, liste, code.c_str(), fbVersion,
                                                                  symbolart, land, &texte, nullptr, nullptr);
            // No long text means the code is not in the list, whatever ergebnis says. With texts
            // present, ergebnis is the verdict.
            if (texte.empty())
                return nichtGefunden();
            return ergebnis;
        }
        // Only types without a geometry kind get here: an accepted simple type passes, anything
        // else is reported as not found.
        if (einfach)
            return true;
        return nichtGefunden();
    } catch (AusnahmeBehaelter const& a) {
        // A failed access to the list counts as an invalid code and is reported with the
        // exception's own text, as in the handler below, so that a single object does not break
        // off a whole check.
        Fehlermeldung(kFbAccessError, Text(), a.GibMeldungstext());
        return false;
    } catch (Ausnahme const& a) {
        Fehlermeldung(kFbAccessError, Text(), a.GibMeldungstext());
        return false;
    }
}

} // namespace Verdil
