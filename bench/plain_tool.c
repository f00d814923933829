/* The same jobs as flashwright-cli, done plainly: one read and one write per file, no
 * checks beyond what the job needs. The yardstick for bench/cli_bench.sh.
 *
 *   plain_tool split IMAGE BIOS GXB | link GXB BIOS IMAGE | scan FILE | extract FILE DIR | info FILE */
#include <fcntl.h>
#include <openssl/evp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <zlib.h>

/* The payload follows the bios and a four-byte length (32,768 + 4 = 32,772) and may fill the rest:
   524,288 - 32,772 = 491,516. */
enum { kImage = 524288, kBios = 32768, kPayload = 32772, kMaxPayload = 491516 };
static unsigned char buffer[kImage];
static unsigned char other[kBios];

static long ReadFile(const char* path, unsigned char* into, long size) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) exit(3);
  long n = read(fd, into, (size_t)size);
  close(fd);
  return n;
}

/* Overwrites the destination in place; a short write or a failed close ends the program with 3. */
static void WriteFile(const char* path, const unsigned char* from, long size) {
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0 || write(fd, from, (size_t)size) != size || close(fd) != 0) exit(3);
}

/* Bytes 2 and 3 may hold anything. It reads up to p + 5, so callers stop at kImage - 6. */
static int IsMarker(long p) {
  return buffer[p] == 0x45 && buffer[p + 1] == 0x44 && buffer[p + 4] == 0x45 && buffer[p + 5] == 0x44;
}

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const char* job = argv[1];
  if (strcmp(job, "split") == 0 && argc == 5) {
    if (ReadFile(argv[2], buffer, kImage) != kImage) return 1;
    WriteFile(argv[3], buffer, kBios);
    /* The stored length is not consulted: the payload ends at its last non-zero byte, so zeros
       that ended the original gxb are lost, and an all-zero payload gives an empty file. */
    long g = kMaxPayload;
    while (g > 0 && buffer[kPayload + g - 1] == 0) --g;
    WriteFile(argv[4], buffer + kPayload, g);
  } else if (strcmp(job, "link") == 0 && argc == 5) {
    long n = ReadFile(argv[2], buffer + kPayload, kMaxPayload + 1);
    if (n > kMaxPayload || ReadFile(argv[3], other, kBios) != kBios) return 1;
    memcpy(buffer, other, kBios);
    /* Low byte first; the largest payload, 0x77FFC, fits in three bytes, so the fourth is zero. */
    buffer[kBios] = (unsigned char)n, buffer[kBios + 1] = (unsigned char)(n >> 8);
    buffer[kBios + 2] = (unsigned char)(n >> 16), buffer[kBios + 3] = 0;
    memset(buffer + kPayload + n, 0, (size_t)(kMaxPayload - n));
    WriteFile(argv[4], buffer, kImage);
  } else if (strcmp(job, "scan") == 0) {
    /* A shorter file leaves the rest of the static buffer zero, where no marker can match. */
    ReadFile(argv[2], buffer, kImage);
    int count = 0;
    for (long p = 0; p <= kImage - 6; ++p)
      if (IsMarker(p)) printf("%d %ld %ld\n", ++count, p, p - 30);
    printf("%d firmware markers\n", count);
  } else if (strcmp(job, "extract") == 0 && argc == 4) {
    ReadFile(argv[2], buffer, kImage);
    int count = 0;
    /* Starting at 30 keeps the block's start and its length bytes inside the buffer. */
    for (long p = 30; p <= kImage - 6; ++p) {
      if (!IsMarker(p)) continue;
      /* The length sits 20 bytes into the block, low byte first: A0 86 01 gives 100,000. */
      long start = p - 30, length = buffer[p - 10] | buffer[p - 9] << 8 | buffer[p - 8] << 16;
      /* A block running past the buffer is skipped before the count rises, so file numbers have no
         gaps and can differ from those of scan. */
      if (start + length > kImage) continue;
      char path[4096];
      snprintf(path, sizeof path, "%s/plain-%d.gxb", argv[3], ++count);
      WriteFile(path, buffer + start, length);
    }
  } else if (strcmp(job, "info") == 0) {
    long n = ReadFile(argv[2], buffer, kImage);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    /* Three hashes are computed for their cost; each overwrites digest, so the byte printed comes
       from the SHA-1. */
    EVP_Digest(buffer, (size_t)n, digest, &size, EVP_sha256(), NULL);
    EVP_Digest(buffer, kBios, digest, &size, EVP_sha256(), NULL);
    EVP_Digest(buffer, (size_t)n, digest, &size, EVP_sha1(), NULL);
    printf("%ld bytes, crc %08lx, sha %02x\n", n, crc32(0, buffer, (uInt)n), digest[0]);
  } else {
    return 2;
  }
  return 0;
}
