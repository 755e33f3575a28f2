#pragma once

#include <ocidl.h>
#include <wrl/client.h>

#include <span>
#include <vector>

#include "com/Boundary.h"

// One outgoing interface of an object. It is a member of its container and shares the container's life.
class ConnectionPoint final : public IConnectionPoint {
 public:
  ConnectionPoint(IConnectionPointContainer& container, const IID& iid) : container_(container), iid_(iid) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

  STDMETHODIMP GetConnectionInterface(IID* iid) override;
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
  STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

  // Calls `notify` with each sink in turn. A sink may connect or disconnect sinks meanwhile, itself included.
  template <class Sink, class Notify>
  void Fire(Notify notify) {
    for (size_t slot = 0, count = sinks_.size(); slot < count; ++slot) {
      if (const auto sink = sinks_[slot]; sink.Get()) notify(*static_cast<Sink*>(sink.Get()));
    }
  }

  // A container's two operations over its points.
  static HRESULT Find(std::span<ConnectionPoint> points, REFIID iid, IConnectionPoint** point) noexcept;
  static HRESULT Enumerate(std::span<ConnectionPoint> points, IEnumConnectionPoints** enumerator) noexcept;

 private:
  IConnectionPointContainer& container_;
  const IID& iid_;
  std::vector<Microsoft::WRL::ComPtr<IUnknown>> sinks_;  // a sink's cookie is its slot + 1; a free slot is null
};
