/*
 * Fills an asset from YAML through the registered description of its run-time class, so that a
 * subclass gets its own fields read too.
 */
#include "engine/assets/Asset.h"

namespace Tovemark::Engine {

void Asset::LoadFile(const AssetFile& file, ReadContext& context) {
    LoadData(file.Yaml(), context);
}

void Asset::LoadData(const DataNode& data, ReadContext& context) {
    const TypeInfo* type = Types::Of(*this);
    if (!type) {
        data.Fail(ShortTypeName(typeid(*this)) + " is not a registered type");
    }
    type->Read(WholeObject(*this), data, context, "type");
}

} // namespace Tovemark::Engine
