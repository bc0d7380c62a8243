// The message handler: registration, lookup by domain and key, languages,
// duplicates, growth of the tables and the facility's exceptions.
#include "Message.h"
#include "MessageChannel.h"
#include "MessageDefinition.h"
#include "MessageExceptions.h"
#include "MessageHandler.h"
#include "MessageTable.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

using namespace msg;

namespace {

// A handler of its own per test, so the process-wide catalogue stays untouched.
class MessageHandlerTest : public ::testing::Test {
protected:
    MessageHandler handler;
    // Definitions must outlive the handler's use of them; a deque keeps addresses.
    std::deque<std::string> texte;

    std::unique_ptr<MessageDefinition> Definiere(int nummer, short schwere, short sprache, char const* domain,
                                                 char const* key, char const* text, bool check = true)
    {
        return std::make_unique<MessageDefinition>(nummer, schwere, sprache, domain, key, text, &handler,
                                                   check);
    }

    std::unique_ptr<Message> Finde(char const* domain, char const* key)
    {
        return std::unique_ptr<Message>(handler.Find(domain, key));
    }
};

class ZaehlenderKanal : public MessageChannel {
public:
    explicit ZaehlenderKanal(int* zaehler, std::string* letzter = nullptr)
        : zaehler_(zaehler), letzter_(letzter)
    {
    }
    ~ZaehlenderKanal() override { *zaehler_ += 1000; }
    void Output(Message* m) override
    {
        ++*zaehler_;
        if (letzter_)
            *letzter_ = m->GetText();
    }

private:
    int* zaehler_;
    std::string* letzter_;
};

} // namespace

TEST_F(MessageHandlerTest, FindsEntryByDomainAndKeyWithItsFields)
{
    auto d = Definiere(4711, 1, 2, "Dom", "Schluessel", "Text &0");
    auto m = Finde("Dom", "Schluessel");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetNumber(), 4711);
    EXPECT_EQ(m->GetSeverity(), 1);
    EXPECT_EQ(m->GetLanguage(), 2);
    EXPECT_STREQ(m->GetText(), "Text &0");
    // The message shares the definition's texts instead of copying them.
    EXPECT_EQ(m->GetText(), d->GetText());
    EXPECT_EQ(m->GetDomain(), d->GetDomain());
}

TEST_F(MessageHandlerTest, LookupIsExactInDomainAndKey)
{
    auto d = Definiere(1, 0, 2, "Dom", "Key", "x");
    EXPECT_EQ(Finde("Dom", "key"), nullptr);
    EXPECT_EQ(Finde("dom", "Key"), nullptr);
    EXPECT_EQ(Finde("Andere", "Key"), nullptr);
    EXPECT_EQ(Finde("Dom", "Unbekannt"), nullptr);
    EXPECT_EQ(Finde(nullptr, "Key"), nullptr);
    // Key and domain are hashed as one run of bytes: a different split must not match.
    EXPECT_EQ(Finde("o", "KeyD"), nullptr);
    EXPECT_NE(Finde("Dom", "Key"), nullptr);
}

TEST_F(MessageHandlerTest, SameKeyInTwoDomainsIsTwoEntries)
{
    auto a = Definiere(1, 0, 2, "A", "K", "aus A");
    auto b = Definiere(2, 0, 2, "B", "K", "aus B");
    EXPECT_STREQ(Finde("A", "K")->GetText(), "aus A");
    EXPECT_STREQ(Finde("B", "K")->GetText(), "aus B");
}

TEST_F(MessageHandlerTest, DuplicateWithCheckThrowsAndKeepsTheFirst)
{
    auto erste = Definiere(1, 0, 2, "D", "K", "erste");
    try {
        auto zweite = Definiere(2, 0, 2, "D", "K", "zweite");
        FAIL() << "MessageExists erwartet";
    } catch (MessageExists const& e) {
        EXPECT_STREQ(e.GetDomain(), "D");
        EXPECT_STREQ(e.GetKey(), "K");
    }
    EXPECT_STREQ(Finde("D", "K")->GetText(), "erste");
    EXPECT_EQ(handler.GetTable(2)->GetEntryCount(), 1u);
}

TEST_F(MessageHandlerTest, DuplicateWithoutCheckReplacesInPlace)
{
    // Three definitions that share a bucket (equal word sums): the middle one is
    // replaced, so the chain must stay intact in front of and behind it.
    char const* const A = "abcdABCD";
    char const* const B = "ABCDabcd";
    char const* const C = "abceABCC";
    ASSERT_EQ(MessageTable::Hash("D", A), MessageTable::Hash("D", B));
    ASSERT_EQ(MessageTable::Hash("D", A), MessageTable::Hash("D", C));
    auto a = Definiere(1, 0, 2, "D", A, "a");
    auto b = Definiere(2, 0, 2, "D", B, "b");
    auto c = Definiere(3, 0, 2, "D", C, "c"); // heads the chain
    auto neu = Definiere(20, 1, 2, "D", B, "b neu", false);
    EXPECT_EQ(handler.GetTable(2)->GetEntryCount(), 3u);
    EXPECT_EQ(Finde("D", B)->GetNumber(), 20);
    EXPECT_STREQ(Finde("D", B)->GetText(), "b neu");
    EXPECT_STREQ(Finde("D", A)->GetText(), "a");
    EXPECT_STREQ(Finde("D", C)->GetText(), "c");
    // Replacing the head of the chain.
    auto kopf = Definiere(30, 0, 2, "D", C, "c neu", false);
    EXPECT_STREQ(Finde("D", C)->GetText(), "c neu");
    EXPECT_STREQ(Finde("D", A)->GetText(), "a");
    EXPECT_STREQ(Finde("D", B)->GetText(), "b neu");
    EXPECT_EQ(handler.GetTable(2)->GetEntryCount(), 3u);
}

TEST_F(MessageHandlerTest, LanguageOutsideZeroToTwoIsRefusedAndNotEntered)
{
    for (short sprache : {short(-1), short(3)}) {
        try {
            auto d = Definiere(1, 0, sprache, "D", "K", "x");
            FAIL() << "LanguageInvalid erwartet";
        } catch (LanguageInvalid const& e) {
            EXPECT_EQ(e.GetLanguage(), sprache);
        }
    }
    EXPECT_EQ(Finde("D", "K"), nullptr);
    EXPECT_THROW(handler.SetLanguages(3, 1), LanguageInvalid);
    EXPECT_THROW(handler.SetLanguages(2, -1), LanguageInvalid);
    EXPECT_EQ(handler.GetLanguages(), std::make_pair(2, 1));
}

TEST_F(MessageHandlerTest, LanguagesDecideWhichTablesAreSearched)
{
    auto deutsch = Definiere(1, 0, 2, "D", "nurDeutsch", "de");
    auto basis = Definiere(2, 0, 0, "D", "nurBasis", "base");
    EXPECT_NE(Finde("D", "nurDeutsch"), nullptr);
    // Language 0 is the last resort whatever the languages are.
    EXPECT_NE(Finde("D", "nurBasis"), nullptr);
    handler.SetLanguages(1, 1);
    EXPECT_EQ(Finde("D", "nurDeutsch"), nullptr);
    EXPECT_NE(Finde("D", "nurBasis"), nullptr);
    handler.SetLanguages(1, 2);
    EXPECT_NE(Finde("D", "nurDeutsch"), nullptr);
}

TEST_F(MessageHandlerTest, FindInLanguageSearchesOneLanguageOnly)
{
    auto d = Definiere(1, 0, 2, "D", "K", "de");
    int zwei = 2, null = 0, drei = 3;
    EXPECT_NE(std::unique_ptr<Message>(handler.FindInLanguage("D", "K", &zwei)), nullptr);
    EXPECT_EQ(std::unique_ptr<Message>(handler.FindInLanguage("D", "K", &null)), nullptr);
    EXPECT_EQ(std::unique_ptr<Message>(handler.FindInLanguage("D", "K", &drei)), nullptr);
    EXPECT_EQ(std::unique_ptr<Message>(handler.FindInLanguage("D", "K", nullptr)), nullptr);
}

TEST_F(MessageHandlerTest, LookupConstructorThrowsMessageNotFound)
{
    auto d = Definiere(5, 2, 2, "D", "K", "gefunden");
    Message m(&handler, "D", "K");
    EXPECT_STREQ(m.GetText(), "gefunden");
    EXPECT_EQ(m.GetNumber(), 5);
    try {
        Message fehlt(&handler, "D", "Fehlt");
        FAIL() << "MessageNotFound erwartet";
    } catch (MessageNotFound const& e) {
        EXPECT_STREQ(e.GetDomain(), "D");
        EXPECT_STREQ(e.GetKey(), "Fehlt");
    }
    EXPECT_THROW(Message(nullptr, "D", "K"), MessageNotFound);
    int null = 0;
    EXPECT_THROW(Message(&handler, "D", "K", &null), MessageNotFound);
}

TEST_F(MessageHandlerTest, NotFoundWithoutSystemEntriesIsNull)
{
    EXPECT_EQ(std::unique_ptr<Message>(handler.NotFound()), nullptr);
}

TEST(MessageTable, BucketCountsAreThePrimesBelowTheStartAndDoubledSizes)
{
    EXPECT_EQ(MessageTable::PrimeBelow(1000), 997u);
    EXPECT_EQ(MessageTable::PrimeBelow(1994), 1993u);
    EXPECT_EQ(MessageTable(2).GetBucketCount(), 997u);
    EXPECT_EQ(MessageTable(2, 997).GetBucketCount(), 1993u);
}

TEST(MessageTable, HashAddsLittleEndianWordsOfKeyThenDomain)
{
    // "abcd" + "e": 0x64636261 + 0x65.
    EXPECT_EQ(MessageTable::Hash("e", "abcd"), 0x64636261u + 0x65u);
    EXPECT_EQ(MessageTable::Hash("cd", "ab"), 0x64636261u);
    EXPECT_EQ(MessageTable::Hash("", ""), 0u);
}

TEST_F(MessageHandlerTest, TableGrowsBeyondFiftyEntriesPerBucketAndKeepsAll)
{
    std::deque<MessageDefinition> definitionen;
    int const anzahl = 997 * 51 + 2;
    for (int i = 0; i < anzahl; ++i) {
        texte.push_back("K" + std::to_string(i));
        definitionen.emplace_back(i, 0, 2, "D", texte.back().c_str(), "t", &handler, true);
    }
    EXPECT_EQ(handler.GetTable(2)->GetBucketCount(), 1993u);
    EXPECT_EQ(handler.GetTable(2)->GetEntryCount(), unsigned(anzahl));
    for (int i : {0, 1, 4711, anzahl - 1}) {
        auto m = Finde("D", ("K" + std::to_string(i)).c_str());
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(m->GetNumber(), i);
    }
}

TEST_F(MessageHandlerTest, CopyMovesEveryDefinitionAndLeavesTheSourceEmpty)
{
    auto a = Definiere(1, 0, 2, "D", "A", "a");
    auto b = Definiere(2, 0, 0, "D", "B", "b");
    handler.SetLanguages(2, 0);
    MessageHandler kopie(handler);
    EXPECT_EQ(kopie.GetLanguages(), std::make_pair(2, 0));
    EXPECT_EQ(kopie.GetTable(2)->GetBucketCount(), 1993u);
    EXPECT_NE(std::unique_ptr<Message>(kopie.Find("D", "A")), nullptr);
    EXPECT_NE(std::unique_ptr<Message>(kopie.Find("D", "B")), nullptr);
    EXPECT_EQ(Finde("D", "A"), nullptr);
    EXPECT_EQ(handler.GetTable(2)->GetEntryCount(), 0u);
    // The copy has no channels; output must still be safe.
    auto m = std::unique_ptr<Message>(kopie.Find("D", "A"));
    kopie.Output(m.get());
}

TEST_F(MessageHandlerTest, OutputSetsParametersAndCallsBothChannels)
{
    auto d = Definiere(1, 0, 2, "D", "K", "&0 und &1");
    int erster = 0, zweiter = 0;
    std::string text;
    handler.SetFirstChannel(new ZaehlenderKanal(&erster, &text), true);
    handler.SetSecondChannel(new ZaehlenderKanal(&zweiter), true);
    auto m = Finde("D", "K");
    handler.Output(m.get(), "a", "b");
    EXPECT_EQ(erster, 1);
    EXPECT_EQ(zweiter, 1);
    EXPECT_EQ(text, "a und b");
    // Each Output starts from the entry's text again.
    handler.Output(m.get(), "c");
    EXPECT_EQ(text, "c und &1");
    // Replacing an owned channel deletes it (its destructor adds 1000).
    ZaehlenderKanal fremd(&erster);
    handler.SetFirstChannel(&fremd, false);
    EXPECT_EQ(erster, 1002);
    handler.SetFirstChannel(nullptr, false);
    handler.SetSecondChannel(nullptr, false);
    EXPECT_EQ(zweiter, 1002);
}

TEST(MessageHandlerInstance, IsOneProcessWideHandler)
{
    EXPECT_NE(MessageHandler::Instance(), nullptr);
    EXPECT_EQ(MessageHandler::Instance(), MessageHandler::Instance());
    EXPECT_EQ(MessageHandler::Instance()->GetLanguages(), std::make_pair(2, 1));
}

TEST(MessageHandlerError, CarriesItsFixedText)
{
    EXPECT_STREQ(MessageHandlerError().GetText(), "MessageHandler corrupted.");
}
