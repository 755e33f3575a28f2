// The stand-in host as a console program: its Properties palette and its script runner.
#include <fcntl.h>
#include <io.h>

#include <iostream>

#include "console/Commands.h"
#include "console/client/Wrapper.h"
#include "kernel/Control.h"

namespace {

void Run(std::vector<std::string> words) {
  const bool metres = std::erase(words, "--metres") > 0;
  const bool withEnergy = std::erase(words, "--energy") > 0;
  for (const std::string& word : words) {
    if (word.starts_with("--")) throw std::runtime_error("unknown option '" + word + "'; see ./orvane --help");
  }

  kernel::Drawing drawing(metres ? AcDb::kUnitsMeters : AcDb::kUnitsMillimeters);
  host::state.messageBox = [](const wchar_t* text) { std::cerr << "message: " << client::Narrow(text) << '\n'; };
  std::optional<client::EnergyApplication> energy;
  if (withEnergy) energy.emplace();

  const std::string command = words.empty() ? "" : words[0];
  if (command == "classes" && words.size() == 1) {
    console::PrintClasses(drawing);
  } else if (command == "palette" && words.size() >= 2) {
    console::PrintPalette(drawing, words[1], std::span(words).subspan(2));
  } else if (command == "script" && words.size() == 2) {
    console::RunScript(drawing, words[1]);
  } else {
    throw std::runtime_error("expected: classes, palette CLASS [NAME=VALUE ...] or script FILE; see ./orvane --help");
  }
  if (!host::state.faults.empty()) throw std::runtime_error("a wrapper misused the host: " + host::state.faults[0]);
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  std::vector<std::string> words;
  for (const wchar_t* argument : std::span(arguments, count).subspan(1)) words.push_back(client::Narrow(argument));

  CoInitialize(nullptr);
  int status = 0;
  try {
    Run(std::move(words));
  } catch (const std::exception& error) {
    std::cerr << "orvane: " << error.what() << '\n';
    status = 1;
  }
  CoUninitialize();
  return status;
}
