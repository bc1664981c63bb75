#!/usr/bin/env python3
"""Writes src/bookmark_files/html_entities.cpp: the named character references
of HTML, sorted by name, for the bookmark file reader.

The names come from Python's own table (html.entities.html5), which follows
the HTML standard's list, so the program decodes every name a browser does.
Only the names written with their closing semicolon are kept: the reader
takes a reference only when it ends with one.

Run it after a Python upgrade brings new names:  python3 tools/make_html_entities.py
"""

import html.entities
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "src" / "bookmark_files" / "html_entities.cpp"

HEAD = """\
// Written by tools/make_html_entities.py; do not edit.

#include "bookmark_files/html_entities.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace linkvale {

namespace {

constexpr qsizetype kLongestName = %d;

struct NamedReference {
    const char* name; // without the ampersand and the semicolon
    char32_t first;
    char32_t second; // 0 when the name stands for one character
};

// Sorted by name, byte by byte.
constexpr NamedReference kNamed[] = {
"""

TAIL = """\
};

} // namespace

QString namedCharacterReference(QStringView name) {
    if (name.isEmpty() || name.size() > kLongestName)
        return {};
    char key[kLongestName + 1];
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c > 0x7F)
            return {};
        key[i] = static_cast<char>(c);
    }
    key[name.size()] = '\\0';
    const auto found = std::lower_bound(std::begin(kNamed), std::end(kNamed), key,
                                        [](const NamedReference& entry, const char* wanted) {
                                            return std::strcmp(entry.name, wanted) < 0;
                                        });
    if (found == std::end(kNamed) || std::strcmp(found->name, key) != 0)
        return {};
    const char32_t characters[] = {found->first, found->second};
    return QString::fromUcs4(characters, found->second == 0 ? 1 : 2);
}

} // namespace linkvale
"""


def main():
    entries = sorted(
        (name[:-1], value)
        for name, value in html.entities.html5.items()
        if name.endswith(";")
    )
    entries.sort(key=lambda entry: entry[0].encode("ascii"))
    longest = max(len(name) for name, _ in entries)
    lines = []
    for name, value in entries:
        points = [ord(c) for c in value] + [0]
        lines.append('    {"%s", 0x%X, 0x%X},\n' % (name, points[0], points[1]))
    text = HEAD % longest + "".join(lines) + TAIL
    OUTPUT.write_text(text, encoding="ascii")
    print("%d names written to %s" % (len(entries), OUTPUT))


if __name__ == "__main__":
    main()
