/*
 * Ties a handle's validity to the lifetime of its object.
 */
#include "platform/object/object.hpp"

namespace platform {

Object::Object() : handle_(ObjectTable::Register(this)) {}

Object::~Object() { ObjectTable::Release(handle_); }

}  // namespace platform
