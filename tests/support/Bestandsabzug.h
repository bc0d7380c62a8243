#pragma once
// A dataset as sorted text lines, so that two datasets compare value by value.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace VerdilTest {

// The object identifier, the default name of an object in a dataset's lines.
inline std::string Objektkennung(Verdil::Fachobjekt const* o) { return o->GibObjektId().AlsString(); }

// Every object as "TYPE id name=value ...", objects and references to them
// named by kennung; implicit and empty values left out; sorted. Without the identifier
// when the objects get new ones on the way ("TYPE name=value ...").
inline std::vector<std::string> Bestandsabzug(Verdil::Datenbestand const* b,
                                              std::string (*kennung)(Verdil::Fachobjekt const*) = Objektkennung,
                                              bool mitId = true)
{
    using namespace Verdil;
    std::vector<std::string> zeilen;
    Datenbestand::FachobjektEnumerator* e = b->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        // Reading its values reaches other objects, which may swap it out.
        FixMe halt(o);
        std::string zeile = o->GibObjektartname().AlsString();
        if (mitId)
            zeile += " " + kennung(o);
        std::vector<std::string> teile;
        for (Text const& name : o->GibEigenschaftsnamen()) {
            AnyType const* wert = o->Gib(name);
            if (wert->IstUnbelegt() || Eigenschaft::Gib(name, o->GibObjektart())->IstImplizit())
                continue;
            std::string text;
            if (wert->GibTyp() == typ_fachobjekt) {
                std::vector<std::string> partner;
                AnyType::AnyEnumerator<Fachobjekt*>* p = wert->GibEnumerator<Fachobjekt*>();
                for (; !p->IstBeendet(); ++*p)
                    partner.push_back(p->GibWert() ? kennung(p->GibWert()) : "null");
                p->Vernichte();
                std::sort(partner.begin(), partner.end());
                for (std::string const& s : partner)
                    text += s + ";";
            } else {
                text = wert->GibText().AlsString();
            }
            teile.push_back(name.AlsString() + "=" + text);
        }
        std::sort(teile.begin(), teile.end());
        for (std::string const& t : teile)
            zeile += " " + t;
        zeilen.push_back(zeile);
    }
    e->Vernichte();
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

// The text with every generated identifier ("TYPE:NUMBER", the type's name of
// letters and underscores) reduced to its type. A plain scan: a dump of tens
// of thousands of lines through <regex> takes seconds in an unoptimised test.
inline std::string OhneNummern(std::string const& text)
{
    auto buchstabe = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ':' && i > 0 && buchstabe(text[i - 1]) && i + 1 < text.size() && ziffer(text[i + 1])) {
            while (i + 1 < text.size() && ziffer(text[i + 1]))
                ++i;
            continue;
        }
        aus += text[i];
    }
    return aus;
}

// The dataset's lines with the identifiers that the reader numbers anew on
// every load (those of geometry objects read in place) reduced to their type.
inline std::vector<std::string> BestandsabzugOhneNummern(
    Verdil::Datenbestand const* bestand, std::string (*kennung)(Verdil::Fachobjekt const*) = Objektkennung)
{
    std::vector<std::string> zeilen = Bestandsabzug(bestand, kennung);
    for (std::string& z : zeilen)
        z = OhneNummern(z);
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

// What one dataset's sorted lines have and the other's lack, for a failure's
// message: how many lines each way, and the first of them.
inline std::string Abzugsunterschied(std::vector<std::string> const& soll,
                                     std::vector<std::string> const& ist)
{
    std::vector<std::string> fehlt, mehr;
    std::set_difference(soll.begin(), soll.end(), ist.begin(), ist.end(), std::back_inserter(fehlt));
    std::set_difference(ist.begin(), ist.end(), soll.begin(), soll.end(), std::back_inserter(mehr));
    return std::to_string(fehlt.size()) + " lines missing, the first: " + (fehlt.empty() ? "" : fehlt.front()) +
           "\n" + std::to_string(mehr.size()) + " lines more, the first: " + (mehr.empty() ? "" : mehr.front());
}

// Messages as "type text", with the times of log lines and the numbers of
// objects made on the way reduced, sorted: the repair after a load reports
// objects in the order of their addresses.
template <class Meldungen>
std::vector<std::string> MeldungsabzugOhneZeiten(Meldungen const& meldungen)
{
    static std::regex const zeit("[0-9]{1,2}[:.][0-9]{2}[:.][0-9]{2,4}([:.,][0-9]+)*");
    std::vector<std::string> zeilen;
    for (auto const& m : meldungen)
        zeilen.push_back(std::to_string(m.typ) + " " + OhneNummern(std::regex_replace(m.text, zeit, "ZEIT")));
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

} // namespace VerdilTest
