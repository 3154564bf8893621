#include "platform/backend/sdl/frame_damage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/backend/sdl/placement.hpp"

namespace nb::sdl {
namespace {

constexpr int kEdge = 2;                // antialiased edges and whole-pixel rounding
constexpr float kFar = 1e8f;            // far-off coordinates are pinned where int sums stay safe
constexpr double kMostOfScreen = 0.85;  // beyond this share of the screen one whole upload is cheaper
constexpr int kLookAhead = 8;           // commands searched for a match past an insertion or removal

std::int64_t Area(const SDL_Rect& r) { return std::int64_t(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

int Floor(float v) { return int(std::floor(std::clamp(v, -kFar, kFar))); }
int Ceil(float v) { return int(std::ceil(std::clamp(v, -kFar, kFar))); }

void AddOnScreen(std::vector<SDL_Rect>& out, const SDL_Rect& r, const SDL_Rect& screen) {
  SDL_Rect visible;
  if (SDL_IntersectRect(&r, &screen, &visible)) out.push_back(visible);
}

}  // namespace

SDL_Rect CommandBounds(const DrawCmd& cmd) {
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  const auto take = [&](Vec2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  float margin = kEdge;
  if (cmd.kind == DrawCmd::Kind::Mesh) {
    for (const MeshVertex& v : cmd.vertices) take(v.position);
  } else {
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{cmd.size.x, 0}, Vec2{0, cmd.size.y}, cmd.size})
      take(cmd.xf.Apply(corner));
    // Glyphs may reach past the box by part of a line (accents, italics, emoji).
    if (cmd.kind == DrawCmd::Kind::Text)
      margin += std::fabs(cmd.fontSize) * std::max(std::fabs(cmd.xf.ScaleX()), std::fabs(cmd.xf.ScaleY())) * 0.25f;
  }
  if (!(x0 <= x1) || !(y0 <= y1) || !std::isfinite(margin)) return {0, 0, 0, 0};
  const int l = Floor(x0 - margin), t = Floor(y0 - margin), r = Ceil(x1 + margin), b = Ceil(y1 + margin);
  return {l, t, r - l, b - t};
}

bool NeedsWholeCopy(const DrawCmd& cmd) {
  if (cmd.kind == DrawCmd::Kind::Mesh) return false;
  const Placement p = Placement::Of(cmd);
  if (p.QuarterTurns() < 0) return true;
  // A text at rest is copied 1:1 unless its map stretches one axis more than the other; a
  // moving one (drawn from a ladder size) changed, so it lies wholly inside the damage anyway.
  if (cmd.kind == DrawCmd::Kind::Text)
    return std::fabs(std::fabs(p.scaleX) - std::fabs(p.scaleY)) > 1e-4f * std::fabs(p.scaleY);
  // Corners this big are rasterised smaller and stretched (the shape painter's largest side).
  const float unit = std::min(std::fabs(p.scaleX), std::fabs(p.scaleY));
  const float radius = cmd.shape == ShapeKind::Circle      ? std::min(cmd.size.x, cmd.size.y) / 2 * unit
                       : cmd.shape == ShapeKind::RoundRect ? cmd.radius * unit
                                                           : 0.f;
  return std::max(radius, cmd.outline * unit) > 500;
}

Damage MergeRects(std::vector<SDL_Rect> rects, const SDL_Rect& screen, std::size_t limit) {
  Damage d;
  std::vector<SDL_Rect> kept;
  for (const SDL_Rect& r : rects) AddOnScreen(kept, r, screen);
  limit = std::max<std::size_t>(limit, 1);
  // Overlapping rects always join (a pixel is drawn once per frame); then the pair whose union
  // adds the least area, until few are left.
  bool joined = true;
  while (joined) {
    joined = false;
    for (std::size_t i = 0; i < kept.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < kept.size() && !joined; ++j)
        if (SDL_HasIntersection(&kept[i], &kept[j])) {
          kept[i] = Union(kept[i], kept[j]);
          kept.erase(kept.begin() + std::ptrdiff_t(j));
          joined = true;
        }
    if (!joined && kept.size() > limit) {
      std::size_t bi = 0, bj = 1;
      std::int64_t best = std::numeric_limits<std::int64_t>::max();
      for (std::size_t i = 0; i < kept.size(); ++i)
        for (std::size_t j = i + 1; j < kept.size(); ++j) {
          const std::int64_t extra = Area(Union(kept[i], kept[j])) - Area(kept[i]) - Area(kept[j]);
          if (extra < best) best = extra, bi = i, bj = j;
        }
      kept[bi] = Union(kept[bi], kept[bj]);
      kept.erase(kept.begin() + std::ptrdiff_t(bj));
      joined = true;
    }
  }
  std::int64_t covered = 0;
  for (const SDL_Rect& r : kept) covered += Area(r);
  if (covered > 0 && double(covered) >= kMostOfScreen * double(Area(screen))) {
    d.whole = true;
    return d;
  }
  d.rects = std::move(kept);
  return d;
}

void GrowForWholeCopies(Damage& damage, const DrawList& list, std::size_t first, const SDL_Rect& screen) {
  // Each pass only grows the rects, so this ends; the whole screen contains everything.
  bool grew = true;
  while (grew && !damage.whole && !damage.rects.empty()) {
    grew = false;
    for (std::size_t i = first; i < list.cmds.size(); ++i) {
      const DrawCmd& cmd = list.cmds[i];
      if (!NeedsWholeCopy(cmd)) continue;
      SDL_Rect b;
      const SDL_Rect raw = CommandBounds(cmd);
      if (!SDL_IntersectRect(&raw, &screen, &b)) continue;
      bool touched = false, held = false;
      for (const SDL_Rect& r : damage.rects)
        if (SDL_HasIntersection(&b, &r)) {
          touched = true;
          held = held || Inside(b, r);
        }
      if (touched && !held) {
        std::vector<SDL_Rect> rects = damage.rects;
        rects.push_back(b);
        damage = MergeRects(std::move(rects), screen);
        grew = true;
        break;
      }
    }
  }
}

Damage FrameDamage(const DrawList& before, std::size_t beforeFirst, const DrawList& after, std::size_t afterFirst,
                   const SDL_Rect& screen) {
  std::vector<SDL_Rect> changed;
  const auto& o = before.cmds;
  const auto& n = after.cmds;
  std::size_t i = std::min(beforeFirst, o.size()), j = std::min(afterFirst, n.size());
  // An order-keeping match: what is unmatched on either side changed.
  while (i < o.size() && j < n.size()) {
    if (o[i] == n[j]) {
      ++i, ++j;
      continue;
    }
    int inserted = -1, removed = -1;
    for (int k = 1; k <= kLookAhead && inserted < 0 && removed < 0; ++k) {
      if (j + std::size_t(k) < n.size() && o[i] == n[j + std::size_t(k)])
        inserted = k;
      else if (i + std::size_t(k) < o.size() && o[i + std::size_t(k)] == n[j])
        removed = k;
    }
    if (inserted > 0) {
      for (int k = 0; k < inserted; ++k) changed.push_back(CommandBounds(n[j++]));
    } else if (removed > 0) {
      for (int k = 0; k < removed; ++k) changed.push_back(CommandBounds(o[i++]));
    } else {
      changed.push_back(CommandBounds(o[i++]));
      changed.push_back(CommandBounds(n[j++]));
    }
  }
  for (; i < o.size(); ++i) changed.push_back(CommandBounds(o[i]));
  for (; j < n.size(); ++j) changed.push_back(CommandBounds(n[j]));
  Damage d = MergeRects(std::move(changed), screen);
  GrowForWholeCopies(d, after, afterFirst, screen);
  return d;
}

}  // namespace nb::sdl
