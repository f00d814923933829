#pragma once
// Test helpers that only POSIX systems offer: children made by fork, other users.
#include <filesystem>
#include <functional>

namespace flashwright::test {

/// Runs `body` in a forked child and returns its exit status (or -1 if it did not exit).
/// `body` returns the status; the child never returns into the test framework.
int RunInChild(const std::function<int()>& body);

/// Runs `body` in a forked child as an unprivileged user (root gives up its rights there,
/// so that permission bits count) and returns its status, or kFolderUnreachable when that
/// user cannot reach `folder`, which is opened to everyone first.
int RunUnprivileged(const std::filesystem::path& folder, const std::function<int()>& body);
/// The exit status of a child that could not reach the test folder as an unprivileged user.
inline constexpr int kFolderUnreachable = 77;

/// For a test that leaves no file descriptor free: makes the undefined-behaviour
/// sanitizer's first check of the core's polymorphic types (the disk, the failure) while
/// descriptors are still free, since that check probes memory through a pipe.
void CheckTypesWhileDescriptorsAreFree();

}  // namespace flashwright::test
