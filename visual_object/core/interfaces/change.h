#pragma once

namespace MIRT_image_impl {

/// A change that a public setter hands to the object, which runs it and brings its display into
/// line around it. It refers to the caller's callable, which must outlive it.
class ChangeRef {
public:
    /// Implicit, so that a setter passes its lambda as it is.
    template <class Change>
    ChangeRef(const Change& change)
        : Run([](const void* callable) { return (*static_cast<const Change*>(callable))(); }),
          Callable(&change) {}

    bool operator()() const { return Run(Callable); }

private:
    bool (*Run)(const void*);
    const void* Callable;
};

}  // namespace MIRT_image_impl
