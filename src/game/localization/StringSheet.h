#pragma once

#include "game/localization/LocaleTable.h"

namespace Tovemark::Games::Localization {

/// The texts of one area of the game as they are authored: a row for each key, a column for each locale.
class StringSheet : public Asset {
public:
    /// A key and its texts, in column order.
    std::span<const DataNode> Rows() const { return m_rows.Entries(); }
    bool HasColumn(std::string_view localeCode) const;

    /// Appends one locale's column, if the sheet has it.
    void CopyTo(LocaleTable& table, std::string_view localeCode) const;

    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_columns, m_rows); }

private:
    void LoadData(const DataNode& data, ReadContext& context) override;
    void CheckRow(const DataNode& row) const;

    std::vector<std::string> m_columns;
    DataNode m_rows;
};

} // namespace Tovemark::Games::Localization
