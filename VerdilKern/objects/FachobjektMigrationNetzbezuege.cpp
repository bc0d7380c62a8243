// The place of an object in the road network and its periods, carried between
// the object and the auxiliary objects that hold them: the road point of a
// zero-point place (1.12), the period object (1.12), the branch function with
// its stretch (1.14), and the stations that 2.020 keeps on the stretch itself
// instead of its start and end points. Objects of the source dataset are
// matched in the target by their identifier; the points, stretches and
// periods a case makes are new objects of the target dataset.
//
// The cases that need the counterparts of other objects, or make objects of
// their own for the target object, act in the call that carries relations,
// when every counterpart exists: once per target object. The other call of a
// run settles their property with nothing to store.

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "AufzaehlungenDienste.h"
#include "Datenbestand.h"
#include "ObjektFreigabe.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationssonderfall.h"

#include <atomic>

namespace Verdil {

namespace M = Migrationsmeldung;
namespace N = Migrationsname;

Fachobjekt::Migrationsschritt::Sonderfall::Punktart const
    Fachobjekt::Migrationsschritt::Sonderfall::Punktart::kStrassenpunkt{
        N::kStrassenpunkt, N::kAufAbschnittOderAst, N::kBeginntBeiSP, N::kEndetBeiSP, true};
Fachobjekt::Migrationsschritt::Sonderfall::Punktart const
    Fachobjekt::Migrationsschritt::Sonderfall::Punktart::kElementpunkt{
        N::kStrassenelementpunkt, N::kAufStrassenelement, N::kBeginntBeiElementpunkt,
        N::kEndetBeiElementpunkt, false};

namespace {

// The ambiguous section reference of a zero-point place is told once per
// process.
std::atomic<bool> g_bMehrdeutigMelden{true};

} // namespace

void Fachobjekt::Migrationsschritt::Sonderfall::KopiereLage(Fachobjekt const* von, Fachobjekt* nach)
{
    for (char const* name : {N::kStation, N::kAbstaende[0], N::kAbstaende[1]}) {
        AnyType const* wert = Feld(von, name);
        if (Belegt(wert))
            Belege(nach, Text(name), *wert);
    }
}

// Case 13: the section reference and the station of a zero-point place move
// into a new road point. A target object that has its point got it earlier
// in the run.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::StrassenpunktAnlegen()
{
    if (!m_bRelationen || Belegt(Feld(&m_Ziel, m_Name2)))
        return Erledigt();
    AnyType const* abschnitte = Feld(&m_Quelle, m_Name1);
    Fachobjekt* abschnitt = nullptr;
    if (abschnitte && abschnitte->GibAnzahl() == 1)
        abschnitt = Gegenstueck(Erstes(abschnitte));
    else if (abschnitte && abschnitte->GibAnzahl() > 1 && g_bMehrdeutigMelden.exchange(false))
        Umgebung::Melde(-1, Text(M::kNullpunktsortMehrdeutig), mt_warnung, pt_meldungen);
    if (!abschnitt)
        return nullptr;
    FixMe abschnittshalt(abschnitt);
    Fachobjekt* punkt = NeuesObjekt(N::kStrassenpunkt, m_Ziel.GibDatenbestand()->GibVersion());
    if (!punkt)
        return nullptr;
    FixMe halt(punkt);
    Belege<Fachobjekt*>(punkt, N::kAufAbschnittOderAst, abschnitt);
    KopiereLage(&m_Quelle, punkt);
    return Bezug(punkt);
}

// Case 14: the road point's section and station back on the object.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::StrassenpunktAufloesen()
{
    if (!m_bRelationen)
        return Erledigt();
    Fachobjekt* punkt = Erstes(&m_Wert);
    FixMe halt(punkt);
    AnyType const* abschnitte = Feld(punkt, N::kAufAbschnittOderAst);
    Fachobjekt* abschnitt =
        abschnitte && abschnitte->GibAnzahl() == 1 ? Gegenstueck(Erstes(abschnitte)) : nullptr;
    if (!abschnitt)
        return nullptr;
    KopiereLage(punkt, &m_Ziel);
    return Bezug(abschnitt);
}

// Case 26: a branch's function becomes an object of its own with a stretch
// over the whole branch. The objects are made once per branch, in the call
// that carries relations; the value stays as it is (the worker stores none of
// it on the branch).
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::FunktionDesAstes()
{
    if (!m_bRelationen)
        return Erledigt();
    Text kennung("00"), langtext(M::kUnbekannt);
    if (Fachobjekt* alt = Erstes(&m_Wert)) {
        FixMe halt(alt);
        int zahl = 0;
        if (LiesSchluessel(alt, zahl))
            kennung = AlsText(zahl);
        LiesLangtext(alt, langtext);
    }
    Version const& version = *m_Ziel.GibVersion();
    if (!Instanzierbar(Text(N::kFunktionDesAstes), version) ||
        !Instanzierbar(Text(N::kTeilabschnitt), version) || !Instanzierbar(Text(N::kStrassenpunkt), version))
        return nullptr;
    Fachobjekt* eintrag = Schluesseleintrag(Text(N::kTabFunktionDesAstes), kennung, [&](Fachobjekt* neu) {
        AnyType k;
        k.Setze<Text>(kennung);
        BelegeEigene(neu, k, langtext);
    });
    FixMe eintragshalt(eintrag);
    Fachobjekt* funktion = NeuesObjekt(N::kFunktionDesAstes, version);
    FixMe h1(funktion);
    Fachobjekt* strecke = NeuesObjekt(N::kTeilabschnitt, version);
    FixMe h2(strecke);
    Fachobjekt* anfang = NeuesObjekt(N::kStrassenpunkt, version);
    FixMe h3(anfang);
    Fachobjekt* ende = NeuesObjekt(N::kStrassenpunkt, version);
    FixMe h4(ende);
    if (eintrag)
        Belege<Fachobjekt*>(funktion, N::kFunktion, eintrag);
    for (Fachobjekt* teil : {strecke, anfang, ende})
        Belege<Fachobjekt*>(teil, N::kAufAbschnittOderAst, &m_Ziel);
    Belege<double>(anfang, N::kStation, 0.0);
    Belege<Fachobjekt*>(strecke, N::kBeginntBeiSP, anfang);
    double laenge = 0.0;
    if (Lies(&m_Ziel, Text(N::kLaenge), laenge))
        Belege<double>(ende, N::kStation, laenge);
    Belege<Fachobjekt*>(strecke, N::kEndetBeiSP, ende);
    Belege<Fachobjekt*>(funktion, N::kHatStrecke, strecke);
    return m_pP;
}

// Case 36: the periods are wrapped into one new period object, each under
// the relation of its kind. A target object that refers to one got it
// earlier in the run.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Zeitraumobjekt()
{
    if (!m_bRelationen || Belegt(Feld(&m_Ziel, m_Name2)))
        return Erledigt();
    AnyType einfache, komplexe;
    einfache.SetzeTypUndAggregation(typ_leer, agg_menge);
    komplexe.SetzeTypUndAggregation(typ_leer, agg_menge);
    AnyType::AnyEnumerator<Fachobjekt*>* zeitraeume = m_Wert.GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabe(zeitraeume);
    bool gefunden = false;
    for (; !zeitraeume->IstBeendet(); zeitraeume->Weiter()) {
        Fachobjekt const* zeitraum = zeitraeume->GibObjekt();
        if (Fachobjekt* gegenstueck = Gegenstueck(zeitraum)) {
            gefunden = true;
            (N::kEinfacherZeitraum == zeitraum->GibObjektartname() ? einfache : komplexe)
                .FuegeHinzu<Fachobjekt*>(gegenstueck);
        }
    }
    if (!gefunden)
        return nullptr;
    Fachobjekt* huelle = NeuesObjekt(N::kZeitraum, *m_Ziel.GibVersion());
    if (!huelle)
        return nullptr;
    FixMe halt(huelle);
    Belege(huelle, Text(N::kIstEinfacherZeitraum), einfache);
    Belege(huelle, Text(N::kIstKomplexerZeitraum), komplexe);
    return Bezug(huelle);
}

// Case 37: the first simple period of the period object, else its first
// complex one.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Zeitraeume()
{
    if (!m_bRelationen)
        return Erledigt();
    Fachobjekt* huelle = Erstes(&m_Wert);
    if (!huelle)
        return nullptr;
    FixMe halt(huelle);
    for (char const* name : {N::kIstEinfacherZeitraum, N::kIstKomplexerZeitraum})
        if (Fachobjekt* gegenstueck = Gegenstueck(Erstes(Feld(huelle, name))))
            return Bezug(gegenstueck);
    return nullptr;
}

// Cases 40 and 42: the point's station values go onto the target object with
// the suffix of the point's end, each in the element type the target object
// has for it (the point's block number is a text, the stretch's a number). An
// empty reference has nothing to carry.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Stationen(Punktart const& art)
{
    Fachobjekt* punkt = Erstes(&m_Wert);
    if (!punkt)
        return nullptr;
    FixMe halt(punkt);
    char const* const endung = Erster(art.beginn) ? N::kVon : N::kBis;
    for (char const* name : {N::kStation, N::kKilometrierung, N::kBlocknummer}) {
        unsigned int index = 0;
        Eigenschaft const* quelle = punkt->GibObjektart()->FindeEigenschaft(Text(name), index);
        if (AnyType const* wert = quelle ? punkt->Gib(quelle) : nullptr; Belegt(wert))
            Trage(&m_Ziel, Text(name) + endung, *wert, quelle);
        if (!art.auchKilometrierung)
            break;
    }
    return Erledigt();
}

// Cases 41 and 43: the station values go into the target object's start or
// end point, made when it has none; the stretch reference goes onto the target
// object and its points as the stretch's counterpart.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Punkte(Punktart const& art)
{
    Fachobjekt* punkt = nullptr;
    if (!Zweiter(art.strecke)) {
        AnyType const* vorhanden = Feld(&m_Ziel, m_Name2);
        punkt = Erstes(vorhanden);
        if (!punkt) {
            punkt = NeuesObjekt(art.art, *m_Ziel.GibVersion());
            FixMe halt(punkt);
            if (punkt) {
                Belege<Fachobjekt*>(&m_Ziel, m_Name2, punkt);
                AnyType const* strecke = Feld(&m_Ziel, art.strecke);
                if (strecke && strecke->GibTyp() == typ_fachobjekt && strecke->GibAnzahl() == 1)
                    Belege<Fachobjekt*>(punkt, art.strecke, Erstes(strecke));
            }
        }
    } else {
        AnyType strecke;
        Gegenstuecke(m_Wert, strecke);
        if (!strecke.IstUnbelegt()) {
            Belege(&m_Ziel, Text(art.strecke), strecke);
            for (char const* ende : {art.beginn, art.ende}) {
                AnyType const* bezug = Feld(&m_Ziel, ende);
                if (bezug && bezug->GibTyp() == typ_fachobjekt && bezug->GibAnzahl() == 1) {
                    punkt = Erstes(bezug);
                    FixMe halt(punkt);
                    Belege(punkt, Text(art.strecke), strecke);
                }
            }
        }
    }
    if (punkt && Ist(typ_double)) {
        FixMe halt(punkt);
        // The point's block number is a text: the stretch's number goes in as
        // its decimal form.
        for (char const* name : {N::kStation, N::kKilometrierung, N::kBlocknummer}) {
            if (starts_with(m_Name1, Text(name))) {
                Trage(punkt, Text(name), m_Wert, Quelleigenschaft(m_Name1));
                break;
            }
            if (!art.auchKilometrierung)
                break;
        }
    }
    return Erledigt();
}

} // namespace Verdil
