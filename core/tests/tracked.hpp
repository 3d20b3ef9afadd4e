// `Tracked`, an element for tests of the engine's containers: it counts its live
// instances in a counter the test owns, and its copy throws when asked to.
#pragma once

#include <stdexcept>

namespace quorbet {

struct Tracked {
    int* live;
    int value;
    bool throw_on_copy = false;

    Tracked(int* counter, int v, bool fail = false) : live(counter), value(v), throw_on_copy(fail) {
        ++*live;
    }
    Tracked(const Tracked& other)
        : live(other.live), value(other.value), throw_on_copy(other.throw_on_copy) {
        if (throw_on_copy) throw std::runtime_error("copy");
        ++*live;
    }
    Tracked(Tracked&& other) noexcept
        : live(other.live), value(other.value), throw_on_copy(other.throw_on_copy) {
        ++*live;
    }
    Tracked& operator=(const Tracked&) = default;
    Tracked& operator=(Tracked&&) noexcept = default;
    ~Tracked() { --*live; }
};

}  // namespace quorbet
