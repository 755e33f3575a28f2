// Tests talk to the built DLL as a client would, in words that read well when they fail.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "console/client/Rows.h"
#include "kernel/Control.h"

using client::ComPtr;
using client::ResultName;
using client::Value;
using std::numbers::pi;

// A wrapper whose members go by name. Every answer is a text: the value, or the name of the HRESULT.
class Probe : public client::Wrapper {
 public:
  // A property by name, or any dispid by number.
  struct Key {
    Key(const char* name) : name(name) {}
    Key(const std::string& name) : name(name) {}
    Key(DISPID dispid) : dispid(dispid) {}
    Key(int dispid) : dispid(dispid) {}

    std::string name;
    DISPID dispid = DISPID_UNKNOWN;
  };

  using Wrapper::Wrapper;

  std::string Read(const Key& key, std::vector<Value> indexes = {}) const;
  // Several properties, joined with blanks.
  std::string ReadAll(std::initializer_list<Key> keys) const;
  double Number(const Key& key) const;
  // "S_OK", "E_ACCESSDENIED", ...
  std::string Write(const Key& key, const Value& value, std::vector<Value> indexes = {}) const;
  std::string WriteNullText(const Key& key) const;
  // Writes, and reads back; or names the failure.
  std::string RoundTrip(const Key& key, const Value& value) const;
  // Writes values that must be accepted.
  void Set(std::initializer_list<std::pair<Key, Value>> edits) const;
  // The entity's layer and every property of the class, to compare before and after.
  std::string Snapshot() const;

  // For these, "host" means that the class left the answer to the host, and "untouched" that it wrote nothing.
  std::string Name(const Key& key) const;
  std::string Shown(const Key& key) const;     // "yes", "no"
  std::string Editable(const Key& key) const;  // "yes", "no"
  std::string Choices(const Key& key) const;   // "有=1 无=0"
  std::string Picked(const Key& key, DWORD cookie) const;

  // The class's own rows that the palette hides, and the writable ones that it locks: names, in palette order.
  std::string HiddenRows() const;
  std::string LockedRows() const;

  DISPID Find(const Key& key) const;
};

// Joins answers with blanks. Unlike the operands of +, they are asked for from left to right.
std::string InOrder(std::initializer_list<std::string> answers);

// An expanded property as the palette reads it, group by group: "顶点 X, 顶点 Y: (0 0) (4000 0)".
std::string Elements(const Probe& probe, DISPID dispid);

// Gives a variable another value until the end of the scope.
template <class Type>
class Override {
 public:
  Override(Type& variable, std::type_identity_t<Type> value)
      : variable_(variable), old_(std::exchange(variable, value)) {}
  ~Override() { variable_ = old_; }

 private:
  Type& variable_;
  Type old_;
};

// One of the DLL's four exports.
template <class Function>
Function* Export(const char* name) {
  static const HMODULE module = LoadLibraryW(L"orvane.dll");
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The description of the thread's error information, which is cleared.
std::string TakeErrorDescription(GUID* iid = nullptr);

// A test in a new drawing. When it ends, no object may be open, no lock held and no wrapper alive, and neither the
// host nor the kernel may have been misused.
class DrawingTest : public testing::Test {
 protected:
  explicit DrawingTest(AcDb::UnitsValue units = AcDb::kUnitsMillimeters);
  ~DrawingTest() override;

  // The recorded kernel and host calls since the last look, such as "Close (open), UpdateCorners".
  static std::string Calls();

  // Changes an object behind its wrapper's back.
  template <class Object, class Change>
  static void Edit(AcDbObjectId id, Change change) {
    const AcAxDocLock lock(id);
    const AcDbObjectPointer<Object> object(id, AcDb::kForWrite);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    change(*object);
  }

  kernel::Drawing drawing;
};

// A test of one new entity: the fixture is the probe of its wrapper.
template <class Entity, AcDb::UnitsValue kUnits = AcDb::kUnitsMillimeters>
class EntityTest : public DrawingTest, public Probe {
 protected:
  EntityTest() : DrawingTest(kUnits), Probe(*Entity::desc(), drawing) {}

  const Entity& Kernel() const { return static_cast<const Entity&>(*host::Peek(Id())); }
  void Erase() { drawing.Erase(Id()); }

  using DrawingTest::Edit;
  template <class Change>
  void Edit(Change change) const {
    DrawingTest::Edit<Entity>(Id(), change);
  }
};

template <class Entity>
using MetreTest = EntityTest<Entity, AcDb::kUnitsMeters>;
