#pragma once

#include <string>
#include <vector>

// The most-recently-used file list: at most a fixed number of full path names, newest first.
class CRecentFileList {
  public:
    CRecentFileList(std::string section, std::string entryFormat, int size, int maxDisplayLength);

    // Puts the path at the front; an entry for the same path moves there, and the oldest entry
    // drops out when the list is full.
    void Add(const std::string& path);
    void Remove(int index);

    int GetSize() const { return m_nSize; }
    int Count() const { return static_cast<int>(m_arrNames.size()); }
    const std::string& operator[](int index) const { return m_arrNames[index]; }

    // The value name of an entry in the settings store: the format with %d as index + 1.
    std::string EntryName(int index) const;
    // The entry as the File menu shows it: without the folder when that is currentDir, and
    // abbreviated to the maximum display length.
    std::string GetDisplayName(int index, const std::string& currentDir) const;
    // The menu text: "&<n> " and the display name, with ampersands doubled.
    std::string MenuText(int index, const std::string& currentDir) const;

    const std::string m_strSectionName;
    const std::string m_strEntryFormat;

  private:
    std::vector<std::string> m_arrNames;
    int m_nSize;
    int m_nMaxDisplayLength;
};

// Shortens a path to at most maxLength characters by putting "..." in place of the folders after
// the root that do not fit: "/home/lab/runs/2024/march/run3.txt" becomes "/.../march/run3.txt".
// When not even the root, "..." and the file name fit, the result is the file name alone.
std::string AbbreviateName(const std::string& path, int maxLength);
