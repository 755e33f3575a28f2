#include "kernel/Entity.h"

#include "kernel/Control.h"

RX_DEFINE(TDbEntity, AcDbEntity);
RX_DEFINE(TDbPolyCurveEnt, TDbEntity);
RX_DEFINE(TDbPolyPathEnt, TDbEntity);
RX_DEFINE(TDbConfig, AcDbObject);

constexpr const wchar_t* kConfigurationKey = L"Configuration";

double Mm(double millimetres) { return DocGetCurMeterUnitDraw() ? millimetres / 1000 : millimetres; }

AcDbObjectId StandardTextStyle() { return LumExport::GetTextStyleId(L"Standard", nullptr); }

void TEntityBase::GetOutline(TGGePoly2D& outline, AcGeVector3d& /*direction*/) const { outline = outline_; }

void TEntityBase::SetOutline(const TGGePoly2D& outline, const AcGeVector3d& /*direction*/) {
  assertWriteEnabled();
  outline_ = outline;
}

TDbXDataMap& TEntityBase::GetXDataForWrite() {
  assertWriteEnabled();
  return xdata_;
}

void TEntityBase::Close() {
  assertWriteEnabled();
  host::Record("Close");
}

AcDbObjectId TDbEntity::AddToCSpace(int thenClose) {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (!working) return {};
  const AcDbObjectPointer<AcDbBlockTableRecord> space(working->currentSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  if (space.openStatus() != Acad::eOk || space->appendAcDbEntity(id, this) != Acad::eOk) return {};
  setDatabaseDefaults(working);
  if (thenClose) close();
  return id;
}

TDbPathEntity::TDbPathEntity() { outline_ = {{{0, 0}, {Mm(4000), 0}, {Mm(4000), Mm(3000)}}, false}; }

double TDbPathEntity::GetSweepAngleAt(int vertex) const { return 4 * std::atan(outline_.GetBulgeAt(vertex)); }

void TDbPathEntity::SetSweepAngleAt(int vertex, double angle) {
  assertWriteEnabled();
  outline_.SetBulgeAt(vertex, std::tan(angle / 4));
}

TDbConfig* GetDwgGlobal(AcDb::OpenMode mode, AcDbDatabase* database) {
  AcDbObject* object = nullptr;
  if (database) acdbOpenAcDbObject(object, database->namedObjects()[kConfigurationKey], mode, TDbConfig::desc());
  return static_cast<TDbConfig*>(object);
}

kernel::Drawing::Drawing(AcDb::UnitsValue units)
    : host::Drawing(units), previous_(std::exchange(LumGeLib::g_pCurrentDb, &Database())) {
  AcDbObjectPointer<TDbConfig> configuration;
  configuration.acquire(new TDbConfig);
  Database().addAcDbObject(configuration_, configuration.object());
  Database().namedObjects()[kConfigurationKey] = configuration_;
}

kernel::Drawing::~Drawing() { LumGeLib::g_pCurrentDb = previous_; }
