#include "Eigenschaft.h"

#include "AufzaehlungenDienste.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "SyncContainer.h"

#include <cstdint>

namespace Verdil {

namespace {

// The partner cache after a lookup that found no partner. Only compared, never
// followed.
Eigenschaft const* KeinPartner() { return reinterpret_cast<Eigenschaft const*>(static_cast<std::uintptr_t>(1)); }

// The unbounded maximum cardinality.
constexpr unsigned int kUnbegrenzt = 2147483647u;

} // namespace

Eigenschaft::Eigenschaft() : m_pVerbundene(nullptr) { clear(); }

// The copy is a definition of its own: a new object number (a shared number
// would make two objects answer to one entry of the identifier table), but the
// same protection.
Eigenschaft::Eigenschaft(Eigenschaft const& andere) : VerdilObjekt(), m_pVerbundene(nullptr)
{
    clear();
    *this = andere;
    Schuetze(IstGeschuetzt(&andere));
}

Eigenschaft& Eigenschaft::operator=(Eigenschaft const& andere)
{
    if (this == &andere)
        return *this;
    m_pObjektart = andere.m_pObjektart;
    m_pDatentyp = andere.m_pDatentyp;
    m_pHerkunft = andere.m_pHerkunft;
    m_pPartner = andere.m_pPartner;
    m_strName = andere.m_strName;
    m_strInverse = andere.m_strInverse;
    m_strRuecksynonym = andere.m_strRuecksynonym;
    m_nLaenge = andere.m_nLaenge;
    m_nMinKard = andere.m_nMinKard;
    m_nMaxKard = andere.m_nMaxKard;
    m_nLangtextIndex = andere.m_nLangtextIndex;
    m_eTyp = andere.m_eTyp;
    m_eAggregation = andere.m_eAggregation;
    m_eEinheit = andere.m_eEinheit;
    m_eImplizit = andere.m_eImplizit;
    m_nErweiterung = andere.m_nErweiterung;
    m_lSchluesselwerte = andere.m_lSchluesselwerte;
    m_nSchluesselart = andere.m_nSchluesselart;
    m_nOID = andere.m_nOID;
    m_bKuenstlich = andere.m_bKuenstlich;
    m_bKonfiguriert = andere.m_bKonfiguriert;
    m_bOptional = andere.m_bOptional;
    m_bFesteLaenge = andere.m_bFesteLaenge;
    m_bNurLesbar = andere.m_bNurLesbar;
    m_bVirtuell = andere.m_bVirtuell;
    m_bPseudoinvers = andere.m_bPseudoinvers;
    m_bInvers = andere.m_bInvers;
    m_bFachbedeutung = andere.m_bFachbedeutung;
    m_bEindeutig = andere.m_bEindeutig;
    m_bKompakteGeometrie = andere.m_bKompakteGeometrie;
    // The slot belongs to the table that takes the definition in.
    m_nIndex = -1;
    m_nMinLaenge = andere.m_nMinLaenge;
    m_nGrenzflaggen = andere.m_nGrenzflaggen;
    m_Minimum = andere.m_Minimum;
    m_Maximum = andere.m_Maximum;
    m_strMuster = andere.m_strMuster;
    m_eBedingungsTyp = andere.m_eBedingungsTyp;
    // Each definition owns its list of connected properties.
    delete m_pVerbundene;
    m_pVerbundene = andere.m_pVerbundene ? new Liste<Eigenschaft const*>(*andere.m_pVerbundene) : nullptr;
    m_strBedingungsName = andere.m_strBedingungsName;
    m_pSortierbedingung = andere.m_pSortierbedingung;
    m_eWertformat = andere.m_eWertformat;
    return *this;
}

Eigenschaft::~Eigenschaft() { delete m_pVerbundene; }

void Eigenschaft::clear()
{
    m_pObjektart = nullptr;
    m_pDatentyp = nullptr;
    m_pHerkunft = nullptr;
    m_pPartner = nullptr;
    m_strName = Text();
    m_strInverse = Text();
    m_strRuecksynonym = Text();
    m_nLaenge = 0;
    m_nMinKard = 0;
    m_nMaxKard = kUnbegrenzt;
    m_nLangtextIndex = 0;
    m_eTyp = typ_leer;
    m_eAggregation = agg_ohne;
    m_eEinheit = einh_Unbelegt;
    m_eImplizit = imp_schema;
    m_nErweiterung = 0;
    m_lSchluesselwerte.clear();
    m_nSchluesselart = -1;
    m_nOID = -1;
    m_bKuenstlich = false;
    m_bKonfiguriert = false;
    m_bOptional = false;
    m_bFesteLaenge = false;
    m_bNurLesbar = false;
    m_bVirtuell = false;
    m_bPseudoinvers = false;
    m_bInvers = false;
    m_bFachbedeutung = false;
    m_bEindeutig = false;
    m_bKompakteGeometrie = false;
    m_nIndex = -1;
    m_nMinLaenge = 0;
    m_nGrenzflaggen = 0;
    m_Minimum.nLang = 0;
    m_Maximum.nLang = 0;
    m_strMuster = Text();
    m_eBedingungsTyp = bed_ohne;
    delete m_pVerbundene;
    m_pVerbundene = nullptr;
    m_strBedingungsName = Text();
    m_pSortierbedingung = nullptr;
    m_eWertformat = wf_ohne;
}

Text Eigenschaft::GibKlassenname() const { return Text("Eigenschaft"); }

Text Eigenschaft::GibDokumentation() const { return Text(); }

bool Eigenschaft::KannVernichten() const { return !IstGeschuetzt(this); }

void Eigenschaft::Beschreibe(Liste<Text>& zeilen) const { zeilen.push_front(GibKlassenname() + "  " + m_strName); }

Eigenschaft const* Eigenschaft::GibPartner() const
{
    LockingConditional sperre(SyncContainer::Objekt()->GibSchemaSperre(), 1, __LINE__, "Eigenschaft");
    if (m_pPartner == KeinPartner())
        return nullptr;
    if (m_pPartner)
        return m_pPartner;

    Eigenschaft const* partner = nullptr;
    if (m_pDatentyp && m_strInverse.size() > 0) {
        unsigned int index = 0;
        partner = m_pDatentyp->FindeEigenschaft(m_strInverse, index);
    }
    m_pPartner = partner ? partner : KeinPartner();
    return partner;
}

} // namespace Verdil
