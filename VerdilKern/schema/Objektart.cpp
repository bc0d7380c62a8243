#include "Objektart.h"

#include "Eigenschaft.h"
#include "Sync.h"

namespace Verdil {

namespace {

// The name of a type that was never named.
constexpr char kUndefiniert[] = "undefiniert";

} // namespace

Objektart::Objektart() { clear(); }

// The definitions belong to the catalogue's shut-down (GibEigenschaftenFrei),
// not to the destructor.
Objektart::~Objektart() { clear(); }

void Objektart::clear()
{
    m_vecEigenschaften.clear();
    m_strName = Text(kUndefiniert);
    m_strKatalogname = Text();
    for (Objektart const*& basis : m_aBasisarten)
        basis = nullptr;
    m_nOID = -1;
    m_eKategorie = tkat_objektart;
    m_eDatentyp = typ_fachobjekt;
    m_bSchluesseltabelle = false;
    m_bAufzaehlung = false;
    m_bAbstrakt = false;
    m_bHistorisierend = false;
    m_bInstanzierbar = false;
    m_bVorhanden = false;
    m_bGeometriemodell = false;
    m_nKlassenbits = 0;
}

void Objektart::GibEigenschaftenFrei()
{
    for (Eigenschaft* eigenschaft : m_vecEigenschaften) {
        if (!eigenschaft)
            continue;
        eigenschaft->Schuetze(false);
        delete eigenschaft;
    }
    m_vecEigenschaften.clear();
}

// Never destroyed: the catalogue's shut-down may run after static destruction.
Sync::CriticalRegion& Objektart::Objektartsperre()
{
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion;
    return *sperre;
}

Text Objektart::GibDokumentation() const { return Text(); }

Text Objektart::GibKlassenname() const { return Text("Objektart"); }

bool Objektart::KannVernichten() const { return !IstGeschuetzt(this); }

void Objektart::Beschreibe(Liste<Text>& zeilen) const { zeilen.push_back(GibKlassenname() + "  " + m_strName); }

Text Objektart::GibVersionstext(bool) const { return Text(); }

Liste<Eigenschaft const*> Objektart::GibEigenschaften(bool alle) const
{
    Liste<Eigenschaft const*> ergebnis;
    if (!m_bVorhanden)
        return ergebnis;
    for (Eigenschaft const* eigenschaft : m_vecEigenschaften) {
        if (!eigenschaft)
            continue;
        if (!alle && (eigenschaft->IstKuenstlich() || eigenschaft->IstImplizit()))
            continue;
        ergebnis.push_back(eigenschaft);
    }
    return ergebnis;
}

unsigned int Objektart::GibAnzahlEigenschaften(bool alle) const
{
    if (!m_bVorhanden)
        return 0;
    unsigned int anzahl = 0;
    for (Eigenschaft const* eigenschaft : m_vecEigenschaften)
        if (eigenschaft && (alle || (!eigenschaft->IstKuenstlich() && !eigenschaft->IstImplizit())))
            ++anzahl;
    return anzahl;
}

Liste<Objektart const*> Objektart::GibBasisobjektarten() const
{
    Liste<Objektart const*> ergebnis;
    if (!m_bVorhanden)
        return ergebnis;
    for (Objektart const* basis : m_aBasisarten) {
        if (!basis)
            break;
        ergebnis.push_back(basis);
    }
    return ergebnis;
}

namespace {

// The slot of the first definition of that exact name, or -1.
long SucheInTabelle(std::vector<Eigenschaft*> const& tabelle, Text const& name)
{
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        if (tabelle[i] && tabelle[i]->GibName() == name)
            return static_cast<long>(i);
    return -1;
}

} // namespace

Eigenschaft const* Objektart::FindeEigenschaft(Text const& name, unsigned int& index) const
{
    index = 0;
    if (!m_bVorhanden)
        return nullptr;

    long slot = SucheInTabelle(m_vecEigenschaften, name);
    if (slot >= 0) {
        Eigenschaft* eigenschaft = m_vecEigenschaften[slot];
        if (eigenschaft->m_nIndex == -1)
            eigenschaft->m_nIndex = static_cast<int>(slot);
        index = static_cast<unsigned int>(slot);
        return eigenschaft;
    }

    for (Objektart const* basis : m_aBasisarten) {
        if (!basis)
            break;
        unsigned int basisindex = 0;
        Eigenschaft const* geerbt = basis->FindeEigenschaft(name, basisindex);
        if (!geerbt)
            continue;

        Sync::RegionLock sperre(&Objektartsperre());
        // Another thread may have copied it meanwhile; a second copy would give the
        // property two value records in every object of this type.
        slot = SucheInTabelle(m_vecEigenschaften, name);
        if (slot >= 0) {
            index = static_cast<unsigned int>(slot);
            return m_vecEigenschaften[slot];
        }
        Eigenschaft* kopie = new Eigenschaft(*geerbt);
        std::size_t frei = m_vecEigenschaften.size();
        while (frei > 0 && m_vecEigenschaften[frei - 1] == nullptr)
            --frei;
        if (frei < m_vecEigenschaften.size())
            m_vecEigenschaften[frei] = kopie;
        else
            m_vecEigenschaften.push_back(kopie);
        kopie->m_pObjektart = this;
        kopie->m_nIndex = static_cast<int>(frei);
        index = static_cast<unsigned int>(frei);
        return kopie;
    }

    index = kKeinIndex;
    return nullptr;
}

} // namespace Verdil
