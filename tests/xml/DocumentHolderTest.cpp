// The shared owner of a parsed tree: counting, release of the tree or the parent.
#include "xml/DocumentHolder.h"

#include "Sync.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <thread>
#include <vector>

using XercesXML::DocumentHolder;
XERCES_CPP_NAMESPACE_USE

namespace {

class DocumentHolderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { XMLPlatformUtils::Terminate(); }

    static DOMDocument* NeuesDokument()
    {
        XMLCh ls[] = {'L', 'S', 0};
        XMLCh* name = XMLString::transcode("wurzel");
        DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(ls);
        DOMDocument* doc = impl->createDocument(nullptr, name, nullptr);
        XMLString::release(&name);
        return doc;
    }
};

} // namespace

// Counts the blocks a tree holds: the tree's memory comes from here and is
// given back when the tree is released.
class Zaehlspeicher : public MemoryManager {
public:
    MemoryManager* getExceptionMemoryManager() override { return XMLPlatformUtils::fgMemoryManager; }
    void* allocate(XMLSize_t groesse) override
    {
        ++m_nBloecke;
        return ::operator new(groesse);
    }
    void deallocate(void* p) override
    {
        if (p != nullptr)
            --m_nBloecke;
        ::operator delete(p);
    }
    long m_nBloecke = 0;
};

TEST_F(DocumentHolderTest, TheLastReleaseFreesTheTreeOnce)
{
    Zaehlspeicher speicher;
    XMLCh ls[] = {'L', 'S', 0};
    XMLCh wurzel[] = {'w', 'u', 'r', 'z', 'e', 'l', 0};
    DOMDocument* dokument = DOMImplementationRegistry::getDOMImplementation(ls)->createDocument(
        nullptr, wurzel, nullptr, &speicher);
    ASSERT_GT(speicher.m_nBloecke, 0);

    auto* holder = new DocumentHolder(dokument);
    EXPECT_EQ(holder->GibAnzahl(), 1);
    holder->addRef();
    holder->addRef();
    EXPECT_EQ(holder->GibAnzahl(), 3);
    holder->release();
    holder->release();
    EXPECT_EQ(holder->GibAnzahl(), 1);
    ASSERT_EQ(holder->GibBaum(), dokument);
    EXPECT_GT(speicher.m_nBloecke, 0); // still held
    holder->release();
    EXPECT_EQ(speicher.m_nBloecke, 0); // freed, and freed once
}

TEST_F(DocumentHolderTest, AChildHolderGivesBackItsParentsReference)
{
    auto* eltern = new DocumentHolder(NeuesDokument());
    eltern->addRef(); // taken over by the child
    DocumentHolder* kind = DocumentHolder::MitEltern(eltern);
    EXPECT_EQ(kind->GibBaum(), nullptr);
    kind->release();
    EXPECT_EQ(eltern->GibAnzahl(), 1);
    eltern->release();
}

TEST_F(DocumentHolderTest, AnEmptyHolderReleasesNothing)
{
    auto* holder = new DocumentHolder();
    EXPECT_EQ(holder->GibBaum(), nullptr);
    holder->release();
}

TEST_F(DocumentHolderTest, CountsStayExactAcrossThreadsWithLockingOn)
{
    Sync::EnableLocking(true);
    auto* holder = new DocumentHolder(NeuesDokument());
    std::vector<std::thread> faeden;
    for (int i = 0; i < 4; ++i)
        faeden.emplace_back([holder] {
            for (int n = 0; n < 10000; ++n) {
                holder->addRef();
                holder->release();
            }
        });
    for (auto& f : faeden)
        f.join();
    EXPECT_EQ(holder->GibAnzahl(), 1);
    holder->release();
}
