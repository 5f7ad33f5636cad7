#pragma once

#include "engine/assets/Asset.h"
#include "game/localization/PluralMode.h"

namespace Tovemark::Games::Localization {

/// The name of a unit of time. Authored as [singular, plural], or as the one form that serves for both.
class RelativeTimeUnit {
public:
    void Read(const DataNode& node, ReadContext&);

    const std::string& Singular() const { return m_Singular; }
    const std::string& Plural() const { return m_Plural.empty() ? m_Singular : m_Plural; }
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_Singular, m_Plural); }

private:
    std::string m_Singular;
    std::string m_Plural;
};

class RelativeTimeUnits {
public:
    static void Describe(Type<RelativeTimeUnits>& type);

    const RelativeTimeUnit& Year() const { return m_YearUnit; }
    const RelativeTimeUnit& Month() const { return m_MonthUnit; }
    const RelativeTimeUnit& Week() const { return m_WeekUnit; }
    const RelativeTimeUnit& Day() const { return m_DayUnit; }
    const RelativeTimeUnit& Hour() const { return m_HourUnit; }
    const RelativeTimeUnit& Minute() const { return m_MinuteUnit; }
    const RelativeTimeUnit& Second() const { return m_SecondUnit; }
    std::size_t HeapBytes() const {
        return Engine::HeapBytes(m_YearUnit, m_MonthUnit, m_WeekUnit, m_DayUnit, m_HourUnit, m_MinuteUnit,
                                 m_SecondUnit);
    }

private:
    RelativeTimeUnit m_YearUnit;
    RelativeTimeUnit m_MonthUnit;
    RelativeTimeUnit m_WeekUnit;
    RelativeTimeUnit m_DayUnit;
    RelativeTimeUnit m_HourUnit;
    RelativeTimeUnit m_MinuteUnit;
    RelativeTimeUnit m_SecondUnit;
};

/// One language and its conventions. It does not change once loaded, so any thread may read it.
class Locale : public Asset {
public:
    static constexpr std::string_view DEFAULT_DATE_FORMAT = "MM/dd/yyyy";
    static constexpr std::string_view DEFAULT_TIME_FORMAT = "HH:mm";

    static void Describe(Type<Locale>& type);

    const std::string& Code() const { return m_Code; }
    const std::string& Label() const { return m_Label; }
    int SheetColumn() const { return m_SheetColumn; }
    bool AllowPseudonymousAnalytics() const { return m_AllowPseudonymousAnalytics; }
    Localization::PluralMode PluralMode() const { return m_PluralMode; }
    const std::string& DateFormat() const { return m_DateFormat; }
    const std::string& TimeFormat() const { return m_TimeFormat; }
    const std::string& DateTimeFormat() const { return m_dateTimeFormat; }
    /// No blank between date and time, nor between a number and its unit.
    bool CompactDateSpacing() const { return m_CompactDateSpacing; }
    const RelativeTimeUnits& TimeUnits() const { return m_TimeUnits; }

    /// How many Latin letters wide a text of this language is, roughly.
    float CharacterCountNormalized(std::string_view text) const;
    /// `language` is a two-letter code, as in ApplicationInfo::systemLanguage.
    bool MatchesSystemLanguage(std::string_view language) const;

    std::size_t MemorySize() const override {
        return MemoryOf(sizeof(*this), m_dateTimeFormat, m_Code, m_Label, m_languageDetection, m_DateFormat,
                        m_TimeFormat, m_TimeUnits);
    }

private:
    void OnLoaded() override;

    std::string m_dateTimeFormat;
    std::string m_Code;
    std::string m_Label;
    std::vector<std::string> m_languageDetection;
    float m_CharacterWidth = 1;
    Localization::PluralMode m_PluralMode = Localization::PluralMode::EnglishLike;
    std::string m_DateFormat{DEFAULT_DATE_FORMAT};
    std::string m_TimeFormat{DEFAULT_TIME_FORMAT};
    bool m_CompactDateSpacing = false;
    RelativeTimeUnits m_TimeUnits;
    int m_SheetColumn = 0;
    bool m_AllowPseudonymousAnalytics = true;
};

} // namespace Tovemark::Games::Localization
