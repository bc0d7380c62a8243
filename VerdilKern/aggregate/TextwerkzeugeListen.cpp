#include "TextwerkzeugeListen.h"

namespace Verdil {

Liste<Text> split(Text const& t, Text const& separator)
{
    Liste<Text> teile;
    uint32_t const breite = separator.length();
    uint32_t treffer = breite == 0 ? Text::npos : t.find(separator);
    if (treffer == Text::npos) {
        teile.push_back(t);
        return teile;
    }
    uint32_t anfang = 0;
    while (treffer != Text::npos) {
        teile.push_back(t.substr(anfang, treffer - anfang));
        anfang = treffer + breite;
        treffer = t.find(separator, anfang);
    }
    // A separator at the very end leaves one empty piece behind it.
    teile.push_back(t.substr(anfang));
    return teile;
}

} // namespace Verdil
