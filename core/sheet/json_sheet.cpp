/*
 * Writes rolled characters as one JSON document, straight into the output buffer with no tree in
 * between. begin() opens the characters array, each write adds one object, and end() closes the
 * array and flushes, so the calls must come in that order. Keys are built at compile time with
 * their punctuation, which leaves only the values to format at run time. The lists of record
 * fields and sheet values supply many of the keys, so a row added to them can add a key to the
 * document without a change here.
 */
#include "core/sheet/json_sheet.hpp"

#include <array>
#include <cstddef>

#include "core/rules/record_fields.hpp"
#include "core/rules/sheet_values.hpp"
#include "core/sheet/json_escape.hpp"
#include "core/sheet/text_sheet.hpp"

namespace hahmot {

namespace {

// A key as the document writes it, with its quotes and colon and what goes
// before it: {"race": or ,"seed":. Made at compile time, written as a literal.
class JsonKey {
public:
    constexpr JsonKey() = default;
    consteval JsonKey(std::string_view before, std::string_view key)
    {
        for (const char ch : key) {
            const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
            // Thrown during constant evaluation, this stops the build, so a key that would need
            // escaping never reaches the document.
            if (!plain) throw "a key is written without escapes";
        }
        // For example, "," and "seed" become ,"seed": with size_ 8; at() stops the build when a
        // key outgrows chars_.
        for (std::string_view part : {before, std::string_view("\""), key, std::string_view("\":")}) {
            for (const char ch : part) chars_.at(size_++) = ch;
        }
    }
    // A key after a value: ,"key":
    template <std::size_t N>
    consteval JsonKey(const char (&key)[N]) : JsonKey(",", std::string_view(key, N - 1))  // implicit, as a literal
    {
    }

    // The view points into this object, so the key must outlive it.
    constexpr operator std::string_view() const { return {chars_.data(), size_}; }

private:
    std::array<char, 40> chars_{};
    std::size_t size_ = 0;
};

// Builds the keys of a field list in its order; only the first can differ in what goes before it.
template <std::size_t N, typename Fields>
consteval std::array<JsonKey, N> keys_of(const Fields& fields, std::string_view first_before)
{
    std::array<JsonKey, N> keys{};
    for (std::size_t i = 0; i < N; ++i) keys[i] = JsonKey(i == 0 ? first_before : ",", fields[i].name.view());
    return keys;
}

constexpr auto field_keys = keys_of<record_fields.size()>(record_fields, "{");
// The long fields carry on the object that field_keys opened, so their first key takes a comma
// too.
constexpr auto long_field_keys = keys_of<record_long_fields.size()>(record_long_fields, ",");
constexpr JsonKey success_key(",", record_success.name.view());
constexpr JsonKey resist_key(",", record_resist.name.view());
constexpr JsonKey location_points_key(",", record_location_points.name.view());

// The table's values that the record does not hold, as the document lists
// them: the figures and texts of the attributes, then after the notices
// those of the former life.
struct DocumentValue {
    std::size_t row;
    JsonKey key;
};

// Keys of the record are left out, since put_record writes them already.
constexpr bool among_attributes(const SheetValue& v) { return v.section == Section::rolled && !is_record_key(v.key); }
constexpr bool after_notices(const SheetValue& v)
{
    return v.section != Section::rolled && v.section != Section::hit_locations && !is_record_key(v.key);
}

// Picked is a template argument so that the count can be a constant, as the array's size needs;
// the second pass then fills it in table order.
template <bool (*Picked)(const SheetValue&)>
consteval auto document_values()
{
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const SheetValue& v : sheet_values) n += Picked(v) ? 1 : 0;
        return n;
    }();
    std::array<DocumentValue, count> values{};
    std::size_t n = 0;
    for (std::size_t row = 0; row < sheet_values.size(); ++row) {
        if (Picked(sheet_values[row])) values[n++] = {row, JsonKey(",", sheet_values[row].key.view())};
    }
    return values;
}

constexpr auto attribute_values = document_values<among_attributes>();
constexpr auto life_values = document_values<after_notices>();
constexpr JsonKey points_key(",", sheet_value("points").key.view());

void put_bool(OutputBuffer& out, bool value) { out.append(value ? std::string_view("true") : "false"); }

// The kind picks how source is read; the key must be written before this.
void put_value(OutputBuffer& out, const SheetValue& v, const RolledCharacter& r)
{
    switch (v.kind) {
    case ValueKind::number: out.append_number(read_number(v.source, r)); return;
    case ValueKind::text: append_json_string(out, v.source.text(r)); return;
    case ValueKind::yes_no: put_bool(out, v.source.yes_no(r)); return;
    }
}

template <std::size_t N>
void put_list(OutputBuffer& out, std::string_view key, const std::array<std::int16_t, N>& list)
{
    out.append(key);
    for (std::size_t i = 0; i < N; ++i) {
        // The opening bracket comes with the first element, so a list needs at least one.
        out.append(i == 0 ? '[' : ',');
        out.append_number(list[i]);
    }
    out.append(']');
}

// Writes a whole object: the first of field_keys brings the opening brace, so record_fields must
// not be empty.
void put_record(OutputBuffer& out, const Character& c)
{
    for (std::size_t i = 0; i < record_fields.size(); ++i) {
        out.append(field_keys[i]);
        out.append_number(c.*record_fields[i].field);
    }
    for (std::size_t i = 0; i < record_long_fields.size(); ++i) {
        out.append(long_field_keys[i]);
        out.append_number(c.*record_long_fields[i].field);
    }
    put_list(out, success_key, c.*record_success.field);
    put_list(out, resist_key, c.*record_resist.field);
    put_list(out, location_points_key, c.*record_location_points.field);
    out.append('}');
}

// The texts of notices or race-only lines as an array.
template <typename Items>
void put_texts(OutputBuffer& out, std::string_view key, const Items& items, std::size_t count)
{
    // Reads just the first count items; a count of 0 gives [].
    out.append(key);
    out.append('[');
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out.append(',');
        append_json_string(out, items[i].text);
    }
    out.append(']');
}

}  // namespace

void JsonSheetWriter::begin()
{
    out_.append("{\n  \"format\": \"hahmot-sheet\",\n  \"format_version\": ");
    out_.append_number(sheet_format_version);
    out_.append(",\n  \"program\": ");
    append_json_string(out_, program_);
    out_.append(",\n  \"version\": ");
    append_json_string(out_, version_);
    out_.append(",\n  \"characters\": [");
}

// One line a character keeps a document of thousands of them compact and
// easy to cut apart with line tools; a JSON tool shows it indented.
void JsonSheetWriter::begin_character()
{
    out_.append(first_ ? std::string_view("\n    ") : ",\n    ");
    first_ = false;
}

// The character's keys but the closing brace, which a table's keys go before.
void JsonSheetWriter::write_character(const RolledCharacter& r, const Volume& volume, const TextLayouts& layouts)
{
    begin_character();
    out_.append(JsonKey("{", "race"));
    append_json_string(out_, r.race->name.view());
    out_.append(JsonKey("race_number"));
    // number_of compares addresses, so the race must be the very profile the volume points to;
    // otherwise this is 0.
    out_.append_number(static_cast<std::int64_t>(volume.number_of(*r.race)));
    out_.append(JsonKey("seed"));
    out_.append_number(r.seed);
    out_.append(JsonKey("sheet"));
    // The whole text sheet goes in as one string; its line breaks are escaped, which keeps the
    // character on one line.
    append_json_string(out_, text_sheet(r, layouts.of(*r.race), sheet_));
    out_.append(JsonKey("record"));
    put_record(out_, r.record);
    for (const DocumentValue& v : attribute_values) {
        out_.append(v.key);
        put_value(out_, sheet_values[v.row], r);
    }
    put_texts(out_, JsonKey("notices"), r.notices, r.notice_count);
    for (const DocumentValue& v : life_values) {
        out_.append(v.key);
        put_value(out_, sheet_values[v.row], r);
    }
    put_texts(out_, JsonKey("race_lines"), r.race_lines, r.race_line_count);
    out_.append(JsonKey("hit_locations"));
    out_.append('[');
    for (const HitLocation& l : r.locations) {
        // Elements are compared by address, which works because l is a reference into locations.
        if (&l != r.locations.begin()) out_.append(',');
        out_.append(JsonKey("{", "roll"));
        append_json_string(out_, l.roll);
        out_.append(JsonKey("name"));
        append_json_string(out_, l.name);
        out_.append(points_key);
        out_.append_number(l.points);
        out_.append(JsonKey("vital"));
        put_bool(out_, l.vital);
        out_.append(JsonKey("parts"));
        out_.append_number(l.parts);
        out_.append('}');
    }
    out_.append(']');
}

void JsonSheetWriter::write(const RolledCharacter& character)
{
    // The writer's own volume and layouts serve here, so both pointers must be set.
    write_character(character, *volume_, *layouts_);
    out_.append('}');
}

void JsonSheetWriter::write_table_character(const RolledCharacter& character, const TableCharacter& table)
{
    // The volume and layouts come from the table entry, not the writer, so one document can mix
    // characters of different volumes.
    write_character(character, *table.volume, *table.layouts);
    out_.append(JsonKey("program"));
    append_json_string(out_, table.volume->command);
    out_.append(JsonKey("name"));
    append_json_string(out_, table.name);
    out_.append(JsonKey("player"));
    append_json_string(out_, table.player);
    out_.append(JsonKey("rolled_at"));
    append_json_string(out_, table.rolled_at);
    out_.append(JsonKey("id"));
    out_.append_number(table.id);
    out_.append(JsonKey("kind"));
    append_json_string(out_, table.kind);
    out_.append('}');
}

void JsonSheetWriter::end()
{
    // With no characters the array holds just white space, which is still valid JSON.
    out_.append("\n  ]\n}\n");
    out_.flush();
}

}  // namespace hahmot
