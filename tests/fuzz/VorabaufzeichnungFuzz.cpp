// Differential fuzz target of members recorded from the bytes: the first byte
// chooses the name of the members, the rest is the document. Whenever the
// pre-scanner walks the document to the end, every recording of the recorder
// must equal the SAX reader's recording of the same bytes, event for event and
// code unit for code unit, and there must be as many. Where the scanner gives
// up, the recordings it handed out before must still be the reader's first
// ones, as far as the reader gets: it decodes its input ahead and may fail
// before it reaches the fault. A mismatch aborts.

#include "Toolkitstart.h"
#include "xml/Aufzeichnung.h"
#include "xml/Exception.h"
#include "xml/SAXReader.h"
#include "xml/Vorabaufzeichner.h"
#include "xml/Vorabscanner.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

char const* const kNamen[] = {"m", "a", "b", "featureMember", "r", "x"};

std::u16string Abbild(XercesXML::Aufzeichnung const& a)
{
    using Art = XercesXML::Aufzeichnung::Art;
    std::u16string text = a.IstRegelmaessig() ? u"R" : u"U";
    auto dazu = [&](char16_t art, XMLCh const* s) {
        text += art;
        if (s == nullptr)
            text += u"(null)";
        else
            text.append(s).push_back(0);
    };
    for (std::size_t i = 0; i < a.Ereignisanzahl(); ++i) {
        switch (a.GibArt(i)) {
        case Art::Element:
            dazu(u'<', a.QName(i));
            dazu(u'{', a.Uri(i));
            break;
        case Art::Attribut:
            dazu(u'@', a.QName(i));
            dazu(u'{', a.Uri(i));
            dazu(u'=', a.Wert(i));
            break;
        case Art::Text:
            dazu(u'#', a.Wert(i));
            break;
        case Art::Ende:
            text += u'>';
            break;
        }
    }
    return text;
}

[[noreturn]] void Abweichung(char const* was, std::size_t nummer)
{
    std::fprintf(stderr, "recorder and reader differ (%s) at recording %zu\n", was, nummer);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    if (laenge < 1)
        return 0;
    StarteToolkit();
    std::string const name = kNamen[daten[0] % (sizeof kNamen / sizeof kNamen[0])];
    std::string const xml(reinterpret_cast<char const*>(daten + 1), laenge - 1);

    std::vector<std::u16string> vorab;
    XercesXML::Vorabscanner scanner(xml.data(), xml.size());
    XercesXML::Vorabaufzeichner aufzeichner(scanner, name);
    XercesXML::Aufzeichnung a;
    while (aufzeichner.Naechste(a))
        vorab.push_back(Abbild(a));
    bool const ganz = !aufzeichner.IstAufgegeben();
    // Nothing handed out proves nothing when the scanner gave up.
    if (!ganz && vorab.empty())
        return 0;

    std::vector<std::u16string> leser;
    bool abgelehnt = false;
    try {
        XercesXML::SAXReader sax(xml, "fuzz.xml");
        for (bool da = sax.getOneRecord(name, 0, a); da; da = sax.getOneRecord(a)) {
            leser.push_back(Abbild(a));
            if (!ganz && leser.size() == vorab.size())
                break;
        }
    } catch (XercesXML::Exception const&) {
        if (ganz)
            Abweichung("the reader refuses", leser.size());
        abgelehnt = true;
    }
    std::size_t const n = std::min(vorab.size(), leser.size());
    for (std::size_t i = 0; i < n; ++i)
        if (vorab[i] != leser[i])
            Abweichung("events", i);
    if (vorab.size() != leser.size() && !abgelehnt)
        Abweichung("number of recordings", n);
    return 0;
}
