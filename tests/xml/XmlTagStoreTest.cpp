// The tag store: slot chunks and their reuse, spooling subtrees into the file.
#include "xml/XmlTagStore.h"

#include "Ausnahmen.h"
#include "xml/XmlGenException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using XmlGen::XmlTag;
using XmlGen::XmlTagStore;

namespace {

// The store is named twice: in the placement form of new, which takes the memory from it, and in
// the constructor, which makes the tag know it. An empty text selects the constructor without a
// text.
XmlTag* Neu(XmlTagStore& store, std::string const& name, std::string const& text = std::string())
{
    return text.empty() ? new (&store) XmlTag(name, &store) : new (&store) XmlTag(name, text, &store);
}

} // namespace

TEST(XmlTagStore, ChunksDoubleAndFreedSlotsComeBackFirst)
{
    XmlTagStore store;
    std::vector<void*> slots;
    // The first request creates the first chunk, with 100 slots. The loop below uses up the other
    // 99 without a second chunk.
    slots.push_back(store.allocate());
    ASSERT_EQ(store.getChunkCount(), 1u);
    EXPECT_EQ(store.getChunkSize(0), 100);
    for (int i = 1; i < 100; ++i)
        slots.push_back(store.allocate());
    EXPECT_EQ(store.getChunkCount(), 1u);
    slots.push_back(store.allocate()); // the 101st
    ASSERT_EQ(store.getChunkCount(), 2u);
    EXPECT_EQ(store.getChunkSize(1), 200);
    // These 200 requests are the 102nd to the 301st. The first two chunks hold 300 slots together,
    // so only the last request opens the third chunk, with 400.
    for (int i = 101; i < 301; ++i)
        slots.push_back(store.allocate()); // the 301st is the last one
    ASSERT_EQ(store.getChunkCount(), 3u);
    EXPECT_EQ(store.getChunkSize(2), 400);
    EXPECT_EQ(XmlTagStore::gibStore(slots[7]), &store);

    // The freed slot no longer names a store, and the next request gets it back although the third
    // chunk still has unused slots.
    store.free(slots[7]);
    EXPECT_EQ(XmlTagStore::gibStore(slots[7]), nullptr);
    EXPECT_EQ(store.allocate(), slots[7]);
    // slots[7] was handed out again above, so each address is in use exactly once here. No tag was
    // ever built in these slots, so they go back before the store's destructor deals with tags
    // still in use.
    for (void* slot : slots)
        store.free(slot);
}

TEST(XmlTagStore, DeletedTagsGiveTheirSlotBack)
{
    XmlTagStore store;
    XmlTag* a = Neu(store, "a");
    EXPECT_EQ(a->getStore(), &store);
    EXPECT_EQ(XmlTagStore::gibStore(a), &store);
    // The address is kept separately to compare it after the delete, when the tag itself is gone.
    void* stelle = a;
    delete a;
    XmlTag* b = Neu(store, "b");
    EXPECT_EQ(static_cast<void*>(b), stelle);
    // A tag on the heap goes back to the heap.
    auto* frei = new XmlTag("frei");
    // gibStore tells the two kinds of memory apart, so one delete expression serves tags from a
    // store and tags from the heap.
    EXPECT_EQ(XmlTagStore::gibStore(frei), nullptr);
    delete frei;
    delete b;
}

TEST(XmlTagStore, TheDestructorEndsTagsStillInUse)
{
    // Under AddressSanitizer a tag, text or placeholder left behind is a leak.
    auto store = std::make_unique<XmlTagStore>();
    store->openFile();
    XmlTag* wurzel = Neu(*store, "wurzel", "ein Text, der nicht mehr hineinpasst");
    // With the root and gespoolt this makes 252 tags in the store, more than the first chunk of
    // 100 holds, so the destructor has to go through several chunks. Each child also owns a tag on
    // the heap.
    for (int i = 0; i < 250; ++i) {
        XmlTag* kind = Neu(*store, "k" + std::to_string(i), std::string(20, 'x'));
        wurzel->adoptChild(kind);
        kind->adoptChild(new XmlTag("heap", "auf dem Heap"));
    }
    XmlTag* gespoolt = Neu(*store, "gespoolt", "x");
    wurzel->adoptChild(gespoolt);
    gespoolt->spool(2, ' ', 2);
    store->openFile(); // a second call keeps the file
    // The name is copied because the store that supplies it is destroyed before the last check.
    std::string const datei = store->getFileName();
    EXPECT_TRUE(std::filesystem::exists(datei));
    // Nothing deletes the root by hand. The store's destructor must end all tags, including the
    // heap tags they adopted, and remove the file.
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(datei));
}

class XmlTagStoreSpool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file has to be open before a test spools, since spool leaves the child in place
        // without one.
        m_Store.openFile();
        m_pWurzel = Neu(m_Store, "a");
    }
    // The root lies in a slot of m_Store. It is deleted here, while that member still exists, and
    // takes its adopted children with it.
    void TearDown() override { delete m_pWurzel; }

    // The root adopts the new child, so the tests do not delete what they get back.
    XmlTag* Kind(std::string const& name, std::string const& text = std::string())
    {
        XmlTag* kind = Neu(m_Store, name, text);
        m_pWurzel->adoptChild(kind);
        return kind;
    }

    XmlTagStore m_Store;
    XmlTag* m_pWurzel = nullptr;
};

TEST_F(XmlTagStoreSpool, NeighboursMergeIntoOnePlaceholder)
{
    Kind("b", "1");
    XmlTag* c = Kind("c", "2");
    XmlTag* d = Kind("d", "3");
    // The rendering before spooling is the reference. The children are spooled with indentation 2,
    // the depth they have under a root rendered at 0 with step 2, so the text must not change.
    std::string const vorher = m_pWurzel->toString(0, ' ', 2);
    c->spool(2, ' ', 2);
    d->spool(2, ' ', 2);
    // The two entries are b and one placeholder, which holds both c and d.
    EXPECT_EQ(m_pWurzel->getChildCount(), 2u);
    EXPECT_EQ(m_pWurzel->toString(0, ' ', 2), vorher);
    // Indentation given to the parent does not reach the spooled text.
    EXPECT_EQ(m_pWurzel->toString(8, ' ', 2),
              "\n        <a>\n          <b>1</b>\n  <c>2</c>\n  <d>3</d>\n        </a>");
    std::ostringstream strom;
    m_pWurzel->render(strom, 0, ' ', 2, 0);
    EXPECT_EQ(strom.str(), vorher);
}

TEST_F(XmlTagStoreSpool, AChildAfterATextGetsItsOwnPlaceholder)
{
    XmlTag* b = Kind("b", "1");
    m_pWurzel->addText("mitte");
    XmlTag* c = Kind("c", "2");
    b->spool(2, ' ', 2); // the first entry has no neighbour to merge with
    c->spool(2, ' ', 2);
    // The text between them keeps the two placeholders apart: placeholder, text, placeholder.
    EXPECT_EQ(m_pWurzel->getChildCount(), 3u);
    EXPECT_EQ(m_pWurzel->toString(0, ' ', 2), "\n<a>\n  <b>1</b>\n  mitte\n  <c>2</c>\n</a>");
}

TEST_F(XmlTagStoreSpool, PlaceholdersCarryTheContentOfWhatTheyHold)
{
    XmlTag* leer = Kind("leer");
    leer->spool(2, ' ', 2);
    // A placeholder alone does not count as content. It answers for the tag it replaced, and leer
    // had neither text nor attributes.
    EXPECT_FALSE(m_pWurzel->hasContent());
    Kind("voll", "x")->spool(2, ' ', 2);
    EXPECT_TRUE(m_pWurzel->hasContent());
}

TEST_F(XmlTagStoreSpool, AChildTheCallerOwnsIsLeftToTheCaller)
{
    // This tag lives on the stack and is only lent to the root. Spooling must write its text
    // without deleting it, which the name read at the end confirms.
    XmlTag geliehen("g", "x");
    m_pWurzel->addChild(&geliehen);
    geliehen.spool(2, ' ', 2);
    EXPECT_EQ(m_pWurzel->toString(0, ' ', 2), "\n<a>\n  <g>x</g>\n</a>");
    EXPECT_STREQ(geliehen.getName(), "g");
}

TEST(XmlTagStore, SpoolWithoutParentThrowsAndWithoutFileChangesNothing)
{
    XmlTagStore store;
    XmlTag* a = Neu(store, "a");
    // a has no parent yet, so there is no place for a placeholder. The check comes before a adopts
    // b.
    EXPECT_THROW(a->spool(0, ' ', 2), XmlGen::Unexpected);
    XmlTag* b = Neu(store, "b");
    a->adoptChild(b);
    b->spool(2, ' ', 2); // no spool file: the child stays
    EXPECT_EQ(a->toString(0, ' ', 2), "\n<a>\n  <b/>\n</a>");
    // Deletes b as well, while the store that holds both slots still exists.
    delete a;
}

TEST(XmlTagStore, APlaceholderWithoutFileRefusesToRender)
{
    // No store and no file stand behind this placeholder. Both forms of render must throw rather
    // than leave a gap in the output unnoticed.
    XmlGen::XmlTagAsFile platzhalter(true);
    std::string aus;
    EXPECT_THROW(platzhalter.render(aus, 0, ' ', 0, 0), Verdil::FehlerLesen);
    std::ostringstream strom;
    EXPECT_THROW(platzhalter.render(strom, 0, ' ', 0, 0), Verdil::FehlerLesen);
}

TEST(XmlTagStore, SegmentsLongerThanTheCopyBlockComeBackWhole)
{
    XmlTagStore store;
    store.openFile();
    std::string text;
    // Consecutive numbers keep the text from repeating itself, so a block copied twice, left out
    // or swapped would show in the comparison.
    for (int i = 0; text.size() < 120000; ++i)
        text += std::to_string(i) + ',';
    std::uint64_t start = 0;
    std::uint64_t ende = 0;
    store.writeSegment("davor", start, ende);
    // The call overwrites start and ende from the one before. \"davor\" takes bytes 0 to 4, so
    // this segment begins at 5, which proves that reading honours an offset other than zero.
    store.writeSegment(text, start, ende);
    EXPECT_EQ(start, 5u);
    std::string zurueck;
    store.readSegment(start, ende, zurueck);
    EXPECT_EQ(zurueck, text);
    std::ostringstream strom;
    store.readSegment(start, ende, strom);
    EXPECT_EQ(strom.str(), text);
    // Beyond the file's end the read fails loudly.
    EXPECT_THROW(store.readSegment(ende, ende + 10, zurueck), Verdil::FehlerLesen);
    // The failed read left the target string as it was.
    EXPECT_EQ(zurueck, text);
}
