// The key-table side of an object type: whether its keys are integers or
// texts, the keys themselves and the length of the table. During the type's own
// configuration the answers come from the raw key lists, afterwards from the
// key column first.

#include "Objektart.h"

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "ObjektFreigabe.h"
#include "PasIdentifizierer.h"
#include "schema/Eintragsdienste.h"
#include "schema/SchemaDBAdapter.h"
#include "schema/Schemameldungen.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Verdil {

namespace {

enum Schluesselart { kText = 1, kGanz = 2 };

} // namespace

// Shared by both key kinds: art 2 integer keys, 1 text keys.
static bool HatKennung(Objektart const* typ, int art, bool vorhanden, bool inArbeit, int eigeneArt,
                       bool eigeneLeer, std::vector<Eigenschaft*> const& eigenschaften, Text const& kennung,
                       bool express, bool sofort)
{
    if (!vorhanden)
        return false;
    if (inArbeit) {
        if (!eigeneLeer && eigeneArt == art)
            return true;
        for (Eigenschaft const* e : eigenschaften) {
            int anzahl = 0;
            if (e &&
                (art == kGanz ? SchemaDBAdapter::HatGanzzahlkennung(typ, e, anzahl)
                              : SchemaDBAdapter::HatTextkennung(typ, e, anzahl)))
                return true;
        }
        return false;
    }
    if (kennung.size() > 0) {
        try {
            Eigenschaft const* e = Eigenschaft::Gib(kennung, typ);
            int anzahl = 0;
            bool const ja = (art == kGanz ? SchemaDBAdapter::HatGanzzahlkennung(typ, e, anzahl)
                                          : SchemaDBAdapter::HatTextkennung(typ, e, anzahl)) ||
                e->GibTyp() == (art == kGanz ? typ_integer : typ_string);
            if (ja || sofort)
                return ja;
        } catch (EigenschaftFehlt const&) {
        }
    }
    return express && eigeneArt == art;
}

bool Objektart::HatGanzzahlkennung() const
{
    Konfiguriere();
    return HatKennung(this, kGanz, m_bVorhanden, m_bInArbeit, m_nSchluesselart, m_lSchluesselwerte.empty(),
                      m_vecEigenschaften.Lies(), m_strKennungsname,
                      m_Version.GibModellierung() == mod_express, false);
}

bool Objektart::HatTextkennung() const
{
    Konfiguriere();
    return HatKennung(this, kText, m_bVorhanden, m_bInArbeit, m_nSchluesselart, m_lSchluesselwerte.empty(),
                      m_vecEigenschaften.Lies(), m_strKennungsname,
                      m_Version.GibModellierung() == mod_express, true);
}

namespace {

// The source of the keys of kind art: the type itself or one of its properties.
template <class Liste_>
void SammleKennungen(Objektart const* typ, Eigenschaft const* quelle, Liste_& ziel)
{
    if constexpr (std::is_same_v<Liste_, Liste<int>>)
        SchemaDBAdapter::GibSchluesselwerte(typ, quelle, &ziel, nullptr);
    else
        SchemaDBAdapter::GibSchluesselwerte(typ, quelle, nullptr, &ziel);
}

} // namespace

template <class T>
static Liste<T> Kennungen(Objektart const* typ, int art, bool inArbeit, int eigeneArt, bool eigeneLeer,
                          std::vector<Eigenschaft*> const& eigenschaften, Text const& kennung, bool express)
{
    Liste<T> werte;
    if (inArbeit) {
        if (!eigeneLeer && eigeneArt == art) {
            SammleKennungen(typ, nullptr, werte);
            return werte;
        }
        for (Eigenschaft const* e : eigenschaften) {
            int anzahl = 0;
            if (e &&
                (art == kGanz ? SchemaDBAdapter::HatGanzzahlkennung(typ, e, anzahl)
                              : SchemaDBAdapter::HatTextkennung(typ, e, anzahl))) {
                SammleKennungen(typ, e, werte);
                break;
            }
        }
        return werte;
    }
    if (kennung.size() > 0) {
        try {
            SammleKennungen(typ, Eigenschaft::Gib(kennung, typ), werte);
        } catch (EigenschaftFehlt const&) {
        }
    }
    if (werte.empty() && express)
        SammleKennungen(typ, nullptr, werte);
    return werte;
}

Liste<int> Objektart::GibGanzzahlkennungen() const
{
    Konfiguriere();
    if (!m_bVorhanden)
        throw NichtInVIAKATVersion(GibMeldungInitFehler(true), at_NichtKonfig, mt_fehler,
                                   const_cast<Objektart*>(this));
    if (!HatGanzzahlkennung())
        throw SchluesseltabelleErforderlich(Text(Schemameldung::kObjektart) + m_strName +
                                                Text(Schemameldung::kKeineSchluesseltabelleIn) +
                                                GibVersionstext(false),
                                            at_KeinSchluessel, mt_fehler, const_cast<Objektart*>(this));
    return Kennungen<int>(this, kGanz, m_bInArbeit, m_nSchluesselart, m_lSchluesselwerte.empty(),
                          m_vecEigenschaften.Lies(), m_strKennungsname,
                          m_Version.GibModellierung() == mod_express);
}

Liste<Text> Objektart::GibTextkennungen() const
{
    Konfiguriere();
    if (!m_bVorhanden)
        throw NichtInVIAKATVersion(GibMeldungInitFehler(true), at_NichtKonfig, mt_fehler,
                                   const_cast<Objektart*>(this));
    if (!HatTextkennung())
        throw SchluesseltabelleErforderlich(Text(Schemameldung::kObjektart) + m_strName +
                                                Text(Schemameldung::kKeineSchluesseltabelleIn) +
                                                GibVersionstext(false),
                                            at_KeinSchluessel, mt_fehler, const_cast<Objektart*>(this));
    return Kennungen<Text>(this, kText, m_bInArbeit, m_nSchluesselart, m_lSchluesselwerte.empty(),
                           m_vecEigenschaften.Lies(), m_strKennungsname,
                           m_Version.GibModellierung() == mod_express);
}

unsigned int Objektart::GibTabellenlaenge() const
{
    if (!IstSchluesseltabelle())
        throw SchluesseltabelleErforderlich(Text(Schemameldung::kObjektart) + m_strName +
                                                Text(Schemameldung::kKeineSchluesseltabelleIn) +
                                                GibVersionstext(true),
                                            at_KeinSchluessel, mt_fehler, const_cast<Objektart*>(this));
    if (HatGanzzahlkennung())
        return static_cast<unsigned int>(GibGanzzahlkennungen().size());
    if (HatTextkennung())
        return static_cast<unsigned int>(GibTextkennungen().size());
    return 0;
}

bool Objektart::IstErweiterbar() const
{
    Konfiguriere();
    if (!m_bVorhanden)
        return false;
    if (m_bSchluesseltabelle && m_bErweiterbar)
        return true;
    if (m_Version.GibModellierung() != mod_express)
        return false;
    if (HatGanzzahlkennung())
        return GibGanzzahlkennungen().empty();
    return GibTextkennungen().empty();
}

namespace {

constexpr Eintragsdienste kOhneEintraege{
    [](Objektart const*) -> Fachobjekt* { WirfNichtAngeschlossen(Schemameldung::kEintraege); },
    [](Fachobjekt*, Text const&, AnyType const*) { WirfNichtAngeschlossen(Schemameldung::kEintraege); },
    [](Fachobjekt*) {},
};

// An entry under construction: freed unless it is handed out.
class Eintragshalter {
public:
    explicit Eintragshalter(Fachobjekt* objekt) : m_pObjekt(objekt) {}
    Eintragshalter(Eintragshalter&& andere) noexcept : m_pObjekt(andere.m_pObjekt)
    {
        andere.m_pObjekt = nullptr;
    }
    Eintragshalter(Eintragshalter const&) = delete;
    Eintragshalter& operator=(Eintragshalter const&) = delete;
    ~Eintragshalter()
    {
        if (m_pObjekt)
            GibEintragsdienste()->Vernichte(m_pObjekt);
    }
    Fachobjekt* Objekt() const { return m_pObjekt; }
    Fachobjekt* GibHeraus()
    {
        Fachobjekt* ergebnis = m_pObjekt;
        m_pObjekt = nullptr;
        return ergebnis;
    }

private:
    Fachobjekt* m_pObjekt;
};

// The integer a long text begins with: blanks skipped, an optional sign, then
// decimal digits up to the first other character; 0 without a digit.
int AlsGanzzahl(Text const& text)
{
    std::string const s = text.c_str();
    std::size_t i = s.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0;
    bool negativ = false;
    if (s[i] == '+' || s[i] == '-')
        negativ = s[i++] == '-';
    long long wert = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (wert <= 2147483648LL)
            wert = wert * 10 + (s[i] - '0');
    if (negativ)
        wert = -wert;
    if (wert > 2147483647LL)
        return 2147483647;
    if (wert < -2147483648LL)
        return -2147483647 - 1;
    return static_cast<int>(wert);
}

Text AlsText(int schluessel)
{
    return Text(std::to_string(schluessel).c_str());
}
Text AlsText(Text const& schluessel)
{
    return schluessel;
}

} // namespace

Anschluss<Eintragsdienste>& GibEintragsdienste()
{
    constinit static Anschluss<Eintragsdienste> anschluss(kOhneEintraege);
    return anschluss;
}

AnyType* Objektart::GibKennungen() const
{
    Konfiguriere();
    Objektart* selbst = const_cast<Objektart*>(this);
    if (!m_bVorhanden)
        throw NichtInVIAKATVersion(Text(Schemameldung::kObjektart) + m_strName +
                                       Text(Schemameldung::kNichtKonfiguriertVersion) +
                                       GibVersionstext(false),
                                   at_NichtKonfig, mt_fehler, selbst);
    bool const express = m_Version.GibModellierung() == mod_express;
    if (HatGanzzahlkennung()) {
        Liste<int> const werte =
            Kennungen<int>(this, kGanz, m_bInArbeit, m_nSchluesselart, m_lSchluesselwerte.empty(),
                           m_vecEigenschaften.Lies(), m_strKennungsname, express);
        AnyType* wert = AnyType::Erzeuge(true);
        wert->Setze(werte);
        return wert;
    }
    if (HatTextkennung()) {
        Liste<Text> const werte =
            Kennungen<Text>(this, kText, m_bInArbeit, m_nSchluesselart, m_lSchluesselwerte.empty(),
                            m_vecEigenschaften.Lies(), m_strKennungsname, express);
        AnyType* wert = AnyType::Erzeuge(true);
        wert->Setze(werte);
        return wert;
    }
    throw SchluesseltabelleErforderlich(Text(Schemameldung::kObjektart) + m_strName +
                                            Text(Schemameldung::kKeineSchluesseltabelleIn) +
                                            GibVersionstext(false),
                                        at_KeinSchluessel, mt_fehler, selbst);
}

Fachobjekt* Objektart::GibInstanz() const
{
    Konfiguriere();
    if (!m_bVorhanden)
        throw NichtInVIAKATVersion(GibMeldungInitFehler(true), at_NichtKonfig, mt_fehler,
                                   const_cast<Objektart*>(this));
    return GibEintragsdienste()->Erzeuge(this);
}

template <class T>
Fachobjekt* Objektart::GibEintrag(T const& schluessel) const
{
    constexpr bool ganz = std::is_same_v<T, int>;
    constexpr eTyp kTyp = ganz ? typ_integer : typ_string;
    Objektart* selbst = const_cast<Objektart*>(this);
    Konfiguriere();
    if (!m_bVorhanden)
        throw NichtInVIAKATVersion(GibMeldungInitFehler(true), at_NichtKonfig, mt_fehler, selbst);
    // Text keys also serve enumerations; integer keys only key tables.
    if (ganz && !m_bSchluesseltabelle)
        throw SchluesseltabelleErforderlich(Text(Schemameldung::kObjektart) + m_strName +
                                                Text(Schemameldung::kKeineSchluesseltabelleFuer) +
                                                GibVersionstext(false),
                                            at_NichtKonfig, mt_fehler, selbst);
    auto wirf = [&](Text const& meldung) -> void {
        if constexpr (ganz)
            throw SchluesseltabelleGanzErforderlich(meldung, at_NichtKonfig, mt_fehler, selbst);
        else
            throw SchluesseltabelleTextErforderlich(meldung, at_NichtKonfig, mt_fehler, selbst);
    };
    AnyType* kennungen = GibKennungen();
    ObjektFreigabe kennungenFrei(kennungen);
    if (kennungen->GibTyp() != kTyp)
        wirf(Text(Schemameldung::kObjektart) + m_strName +
             Text(ganz ? Schemameldung::kKeinGanzSchluessel : Schemameldung::kKeinTextSchluessel) +
             GibVersionstext(false));
    bool gefunden = false;
    for (T const& wert : kennungen->Gib<Liste<T>>())
        if (wert == schluessel) {
            gefunden = true;
            break;
        }
    if (!gefunden)
        wirf(Text(Schemameldung::kObjektart) + m_strName + Text(Schemameldung::kNichtDenSchluessel) +
             AlsText(schluessel) + Text(Schemameldung::kSchluesselFuerDieVersion) + GibVersionstext(false));

    Eintragsdienste const& dienste = *GibEintragsdienste();
    Eintragshalter eintrag(dienste.Erzeuge(this));
    for (Eigenschaft const* eigenschaft : m_vecEigenschaften.Lies()) {
        if (!eigenschaft)
            continue;
        if (eigenschaft->GibName() == m_strKennungsname) {
            AnyType* wert = AnyType::Erzeuge(schluessel);
            ObjektFreigabe wertFrei(wert);
            dienste.Setze(eintrag.Objekt(), eigenschaft->GibName(), wert);
            continue;
        }
        if (eigenschaft->m_nLangtextIndex == 0)
            continue;
        // A long text the column has not, or refuses, leaves it unset.
        try {
            AnyType* langtext = eigenschaft->GibTabellenwert(schluessel);
            ObjektFreigabe langtextFrei(langtext);
            if (!langtext || langtext->IstUnbelegt())
                continue;
            if (langtext->GibTyp() == typ_string && eigenschaft->m_eTyp == typ_integer)
                langtext->Setze(AlsGanzzahl(langtext->Gib<Text>()));
            dienste.Setze(eintrag.Objekt(), eigenschaft->GibName(), langtext);
        } catch (Ausnahme const&) {
        }
    }
    return eintrag.GibHeraus();
}

template Fachobjekt* Objektart::GibEintrag<int>(int const&) const;
template Fachobjekt* Objektart::GibEintrag<Text>(Text const&) const;

AnyType* Objektart::GibEintraege() const
{
    Objektart* selbst = const_cast<Objektart*>(this);
    Konfiguriere();
    if (!m_bVorhanden)
        throw NichtInVIAKATVersion(GibMeldungInitFehler(true), at_NichtKonfig, mt_fehler, selbst);
    AnyType* kennungen = GibKennungen();
    ObjektFreigabe kennungenFrei(kennungen);
    if (kennungen->GibTyp() != typ_integer && kennungen->GibTyp() != typ_string)
        throw SchluesseltabelleErforderlich(Text(Schemameldung::kObjektart) + m_strName +
                                                Text(Schemameldung::kKeineSchluesselwerte) +
                                                GibVersionstext(false),
                                            at_NichtKonfig, mt_fehler, selbst);
    // The entries made so far are freed when a later one fails.
    std::vector<Eintragshalter> eintraege;
    if (kennungen->GibTyp() == typ_integer)
        for (int schluessel : kennungen->Gib<Liste<int>>())
            eintraege.emplace_back(GibEintrag(schluessel));
    else
        for (Text const& schluessel : kennungen->Gib<Liste<Text>>())
            eintraege.emplace_back(GibEintrag(schluessel));
    Liste<PasIdentifizierer> verweise;
    for (Eintragshalter& eintrag : eintraege)
        verweise.push_back(PasIdentifizierer(eintrag.Objekt()));
    AnyType* ergebnis = AnyType::Erzeuge(true);
    if (!verweise.empty()) {
        try {
            ergebnis->Setze(verweise);
        } catch (...) {
            ergebnis->Vernichte();
            throw;
        }
    }
    for (Eintragshalter& eintrag : eintraege)
        eintrag.GibHeraus();
    return ergebnis;
}

} // namespace Verdil
