#pragma once
// A pointer to something of the object's own that is looked up at run time. A copy starts empty,
// so a hero copied from one in use looks up its own instead of keeping its model's.
template <class T>
class CachedPtr {
public:
    CachedPtr() = default;
    CachedPtr(const CachedPtr&) {}
    CachedPtr& operator=(const CachedPtr&) { return *this; }
    CachedPtr& operator=(T* p) {
        _p = p;
        return *this;
    }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    explicit operator bool() const { return _p != nullptr; }
    operator T*() const { return _p; }  // NOLINT(google-explicit-constructor)

private:
    T* _p = nullptr;
};
