// The page's side of the web backend, written in web_library.js and linked with --js-library:
// drawing on the canvas, WebAudio, the browser's services and the frame scheduler. Strings go
// over as UTF-8, numbers as numbers; nothing here keeps a pointer after it returns.
#pragma once
#include <cstdint>

extern "C" {
// Hands the page the game every nb_web_* call gets back (before it boots: the canvas sizes the
// first frame), and starts listening to the page; its events arrive once main has returned.
void nbw_start(void* game);
// The canvas in device pixels (its CSS box times devicePixelRatio).
int nbw_canvas_width();
int nbw_canvas_height();
// One frame: clear, then shapes, texts and meshes in order, then the bands around the stage.
void nbw_begin_frame(std::uint32_t rgba);
void nbw_shape(const float* xf, float w, float h, int kind, float radius, float outline, std::uint32_t rgba);
void nbw_text(const float* xf, float w, float h, const char* text, float size, int bold, int halign, int valign,
              std::uint32_t rgba);
void nbw_mesh(const float* xy, const std::uint32_t* colors, int vertices, const int* indices, int count);
void nbw_end_frame(float x, float y, float w, float h, std::uint32_t rgba);
int nbw_save_frame(const char* name);  // keeps the canvas as a PNG data URL under that name

void nbw_clip(const char* name, const std::int16_t* pcm, int count, int rate);
void nbw_play(int channel, const char* name, int loop);
void nbw_stop(int channel);
int nbw_is_playing(int channel);

// Read-aloud through speechSynthesis: `first` cancels what is being said before this one is
// queued; 0 back when the browser has no speech synthesis.
int nbw_speak(const char* text, const char* lang, int first);
void nbw_stop_speech();
int nbw_is_speaking();

// Fetches po/<code>.po from the page's own origin and hands its text to nb_web_catalog.
void nbw_fetch_catalog(const char* code);

void nbw_vibrate(int milliseconds);
void nbw_keep_awake(int on);
int nbw_open_window(const char* url);                  // 1: a window opened; 0: the browser refused (pop-ups)
int nbw_copy_text(const char* text);                   // 1: the clipboard will take it
int nbw_download(const char* name, const char* text);  // 1: handed to the browser as a download
int nbw_share_available();
int nbw_share(const char* subject, const char* text);

// The frame scheduler: a frame at the next animation frame (0), after that many ms, or none (<0).
void nbw_schedule(double milliseconds);
void nbw_quit();  // the game asked to close: the page stops and offers to start again
}
