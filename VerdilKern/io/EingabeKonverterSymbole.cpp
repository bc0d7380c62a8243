// The reader base's treatment of objects loaded symbolically: an object of a
// type the symbolic filter selects is replaced, once its key text is complete,
// by an object of the symbol type that stands for its type; the new object takes
// over its identifier, its key and its relations. Objects whose key is not yet
// complete wait and are tried again after each replacement and at the end.
// An object filled before the replacement may refer to the old object; when
// the old one goes, it refers to the symbol, as it would have done had it been
// filled after: the dataset does not follow the order of the fills, which
// workers take in no fixed order.

#include "EingabeKonverter.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "LockingConditional.h"
#include "Menge.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Objekthalter.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "io/Konvertermeldungen.h"
#include "io/Symboltabelle.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Verdil {

namespace M = Konvertermeldung;

namespace {

// From this version on a symbolic document carries its key as "Kennung".
constexpr int kKennungAbVersion = 10120; // 1.012

Datum Heute()
{
    std::unique_ptr<Datum, Vernichter> heute(Datum::Heute());
    return *heute;
}

// The value as a new property value of the other object, when it is one text.
void UebernimmText(Fachobjekt const* von, char const* quelle, Fachobjekt* nach, char const* ziel)
{
    AnyWert const* wert = von->GibInhalt(Text(quelle));
    if (wert->GibTyp() == typ_string && !wert->IstMehrwertig() && wert->GibAnzahl() == 1)
        nach->Setze(Text(ziel), wert);
}

// The symbolic bookkeeping of the readers (the table, the waiting and the
// replaced objects) and the treatment itself, one at a time: workers that fill
// members side by side treat their objects here. Treatments are few. Taken
// before the dataset and the value section, never while holding either.
std::mutex& Symbolsperre()
{
    static std::mutex sperre;
    return sperre;
}

// Held while the treatment reads the old object: workers that fill its
// partners write into it meanwhile.
Sync::CriticalRegion* Wertsperre()
{
    return SyncContainer::Objekt()->GibFachobjektSperre();
}

} // namespace

// The partner's relation names the symbol where it names the old object, as
// the fill of the partner would have written it after the replacement: the
// symbol added, a single value replaced by it; the old object leaves the value
// when it goes. A relation whose type the symbol's is not (one that may point
// to a real object only) refuses it as the fill would, with the reader's
// message, and loses the reference with the old object. (No relation list of
// the catalogue names a type that has a symbol.)
void EingabeKonverter::NenneSymbol(Fachobjekt* partner, Eigenschaft const* relation, Fachobjekt* alt,
                                   Fachobjekt* neu)
{
    Text const seite = relation->GibName();
    AnyWert const* verweis = partner->GibInhalt(seite);
    if (verweis->GibTyp() != typ_fachobjekt || verweis->IstUnbelegt())
        return;
    PasIdentifizierer const altes(alt);
    bool nennt = false;
    if (!verweis->IstMehrwertig()) {
        nennt = verweis->Gib<PasIdentifizierer>() == altes;
    } else if (verweis->IstGeordnet()) {
        Liste<PasIdentifizierer> const liste = verweis->Gib<Liste<PasIdentifizierer>>();
        nennt = liste.find(liste.begin(), liste.end(), altes) != liste.end();
    } else {
        Menge<PasIdentifizierer> const menge = verweis->Gib<Menge<PasIdentifizierer>>();
        nennt = menge.find(altes) != menge.end();
    }
    if (!nennt)
        return;
    Objektart const* erwartet = relation->GibAssoziation();
    Objektart const* art = neu->GibObjektart();
    if (erwartet != nullptr && !art->HatTyp(*erwartet, *erwartet->GibVersion())) {
        Umgebung::Melde(-1,
                        Text(M::kVerweiszielVorn) + seite + M::kVerweiszielArt + art->GibName() +
                            M::kVerweiszielErwartet + erwartet->GibName() + M::kVerweiszielUnterart,
                        mt_fehler, pt_meldungen);
        return;
    }
    AnyWert symbol;
    symbol.Setze<Fachobjekt*>(neu);
    partner->FuegeHinzu(seite, &symbol);
}

// The partners that name the old object in a relation whose other side the
// old object holds (an inverse one, which the symbol does not take over: a
// symbol keeps no side of a relation) name the symbol there instead.
void EingabeKonverter::RichteVerweiseUm(Fachobjekt* alt, Fachobjekt* neu)
{
    FixMe fixiertAlt(alt);
    FixMe fixiertNeu(neu);
    for (Eigenschaft const* e : alt->GibObjektart()->GibEigenschaften(true)) {
        if (e == nullptr || e->IstImplizit() || e->GibTyp() != typ_fachobjekt || !e->IstInvers())
            continue;
        Text const seite = e->GibInverse();
        AnyWert const* wert = alt->GibInhalt(e->GibName());
        if (seite.size() == 0 || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt)
            continue;
        // A copy: the partners' writes may move the old object's records.
        std::vector<PasIdentifizierer> partner;
        if (!wert->IstMehrwertig())
            partner.push_back(wert->Gib<PasIdentifizierer>());
        else if (wert->IstGeordnet())
            for (PasIdentifizierer const& handle : wert->Gib<Liste<PasIdentifizierer>>())
                partner.push_back(handle);
        else
            for (PasIdentifizierer const& handle : wert->Gib<Menge<PasIdentifizierer>>())
                partner.push_back(handle);
        for (PasIdentifizierer const& handle : partner) {
            Fachobjekt* p = handle;
            if (p == nullptr || p == alt)
                continue;
            FixMe fixiert(p);
            unsigned int index = 0;
            Eigenschaft const* relation = p->GibObjektart()->FindeEigenschaft(seite, index);
            if (relation == nullptr)
                continue;
            try {
                NenneSymbol(p, relation, alt, neu);
            } catch (Ausnahme const&) {
                // The partner's relation does not take the symbol: the
                // reference goes with the old object, as one read after the
                // replacement would have been refused.
            }
        }
    }
}

void EingabeKonverter::VernichteErsetzte()
{
    std::lock_guard<std::mutex> sperre(Symbolsperre());
    VernichteErsetzteGesperrt();
}

void EingabeKonverter::VernichteErsetzteGesperrt()
{
    // By handle: destroying one reaches its partners, which may swap the
    // others out of memory.
    std::vector<std::pair<PasIdentifizierer, PasIdentifizierer>> bleiben, frei;
    for (auto const& paar : m_Ersetzte) {
        Fachobjekt* objekt = paar.first;
        if (objekt != nullptr)
            (objekt->IstFixiert() ? bleiben : frei).push_back(paar);
    }
    m_Ersetzte.swap(bleiben);
    for (auto const& [alt, neu] : frei) {
        Fachobjekt* objekt = alt;
        Fachobjekt* symbol = neu;
        if (objekt != nullptr && symbol != nullptr)
            RichteVerweiseUm(objekt, symbol);
        if ((objekt = alt) != nullptr)
            objekt->Vernichte();
    }
}

Text EingabeKonverter::NachbehandlungLaden(VerdilObjekt* objekt, Datenbestand* bestand,
                                           Objektartfilter const* filter, bool& erledigt, bool ausAufraeumen)
{
    erledigt = false;
    Fachobjekt* alt = dynamic_cast<Fachobjekt*>(objekt);
    if (alt == nullptr)
        return Text();
    Objektart const* art = alt->GibObjektart();
    if (filter == nullptr || art == nullptr || !filter->PrueftTyp(art))
        return Text();
    std::lock_guard<std::mutex> sperre(Symbolsperre());
    erledigt = ErsetzeGesperrt(alt, bestand, ausAufraeumen);
    // The new object may complete the keys of waiting objects.
    if (erledigt && !ausAufraeumen)
        AufraeumenGesperrt(bestand, filter);
    return Text();
}

bool EingabeKonverter::ErsetzeGesperrt(Fachobjekt* alt, Datenbestand* bestand, bool ausAufraeumen)
{
    Objektart const* art = alt->GibObjektart();
    if (m_SymbolischeTabelle.empty())
        FuelleSymboltabelle(m_SymbolischeTabelle, m_Version);
    auto const symbol = m_SymbolischeTabelle.find(art);
    if (symbol == m_SymbolischeTabelle.end() || symbol->second == nullptr)
        return false;

    FixMe fixiert(alt);
    Datum const heute = Heute();
    Text kennung;
    {
        LockingConditional werte(Wertsperre(), 1, __LINE__, "EingabeKonverter");
        kennung = alt->KennungErfragen(heute, 0);
    }
    if (kennung.size() == 0 || kennung.find(M::kUnvollstaendig) != Text::npos) {
        if (!ausAufraeumen) {
            PasIdentifizierer const handle(alt);
            bool bekannt = false;
            for (PasIdentifizierer const& h : m_Wartende)
                bekannt = bekannt || h == handle;
            if (!bekannt)
                m_Wartende.push_back(handle);
        }
        return false;
    }

    // Made in the dataset directly (a free object of the type would only be
    // moved there).
    Fachobjekt* neu =
        bestand != nullptr ? bestand->FuegeHinzu(symbol->second) : Fachobjekt::Erzeuge(symbol->second);
    FixMe fixiertNeu(neu);
    {
        LockingConditional werte(Wertsperre(), 1, __LINE__, "EingabeKonverter");
        if (art->GibVersion()->ToInt() >= kKennungAbVersion || art->GibName() != Text(M::kDokument)) {
            std::unique_ptr<AnyType, Vernichter> wert(AnyType::Erzeuge<Text>(kennung));
            neu->Setze(Text(M::kKennung), wert.get());
        } else {
            UebernimmText(alt, M::kKennzeichenAktenzeichen, neu, M::kKennungAktenzeichen);
            UebernimmText(alt, M::kUri, neu, M::kKennungUri);
        }
        for (Eigenschaft const* e : art->GibEigenschaften(true)) {
            if (e == nullptr || e->IstImplizit() || e->GibTyp() != typ_fachobjekt || e->IstInvers())
                continue;
            AnyWert const* wert = alt->GibInhalt(e->GibName());
            if (wert->IstUnbelegt())
                continue;
            try {
                neu->Setze(e->GibName(), wert);
            } catch (EigenschaftFehlt const&) {
                // The symbol type does not have the relation.
            }
        }
    }
    Text const id = alt->ObjektIdErfragen();
    Identitaetswechsel(alt, neu, id);
    // It gives up its identifier now and goes with a later clean-up that finds
    // it let go by the fill that called the treatment.
    alt->ObjektIdSetzen(Text());
    m_Ersetzte.emplace_back(PasIdentifizierer(alt), PasIdentifizierer(neu));
    neu->ObjektIdSetzen(id);
    return true;
}

bool EingabeKonverter::Aufraeumen(Datenbestand* bestand, Objektartfilter const* filter)
{
    std::lock_guard<std::mutex> sperre(Symbolsperre());
    return AufraeumenGesperrt(bestand, filter);
}

bool EingabeKonverter::AufraeumenGesperrt(Datenbestand* bestand, Objektartfilter const* filter)
{
    bool const vernichten = !m_bErsetzteBehalten;
    if (vernichten)
        VernichteErsetzteGesperrt();
    // One pass; the list is neither extended nor shortened meanwhile. Objects
    // that went otherwise leave the list with the replaced ones.
    std::vector<PasIdentifizierer> fertig;
    std::vector<PasIdentifizierer> wartende;
    for (PasIdentifizierer const& handle : m_Wartende)
        wartende.push_back(handle);
    for (PasIdentifizierer const& handle : wartende) {
        Fachobjekt* objekt = handle;
        bool erledigt = false;
        if (objekt != nullptr && filter != nullptr && objekt->GibObjektart() != nullptr &&
            filter->PrueftTyp(objekt->GibObjektart()))
            erledigt = ErsetzeGesperrt(objekt, bestand, true);
        if (objekt == nullptr || erledigt)
            fertig.push_back(handle);
    }
    for (PasIdentifizierer const& handle : fertig) {
        for (Liste<PasIdentifizierer>::iterator it = m_Wartende.begin(); it != m_Wartende.end(); ++it) {
            if (*it == handle) {
                m_Wartende.erase(it);
                break;
            }
        }
    }
    // What the tries replaced, no fill pins.
    if (vernichten && !fertig.empty())
        VernichteErsetzteGesperrt();
    return m_Wartende.empty();
}

} // namespace Verdil
