// Contact sheets, laid out and drawn by the engine itself.

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "playtest/commands/commands.h"

namespace mindloft::Commands {
namespace {

// Counts pictures, not levels: with two views a row holds four levels.
constexpr int PicturesPerRow = 8, RowsPerSheet = 3;
/// The width of a picture, in the canvas's units, of which two make a pixel of the sheet.
constexpr float PictureWidth = 540;
constexpr float CaptionHeight = 80, Gap = 30;

// Must give the same names as `Trial::Snap`, such as "12-solved.png", or finished pictures would
// be taken for missing.
std::filesystem::path PictureOf(const std::filesystem::path& folder, int question, std::string_view view) {
  return folder / fmt::format("{}-{}.png", question, view);
}

/// Plays the solutions of the levels that lack a picture, into `folder`. False if one of them fell short.
bool TakeMissingPictures(Options options, const std::filesystem::path& folder,
                         const std::vector<std::string>& views) {
  // Keeps a level if even one of its views is missing. `options` is a copy, so the caller's list
  // stays whole.
  std::erase_if(options.questions, [&](int question) {
    return std::ranges::all_of(views, [&](const std::string& view) {
      return std::filesystem::exists(PictureOf(folder, question, view));
    });
  });
  // Needed because an empty list means all levels to `Solve`, which would then play every one
  // again.
  if (options.questions.empty()) return true;
  options.shots = folder;
  return Solve(options);
}

/// `corner` is from the top left, downwards.
template <class T>
Ref<T> Put(Node& sheet, Vec2 corner, Vec2 size) {
  const Ref<Node> node = Node::Create("", sheet);
  node->SetAnchors({0, 1}, {0, 1});
  node->SetPivot({0, 1});
  node->SetSizeDelta(size);
  // The anchor is the parent's top left corner and the engine's y points up, so a corner of {30,
  // 80} becomes {30, -80}.
  node->SetAnchoredPosition({corner.x, -corner.y});
  return node->Add<T>();
}

}  // namespace

bool Sheet(const Options& options, const std::filesystem::path& folder,
           const std::vector<std::string>& views) {
  std::filesystem::create_directories(folder);
  Options chosen = options;
  // Turns an empty choice into the full list, which the sheets are then cut from.
  chosen.questions = ChosenQuestions(options);
  const bool pictured = TakeMissingPictures(chosen, folder, views);
  const std::vector<int>& questions = chosen.questions;
  // This game serves only to read the road, and ends with the lambda, before those that draw the
  // sheets.
  const std::vector<int> road = [&] {
    Playtest game(options);
    game.Launch("");
    return LevelScript::Road();
  }();
  // As tall as the screen that took the pictures is, for its width.
  Vec2 pictureSize(PictureWidth, PictureWidth * 16 / 9);
  // The first picture found sets the height for all: one of 1080 by 2400 gives 540 * 2400 / 1080 =
  // 1200. If none is found, 960 stays.
  for (const int question : questions) {
    if (const auto bytes = ReadFileWhole(PictureOf(folder, question, views.front()))) {
      const std::shared_ptr<Texture> picture = Texture::Decode(*bytes);
      pictureSize.y = PictureWidth * picture->Height() / picture->Width();
      break;
    }
  }
  // Three views give 8 / 3 = 2 columns. More than eight would give 0, so at least one is kept; the
  // row is then wider than eight pictures.
  const int columns = std::max(1, PicturesPerRow / static_cast<int>(views.size()));
  const int perSheet = columns * RowsPerSheet;
  // The gap parts levels, while the views of one level touch. Two views of height 960 make a cell
  // of 1110 by 1040.
  const Vec2 cell(pictureSize.x * views.size() + Gap, pictureSize.y + CaptionHeight);

  for (int first = 0; first < std::ssize(questions); first += perSheet) {
    const int count = std::min<int>(perSheet, questions.size() - first);
    // Rows are rounded up: 5 levels in 4 columns need (5 + 3) / 4 = 2, which makes 4470 by 2110
    // with those cells.
    const Vec2 size = cell * Vec2(std::min(count, columns), (count + columns - 1) / columns) + Gap;
    Playtest game(options);
    game.host.screen = size;
    game.Launch("");
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    const Ref<Image> page = Put<Image>(*canvas, Vec2(0), size);
    page->color = Color::Hex(0x2B2D52);
    // Captions and pictures all hang under the page, so this one scale fits everything laid out in
    // `size` units to the screen's width.
    page->Owner().SetLocalScale(game.host.ScreenSize().x / size.x);

    for (int i = 0; i < count; ++i) {
      const int question = questions[first + i];
      // Integer division gives the row: with 4 columns, level 5 of the sheet is in column 5 % 4 =
      // 1 and row 5 / 4 = 1, where `i` counts from 0.
      Vec2 corner = cell * Vec2(i % columns, i / columns) + Vec2(Gap, 0);
      const auto place = std::ranges::find(road, question);
      Put<Label>(page->Owner(), corner, {cell.x - Gap, CaptionHeight})->text =
          place == road.end() ? std::to_string(question)
                              : fmt::format("{}   (level {})", question, place - road.begin() + 1);
      corner.y += CaptionHeight;
      for (const std::string& view : views) {
        const auto bytes = ReadFileWhole(PictureOf(folder, question, view));
        Put<RawImage>(page->Owner(), corner, pictureSize)->texture = Texture::Decode(bytes.value_or(""));
        corner.x += pictureSize.x;
      }
    }
    game.Frame();
    // Numbered from 1: with 12 levels a sheet, `first` = 12 gives "sheet-2.png".
    const std::filesystem::path file = folder / fmt::format("sheet-{}.png", first / perSheet + 1);
    game.Shoot(static_cast<int>(size.x / 2)).Save(file);
    Print({{"sheet", file}});
  }
  // Sheets are drawn even if some level fell short while being played, but the command then still
  // returns false.
  return pictured && !questions.empty();
}

}  // namespace mindloft::Commands
