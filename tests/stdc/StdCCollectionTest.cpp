// Collection blocks on 64-bit: the header and element offsets, the room a block
// has for its elements, the counts, codes and kinds a block is made of, what
// VernichteCollection frees with a block, and the two kinds of buffer kept apart.

#include "AnyType.h"
#include "Datum.h"
#include "Koordinate.h"
#include "VerdilStdC.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace Verdil;

namespace {

TEST(StdCCollection, TheHeaderLiesAtTheOffsetsOfThe64BitLayout)
{
    EXPECT_EQ(offsetof(Collection, nAnzahl), 0u);
    EXPECT_EQ(offsetof(Collection, nTyp), 4u);
    EXPECT_EQ(offsetof(Collection, nArt), 6u);
    EXPECT_EQ(offsetof(Collection, pBehaelter), 8u);
    EXPECT_EQ(sizeof(Collection), 16u);
    EXPECT_EQ(offsetof(CText, nKapazitaet), 0u);
    EXPECT_EQ(offsetof(CText, nLaenge), 4u);
    EXPECT_EQ(offsetof(CText, zeichen), 8u);

    Collection* c = ErzeugeCollection(3, 11, 2, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->nAnzahl, 3);
    EXPECT_EQ(c->nTyp, 11);
    EXPECT_EQ(c->nArt, 2);
    EXPECT_EQ(c->pBehaelter, nullptr);
    EXPECT_EQ(VerdilC_Elemente(c), static_cast<void*>(reinterpret_cast<unsigned char*>(c) + 16));
    VernichteCollection(c);
}

// Every code gets room for its count of elements of its width; the spare bytes of
// the old layout stay.
TEST(StdCCollection, ABlockHoldsItsCountOfElementsOfItsCodesWidth)
{
    struct Fall {
        int code;
        std::size_t breite;
    };
    Fall const faelle[] = {{11, 4}, {12, 8}, {13, 4}, {14, 1}, {15, 8}, {16, 8}, {17, 8}, {18, 8},
                           {19, 8}, {20, 8}, {21, 8}, {97, 4}, {98, 8}, {99, 8}, {100, 8}, {101, 8},
                           {102, 8}, {103, 8}, {104, 4}, {105, 4}, {106, 8}};
    for (Fall const& f : faelle) {
        for (int anzahl : {1, 3, 40}) {
            Collection* c = ErzeugeCollection(anzahl, f.code, 2, 1);
            ASSERT_NE(c, nullptr);
            EXPECT_GE(malloc_usable_size(c), 16 + f.breite * static_cast<std::size_t>(anzahl)) << f.code;
            // Zero-filled slots, and the last one writable (AddressSanitizer watches it).
            auto* elemente = static_cast<unsigned char*>(VerdilC_Elemente(c));
            for (std::size_t i = 0; i < f.breite * static_cast<std::size_t>(anzahl); ++i)
                ASSERT_EQ(elemente[i], 0) << f.code << " " << i;
            std::memset(elemente + f.breite * (anzahl - 1), 0, f.breite);
            VernichteCollection(c);
        }
    }
    // No count: the header and 8 bytes.
    Collection* c = ErzeugeCollection(0, 11, 1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->nAnzahl, 0);
    EXPECT_GE(malloc_usable_size(c), 24u);
    VernichteCollection(c);
    VernichteCollection(nullptr);
}

// A negative count, a code that is no element code and a kind that is neither
// set nor list make no block; a block whose count is negative unpacks to none.
TEST(StdCCollection, ABadCountCodeOrKindMakesNoBlock)
{
    struct Fall {
        int32_t anzahl, code, art;
    };
    Fall const faelle[] = {{-1, 11, 2}, {-5, 17, 1}, {INT32_MIN, 12, 2}, {1, 9999, 2}, {1, 10, 2}, {1, 0, 1},
                           {1, 22, 2},  {1, 96, 2},  {1, 107, 2},       {1, 11, 7},   {1, 11, 0}, {1, 11, -1},
                           {1, 65547, 2}, {1, 11, 65538}};
    for (Fall const& f : faelle)
        EXPECT_EQ(ErzeugeCollection(f.anzahl, f.code, f.art, 1), nullptr) << f.anzahl << " " << f.code << " " << f.art;
    for (int32_t code : {11, 21, 97, 106})
        for (int32_t art : {1, 2}) {
            Collection* c = ErzeugeCollection(1, code, art, 1);
            EXPECT_NE(c, nullptr) << code << " " << art;
            VernichteCollection(c);
        }

    Collection* c = ErzeugeCollection(2, 12, 2, 1);
    ASSERT_NE(c, nullptr);
    c->nAnzahl = -1;
    EXPECT_EQ(EntpackeCollection(c), nullptr);
    // One element past the block's room is refused, its room is not.
    c->nAnzahl = 3;
    EXPECT_EQ(EntpackeCollection(c), nullptr);
    c->nAnzahl = 2;
    EXPECT_NE(EntpackeCollection(c), nullptr);
    VernichteCollection(c);
}

TEST(StdCCollection, ABlockFreesTheDatesCoordinatesAndTextsItHolds)
{
    // Any kind: also one that is neither set nor list (a host wrote it into the
    // header) owns what its code says.
    for (int art : {2, 1, 0}) {
        Datum* d = Datum::Erzeuge(2020, 1, 2);
        Koordinate* k = Koordinate::Erzeuge(1, 2, 3, eKoordRefSys{}, eKoordRefSys{});
        CText* t = VerdilCErzeugeText(3);
        auto block = [art](int32_t anzahl, int32_t code) {
            Collection* c = ErzeugeCollection(anzahl, code, 2, 1);
            c->nArt = static_cast<int16_t>(art);
            return c;
        };

        Collection* daten = block(2, 15);
        void* dh = static_cast<VerdilObjekt*>(d);
        std::memcpy(VerdilC_Elemente(daten), &dh, sizeof dh);
        VernichteCollection(daten);
        EXPECT_FALSE(VerdilObjekt::IstLebend(dh)) << art;

        Collection* koordinaten = block(1, 16);
        void* kh = static_cast<VerdilObjekt*>(k);
        std::memcpy(VerdilC_Elemente(koordinaten), &kh, sizeof kh);
        VernichteCollection(koordinaten);
        EXPECT_FALSE(VerdilObjekt::IstLebend(kh)) << art;

        Collection* texte = block(1, 17);
        std::memcpy(VerdilC_Elemente(texte), &t, sizeof t);
        VernichteCollection(texte);
        // The buffer is gone: the interface no longer takes it.
        void* wert = nullptr;
        void* exc = nullptr;
        EXPECT_NE(AnyType_Erzeuge_Text(&wert, &exc, t), 0) << art;
        VerdilObjekt_Vernichte(exc, nullptr);
    }
}

// What a block does not own stays: objects of other codes, and anything in a
// slot that is no live object of the code's class.
TEST(StdCCollection, ABlockLeavesAloneWhatItDoesNotOwn)
{
    AnyType* wert = AnyType::Erzeuge();
    void* h = static_cast<VerdilObjekt*>(wert);
    for (int code : {15, 18, 19, 100}) {
        Collection* c = ErzeugeCollection(1, code, 2, 1);
        std::memcpy(VerdilC_Elemente(c), &h, sizeof h);
        VernichteCollection(c);
        EXPECT_TRUE(VerdilObjekt::IstLebend(h)) << code;
    }
    wert->Vernichte();
    // A block freed twice, or one the interface never made, is left alone.
    Collection* c = ErzeugeCollection(1, 11, 2, 1);
    VernichteCollection(c);
    VernichteCollection(c);
    Collection fremd{};
    VernichteCollection(&fremd);
}

// A buffer of the one kind handed to the other's release is refused, and stays
// the interface's, of its kind: a text buffer to VernichteCollection, a block to
// VerdilCBefreieText.
TEST(StdCCollection, ATextBufferIsNoBlockAndABlockNoTextBuffer)
{
    CText* t = VerdilCErzeugeText(3);
    ASSERT_NE(t, nullptr);
    VernichteCollection(reinterpret_cast<Collection*>(t));
    void* wert = nullptr;
    void* exc = nullptr;
    ASSERT_EQ(AnyType_Erzeuge_Text(&wert, &exc, t), 0) << "the text buffer is still one";
    VerdilObjekt_Vernichte(wert, nullptr);
    VerdilCBefreieText(&t);

    Collection* c = ErzeugeCollection(1, 11, 2, 1);
    ASSERT_NE(c, nullptr);
    auto* alsText = reinterpret_cast<CText*>(c);
    VerdilCBefreieText(&alsText);
    EXPECT_NE(EntpackeCollection(c), nullptr) << "the block is still one";
    VernichteCollection(c);
}

} // namespace
