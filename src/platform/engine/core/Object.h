#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref can point at. Each object owns a life token; a Ref keeps a
// weak view of it, so a Ref to an object that has been freed reads as absent instead of
// dangling. Objects are neither copied nor moved: their address is their identity.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

}  // namespace engine
