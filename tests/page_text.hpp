#pragma once

// The words a printed page shows, and a text sheet's lines as the phrases the
// page must hold: a page in any layout shows each label beside its value, so
// a label and its value stay next to each other whatever the columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hahmot::testing {

using Words = std::vector<std::string>;

/// The words of a text, split at white space; a trailing ':' is dropped, and
/// so are lone ':' and '=', which only separate a label from its value.
inline Words words_of(std::string_view text)
{
    Words words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(" \t\n\r\f", at);
        if (begin == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t\n\r\f", begin);
        if (end == std::string_view::npos) end = text.size();
        std::string word(text.substr(begin, end - begin));
        at = end;
        if (word == ":" || word == "=") continue;
        if (word.size() > 1 && word.back() == ':') word.pop_back();
        words.push_back(word);
    }
    return words;
}

inline bool is_number(const Words& item) { return item.size() == 1 && item[0].find_first_not_of("-0123456789") == std::string::npos; }

/// A text sheet's lines as phrases: each tab-separated item of a line is one
/// phrase, and a bare number joins the phrase before it when that one ends in
/// a number (the columns of an element row). The head's parentheses only frame
/// its blanks and are left out.
inline std::vector<Words> sheet_phrases(std::string_view sheet)
{
    std::vector<Words> phrases;
    bool head = true;
    std::size_t at = 0;
    while (at < sheet.size()) {
        std::size_t end = sheet.find('\n', at);
        if (end == std::string_view::npos) end = sheet.size();
        std::string_view line = sheet.substr(at, end - at);
        at = end + 1;
        bool joinable = false;
        std::size_t item_at = 0;
        while (item_at <= line.size()) {
            std::size_t tab = line.find('\t', item_at);
            if (tab == std::string_view::npos) tab = line.size();
            std::string item(line.substr(item_at, tab - item_at));
            item_at = tab + 1;
            if (head) std::erase_if(item, [](char ch) { return ch == '(' || ch == ')'; });
            Words words = words_of(item);
            if (words.empty()) continue;
            if (joinable && is_number(words)) {
                phrases.back().push_back(words[0]);
                continue;
            }
            joinable = is_number(Words{words.back()});
            phrases.push_back(std::move(words));
        }
        if (!line.empty() && line.find_first_not_of(" \t") != std::string_view::npos) head = false;
    }
    return phrases;
}

/// The labels of the rows VOIMA to NOX, in sheet order: the first word of
/// each line whose first item is "LABEL : value".
inline Words sheet_labels(std::string_view sheet)
{
    Words labels;
    std::size_t at = 0;
    while (at < sheet.size()) {
        std::size_t end = sheet.find('\n', at);
        if (end == std::string_view::npos) end = sheet.size();
        const std::string_view line = sheet.substr(at, end - at);
        at = end + 1;
        const std::string_view first = line.substr(0, line.find('\t'));
        if (first.find(':') == std::string_view::npos) continue;
        const Words words = words_of(first);
        if (!words.empty()) labels.push_back(words[0]);
    }
    return labels;
}

/// Where a phrase stands in the words, from a position on; npos when absent.
inline std::size_t find_phrase(const Words& words, const Words& phrase, std::size_t from = 0)
{
    if (phrase.empty() || words.size() < phrase.size()) return std::string::npos;
    for (std::size_t i = from; i + phrase.size() <= words.size(); ++i) {
        if (std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<std::ptrdiff_t>(i))) return i;
    }
    return std::string::npos;
}

inline std::string joined(const Words& words)
{
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

/// Whether a page shows a text sheet: each phrase of the sheet as it stands,
/// every word of the sheet at least as often as the sheet has it, and the
/// attribute labels in the sheet's order.
inline ::testing::AssertionResult shows_sheet(const Words& page, std::string_view sheet)
{
    for (const Words& phrase : sheet_phrases(sheet)) {
        if (find_phrase(page, phrase) == std::string::npos) {
            return ::testing::AssertionFailure() << "no \"" << joined(phrase) << "\" in: " << joined(page);
        }
    }
    std::map<std::string, int> shown;
    for (const std::string& word : page) ++shown[word];
    std::map<std::string, int> needed;
    for (const std::string& word : words_of(sheet)) ++needed[word];
    for (const auto& [word, count] : needed) {
        // The head's "(Nimi:" and ")" frame blanks the page draws as lines.
        if (word == ")" || word == "(Nimi") continue;
        if (shown[word] < count) {
            return ::testing::AssertionFailure() << "\"" << word << "\" shown " << shown[word] << " times, not "
                                                 << count << ", in: " << joined(page);
        }
    }
    std::size_t from = 0;
    for (const std::string& label : sheet_labels(sheet)) {
        const std::size_t at = find_phrase(page, Words{label}, from);
        if (at == std::string::npos) return ::testing::AssertionFailure() << label << " missing or out of order";
        from = at + 1;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace hahmot::testing
