#pragma once

#include <array>
#include <memory>
#include <source_location>

// Base of all that a Ref can point at, which lets the Ref know when it is gone.
class Referent {
 public:
  Referent() = default;
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  ~Referent() {
    if (alive_) *alive_ = false;
  }

  std::shared_ptr<const bool> Alive() const { return alive_ ? alive_ : alive_ = std::make_shared<bool>(true); }

 private:
  mutable std::shared_ptr<bool> alive_;
};

[[noreturn]] void FailUnsetReference(const char* name);

// A reference to a scene object or component. Using one that is unset, or whose target is destroyed, is a Fault.
template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(const char* name) : name_(name) {}
  Ref(T& target) { *this = target; }
  Ref(const Ref&) = default;

  Ref& operator=(T& target) {
    target_ = &target;
    alive_ = target.Alive();
    if constexpr (requires { target.NameAfter(name_); }) target.NameAfter(name_);
    return *this;
  }
  Ref& operator=(const Ref& other) {  // A field keeps its own name.
    target_ = other.target_;
    alive_ = other.alive_;
    return *this;
  }
  void Reset() { target_ = nullptr; }

  explicit operator bool() const { return target_ && *alive_; }
  T* operator->() const {
    if (!*this) FailUnsetReference(name_ ? name_ : std::source_location::current().function_name());
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
  const char* name_ = nullptr;
};

template <class T, size_t N>
struct Refs : std::array<Ref<T>, N> {
  explicit Refs(const char* name) {
    for (Ref<T>& ref : *this) {
      std::destroy_at(&ref);
      std::construct_at(&ref, name);
    }
  }
};

// Declare a field that the scene sets, or a numbered family of them. The field's name goes into the message when it
// is unset, and a label is named after the field that first refers to it.
// clang-format off
#define REF(Type, name) Ref<Type> name{#name}
#define REFS(Type, name, count) Refs<Type, count> name{#name}
// clang-format on

// A reference to the scene's only component of a kind, set for every holder by Node::AddThe.
template <class T>
class The {
 public:
  T* operator->() const { return instance_.operator->(); }
  T& operator*() const { return *instance_; }
  explicit operator bool() const { return static_cast<bool>(instance_); }

 private:
  friend class Node;
  static inline Ref<T> instance_;
};
