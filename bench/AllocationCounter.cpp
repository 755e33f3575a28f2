#include "AllocationCounter.h"

#include <windows.h>

#include <bit>
#include <cstdlib>
#include <stdexcept>

namespace {

using Malloc = void* (*)(size_t);

Allocations g_allocations;

void* CountingMalloc(size_t size) {
  ++g_allocations.count;
  g_allocations.bytes += size;
  return std::malloc(size);
}

void Redirect(const wchar_t* moduleName, Malloc from, Malloc to) {
  auto* base = reinterpret_cast<char*>(GetModuleHandleW(moduleName));
  const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
  auto* slots = reinterpret_cast<Malloc*>(base + imports.VirtualAddress);
  DWORD protection = 0;
  VirtualProtect(slots, imports.Size, PAGE_READWRITE, &protection);
  for (size_t index = 0; index < imports.Size / sizeof(Malloc); ++index) {
    if (slots[index] != from) continue;
    slots[index] = to;
    return;
  }
  throw std::runtime_error("a module does not import malloc");
}

}  // namespace

Allocations CountAllocations(void (*work)(void*), void* context) {
  const auto original = std::bit_cast<Malloc>(GetProcAddress(GetModuleHandleW(L"msvcrt.dll"), "malloc"));
  const auto modules = {L"orvane.dll", L"lumvex.arx", L"host.dll"};
  g_allocations = {};
  for (const wchar_t* module : modules) Redirect(module, original, CountingMalloc);
  work(context);
  for (const wchar_t* module : modules) Redirect(module, CountingMalloc, original);
  return g_allocations;
}
