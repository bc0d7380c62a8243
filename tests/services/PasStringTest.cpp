#include "services/PasString.h"

#include <gtest/gtest.h>

#include <string>

namespace Verdil::Test {
namespace {

std::string Fuelle(const char* vorlage, std::initializer_list<const char*> argumente)
{
    std::vector<PasString*> args;
    for (const char* a : argumente)
        args.push_back(a ? pstr_from_text(a) : nullptr);
    PasStringHalter ergebnis(pstr_substitute(pstr_borrow(vorlage), '&', '.', int(args.size()), args.data()));
    return ergebnis.GibText();
}

TEST(PasStringTest, PasString_SubstitutesPlaceholders)
{
    struct Fall {
        const char* vorlage;
        std::initializer_list<const char*> argumente;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"a && b", {"x"}, "a & b"},       // doubled marker
        {"[&1.]", {"x"}, "[]"},           // no argument 1; its full stop goes
        {"&0 bleibt", {"x"}, "x bleibt"}, // the blank after it stays
        {"&x", {"a"}, "ax"},              // no digits: argument 0
        {"&0.&1", {"a", "b"}, "ab"},
        {"&12", {"a"}, ""},                   // index beyond the arguments
        {"&1", {"a", nullptr}, ""},           // null argument
        {"&99999999999999999999", {"a"}, ""}, // huge index does not wrap round
        {"ohne", {}, "ohne"},
        {"ende &", {"z"}, "ende z"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Fuelle(fall.vorlage, fall.argumente), fall.erwartet) << fall.vorlage;
}

TEST(PasStringTest, PasString_PrefixBeyondLengthGivesWholeText)
{
    PasStringHalter kurz(pstr_prefix(pstr_from_text("Seite"), 3));
    PasStringHalter ganz(pstr_prefix(pstr_from_text("Seite"), 99));
    EXPECT_STREQ(kurz.GibText(), "Sei");
    EXPECT_STREQ(ganz.GibText(), "Seite");
}

TEST(PasStringTest, PasString_RoutinesFreeFreshArgumentsButKeepHeldOnes)
{
    PasStringHalter gehalten(pstr_from_text("fest"));
    PasStringHalter verbunden(pstr_concat(gehalten.Gib(), pstr_from_int(-42)));
    EXPECT_STREQ(verbunden.GibText(), "fest-42");
    EXPECT_STREQ(gehalten.GibText(), "fest");
    EXPECT_EQ(pstr_length(gehalten.Gib()), 4u);
    EXPECT_EQ(pstr_find_char(gehalten.Gib(), 's'), 2);
    EXPECT_EQ(pstr_find_char(gehalten.Gib(), 'q'), -1);

    pstr_set_text(gehalten.Gib(), "geliehen");
    EXPECT_STREQ(gehalten.GibText(), "geliehen");
}

} // namespace
} // namespace Verdil::Test
