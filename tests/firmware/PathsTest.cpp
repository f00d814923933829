// Paths as texts in both styles, whatever system the tests run on.
#include <gtest/gtest.h>

#include <string>

#include "firmware/Paths.h"

namespace flashwright::test {
namespace {

// Checks how paths are taken apart and joined purely as text. The style is a value handed to
// PathRules, so Windows rules are tested on Posix systems and the other way round, and no file
// needs to exist. The same text can give different parts in the two styles, which is why each row
// names its own.
constexpr PathStyle kPosix = PathStyle::Posix, kWindows = PathStyle::Windows;

TEST(Paths, FolderNameAndExtensionInEachStyle) {
  const struct {
    const char* name;
    PathStyle style;
    // The stem is the path without its extension, folder included, so out/fw.bin gives out/fw. A
    // path without an extension comes back unchanged, even with separators at its end.
    std::string path, folder, file, stem;
    // A drive letter alone does not make a Windows path absolute: C:fw.bin depends on that drive's
    // current folder, while \fw.bin starts at a root.
    bool absolute;
  } rows[] = {
      {"a name alone", kPosix, "fw.bin", ".", "fw.bin", "fw", false},
      {"a name in a folder", kPosix, "out/fw.bin", "out", "fw.bin", "out/fw", false},
      {"from the root", kPosix, "/fw.bin", "/", "fw.bin", "/fw", true},
      {"separators at the end", kPosix, "/home/me//", "/home", "me", "/home/me//", true},
      {"a leading dot is no extension", kPosix, "dir/.hidden", "dir", ".hidden", "dir/.hidden", false},
      {"a dot in a folder's name", kPosix, "v1.2/fw", "v1.2", "fw", "v1.2/fw", false},
      {"a backslash is part of a name", kPosix, "out\\fw.bin", ".", "out\\fw.bin", "out\\fw", false},
      {"a drive letter is part of a name", kPosix, "C:fw.bin", ".", "C:fw.bin", "C:fw", false},
      {"backslashes", kWindows, "C:\\out\\fw.bin", "C:\\out", "fw.bin", "C:\\out\\fw", true},
      {"slashes as well", kWindows, "C:/out/fw.bin", "C:/out", "fw.bin", "C:/out/fw", true},
      {"both in one path", kWindows, "out/sub\\fw.bin", "out/sub", "fw.bin", "out/sub\\fw", false},
      {"the root of the current drive", kWindows, "\\fw.bin", "\\", "fw.bin", "\\fw", true},
      {"a share", kWindows, "\\\\server\\share\\fw.bin", "\\\\server\\share", "fw.bin", "\\\\server\\share\\fw", true},
      {"a drive's current folder", kWindows, "C:fw.bin", "C:", "C:fw.bin", "C:fw", false},
      {"a drive's root", kWindows, "C:\\fw.bin", "C:\\", "fw.bin", "C:\\fw", true},
      {"a drive's root with a slash", kWindows, "D:/fw.bin", "D:/", "fw.bin", "D:/fw", true},
      {"a dot in a folder's name", kWindows, "v1.2\\fw", "v1.2", "fw", "v1.2\\fw", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const PathRules rules{row.style};
    EXPECT_EQ(rules.FolderOf(row.path), row.folder);
    EXPECT_EQ(rules.FileNameOf(row.path), row.file);
    EXPECT_EQ(rules.WithoutExtension(row.path), row.stem);
    EXPECT_EQ(rules.IsAbsolutePath(row.path), row.absolute);
  }
}

TEST(Paths, JoinPutsTheStylesSeparatorOnlyWhereNoneIs) {
  const struct {
    const char* name;
    PathStyle style;
    std::string folder, file, joined;
  } rows[] = {
      {"a folder", kPosix, "out", "a.gxb", "out/a.gxb"},
      {"a folder ending in a separator", kPosix, "out/", "a.gxb", "out/a.gxb"},
      {"no folder", kPosix, "", "a.gxb", "a.gxb"},
      {"a folder", kWindows, "out", "a.gxb", "out\\a.gxb"},
      {"a folder ending in a slash", kWindows, "C:/out/", "a.gxb", "C:/out/a.gxb"},
      {"a folder ending in a backslash", kWindows, "C:\\", "a.gxb", "C:\\a.gxb"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // An empty folder must add no separator, or a.gxb would become /a.gxb, a file at the root. On
    // Windows a slash at the end counts as a separator too, so no backslash is added after it.
    EXPECT_EQ(PathRules{row.style}.JoinPath(row.folder, row.file), row.joined);
  }
}

}  // namespace
}  // namespace flashwright::test
