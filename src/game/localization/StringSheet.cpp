/*
 * Reads a sheet of texts, rejects malformed rows while loading, and later appends a single
 * locale's column to a table. The checks made on load are what let CopyTo index rows without
 * testing their length.
 */
#include "game/localization/StringSheet.h"

namespace Tovemark::Games::Localization {
namespace {

// Parses the text as a LocaleString just to list its keys in order, and turns the exception for a
// placeholder without a key into a failure at the text's own place.
std::vector<std::string> PlaceholderKeys(const DataNode& text) {
    try {
        const LocaleString entry({}, text.Text());
        std::vector<std::string> keys;
        std::ranges::transform(entry.PlaceholderValues(), std::back_inserter(keys), &LocaleValue::Key);
        return keys;
    } catch (const std::invalid_argument&) {
        text.Fail("a placeholder needs a key");
    }
}

} // namespace

bool StringSheet::HasColumn(std::string_view localeCode) const {
    return std::ranges::count(m_columns, localeCode) > 0;
}

void StringSheet::CopyTo(LocaleTable& table, std::string_view localeCode) const {
    if (!HasColumn(localeCode)) {
        return;
    }
    // Valid only after the HasColumn test, since a missing code would give an index one past the
    // end.
    const auto column = std::ranges::find(m_columns, localeCode) - m_columns.begin();
    for (const DataNode& row : Rows()) {
        table.Strings().emplace_back(row.key, row.Items()[column].Text());
    }
}

void StringSheet::LoadData(const DataNode& data, ReadContext&) {
    // The columns must be read before the rows, because CheckRow measures each row against them.
    m_columns = ReadAs<std::vector<std::string>>(data.At("columns"));
    m_rows = data.At("strings");
    for (const DataNode& row : Rows()) {
        CheckRow(row);
    }
}

void StringSheet::CheckRow(const DataNode& row) const {
    if (row.Items().size() != m_columns.size()) {
        row.Fail(Format("'{0}' needs one text for each of {1}", row.key, Join(m_columns, ", ")));
    }
    for (const DataNode& text : row.Items()) {
        // Arguments go by position, so even the order has to agree.
        if (PlaceholderKeys(text) != PlaceholderKeys(row.Items().front())) {
            text.Fail(Format("the texts of '{0}' need the same placeholders in the same order", row.key));
        }
    }
}

} // namespace Tovemark::Games::Localization
