/*
 * Creates a reader that returns all datasets of a document as a list and gives them up to the
 * caller. Erzeuge builds the adapter, lets it make the reader and sets the input; LadeDaten then
 * loads, gathers the datasets and makes the reader forget them.
 */
#include "XMLMultiEingabeKonverter.h"

#include "Datenbestand.h"
#include "XMLAdapter.h"

#include <new>
#include <set>

namespace Verdil {

XMLMultiEingabeKonverter* XMLMultiEingabeKonverter::Erzeuge(Eingabe* eingabe)
{
    XMLAdapter* adapter = XMLAdapter::Erzeuge();
    XMLMultiEingabeKonverter* leser = nullptr;
    try {
        leser = adapter->XMLMultiInputCvErzeugen();
    } catch (...) {
        // Without a reader nobody would hold the adapter, so it is destroyed before the exception
        // goes on.
        adapter->Vernichte();
        throw;
    }
    if (leser == nullptr) {
        adapter->Vernichte();
        return nullptr;
    }
    leser->EingabedateiSetzen(eingabe);
    return leser;
}

XMLMultiEingabeKonverter::XMLMultiEingabeKonverter(XMLAdapter* adapter) : XMLEingabeKonverter(adapter) {}

XMLMultiEingabeKonverter::~XMLMultiEingabeKonverter() = default;

Text XMLMultiEingabeKonverter::GibKlassenname() const
{
    return Text("XMLMultiEingabeKonverter");
}

Liste<Datenbestand*> XMLMultiEingabeKonverter::LadeDaten(Objektartfilter const* auslassen,
                                                         Objektartfilter const* symbolisch)
{
    Liste<Datenbestand*> bestaende;
    Datenbestand* haupt = Lade(auslassen, symbolisch);
    if (haupt != nullptr)
        bestaende.push_back(haupt);
    // The further datasets are handed over: the reader would destroy those it
    // still holds when it goes.
    std::set<Datenbestand*> gelistet{haupt};
    // Several namespaces may share one dataset; the set, which starts with the main one, lists
    // each just once.
    for (auto const& [ns, bestand] : m_mapDatenbestaende)
        if (bestand != nullptr && gelistet.insert(bestand).second)
            bestaende.push_back(bestand);
    for (Datenbestand* bestand : bestaende)
        Vergiss(bestand);
    return bestaende;
}

} // namespace Verdil
