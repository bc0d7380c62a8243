// The XML writer's road-network members: a section of an EXPRESS-modelled
// version before 1.012 is written as the stations and distances of its two
// road points and its reference to the Abschnitt or Ast.

#include "XMLAusgabeKonverter.h"

#include "AlsText.h"
#include "AnyType.h"
#include "Fachobjekt.h"
#include "Genauigkeit.h"
#include "Text.h"
#include "XMLAdapter.h"
#include "writer/XMLAusgabeLauf.h"
#include "writer/XMLAusgabemeldungen.h"
#include "xml/XmlTag.h"

namespace Verdil {

namespace M = XMLAusgabemeldung;

namespace {

// The single real number of a property (element type double, no aggregation).
bool Reell(Fachobjekt* objekt, char const* name, double& zahl)
{
    Text const n(name);
    if (!objekt->HatEigenschaft(n))
        return false;
    AnyWert const* wert = objekt->GibInhalt(n);
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_double || wert->IstMehrwertig())
        return false;
    zahl = wert->Gib<double>();
    return true;
}

// The object of a single reference; false when the value is none, a list or
// holds not exactly one object.
bool Einzeln(AnyWert const* wert, PasIdentifizierer& ziel)
{
    std::vector<PasIdentifizierer> ziele;
    if (!XMLAusgabeKonverter::Lauf::Ziele(wert, ziele) || ziele.size() != 1)
        return false;
    ziel = ziele.front();
    return true;
}

} // namespace

void XMLAusgabeKonverter::Lauf::putTA(Fachobjekt* objekt, Tag* parent)
{
    auto zahl = [](double x) {
        return AlsText(x, 0, static_cast<unsigned>(g_nNachkommastellen), true, true).AlsString();
    };
    for (char const* ende : {"beginnt", "endet"}) {
        std::string const relation = std::string(ende) + "_bei_SP";
        std::string const station = P + ende + "_bei_Station";
        Text const rel(relation);
        PasIdentifizierer punkt;
        if (!Einzeln(objekt->HatEigenschaft(rel) ? objekt->GibInhalt(rel) : nullptr, punkt)) {
            w.Fehler(Text(M::kSpFehlt) + rel, objekt, mt_fehler, M::kSchluesselExport);
            parent->adoptChild(new Tag(station));
            continue;
        }
        Fachobjekt* sp = punkt;
        if (sp == nullptr || !Fachobjekt::PruefeTyp(sp, XMLAdapter::m_str_Strassenpunkt)) {
            w.Fehler(Text(M::kSpKlasse) + rel, objekt, mt_fehler, M::kSchluesselExport);
            parent->adoptChild(new Tag(station));
            continue;
        }
        double x = 0;
        if (Reell(sp, "Station", x)) {
            parent->adoptChild(new Tag(station, zahl(x)));
        } else {
            w.Fehler(Text(M::kStationFehlt) + rel, objekt, mt_fehler, M::kSchluesselExport);
            parent->adoptChild(new Tag(station));
        }
        for (char const* abstand : {"Abstand_zur_Bestandsachse", "Abstand_zur_Fahrbahnoberkante"})
            if (Reell(sp, abstand, x))
                parent->adoptChild(new Tag(P + ende + "_mit_" + abstand, zahl(x)));
    }
    Text const aoa("auf_Abschnitt_oder_Ast");
    AnyWert const* wert = nullptr;
    bool gesetzt = false;
    if (objekt->HatEigenschaft(aoa))
        Fachobjekt::E_Eigenschaft(objekt, aoa, wert, gesetzt, w.m_datVon, w.m_datBis);
    PasIdentifizierer ziel;
    if (gesetzt && Einzeln(wert, ziel)) {
        putXMLRef(ziel, aoa, parent, nullptr);
    } else {
        w.Fehler(Text(M::kAoAFehlt), objekt, mt_fehler, M::kSchluesselExport);
        parent->adoptChild(new Tag(P + aoa.AlsString()));
    }
}

} // namespace Verdil
