// The six properties whose element holds the object it points to (Objekt_ID,
// Strassenbezeichnung, Strassenpunkt, Teilabschnitt, identisches_Netzteil,
// Punktvermarkung): each makes the nested object, links it with its owner in
// the direction the version prescribes and reads the nested element into it.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Menge.h"
#include "Objektart.h"
#include "reader/Adaptermeldungen.h"
#include "reader/GmlGlieder.h"
#include "xml/DOMNode.h"

#include <memory>

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

// Compared as a strict bound: a version whose ToInt() is exactly 10120 already takes the branch
// for the single road-point class.
constexpr int kNeueNetzklassen = 10120; // 1.012: one road-point class, no split sections

// Adds a reference to ziel to the relation of objekt (unqualified name).
void Verknuepfe(Fachobjekt* objekt, Text const& relation, Fachobjekt* ziel)
{
    Gml::Halter<AnyType> wert = Gml::Bezug(ziel);
    objekt->FuegeHinzu(relation, wert.get());
}

} // namespace

// Makes the nested object for the readers below and never returns null, so they link and fill the
// result without testing it. The class is chosen by the entry that art has in m_Sonderarten;
// klasse only goes into the error message. An empty entry and a failed GmlErzeuge end in the same
// exception.
Fachobjekt* XMLAdapter::NeuesTeilobjekt(Sonderart art, char const* klasse, Statistik& statistik,
                                        Objektartfilter const* filter)
{
    Fachobjekt* objekt =
        m_Sonderarten[art] == nullptr ? nullptr : GmlErzeuge(m_Sonderarten[art], nullptr, statistik, filter);
    if (objekt == nullptr)
        throw PropertyNotAvailable(Text(M::kTeilNichtErzeugt) + Text(klasse) + Text(M::kTeilNichtErzeugtEnde),
                                   at_ObjektAnlegen, mt_fehler, this);
    return objekt;
}

// Here the owner refers to the new object. Creation comes first because it can throw, and the
// owner is then still unchanged; the link comes before GmlInitialisiere, so the object is already
// tied to its owner while its own element is read.
void XMLAdapter::EigenschaftswertObjekt_IDHinzufuegen(Fachobjekt* eigner, Text const&,
                                                      XercesXML::DOMNode const& kind, Statistik& statistik,
                                                      Objektartfilter const* filter)
{
    Fachobjekt* objekt = NeuesTeilobjekt(sa_Objekt_ID, "Objekt_ID", statistik, filter);
    Verknuepfe(eigner, m_str_hat_Objekt_ID, objekt);
    GmlInitialisiere(objekt, kind, eigner->GibDatenbestand(), statistik, filter);
}

void XMLAdapter::EigenschaftswertStrassenbezeichnungHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                                XercesXML::DOMNode const& kind,
                                                                Statistik& statistik,
                                                                Objektartfilter const* filter)
{
    Fachobjekt* objekt = NeuesTeilobjekt(sa_Strassenbezeichnung, "Strassenbezeichnung", statistik, filter);
    // Split works on its argument, so it gets a copy; Verknuepfe needs the unqualified name, and
    // the relation entered is the one that was read, not a fixed one.
    Text lokal = eigenschaft;
    Split(lokal);
    Verknuepfe(eigner, lokal, objekt);
    GmlInitialisiere(objekt, kind, eigner->GibDatenbestand(), statistik, filter);
}

// The link runs the other way from Objekt_ID: the new object refers to eigner through
// Teil_von_Ereignis. The name of the property read plays no part in it.
void XMLAdapter::EigenschaftswertIdentischesNetzteilHinzufuegen(Fachobjekt* eigner, Text const&,
                                                                XercesXML::DOMNode const& kind,
                                                                Statistik& statistik,
                                                                Objektartfilter const* filter)
{
    Fachobjekt* objekt = NeuesTeilobjekt(sa_identisches_Netzteil, "identisches_Netzteil", statistik, filter);
    Verknuepfe(objekt, m_str_Teil_von_Ereignis, eigner);
    GmlInitialisiere(objekt, kind, eigner->GibDatenbestand(), statistik, filter);
}

// As with identisches_Netzteil, the new object holds the reference, this time through
// von_Vermessungspunkt, and the owner itself gets no entry from this method.
void XMLAdapter::EigenschaftswertPunktvermarkungHinzufuegen(Fachobjekt* eigner, Text const&,
                                                            XercesXML::DOMNode const& kind,
                                                            Statistik& statistik,
                                                            Objektartfilter const* filter)
{
    Fachobjekt* objekt = NeuesTeilobjekt(sa_Punktvermarkung, "Punktvermarkung", statistik, filter);
    Verknuepfe(objekt, m_str_von_Vermessungspunkt, eigner);
    GmlInitialisiere(objekt, kind, eigner->GibDatenbestand(), statistik, filter);
}

void XMLAdapter::EigenschaftswertStrassenpunktHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                          XercesXML::DOMNode const& kind,
                                                          Statistik& statistik, Objektartfilter const* filter)
{
    Text lokal = eigenschaft;
    Split(lokal);
    Fachobjekt* punkt = nullptr;
    if (m_Version.ToInt() < kNeueNetzklassen) {
        // Road points are split into three classes, each with its own link.
        if (lokal == m_str_bei_Strassenpunkt) {
            punkt = NeuesTeilobjekt(sa_Strassenpunkt_PO, "Strassenpunkt_PO", statistik, filter);
            Verknuepfe(punkt, m_str_gehoert_zu_PO, eigner);
        } else if (lokal == m_str_ist_Punktobjekt) {
            punkt = NeuesTeilobjekt(sa_Strassenpunkt_PoB, "Strassenpunkt_PoB", statistik, filter);
            Verknuepfe(punkt, m_str_Punktobjekt_o_Bereichsobjekt, eigner);
        } else if (lokal == m_str_beginnt_bei_SP || lokal == m_str_endet_bei_SP) {
            // Start and end points share one class, so only the relation tells them apart:
            // beginnt_bei_SP is entered as Beginn_von_TA, endet_bei_SP as Ende_von_TA.
            punkt = NeuesTeilobjekt(sa_Strassenpunkt_TA, "Strassenpunkt_TA", statistik, filter);
            Verknuepfe(punkt, lokal == m_str_beginnt_bei_SP ? m_str_Beginn_von_TA : m_str_Ende_von_TA,
                       eigner);
        }
    } else {
        punkt = NeuesTeilobjekt(sa_Strassenpunkt, "Strassenpunkt", statistik, filter);
        Objektart const* punktobjekt = m_Sonderarten[sa_Punktobjekt];
        Objektart const* abschnitt = m_Sonderarten[sa_Teilabschnitt];
        // With the single class the owner's type has to fit the property as well. Both names for a
        // point object lead to the one relation bei_Strassenpunkt, so ist_Punktobjekt is entered
        // under that name too; the two section relations keep the name they were read with.
        if ((lokal == m_str_bei_Strassenpunkt || lokal == m_str_ist_Punktobjekt) && punktobjekt != nullptr &&
            Fachobjekt::PruefeTyp(eigner, punktobjekt))
            Verknuepfe(eigner, m_str_bei_Strassenpunkt, punkt);
        else if ((lokal == m_str_beginnt_bei_SP || lokal == m_str_endet_bei_SP) && abschnitt != nullptr &&
                 Fachobjekt::PruefeTyp(eigner, abschnitt))
            Verknuepfe(eigner, lokal, punkt);
    }
    // Reached with null only from the older branch, when the name matches none of its four
    // properties; NeuesTeilobjekt itself throws rather than return null.
    if (punkt == nullptr)
        throw PropertyNotAvailable(Text(M::kDieEigenschaft) + eigenschaft + Text(M::kFehltInKlasse) +
                                       eigner->GibObjektartname() + Text("."),
                                   at_NichtGefunden, mt_fehler, this);
    GmlInitialisiere(punkt, kind, eigner->GibDatenbestand(), statistik, filter);
}

void XMLAdapter::EigenschaftswertTeilabschnittHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                          XercesXML::DOMNode const& kind,
                                                          Statistik& statistik, Objektartfilter const* filter)
{
    Text lokal = eigenschaft;
    Split(lokal);
    struct Zeile {
        Text const* name;
        Sonderart art;
        char const* klasse;
        Text const* verweis;
    };
    // Each row gives, for one property name, the class to make and the relation by which the new
    // section refers back to its owner. For example, hat_Strecke makes a Teilabschnitt_SO that
    // points to the owner through zu_Streckenobjekt. A further property needs just a row here.
    Zeile const zeilen[] = {
        {&m_str_hat_Teilabschnitt, sa_Teilabschnitt_SO, "Teilabschnitt_SO", &m_str_zu_Streckenobjekt},
        {&m_str_hat_Strecke, sa_Teilabschnitt_SO, "Teilabschnitt_SO", &m_str_zu_Streckenobjekt},
        {&m_str_entlang_Teilabschnitt, sa_Teilabschnitt_Str, "Teilabschnitt_Str", &m_str_in_Strecke},
        {&m_str_enthaelt_Teilabschnitt, sa_Teilabschnitt_NB, "Teilabschnitt_NB", &m_str_in_Netzbereich},
        {&m_str_enthaelt_Netzbereichskomp, sa_Teilabschnitt_NB, "Teilabschnitt_NB", &m_str_in_Netzbereich},
        {&m_str_war_Teilabschnitt, sa_Teilabschnitt_IdNT, "Teilabschnitt_IdNT", &m_str_altes_Netzteil},
        {&m_str_wurde_zu_Teilabschnitt, sa_Teilabschnitt_IdNT, "Teilabschnitt_IdNT", &m_str_neues_Netzteil},
    };
    Zeile const* zeile = nullptr;
    for (Zeile const& z : zeilen)
        if (lokal == *z.name)
            zeile = &z;
    if (zeile == nullptr)
        throw PropertyNotAvailable(Text(M::kDieEigenschaft) + eigenschaft + Text(M::kFehltInKlasse) +
                                       eigner->GibObjektartname() + Text("."),
                                   at_ObjektAnlegen, mt_fehler, this);
    // From 1.012 on the split section classes are not cached: the class
    // message refuses the section before anything is made.
    Fachobjekt* abschnitt = NeuesTeilobjekt(zeile->art, zeile->klasse, statistik, filter);
    FixMe fixiert(abschnitt);
    Verknuepfe(abschnitt, *zeile->verweis, eigner);
    Datenbestand* bestand = eigner->GibDatenbestand();
    // Index 0 is the start, index 1 the end, matching relationen. The section gets both points
    // before its element is read, and here the section refers to the points, unlike in the reader
    // for a single Strassenpunkt.
    Fachobjekt* punkte[2] = {nullptr, nullptr};
    Text const* relationen[2] = {&m_str_beginnt_bei_SP, &m_str_endet_bei_SP};
    for (int i = 0; i < 2; ++i) {
        punkte[i] = NeuesTeilobjekt(sa_Strassenpunkt_TA, "Strassenpunkt_TA", statistik, filter);
        // An owner outside any dataset is allowed; the points then stay where they were made.
        if (bestand != nullptr)
            bestand->Verschiebe(punkte[i]);
        Verknuepfe(abschnitt, *relationen[i], punkte[i]);
    }
    // Has to come before the query below: the road part is a property of the section and is filled
    // by this reading.
    GmlInitialisiere(abschnitt, kind, bestand, statistik, filter);

    // Both road points lie on the section's road part.
    AnyWert const* ast = nullptr;
    bool gesetzt = false;
    // The two dates span the years 0 to 9999, so that the value is not narrowed to a single day.
    Fachobjekt::E_Eigenschaft(abschnitt, m_str_auf_Abschnitt_oder_Ast, ast, gesetzt, Datum::Gib(0, 0, 0),
                              Datum::Gib(9999, 0, 0));
    // A section without a usable road part is no error: it stays linked with its owner and its two
    // points, which then get no road part. The type test must precede the typed access below.
    if (!gesetzt || ast == nullptr || ast->IstUnbelegt() || ast->GibTyp() != typ_fachobjekt ||
        ast->IstGeordnet())
        return;
    // Of a multi-valued relation only the initial value is used, and both points receive that same
    // target.
    Fachobjekt* ziel = ast->IstMehrwertig() ? ast->GibAnfangswert<Fachobjekt*>() : ast->Gib<Fachobjekt*>();
    if (ziel == nullptr)
        return;
    for (Fachobjekt* punkt : punkte)
        Verknuepfe(punkt, m_str_auf_Abschnitt_oder_Ast, ziel);
}

} // namespace Verdil
