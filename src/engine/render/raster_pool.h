#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/raster_store.h"

namespace mindloft {

/// The pixels of a drawing whose source states its size in whole pixels, from the bottom row, with
/// premultiplied alpha; empty when it cannot be read. It touches nothing shared, so any thread may call it.
std::vector<Pixel> RasteriseDrawing(const std::string& source, int width, int height);

/// Rasterises drawings side by side on worker threads while the painter goes on, a large one in bands of
/// rows, so that a frame that shows many drawings for the first time waits for far less than all of them in
/// turn. The textures get their pixels at `Finish`, which must come before anything draws them. What the
/// first frames of a run make is kept for the next launch in a `RasterStore`.
class RasterPool {
 public:
  /// What `source(top, rows)` gives: a drawing that states its size in whole pixels, `rows` high, which
  /// shows the rows of the whole from `top` down.
  using Source = std::function<std::string(int top, int rows)>;

  RasterPool() = default;
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  /// `texture` gets the pixels of the drawing that `source` gives at the texture's size. It must last until
  /// the next `Finish`; a drawing that cannot be read leaves it transparent.
  void Add(GpuTexture& texture, const Source& source);
  /// Waits for every drawing that has been added, and writes each into its texture. Only the thread that
  /// owns the GPU's context calls it.
  void Finish();

 private:
  struct Job {
    std::string source;
    GpuTexture* texture;
    /// Of the texture, from its bottom.
    int firstRow, rows;
    /// Where a drawing of the launch is kept for the next; null for any other.
    RasterStore* store;
  };
  struct Done {
    const Job* job;
    std::vector<Pixel> pixels;
    bool opaque;
  };

  static size_t PixelsOf(const Job& job) { return static_cast<size_t>(job.texture->Width()) * job.rows; }
  void Work();
  static Done Make(const Job& job);
  static void Hand(Done& done);

  std::mutex m_mutex;
  std::condition_variable m_jobAdded, m_jobDone;
  /// Every job until it is written, for `Done` points at its own; `m_next` is the first that none has begun.
  std::deque<Job> m_jobs;
  size_t m_next = 0;
  std::vector<Done> m_done;
  bool m_stopping = false;
  /// Made with the first drawing, in the data folder, and pruned once the launch's drawings are made.
  std::optional<RasterStore> m_store;
  bool m_pruned = false;
  /// Started with the first drawing, so that a process that forks before it draws forks no threads.
  std::vector<std::thread> m_workers;
};

}  // namespace mindloft
