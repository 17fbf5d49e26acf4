#pragma once
// Base of everything the engine owns and the game refers to by handle (game objects, components).
#include "platform/object/object_handle.hpp"

namespace platform {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectHandle Handle() const { return handle_; }

protected:
    Object();

private:
    ObjectHandle handle_;
};

}  // namespace platform
