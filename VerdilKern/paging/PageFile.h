// The page file as the page store uses it: one temporary engine file whose
// failures leave as exceptions, with the hooks that run when a page leaves the
// pool and when the file closes.
#pragma once

#include "paging/PageRef.h"
#include "paging/PasFile.h"

#include <cstdint>
#include <set>

namespace Verdil {

class PageFile {
public:
    using CloseHook = void (*)(PageFile& file);
    /// Throws the exception of a failed page access; must not return.
    using FailureThrower = void (*)();

    /// Opens a new temporary page file named `name` in messages until it has its
    /// real name. A `poolLimit` other than 0 limits the pool to at least 8 frames.
    /// Throws the page-access failure when the file cannot be made.
    PageFile(const char* name, uint32_t poolLimit);
    /// Closes the file (Close).
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    void SetCloseHook(CloseHook hook) { m_pCloseHook = hook; }
    /// Applies a new pool limit (0 unlimited, else at least 8 frames); the
    /// pool stops growing beyond it and evicts instead.
    static void SetPoolLimit(uint32_t poolLimit);
    /// Attached to every page touched through a PageRef.
    void SetEvictionHook(PasEvictionHook hook) { m_pEvictionHook = hook; }

    /// Runs once: unlocks and releases the pages locked through PageRef, then runs
    /// the close hook, which is to call Shut (without one, Shut runs). A failing
    /// step does not stop the next; the kernel's exceptions end it quietly, any
    /// other (a processor fault) is reported through the message channel.
    void Close();
    /// Runs once: closes the engine file, which deletes it.
    void Shut();

    bool IsClosed() const { return m_bClosed; }
    const char* Name() const;

    /// Bytes of a page a client may use (0 when the engine's pages do not fit 16 bits).
    static uint32_t PageSize();
    /// Makes every engine message leave through the thrower of the message core,
    /// and stops collecting them.
    static void RegisterMessageHook();
    static void Statistics(double& hitRatio, uint32_t& frames);
    /// Installs the thrower (null restores the default, which throws PasFehler).
    static void SetFailureThrower(FailureThrower thrower);

private:
    friend class PageRef;
    [[noreturn]] static void Fail();

    PasFile* m_pFile = nullptr;
    bool m_bClosed = false;
    std::set<PageRef> m_setLocked;
    CloseHook m_pCloseHook = nullptr;
    bool m_bClosing = false;
    PasEvictionHook m_pEvictionHook = nullptr;
};

} // namespace Verdil
