// The host's application services: system variables, coordinate systems, temporary graphics, documents.
#pragma once

#include <windows.h>

#include <string>

#include "host/Geometry.h"

inline constexpr int RTNORM = 5100;
inline constexpr int RTERROR = -5001;
inline constexpr int RTCAN = -5002;

inline constexpr short RTSHORT = 5003;
inline constexpr short RTSTR = 5005;

// A typed value. Here it owns its text.
struct resbuf {
  short restype = 0;
  struct {
    short rint = 0;
    std::wstring rstring;
  } resval;
};

int acedGetVar(const wchar_t* name, resbuf* value);

// `from` and `to` hold 0 for the world and 1 for the user coordinate system.
int acedTrans(const AcGePoint3d& point, const resbuf* from, const resbuf* to, int displacement, AcGePoint3d& result);
bool acedCoordFromPixelToWorld(int viewport, POINT pixel, AcGePoint3d& world);

// Asks the user for a point, in user coordinates. RTCAN if the user cancels.
int acedGetPoint(const AcGePoint3d* base, const wchar_t* prompt, AcGePoint3d& point);

int acedRedraw(const void* entity, int mode);
int acedGrDraw(const AcGePoint3d& from, const AcGePoint3d& to, int color, int highlight);
void acedUpdateDisplay();

class AcTransactionManager {
 public:
  void flushGraphics();
};

class AcApDocument {
 public:
  AcTransactionManager* transactionManager() { return &transactions_; }

 private:
  AcTransactionManager transactions_;
};

class AcApDocManager {
 public:
  AcApDocument* curDocument();
  // Whether the caller runs outside any document's command, and so holds no lock that it has not taken itself.
  bool isApplicationContext() const;

 private:
  AcApDocument document_;
};

AcApDocManager* acDocManagerPtr();

LCID acrxProductLCID();
