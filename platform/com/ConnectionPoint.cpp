#include "com/ConnectionPoint.h"

#include <olectl.h>

#include <algorithm>

#include "com/Object.h"

using Microsoft::WRL::ComPtr;

namespace {

IUnknown& ObjectOf(IConnectionPoint* point) { return *point; }
IUnknown& ObjectOf(const CONNECTDATA& connection) { return *connection.pUnk; }

// An enumerator over a snapshot of items, each of which refers to a COM object.
template <class Interface, class Item>
class Enumerator : public Interface {
 public:
  static HRESULT Create(std::vector<Item> items, size_t position, Interface** result) {
    RETURN_IF_FAILED(CComObject<Enumerator>::CreateInstance(nullptr, __uuidof(Interface), IID_PPV_ARGS_Helper(result)));
    auto& created = static_cast<Enumerator&>(**result);
    created.items_ = std::move(items);
    created.position_ = position;
    for (const Item& item : created.items_) ObjectOf(item).AddRef();
    return S_OK;
  }

  virtual ~Enumerator() {
    for (const Item& item : items_) ObjectOf(item).Release();
  }

  IUnknown* FindInterface(REFIID iid) { return FindAmong<IUnknown, Interface>(this, iid); }

  STDMETHODIMP Next(ULONG wanted, Item* items, ULONG* fetched) override {
    if (!items || (!fetched && wanted != 1)) return E_POINTER;
    ULONG count = 0;
    for (; count < wanted && position_ < items_.size(); ++count) {
      items[count] = items_[position_++];
      ObjectOf(items[count]).AddRef();
    }
    if (fetched) *fetched = count;
    return count == wanted ? S_OK : S_FALSE;
  }

  STDMETHODIMP Skip(ULONG count) override {
    const size_t target = position_ + count;
    position_ = std::min(target, items_.size());
    return position_ == target ? S_OK : S_FALSE;
  }

  STDMETHODIMP Reset() override {
    position_ = 0;
    return S_OK;
  }

  STDMETHODIMP Clone(Interface** clone) override {
    if (!clone) return E_POINTER;
    return ComCall([&] { return Create(items_, position_, clone); });
  }

 private:
  std::vector<Item> items_;
  size_t position_ = 0;
};

}  // namespace

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = FindAmong<IUnknown, IConnectionPoint>(this, iid);
  if (!*object) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = iid_;
  return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  if (!container) return E_POINTER;
  *container = &container_;
  container_.AddRef();
  return S_OK;
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (!sink || !cookie) return E_POINTER;
  *cookie = 0;
  ComPtr<IUnknown> outgoing;
  if (FAILED(sink->QueryInterface(iid_, IID_PPV_ARGS_Helper(outgoing.GetAddressOf())))) return CONNECT_E_CANNOTCONNECT;
  return ComCall([&] {
    auto slot = std::ranges::find_if(sinks_, [](const auto& each) { return !each.Get(); });
    if (slot == sinks_.end()) slot = sinks_.emplace(slot);
    *slot = std::move(outgoing);
    *cookie = static_cast<DWORD>(slot - sinks_.begin() + 1);
    return S_OK;
  });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
  if (cookie == 0 || cookie > sinks_.size() || !sinks_[cookie - 1].Get()) return CONNECT_E_NOCONNECTION;
  sinks_[cookie - 1].Reset();
  return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections) {
  if (!connections) return E_POINTER;
  return ComCall([&] {
    std::vector<CONNECTDATA> items;
    for (DWORD slot = 0; slot < sinks_.size(); ++slot) {
      if (sinks_[slot].Get()) items.push_back({sinks_[slot].Get(), slot + 1});
    }
    return Enumerator<IEnumConnections, CONNECTDATA>::Create(std::move(items), 0, connections);
  });
}

HRESULT ConnectionPoint::Find(std::span<ConnectionPoint> points, REFIID iid, IConnectionPoint** point) noexcept {
  if (!point) return E_POINTER;
  *point = nullptr;
  const auto found = std::ranges::find_if(points, [&](const ConnectionPoint& each) { return each.iid_ == iid; });
  return found == points.end() ? CONNECT_E_NOCONNECTION : found->QueryInterface(IID_PPV_ARGS(point));
}

HRESULT ConnectionPoint::Enumerate(std::span<ConnectionPoint> points, IEnumConnectionPoints** enumerator) noexcept {
  if (!enumerator) return E_POINTER;
  return ComCall([&] {
    std::vector<IConnectionPoint*> items;
    for (ConnectionPoint& point : points) items.push_back(&point);
    return Enumerator<IEnumConnectionPoints, IConnectionPoint*>::Create(std::move(items), 0, enumerator);
  });
}
