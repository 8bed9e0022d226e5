#pragma once

#include "engine/core/ListenerId.hpp"
#include "engine/core/Scope.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

enum class DispatchOrder { OldestFirst, NewestFirst };

// Listeners of one kind. Adding or removing while a dispatch runs is safe: removed slots
// are only blanked and compacted once the outermost dispatch has finished, and a listener
// added during a dispatch first runs in the next one. Dispatching allocates nothing.
template <class Fn> class ListenerList final {
  public:
    void add(ListenerId id, Fn fn, ScopeToken scope = {})
    {
        m_slots.push_back(Slot{id, std::make_shared<Fn>(std::move(fn)), std::move(scope)});
    }

    // Registers under the next id from `counter` (shared by an owner's several lists).
    ListenerId addNext(ListenerId& counter, Fn fn, ScopeToken scope = {})
    {
        const ListenerId id = counter++;
        add(id, std::move(fn), std::move(scope));
        return id;
    }

    // True when a listener with that id was registered here.
    bool remove(ListenerId id)
    {
        for (auto& slot : m_slots) {
            if (slot.id == id && id != 0) {
                blank(slot);
                compactIfIdle();
                return true;
            }
        }
        return false;
    }

    void clear()
    {
        for (auto& slot : m_slots)
            blank(slot);
        compactIfIdle();
    }

    [[nodiscard]] bool empty() const
    {
        return std::none_of(m_slots.begin(), m_slots.end(), [](const Slot& s) { return live(s); });
    }

    // Calls `call(fn)` for each live listener present when the dispatch began; stops at the
    // first call that returns true and returns true then.
    template <class Call> bool dispatch(DispatchOrder order, Call&& call)
    {
        const std::size_t n = m_slots.size();
        if (n == 0)
            return false;
        ++m_depth;
        bool consumed = false;
        for (std::size_t k = 0; k < n && !consumed; ++k) {
            const std::size_t i = order == DispatchOrder::OldestFirst ? k : n - 1 - k;
            if (!live(m_slots[i])) {
                m_dirty = true;
                continue;
            }
            // A copy keeps the callable alive even if the list grows or it removes itself.
            const std::shared_ptr<Fn> fn = m_slots[i].fn;
            consumed = call(*fn);
        }
        --m_depth;
        compactIfIdle();
        return consumed;
    }

  private:
    struct Slot {
        ListenerId id = 0;
        std::shared_ptr<Fn> fn;
        ScopeToken scope;
    };
    static bool live(const Slot& s) { return s.id != 0 && s.scope.alive(); }
    void blank(Slot& slot)
    {
        slot.id = 0;
        m_dirty = true;
    }
    void compactIfIdle()
    {
        if (m_depth > 0 || !m_dirty)
            return;
        std::erase_if(m_slots, [](const Slot& s) { return !live(s); });
        m_dirty = false;
    }

    std::vector<Slot> m_slots;
    int m_depth = 0;
    bool m_dirty = false;
};

} // namespace engine
