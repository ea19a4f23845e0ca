// Builders of the test exchange's records, which set every required field.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/legacy/test_records.pb.h"

namespace emberwick::protocol {

inline legacy::c2gs_role_pos RolePos(int64_t x, int64_t y, int64_t z) {
  legacy::c2gs_role_pos record;
  record.set_x(x);
  record.set_y(y);
  record.set_z(z);
  return record;
}

inline legacy::c2gs_account_login AccountLogin(int64_t x, int64_t y, int64_t z) {
  legacy::c2gs_account_login record;
  record.set_x(x);
  record.set_y(y);
  record.set_z(z);
  return record;
}

inline legacy::gs2c_role_info RoleInfo(int64_t roleId, std::string roleName, int32_t level) {
  legacy::gs2c_role_info record;
  record.set_roleid(roleId);
  record.set_rolename(std::move(roleName));
  record.set_level(level);
  return record;
}

}  // namespace emberwick::protocol
