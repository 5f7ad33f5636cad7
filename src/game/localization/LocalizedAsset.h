/*
 * Gives fonts, sprites and textures the per-locale look-up that strings have, by restricting
 * LocalizedValue to types derived from Asset.
 */
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "game/localization/LocalizedString.h"

namespace Tovemark::Games::Localization {

template <std::derived_from<Asset> T> using LocalizedAsset = LocalizedValue<T>;

using LocalizedFont = LocalizedAsset<Font>;
using LocalizedSprite = LocalizedAsset<Sprite>;
using LocalizedTexture = LocalizedAsset<Texture>;

} // namespace Tovemark::Games::Localization
