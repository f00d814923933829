/*
 * Holds the pointer that decides which disk CurrentDisk returns, with null meaning the system's.
 */
#include "firmware/Disk.h"

namespace flashwright {
namespace {

DiskInterface* current = nullptr;

}  // namespace

DiskInterface& CurrentDisk() { return current ? *current : SystemDisk(); }

// Remembering the previous disk lets scopes nest, provided they end in reverse order.
ScopedDisk::ScopedDisk(DiskInterface& disk) : previous_(current) { current = &disk; }

ScopedDisk::~ScopedDisk() { current = previous_; }

}  // namespace flashwright
