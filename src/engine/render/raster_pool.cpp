#include "engine/render/raster_pool.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/core/time.h"
#include "engine/host.h"
#include "engine/render/surface.h"

namespace mindloft {
namespace {

/// The workers beside the thread that draws, which rasterises too while it waits.
int WorkerCount() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3); }

/// The pixels of finished rasters that may wait for the drawing thread at once (8 MiB); a worker whose next
/// raster would make more waits too, so that a frame of many new drawings does not hold all their pixels at
/// the same time. While the drawing thread paints and compiles, the workers go on with the frame's many
/// small drawings, where a count of rasters would have stopped them after a few icons.
constexpr size_t MostWaitingPixels = 1 << 21;
/// A drawing of more pixels than this is made in bands, one for each thread that can take one.
constexpr size_t BandPixels = 1 << 17;
/// The first frames of a run, whose new drawings are kept for the next launch.
constexpr long LaunchFrames = 5;

}  // namespace

std::vector<Pixel> RasteriseDrawing(const std::string& source, int width, int height) {
  SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  if (!stream) return {};
  Surface surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || width <= 0 || height <= 0) return {};
  // The surface runs from the top; rows that it lacks stay transparent.
  std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
  const size_t rowBytes = std::min(surface->w, width) * sizeof(Pixel);
  for (int y = 0; y < std::min(surface->h, height); ++y) {
    std::memcpy(&pixels[static_cast<size_t>(height - 1 - y) * width],
                static_cast<const char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                rowBytes);
  }
  return pixels;
}

RasterPool::~RasterPool() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_jobAdded.notify_all();
  for (std::thread& worker : m_workers) worker.join();
}

void RasterPool::Add(GpuTexture& texture, const Source& source) {
  texture.ExpectPixels();
  if (m_workers.empty()) {
    m_store.emplace(Host::Current().DataFolder() / "Rasters");
    for (int i = WorkerCount(); i > 0; --i) m_workers.emplace_back([this] { Work(); });
  }
  RasterStore* const store = Time::FrameCount() <= LaunchFrames ? &*m_store : nullptr;
  const int height = texture.Height();
  const int bands = std::clamp(static_cast<int>(static_cast<size_t>(texture.Width()) * height / BandPixels),
                               1, std::min(height, static_cast<int>(m_workers.size()) + 1));
  std::vector<Job> jobs;
  for (int band = 0; band < bands; ++band) {
    const int top = height * band / bands, bottom = height * (band + 1) / bands;
    jobs.push_back({source(top, bottom - top), &texture, height - bottom, bottom - top, store});
  }
  {
    const std::lock_guard lock(m_mutex);
    std::ranges::move(jobs, std::back_inserter(m_jobs));
  }
  m_jobAdded.notify_all();
}

void RasterPool::Finish() {
  std::unique_lock lock(m_mutex);
  for (size_t written = 0; written < m_jobs.size();) {
    std::vector<Done> done;
    const Job* job = nullptr;
    if (!m_done.empty()) {
      done.swap(m_done);
      m_jobAdded.notify_all();
    } else if (m_next < m_jobs.size()) {
      job = &m_jobs[m_next++];
    } else {
      m_jobDone.wait(lock, [this] { return !m_done.empty(); });
      continue;
    }
    lock.unlock();
    if (job) done.push_back(Make(*job));
    for (Done& each : done) Hand(each);
    lock.lock();
    written += done.size();
  }
  m_jobs.clear();
  m_next = 0;
  if (m_store && !m_pruned && Time::FrameCount() > LaunchFrames) {
    m_pruned = true;
    m_store->Prune();
  }
}

void RasterPool::Work() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_jobAdded.wait(lock, [this] {
      if (m_stopping) return true;
      if (m_next == m_jobs.size()) return false;
      size_t waiting = PixelsOf(m_jobs[m_next]);
      for (const Done& done : m_done) waiting += PixelsOf(*done.job);
      return m_done.empty() || waiting <= MostWaitingPixels;
    });
    if (m_stopping) return;
    const Job& job = m_jobs[m_next++];
    lock.unlock();
    Done done = Make(job);
    lock.lock();
    m_done.push_back(std::move(done));
    m_jobDone.notify_one();
  }
}

RasterPool::Done RasterPool::Make(const Job& job) {
  const int width = job.texture->Width();
  if (job.store) {
    if (std::optional<RasterStore::Raster> kept = job.store->Find(job.source, width, job.rows))
      return {&job, std::move(kept->pixels), kept->opaque};
  }
  std::vector<Pixel> pixels = RasteriseDrawing(job.source, width, job.rows);
  const bool opaque = !pixels.empty() && Premultiply(pixels);
  if (job.store && !pixels.empty()) job.store->Keep(job.source, width, job.rows, pixels, opaque);
  return {&job, std::move(pixels), opaque};
}

void RasterPool::Hand(Done& done) {
  const Job& job = *done.job;
  if (done.pixels.empty()) done.pixels.resize(static_cast<size_t>(job.texture->Width()) * job.rows);
  job.texture->WritePremultiplied(job.firstRow, done.pixels, done.opaque);
}

}  // namespace mindloft
