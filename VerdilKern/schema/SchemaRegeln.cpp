// The rule registry of the schema reflection: per type name one record of rule
// callbacks, filled by the rule sets at load time and handed to the types when
// they are configured.

#include "schema/Regelsatz.h"

#include "Objektart.h"
#include "Umgebung.h"
#include "VerdilObjekt.h"
#include "schema/Regelsatzdienste.h"

#include <cstring>
#include <map>
#include <string>

namespace Verdil::Schema {

namespace {

// Compares bytes up to the first zero byte, without locale, so case counts: "Weg" and "weg" get
// two records. Names that strcmp finds equal share one record.
struct Namensordnung {
    bool operator()(std::string const& a, std::string const& b) const
    {
        return std::strcmp(a.c_str(), b.c_str()) < 0;
    }
};

// Never destroyed: registration runs from static initialisers of other
// translation units, clean-up may run from the exit handlers.
std::map<std::string, Regelsatz, Namensordnung>& Registry()
{
    // Created on the first call, so a rule set that registers before this unit's own statics are
    // set up still finds the map.
    static auto* registry = new std::map<std::string, Regelsatz, Namensordnung>;
    return *registry;
}

struct Textregeln {
    NormIdRegel normId = nullptr;
    ObjektIdRegel objektId = nullptr;
};

// Kept apart from the registry: LeereRegeln leaves the two text rules in place.
Textregeln& GibTextregeln()
{
    static Textregeln regeln;
    return regeln;
}

Regelsatz const* Eintrag(Objektart const* objektart)
{
    return objektart ? GibRegistriert(objektart->GibName()) : nullptr;
}

} // namespace

// The index operator creates an empty record on first use, so the setters for one name may run in
// any order and touch just their own fields.
void SetzeBezugsregel(char const* objektart, Bezugsregel regel)
{
    if (objektart)
        Registry()[objektart].bezug = regel;
}

// Writes the four callbacks together: a null argument clears the one stored before, it does not
// mean "leave unchanged".
void SetzeGeometrieregeln(char const* objektart, Punktregel punkt, Linienregel linie, Flaechenregel flaeche,
                          Volumenregel volumen)
{
    if (!objektart)
        return;
    Regelsatz& eintrag = Registry()[objektart];
    eintrag.punkt = punkt;
    eintrag.linie = linie;
    eintrag.flaeche = flaeche;
    eintrag.volumen = volumen;
}

void SetzeKennungsregel(char const* objektart, Kennungsregel regel)
{
    if (objektart)
        Registry()[objektart].kennung = regel;
}

// The result points into the map. Adding other names keeps it valid, LeereRegeln ends it.
Regelsatz const* GibRegistriert(Text const& objektart)
{
    auto& registry = Registry();
    auto it = registry.find(objektart.AlsString());
    return it != registry.end() ? &it->second : nullptr;
}

void LeereRegeln()
{
    Registry().clear();
}

void RegistriereRegelsaetze()
{
    Regelsatzdienste const& regeln = *GibRegelsatzdienste();
    if (!GibRegelsatzdienste().IstAngeschlossen())
        return;
    for (bool (*registriere)() : {regeln.RegistriereFlurstueck, regeln.RegistriereNetz,
                                  regeln.RegistriereDienststelle, regeln.RegistriereGeometrie})
        if (registriere != nullptr)
            Umgebung::Initialisierer(registriere);
}

// Searches depth first: with bases A and B, a rule on A's parent is found before one on B itself.
Bezugsregel GibBezugsregel(Objektart const* objektart)
{
    if (!objektart)
        return nullptr;
    if (Regelsatz const* eigen = Eintrag(objektart); eigen && eigen->bezug)
        return eigen->bezug;
    for (Objektart const* basis : objektart->GibBasisobjektarten())
        if (Bezugsregel regel = GibBezugsregel(basis))
            return regel;
    return nullptr;
}

// Only fills gaps, so presets in regeln beat the type's own record, and that beats the bases. If
// the type has punkt and its base punkt and linie, the result is the type's punkt with the base's
// linie. The field bezug is not copied; GibBezugsregel finds it.
void UebernimmRegeln(Objektart const* objektart, Regelsatz* regeln)
{
    if (!objektart || !regeln)
        return;
    if (Regelsatz const* eigen = Eintrag(objektart)) {
        if (!regeln->punkt)
            regeln->punkt = eigen->punkt;
        if (!regeln->linie)
            regeln->linie = eigen->linie;
        if (!regeln->flaeche)
            regeln->flaeche = eigen->flaeche;
        if (!regeln->volumen)
            regeln->volumen = eigen->volumen;
        if (!regeln->kennung)
            regeln->kennung = eigen->kennung;
    }
    for (Objektart const* basis : objektart->GibBasisobjektarten())
        UebernimmRegeln(basis, regeln);
}

Text GibObjektnummerText(VerdilObjekt const* objekt)
{
    if (!objekt)
        return Text();
    return Text(std::to_string(objekt->GibIdentifizierer()).c_str());
}

void SetzeTextregeln(NormIdRegel normId, ObjektIdRegel objektId)
{
    GibTextregeln().normId = normId;
    GibTextregeln().objektId = objektId;
}

// The record a configured type starts from: the default text rules.
Regelsatz ErzeugeGrundregeln()
{
    // The text rules are copied now: a later SetzeTextregeln does not reach records made before
    // it.
    Regelsatz regeln;
    regeln.normId = GibTextregeln().normId;
    regeln.objektId = GibTextregeln().objektId;
    regeln.objektnummer = &GibObjektnummerText;
    return regeln;
}

} // namespace Verdil::Schema
