/*
 * Leaves loading to ResourceMgr and returns spent records to UIPoolManager for reuse.
 */
#include "framework/presentation/ui/ui_asset.h"

#include "framework/presentation/resources/resource_mgr.h"

namespace emberwick::framework {

void UIAsset::Load(engine::Node* parent, Delegate<void(engine::Node*)> callback) const {
  ResourceMgr::Instance().LoadUIAsset(AssetName, parent, std::move(callback));
}

void UIAsset::Free() {
  // Cleared first, because GetPool hands a record out just as it was left.
  AssetName.clear();
  // Needs a record already owned by a shared_ptr, as those from GetPool are.
  UIPoolManager::Instance().Free(shared_from_this());
}

}  // namespace emberwick::framework
