/*
 * Turns a fraction of time into an eased fraction. Only the In curve of each family is written
 * out; Evaluate derives Out and InOut from it by mirroring and halving. It picks the family by
 * arithmetic on the enum's value, so the table and the enum must keep the same order.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

#include <array>

namespace Tovemark::Engine {
namespace {

using Shape = float (*)(float);

template <int N> float Power(float t) {
    return static_cast<float>(std::pow(t, N));
}

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Expo(float t) {
    // The power alone would start at about 0.001 instead of 0.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// The wave is measured from the end, where the cosine is 1, so the curve arrives at exactly 1.
template <int PeriodPercent> float Elastic(float t) {
    return Expo(t) * std::cos((1 - t) * 2 * PI * 100 / PeriodPercent);
}

template <int OvershootPercent> float Back(float t) {
    constexpr float OVERSHOOT = 1.70158f * OvershootPercent / 100;
    // Dips below 0 first: with the plain overshoot it is about -0.1 at t = 0.42.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    // Parabolas that meet at 0, with heights of 1, 1/4, 1/16 and 1/64 going back from the end.
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// A family's In curve; Out mirrors it, and InOut joins two halves of the second shape.
struct Family {
    Shape in;
    Shape half = in;
};

// In the enum's order from InSine on, three eases to a family.
constexpr std::array<Family, 10> FAMILIES{{{Sine},
                                           {Power<2>},
                                           {Power<3>},
                                           {Power<4>},
                                           {Power<5>},
                                           {Expo},
                                           {Circ},
                                           {Elastic<30>, Elastic<45>},
                                           {Back<100>, Back<152>},
                                           {Bounce}}};

/// The curve that stands for an ease outside the families. A single flash is the plain quadratic.
Ease Canonical(Ease ease) {
    switch (ease) {
    case Ease::Flash: return Ease::Linear;
    case Ease::InFlash: return Ease::InQuad;
    case Ease::InOutFlash: return Ease::InOutQuad;
    default: return ease >= Ease::Linear && ease <= Ease::InOutBounce ? ease : Ease::OutQuad;
    }
}

} // namespace

float Evaluate(Ease ease, float t) {
    // INTERNAL_Zero has to be caught here, as Canonical would make it OutQuad.
    if (t >= 1 || ease == Ease::INTERNAL_Zero) {
        return 1;
    }
    ease = Canonical(ease);
    if (!(t > 0) || ease == Ease::Linear) {
        return Clamp01(t);
    }
    // OutCubic is 7 places after InSine: 7 / 3 picks the third family and 7 % 3 its Out, so t =
    // 0.5 gives 1 - 0.125 = 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Family& family = FAMILIES[index / 3];
    switch (index % 3) {
    case 0: return family.in(t);
    case 1: return 1 - family.in(1 - t);
    default: return t < 0.5f ? family.half(2 * t) / 2 : 1 - family.half(2 - 2 * t) / 2;
    }
}

} // namespace Tovemark::Engine
