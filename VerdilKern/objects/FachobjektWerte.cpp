#include "Fachobjekt.h"

#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "AufzaehlungenSchema.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "BoundingBox.h"
#include "Datum.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "Geometrie.h"
#include "Eigenschaft.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Koordinatennamen.h"
#include "objects/Metadatendienste.h"
#include "objects/Objektmeldungen.h"
#include "objects/Wertvektoren.h"
#include "objects/Bezugshalt.h"
#include "schema/Regelsatz.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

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

namespace {

// The counts that bound the growth of a record vector of alt records. Each
// count walks the type's properties: all of them are counted only once the
// vector holds as many records as there are writable ones (below that they
// do not bound it).
struct Eigenschaftsanzahlen {
    Eigenschaftsanzahlen(Objektart const* art, unsigned int alt)
        : schreibbar(art->GibAnzahlEigenschaften(false)),
          alle(alt < schreibbar ? schreibbar : art->GibAnzahlEigenschaften(true))
    {
    }
    unsigned int schreibbar;
    unsigned int alle;
};

} // namespace

unsigned int Fachobjekt::GibWert(Eigenschaft const* definition, unsigned int index, bool anlegen,
                                 bool& angelegt)
{
    angelegt = false;
    // The general walk, out of line so that the fast one saves no registers.
    auto const allgemein = [](Fachobjekt& o, Eigenschaft const* definition, unsigned int index, bool anlegen,
                              bool& angelegt) __attribute__((noinline)) -> unsigned int {
        if (!o.m_pWerte) {
            if (!anlegen)
                return kKeinePosition;
            // The first vector holds one record whatever the type's counts, which
            // are not walked for it.
            unsigned int const anzahl = NaechsteWertanzahl(0, 0, 0);
            o.m_pWerte = Wertvektoren::Hole(anzahl);
            o.m_nWerte = anzahl;
            o.m_nBelegtBis = 1;
            // Workers filling objects of their own count without the value section.
            m_nWertVector.fetch_add(1u, std::memory_order_relaxed);
            angelegt = true;
            return 0;
        }

        // Up to the first free record both are looked for; behind it only the
        // property's own record (at most one record carries an index). Records
        // are mostly taken from the front, so the second walk is short; none
        // stands at or behind the used bound.
        WertType const* const werte = o.m_pWerte;
        unsigned int const belegt = o.m_nBelegtBis & ~kGeordnet;
        unsigned int frei = kKeinePosition;
        unsigned int i = 0;
        if (belegt < o.m_nWerte && werte[belegt].m_nIndex == WertType::kFrei) {
            // The free record at the bound ends the walk: no count is compared.
            WertType const* satz = werte;
            for (unsigned int eintrag = satz->m_nIndex; eintrag != index && eintrag != WertType::kFrei;
                 eintrag = satz->m_nIndex)
                ++satz;
            i = static_cast<unsigned int>(satz - werte);
            if (i < belegt) {
                if (werte[i].m_nIndex == index)
                    return i;
                frei = i;
            }
        } else {
            for (; i < belegt; ++i) {
                unsigned int const eintrag = werte[i].m_nIndex;
                if (eintrag == index)
                    return i;
                if (eintrag == WertType::kFrei) {
                    frei = i;
                    break;
                }
            }
        }
        if (frei != kKeinePosition)
            for (i = frei + 1; i < belegt; ++i)
                if (werte[i].m_nIndex == index)
                    return i;
        if (!anlegen)
            return kKeinePosition;
        if (frei == kKeinePosition && belegt < o.m_nWerte)
            frei = belegt;

        auto positionsfehler = [&]() {
            Text name = definition ? definition->GibName() : Text();
            throw UnerlaubterBereich(kIndexDerEigenschaft + name + kIstZuGross, at_IndexFalsch, mt_fehler, &o);
        };
        if (frei != kKeinePosition) {
            if (frei > kMaxWerte)
                positionsfehler();
            // The caller writes the record handed out.
            o.m_nBelegtBis = frei >= belegt ? frei + 1 : belegt;
            return frei;
        }

        unsigned int const alt = o.m_nWerte;
        // From one record the vector grows to two whatever the counts (the
        // doubling and the one more agree), which are then not walked: the
        // second value of an object that got its first without a reservation
        // (an inverse relation) comes this way.
        unsigned int neu = 2;
        if (alt != 1) {
            Eigenschaftsanzahlen const zahlen(o.m_pObjektart, alt);
            neu = NaechsteWertanzahl(alt, zahlen.schreibbar, zahlen.alle);
        }
        if (neu > kMaxWerte)
            positionsfehler();
        o.VergroessereWerte(neu);
        o.m_nBelegtBis = alt + 1;
        return alt;
    };
    // A vector filled from the front, as a reader fills it: the walk meets the
    // property's record or the free one at the bound, and nothing lies behind
    // the bound. Everything else takes the general walk.
    WertType const* const werte = m_pWerte;
    uint32_t const stand = m_nBelegtBis;
    unsigned int const belegt = stand & ~kGeordnet;
    if (GibFolgesatz(index) != kKeinePosition) {
        if (!anlegen)
            return kKeinePosition;
        m_nBelegtBis = stand + 1;
        return belegt;
    }
    if ((stand & kGeordnet) != 0 && belegt != 0 && belegt < m_nWerte && index < WertType::kFrei &&
        werte[belegt - 1].m_nIndex == index)
        return belegt - 1;
    if (werte != nullptr && belegt < m_nWerte && werte[belegt].m_nIndex == WertType::kFrei) {
        WertType const* satz = werte;
        for (unsigned int eintrag = satz->m_nIndex; eintrag != index && eintrag != WertType::kFrei;
             eintrag = satz->m_nIndex)
            ++satz;
        unsigned int const i = static_cast<unsigned int>(satz - werte);
        if (i < belegt) {
            if (satz->m_nIndex == index)
                return i;
        } else if (!anlegen) {
            return kKeinePosition;
        } else if (belegt <= kMaxWerte) {
            m_nBelegtBis = belegt + 1;
            return belegt;
        }
    }
    return allgemein(*this, definition, index, anlegen, angelegt);
}

unsigned int Fachobjekt::NaechsteWertanzahl(unsigned int alt, unsigned int schreibbar, unsigned int alle)
{
    // Most objects hold values of their type's own properties only: the vector
    // stops at their count, where doubling would leave up to half of it unused
    // (a record is 64 bytes); the artificial and implicit ones come one by one.
    // The first vector holds one record, as many small objects hold one value.
    unsigned int neu = alt == 0 ? 1 : 2 * alt;
    unsigned int const grenze = alt < schreibbar ? schreibbar : alle;
    if (neu > grenze)
        neu = grenze;
    if (neu < alt + 1)
        neu = alt + 1;
    return neu;
}

void Fachobjekt::ReserviereWerte(unsigned int anzahl)
{
    // A vector as long as asked for needs no count: the bound only shortens.
    if (anzahl <= m_nWerte)
        return;
    unsigned int const grenze = std::min(m_pObjektart->GibAnzahlEigenschaften(true), kMaxWerte);
    anzahl = std::min(anzahl, grenze);
    if (anzahl <= m_nWerte)
        return;
    if (!m_pWerte) {
        m_pWerte = Wertvektoren::Hole(anzahl);
        m_nWerte = anzahl;
        m_nBelegtBis = kGeordnet;
        m_nWertVector.fetch_add(1u, std::memory_order_relaxed);
        return;
    }
    VergroessereWerte(anzahl);
}

void Fachobjekt::VergroessereWerte(unsigned int neu)
{
    unsigned int const alt = m_nWerte;
    // Only the allocation can fail; the contents then move over without a
    // copy, so a text or a set is never duplicated on the way.
    WertType* const vektor = Wertvektoren::Hole(neu);
    for (unsigned int k = 0; k < alt; ++k)
        vektor[k].Uebernimm(m_pWerte[k]);
    m_nWertResize.fetch_add(1u, std::memory_order_relaxed);
    Wertvektoren::Gib(m_pWerte, alt);
    m_pWerte = vektor;
    m_nWerte = neu;
}

AnyWert const* Fachobjekt::Suche(unsigned int const& index) const
{
    for (unsigned int i = 0; i < m_nWerte; ++i)
        if (m_pWerte[i].m_nIndex == index)
            return &m_pWerte[i].Inhalt();
    return nullptr;
}

AnyType* WertType::Verleihe()
{
    if (IstVerliehen())
        return Fach<AnyType*>();
    // The content moves into the object; the slot then holds the object.
    AnyType* objekt = new AnyType(AnyType::Verlagert{}, *this);
    objekt->Schuetze(true);
    ::new (static_cast<void*>(m_aSlot)) AnyType*(objekt);
    m_nTyp = kVerliehen;
    return objekt;
}

void WertType::GibFrei()
{
    AnyType* objekt = Fach<AnyType*>();
    // The record's own content is empty: it stays so whatever follows.
    Fach<AnyType*>() = nullptr;
    m_nTyp = typ_leer;
    SetzeLeer(true);
    delete objekt;
}

void Fachobjekt::LegeWerteAn(unsigned int anzahl)
{
    Wertvektoren::Gib(m_pWerte, m_nWerte);
    m_pWerte = nullptr;
    m_nWerte = 0;
    m_nBelegtBis = 0;
    if (anzahl == 0)
        return;
    m_pWerte = Wertvektoren::Hole(anzahl);
    m_nWerte = anzahl;
    // Its records are filled from outside (the object file) in any order.
    m_nBelegtBis = anzahl;
}

// ------------------------------------------------------------------ lookup

AnyType const* Fachobjekt::Gib(Text const& name) const
{
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    Fachobjekt const* eigner = this;
    AnyWert const* wert = GibInhalt(name, eigner);
    return eigner->Verleihe(*wert);
}

AnyWert const* Fachobjekt::GibInhalt(Text const& name) const
{
    Fachobjekt const* eigner = this;
    return GibInhalt(name, eigner);
}

AnyWert const* Fachobjekt::GibInhalt(Text const& name, Fachobjekt const*& eigner) const
{
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    unsigned int index = 0;
    Eigenschaft const* definition = m_pObjektart->FindeEigenschaft(name, index);
    // A UML-modelled type answers the virtual geometry names from its own
    // geometry properties.
    if (definition == nullptr && m_pObjektart->GibVersion()->GibModellierung() == mod_uml)
        if (AnyWert const* geometrie = GibGeometrie(name, nullptr, index, &eigner))
            return geometrie;
    bool const erzwungen = false;
    return Gib(name, definition, index, erzwungen);
}

AnyType const* Fachobjekt::Verleihe(AnyWert const& wert) const
{
    // The shared empty value and a value lent before are objects already.
    if (AnyType* objekt = wert.GibTraeger())
        return objekt;
    auto const abstand = reinterpret_cast<std::uintptr_t>(&wert) - reinterpret_cast<std::uintptr_t>(m_pWerte);
    if (m_pWerte == nullptr || abstand % sizeof(WertType) != 0 || abstand / sizeof(WertType) >= m_nWerte)
        throw AbbruchFehler(kWertOhneSatz, at_FatalerFehler, mt_fehler, const_cast<Fachobjekt*>(this));
    AnyType* objekt = m_pWerte[abstand / sizeof(WertType)].Verleihe();
    // Whoever reads the value through the store finds the object again by it.
    objekt->m_nEigner = GibPlatz();
    return objekt;
}

AnyWert const* Fachobjekt::Gib(Eigenschaft const* definition) const
{
    if (!definition)
        throw EigenschaftFehlt(kEigenschaftFehltFuer + m_pObjektart->GibName() + kInVersion +
                                   m_pObjektart->GibVersionstext(true),
                               at_NichtGefunden, mt_warnung, const_cast<Fachobjekt*>(this));
    bool const erzwungen = false;
    if (definition->GibIndex() != -1) {
        // The name only goes into a refusal, which a definition never gets.
        unsigned int index = static_cast<unsigned int>(definition->GibIndex());
        return Gib(definition->m_strName, definition, index, erzwungen);
    }
    Text const name = definition->GibName();
    unsigned int index = 0;
    definition = m_pObjektart->FindeEigenschaft(name, index);
    return Gib(name, definition, index, erzwungen);
}

AnyWert const* Fachobjekt::Gib(Text const& name, Eigenschaft const* definition, unsigned int& index,
                               bool const& erzwungen) const
{
    if (!definition)
        throw EigenschaftFehlt(kDieEigenschaft + name + kNichtGefundenFuer + m_pObjektart->GibName() +
                                   kInVersion + m_pObjektart->GibVersionstext(true),
                               at_NichtGefunden, mt_warnung, const_cast<Fachobjekt*>(this));
    FixMe fixiert(this);
    AnyWert const* wert = Suche(index);
    // Only an implicit property is derived (LeiteAb answers null for every
    // other), whether a value is stored or not.
    if (definition->IstImplizit()) {
        if (AnyWert const* abgeleitet = LeiteAb(definition, index, erzwungen)) {
            wert = abgeleitet;
            MerkeAbgeleitet();
        }
    }
    return wert ? wert : GibNullwert();
}

int Fachobjekt::GibWertindex(Eigenschaft const* definition)
{
    if (definition == nullptr || definition->GibIndex() == -1 || definition->IstImplizit())
        return -1;
    return definition->GibIndex();
}

template <class C>
C const* Fachobjekt::GibBehaelter(AnyWert const* wert)
{
    if (wert->m_nTyp != AnyWert::TypVon<C>() || wert->m_nAggregation != AnyWert::AggregationVon<C>() ||
        wert->IstLeer())
        return nullptr;
    return &wert->Fach<C>();
}

#define VERDIL_FACHOBJEKT_BEHAELTER(T)                                                                       \
    template Menge<T> const* Fachobjekt::GibBehaelter<Menge<T>>(AnyWert const*);                             \
    template Liste<T> const* Fachobjekt::GibBehaelter<Liste<T>>(AnyWert const*);
VERDIL_FACHOBJEKT_BEHAELTER(int)
VERDIL_FACHOBJEKT_BEHAELTER(double)
VERDIL_FACHOBJEKT_BEHAELTER(float)
VERDIL_FACHOBJEKT_BEHAELTER(bool)
VERDIL_FACHOBJEKT_BEHAELTER(Datum)
VERDIL_FACHOBJEKT_BEHAELTER(Text)
VERDIL_FACHOBJEKT_BEHAELTER(Binaerdaten*)
#undef VERDIL_FACHOBJEKT_BEHAELTER

void Fachobjekt::MerkeAbgeleitet() const
{
    if (PruefeFlagge(kVeraendert))
        return;
    SetzeFlagge(kVeraendert, true);
    // The page store learns of it as of any change (see MerkeVeraendert).
    PasIdentifizierer(this).Referenziere(nullptr, true);
}

AnyWert const* Fachobjekt::LeiteAb(Eigenschaft const* definition, unsigned int index, bool erzwungen) const
{
    // A rule follows relations by address and marks this object while it runs.
    Bezugshalt halt(this);
    Fachobjekt* selbst = const_cast<Fachobjekt*>(this);
    AnyWert const* vorhanden = Suche(index);
    // Into the record the property has, or a new record through the writer
    // (without the strict tests; a derived value marks nothing as changed).
    auto speichere = [&](auto const& wert) -> AnyWert const* {
        using T = std::decay_t<decltype(wert)>;
        if (vorhanden != nullptr) {
            const_cast<AnyWert*>(vorhanden)->Setze<T>(wert);
            return vorhanden;
        }
        AnyWert neu;
        neu.Setze<T>(wert);
        selbst->Setze(definition, index, definition->GibName(), neu, true, false, false);
        return Suche(index);
    };

    switch (definition->GibImplizit()) {
    case imp_geometrie:
    case imp_geopunkt:
    case imp_geolinie:
    case imp_geoflaeche:
    case imp_geovolumen:
        return LeiteGeometrieAb(definition, index, erzwungen);
    case imp_bbox:
        return LeiteAusdehnungAb(definition, index);
    case imp_signatur:
        return speichere(NormIdErfragen(Datum::today()));
    case imp_internid:
        return speichere(ObjektIdErfragen());
    case imp_objektnr:
        return speichere(static_cast<unsigned long long>(GibIdentifizierer()));
    case imp_filename: {
        AnyWert const* url = GibInhalt(Text("URL"));
        Text datei = url->GibTyp() == typ_string && url->GibAnzahl() == 1 ? url->Gib<Text>() : Text("");
        if (m_pDatenbestand != nullptr && datei.size() != 0)
            datei = GibLokaleDatei(datei, GibDatendatei());
        return speichere(datei);
    }
    case imp_kennung: {
        Text kennung("");
        if (vorhanden != nullptr && vorhanden->GibTyp() == typ_string && !vorhanden->IstMehrwertig())
            kennung = vorhanden->Gib<Text>();
        if (kennung.size() != 0 && !m_pObjektart->IstSchluesseltabelle())
            return nullptr;
        if (IstImplizit(this) && vorhanden != nullptr)
            return nullptr;
        Regelsatz const* regeln = m_pObjektart->GibRegelsatz();
        if (regeln != nullptr && regeln->kennung != nullptr) {
            Datum stichtag;
            if (m_pObjektart->IstHistorisierend()) {
                AnyWert const* bis = GibInhalt(Text("gueltig_bis"));
                stichtag = bis->GibTyp() == typ_datum && !bis->IstMehrwertig() && bis->GibAnzahl() == 1
                    ? bis->Gib<Datum>()
                    : Datum::today();
            }
            kennung = regeln->kennung(this, stichtag);
        } else if (m_pObjektart->IstSchluesseltabelle()) {
            AnyWert const* schluessel = GibInhalt(m_pObjektart->GibKennungsname());
            if (schluessel->GibAnzahl() != 1)
                return nullptr;
            if (schluessel->GibTyp() == typ_integer)
                kennung = AlsText(schluessel->Gib<int>());
            else if (schluessel->GibTyp() == typ_string)
                kennung = schluessel->Gib<Text>();
            if (kennung.size() == 0)
                return nullptr;
        } else {
            return nullptr;
        }
        return speichere(kennung);
    }
    default:
        return nullptr;
    }
}

namespace {

// The four geometry rules of a type in the order a general geometry property
// tries them, with the flag that marks a running derivation and the text of
// its recursion report.
struct Geometrieart {
    Geometrieregel Regelsatz::*regel;
    uint16_t marke;
    char const* text;
    char const* name; // the virtual geometry name of the kind
};

constexpr Geometrieart kGeometriearten[] = {
    {&Regelsatz::punkt, Fachobjekt::kLeitePunktAb, "Geometrietyp Punkt", Koordinatenname::kGeoPunkt},
    {&Regelsatz::linie, Fachobjekt::kLeiteLinieAb, "Geometrietyp Linie", Koordinatenname::kGeoLinie},
    {&Regelsatz::flaeche, Fachobjekt::kLeiteFlaecheAb, "Geometrietyp Fläche", Koordinatenname::kGeoFlaeche},
    {&Regelsatz::volumen, Fachobjekt::kLeiteVolumenAb, "Geometrietyp Volumen", Koordinatenname::kGeoVolumen},
};

constexpr char const* kGeoRekursion = "GeoRekursion";
// The coordinate of a position without a value.
constexpr double kKeinWert = -99999999.0;
constexpr char const* kGeoFehlerhaft = "GeoFehlerhaft";
constexpr char const* kGeometrie = "Geometrie";

} // namespace

AnyWert const* Fachobjekt::LeiteGeometrieAb(Eigenschaft const* definition, unsigned int index,
                                            bool erzwungen) const
{
    eImplizit const art = definition->GibImplizit();
    // In a UML-modelled version the geometry lies in the type's own geometry
    // properties, not behind rules: an artificial property of a kind answers
    // from them.
    eModellierung const modellierung = m_pObjektart->GibVersion()->GibModellierung();
    if (!erzwungen && art != imp_geometrie && modellierung == mod_uml) {
        if (!definition->IstKuenstlich())
            return nullptr;
        return GibGeometrie(Text(kGeometriearten[art - imp_geopunkt].name), definition, index);
    }
    if (!erzwungen && modellierung != mod_express)
        return nullptr;
    if (BehaeltGeometrie(Suche(index)))
        return nullptr;
    Regelsatz const* regeln = m_pObjektart->GibRegelsatz();
    if (regeln == nullptr)
        return nullptr;
    // A general geometry takes the first rule present, even when it gives nothing.
    Geometrieart const* gewaehlt = nullptr;
    if (art == imp_geometrie) {
        for (Geometrieart const& r : kGeometriearten)
            if (regeln->*r.regel != nullptr) {
                gewaehlt = &r;
                break;
            }
    } else {
        Geometrieart const& r = kGeometriearten[art - imp_geopunkt];
        if (regeln->*r.regel != nullptr)
            gewaehlt = &r;
    }
    if (gewaehlt == nullptr)
        return nullptr;
    if (PruefeFlagge(gewaehlt->marke)) {
        Fehlermeldung(kGeoRekursion, gewaehlt->text);
        return nullptr;
    }

    Datum const heute = Datum::today();
    SetzeFlagge(gewaehlt->marke, true);
    Geometrie* geometrie = nullptr;
    try {
        geometrie = (regeln->*gewaehlt->regel)(this, &heute);
    } catch (Ausnahme const& fehler) {
        // A rule that fails on one object is reported on that object and gives
        // nothing: whoever walks many objects goes on with the next.
        SetzeFlagge(gewaehlt->marke, false);
        Fehlermeldung(kGeoFehlerhaft, kGeometrie, (Text(" ") + fehler.GibMeldungstext()).c_str());
        return nullptr;
    } catch (...) {
        SetzeFlagge(gewaehlt->marke, false);
        throw;
    }
    SetzeFlagge(gewaehlt->marke, false);
    if (geometrie == nullptr)
        return nullptr;
    return SpeichereAbgeleitet(definition, index, geometrie);
}

bool Fachobjekt::BehaeltGeometrie(AnyWert const* vorhanden) const
{
    return (vorhanden != nullptr && vorhanden->GibTyp() == typ_geometrie && !vorhanden->IstMehrwertig() &&
            vorhanden->Gib<Geometrie*>() != nullptr) ||
        (IstImplizit(this) && vorhanden != nullptr);
}

AnyWert const* Fachobjekt::LeiteAusdehnungAb(Eigenschaft const* definition, unsigned int index) const
{
    if (BehaeltGeometrie(Suche(index)))
        return nullptr;
    BoundingBox box;
    Menge<PasIdentifizierer> besucht;
    const_cast<Fachobjekt*>(this)->BoundingBoxErfragen(box, Datum::today(), &besucht);

    // The box's corners, maximum first; the empty box's infinite bounds stand
    // as the unset coordinate, so that an object without extent lies at
    // (-99999999, -99999999).
    double const unendlich = std::numeric_limits<double>::infinity();
    auto belegt = [](double wert, double leer) { return wert == leer ? kKeinWert : wert; };
    GeoRechteck* rechteck = GeoRechteck::Erzeuge();
    try {
        rechteck->Erweitere(belegt(box.GibMaxX(), -unendlich), belegt(box.GibMaxY(), -unendlich));
        rechteck->Erweitere(belegt(box.GibMinX(), unendlich), belegt(box.GibMinY(), unendlich));
        rechteck->SetzeKoordRefSys(box.GibKoordRefSys());
        rechteck->SetzeHoehensystem(box.GibHoehensystem());

        // Without a box of its rules an object of an EXPRESS-modelled version
        // is measured by its own single geometries, rectangles left out.
        if (!box.IstGueltig() && m_pObjektart->GibVersion()->GibModellierung() == mod_express &&
            m_pWerte != nullptr) {
            bool erste = true;
            for (unsigned int i = 0; i < m_nWerte; ++i) {
                AnyWert const& wert = m_pWerte[i].Inhalt();
                if (m_pWerte[i].m_nIndex == WertType::kFrei || wert.GibTyp() != typ_geometrie ||
                    wert.IstMehrwertig() || wert.IstUnbelegt())
                    continue;
                Geometrie const* g = wert.Gib<Geometrie*>();
                if (g == nullptr || g->GibGeometrietyp() == geo_rechteck)
                    continue;
                try {
                    GeoPunkt unten, oben;
                    g->BoundingBox(unten, oben);
                    if (erste)
                        rechteck->Loesche();
                    erste = false;
                    // The corners carry the geometry's systems: the rectangle
                    // takes the first real ones and marks a mix.
                    for (GeoPunkt const* ecke : {&unten, &oben})
                        if (!ecke->IstLeer())
                            rechteck->FuegeHinzu(*ecke);
                } catch (Ausnahme const& fehler) {
                    (void)fehler.GibMeldungstext();
                }
            }
        }
    } catch (...) {
        rechteck->Vernichte();
        throw;
    }
    return SpeichereAbgeleitet(definition, index, rechteck);
}

AnyWert const* Fachobjekt::SpeichereAbgeleitet(Eigenschaft const* definition, unsigned int index,
                                               Geometrie* geometrie) const
{
    if (AnyWert* satz = const_cast<AnyWert*>(Suche(index))) {
        bool const uebernehmen = satz->IstLeer() || satz->BesitztInhalt();
        satz->Setze<Geometrie*>(geometrie);
        if (uebernehmen)
            satz->UebernimmInhalt(true);
        return satz;
    }
    // The class lock comes after the value section (see the lock order); the
    // write makes the record the owner of the geometry.
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    Sync::RegionLock exklusiv(&FachobjektExclusive());
    AnyWert neu;
    neu.Setze<Geometrie*>(geometrie);
    try {
        const_cast<Fachobjekt*>(this)->Setze(definition, index, definition->GibName(), neu, true, false,
                                             false);
    } catch (...) {
        geometrie->Vernichte();
        throw;
    }
    return Suche(index);
}

Text Fachobjekt::GibDatendatei() const
{
    if (!m_pDatenbestand)
        return Text("");
    return GibMetadatendienste()->GibDateiname(m_pDatenbestand->GibMetadaten());
}

Text Fachobjekt::GibLokaleDatei(Text const& url, Text const& datendatei)
{
    std::string const quelle = url.AlsString();
    std::size_t const schnitt = quelle.find_last_of("\\/");
    std::string const name = schnitt == std::string::npos ? quelle : quelle.substr(schnitt + 1);
    // The name comes from the data: it must name a file in the folder "daten",
    // never the folder itself, its parent or anything outside it.
    if (name.empty() || name == "." || name == "..")
        return url;
    std::string const daten = datendatei.AlsString();
    std::size_t const ordner = daten.find_last_of("\\/");
    if (ordner == std::string::npos)
        return url;
    std::string const trenner = Umgebung::GibPfadTrenner().AlsString();
    std::string const lokal = daten.substr(0, ordner) + trenner + "daten" + trenner + name;
    std::error_code fehler;
    std::filesystem::file_status const art = std::filesystem::symlink_status(lokal, fehler);
    if (fehler || art.type() != std::filesystem::file_type::regular)
        return url;
    return Text(lokal.c_str());
}

Liste<AnyType const*> Fachobjekt::GibEigenschaften(bool alle) const
{
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    Liste<AnyType const*> werte;
    try {
        for (Eigenschaft const* eigenschaft : m_pObjektart->GibEigenschaften(true)) {
            AnyWert const* wert = GibInhalt(eigenschaft->GibName());
            if (wert == nullptr || (!alle && (wert->GibTyp() == typ_leer || wert->IstLeer())))
                continue;
            werte.push_back(wert->Kopiere());
        }
    } catch (...) {
        for (AnyType const* kopie : werte)
            kopie->Vernichte();
        throw;
    }
    return werte;
}

namespace {

// Shared empty values that callers wrote into; kept until shut-down, since
// other threads may still be reading them. Guarded by FachobjektExclusive.
std::vector<AnyType*>& AusgemusterteNullwerte()
{
    static std::vector<AnyType*>* werte = new std::vector<AnyType*>;
    return *werte;
}

} // namespace

AnyWert const* Fachobjekt::GibNullwert()
{
    AnyType* wert = m_pNullValue.load(std::memory_order_acquire);
    if (wert != nullptr && wert->GibTyp() == typ_leer)
        return wert;
    Sync::RegionLock sperre(&FachobjektExclusive());
    wert = m_pNullValue.load(std::memory_order_acquire);
    if (wert != nullptr && wert->GibTyp() == typ_leer)
        return wert;
    if (wert != nullptr)
        AusgemusterteNullwerte().push_back(wert);
    else
        Umgebung::Finalisierer(&FinalisiereFachobjekte);
    AnyType* neu = AnyType::Erzeuge();
    neu->Schuetze(true);
    m_pNullValue.store(neu, std::memory_order_release);
    return neu;
}

void Fachobjekt::GibNullwerteFrei()
{
    auto gibFrei = [](AnyType* wert) {
        wert->Schuetze(false);
        wert->Vernichte();
    };
    if (AnyType* wert = m_pNullValue.exchange(nullptr, std::memory_order_acq_rel))
        gibFrei(wert);
    for (AnyType* wert : AusgemusterteNullwerte())
        gibFrei(wert);
    AusgemusterteNullwerte().clear();
}

} // namespace Verdil
