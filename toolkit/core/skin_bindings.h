#pragma once

#include "toolkit/core/skin_manager.h"

#include <array>
#include <string_view>

namespace VUVUre {

/// The colour key of each slot of a skin.
using SkinBindings = std::array<std::wstring_view, SkinManager::kSlotCount>;

SkinBindings skinBindings(SkinMap map);

} // namespace VUVUre
