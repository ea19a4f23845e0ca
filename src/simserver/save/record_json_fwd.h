// The name of the JSON value of the records, for the headers that only pass it on.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace emberwick::simserver::record_json {

using Json = nlohmann::ordered_json;

}  // namespace emberwick::simserver::record_json
