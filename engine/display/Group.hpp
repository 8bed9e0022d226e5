#pragma once

#include "engine/display/DisplayObject.hpp"

#include <optional>
#include <vector>

namespace engine {

// A display group: children are drawn in order, later ones in front.
class Group final : public DisplayObject {
public:
    static std::shared_ptr<Group> create(Group* parent = nullptr);

    [[nodiscard]] DisplayKind kind() const override { return DisplayKind::Group; }

    // Inserting an object that has a parent moves it here.
    void insert(const DisplayPtr& child);
    void insert(int index, const DisplayPtr& child); // 0-based position among the children
    void remove(const DisplayPtr& child);            // same as child->removeSelf()
    [[nodiscard]] int numChildren() const { return static_cast<int>(m_children.size()); }
    [[nodiscard]] const DisplayPtr& child(int index) const { return m_children.at(static_cast<size_t>(index)); }
    [[nodiscard]] const std::vector<DisplayPtr>& children() const { return m_children; }
    [[nodiscard]] int indexOf(const DisplayObject* child) const;

    [[nodiscard]] Bounds contentBounds() const override;
    [[nodiscard]] bool hitTest(Point) const override { return false; }

    // When set, children are drawn (and hit) only inside this rectangle, given in the
    // group's own coordinates; scroll views use it to cut their content at the frame.
    std::optional<Bounds> clip;

    // Detaches every child (each is marked removed).
    void removeAll();

    // Topmost visible, hit-testable descendant under the content point (front to back).
    [[nodiscard]] std::vector<DisplayPtr> hitStack(Point content) const;

    ~Group() override;

private:
    // Only create() makes groups, so each is owned by a shared handle.
    struct Key {
        explicit Key() = default;
    };

public:
    explicit Group(Key) { anchorX = 0.0f; anchorY = 0.0f; }

private:
    // Appends the hit objects of this subtree, front to back; true when any was hit.
    bool collectHits(Point content, std::vector<DisplayPtr>& out) const;
    void detach(DisplayObject* child);
    void onRemoved() override;
    friend class DisplayObject;
    std::vector<DisplayPtr> m_children;
};

using GroupPtr = std::shared_ptr<Group>;

} // namespace engine
