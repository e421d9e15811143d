/*
 * Keeps a capped list of path strings, newest first, and turns its entries into settings value
 * names and menu labels. Add and Remove are the only methods that change the vector. EntryName,
 * GetDisplayName and MenuText read entries by index. MenuText builds on GetDisplayName, which
 * shortens long paths through AbbreviateName.
 */
#include "RecentFileList.h"

#include <algorithm>

// A negative size is taken as 0, and Add then returns at once, so such a list stays empty.
CRecentFileList::CRecentFileList(std::string section, std::string entryFormat, int size,
                                 int maxDisplayLength)
    : m_strSectionName(std::move(section)),
      m_strEntryFormat(std::move(entryFormat)),
      m_nSize(std::max(size, 0)),
      m_nMaxDisplayLength(maxDisplayLength) {}

void CRecentFileList::Add(const std::string& path) {
    if (path.empty() || m_nSize == 0) {
        return;
    }
    // Removing the equal entry first keeps paths unique. For example, with [a, b, c], Add(b)
    // erases to [a, c] and inserts to [b, a, c]; the list does not grow, so nothing drops.
    std::erase(m_arrNames, path);
    m_arrNames.insert(m_arrNames.begin(), path);
    // The list is never over capacity before the insert, so at most one entry is too many, and
    // resize drops the last and oldest one.
    if (Count() > m_nSize) {
        m_arrNames.resize(static_cast<std::size_t>(m_nSize));
    }
}

void CRecentFileList::Remove(int index) {
    // Out-of-range indices, negatives included, are ignored.
    if (index >= 0 && index < Count()) {
        m_arrNames.erase(m_arrNames.begin() + index);
    }
}

std::string CRecentFileList::EntryName(int index) const {
    std::string name;
    // Only the first "%d" is replaced: "File%d" at index 0 gives "File1". A format without the
    // marker gets the number appended instead, so "File" gives "File1" too.
    const auto marker = m_strEntryFormat.find("%d");
    if (marker == std::string::npos) {
        return m_strEntryFormat + std::to_string(index + 1);
    }
    name = m_strEntryFormat;
    name.replace(marker, 2, std::to_string(index + 1));
    return name;
}

std::string CRecentFileList::GetDisplayName(int index, const std::string& currentDir) const {
    // at throws std::out_of_range for an index outside the list.
    std::string name = m_arrNames.at(static_cast<std::size_t>(index));
    std::string folder = currentDir;
    // The trailing slash makes "/data" match "/data/x.txt" but not "/database/x.txt".
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    // The folder is stripped only when the file lies directly in it. With currentDir "/data",
    // "/data/x.txt" shows as "x.txt", while "/data/sub/x.txt" keeps its full path. The size test
    // keeps the remainder non-empty.
    if (!folder.empty() && name.size() > folder.size() &&
        name.compare(0, folder.size(), folder) == 0 &&
        name.find('/', folder.size()) == std::string::npos) {
        name.erase(0, folder.size());
    }
    return AbbreviateName(name, m_nMaxDisplayLength);
}

std::string CRecentFileList::MenuText(int index, const std::string& currentDir) const {
    // The "&" makes the digit the menu mnemonic, and index 0 shows as 1.
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (char c : GetDisplayName(index, currentDir)) {
        // A lone "&" would mark a mnemonic, so "a&b" becomes "a&&b" to show a literal ampersand.
        if (c == '&') {
            text += '&';
        }
        text += c;
    }
    return text;
}

std::string AbbreviateName(const std::string& path, int maxLength) {
    // The length is made signed so the comparison with the int maxLength is well defined.
    const auto length = static_cast<std::ptrdiff_t>(path.size());
    if (length <= maxLength) {
        return path;
    }
    const auto lastSlash = path.find_last_of('/');
    // A name with no slash has no folders to drop, so it is returned whole even when longer than
    // maxLength.
    if (lastSlash == std::string::npos) {
        return path;
    }
    const std::string name = path.substr(lastSlash + 1);
    // An absolute path keeps its leading "/" in front of the ellipsis; a relative one gets nothing
    // there.
    const std::string root = path[0] == '/' ? "/" : "";
    const std::string ellipsis = "...";
    // The tail: "/" and the file name, growing by one folder at a time while it fits.
    std::string tail = path.substr(lastSlash);
    if (static_cast<std::ptrdiff_t>(root.size() + ellipsis.size() + tail.size()) > maxLength) {
        return name;
    }
    auto start = lastSlash;
    // Trace with maxLength 20 on "/home/lab/runs/2024/march/run3.txt" (34 characters): "/run3.txt"
    // needs 1+3+9 = 13, so it fits. "/march/run3.txt" needs 19, which fits. "/2024/march/run3.txt"
    // needs 24, which does not, so the result is "/.../march/run3.txt". The root slash itself is
    // never taken into the tail.
    while (start > root.size()) {
        const auto previous = path.find_last_of('/', start - 1);
        if (previous == std::string::npos || previous < root.size()) {
            break;
        }
        const std::string longer = path.substr(previous);
        if (static_cast<std::ptrdiff_t>(root.size() + ellipsis.size() + longer.size()) >
            maxLength) {
            break;
        }
        tail = longer;
        start = previous;
    }
    return root + ellipsis + tail;
}
