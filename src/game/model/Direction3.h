#pragma once

#include "engine/core/Type.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// A vector kept as a direction and a length, for authored forces. Written as the vector, or as a map of its fields.
class Direction3 {
public:
    struct Circle {
        Vec3 center;
        float radius;
    };

    static void Describe(Type<Direction3>& type);
    void Read(const DataNode& node, ReadContext& context);

    Direction3() = default;
    Direction3(Vec3 vector) { SetVector(vector); }
    Direction3(float x, float y, float z = 0) : Direction3(Vec3(x, y, z)) {}
    /// Stores both as they are.
    Direction3(Vec3 direction, float magnitude) : m_Normalized(direction), m_Magnitude(magnitude) {}
    operator Vec3() const { return Vector(); }

    Vec3 Vector() const { return m_Normalized * m_Magnitude; }
    float Magnitude() const { return glm::length(Vector()); }
    float SqrMagnitude() const { return glm::dot(Vector(), Vector()); }
    Vec3 Normalized() const { return Engine::Normalized(Vector()); }
    float x() const { return Vector().x; }
    float y() const { return Vector().y; }
    float z() const { return Vector().z; }
    void SetVector(Vec3 vector);
    void SetMagnitude(float magnitude) { SetVector(Normalized() * std::abs(magnitude)); }
    void SetNormalized(Vec3 direction) { SetVector(Engine::Normalized(direction) * Magnitude()); }

    /// These throw std::out_of_range.
    float operator[](int index) const { return Vector()[Checked(index)]; }
    void Set(int index, float value);

    // For authoring tools.
    int Mode() const { return m_Mode; }
    void SetMode(int mode) { m_Mode = mode; }
    bool ShowHandle() const { return m_ShowHandle; }
    void SetShowHandle(bool show) { m_ShowHandle = show; }

    /// A copy of the same length whose direction strays at random; at 2, the most, it may point anywhere.
    Direction3 Spread(float spread) const;
    /// Where the directions that stray by exactly `spread` meet the unit sphere.
    Circle GetSpreadIntersection(float spread) const;

    Direction3 operator+(const Direction3& other) const { return Vector() + other.Vector(); }
    Direction3 operator-(const Direction3& other) const { return Vector() - other.Vector(); }
    Direction3 operator-() const { return -Vector(); }
    Direction3 operator*(float factor) const { return Vector() * factor; }
    friend Direction3 operator*(float factor, const Direction3& direction) { return direction * factor; }
    Direction3 operator/(float divisor) const { return Vector() / divisor; }

    /// Within rounding; Equals is exact.
    bool operator==(const Direction3& other) const;
    bool Equals(Vec3 other) const { return Vector() == other; }
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    static int Checked(int index);

    Vec3 m_Normalized{0};
    float m_Magnitude = 0;
    int m_Mode = 0;
    bool m_ShowHandle = false;
};

/// "(1.00, -0.50, 0.00)".
std::string VectorText(Vec3 vector);

} // namespace Tovemark::Games::Brantlow::ORM
