#pragma once

namespace engine {

// What a rectangle's content asks of a layout: sizes by axis (0 horizontal, 1 vertical).
// A flexible size of 0 takes no extra room; -1 means "no opinion".
class ILayoutElement {
public:
    virtual float minSize(int /*axis*/) const { return 0; }
    virtual float preferredSize(int axis) const = 0;
    virtual float flexibleSize(int /*axis*/) const { return -1; }

protected:
    ~ILayoutElement() = default;
};

} // namespace engine
