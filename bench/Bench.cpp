// Medians and ratios. The two sides of a ratio are measured in turns, so that both meet the same machine.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "AllocationCounter.h"
#include "console/client/Rows.h"
#include "kernel/Control.h"
#include "kernel/Walls.h"
#include "typelib/walls.h"

namespace {

using namespace client;

constexpr int kRounds = 41;

template <class Work>
double NanosecondsPerCall(Work& work, int calls) {
  const auto start = std::chrono::steady_clock::now();
  for (int call = 0; call < calls; ++call) work();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / calls;
}

double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

template <class First, class Second>
void Compare(const char* title, const char* aim, int calls, First first, Second second) {
  std::vector<double> firsts, seconds;
  for (int round = 0; round < kRounds; ++round) {
    firsts.push_back(NanosecondsPerCall(first, calls));
    seconds.push_back(NanosecondsPerCall(second, calls));
  }
  const double one = Median(firsts), other = Median(seconds);
  std::printf("%-46s %8.1f ns / %8.1f ns = %6.2f  (%s)\n", title, one, other, one / other, aim);
}

void Report(const char* title, double figure, const char* unit) {
  std::printf("%-46s %8.0f %s\n", title, figure, unit);
}

const AcRxClass& Class(std::string_view name) {
  const auto classes = EntityClasses();
  return **std::ranges::find(classes, name, &AcRxClass::name);
}

void Accessors(host::Drawing& drawing) {
  constexpr int kCalls = 200'000;
  const Wrapper wrapper(*TDbColumn::desc(), drawing);
  const ComPtr<IComColumn> column = wrapper.As<IComColumn>();
  const AcDbObjectId id = wrapper.Id();
  double height = 0;
  const auto get = [&] { column->get_Height(&height); };
  const auto put = [&] { column->put_Height(3000); };
  const auto bareGet = [&] {
    const AcDbObjectPointer<TDbColumn> entity(id, AcDb::kForRead);
    if (entity.openStatus() == Acad::eOk) height = entity->GetHeight();
  };
  const auto barePut = [&] {
    const AcAxDocLock lock(id);
    const AcDbObjectPointer<TDbColumn> entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk) entity->SetHeight(3000);
  };
  Compare("getter / bare open, read, close", "at most 1.5", kCalls, get, bareGet);
  Compare("setter / bare lock, open, write, close", "at most 1.5", kCalls, put, barePut);
  Report("heap allocations of a getter and a setter", CountAllocations(get).count + CountAllocations(put).count, "");
}

void LateBinding(host::Drawing& drawing) {
  const Wrapper table(Class("TDbSheet"), drawing);
  std::vector<Member> properties = table.Members();
  std::erase_if(properties, [](const Member& each) { return each.inherited || each.isMethod || each.arguments > 0; });
  std::wstring first = Widen(properties.front().name), last = Widen(properties.back().name);
  const ComPtr<IDispatch> dispatch = table.As<IDispatch>();
  ComPtr<ITypeInfo> info;
  dispatch->GetTypeInfo(0, 0, &info);

  const auto lookUp = [&](LPOLESTR name) {
    DISPID dispid = 0;
    dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0, &dispid);
    return dispid;
  };
  DISPPARAMS none{};
  const auto ours = [&] {
    Value value;
    dispatch->Invoke(lookUp(last.data()), IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
  };
  const auto stock = [&] {
    LPOLESTR name = last.data();
    DISPID dispid = 0;
    Value value;
    info->GetIDsOfNames(&name, 1, &dispid);
    info->Invoke(dispatch.Get(), dispid, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
  };
  Compare("table's last property by name: stock / ours", "at least 10", 500, stock, ours);
  Compare(
      "lookup of its last name / its first", "at most 1.5", 100'000, [&] { lookUp(last.data()); },
      [&] { lookUp(first.data()); });
}

// Creates a wrapper, binds it to the next entity of a drawing and reads a property.
auto Visitor(IClassFactory& factory, host::Drawing& drawing, size_t entities) {
  std::vector<AcDbObjectId> ids(entities);
  for (AcDbObjectId& id : ids) id = drawing.Append(new TDbSlab);
  return [&factory, ids = std::move(ids), next = size_t{0}]() mutable {
    ComPtr<IComSlab> slab;
    ComPtr<IAcadBaseObject> binding;
    double thickness = 0;
    factory.CreateInstance(nullptr, IID_PPV_ARGS(&slab));
    slab.As(&binding);
    binding->SetObjectId(ids[next++ % ids.size()]);
    slab->get_Thickness(&thickness);
  };
}

void Creation() {
  CLSID clsid;
  ComPtr<IClassFactory> factory;
  CLSIDFromProgID(L"Orvane.ComSlab", &clsid);
  CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&factory));
  kernel::Drawing small, large;
  Compare("create, bind, read: 1,000,000 entities / 1,000", "at most 1.5", 20'000,
          Visitor(*factory.Get(), large, 1'000'000), Visitor(*factory.Get(), small, 1'000));
  ComPtr<IUnknown> wrapper;
  Report("size of a wrapper", CountAllocations([&] { factory->CreateInstance(nullptr, IID_PPV_ARGS(&wrapper)); }).bytes,
         "bytes (at most 256)");
}

void PaletteRefresh(const char* title, const AcRxClass& entityClass, host::Drawing& drawing) {
  const Wrapper wrapper(entityClass, drawing);
  const auto refresh = [&] { RowsOf(wrapper); };
  std::vector<double> samples(kRounds);
  for (double& sample : samples) sample = NanosecondsPerCall(refresh, 10);
  Report(title, Median(samples) / 1000, "µs");
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);
  CoInitialize(nullptr);
  {
    kernel::Drawing drawing;
    Accessors(drawing);
    LateBinding(drawing);
    Creation();
    PaletteRefresh("whole palette of an opening", Class("TDbOpening"), drawing);
    PaletteRefresh("whole palette of a table", Class("TDbSheet"), drawing);
  }
  CoUninitialize();
}
