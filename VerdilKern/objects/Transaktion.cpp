// The undo log of a dataset: recording, commit and rollback.

#include "Transaktion.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "LockingConditional.h"
#include "Menge.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "structured_exception.h"
#include "objects/Bestandsmeldungen.h"
#include "objects/Wertelemente.h"

namespace Verdil {

using namespace Bestandsmeldung;

std::atomic<bool> Transaktion::m_bAktiv{false};

namespace {

using Wertelemente::Elemente;

Liste<PasIdentifizierer> Handles(AnyWert const& wert)
{
    return Elemente<PasIdentifizierer>(wert, typ_fachobjekt);
}

Liste<Text> Texte(AnyWert const& wert)
{
    return Elemente<Text>(wert, typ_string);
}

// Set while the log is being applied.
class Anwendung {
public:
    explicit Anwendung(bool& flagge) : m_bFlagge(flagge) { m_bFlagge = true; }
    ~Anwendung() { m_bFlagge = false; }
    Anwendung(Anwendung const&) = delete;
    Anwendung& operator=(Anwendung const&) = delete;

private:
    bool& m_bFlagge;
};

bool Enthaelt(Liste<PasIdentifizierer> const& handles, PasIdentifizierer const& handle)
{
    return handles.find(handles.begin(), handles.end(), handle) != handles.end();
}

// A value of the aggregation of `form` holding the references (references
// that resolve to no object are left out). Kept as identifiers: a container of
// the objects would hold their addresses while the next ones are reached.
AnyType* Referenzwert(AnyWert const& form, Liste<PasIdentifizierer> const& handles)
{
    AnyType* wert = AnyType::Erzeuge();
    if (form.IstGeordnet()) {
        Liste<PasIdentifizierer> lebend;
        for (PasIdentifizierer const& h : handles)
            if (static_cast<Fachobjekt*>(h) != nullptr)
                lebend.push_back(h);
        wert->Uebernimm(lebend);
    } else if (form.IstMehrwertig()) {
        Menge<PasIdentifizierer> lebend;
        for (PasIdentifizierer const& h : handles)
            if (static_cast<Fachobjekt*>(h) != nullptr)
                lebend.insert(h);
        wert->Uebernimm(lebend);
    } else if (handles.size() == 1) {
        if (Fachobjekt* o = *handles.begin())
            wert->Setze<Fachobjekt*>(o);
    }
    return wert;
}

AnyType* Textwert(AnyWert const& form, Liste<Text> const& texte)
{
    AnyType* wert = AnyType::Erzeuge();
    if (form.IstGeordnet()) {
        wert->Setze<Liste<Text>>(texte);
    } else if (form.IstMehrwertig()) {
        Menge<Text> menge;
        for (Text const& t : texte)
            menge.insert(t);
        wert->Setze<Menge<Text>>(menge);
    } else if (texte.size() == 1) {
        wert->Setze<Text>(*texte.begin());
    }
    return wert;
}

// Frees a value made here.
struct Wertfreigabe {
    AnyType* wert;
    ~Wertfreigabe() { wert->Vernichte(); }
};

} // namespace

// ------------------------------------------------------------------ records

Transaktion::Operation::Operation(Fachobjekt const* objekt, eAktion aktion, Text const& eigenschaft,
                                  AnyWert const& wert, XMLAdapter* adapter)
    : m_Objekt(objekt),
      m_nObjektnummer(objekt ? objekt->GibIdentifizierer() : VerdilObjekt::kUngueltigeNummer),
      m_eAktion(aktion),
      m_strEigenschaft(eigenschaft),
      m_pWert(wert.Kopiere()),
      m_pAdapter(adapter)
{
    // The record may let its binary values go before the undo needs them.
    Binaerdaten::HalteAlle(*m_pWert);
}

Transaktion::Operation::Operation(Operation const& andere)
    : m_Objekt(andere.m_Objekt),
      m_nObjektnummer(andere.m_nObjektnummer),
      m_eAktion(andere.m_eAktion),
      m_strEigenschaft(andere.m_strEigenschaft),
      m_pWert(andere.m_pWert->Kopiere()),
      m_pAdapter(andere.m_pAdapter)
{
    Binaerdaten::HalteAlle(*m_pWert);
}

Transaktion::Operation& Transaktion::Operation::operator=(Operation const& andere)
{
    if (this == &andere)
        return *this;
    AnyType* neu = andere.m_pWert->Kopiere();
    Binaerdaten::HalteAlle(*neu);
    Binaerdaten::LasseAlle(*m_pWert);
    m_pWert->Vernichte();
    m_pWert = neu;
    m_Objekt = andere.m_Objekt;
    m_nObjektnummer = andere.m_nObjektnummer;
    m_eAktion = andere.m_eAktion;
    m_strEigenschaft = andere.m_strEigenschaft;
    m_pAdapter = andere.m_pAdapter;
    return *this;
}

Transaktion::Operation::~Operation()
{
    if (m_pWert) {
        Binaerdaten::LasseAlle(*m_pWert);
        m_pWert->Vernichte();
    }
}

Fachobjekt* Transaktion::Operation::GibObjekt() const
{
    Fachobjekt* objekt = m_Objekt;
    if (objekt == nullptr || objekt->GibIdentifizierer() != m_nObjektnummer)
        return nullptr;
    return objekt;
}

bool Transaktion::Operation::IstVon(Fachobjekt const* objekt) const
{
    // Object numbers are never given twice.
    return objekt != nullptr && objekt->GibIdentifizierer() == m_nObjektnummer;
}

// ------------------------------------------------------------------ life

Transaktion::Transaktion(Datenbestand* bestand) : m_pBestand(bestand)
{
}

Transaktion::Transaktion(Transaktion const& andere)
    : VerdilObjekt(),
      m_pBestand(andere.m_pBestand),
      m_bAnwendend(andere.m_bAnwendend),
      m_vecLog(andere.m_vecLog)
{
}

Transaktion& Transaktion::operator=(Transaktion const& andere)
{
    if (this == &andere)
        return *this;
    m_vecLog = andere.m_vecLog;
    m_pBestand = andere.m_pBestand;
    m_bAnwendend = andere.m_bAnwendend;
    return *this;
}

Transaktion::~Transaktion()
{
    // A destructor must not throw; what could not be undone stays as it is. A
    // kernel failure was the undo's own finding; a processor fault is reported.
    try {
        Rollback(0);
    } catch (AusnahmeBehaelter const&) {
    } catch (Ausnahme const&) {
    } catch (structured_exception const& fehler) {
        Umgebung::Melde(-1,
                        Umgebung::GibFehlermeldung(fehler, "", Bestandsmeldung::kRollbackSchwer,
                                                   Bestandsmeldung::kOrtTransaktion),
                        mt_fehler, pt_meldungen);
    }
    if (IstAngebunden())
        m_pBestand->m_pTransaktion = nullptr;
}

Text Transaktion::GibKlassenname() const
{
    return Text("Transaktion");
}

Transaktion* Transaktion::Beginne(Datenbestand* bestand)
{
    if (!bestand)
        throw FehlerOeffnen(Text(kTransaktionOhneBestand), at_FehlerTransaktion, mt_warnung, nullptr);
    if (!bestand->m_pTransaktion)
        bestand->m_pTransaktion = new Transaktion(bestand);
    return bestand->m_pTransaktion;
}

void Transaktion::Aktiviere()
{
    m_bAktiv.store(true, std::memory_order_release);
}

void Transaktion::Deaktiviere()
{
    m_bAktiv.store(false, std::memory_order_release);
}

bool Transaktion::IstAktiv()
{
    return m_bAktiv.load(std::memory_order_acquire);
}

bool Transaktion::IstAngebunden() const
{
    return m_pBestand && m_pBestand->m_pTransaktion == this;
}

void Transaktion::LoeseVomBestand(Datenbestand const* bestand)
{
    if (m_pBestand == bestand) {
        m_pBestand = nullptr;
        m_vecLog.clear();
    }
}

// ------------------------------------------------------------------ recording

void Transaktion::OperationAnfuegen(Fachobjekt const* objekt, eAktion aktion, Text const& eigenschaft,
                                    AnyWert const& wert, XMLAdapter* adapter)
{
    if (!Zeichnet())
        return;
    m_vecLog.emplace_back(objekt, aktion, eigenschaft, wert, adapter);
}

void Transaktion::OperationAnfuegenS(Fachobjekt* objekt, Text const& eigenschaft, XMLAdapter* adapter)
{
    if (!Zeichnet())
        return;
    OperationAnfuegen(objekt, akt_setzen, eigenschaft, *objekt->GibInhalt(eigenschaft), adapter);
}

void Transaktion::OperationAnfuegenH(Fachobjekt* objekt, Text const& eigenschaft, AnyWert const& wert,
                                     XMLAdapter* adapter)
{
    if (!Zeichnet())
        return;
    AnyWert const& jetzt = *objekt->GibInhalt(eigenschaft);
    // Taken out again, the added elements of a single value or a list would
    // leave a set where there was one value, or take equal elements that were
    // there before: outside a write (whose value before is the newest record
    // already) only a set of references or texts records what it gains, any
    // other value is set back whole.
    bool const menge = jetzt.IstMehrwertig() && !jetzt.IstGeordnet() &&
        (jetzt.GibTyp() == typ_fachobjekt || jetzt.GibTyp() == typ_string);
    if (!menge && !FolgtSetzen(objekt, eigenschaft)) {
        OperationAnfuegen(objekt, akt_setzen, eigenschaft, jetzt, adapter);
        return;
    }
    if (jetzt.GibTyp() == typ_fachobjekt) {
        Liste<PasIdentifizierer> const vorhanden = Handles(jetzt);
        Liste<PasIdentifizierer> neu;
        for (PasIdentifizierer const& h : Handles(wert))
            if (!Enthaelt(vorhanden, h))
                neu.push_back(h);
        Wertfreigabe rest{Referenzwert(wert, neu)};
        OperationAnfuegen(objekt, akt_hinzufuegen, eigenschaft, *rest.wert, adapter);
    } else if (jetzt.GibTyp() == typ_string) {
        if (!jetzt.IstMehrwertig())
            return;
        Liste<Text> neu;
        for (Text const& t : Texte(wert))
            if (!jetzt.IstEnthalten<Text>(t))
                neu.push_back(t);
        Wertfreigabe rest{Textwert(wert, neu)};
        OperationAnfuegen(objekt, akt_hinzufuegen, eigenschaft, *rest.wert, adapter);
    } else {
        OperationAnfuegen(objekt, akt_hinzufuegen, eigenschaft, wert, adapter);
    }
}

void Transaktion::OperationAnfuegenL(Fachobjekt* objekt, Text const& eigenschaft, AnyWert const& wert,
                                     XMLAdapter* adapter)
{
    if (!Zeichnet())
        return;
    AnyWert const& jetzt = *objekt->GibInhalt(eigenschaft);
    if (wert.GibTyp() == typ_leer) {
        OperationAnfuegen(objekt, akt_loeschen, eigenschaft, jetzt, adapter);
    } else if (jetzt.IstGeordnet() && wert.GibTyp() == jetzt.GibTyp()) {
        // A list keeps its order only when it is set back whole: removed
        // elements added back would come at its end.
        bool trifft = false;
        Wertelemente::JedesElement(
            jetzt, [&](AnyWert const& element) { trifft = trifft || Wertelemente::Enthaelt(wert, element); });
        if (trifft)
            OperationAnfuegen(objekt, akt_setzen, eigenschaft, jetzt, adapter);
    } else if (wert.GibTyp() == typ_fachobjekt) {
        Liste<PasIdentifizierer> const weg = Handles(wert);
        Liste<PasIdentifizierer> treffer;
        for (PasIdentifizierer const& h : Handles(jetzt))
            if (Enthaelt(weg, h))
                treffer.push_back(h);
        if (treffer.size() == 0)
            return;
        Wertfreigabe w{Referenzwert(wert, treffer)};
        OperationAnfuegen(objekt, akt_loeschen, eigenschaft, *w.wert, adapter);
    } else if (wert.GibTyp() == typ_string) {
        Liste<Text> treffer;
        for (Text const& t : Texte(jetzt))
            if (wert.IstEnthalten<Text>(t))
                treffer.push_back(t);
        if (treffer.size() == 0)
            return;
        Wertfreigabe w{Textwert(wert, treffer)};
        OperationAnfuegen(objekt, akt_loeschen, eigenschaft, *w.wert, adapter);
    } else if (wert.IstGleich(&jetzt) || Wertelemente::Enthaelt(jetzt, wert)) {
        // A single value that goes, or an element of a set: set back whole.
        OperationAnfuegen(objekt, akt_setzen, eigenschaft, jetzt, adapter);
    }
}

bool Transaktion::CheckVernichten(Fachobjekt const* objekt) const
{
    return !m_vecLog.empty() && m_vecLog.back().m_eAktion == akt_vernichten && m_vecLog.back().IstVon(objekt);
}

bool Transaktion::FolgtSetzen(Fachobjekt const* objekt, Text const& eigenschaft) const
{
    return !m_vecLog.empty() && m_vecLog.back().m_eAktion == akt_setzen &&
        m_vecLog.back().m_strEigenschaft == eigenschaft && m_vecLog.back().IstVon(objekt);
}

// ------------------------------------------------------------------ applying

void Transaktion::Rollback(unsigned int marke)
{
    if (!IstAktiv() || !IstAngebunden())
        return;
    LockingConditional sperre(1, true, __LINE__, "Transaktion.cpp");
    Anwendung anwendung(m_bAnwendend);
    while (m_vecLog.size() > marke) {
        Rueckgaengig(m_vecLog.size() - 1, marke);
        m_vecLog.pop_back();
    }
}

void Transaktion::Uebernimm(bool vernichten)
{
    if (!IstAktiv() || !IstAngebunden())
        return;
    try {
        LockingConditional sperre(1, true, __LINE__, "Transaktion.cpp");
        Anwendung anwendung(m_bAnwendend);
        VernichteGeloeschte();
        m_vecLog.clear();
    } catch (...) {
        // Asked to go, the transaction goes all the same; what it made final
        // stays final, and nothing of the log is undone afterwards.
        if (vernichten) {
            m_vecLog.clear();
            Vernichte();
        }
        throw;
    }
    if (vernichten)
        Vernichte();
}

void Transaktion::Verwirf(bool vernichten)
{
    try {
        Rollback(0);
    } catch (...) {
        // Asked to go, the transaction goes all the same: the record that
        // could not be undone is given up, and its destructor undoes the older
        // ones as far as it can.
        if (vernichten) {
            if (!m_vecLog.empty())
                m_vecLog.pop_back();
            Vernichte();
        }
        throw;
    }
    if (vernichten)
        Vernichte();
}

void Transaktion::VernichteGeloeschte()
{
    // The values the deletion logged stand right before its record.
    for (std::size_t i = 0; i < m_vecLog.size(); ++i) {
        if (m_vecLog[i].m_eAktion != akt_vernichten)
            continue;
        Fachobjekt* objekt = m_vecLog[i].GibObjekt();
        if (objekt == nullptr)
            continue;
        FixMe halt(objekt);
        for (std::size_t j = i;
             j > 0 && m_vecLog[j - 1].m_eAktion == akt_loeschen && m_vecLog[j - 1].IstVon(objekt); --j) {
            Operation const& satz = m_vecLog[j - 1];
            if (satz.Wert().GibTyp() == typ_fachobjekt &&
                objekt->GibInhalt(satz.m_strEigenschaft)->IstUnbelegt())
                SchreibeZurueck(*objekt, satz.m_strEigenschaft, satz.Wert(), false);
        }
    }
    for (Operation const& operation : m_vecLog)
        if (operation.m_eAktion == akt_vernichten)
            if (Fachobjekt* objekt = operation.GibObjekt())
                objekt->Vernichte();
}

} // namespace Verdil

namespace Verdil {

void Transaktion::Rueckgaengig(std::size_t stelle, std::size_t marke)
{
    Operation const& operation = m_vecLog[stelle];
    // The addition a write recorded after the value before it: setting that
    // value back, which comes next, undoes both.
    if (operation.m_eAktion == akt_hinzufuegen && stelle > marke) {
        Operation const& davor = m_vecLog[stelle - 1];
        if (davor.m_eAktion == akt_setzen && davor.m_nObjektnummer == operation.m_nObjektnummer &&
            davor.m_strEigenschaft == operation.m_strEigenschaft)
            return;
    }
    Fachobjekt* objekt = operation.GibObjekt();
    if (!objekt)
        return;
    switch (operation.m_eAktion) {
    case akt_erzeugen:
        objekt->Vernichte();
        break;
    case akt_vernichten:
        objekt->SetzeGeloescht(false);
        objekt->SetzeGeloeschtExport(false);
        break;
    default: {
        FixMe halt(objekt);
        StelleWertWiederHer(*objekt, operation);
        break;
    }
    }
}

} // namespace Verdil
