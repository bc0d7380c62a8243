// Numbers and truth values to text and back, as the schema-version migration
// needs them when a property changes its element type. Every call has its own
// stream in the classic locale, so the conversions run on any thread.

#include "Fachobjekt.h"

#include "structured_exception.h"
#include "objects/Objektmeldungen.h"

#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

namespace Verdil {

namespace {

template <class T>
bool InText(T const& wert, Text& ergebnis, Text& fehler, unsigned int breite)
{
    fehler = Text("");
    try {
        std::ostringstream strom;
        strom.imbue(std::locale::classic());
        strom << wert;
        std::string text = strom.str();
        // Zeros go in front of everything, a minus sign included.
        if (breite != 0 && text.size() < breite)
            text.insert(0, breite - text.size(), '0');
        ergebnis = Text(text.c_str());
        return true;
    } catch (structured_exception const&) {
        fehler = Text(Objektmeldung::kUmwandlungsfehler);
        return false;
    }
}

template <class T>
bool AusText(Text const& text, T& ergebnis, Text& fehler)
{
    fehler = Text("");
    try {
        std::istringstream strom(text.AlsString());
        strom.imbue(std::locale::classic());
        if constexpr (std::is_same_v<T, unsigned long long>) {
            // The stream would read "-1" as the largest number.
            strom >> std::ws;
            if (strom.peek() == '-')
                return false;
        }
        strom >> ergebnis;
        if (strom.fail())
            return false;
        // Nothing may follow the value, not even a blank.
        return strom.peek() == std::char_traits<char>::eof();
    } catch (structured_exception const&) {
        fehler = Text(Objektmeldung::kUmwandlungsfehler);
        return false;
    }
}

} // namespace

bool Fachobjekt::WandleInText(int wert, Text& ergebnis, Text& fehler, unsigned int breite)
{
    return InText(wert, ergebnis, fehler, breite);
}

bool Fachobjekt::WandleInText(float wert, Text& ergebnis, Text& fehler, unsigned int breite)
{
    return InText(wert, ergebnis, fehler, breite);
}

bool Fachobjekt::WandleInText(double wert, Text& ergebnis, Text& fehler, unsigned int breite)
{
    return InText(wert, ergebnis, fehler, breite);
}

bool Fachobjekt::WandleInText(unsigned long long wert, Text& ergebnis, Text& fehler, unsigned int breite)
{
    return InText(wert, ergebnis, fehler, breite);
}

bool Fachobjekt::WandleInText(bool wert, Text& ergebnis, Text& fehler, unsigned int breite)
{
    return InText(wert, ergebnis, fehler, breite);
}

bool Fachobjekt::WandleAusText(Text const& text, int& ergebnis, Text& fehler)
{
    return AusText(text, ergebnis, fehler);
}

bool Fachobjekt::WandleAusText(Text const& text, float& ergebnis, Text& fehler)
{
    return AusText(text, ergebnis, fehler);
}

bool Fachobjekt::WandleAusText(Text const& text, double& ergebnis, Text& fehler)
{
    return AusText(text, ergebnis, fehler);
}

bool Fachobjekt::WandleAusText(Text const& text, unsigned long long& ergebnis, Text& fehler)
{
    return AusText(text, ergebnis, fehler);
}

bool Fachobjekt::WandleAusText(Text const& text, bool& ergebnis, Text& fehler)
{
    return AusText(text, ergebnis, fehler);
}

} // namespace Verdil
