#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/paint/Painter.h"
#include "game/diagnostics/TimeList.h"

namespace Tovemark::Games::Debugging {

/// Draws a series into a texture as a filled area, time to the right and values upwards.
class AreaChart {
public:
    /// Maps times to columns and values to rows. An empty range maps everything to 0.
    class NormalizationBounds {
    public:
        NormalizationBounds(float minX = 0, float maxX = 1, float minY = 0, float maxY = 1)
            : m_minX(minX), m_maxX(maxX), m_minY(minY), m_maxY(maxY) {}

        void Fit(const AreaChart& chart, const TimeList<float>& data, std::optional<int> from, std::optional<int> to,
                 Vec2 size, std::optional<float> minY);

        float MinX() const { return m_minX; }
        float MaxX() const { return m_maxX; }
        float MinY() const { return m_minY; }
        float MaxY() const { return m_maxY; }
        int LerpX(float value) const { return RoundToInt(std::floor((value - m_minX) * m_xInverseLerp)); }
        int LerpY(float value) const { return RoundToInt(std::floor((value - m_minY) * m_yInverseLerp)); }

    private:
        float m_minX;
        float m_maxX;
        float m_minY;
        float m_maxY;
        float m_xInverseLerp = 1;
        float m_yInverseLerp = 1;
    };

    /// Transparent black stands for the default colour.
    AreaChart(int width, int height, Color backgroundColor = {}, Color fillColor = {});

    /// A width or height of -1 keeps the size; `from` and `to` fix the time range.
    void Generate(const TimeList<float>& data, int width, int height, std::optional<int> from = {},
                  std::optional<int> to = {});
    Ref<Engine::Texture> Texture() const { return m_texture.get(); }
    /// Stretches it over a rectangle of the element that is being painted.
    void Draw(Painter& painter, Rect rectangle) const;
    void Dispose() { m_texture.reset(); }

    /// Values that the vertical range must include.
    std::optional<int> MinValue;
    std::optional<int> MaxValue;
    bool ShowMedian = false;
    Color MedianColor{0, 1, 0, 1};
    bool ShowAverage = false;
    Color AverageColor{1, 0.92156863f, 0.015686275f, 1};
    std::optional<int> Line;
    Color LineColor = Color::Black();
    /// Samples further apart than this many seconds are not joined.
    std::optional<float> GapThreshold;
    std::optional<float> OrangeThreshold;
    std::optional<float> RedThreshold;
    /// Which side of a threshold is beyond it.
    bool HighisBad = false;

private:
    void DetectGaps(const TimeList<float>& data, std::optional<int> from, std::optional<int> to);
    void ClearTexture();
    void DrawAreaChart(const TimeList<float>& data);
    void FillAreaBetweenPoints(Int2 start, Int2 end);
    bool IsBeyond(int row, std::optional<float> threshold) const;
    void DrawLine(float value, Color color);
    /// Writes each channel as it is given, alpha included, and so not premultiplied as a texture's pixels are
    /// elsewhere. The charts' one translucent colour is black, for which the two agree.
    void Fill(Int2 first, Int2 last, Color color);

    Color m_backgroundColor{0, 0, 0, 0.5f};
    Color m_fillColor = Color::White();
    Color m_redColor{1, 0.8f, 0.8f, 1};
    Color m_orangeColor{1, 0.92f, 0.8f, 1};
    std::unique_ptr<Engine::Texture> m_texture;
    NormalizationBounds m_bounds;
    /// First and last column of each.
    std::vector<Int2> m_gaps;
};

} // namespace Tovemark::Games::Debugging
