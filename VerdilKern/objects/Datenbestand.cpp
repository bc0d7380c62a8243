// The dataset's model: making and ending, the two registries of its objects
// (collection by type, map by identifier), emptying and the key index.

#include "Datenbestand.h"

#include "AlsText.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachbedeutungsliste.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Transaktion.h"
#include "Umgebung.h"
#include "base/Besitzschutz.h"
#include "base/Blockvorrat.h"
#include "objects/Bestandsmeldungen.h"
#include "objects/Eigenbereich.h"
#include "objects/Kennungsindex.h"
#include "objects/Metadatendienste.h"
#include "platform/Tabellenspeicher.h"
#include "schema/Profildienste.h"

namespace Verdil {

using namespace Bestandsmeldung;

namespace {

Sync::CriticalRegion* Bestandssperre()
{
    return SyncContainer::Objekt()->GibDatenbestandSperre();
}

// Progress of an emptying: start, one step per whole percent, end.
class Fortschritt {
public:
    Fortschritt(bool melden, std::size_t anzahl)
        : m_bMelden(melden), m_dSchritt(100.0 / static_cast<double>(anzahl == 0 ? 1 : anzahl))
    {
        if (!m_bMelden)
            return;
        Umgebung::Melde(-1, Text(kLeereBestand), mt_info, pt_statuszeilen);
        Umgebung::Fortschrittsmeldung(0, ft_start);
    }
    void Schritt()
    {
        if (!m_bMelden)
            return;
        m_dStand += m_dSchritt;
        while (m_dStand >= 1.0) {
            ++m_nProzent;
            Umgebung::Fortschrittsmeldung(m_nProzent, ft_schritt);
            m_dStand -= 1.0;
        }
    }
    void Ende()
    {
        if (!m_bMelden)
            return;
        Umgebung::Fortschrittsmeldung(0, ft_ende);
        Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
    }

private:
    bool m_bMelden;
    double m_dSchritt;
    double m_dStand = 0.0;
    int m_nProzent = 0;
};

} // namespace

// ------------------------------------------------------------------ making and ending

Datenbestand::Datenbestand(Version const& version)
    : m_pMetadaten(GibMetadatendienste()->Erzeuge()),
      m_Version(version),
      m_pKennungen(std::make_unique<Kennungsindex>()),
      m_strImportFbl(kStandardFblDefinition)
{
    // Lent as the dataset's own (GibVersion): a host's Vernichte refuses.
    Besitzschutz::Setze(m_Version, true);
    FblVersion* standard = FblVersion::Erzeuge(1, 6, Text(""));
    try {
        m_pFbl = Fachbedeutungsliste::Erzeuge(standard);
    } catch (...) {
        standard->Vernichte();
        throw;
    }
    standard->Vernichte();
}

void Datenbestand::MetadatenFreigabe::operator()(Metadaten* metadaten) const
{
    GibMetadatendienste()->Vernichte(metadaten);
}

void Datenbestand::SetzeMetadaten(Metadaten const& metadaten)
{
    if (&metadaten != m_pMetadaten.get())
        GibMetadatendienste()->Kopiere(*m_pMetadaten, metadaten);
}

Datenbestand* Datenbestand::Erzeuge(Version const* version)
{
    if (!version)
        throw VersionUngueltig(Text(kOhneVersion), at_VersionFalsch, mt_fehler, nullptr);
    return new Datenbestand(*version);
}

Datenbestand* Datenbestand::Standardbestand(Version const* version)
{
    return GibStandardbestand(version);
}

Datenbestand::~Datenbestand()
{
    // The objects may still reach the dataset while they go; whatever fails
    // here must not stop the rest of the ending.
    try {
        ObjektmengeVernichten();
    } catch (...) {
        m_bLeerend = false;
    }
    if (m_pFbl) {
        m_pFbl->Vernichte();
        m_pFbl = nullptr;
    }
    if (m_pProfil)
        GibProfildienste()->Austragen(m_pProfil, this);
    m_pProfil = nullptr;
    // A transaction that outlives its dataset must not roll back into freed
    // memory: it is cut loose here and undoes nothing afterwards.
    if (m_pTransaktion) {
        m_pTransaktion->LoeseVomBestand(this);
        m_pTransaktion = nullptr;
    }
}

Text Datenbestand::GibKlassenname() const
{
    return Text("Datenbestand");
}

bool Datenbestand::KannVernichten() const
{
    return !IstGeschuetzt(this);
}

void Datenbestand::Leere()
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    ObjektmengeVernichten();
}

// ------------------------------------------------------------------ registry

namespace {

// A node of a handle set as the standard library lays it out here (three
// links and a colour, the handle); a set of another layout takes its nodes
// from the heap.
constexpr std::size_t kHandleknoten = 4 * sizeof(void*) + sizeof(uint64_t);
using Handleknotenvorrat = Blockvorrat<kHandleknoten>;

} // namespace

void* Datenbestand::HoleKnoten(std::size_t groesse)
{
    return groesse == kHandleknoten ? Handleknotenvorrat::Hole() : ::operator new(groesse);
}

void Datenbestand::GibKnoten(void* knoten, std::size_t groesse) noexcept
{
    if (groesse == kHandleknoten)
        Handleknotenvorrat::Gib(knoten);
    else
        ::operator delete(knoten);
}

void Datenbestand::FuegeHinzu(Fachobjekt const* objekt) const
{
    bool eingetragen = false;
    const_cast<Datenbestand*>(this)->ObjektEintragen(const_cast<Fachobjekt*>(objekt), eingetragen);
}

void Datenbestand::ObjektEintragen(Fachobjekt* objekt, bool& eingetragen)
{
    eingetragen = false;
    if (!objekt) {
        Umgebung::Melde(1002, Text(kEintragenFehlerhaft), mt_fehler, pt_meldungen);
        return;
    }
    Version const& version = *objekt->GibObjektart()->GibVersion();
    if (version != m_Version)
        throw VersionVerschieden(kBestandVersion + m_Version.GibText(false) + kZurFachobjektVersion +
                                     version.GibText(false),
                                 at_VersionFalsch, mt_fehler, this);
    Datenbestand* alt = objekt->m_pDatenbestand;
    if (alt == this)
        return;
    if (alt)
        alt->ObjektEntfernen(objekt);

    // The type's own name: a copy for every object entered would cost an
    // allocation each. A type among the last few entered is not looked up in
    // the map, whose keys compare without regard to case.
    // The name is compared as well: a type made anew at a former one's address
    // must not take that one's entry.
    Objektart const* const art = objekt->m_pObjektart;
    // Asked for every object entered: the few entries are compared without a loop.
    static_assert(ObjectCollection::kLetzteArten == 4);
    ObjectCollection::LetzteArt* const l = m_Sammlung.m_aLetzte;
    ObjectCollection::LetzteArt* letzte = l[0].m_pArt == art   ? &l[0]
                                          : l[1].m_pArt == art ? &l[1]
                                          : l[2].m_pArt == art ? &l[2]
                                          : l[3].m_pArt == art ? &l[3]
                                                               : nullptr;
    if (letzte == nullptr || letzte->m_Eintrag->first != art->m_strName) {
        if (letzte == nullptr)
            letzte = &m_Sammlung.m_aLetzte[m_Sammlung.m_nErsetzen++ % ObjectCollection::kLetzteArten];
        letzte->m_pArt = nullptr;
        letzte->m_bZuletzt = false;
        letzte->m_Eintrag = m_Sammlung.m_mapTypen.try_emplace(art->m_strName).first;
        letzte->m_pArt = art;
    }
    Handlemenge& menge = letzte->m_Eintrag->second;
    // The hint spares the walk down a tree of every object of the type. A
    // page whose slots were freed by type hands them out in two runs
    // downwards, the second between the handles of the first: a handle below
    // the last one's neighbour as well takes that neighbour as its hint.
    std::size_t const vorher = menge.size();
    uint64_t const handle = objekt->m_nPasNummer;
    Handlemenge::iterator hinweis = letzte->m_bZuletzt ? letzte->m_Zuletzt : menge.end();
    if (letzte->m_bZuletzt && hinweis != menge.begin() && Handleordnung{}(handle, *hinweis)) {
        Handlemenge::iterator const davor = std::prev(hinweis);
        if (Handleordnung{}(handle, *davor))
            hinweis = davor;
    }
    letzte->m_Zuletzt = menge.emplace_hint(hinweis, handle);
    letzte->m_bZuletzt = true;
    eingetragen = menge.size() != vorher;
    if (eingetragen) {
        if (!Kennungsindex::IstLeer(objekt->m_strObjektId))
            ObjektEintragen(objekt->m_strObjektId, objekt);
        objekt->SetzeDatenbestand(this);
    }
}

void Datenbestand::ObjektEntfernen(Fachobjekt* objekt, unsigned int& anzahl)
{
    anzahl = 0;
    if (!objekt)
        return;
    auto typ = m_Sammlung.m_mapTypen.find(objekt->m_pObjektart->m_strName);
    if (typ != m_Sammlung.m_mapTypen.end()) {
        m_Sammlung.VergissZuletzt(typ);
        anzahl = static_cast<unsigned int>(typ->second.erase(objekt->m_nPasNummer));
    }
    if (anzahl == 0)
        throw FehlerEntfernen(Text(kEntfernen), at_ObjektFehlt, mt_warnung, objekt);
    objekt->SetzeDatenbestand(nullptr);
    Text const kennung = objekt->ObjektIdErfragen();
    if (kennung.size() != 0) {
        ObjektAustragen(kennung, objekt);
        // A stand-in that goes before the symbol merge must leave its register
        // entry too: its slot may be reused by an object the merge would
        // otherwise take for the stand-in and destroy.
        auto symbol = m_mapSymbole.find(kennung);
        if (symbol != m_mapSymbole.end() && PasIdentifizierer(symbol->second) == PasIdentifizierer(objekt))
            m_mapSymbole.erase(symbol);
    }
}

void Datenbestand::ObjektEntfernen(Fachobjekt* objekt)
{
    unsigned int anzahl = 0;
    ObjektEntfernen(objekt, anzahl);
}

bool Datenbestand::ObjektEintragen(Text const& kennung, Fachobjekt const* objekt)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    return m_pKennungen->TrageEin(kennung, objekt);
}

void Datenbestand::ReserviereKennungen(std::size_t anzahl)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    m_pKennungen->Reserviere(anzahl);
}

Fachobjekt* Datenbestand::ObjektFinden(Text const& kennung) const
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    Fachobjekt* objekt = m_pKennungen->Finde(kennung);
    // An object a worker is still filling on its own is not there yet for others.
    return Eigenbereich::IstFremdes(objekt) ? nullptr : objekt;
}

bool Datenbestand::ObjektAustragen(Text const& kennung, Fachobjekt const* objekt)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    return m_pKennungen->TrageAus(kennung, objekt);
}

void Datenbestand::ObjektmengeErfragen(Menge<PasIdentifizierer>& menge) const
{
    menge.clear();
    for (auto const& [name, handles] : m_Sammlung.m_mapTypen)
        for (uint64_t handle : handles)
            menge.insert(PasIdentifizierer(handle));
}

void Datenbestand::ObjektmengeVernichten()
{
    struct Leerend {
        bool& flagge;
        explicit Leerend(bool& f) : flagge(f) { flagge = true; }
        ~Leerend() { flagge = false; }
    } leerend(m_bLeerend);

    bool const normal = !Umgebung::Beendend();
    Fortschritt fortschritt(normal && m_bFortschritt, GibAnzahl());
    std::vector<uint64_t> schluessel;

    auto vernichte = [this](Fachobjekt* objekt) {
        if (objekt->m_pDatenbestand == nullptr)
            objekt->m_pDatenbestand = this;
        objekt->Vernichte();
    };

    // A copy of the handles: destroying an object may reach back into the
    // collection (a reload, a partner's clean-up), which must not invalidate
    // the walk. Apart from the heap, which the objects' values go back to.
    std::vector<uint64_t, Plattform::Tabellenallokator<uint64_t>> alle;
    alle.reserve(GibAnzahl());
    for (auto const& [name, handles] : m_Sammlung.m_mapTypen)
        alle.insert(alle.end(), handles.begin(), handles.end());

    // A swapped-out member goes with its slot and record, unread: read back
    // without values (deleting), it would do nothing but go again. It is read
    // back when a proxy stands for it, which must go too, and when the
    // relations are cleaned object by object, which keeps the order of the walk.
    bool const alleLaden = GibRelationsLoeschung();
    for (uint64_t wert : alle) {
        PasIdentifizierer handle(wert);
        handle.SetzeLoeschend(true);
        Fachobjekt* objekt = handle.ReferenziereZumVernichten(alleLaden);
        if (objekt && objekt->m_pDatenbestand == nullptr)
            objekt->m_pDatenbestand = this;
        if (!objekt) {
            handle.Entferne(nullptr, false);
            fortschritt.Schritt();
        } else if (objekt->m_pDatenbestand == this) {
            if (normal && objekt->GibObjektart()->IstSchluesseltabelle()) {
                schluessel.push_back(wert);
            } else {
                vernichte(objekt);
                fortschritt.Schritt();
            }
        }
    }
    for (uint64_t wert : schluessel) {
        PasIdentifizierer handle(wert);
        Fachobjekt* objekt = handle.Referenziere(nullptr, true);
        handle.SetzeLoeschend(true);
        if (objekt)
            vernichte(objekt);
        fortschritt.Schritt();
    }
    fortschritt.Ende();
    for (ObjectCollection::LetzteArt& letzte : m_Sammlung.m_aLetzte)
        letzte = ObjectCollection::LetzteArt{};
    m_Sammlung.m_mapTypen.clear();
    // The identifiers of the destroyed objects would otherwise stay taken and
    // refuse a refilled dataset the same identifiers.
    m_pKennungen->Leere();
    m_mapSymbole.clear();
}

// ------------------------------------------------------------------ key index

void Datenbestand::IndexAufbauen(Text const& eigenschaft,
                                 std::map<Text, std::multimap<Text, PasIdentifizierer>>& index,
                                 Menge<Text> const* klassen) const
{
    Datum const offen = Datum::Gib(9999, 0, 0);
    for (auto const& [name, handles] : m_Sammlung.m_mapTypen) {
        for (uint64_t wert : handles) {
            PasIdentifizierer const handle(wert);
            Fachobjekt* objekt = handle;
            if (!objekt)
                continue;
            FixMe halt(objekt);
            Text const klasse = objekt->KlassennamenErfragen(false);
            if (klassen && klassen->find(klasse) == klassen->end())
                continue;
            Text schluessel;
            if (eigenschaft.size() != 0) {
                if (!objekt->HatEigenschaft(eigenschaft))
                    continue;
                AnyWert const* w = objekt->GibInhalt(eigenschaft);
                if (w && w->GibTyp() == typ_string && w->GibAnzahl() == 1)
                    schluessel = w->GibAnfangswert<Text>();
            } else {
                Datum datum = offen;
                if (objekt->GibObjektart()->IstHistorisierend() &&
                    objekt->HatEigenschaft(Text("gueltig_bis"))) {
                    AnyWert const* bis = objekt->GibInhalt(Text("gueltig_bis"));
                    if (bis && bis->GibTyp() == typ_datum && !bis->IstMehrwertig() && bis->GibAnzahl() == 1)
                        datum = bis->Gib<Datum>();
                }
                schluessel = objekt->KennungErfragen(datum, 0);
            }
            if (schluessel.size() == 0)
                continue;
            if (eigenschaft.size() == 0 && schluessel.find(Text("?"), 0) != Text::npos &&
                !(klasse == Text("Strasse")) && !(klasse == Text("Strassenbezeichnung")))
                continue;
            index[klasse].emplace(schluessel, handle);
        }
    }
}

bool Datenbestand::SubKlasse(Objektart const* a, Objektart const* b)
{
    if (!a || !b)
        return false;
    return a->HatTyp(*b, *b->GibVersion());
}

} // namespace Verdil
