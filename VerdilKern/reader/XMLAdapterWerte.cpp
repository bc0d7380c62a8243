// Property values from the property elements of a member: the lookup of the
// property and the conversion of every plain element type.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "EingabeKonverter.h"
#include "Fachobjekt.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Textwerkzeuge.h"
#include "Zeichenketten.h"
#include "reader/Adaptermeldungen.h"
#include "xml/DOMNode.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

constexpr eEinheitTyp kUhrzeit = static_cast<eEinheitTyp>(137);

// C's atoi without its undefined overflow: held at the int's limits.
int Ganzzahl(Text const& text)
{
    long const zahl = _atoNum<long>(text.c_str());
    return zahl > INT_MAX ? INT_MAX : zahl < INT_MIN ? INT_MIN : static_cast<int>(zahl);
}

// The lookups of FindeEigenschaft, per thread: the fill pass asks the same
// few names of the same few types for every member. A lookup depends on the
// object's type, the name and the adapter's state of names (its
// m_nNamensstand), and a key table also on whether the element is empty.
// Only lookups that succeed are kept: a name a type lacks is looked up and
// reported every time.
struct Fundschluessel {
    Objektart const* art;
    bool leer;
    std::string name;
};
struct Fundsonde {
    Objektart const* art;
    bool leer;
    std::string_view name;
};
struct Fundvergleich {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(A const& a, B const& b) const
    {
        auto const pa = reinterpret_cast<std::uintptr_t>(a.art);
        auto const pb = reinterpret_cast<std::uintptr_t>(b.art);
        if (pa != pb)
            return pa < pb;
        if (a.leer != b.leer)
            return a.leer < b.leer;
        return std::string_view(a.name) < std::string_view(b.name);
    }
};
template <class Fund>
struct Fundspeicher {
    std::uint64_t stand = 0;
    std::map<Fundschluessel, Fund, Fundvergleich> funde;
};
// A document with ever new names does not grow the memory without bound.
constexpr std::size_t kFundgrenze = 4096;

// The entries whose properties an empty element may leave out.
bool FragtNachLeere(Objektart const* art)
{
    return art->IstSchluesseltabelle() || art->IstAufzaehlung();
}

} // namespace

Text XMLAdapter::Inhalt(XercesXML::DOMNode const& element)
{
    return Text(basic_to_file_encoding(element.getContentText(), true));
}

XMLAdapter::Eigenschaftsfund XMLAdapter::FindeEigenschaft(Fachobjekt* objekt, Text const& name, bool leer)
{
    Objektart const* klasse = objekt->GibObjektart();
    if (name.TextTyp() != Text::eString)
        return FindeEigenschaftNeu(objekt, name, leer);
    // Only a key table or an enumeration asks whether the element is empty.
    bool const schluessel = leer && FragtNachLeere(klasse);
    // Only a pointer in the thread's block: the kernel's static thread
    // storage is kept small, as it is opened late (dlopen).
    thread_local std::unique_ptr<Fundspeicher<Eigenschaftsfund>> t_pFunde;
    if (t_pFunde == nullptr)
        t_pFunde = std::make_unique<Fundspeicher<Eigenschaftsfund>>();
    Fundspeicher<Eigenschaftsfund>& speicher = *t_pFunde;
    if (speicher.stand != m_nNamensstand || speicher.funde.size() >= kFundgrenze) {
        speicher.funde.clear();
        speicher.stand = m_nNamensstand;
    }
    std::string const& n = *name;
    auto gefunden = speicher.funde.find(Fundsonde{klasse, schluessel, n});
    if (gefunden != speicher.funde.end())
        return gefunden->second;
    Eigenschaftsfund f = FindeEigenschaftNeu(objekt, name, leer);
    speicher.funde.emplace(Fundschluessel{klasse, schluessel, n}, f);
    return f;
}

XMLAdapter::Eigenschaftsfund XMLAdapter::FindeEigenschaftNeu(Fachobjekt* objekt, Text const& name, bool leer)
{
    Eigenschaftsfund f;
    f.typ = typ_leer;
    Text& lokal = f.lokal;
    lokal = name;
    Text praefix = Split(lokal);
    Text& arbeitsname = f.arbeitsname;
    Eigenschaft const*& eigenschaft = f.eigenschaft;
    eTyp& typ = f.typ;
    Objektart const*& ziel = f.ziel;
    Objektart const* klasse = objekt->GibObjektart();

    // A key table's "Langtext" element lands in the table's own long-text property.
    auto langtext = [&]() {
        Text const echt = LangtextPropZuKeytable(objekt);
        arbeitsname = praefix.size() != 0 ? praefix + Text(":") + echt : echt;
        lokal = arbeitsname;
        Split(lokal);
        eigenschaft = Eigenschaft::Gib(lokal, klasse);
    };
    if (klasse->IstSchluesseltabelle()) {
        if (!leer && (lokal == klasse->GibLangtextname() || lokal == klasse->GibKennungsname())) {
            eigenschaft = Eigenschaft::Gib(lokal, klasse);
        } else if (lokal == m_str_Langtext) {
            langtext();
        } else if (lokal == m_str_Kennung) {
            eigenschaft = Eigenschaft::Gib(lokal, klasse);
        } else if (lokal != klasse->GibName()) {
            E_Eigenschaftsinfo(klasse, name, praefix, lokal, eigenschaft);
        } else {
            typ = typ_fachobjekt;
            ziel = klasse;
        }
    } else if (klasse->IstAufzaehlung()) {
        if (lokal == m_str_Langtext) {
            langtext();
        } else if (lokal == m_str_Kennung) {
            // An entry of an older version names itself by its long text and
            // leaves its key element empty; a key it carries is its own.
            if (leer || !KenntEigenschaft(objekt, lokal)) {
                f.uebergehen = true;
                return f;
            }
            eigenschaft = Eigenschaft::Gib(lokal, klasse);
        } else {
            typ = typ_fachobjekt;
            ziel = klasse;
        }
    } else {
        E_Eigenschaftsinfo(klasse, name, praefix, lokal, eigenschaft);
    }
    if (eigenschaft != nullptr) {
        typ = eigenschaft->GibTyp();
        ziel = eigenschaft->GibFachdatentyp();
    }
    if (typ == typ_leer)
        throw PropertyNotAvailable(M::kDieEigenschaft + (arbeitsname.size() != 0 ? arbeitsname : name) +
                                       M::kFehltInKlasse + objekt->KlassennamenErfragen(false) +
                                       M::kPunktEnde,
                                   at_FehlerInit, mt_fehler, objekt);
    return f;
}

void XMLAdapter::EigenschaftswertHinzufuegen(Fachobjekt* objekt, Text const& name,
                                             XercesXML::DOMNode const& element, Statistik* statistik,
                                             Objektartfilter const* filter)
{
    bool const leer = FragtNachLeere(objekt->GibObjektart()) && Inhalt(element).size() == 0;
    EigenschaftswertLesen(objekt, name, element, FindeEigenschaft(objekt, name, leer), statistik, filter);
}

bool XMLAdapter::IstSchluesselziel(Objektart const* ziel)
{
    return ziel != nullptr && (ziel->IstSchluesseltabelle() || ziel->IstAufzaehlung());
}

void XMLAdapter::EigenschaftswertLesen(Fachobjekt* objekt, Text const& name, XercesXML::DOMNode const& element,
                                       Eigenschaftsfund const& f, Statistik* statistik, Objektartfilter const* filter)
{
    if (f.uebergehen)
        return;
    if (f.typ == typ_fachobjekt) {
        Eigenschaftselement const e{objekt, name, element, statistik, filter, f.eigenschaft, f.ziel, f.lokal};
        if (IstSchluesselziel(f.ziel))
            SchluesselverweisLesen(e);
        else
            VerweisLesen(e);
        return;
    }
    if (f.typ == typ_geometrie) {
        GeometrieLesen(
            Eigenschaftselement{objekt, name, element, statistik, filter, f.eigenschaft, f.ziel, f.lokal});
        return;
    }
    EinfachenWertSetzen(objekt, name, f, element.getContentText());
}

bool XMLAdapter::EigenschaftswertAusText(Fachobjekt* objekt, Text const& name, std::string const& inhalt,
                                         Eigenschaftsfund& f)
{
    bool const leer =
        FragtNachLeere(objekt->GibObjektart()) && Text(basic_to_file_encoding(inhalt, true)).size() == 0;
    f = FindeEigenschaft(objekt, name, leer);
    if (f.uebergehen)
        return true;
    // References and geometry read their element.
    if (f.typ == typ_fachobjekt || f.typ == typ_geometrie)
        return false;
    EinfachenWertSetzen(objekt, name, f, inhalt);
    return true;
}

void XMLAdapter::EinfachenWertSetzen(Fachobjekt* objekt, Text const& name, Eigenschaftsfund const& f,
                                     std::string const& inhalt)
{
    eTyp const typ = f.typ;
    Eigenschaft const* eigenschaft = f.eigenschaft;
    Text const& arbeitsname = f.arbeitsname;
    if (typ != typ_integer && typ != typ_longinteger && typ != typ_double && typ != typ_float &&
        typ != typ_boolean && typ != typ_datum && typ != typ_string && typ != typ_binaerdaten)
        return; // coordinates and the geometry subtypes carry nothing here

    Text text = typ == typ_string ? Text(basic_to_file_encoding(inhalt, true)) : Text(inhalt);
    // The property's input converter turns the document's form into the stored one.
    if (Eigenschaft::Wertformat const* format = eigenschaft->GibWertformat()) {
        bool passt = true;
        text = format->Lies(text.c_str(), passt);
        if (!passt && !eigenschaft->IstOptional())
            objekt->Fehlermeldung(M::kXMLInputConv, name.c_str(), "", "");
    }
    // "-0" is the writer's placeholder for a missing number of a mandatory
    // property (the comment before it says so); it stands for no value.
    if ((typ == typ_integer || typ == typ_double || typ == typ_float) && text.trim(' ') == Text("-0"))
        return;
    bool const mehrwertig = eigenschaft->GibAggregation() != agg_ohne;
    AnyType wert;
    auto setzeOderFuegeHinzu = [&]() {
        if (mehrwertig)
            H_Eigenschaft(objekt, name, wert);
        else
            S_Eigenschaft(objekt, name, wert);
    };
    switch (typ) {
    case typ_integer:
        wert.Setze<int>(Ganzzahl(text));
        setzeOderFuegeHinzu();
        break;
    case typ_longinteger:
        wert.Setze<unsigned long long>(_atoNum<unsigned long long>(text.c_str()));
        setzeOderFuegeHinzu();
        break;
    case typ_double:
        wert.Setze<double>(_atof(text.c_str()));
        setzeOderFuegeHinzu();
        break;
    case typ_float: {
        // Read as the double is, so that INF, -INF and NaN come back as the
        // writer wrote them; a finite value beyond a float's range saturates.
        double const breit = _atof(text.c_str());
        float const grenze = std::numeric_limits<float>::max();
        wert.Setze<float>(std::isfinite(breit) && std::fabs(breit) > grenze ? (breit > 0 ? grenze : -grenze)
                                                                            : static_cast<float>(breit));
        setzeOderFuegeHinzu();
        break;
    }
    case typ_boolean:
        // The writer writes "1"; "true" is the other spelling of the schema's
        // boolean and must not turn into false.
        {
            Text const blank = text.trim(' ');
            wert.Setze<bool>(blank == Text("1") || blank == Text("true"));
        }
        setzeOderFuegeHinzu();
        break;
    case typ_datum: {
        Datum tag = eigenschaft->GibEinheit() == kUhrzeit ? Datum(text) : Datum::Gib(text);
        // A date written without a time of day has none.
        if (eigenschaft->GibEinheit() != kUhrzeit && text.find("T") == Text::npos)
            tag.m_Wert.m_nZeit = Datum::kOhneZeit;
        wert.Setze<Datum>(tag);
        setzeOderFuegeHinzu();
        break;
    }
    case typ_string:
        wert.Setze<Text>(text);
        if (mehrwertig)
            H_Eigenschaft(objekt, name, wert);
        else
            S_Eigenschaft(objekt, arbeitsname.size() != 0 ? arbeitsname : name, wert);
        break;
    case typ_binaerdaten: {
        Text bytes;
        Text fehler;
        // The writer encloses the digits in double quotes, as the CTE form does;
        // a text without them reads as well.
        char const* ziffern = text.c_str();
        unsigned anzahl = text.size();
        if (anzahl >= 2 && ziffern[0] == '"' && ziffern[anzahl - 1] == '"') {
            ++ziffern;
            anzahl -= 2;
        }
        if (!EingabeKonverter::Dekodiere(name, ziffern, anzahl, bytes, fehler)) {
            objekt->Fehlermeldung(M::kXMLInputConv, name.c_str(), "", "");
            setzeOderFuegeHinzu();
            break;
        }
        // The record takes its own share of the value; the reader's share goes
        // once the value is stored, or refused.
        Binaerdaten* binaer =
            Binaerdaten::Erzeuge(reinterpret_cast<unsigned char const*>(bytes.c_str()), bytes.size());
        ObjektFreigabe freigabe(binaer);
        wert.Setze<Binaerdaten*>(binaer);
        setzeOderFuegeHinzu();
        break;
    }
    default:
        break;
    }
}

} // namespace Verdil
