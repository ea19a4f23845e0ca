// Where units ask for a path.
#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "framework/presentation/navigation/nav_path.h"

namespace emberwick::framework {

class SceneMap : public Singleton<SceneMap> {
 public:
  SceneMap() { m_navPath.InitNav(); }

  // The corners of a walk over the navigation mesh, both ends included; empty when there is none.
  static std::vector<Vec3> FindMapPath(const Vec3& start, const Vec3& end) {
    std::vector<Vec3> corners;
    FindMapPath(start, end, corners);
    return corners;
  }
  // For those who ask in every frame: reuses the list's room.
  static void FindMapPath(const Vec3& start, const Vec3& end, std::vector<Vec3>& corners) {
    KNavPath& path = Instance().m_navPath;
    path.CalculatePath(start, end);
    corners = path.NavPath().GetCorners();
  }

 private:
  KNavPath m_navPath;
};

}  // namespace emberwick::framework
