#include "kernel/Surfaces.h"

KERNEL_ENTITY(TDbCurveMesh, TDbPolyPathEnt, ComCurveMesh);
KERNEL_ENTITY(TDbCurveMesh2, TDbPolyCurveEnt, ComCurveMesh2);
KERNEL_ENTITY(TDbPolyMesh, TDbCurveMesh, ComPolyMesh);
KERNEL_ENTITY(TDbPolyMesh2, TDbCurveMesh2, ComPolyMesh2);
KERNEL_ENTITY(TDbNetshelf, TDbEntity, ComNetShelf);
KERNEL_ENTITY(TDbSlope, TDbEntity, ComSlope);
KERNEL_ENTITY(TDbPolyPathArray, TDbEntity, ComPolyPathArray);
KERNEL_ENTITY(TDbRect, TDbEntity, ComRect);

TADSGePoint3d TDbRect::Corner(int along, int across) const {
  return TADSGePoint3d(along * Length / 2, across * Width / 2).Transformed({Rotation, BasePoint.AsAcGeVector3d()});
}

Acad::ErrorStatus TDbRect::transformBy(const TADSGeMatrix3d& matrix) {
  assertWriteEnabled();
  BasePoint = BasePoint.Transformed(matrix);
  Rotation += matrix.angle;
  return Acad::eOk;
}
