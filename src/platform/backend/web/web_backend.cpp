/*
 * Translates draw lists and service requests into calls on the page. Present sends a frame in a
 * fixed order: begin, the commands in list order, then the end call with the stage. Colours travel
 * packed by Rgba, and flags and enums as ints. Service methods turn the page's int answers into
 * bools or a LinkResult, and a refused link or screenshot is also logged.
 */
#include "platform/backend/web/web_backend.hpp"

#include <cstdint>
#include <vector>

#include "platform/backend/web/js_calls.hpp"

namespace nb {
namespace {

// Red takes the top byte and alpha the lowest, so {255, 128, 0, 255} becomes 0xFF8000FF. The casts
// come before the shifts because a red of 128 or more would land in the sign bit of a plain int.
std::uint32_t Rgba(Color c) {
  return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

// rfind with position 0 tests only the very start, so the match is a case-sensitive prefix.
bool IsWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

}  // namespace

Vec2i WebBackend::ScreenSize() const { return {nbw_canvas_width(), nbw_canvas_height()}; }

void WebBackend::Present(const DrawList& list) {
  ++presents_;
  nbw_begin_frame(Rgba(list.clear));
  std::vector<float> xy;
  std::vector<std::uint32_t> colors;
  for (const DrawCmd& cmd : list.cmds) {
    const float xf[6] = {cmd.xf.a, cmd.xf.b, cmd.xf.c, cmd.xf.d, cmd.xf.tx, cmd.xf.ty};
    switch (cmd.kind) {
      case DrawCmd::Kind::Shape:
        if (cmd.color.a == 0) break;
        nbw_shape(xf, cmd.size.x, cmd.size.y, int(cmd.shape), cmd.radius, cmd.outline, Rgba(cmd.color));
        break;
      case DrawCmd::Kind::Text:
        if (cmd.text.empty() || cmd.color.a == 0) break;
        nbw_text(xf, cmd.size.x, cmd.size.y, cmd.text.c_str(), cmd.fontSize, cmd.bold ? 1 : 0, int(cmd.halign),
                 int(cmd.valign), Rgba(cmd.color));
        break;
      case DrawCmd::Kind::Mesh: {
        // Both buffers are emptied, not recreated, so one mesh's storage serves the next.
        xy.clear();
        colors.clear();
        for (const MeshVertex& v : cmd.vertices) {
          xy.push_back(v.position.x);
          xy.push_back(v.position.y);
          colors.push_back(Rgba(v.color));
        }
        // Indices outside the vertices are dropped here, not trusted to the page.
        std::vector<int> indices;
        // Steps over whole triangles; one or two left-over indices are ignored, so 7 indices give
        // at most 2 triangles.
        for (std::size_t i = 0; i + 2 < cmd.indices.size(); i += 3) {
          bool inside = true;
          for (std::size_t k = i; k < i + 3; ++k)
            inside = inside && cmd.indices[k] >= 0 && std::size_t(cmd.indices[k]) < cmd.vertices.size();
          // One bad corner drops the whole triangle, which keeps the remaining indices in groups
          // of three.
          if (inside) indices.insert(indices.end(), cmd.indices.begin() + long(i), cmd.indices.begin() + long(i) + 3);
        }
        if (!indices.empty())
          nbw_mesh(xy.data(), colors.data(), int(cmd.vertices.size()), indices.data(), int(indices.size()));
        break;
      }
    }
  }
  const bool staged = list.stage.w > 0 && list.stage.h > 0;
  nbw_end_frame(staged ? list.stage.x : 0, staged ? list.stage.y : 0, staged ? list.stage.w : 0,
                staged ? list.stage.h : 0, Rgba(list.clear));
}

void WebBackend::Vibrate(int milliseconds) { nbw_vibrate(milliseconds); }

// A negative timeout asks the page to keep the screen on; zero or more ends that.
void WebBackend::SetScreenSleepTimeout(int timeout) { nbw_keep_awake(timeout < 0 ? 1 : 0); }

LinkResult WebBackend::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) return LinkResult::NotHandled;
  if (nbw_open_window(url.c_str())) return LinkResult::Opened;
  log_->Warning("the browser did not open " + url + " (pop-ups blocked?)");
  return LinkResult::NoOpener;
}

bool WebBackend::SetClipboardText(const std::string& text) { return nbw_copy_text(text.c_str()) != 0; }

bool WebBackend::HasShareSheet() const { return nbw_share_available() != 0; }

bool WebBackend::OfferDownload(const std::string& fileName, const std::string& text) {
  return nbw_download(fileName.c_str(), text.c_str()) != 0;
}

bool WebBackend::OpenShareSheet(const std::string& subject, const std::string& text) {
  return nbw_share(subject.c_str(), text.c_str()) != 0;
}

bool WebBackend::SaveScreenshot(const std::string& path) {
  if (nbw_save_frame(path.c_str())) return true;
  log_->Warning("cannot keep the frame as " + path);
  return false;
}

}  // namespace nb
