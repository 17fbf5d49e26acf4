#pragma once
// A read-only table of records of one type, in the order the asset stores them, with the name of the
// record field that serves as its key. Tables are loaded once at start-up and shared read-only.
//
// Asset form: {"table": "<TableType>", "primaryKeyName": "<field>", "records": [{...}, ...]}.
// Record members are read by field name; a missing member keeps the field's default and a member of the
// wrong type is logged (naming the table, the record position and the member) and keeps the default.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/record_field.hpp"
#include "platform/system/log.hpp"

namespace aura {

namespace table_detail {
/// Reads one member into `field` of `record`; false (and a logged reason) on a type mismatch.
template <typename R>
bool ReadMember(R& record, const RecordField<R>& field, const nlohmann::ordered_json& value,
                const std::string& where);
}  // namespace table_detail

template <typename TRecord>
class QxDataTable {
public:
    std::vector<TRecord> records;
    std::string primaryKeyName;

    /// First record, in list order, whose key equals `value`; null when none does.
    const TRecord* GetRecord(const KeyValue& value) const {
        const int at = NormalSearch(0, static_cast<int>(records.size()), value);
        return at < 0 ? nullptr : &records[static_cast<size_t>(at)];
    }

    /// Linear search over records [index, index + length); the position of the first match or -1.
    int NormalSearch(int index, int length, const KeyValue& value) const {
        const RecordField<TRecord>* key = KeyField();
        if (!key) return -1;
        const int end = std::min(static_cast<int>(records.size()), index + length);
        for (int i = std::max(0, index); i < end; ++i) {
            if (KeysEqual(key->Read(records[static_cast<size_t>(i)]), value)) return i;
        }
        return -1;
    }

    /// Builds a table from its asset; null (logged) when the asset is not a table of `tableType`.
    template <typename Table>
    static std::shared_ptr<Table> FromJson(const nlohmann::ordered_json& asset, std::string_view tableType,
                                           std::string_view path) {
        const std::string where(path);
        if (!asset.is_object()) {
            platform::Log::Error("Data table " + where + " is not a table");
            return nullptr;
        }
        const auto type = asset.find("table");
        if (type == asset.end() || !type->is_string() || type->get<std::string>() != tableType) {
            platform::Log::Error("Data table " + where + " is not a " + std::string(tableType));
            return nullptr;
        }
        auto table = std::make_shared<Table>();
        if (const auto key = asset.find("primaryKeyName"); key != asset.end() && key->is_string()) {
            table->primaryKeyName = key->template get<std::string>();
        }
        const auto list = asset.find("records");
        if (list == asset.end() || !list->is_array()) {
            platform::Log::Error("Data table " + where + " has no records list");
            return nullptr;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            const nlohmann::ordered_json& item = (*list)[i];
            const std::string at = where + " record " + std::to_string(i);
            TRecord record;
            if (!item.is_object()) {
                platform::Log::Error("Data table " + at + " is not an object; it keeps its defaults");
            } else {
                for (const RecordField<TRecord>& field : TRecord::Fields()) {
                    if (const auto member = item.find(field.name); member != item.end()) {
                        table_detail::ReadMember(record, field, *member, at);
                    }
                }
            }
            table->records.push_back(std::move(record));
        }
        return table;
    }

private:
    const RecordField<TRecord>* KeyField() const {
        // Resolved on the first search, then kept.
        if (!keyResolved_) {
            keyResolved_ = true;
            for (const RecordField<TRecord>& field : TRecord::Fields()) {
                if (field.name == primaryKeyName) primaryKeyInfo_ = &field;
            }
            if (!primaryKeyInfo_) {
                platform::Log::Error("Data table key field '" + primaryKeyName + "' is not a field of its records");
            }
        }
        return primaryKeyInfo_;
    }

    mutable const RecordField<TRecord>* primaryKeyInfo_ = nullptr;
    mutable bool keyResolved_ = false;
};

namespace table_detail {

template <typename R>
bool ReadMember(R& record, const RecordField<R>& field, const nlohmann::ordered_json& value,
                const std::string& where) {
    const auto wrong = [&](const char* expected) {
        platform::Log::Error("Data table " + where + ": '" + std::string(field.name) + "' is not " + expected);
        return false;
    };
    return std::visit(
        [&](auto pointer) -> bool {
            auto& target = record.*pointer;
            using T = std::remove_cvref_t<decltype(target)>;
            if constexpr (std::is_same_v<T, std::string>) {
                if (!value.is_string()) return wrong("a text");
                target = value.template get<std::string>();
            } else if constexpr (std::is_same_v<T, float>) {
                if (!value.is_number()) return wrong("a number");
                target = value.template get<float>();
            } else if constexpr (std::is_same_v<T, int>) {
                if (!value.is_number_integer()) return wrong("a whole number");
                target = value.template get<int>();
            } else {
                if (value.is_number_integer()) {
                    const int n = value.template get<int>();
                    if (n < 0 || n > static_cast<int>(CurrencyType::NOEL_GIFT)) return wrong("a currency type");
                    target = static_cast<CurrencyType>(n);
                } else if (value.is_string()) {
                    const auto parsed = CurrencyTypeFromName(value.template get<std::string>());
                    if (!parsed) return wrong("a currency type");
                    target = *parsed;
                } else {
                    return wrong("a currency type");
                }
            }
            return true;
        },
        field.member);
}

}  // namespace table_detail

}  // namespace aura
