// The reader base's treatment of objects loaded symbolically: an object of a
// type the symbolic filter selects is replaced, once its key text is complete,
// by an object of the symbol type that stands for its type; the new object takes
// over its identifier, its key and its relations. Objects whose key is not yet
// complete wait and are tried again after each replacement and at the end.

#include "EingabeKonverter.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Objekthalter.h"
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

// The replaced objects of every reader are few and change hands rarely:
// one lock for them, also where workers fill members side by side.
std::mutex& ErsetzteSperre()
{
    static std::mutex sperre;
    return sperre;
}

} // namespace

void EingabeKonverter::VernichteErsetzte()
{
    // By handle: destroying one reaches its partners, which may swap the
    // others out of memory.
    std::vector<PasIdentifizierer> frei;
    {
        std::lock_guard<std::mutex> sperre(ErsetzteSperre());
        for (Liste<PasIdentifizierer>::iterator it = m_Ersetzte.begin(); it != m_Ersetzte.end();) {
            Fachobjekt* objekt = *it;
            if (objekt != nullptr && objekt->IstFixiert()) {
                ++it;
                continue;
            }
            if (objekt != nullptr)
                frei.push_back(*it);
            it = m_Ersetzte.erase(it);
        }
    }
    for (PasIdentifizierer const& handle : frei)
        if (Fachobjekt* objekt = handle)
            objekt->Vernichte();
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
    if (m_SymbolischeTabelle.empty())
        FuelleSymboltabelle(m_SymbolischeTabelle, m_Version);
    auto const symbol = m_SymbolischeTabelle.find(art);
    if (symbol == m_SymbolischeTabelle.end() || symbol->second == nullptr)
        return Text();

    FixMe fixiert(alt);
    Text const kennung = alt->KennungErfragen(Heute(), 0);
    if (kennung.size() == 0 || kennung.find(M::kUnvollstaendig) != Text::npos) {
        if (!ausAufraeumen) {
            PasIdentifizierer const handle(alt);
            bool bekannt = false;
            for (PasIdentifizierer const& h : m_Wartende)
                bekannt = bekannt || h == handle;
            if (!bekannt)
                m_Wartende.push_back(handle);
        }
        return Text();
    }

    // Made in the dataset directly (a free object of the type would only be
    // moved there).
    Fachobjekt* neu =
        bestand != nullptr ? bestand->FuegeHinzu(symbol->second) : Fachobjekt::Erzeuge(symbol->second);
    FixMe fixiertNeu(neu);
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
    Text const id = alt->ObjektIdErfragen();
    Identitaetswechsel(alt, neu, id);
    fixiert = FixMe(nullptr);
    if (alt->IstFixiert()) {
        // The fill of its member, which called the treatment, still pins it
        // and lets it go on its return: it gives up its identifier now and
        // goes later.
        alt->ObjektIdSetzen(Text());
        std::lock_guard<std::mutex> sperre(ErsetzteSperre());
        m_Ersetzte.push_back(PasIdentifizierer(alt));
    } else {
        alt->Vernichte();
    }
    neu->ObjektIdSetzen(id);
    erledigt = true;
    // The new object may complete the keys of waiting objects.
    if (!ausAufraeumen)
        Aufraeumen(bestand, filter);
    return Text();
}

bool EingabeKonverter::Aufraeumen(Datenbestand* bestand, Objektartfilter const* filter)
{
    VernichteErsetzte();
    // One pass; the list is neither extended nor shortened meanwhile. Objects
    // that went otherwise leave the list with the replaced ones.
    std::vector<PasIdentifizierer> fertig;
    std::vector<PasIdentifizierer> wartende;
    for (PasIdentifizierer const& handle : m_Wartende)
        wartende.push_back(handle);
    for (PasIdentifizierer const& handle : wartende) {
        Fachobjekt* objekt = handle;
        bool erledigt = false;
        if (objekt != nullptr)
            NachbehandlungLaden(objekt, bestand, filter, erledigt, true);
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
    return m_Wartende.empty();
}

} // namespace Verdil
