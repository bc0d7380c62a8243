#include "Fachobjekt.h"

#include "Aufzaehlungstexte.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fremdobjekt.h"
#include "Liste.h"
#include "LockingConditional.h"
#include "Menge.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "SyncContainer.h"
#include "Transaktion.h"
#include "Umgebung.h"
#include "base/Ausnahmebericht.h"
#include "objects/Objektmeldungen.h"
#include "schema/Schemanamen.h"

namespace Verdil {

using namespace Objektmeldung;

namespace {

void Warne(Text const& text)
{
    Umgebung::Melde(-1, text, mt_warnung, pt_meldungen);
}

} // namespace

// A copy: cleaning the partners may change this very value when the object
// refers to itself.
Liste<PasIdentifizierer> Fachobjekt::GibHandles(AnyWert const& wert)
{
    Liste<PasIdentifizierer> handles;
    if (wert.GibAggregation() == agg_menge) {
        for (PasIdentifizierer const& handle : wert.Gib<Menge<PasIdentifizierer>>())
            handles.push_back(handle);
    } else if (wert.GibAggregation() == agg_liste) {
        handles = wert.Gib<Liste<PasIdentifizierer>>();
    } else {
        handles.push_back(wert.Gib<PasIdentifizierer>());
    }
    return handles;
}

void Fachobjekt::Vernichte() const
{
    Fachobjekt* selbst = const_cast<Fachobjekt*>(this);
    Datenbestand* const bestand = m_pDatenbestand;
    bool const ausgelagert = PruefeFlagge(kAusgelagert);
    bool const leerend = bestand && bestand->IstLeerend();
    Transaktion* const transaktion = bestand ? bestand->GibTransaktion() : nullptr;
    bool const anwendend = transaktion && transaktion->m_bAnwendend;

    // An object that a transaction or a storage database only marked deleted
    // is destroyed for good when its dataset empties or its transaction
    // applies the log: the mark must not make the base refuse it then.
    if (!ausgelagert && (leerend || anwendend) && PruefeFlagge(kGeloescht) &&
        VerdilObjekt::IstGeloescht(this))
        SetzeGeloescht(false);

    // An object the base will not destroy (protected, deleted, not destroyable)
    // must keep its partners and its place in the store: let the base refuse
    // before anything is taken apart.
    if (IstGeschuetzt(this) || VerdilObjekt::IstGeloescht(this) || !IstVernichtbar(this)) {
        VerdilObjekt::Vernichte();
        return;
    }

    if (!ausgelagert && bestand && !leerend) {
        if (transaktion && transaktion->Zeichnet()) {
            // The log keeps every value, so that a rollback can put it back.
            // Reading them may let the store swap out: the object stays.
            FixMe fixiert(this);
            for (Eigenschaft const* eigenschaft : m_pObjektart->LiesEigenschaften()) {
                if (eigenschaft == nullptr || eigenschaft->IstImplizit())
                    continue;
                AnyWert const* wert = GibInhalt(eigenschaft->GibName());
                if (wert->IstUnbelegt())
                    continue;
                transaktion->OperationAnfuegen(selbst, akt_loeschen, eigenschaft->GibName(), *wert, nullptr);
                selbst->LoescheWertOhneProtokoll(eigenschaft);
            }
            transaktion->OperationAnfuegen(selbst, akt_vernichten, Text(), AnyWert(), nullptr);
            SetzeGeloescht(true);
            selbst->SetzeGeloeschtExport(true);
            return;
        }
        if (m_nInternId != 0) {
            SetzeGeloescht(true);
            selbst->SetzeGeloeschtExport(true);
            return;
        }
    }

    // Foreign objects this object was linked to forget it. Without the
    // pseudo-property no object was ever linked: the empty set alone would
    // cost three allocations per object.
    if (!ausgelagert && m_pForeignReference.load(std::memory_order_acquire) != nullptr) {
        FixMe fixiert(this);
        for (Fremdobjekt* fremd : GibFremdobjekte())
            if (VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(fremd)))
                fremd->Loese(selbst);
    }

    if (ausgelagert) {
        if (m_pWerte) {
            FixMe fixiert(this);
            for (unsigned int i = 0; i < m_nWerte; ++i) {
                AnyWert& wert = m_pWerte[i].Inhalt();
                if (wert.IstLeer())
                    continue;
                wert.SetzeLoeschend(true);
                wert.clear(true);
            }
        }
        // The proxy in the identifier table stands for the written-out object
        // and must stay.
        SetzeEntfernt(true);
    } else {
        if (leerend && !bestand->GibRelationsLoeschung()) {
            if (m_pWerte) {
                FixMe fixiert(this);
                for (unsigned int i = 0; i < m_nWerte; ++i) {
                    AnyWert& wert = m_pWerte[i].Inhalt();
                    if (!wert.IstLeer())
                        wert.clear(true);
                }
            }
        } else {
            LoeseInverseRelationen();
        }
        if (leerend) {
            // The dataset clears its indexes itself at the end of the emptying.
            FixMe fixiert(this);
            selbst->m_pDatenbestand = nullptr;
        } else if (bestand) {
            // The handle leaves the dataset before its slot goes back to the
            // store: a worker may take the slot at once for an object it makes
            // in the same dataset, whose entry would otherwise find the handle
            // still there and leave that object in no dataset.
            FuehreAusOhneAusnahme("Fachobjekt::Vernichte", [selbst, bestand] {
                LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__,
                                          "Fachobjekt");
                bestand->ObjektEntfernen(selbst);
            });
            selbst->m_pDatenbestand = nullptr;
        }
        PasIdentifizierer(this).Entferne(this, true);
    }
    VerdilObjekt::Vernichte();
}

void Fachobjekt::LoeseInverseRelationen() const
{
    // The partners' records change here: under the value section, as every
    // other write of values (see the lock order in Fachobjekt.h).
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    FixMe fixiert(this);
    PasIdentifizierer const eigen(this);
    Text const eigeneArt = m_pObjektart->GibName();

    for (Eigenschaft const* relation : m_pObjektart->LiesEigenschaften()) {
        if (relation == nullptr || relation->IstImplizit() || relation->GibTyp() != typ_fachobjekt)
            continue;
        AnyWert const* wert = GibInhalt(relation->GibName());
        if (wert->GibAnzahl() == 0 || wert->GibTyp() != typ_fachobjekt)
            continue;
        if (relation->GibInverse().size() == 0)
            continue;

        for (PasIdentifizierer const& handle : GibHandles(*wert)) {
            Text inverse = relation->GibInverse();
            Fachobjekt* partner = handle;
            if (!partner) {
                Warne(kPartnerZurEigenschaft + relation->GibName() + kBeiFachobjektMitObjektart + eigeneArt +
                      kFehlt);
                continue;
            }
            FixMe partnerFixiert(partner);
            Objektart const* partnerArt = partner->m_pObjektart;
            // Built only for a warning: the text costs more than the whole
            // clean-up of a partner that is found.
            auto nichtGefunden = [&] {
                return kBeiEinemFachobjekt + eigeneArt + kWurdeZurEigenschaft + relation->GibName() +
                    kInverseImPartner + partnerArt->GibName() + kNichtGefunden;
            };

            unsigned int index = 0;
            Eigenschaft const* gegenstueck = partnerArt->FindeEigenschaft(inverse, index);
            // A symbol keeps no side of the relation (see PruefePartner).
            if (!gegenstueck && partnerArt->IstSymbol())
                continue;
            if (!gegenstueck || index == Objektart::kKeinIndex) {
                Eigenschaft const* anderer = relation->GibPartner();
                if (anderer && !(anderer->GibName() == inverse)) {
                    inverse = anderer->GibName();
                    gegenstueck = partnerArt->FindeEigenschaft(inverse, index);
                }
            }
            // A generated inverse name has no side on ordinary partners, as
            // when the relation was set (see PruefePartner).
            if (!gegenstueck && inverse.find(Schemaname::kInverseTrenner, 0) != Text::npos)
                continue;
            if (!gegenstueck) {
                Warne(nichtGefunden());
                continue;
            }
            bool angelegt = false;
            unsigned int const position = partner->GibWert(gegenstueck, index, false, angelegt);
            if (position == kKeinePosition) {
                Warne(nichtGefunden());
                continue;
            }

            AnyWert& satz = partner->m_pWerte[position].Inhalt();
            eTyp const typ = satz.GibTyp();
            if (typ == typ_fachobjekt) {
                if (satz.GibAggregation() == agg_ohne) {
                    if (PasIdentifizierer(satz.Fach<uint64_t>()) == eigen) {
                        satz.clear(false);
                        partner->SetzeFlagge(kVeraendert, true);
                    } else {
                        Warne(nichtGefunden());
                    }
                } else if (satz.GibAggregation() == agg_menge) {
                    Menge<PasIdentifizierer>& menge = satz.Fach<Menge<PasIdentifizierer>>();
                    auto stelle = menge.find(eigen);
                    if (stelle != menge.end()) {
                        menge.erase(stelle);
                        if (menge.size() == 0)
                            satz.clear(false);
                    } else if (!relation->IstGeordnet()) {
                        Warne(nichtGefunden());
                    }
                    partner->SetzeFlagge(kVeraendert, true);
                } else {
                    Liste<PasIdentifizierer>& liste = satz.Fach<Liste<PasIdentifizierer>>();
                    bool gefunden = false;
                    for (auto stelle = liste.find(liste.begin(), liste.end(), eigen); stelle != liste.end();
                         stelle = liste.find(liste.begin(), liste.end(), eigen)) {
                        liste.erase(stelle);
                        gefunden = true;
                    }
                    if (!gefunden)
                        Warne(nichtGefunden());
                    if (liste.size() == 0)
                        satz.clear(false);
                    partner->SetzeFlagge(kVeraendert, true);
                }
            } else if (typ == typ_koordinate) {
                // A relation held as a coordinate: nothing to clean.
            } else {
                bool const schweigen = typ == typ_leer &&
                    ((relation->GibAggregation() == agg_liste &&
                      gegenstueck->GibAggregation() == agg_menge) ||
                     partnerArt->IstGeometriemodell());
                if (!schweigen)
                    Warne(kDatentypZurEigenschaft + inverse + kBeiFachobjektMitObjektart +
                          partnerArt->GibName() + kHatFalschenTyp + AlsText(typ) + kErwartetWird +
                          AlsText(typ_fachobjekt));
            }
        }
    }
}

} // namespace Verdil
