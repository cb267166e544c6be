#pragma once
// Platform positions of one side with their state (0 free, 1 built), always walked in the order
// the positions were inserted; the placement rule takes the first free one in that order.
#include <utility>
#include <vector>

#include "platform/Math.h"

class PlatformMap {
public:
    using Entry = std::pair<Vec2, int>;

    void insert(Vec2 position, int value = 0) {
        if (int* v = find(position)) *v = value;
        else _entries.emplace_back(position, value);
    }
    int* find(Vec2 position) {
        for (auto& e : _entries)
            if (e.first == position) return &e.second;
        return nullptr;
    }
    const int* find(Vec2 position) const { return const_cast<PlatformMap*>(this)->find(position); }
    bool contains(Vec2 position) const { return find(position) != nullptr; }
    // Sets the value of an existing position; positions never change during a battle.
    void set(Vec2 position, int value) {
        if (int* v = find(position)) *v = value;
    }
    int countOf(int value) const {
        int n = 0;
        for (const auto& e : _entries) n += e.second == value;
        return n;
    }
    size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};
