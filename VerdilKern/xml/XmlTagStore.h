#pragma once
// A store for very large tag trees: it hands out the storage of many tags from
// chunks of 100, 200, 400 ... slots and recycles freed slots (last freed, first
// reused), and it keeps a temporary spool file into which finished subtrees are
// rendered once (XmlTag::spool). The parent then holds a small XmlTagAsFile
// placeholder, whose rendering copies the subtree's text back from the file.
//
//   XmlTagStore store;
//   store.openFile();
//   XmlTag* wurzel = new (&store) XmlTag("a", &store);
//   XmlTag* kind = new (&store) XmlTag("b", "t", &store);
//   wurzel->adoptChild(kind);
//   kind->spool(4, ' ', 4);   // kind is gone, a placeholder stands in its place
//
// The store outlives every tag placed in it: its destructor ends the tags still
// in use and removes the spool file. Spool file failures throw FehlerOeffnen
// (0xA0490007), FehlerSchreiben (0xA0490008) or FehlerLesen (0xA0490009).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "VerdilExport.h"
#include "xml/XmlTag.h"

namespace Verdil::Plattform {
class TempDatei;
}

VERDIL_PRIVAT_BEGINN

namespace XmlGen {

class VERDIL_EXPORT XmlTagStore {
public:
    // No chunks, an empty free list and no spool file.
    XmlTagStore();
    XmlTagStore(XmlTagStore const&) = delete;
    XmlTagStore& operator=(XmlTagStore const&) = delete;
    ~XmlTagStore();

    // Storage for one XmlTag, marked as used by this store; a new chunk is added
    // when no slot is free. Given back with free (deleting the tag does that).
    void* allocate();
    void free(void* speicher) noexcept;
    // Storage for n bytes fits a slot.
    static bool passt(std::size_t groesse);
    // The store whose slot holds the storage, null for storage from the heap.
    static XmlTagStore* gibStore(void const* speicher) noexcept;
    // Heap storage with the same header as a slot, for tags outside a store;
    // given back with release (deleting the tag does that).
    static void* allocateHeap(std::size_t groesse);
    // Gives storage of either kind back where it came from.
    static void release(void* speicher) noexcept;

    // Creates the spool file (prefix "XMTG" in the temporary directory) unless
    // it exists.
    void openFile();
    bool hasFile() const { return m_pDatei != nullptr; }
    std::string const& getFileName() const { return m_strDateiname; }

    // Appends the text to the spool file; start and end enclose it.
    void writeSegment(std::string const& text, std::uint64_t& start, std::uint64_t& ende);
    // Appends or writes the bytes of [start, end) of the spool file.
    void readSegment(std::uint64_t start, std::uint64_t ende, std::string& ziel) const;
    void readSegment(std::uint64_t start, std::uint64_t ende, std::ostream& ziel) const;

    std::size_t getChunkCount() const { return m_Bloecke.size(); }
    int getChunkSize(std::size_t index) const { return m_Bloecke[index].anzahl; }

private:
    struct Kopf;
    struct Block {
        int anzahl;
        unsigned char* speicher;
    };

    void NeuerBlock();
    static Kopf* Fach(Block const& block, int index);
    static void* Speicher(Kopf* kopf);
    static Kopf* KopfVon(void const* speicher);

    std::vector<Block> m_Bloecke;
    Kopf* m_pFrei = nullptr;
    std::unique_ptr<Verdil::Plattform::TempDatei> m_pDatei;
    std::string m_strDateiname;
    std::uint64_t m_nDateiende = 0; // where the next segment begins
};

// Placeholder of a subtree in the store's spool file; owned by its parent like
// any adopted child and made with plain new.
class VERDIL_EXPORT XmlTagAsFile : public _XmlTag {
public:
    explicit XmlTagAsFile(bool content);

    bool isFile() const override { return true; }
    // Copies the segment; indentation is ignored, the text was indented when it
    // was spooled. Throws FehlerLesen (0xA0490009) without a store or spool file.
    void render(std::string& out, int indent, char indentChar, int step, char skip) const override;
    void render(std::ostream& out, int indent, char indentChar, int step, char skip) const override;
    bool hasContent() const override { return m_bContent; }

private:
    friend class XmlTag;

    std::uint64_t m_nStart = 0;
    std::uint64_t m_nEnde = 0;
    bool m_bContent;
    XmlTagStore* m_pStore = nullptr;
};

} // namespace XmlGen

VERDIL_PRIVAT_ENDE
