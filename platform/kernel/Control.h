// The stand-in kernel from behind: for the console and the tests. The product never includes it.
#pragma once

#include "host/Control.h"
#include "kernel/Entity.h"

namespace kernel {

// A new drawing with a configuration. It is the kernel's current drawing while it lives.
class Drawing : public host::Drawing {
 public:
  explicit Drawing(AcDb::UnitsValue units = AcDb::kUnitsMillimeters);
  ~Drawing();

  // Erase this object to have a drawing without a configuration.
  AcDbObjectId Configuration() const { return configuration_; }

 private:
  AcDbDatabase* previous_;
  AcDbObjectId configuration_;
};

}  // namespace kernel
