#include "common/EntityWrapper.h"

namespace orvane {

HRESULT AppendNewEntity(AcDbEntity* (*create)(), AcDbObjectId ownerId, AcDbObjectId& id) noexcept {
  return ComCall([&] {
    const AcAxDocLock lock(ownerId);
    AcDbObjectPointer<AcDbEntity> entity;
    entity.acquire(create());
    entity->setDatabaseDefaults(ownerId.database());
    const AcDbObjectPointer<AcDbBlockTableRecord> owner(ownerId, AcDb::kForWrite);
    if (owner.openStatus() != Acad::eOk) return E_FAIL;
    return owner->appendAcDbEntity(id, entity.object()) == Acad::eOk ? S_OK : E_FAIL;
  });
}

}  // namespace orvane
