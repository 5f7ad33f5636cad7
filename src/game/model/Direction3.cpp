/*
 * Implements a 3D vector held as direction and length: (3, 4, 0) is kept as (0.6, 0.8, 0) and 5.
 * SetVector derives both parts together, whereas reading a map fills the fields directly.
 * Comparison, hashing and text work on the product of the two, so the mode and the handle flag do
 * not count there.
 */
#include "game/model/Direction3.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <bit>

namespace Tovemark::Games::Brantlow::ORM {

void Direction3::Describe(Type<Direction3>& type) {
    type.Field("m_Normalized", &Direction3::m_Normalized)
        .Field("m_Magnitude", &Direction3::m_Magnitude)
        .Field("m_Mode", &Direction3::m_Mode)
        .Field("m_ShowHandle", &Direction3::m_ShowHandle);
}

void Direction3::Read(const DataNode& node, ReadContext& context) {
    if (node.IsMap()) {
        TypeInfoOf<Direction3>().Read(this, node, context);
    } else {
        SetVector(ReadAs<Vec3>(node));
    }
}

void Direction3::SetVector(Vec3 vector) {
    m_Normalized = Engine::Normalized(vector);
    m_Magnitude = glm::length(vector);
}

// Rebuilds both parts, since one component alters direction and length: (3, 4, 0) with y set to 0
// becomes (1, 0, 0) and 3.
void Direction3::Set(int index, float value) {
    Vec3 vector = Vector();
    vector[Checked(index)] = value;
    SetVector(vector);
}

Direction3 Direction3::Spread(float spread) const {
    const float reach = std::min(spread, 2.F);
    const Vec3 noise{Random().Range(-reach, reach), Random().Range(-reach, reach), Random().Range(-reach, reach)};
    return {Engine::Normalized(m_Normalized + noise), m_Magnitude};
}

Direction3::Circle Direction3::GetSpreadIntersection(float spread) const {
    // Unit vectors a distance s apart have a cosine of 1 - s * s / 2, so a spread of 1 gives
    // height 0.5 and radius about 0.87. At 2 the circle shrinks to a point.
    const float height = 1 - spread * spread / 2;
    return {Normalized() * height, std::sqrt(1 - height * height)};
}

bool Direction3::operator==(const Direction3& other) const {
    const Vec3 difference = Vector() - other.Vector();
    return glm::dot(difference, difference) < 1e-5F * 1e-5F;
}

std::int32_t Direction3::GetHashCode() const {
    // Adding zero turns -0 into 0, which it equals.
    const auto bits = [](float value) { return std::bit_cast<std::int32_t>(value + 0.F); };
    // Without the shifts, swapping two components would leave the hash unchanged.
    return bits(x()) ^ bits(y()) << 2 ^ bits(z()) >> 2;
}

std::string Direction3::ToString() const {
    return VectorText(Vector());
}

int Direction3::Checked(int index) {
    if (index < 0 || index > 2) {
        throw std::out_of_range("Invalid Direction3 index");
    }
    return index;
}

std::string VectorText(Vec3 vector) {
    return Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z);
}

} // namespace Tovemark::Games::Brantlow::ORM
