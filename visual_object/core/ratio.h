#pragma once

#include <memory>
#include <string>

namespace MIRT_image_impl {

/// How a measuring kind asks for the host's scales, without knowing who answers.
class get_retio_interface {
public:
    virtual bool IsEmpty() const = 0;

    /// `rx` and `ry` go in as the object's extents and come out as the scales.
    virtual bool GetRatio(double& rx, double& ry, std::wstring& format) const = 0;

    virtual ~get_retio_interface() = default;
};

template <class Object, class Method>
class get_retio_interface_impl final : public get_retio_interface {
public:
    get_retio_interface_impl(const Object* object, Method method) : Target(object), Call(method) {}

    bool IsEmpty() const override { return !Target || !Call; }

    bool GetRatio(double& rx, double& ry, std::wstring& format) const override {
        return !IsEmpty() && (Target->*Call)(rx, ry, format);
    }

private:
    const Object* Target;
    Method Call;
};

using RatioAdapter = std::unique_ptr<const get_retio_interface>;

template <class Object, class Method>
RatioAdapter MakeRatioAdapter(const Object* object, Method method) {
    return std::make_unique<get_retio_interface_impl<Object, Method>>(object, method);
}

}  // namespace MIRT_image_impl
