#include "Fachobjekt.h"

#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "objects/Objektmeldungen.h"

#include <memory>

namespace Verdil {

using namespace Objektmeldung;

namespace {

// The environment's clean-up frees the class-wide values through this.
int FinalisiereFachobjekte()
{
    Fachobjekt::Finalisiere();
    return 0;
}

} // namespace

// ------------------------------------------------------------------ records

unsigned int Fachobjekt::GibWert(Eigenschaft const* definition, unsigned int index, bool anlegen, bool& angelegt)
{
    angelegt = false;
    if (!m_pWerte) {
        if (!anlegen)
            return kKeinePosition;
        m_pWerte = new WertType[1];
        m_nWerte = 1;
        ++m_nWertVector;
        angelegt = true;
        return 0;
    }

    unsigned int frei = kKeinePosition;
    for (unsigned int i = 0; i < m_nWerte; ++i) {
        if (m_pWerte[i].m_nIndex == index)
            return i;
        if (frei == kKeinePosition && m_pWerte[i].m_nIndex == WertType::kFrei)
            frei = i;
    }
    if (!anlegen)
        return kKeinePosition;

    auto positionsfehler = [&]() {
        Text name = definition ? definition->GibName() : Text();
        throw UnerlaubterBereich(kIndexDerEigenschaft + name + kIstZuGross, at_IndexFalsch, mt_fehler, this);
    };
    if (frei != kKeinePosition) {
        if (frei > kMaxWerte)
            positionsfehler();
        return frei;
    }

    unsigned int const alt = m_nWerte;
    unsigned int neu = 2 * alt;
    unsigned int const grenze = m_pObjektart->GibAnzahlEigenschaften(true);
    if (neu > grenze)
        neu = grenze;
    if (neu < alt + 1)
        neu = alt + 1;
    if (neu > kMaxWerte)
        positionsfehler();

    // Copy everything first, then move the ownership over: a failing copy
    // leaves the old vector as it was.
    std::unique_ptr<WertType[]> vektor(new WertType[neu]);
    for (unsigned int k = 0; k < alt; ++k) {
        vektor[k].m_Wert = m_pWerte[k].m_Wert;
        vektor[k].m_nIndex = m_pWerte[k].m_nIndex;
        vektor[k].m_cZustand = m_pWerte[k].m_cZustand;
    }
    for (unsigned int k = 0; k < alt; ++k) {
        AnyType& quelle = m_pWerte[k].m_Wert;
        AnyType& ziel = vektor[k].m_Wert;
        ziel.Schuetze(quelle.IstGeschuetzt(&quelle));
        if (quelle.BesitztInhalt()) {
            ziel.UebernimmInhalt(true);
            quelle.UebernimmInhalt(false);
        }
    }
    ++m_nWertResize;
    delete[] m_pWerte;
    m_pWerte = vektor.release();
    m_nWerte = neu;
    return alt;
}

AnyType const* Fachobjekt::Suche(unsigned int const& index) const
{
    for (unsigned int i = 0; i < m_nWerte; ++i)
        if (m_pWerte[i].m_nIndex == index)
            return &m_pWerte[i].m_Wert;
    return nullptr;
}

void Fachobjekt::LegeWerteAn(unsigned int anzahl)
{
    delete[] m_pWerte;
    m_pWerte = nullptr;
    m_nWerte = 0;
    if (anzahl == 0)
        return;
    m_pWerte = new WertType[anzahl];
    m_nWerte = anzahl;
}

// ------------------------------------------------------------------ lookup

AnyType const* Fachobjekt::Gib(Text const& name) const
{
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    unsigned int index = 0;
    Eigenschaft const* definition = m_pObjektart->FindeEigenschaft(name, index);
    bool const erzwungen = false;
    return Gib(name, definition, index, erzwungen);
}

AnyType const* Fachobjekt::Gib(Eigenschaft const* definition) const
{
    if (!definition)
        throw EigenschaftFehlt(kEigenschaftFehltFuer + m_pObjektart->GibName() + kInVersion +
                                   m_pObjektart->GibVersionstext(true),
                               at_NichtGefunden, mt_warnung, const_cast<Fachobjekt*>(this));
    Text const name = definition->GibName();
    unsigned int index = 0;
    if (definition->GibIndex() == -1)
        definition = m_pObjektart->FindeEigenschaft(name, index);
    else
        index = static_cast<unsigned int>(definition->GibIndex());
    bool const erzwungen = false;
    return Gib(name, definition, index, erzwungen);
}

AnyType const* Fachobjekt::Gib(Text const& name, Eigenschaft const* definition, unsigned int& index,
                               bool const&) const
{
    if (!definition)
        throw EigenschaftFehlt(kDieEigenschaft + name + kNichtGefundenFuer + m_pObjektart->GibName() + kInVersion +
                                   m_pObjektart->GibVersionstext(true),
                               at_NichtGefunden, mt_warnung, const_cast<Fachobjekt*>(this));
    FixMe fixiert(this);
    AnyType const* wert = Suche(index);
    if (!wert || wert->IstUnbelegt() || definition->IstImplizit()) {
        if (AnyType const* abgeleitet = LeiteAb(definition, index))
            wert = abgeleitet;
    }
    return wert ? wert : GibNullwert();
}

AnyType const* Fachobjekt::LeiteAb(Eigenschaft const* definition, unsigned int index) const
{
    eImplizit const art = definition->GibImplizit();
    if (art != imp_internid && art != imp_objektnr)
        return nullptr;

    Fachobjekt* selbst = const_cast<Fachobjekt*>(this);
    bool angelegt = false;
    unsigned int const position = selbst->GibWert(definition, index, true, angelegt);
    WertType& satz = m_pWerte[position];
    if (art == imp_internid)
        satz.m_Wert.Setze<Text>(ObjektIdErfragen());
    else
        satz.m_Wert.Setze<unsigned long long>(GibIdentifizierer());
    if (satz.m_nIndex != index) {
        // A new record: it now differs from the object's file copy.
        satz.m_nIndex = static_cast<uint16_t>(index);
        SetzeFlagge(kVeraendert, true);
    }
    satz.m_cZustand = WertType::kMitWert;
    satz.m_Wert.Schuetze(true);
    return &satz.m_Wert;
}

AnyType const* Fachobjekt::GibNullwert()
{
    if (!m_pNullValue) {
        Sync::RegionLock sperre(&FachobjektExclusive());
        if (!m_pNullValue) {
            AnyType* wert = AnyType::Erzeuge();
            wert->Schuetze(true);
            m_pNullValue = wert;
            Umgebung::Finalisierer(&FinalisiereFachobjekte);
        }
    }
    // Callers may have written through an earlier hand-out.
    m_pNullValue->clear(false);
    return m_pNullValue;
}

} // namespace Verdil
