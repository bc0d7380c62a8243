// The value-format rules of the date-part data types, which the reflection
// supplies and the schema reader attaches to a property by its data type: day
// ("---07"), month ("--03") and year of EXPRESS versions, the date and the time
// of day. The XML reader normalises element texts with them, the writer formats
// stored values. They never throw: an exception inside counts as a refusal.

#include "Eigenschaft.h"

#include "AnyType.h"
#include "AufzaehlungenTypen.h"
#include "Datum.h"

#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>

namespace Verdil {

namespace {

// A whole integer and nothing after it, read in the classic locale.
bool GanzeZahl(char const* text, int& zahl)
{
    std::istringstream ein{std::string(text)};
    ein.imbue(std::locale::classic());
    return static_cast<bool>(ein >> zahl) && ein.peek() == std::char_traits<char>::eof();
}

Text Ziffern(int zahl, int stellen)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%0*d", stellen, zahl);
    return Text(puffer);
}

// The single integer a value holds.
bool GanzerWert(AnyWert const* wert, int& zahl)
{
    if (wert == nullptr || wert->IstUnbelegt() || wert->IstMehrwertig() || wert->GibTyp() != typ_integer)
        return false;
    zahl = wert->Gib<int>();
    return true;
}

// Day and month: an optional prefix of hyphens, then a whole integer in range,
// written with two digits.
template <int kVon, int kBis>
struct Teil {
    static Text Lies(char const* praefix, char const* eingabe, bool& ok)
    {
        ok = false;
        if (eingabe == nullptr)
            return Text();
        std::size_t const laenge = std::strlen(praefix);
        if (std::strncmp(eingabe, praefix, laenge) == 0)
            eingabe += laenge;
        int zahl = 0;
        if (*eingabe == '\0' || !GanzeZahl(eingabe, zahl) || zahl < kVon || zahl > kBis)
            return Text();
        ok = true;
        return Ziffern(zahl, 2);
    }
    static Text Schreibe(char const* praefix, AnyWert const* wert, bool& ok)
    {
        ok = false;
        int zahl = 0;
        if (!GanzerWert(wert, zahl) || zahl < kVon || zahl > kBis)
            return Text();
        ok = true;
        return Text(praefix) + Ziffern(zahl, 2);
    }
    static bool Pruefe(AnyWert const* wert)
    {
        int zahl = 0;
        return GanzerWert(wert, zahl) && zahl >= kVon && zahl <= kBis;
    }
};

using Tagesteil = Teil<1, 31>;
using Monatsteil = Teil<1, 12>;
constexpr char kTagPraefix[] = "---";
constexpr char kMonatPraefix[] = "--";

// A year of two digits (up to 100) belongs to the twentieth century.
bool Jahreszahl(int zahl, Text& text)
{
    if (zahl < 0 || zahl > 9999)
        return false;
    text = Ziffern(zahl <= 100 ? zahl + 1900 : zahl, 4);
    return true;
}

// Exceptions of the value classes stop here: the rules report by ok.
template <class F>
Text Sicher(bool& ok, F f)
{
    try {
        return f();
    } catch (...) {
        ok = false;
        return Text();
    }
}

template <class F>
bool SicherPruefen(F f)
{
    try {
        return f();
    } catch (...) {
        return false;
    }
}

constexpr Eigenschaft::Wertformat kTag{
    [](char const* e, bool& ok) { return Sicher(ok, [&] { return Tagesteil::Lies(kTagPraefix, e, ok); }); },
    [](AnyWert const* w, bool& ok) {
        return Sicher(ok, [&] { return Tagesteil::Schreibe(kTagPraefix, w, ok); });
    },
    [](AnyWert const* w) { return SicherPruefen([&] { return Tagesteil::Pruefe(w); }); },
};

constexpr Eigenschaft::Wertformat kMonat{
    [](char const* e, bool& ok) {
        return Sicher(ok, [&] { return Monatsteil::Lies(kMonatPraefix, e, ok); });
    },
    [](AnyWert const* w, bool& ok) {
        return Sicher(ok, [&] { return Monatsteil::Schreibe(kMonatPraefix, w, ok); });
    },
    [](AnyWert const* w) { return SicherPruefen([&] { return Monatsteil::Pruefe(w); }); },
};

constexpr Eigenschaft::Wertformat kJahr{
    [](char const* e, bool& ok) {
        return Sicher(ok, [&] {
            Text text;
            int zahl = 0;
            ok = e != nullptr && *e != '\0' && GanzeZahl(e, zahl) && Jahreszahl(zahl, text);
            return ok ? text : Text();
        });
    },
    [](AnyWert const* w, bool& ok) {
        return Sicher(ok, [&] {
            Text text;
            int zahl = 0;
            ok = GanzerWert(w, zahl) && Jahreszahl(zahl, text);
            return ok ? text : Text();
        });
    },
    [](AnyWert const* w) {
        return SicherPruefen([&] {
            int zahl = 0;
            return GanzerWert(w, zahl) && zahl >= 1900 && zahl <= 2099;
        });
    },
};

// The date word of a single date value.
bool Datumswort(AnyWert const* wert, int& wort)
{
    if (wert == nullptr || wert->IstUnbelegt() || wert->IstMehrwertig() || wert->GibTyp() != typ_datum)
        return false;
    wort = static_cast<int>(wert->Gib<Datum>());
    return true;
}

// Texts of dates go through as they are; the value classes check them.
Text UnveraendertLesen(char const* eingabe, bool& ok)
{
    ok = eingabe != nullptr;
    return ok ? Text(eingabe) : Text();
}

constexpr Eigenschaft::Wertformat kDatum{
    &UnveraendertLesen,
    [](AnyWert const* w, bool& ok) {
        return Sicher(ok, [&] {
            int wort = 0;
            ok = false;
            if (!Datumswort(w, wort))
                return Text();
            // The empty date still gets a well-formed text, marked as not ok.
            if (wort == 0)
                return Text("0001-01-01");
            ok = true;
            return Ziffern(wort / 10000, 4) + Text("-") + Ziffern(wort / 100 % 100, 2) + Text("-") +
                Ziffern(wort % 100, 2);
        });
    },
    [](AnyWert const* w) {
        return SicherPruefen([&] {
            int wort = 0;
            return Datumswort(w, wort) && wort >= 0 && wort <= 99990000;
        });
    },
};

// The time of day: a stored text is copied, a stored date gives its time.
constexpr Eigenschaft::Wertformat kUhrzeit{
    &UnveraendertLesen,
    [](AnyWert const* w, bool& ok) {
        return Sicher(ok, [&] {
            ok = false;
            if (w == nullptr || w->IstUnbelegt() || w->IstMehrwertig())
                return Text();
            Text text;
            if (w->GibTyp() == typ_string)
                text = w->Gib<Text>();
            else if (w->GibTyp() == typ_datum)
                text = w->Gib<Datum>().GibText();
            ok = text.size() > 0;
            return text;
        });
    },
    [](AnyWert const* w) { return w != nullptr && !w->IstUnbelegt(); },
};

} // namespace

Eigenschaft::Wertformat const* Eigenschaft::GibWertformat() const
{
    switch (m_eWertformat) {
    case wf_tag:
        return &kTag;
    case wf_monat:
        return &kMonat;
    case wf_jahr:
        return &kJahr;
    case wf_datum:
        return &kDatum;
    case wf_uhrzeit:
        return &kUhrzeit;
    default:
        return nullptr;
    }
}

} // namespace Verdil
