// A host object a running call holds: a Vernichte meanwhile frees it for the
// host (a second one finds it deleted) and it goes, telling its users then,
// when the last hold ends; without a hold it goes at once, as ever.

#include "Ausnahmen.h"
#include "Benutzerkreis.h"
#include "Fortschrittswaechter.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

// What happened to the watchers and users of one case, in order.
std::vector<std::string> g_Haltereignisse;

class Haltwaechter : public Fortschrittswaechter {
public:
    ~Haltwaechter() override { g_Haltereignisse.push_back("geht"); }
    void Melde(int, eFortTyp) override {}
};

// Keeps the watcher as a converter does.
class Haltbenutzer : public VerdilObjekt {
public:
    explicit Haltbenutzer(Fortschrittswaechter* w) { Benutzerkreis::Wechsle(waechter, w, this); }
    ~Haltbenutzer() override { Benutzerkreis::Wechsle<Fortschrittswaechter>(waechter, nullptr, this); }
    Text GibKlassenname() const override { return Text("Haltbenutzer"); }
    Fortschrittswaechter* waechter = nullptr;

protected:
    bool KannVernichten() const override { return true; }
    void Austragen(VerdilObjekt* objekt) override
    {
        g_Haltereignisse.push_back("vergessen");
        Benutzerkreis::Vergiss(objekt, waechter);
    }
};

} // namespace

TEST(Benutzerhalt, AHeldObjectFreedGoesWithTheLastHoldAndAFreeWithoutOneAtOnce)
{
    struct Fall {
        char const* name;
        int halte;    // holds taken before the free
        bool zweimal; // the host frees it twice
    } const faelle[] = {
        {"no hold", 0, false},
        {"one hold", 1, false},
        {"two holds, one inside the other", 2, false},
        {"one hold, freed twice", 1, true},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        g_Haltereignisse.clear();
        auto* waechter = new Haltwaechter;
        Haltbenutzer benutzer(waechter);
        {
            std::vector<Benutzerhalt<Fortschrittswaechter>> halte;
            for (int i = 0; i < f.halte; ++i) {
                halte.push_back(Benutzerkreis::Halte(benutzer.waechter));
                ASSERT_EQ(halte.back().get(), waechter);
            }
            waechter->Vernichte();
            if (f.halte == 0) {
                EXPECT_EQ(g_Haltereignisse, (std::vector<std::string>{"geht", "vergessen"}));
                EXPECT_EQ(benutzer.waechter, nullptr);
                continue;
            }
            EXPECT_TRUE(g_Haltereignisse.empty()) << "held, it stays";
            EXPECT_EQ(benutzer.waechter, waechter) << "and its users keep it while the call runs";
            if (f.zweimal) {
                EXPECT_THROW(waechter->Vernichte(), ObjektGeloescht);
            }
            // What the call holds again on its way is held too.
            EXPECT_EQ(Benutzerkreis::Halte(benutzer.waechter).get(), waechter);
            while (halte.size() > 1) {
                halte.pop_back();
                EXPECT_TRUE(g_Haltereignisse.empty());
            }
        }
        EXPECT_EQ(g_Haltereignisse, (std::vector<std::string>{"geht", "vergessen"}));
        EXPECT_EQ(benutzer.waechter, nullptr);
        EXPECT_FALSE(Benutzerkreis::Halte(benutzer.waechter));
    }
}
