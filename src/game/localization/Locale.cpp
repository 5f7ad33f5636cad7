/*
 * Reads a language's conventions from its asset and answers questions about text width and system
 * language. The combined date and time pattern is not authored but joined once the asset has
 * loaded.
 */
#include "game/localization/Locale.h"

namespace Tovemark::Games::Localization {

// Only a list of exactly two items is read as a pair. Anything else is taken as one text, and the
// plural stays empty, which makes Plural() give the singular.
void RelativeTimeUnit::Read(const DataNode& node, ReadContext&) {
    if (node.IsList() && node.Items().size() == 2) {
        m_Singular = node.Items()[0].Text();
        m_Plural = node.Items()[1].Text();
    } else {
        m_Singular = node.Text();
    }
}

void RelativeTimeUnits::Describe(Type<RelativeTimeUnits>& type) {
    type.Field("m_YearUnit", &RelativeTimeUnits::m_YearUnit)
        .Field("m_MonthUnit", &RelativeTimeUnits::m_MonthUnit)
        .Field("m_WeekUnit", &RelativeTimeUnits::m_WeekUnit)
        .Field("m_DayUnit", &RelativeTimeUnits::m_DayUnit)
        .Field("m_HourUnit", &RelativeTimeUnits::m_HourUnit)
        .Field("m_MinuteUnit", &RelativeTimeUnits::m_MinuteUnit)
        .Field("m_SecondUnit", &RelativeTimeUnits::m_SecondUnit);
}

void Locale::Describe(Type<Locale>& type) {
    type.Base<Asset>()
        .Field("m_Code", &Locale::m_Code)
        .Field("m_Label", &Locale::m_Label)
        .Field("m_languageDetection", &Locale::m_languageDetection)
        .Field("m_CharacterWidth", &Locale::m_CharacterWidth)
        .Field("m_PluralMode", &Locale::m_PluralMode)
        .Field("m_DateFormat", &Locale::m_DateFormat)
        .Field("m_TimeFormat", &Locale::m_TimeFormat)
        .Field("m_CompactDateSpacing", &Locale::m_CompactDateSpacing)
        .Field("m_TimeUnits", &Locale::m_TimeUnits)
        .Field("m_SheetColumn", &Locale::m_SheetColumn)
        .Field("m_AllowPseudonymousAnalytics", &Locale::m_AllowPseudonymousAnalytics);
}

// Counts UTF-16 units, so a character beyond the basic plane counts twice. Four units at a width
// of 2 give 8.
float Locale::CharacterCountNormalized(std::string_view text) const {
    return m_CharacterWidth * static_cast<float>(ToUtf16(text).size());
}

bool Locale::MatchesSystemLanguage(std::string_view language) const {
    return std::ranges::find(m_languageDetection, language) != m_languageDetection.end();
}

// Needs the authored fields to be read already. The default patterns give "MM/dd/yyyy HH:mm", or
// "MM/dd/yyyyHH:mm" with compact spacing.
void Locale::OnLoaded() {
    m_dateTimeFormat = m_DateFormat + (m_CompactDateSpacing ? "" : " ") + m_TimeFormat;
}

} // namespace Tovemark::Games::Localization
