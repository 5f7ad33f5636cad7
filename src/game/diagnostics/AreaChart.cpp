/*
 * Paints a time series into a texture, column by column. Generate first fits the bounds that turn
 * times and values into pixels, then finds the gaps, clears the texture, fills the area and lays
 * the lines on top. Gaps are stored as columns, so the bounds must be fitted before they are
 * looked for.
 */
#include "game/diagnostics/AreaChart.h"

#include "game/diagnostics/ListHelper.h"

namespace Tovemark::Games::Debugging {
namespace {

Color GivenOr(Color given, Color fallback) {
    // The squared length includes alpha, so opaque black is kept and only a colour with all four
    // channels near zero gives way.
    return glm::dot(given.ToVec4(), given.ToVec4()) < 1e-10f ? fallback : given;
}

} // namespace

void AreaChart::NormalizationBounds::Fit(const AreaChart& chart, const TimeList<float>& data, std::optional<int> from,
                                         std::optional<int> to, Vec2 size, std::optional<float> minY) {
    const auto real = [](std::optional<int> value, float fallback) {
        return value ? static_cast<float>(*value) : fallback;
    };
    *this = data.Count() > 0 ? NormalizationBounds(real(from, data.TimeFrom()), real(to, data.TimeTo()),
                                                   data.MinValue(), data.MaxValue())
                             : NormalizationBounds(0, 1, real(chart.MinValue, 0), real(chart.MaxValue, 1));
    // An option that is not set falls back to the current bound and so changes nothing. The others
    // can only widen the range.
    m_minY = std::min({m_minY, real(chart.MinValue, m_minY), minY.value_or(m_minY), real(chart.Line, m_minY)});
    m_maxY = std::max({m_maxY, real(chart.MaxValue, m_maxY), real(chart.Line, m_maxY)});
    // One less than the size makes the highest time land on the last column: with a width of 101
    // and times from 0 to 50 the factor is 2, and 50 maps to column 100. An empty range gets 0
    // instead of a division by zero.
    m_xInverseLerp = m_maxX == m_minX ? 0 : (size.x - 1) / (m_maxX - m_minX);
    m_yInverseLerp = m_maxY == m_minY ? 0 : (size.y - 1) / (m_maxY - m_minY);
}

AreaChart::AreaChart(int width, int height, Color backgroundColor, Color fillColor)
    : m_texture(std::make_unique<Engine::Texture>(Int2(width, height), PixelFormat::Rgba8, TextureFilter::Point)) {
    m_backgroundColor = GivenOr(backgroundColor, m_backgroundColor);
    m_fillColor = GivenOr(fillColor, m_fillColor);
}

void AreaChart::Generate(const TimeList<float>& data, int width, int height, std::optional<int> from,
                         std::optional<int> to) {
    if (width != -1 && height != -1 && Int2(width, height) != Texture()->Size()) {
        m_texture->Resize({width, height});
    }
    m_bounds.Fit(*this, data, from, to, Texture()->Size(), std::nullopt);
    DetectGaps(data, from, to);
    ClearTexture();
    DrawAreaChart(data);
    if (ShowMedian && data.Count() > 0) {
        DrawLine(ListHelper::Median(data), MedianColor);
    }
    if (ShowAverage && data.Count() > 0) {
        DrawLine(ListHelper::Average(data), AverageColor);
    }
    if (Line) {
        DrawLine(static_cast<float>(*Line), LineColor);
    }
}

void AreaChart::Draw(Painter& painter, Rect rectangle) const {
    painter.DrawImage(Texture(), rectangle, Color::White(), ImageFit::Stretch);
}

void AreaChart::DetectGaps(const TimeList<float>& data, std::optional<int> from, std::optional<int> to) {
    m_gaps.clear();
    const std::deque<TimeListItem<float>>& samples = data.GetData();
    for (std::size_t i = 1; GapThreshold && i < samples.size(); ++i) {
        if (samples[i].Time - samples[i - 1].Time > *GapThreshold) {
            m_gaps.emplace_back(m_bounds.LerpX(samples[i - 1].Time), m_bounds.LerpX(samples[i].Time));
        }
    }
    if (!m_gaps.empty()) {
        // The missing stretches appear as empty columns, so the range now reaches down to 0. Only
        // the vertical bounds can change here, so the columns just stored stay valid.
        m_bounds.Fit(*this, data, from, to, m_texture->Size(), 0.f);
    }
}

void AreaChart::ClearTexture() {
    Fill({0, 0}, m_texture->Size() - 1, m_backgroundColor);
}

void AreaChart::DrawAreaChart(const TimeList<float>& data) {
    std::optional<Int2> previous;
    for (const auto& [time, value] : data) {
        const Int2 point(m_bounds.LerpX(time), m_bounds.LerpY(value));
        if (previous) {
            FillAreaBetweenPoints(*previous, point);
        }
        previous = point;
    }
}

void AreaChart::FillAreaBetweenPoints(Int2 start, Int2 end) {
    // Both ends of a pair that spans a gap map to exactly the gap's columns, so equality has to
    // count.
    if (std::ranges::any_of(m_gaps, [&](Int2 gap) { return gap[0] <= start.x && gap[1] >= end.x; })) {
        return;
    }
    const Vec2 from = start;
    const Vec2 to = end;
    // A fixed time range can put samples outside the texture, so the columns are cut to its width.
    for (int x = std::max(start.x, 0); x <= std::min(end.x, m_texture->Size().x - 1); ++x) {
        // From (10, 20) to (20, 40), column 15 is filled up to row 30.
        const int y = RoundToInt(from.y + (to.y - from.y) * InverseLerp(from.x, to.x, static_cast<float>(x)));
        // Red is tested first, so it wins where both thresholds are passed.
        Fill({x, 0}, {x, y},
             IsBeyond(y, RedThreshold)      ? m_redColor
             : IsBeyond(y, OrangeThreshold) ? m_orangeColor
                                            : m_fillColor);
    }
}

bool AreaChart::IsBeyond(int row, std::optional<float> threshold) const {
    // Rows are compared, not values, so a point on the threshold's own row is not beyond it.
    return threshold && (HighisBad ? row > m_bounds.LerpY(*threshold) : row < m_bounds.LerpY(*threshold));
}

void AreaChart::DrawLine(float value, Color color) {
    const int row = m_bounds.LerpY(value);
    Fill({0, row}, {m_texture->Size().x - 1, row}, color);
}

// Both corners are included. Only rows are clipped; callers must keep the columns inside the
// texture, since nothing here stops a write past the edge of a row.
void AreaChart::Fill(Int2 first, Int2 last, Color color) {
    const Vec4 channels = color.ToVec4();
    std::array<std::uint8_t, 4> pixel{};
    for (int i = 0; i < 4; ++i) {
        pixel[i] = static_cast<std::uint8_t>(RoundToInt(Clamp01(channels[i]) * 255));
    }
    const Int2 size = m_texture->Size();
    const std::span<std::uint8_t> pixels = m_texture->EditPixels();
    for (int y = std::max(first.y, 0); y <= std::min(last.y, size.y - 1); ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Four bytes make a pixel: at a width of 100, x 3 and y 2 start at byte 4 * 203 = 812.
            std::ranges::copy(pixel, pixels.begin() + 4 * (x + y * size.x));
        }
    }
}

} // namespace Tovemark::Games::Debugging
