// The key-table side of an object type: whether its keys are integers or
// texts, the keys themselves and the length of the table. During the type's own
// configuration the answers come from the raw key lists, afterwards from the
// key column first.

#include "Objektart.h"

#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "schema/SchemaDBAdapter.h"
#include "schema/Schemameldungen.h"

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
            if (e && (art == kGanz ? SchemaDBAdapter::HatGanzzahlkennung(typ, e, anzahl)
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
                      m_vecEigenschaften.Lies(), m_strKennungsname, m_Version.GibModellierung() == mod_express, false);
}

bool Objektart::HatTextkennung() const
{
    Konfiguriere();
    return HatKennung(this, kText, m_bVorhanden, m_bInArbeit, m_nSchluesselart, m_lSchluesselwerte.empty(),
                      m_vecEigenschaften.Lies(), m_strKennungsname, m_Version.GibModellierung() == mod_express, true);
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
            if (e && (art == kGanz ? SchemaDBAdapter::HatGanzzahlkennung(typ, e, anzahl)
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
                                                Text(Schemameldung::kKeineSchluesseltabelleIn) + GibVersionstext(false),
                                            at_KeinSchluessel, mt_fehler, const_cast<Objektart*>(this));
    return Kennungen<int>(this, kGanz, m_bInArbeit, m_nSchluesselart, m_lSchluesselwerte.empty(), m_vecEigenschaften.Lies(),
                          m_strKennungsname, m_Version.GibModellierung() == mod_express);
}

Liste<Text> Objektart::GibTextkennungen() const
{
    Konfiguriere();
    if (!m_bVorhanden)
        throw NichtInVIAKATVersion(GibMeldungInitFehler(true), at_NichtKonfig, mt_fehler,
                                   const_cast<Objektart*>(this));
    if (!HatTextkennung())
        throw SchluesseltabelleErforderlich(Text(Schemameldung::kObjektart) + m_strName +
                                                Text(Schemameldung::kKeineSchluesseltabelleIn) + GibVersionstext(false),
                                            at_KeinSchluessel, mt_fehler, const_cast<Objektart*>(this));
    return Kennungen<Text>(this, kText, m_bInArbeit, m_nSchluesselart, m_lSchluesselwerte.empty(), m_vecEigenschaften.Lies(),
                           m_strKennungsname, m_Version.GibModellierung() == mod_express);
}

unsigned int Objektart::GibTabellenlaenge() const
{
    if (!IstSchluesseltabelle())
        throw SchluesseltabelleErforderlich(Text(Schemameldung::kObjektart) + m_strName +
                                                Text(Schemameldung::kKeineSchluesseltabelleIn) + GibVersionstext(true),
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

} // namespace Verdil
