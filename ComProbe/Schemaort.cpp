#include "Schemaort.h"

#include "ComProbeTexte.h"

#include <algorithm>
#include <string_view>

namespace ComProbe {

namespace {

// The schema directories of these versions carry a revision digit.
struct Revision {
    std::string_view ziffern;
    char revision;
};
constexpr Revision kRevisionen[] = {{"1008", '1'}, {"1009", '4'}, {"1010", '1'}};

} // namespace

std::string GibVersionsziffern(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    if (text.size() > 4)
        text.resize(4);
    for (Revision const& r : kRevisionen) {
        if (text == r.ziffern) {
            text += r.revision;
            break;
        }
    }
    return text;
}

std::string GibSchemaort(std::string const& ziffern)
{
    return std::string(Texte::kNamensraumAnfang) + Texte::kSchemaserver + "/" + ziffern.substr(0, 4) +
           Texte::kNamensraumEnde + Texte::kSchemaordner + ziffern + Texte::kSchemadatei;
}

} // namespace ComProbe
