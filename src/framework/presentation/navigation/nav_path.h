// Two interchangeable ways of finding a path: over the navigation mesh, and over a grid of hexagons.
#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "framework/core/hex/grid_find_way.h"

namespace emberwick::framework {

class INavPath {
 public:
  virtual ~INavPath() = default;

  virtual void Init() {}
  // Replaces the corners; a failure leaves none.
  virtual bool CalculatePath(const Vec3& start, const Vec3& end) = 0;
  const std::vector<Vec3>& GetCorners() const { return m_corners; }
  void ClearCorners() { m_corners.clear(); }

 protected:
  std::vector<Vec3> m_corners;
};

class EngineNavgation final : public INavPath {
 public:
  bool CalculatePath(const Vec3& start, const Vec3& end) override;
};

class CustomNavgation final : public INavPath {
 public:
  // Sizes the grid, with every cell an obstacle.
  void Init() override;
  bool CalculatePath(const Vec3& start, const Vec3& end) override;

  // For the cell under a world x and z.
  void SetGridType(float worldPosX, float worldPosY, GridCellType cellType);
  void ResetAllGridBlock() { m_gridFindWay.RevertAllBlocks(); }
  GridFindWay& FindWay() { return m_gridFindWay; }

 private:
  GridFindWay m_gridFindWay;
};

enum class ENavPathMode { NavMesh = 0, AStart = 1 };

// Holds both calculators, and forwards to the one that is current.
class KNavPath {
 public:
  void InitNav();
  ENavPathMode Mode() const { return m_mode; }
  // A change drops the corners of the calculator that was current.
  void ChangeNavigationMode(ENavPathMode mode);
  INavPath& NavPath();

  bool CalculatePath(const Vec3& start, const Vec3& end) { return NavPath().CalculatePath(start, end); }
  std::vector<Vec3> GetCorners() { return NavPath().GetCorners(); }
  void ClearCorners() { NavPath().ClearCorners(); }

 private:
  EngineNavgation m_meshPath;
  CustomNavgation m_gridPath;
  ENavPathMode m_mode = ENavPathMode::NavMesh;
};

}  // namespace emberwick::framework
