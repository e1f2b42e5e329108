#include "engine/render/raster_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <thread>

namespace mindloft {
namespace {

namespace fs = std::filesystem;

/// A stored raster begins with these bytes, then its width, its rows, whether it is opaque and the length of
/// its drawing's source, then the source and the pixels.
constexpr char Magic[8] = {'r', 'a', 's', 't', 'e', 'r', '0', '1'};

struct Header {
  char magic[sizeof Magic];
  uint32_t width, rows, opaque, sourceBytes;
};

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

bool ReadAll(int file, void* bytes, size_t count) {
  for (char* at = static_cast<char*>(bytes); count > 0;) {
    const ssize_t read = ::read(file, at, count);
    if (read <= 0) return false;
    at += read;
    count -= static_cast<size_t>(read);
  }
  return true;
}

bool WriteAll(int file, const void* bytes, size_t count) {
  for (const char* at = static_cast<const char*>(bytes); count > 0;) {
    const ssize_t written = write(file, at, count);
    if (written <= 0) return false;
    at += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

std::string RasterStore::NameOf(const std::string& source, int width, int rows) {
  std::string name = fmt::format("{:016x}-{}x{}", Fnv1a(source), width, rows);
  const std::lock_guard lock(m_mutex);
  m_used.insert(name);
  return name;
}

std::optional<RasterStore::Raster> RasterStore::Find(const std::string& source, int width, int rows) {
  const fs::path file = m_folder / NameOf(source, width, rows);
  // Only a plain file of the folder's own is read, and straight into the pixels.
  const int in = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return std::nullopt;
  const size_t pixels = static_cast<size_t>(width) * rows;
  Header header;
  std::string stored(source.size(), '\0');
  Raster raster{std::vector<Pixel>(pixels), false};
  struct stat status {};
  const bool whole =
      fstat(in, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<size_t>(status.st_size) == sizeof header + source.size() + pixels * sizeof(Pixel) &&
      ReadAll(in, &header, sizeof header) && std::memcmp(header.magic, Magic, sizeof Magic) == 0 &&
      header.width == static_cast<uint32_t>(width) && header.rows == static_cast<uint32_t>(rows) &&
      header.sourceBytes == source.size() && ReadAll(in, stored.data(), stored.size()) && stored == source &&
      ReadAll(in, raster.pixels.data(), pixels * sizeof(Pixel));
  close(in);
  if (!whole) return std::nullopt;
  raster.opaque = header.opaque != 0;
  return raster;
}

void RasterStore::Keep(const std::string& source, int width, int rows, std::span<const Pixel> pixels,
                       bool opaque) {
  const fs::path file = m_folder / NameOf(source, width, rows);
  // A draft of its own for each thread of each process, so that none writes over another's.
  const fs::path draft = fmt::format("{}.{}-{}.draft", file.string(), getpid(),
                                     std::hash<std::thread::id>()(std::this_thread::get_id()));
  std::error_code ignored;
  fs::create_directories(m_folder, ignored);
  const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) return;
  Header header{};
  std::memcpy(header.magic, Magic, sizeof Magic);
  header.width = static_cast<uint32_t>(width);
  header.rows = static_cast<uint32_t>(rows);
  header.opaque = opaque;
  header.sourceBytes = static_cast<uint32_t>(source.size());
  // A cache need not outlast a crash: a raster that is cut short is found to be so, and made again.
  const bool whole = WriteAll(out, &header, sizeof header) && WriteAll(out, source.data(), source.size()) &&
                     WriteAll(out, pixels.data(), pixels.size_bytes());
  close(out);
  if (!whole || rename(draft.c_str(), file.c_str()) != 0) fs::remove(draft, ignored);
}

void RasterStore::Prune() {
  std::error_code ignored;
  std::vector<fs::path> unused;
  {
    const std::lock_guard lock(m_mutex);
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, ignored)) {
      if (!m_used.contains(entry.path().filename().string())) unused.push_back(entry.path());
    }
  }
  for (const fs::path& file : unused) fs::remove(file, ignored);
}

}  // namespace mindloft
