// Property access under the names a document uses: prefixes, derived names,
// GML and XLink names, and the newer network names on the older model.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Menge.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "reader/Stationsnamen.h"
#include "Textwerkzeuge.h"

#include <climits>
#include <memory>
#include <string>

namespace Verdil {

namespace {

bool IstStationsname(Text const& lokal)
{
    return Punkteigenschaft(lokal) != nullptr;
}

Datum Heute()
{
    Objekthalter<Datum> heute(Datum::Heute());
    return *heute;
}

// The key of a key-table entry valid today.
Text KennungHeute(Fachobjekt const* objekt)
{
    return objekt->KennungErfragen(Heute(), 0);
}

// The members whose type is exactly the named class.
Menge<PasIdentifizierer> Nur(Menge<PasIdentifizierer> const& mitglieder, Text const& klasse)
{
    // Members are compared by class name, so an object of a derived class is left out, and empty
    // references are skipped.
    Menge<PasIdentifizierer> auswahl;
    for (auto it = mitglieder.begin(); it != mitglieder.end(); ++it) {
        Fachobjekt* f = *it;
        if (f != nullptr && f->GibObjektart()->GibName() == klasse)
            auswahl.insert(*it);
    }
    return auswahl;
}

} // namespace

bool XMLAdapter::KenntEigenschaft(Fachobjekt const* objekt, Text const& name)
{
    unsigned int index = 0;
    // Answers null for an unknown name, which makes it the test to run before GibInhalt or
    // Eigenschaft::Gib. The index is required by the call and not used.
    return objekt->GibObjektart()->FindeEigenschaft(name, index) != nullptr;
}

bool XMLAdapter::Mitglieder(AnyWert const* wert, Menge<PasIdentifizierer>& mitglieder)
{
    // False means the value is no unordered relation at all. True with nothing filled in means a
    // relation without members, so callers have to look at the set as well.
    if (wert == nullptr || wert->GibTyp() != typ_fachobjekt || wert->IstGeordnet())
        return false;
    Menge<PasIdentifizierer> const* menge = nullptr;
    Fachobjekt* einzeln = nullptr;
    Fachobjekt::GibMenge(wert, menge, einzeln);
    if (menge != nullptr)
        mitglieder = *menge;
    else if (einzeln != nullptr)
        mitglieder.insert(PasIdentifizierer(einzeln));
    return true;
}

// ------------------------------------------------------------------ writing

void XMLAdapter::S_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert)
{
    Schreibe(sw_setzen, objekt, name, wert);
}

void XMLAdapter::H_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert)
{
    Schreibe(sw_hinzufuegen, objekt, name, wert);
}

void XMLAdapter::L_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert)
{
    Schreibe(sw_loeschen, objekt, name, wert);
}

void XMLAdapter::Schreibe(Schreibart art, Fachobjekt* objekt, Text const& name, AnyType& wert)
{
    // The lambda holds the kind of writing and the value, so the rest of the method only decides
    // which object is written and under which property name.
    auto wende = [&](Fachobjekt* ziel, Text const& eigenschaft) {
        switch (art) {
        case sw_setzen:
            ziel->Setze(eigenschaft, &wert);
            break;
        case sw_hinzufuegen:
            ziel->FuegeHinzu(eigenschaft, &wert);
            break;
        case sw_loeschen:
            ziel->Loesche(eigenschaft, &wert);
            break;
        }
    };
    // Only setting reaches the object id. Adding or deleting under an id name goes on to the
    // prefix rules below. The value has to hold a Text here.
    if (art == sw_setzen && IstKennungsname(name)) {
        objekt->ObjektIdSetzen(wert.Gib<Text>());
        return;
    }
    Text lokal = name;
    // Split takes the prefix off lokal and returns it, so from here on lokal is the bare name.
    XmlNamespace const ns = NamespaceZuPrefix(Split(lokal));
    if (ns == ns_gml) {
        auto gml = m_GeometrieEigenschaften.find(lokal.AlsString());
        // A gml name without an entry in the table is dropped silently; this includes the gml name
        // itself unless the table lists it.
        if (gml != m_GeometrieEigenschaften.end())
            wende(objekt, gml->second);
        return;
    }
    if (ns != ns_viakat)
        return;
    // Below 1.012 the relation names move to the older model's; a section and
    // a Strecke_SO take some names their own way.
    if (VorNeuenNetzklassen() && !AlteNetzrelation(objekt->GibObjektart(), lokal)) {
        // Reached only below 1.012 and only if AlteNetzrelation left the name alone. A name it has
        // changed, such as hat_Teilabschnitt on a Streckenobjekt, goes straight to the last line
        // as hat_Strecke.
        if (IstSonderart(objekt, sa_Teilabschnitt)) {
            if (lokal == m_str_auf_Abschnitt_oder_Ast) {
                wende(objekt, lokal);
                return;
            }
            // The older model keeps the section's stations at its road points;
            // the section itself takes only added values.
            if (art != sw_hinzufuegen) {
                // Setting beginnt_bei_Station on a section writes Station at the road point held
                // in beginnt_bei_SP. If the section has no such relation or it is empty, the value
                // is dropped.
                Fachobjekt* punkt = nullptr;
                Text eigenschaft;
                if (Stationspunkt(objekt, lokal, punkt, eigenschaft))
                    wende(punkt, eigenschaft);
                return;
            }
        } else if (IstSonderart(objekt, sa_Strecke_SO) && lokal == m_str_zu_Streckenobjekt) {
            // The older model has no use for this back reference from the Strecke_SO, and reading
            // and comparing pass over it in the same way.
            return;
        }
    }
    // The general case, also for a section that gets an added value: the name is translated if the
    // topology table knows it and otherwise used as it stands.
    wende(objekt, Topologiename(lokal));
}

bool XMLAdapter::AlteNetzrelation(Objektart const* art, Text& lokal) const
{
    // True means that lokal was replaced; on false it is untouched. Callers test the version first
    // where the change is wanted only below 1.012, so the order of the operands in their
    // conditions matters.
    if (IstSonderart(art, sa_Streckenobjekt) && lokal == m_str_hat_Teilabschnitt) {
        lokal = m_str_hat_Strecke;
        return true;
    }
    if (IstSonderart(art, sa_Netzbereich) &&
        (lokal == m_str_enthaelt_Netzbereich || lokal == m_str_enthaelt_Strecke ||
         lokal == m_str_enthaelt_Teilabschnitt)) {
        // The older model keeps every component of an area in one relation.
        lokal = m_str_enthaelt_Netzbereichskomp;
        return true;
    }
    return false;
}

bool XMLAdapter::IstKennungsname(Text const& name) const
{
    // The id attributes are compared with their prefix. The size test keeps an empty name from
    // matching an attribute name that has not been filled yet.
    return (name.size() != 0 && (name == m_strGmlIdAttribut || name == m_strGml32IdAttribut)) || name == m_str_fid ||
           name == m_str_kid;
}

Text XMLAdapter::Topologiename(Text const& lokal) const
{
    // Asked for every value written: a narrow name is looked up as it
    // stands, without a copy, unless a zero would end its copy early.
    if (lokal.TextTyp() == Text::eString) {
        std::string const& schmal = *lokal;
        // With an embedded zero the key would differ from the one AlsString yields, so such a name
        // takes the slower way below.
        if (schmal.find('\0') == std::string::npos) {
            auto topologie = m_TopologieEigenschaften.find(schmal);
            return topologie != m_TopologieEigenschaften.end() ? topologie->second : lokal;
        }
    }
    auto topologie = m_TopologieEigenschaften.find(lokal.AlsString());
    return topologie != m_TopologieEigenschaften.end() ? topologie->second : lokal;
}

bool XMLAdapter::Stationspunkt(Fachobjekt* abschnitt, Text const& lokal, Fachobjekt*& punkt, Text& eigenschaft) const
{
    punkt = nullptr;
    Text bezug;
    // The beginning of the name picks the road point: beginnt_mit_Abstand_zur_Bestandsachse leads
    // to beginnt_bei_SP, and the names starting with the end prefix to endet_bei_SP. Other names
    // have no road point.
    if (lokal.starts_with(m_str_beginnt_))
        bezug = m_str_beginnt_bei_SP;
    else if (lokal.starts_with(m_str_endet_))
        bezug = m_str_endet_bei_SP;
    else
        return false;
    if (!KenntEigenschaft(abschnitt, bezug))
        return false;
    AnyWert const* wert = abschnitt->GibInhalt(bezug);
    // A single unordered relation with at least one value is required, because the first value is
    // taken without further checks below.
    if (wert == nullptr || wert->GibTyp() != typ_fachobjekt || wert->IstGeordnet() || wert->size() == 0)
        return false;
    punkt = wert->GibAnfangswert<Fachobjekt*>();
    // A name that merely starts like a station name still returns true but leaves eigenschaft as
    // it was. Readers therefore test it for being empty before they use the point.
    Text const* name = Punkteigenschaft(lokal);
    if (name != nullptr)
        eigenschaft = *name;
    return true;
}

// ------------------------------------------------------------------ reading

Text XMLAdapter::AbgeleiteterText(Fachobjekt* objekt, Text const& name, bool& abgeleitet) const
{
    // Tells whether the name is handled here, not whether there is a value. An empty text with
    // abgeleitet true means that the object has no such value, and the caller must not look
    // further.
    abgeleitet = true;
    Objektart const* art = objekt->GibObjektart();
    bool const schluessel = art->IstSchluesseltabelle();
    // IstKennungsname accepts kid as well, hence the exclusion. The two kinds of id exclude each
    // other: entries of key tables have only a kid, other objects only an object id.
    if (name != m_str_kid && IstKennungsname(name))
        return schluessel ? Text() : objekt->ObjektIdErfragen();
    if (name == m_str_kid)
        return schluessel ? objekt->KlassennamenErfragen(false) + Text(".") + KennungHeute(objekt) : Text();
    if (name == m_str_Kennung)
        return schluessel ? KennungHeute(objekt) : Text();
    if (name == m_str_Objektklasse) {
        // A Strecke_SO is reported as Strecke, the name without the older suffix; other objects
        // report their own class name.
        if (!art->IstSymbol())
            return art->GibName() == m_str_Strecke_SO ? m_str_Strecke : objekt->KlassennamenErfragen(false);
        // A symbol stands for an object of another class, so its class is read from its key. A key
        // that is missing, not a text or has several values gives an empty answer.
        AnyWert const* kennung = KenntEigenschaft(objekt, m_str_Kennung) ? objekt->GibInhalt(m_str_Kennung) : nullptr;
        if (kennung == nullptr || kennung->GibTyp() != typ_string || kennung->IstMehrwertig())
            return Text();
        Text text = kennung->Gib<Text>();
        Split(text);
        // With the prefix removed, Fahrbahn.12 has its point at position 8 and gives Fahrbahn. A
        // key without a point names no class.
        uint32_t const punkt = text.find(".");
        return punkt == Text::npos ? Text() : text.substr(0, punkt);
    }
    abgeleitet = false;
    return Text();
}

void XMLAdapter::E_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert, bool& gefunden,
                               Datum const& von, Datum const& bis) const
{
    gefunden = false;
    bool abgeleitet = false;
    Text const text = AbgeleiteterText(objekt, name, abgeleitet);
    if (abgeleitet) {
        // An empty text leaves wert as the caller passed it; only gefunden tells that there is
        // nothing to read.
        if (text.size() != 0) {
            wert.Setze<Text>(text);
            gefunden = true;
        }
        return;
    }
    wert.Loesche();
    Text lokal = name;
    XmlNamespace const ns = NamespaceZuPrefix(Split(lokal));
    if (ns == ns_gml) {
        // Has to precede the table lookup, because the gml name delivers today's key and not a
        // geometry property.
        if (lokal == m_str_name) {
            Text const kennung = KennungHeute(objekt);
            if (kennung.size() != 0) {
                wert.Setze<Text>(kennung);
                gefunden = true;
            }
            return;
        }
        // The recursion reads the model's property name for the same period and so passes through
        // all the rules again; the mapped name decides the result.
        auto gml = m_GeometrieEigenschaften.find(lokal.AlsString());
        if (gml != m_GeometrieEigenschaften.end())
            E_Eigenschaft(objekt, gml->second, wert, gefunden, von, bis);
        return;
    }
    if (ns == ns_xlink) {
        if (lokal == m_str_href) {
            Text const urn = UrnErfragen(objekt);
            if (urn.size() != 0) {
                wert.Setze<Text>(urn);
                gefunden = true;
            }
        }
        return;
    }
    if (ns != ns_viakat)
        return;
    bool const alt = VorNeuenNetzklassen();
    if (alt && !KenntEigenschaft(objekt, lokal)) {
        // The older model knows the name only as the object itself.
        wert.Setze<Fachobjekt*>(objekt);
        gefunden = true;
        return;
    }
    if (IstSonderart(objekt, sa_Streckenobjekt) && (lokal == m_str_hat_Strecke || lokal == m_str_hat_Teilabschnitt)) {
        // Both names are served from the one relation hat_Strecke, and the class of the members
        // divides them. With two Strecke and one Teilabschnitt in it, hat_Strecke yields two
        // members and hat_Teilabschnitt one. Below 1.012 the classes with the suffix _SO are
        // looked for instead.
        Menge<PasIdentifizierer> mitglieder;
        if (!KenntEigenschaft(objekt, m_str_hat_Strecke) || !Mitglieder(objekt->GibInhalt(m_str_hat_Strecke), mitglieder))
            return;
        Text const& klasse = lokal == m_str_hat_Strecke ? (alt ? m_str_Strecke_SO : m_str_Strecke)
                                                        : (alt ? m_str_Teilabschnitt_SO : m_str_Teilabschnitt);
        Menge<PasIdentifizierer> const auswahl = Nur(mitglieder, klasse);
        wert.Setze(auswahl);
        // A relation without members of the wanted class counts as not found, even though wert
        // then holds an empty set.
        gefunden = auswahl.size() != 0;
        return;
    }
    if (IstSonderart(objekt, sa_Netzbereich) &&
        (lokal == m_str_enthaelt_Netzbereich || lokal == m_str_enthaelt_Strecke ||
         lokal == m_str_enthaelt_Teilabschnitt)) {
        AnyWert const* komponenten = nullptr;
        bool da = false;
        // The components are read for the requested period and then divided by class, as for the
        // Streckenobjekt above. Of the three classes only the section has an older name,
        // Teilabschnitt_NB.
        Fachobjekt::E_Eigenschaft(objekt, m_str_enthaelt_Netzbereichskomp, komponenten, da, von, bis);
        Menge<PasIdentifizierer> mitglieder;
        if (!da || !Mitglieder(komponenten, mitglieder))
            return;
        Text const& klasse = lokal == m_str_enthaelt_Netzbereich ? m_str_Netzbereich
                             : lokal == m_str_enthaelt_Strecke   ? m_str_Strecke
                             : alt                               ? m_str_Teilabschnitt_NB
                                                                 : m_str_Teilabschnitt;
        Menge<PasIdentifizierer> const auswahl = Nur(mitglieder, klasse);
        wert.Setze(auswahl);
        gefunden = auswahl.size() != 0;
        return;
    }
    // From 1.012 on a section has properties of its own beside the station
    // names; only these two kinds are read the special way there, every other
    // name as usual.
    if (IstSonderart(objekt, sa_Teilabschnitt) &&
        (alt || lokal == m_str_auf_Abschnitt_oder_Ast || (IstStationsname(lokal) && !KenntEigenschaft(objekt, lokal)))) {
        if (lokal == m_str_auf_Abschnitt_oder_Ast) {
            AnyWert const* bezug = nullptr;
            Fachobjekt::E_Eigenschaft(objekt, lokal, bezug, gefunden, von, bis);
            // Testing gefunden first keeps bezug from being used when nothing was read. A value of
            // another type, or an ordered one, counts as not found.
            gefunden = gefunden && bezug->GibTyp() == typ_fachobjekt && !bezug->IstGeordnet();
            if (gefunden)
                wert = *bezug;
            return;
        }
        Fachobjekt* punkt = nullptr;
        Text eigenschaft;
        gefunden = Stationspunkt(objekt, lokal, punkt, eigenschaft);
        if (!gefunden || punkt == nullptr)
            return;
        // Catches names that only start like a station name, and road points whose type lacks the
        // property, before GibInhalt is asked for it.
        if (eigenschaft.size() == 0 || !KenntEigenschaft(punkt, eigenschaft)) {
            gefunden = false;
            return;
        }
        AnyWert const* station = punkt->GibInhalt(eigenschaft);
        // Only a single floating-point number counts as a station. The value is copied in either
        // case, so callers should go by gefunden.
        gefunden = station->GibTyp() == typ_double && !station->IstMehrwertig();
        wert = *station;
        return;
    }
    if (IstSonderart(objekt, sa_Strecke_SO) && lokal == m_str_zu_Streckenobjekt)
        return;
    AnyWert const* gelesen = nullptr;
    Fachobjekt::E_Eigenschaft(objekt, Topologiename(lokal), gelesen, gefunden, von, bis);
    // A read without a value must not leave an older content in wert, hence the explicit clearing.
    if (gelesen != nullptr)
        wert = *gelesen;
    else
        wert.Loesche();
}

void XMLAdapter::P_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert, bool& ergebnis,
                               Datum const& von, Datum const& bis) const
{
    ergebnis = false;
    auto vergleiche = [&](Text const& text) {
        // An empty text stands for "no value" and never matches, not even an empty wert; ergebnis
        // stays false.
        if (text.size() == 0)
            return;
        AnyType soll;
        soll.Setze<Text>(text);
        ergebnis = wert == soll;
    };
    bool abgeleitet = false;
    // Takes the same derived texts as E_Eigenschaft, so a value read under such a name compares
    // equal while the object stays unchanged.
    Text const text = AbgeleiteterText(objekt, name, abgeleitet);
    if (abgeleitet) {
        vergleiche(text);
        return;
    }
    Text lokal = name;
    XmlNamespace const ns = NamespaceZuPrefix(Split(lokal));
    if (ns == ns_gml) {
        if (lokal == m_str_name) {
            vergleiche(KennungHeute(objekt));
            return;
        }
        auto gml = m_GeometrieEigenschaften.find(lokal.AlsString());
        // Compares directly under the model's property name, without the detour through the rules
        // for viakat names that reading takes.
        if (gml != m_GeometrieEigenschaften.end())
            Fachobjekt::P_Eigenschaft(objekt, gml->second, &wert, ergebnis, von, bis);
        return;
    }
    if (ns == ns_xlink) {
        if (lokal == m_str_href)
            vergleiche(UrnErfragen(objekt));
        return;
    }
    if (ns != ns_viakat)
        return;
    Fachobjekt* ziel = objekt;
    if (VorNeuenNetzklassen() && !AlteNetzrelation(objekt->GibObjektart(), lokal)) {
        if (IstSonderart(objekt, sa_Teilabschnitt)) {
            if (lokal != m_str_auf_Abschnitt_oder_Ast) {
                Text eigenschaft;
                // The comparison moves to the road point: beginnt_bei_Station on a section is
                // checked as Station at the point in beginnt_bei_SP. Without a point or a mapped
                // property the answer stays false.
                if (!Stationspunkt(objekt, lokal, ziel, eigenschaft) || ziel == nullptr || eigenschaft.size() == 0)
                    return;
                lokal = eigenschaft;
            }
            Fachobjekt::P_Eigenschaft(ziel, lokal, &wert, ergebnis, von, bis);
            return;
        } else if (IstSonderart(objekt, sa_Strecke_SO) && lokal == m_str_zu_Streckenobjekt) {
            return;
        }
    }
    // ziel is still the object itself here; the branch that replaces it by a road point has its
    // own call and returns.
    Fachobjekt::P_Eigenschaft(ziel, Topologiename(lokal), &wert, ergebnis, von, bis);
}

// ------------------------------------------------------------------ key tables

void XMLAdapter::S_Kennung(Fachobjekt* objekt, Text const& kennung)
{
    // Only entries of key tables have a key to set; other objects and null are ignored without a
    // message.
    if (objekt == nullptr || !objekt->GibObjektart()->IstSchluesseltabelle())
        return;
    Objektart const* art = objekt->GibObjektart();
    Text const name = art->GibKennungsname();
    if (name.size() == 0 || !KenntEigenschaft(objekt, name))
        return;
    // Safe to call only after the check above, because Eigenschaft::Gib throws for a name the type
    // does not have.
    Eigenschaft const* schluessel = Eigenschaft::Gib(name, art);
    AnyType wert;
    if (schluessel->GibTyp() == typ_integer) {
        // atoi's reading, held at the int's limits instead of overflowing.
        long const zahl = _atoNum<long>(kennung.c_str());
        // The limits matter only where long is wider than int: there 3000000000 is stored as
        // 2147483647 instead of wrapping to a negative key.
        wert.Setze<int>(zahl > INT_MAX ? INT_MAX : zahl < INT_MIN ? INT_MIN : static_cast<int>(zahl));
    } else if (schluessel->GibTyp() == typ_string) {
        wert.Setze<Text>(kennung);
    } else {
        // A key property that is neither an integer nor a text is left unset.
        return;
    }
    objekt->Setze(name, &wert);
}

void XMLAdapter::S_Langtext(Fachobjekt* objekt, Text const& text)
{
    if (objekt == nullptr || !objekt->GibObjektart()->IstSchluesseltabelle())
        return;
    Text const name = LangtextPropZuKeytable(objekt);
    // The name may be the fallback of LangtextPropZuKeytable, which the type need not have. The
    // existence test therefore comes first and the short-circuit keeps Eigenschaft::Gib from
    // throwing. A long text is written only to a text property.
    if (!KenntEigenschaft(objekt, name) || Eigenschaft::Gib(name, objekt->GibObjektart())->GibTyp() != typ_string)
        return;
    AnyType wert;
    wert.Setze<Text>(text);
    objekt->Setze(name, &wert);
}

} // namespace Verdil
