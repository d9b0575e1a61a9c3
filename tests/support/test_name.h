// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

inline constexpr std::pair<char, const char*> kCharacterWords[] = {
    {'+', "Plus"},  {'-', "Minus"}, {'*', "Times"},  {'/', "Over"},  {'^', "Pow"},
    {'@', "Root"},  {'(', "Open"},  {')', "Close"},  {',', "Comma"}, {'.', "Point"},
    {' ', "Space"}, {'\t', "Tab"},  {'\'', "Quote"},
};

// GoogleTest names allow only letters, digits and '_'. Letters and digits stay as they are and
// every other character becomes a word, so a case's text still reads in `ctest -N`. Two texts
// that came out the same would make GoogleTest refuse the second name, so a clash shows at once.
inline std::string TestName(std::string_view text) {
    if (text.empty()) {
        return "Empty";
    }
    std::string name;
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            name += c;
            continue;
        }
        const auto word = std::find_if(std::begin(kCharacterWords), std::end(kCharacterWords),
                                       [c](const auto& entry) { return entry.first == c; });
        if (word != std::end(kCharacterWords)) {
            name += word->second;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            name += "Char";
            name += "0123456789ABCDEF"[byte >> 4];
            name += "0123456789ABCDEF"[byte & 15];
        }
    }
    return name;
}

// CMake's test discovery takes a name of digits alone for a case's index and shows the printed
// case in its place, so a whole name of digits gets a word in front.
inline std::string NotAnIndex(std::string name) {
    if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return "Number" + name;
    }
    return name;
}

// The shortest text that reads back to the same number, so that 0.1 shows as 0.1.
template <typename Number>
std::string ShortestText(Number value) {
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

template <typename Number>
std::string NumberName(Number value) {
    return TestName(ShortestText(value));
}
