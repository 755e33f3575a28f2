#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/client/Value.h"

namespace console {

// A method, or a property without arguments. A std::runtime_error that it throws becomes the script's error.
struct ScriptMember {
  std::string name;
  std::function<client::Value(const std::vector<client::Value>& arguments)> call;
};

// An automation object with those members.
client::Value ScriptObject(std::vector<ScriptMember> members);

}  // namespace console
