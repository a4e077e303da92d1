#pragma once

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <string>

namespace zandrel {

// The functions of libpulse our PulseAudio stream calls, found when it first connects rather than
// linked, so that the program starts without libpulse and the codecs it brings along. Each has
// the type of libpulse's own declaration and is named after it without its prefix:
// `pulse.streamWrite` is pa_stream_write.
struct PulseLibrary {
  decltype(&pa_context_connect) contextConnect = nullptr;
  decltype(&pa_context_disconnect) contextDisconnect = nullptr;
  decltype(&pa_context_get_state) contextGetState = nullptr;
  decltype(&pa_context_new_with_proplist) contextNewWithProplist = nullptr;
  decltype(&pa_context_rttime_new) contextRttimeNew = nullptr;
  decltype(&pa_context_set_state_callback) contextSetStateCallback = nullptr;
  decltype(&pa_context_unref) contextUnref = nullptr;
  decltype(&pa_operation_cancel) operationCancel = nullptr;
  decltype(&pa_operation_get_state) operationGetState = nullptr;
  decltype(&pa_operation_unref) operationUnref = nullptr;
  decltype(&pa_proplist_free) proplistFree = nullptr;
  decltype(&pa_proplist_new) proplistNew = nullptr;
  decltype(&pa_proplist_sets) proplistSets = nullptr;
  decltype(&pa_rtclock_now) rtclockNow = nullptr;
  decltype(&pa_stream_begin_write) streamBeginWrite = nullptr;
  decltype(&pa_stream_connect_playback) streamConnectPlayback = nullptr;
  decltype(&pa_stream_cork) streamCork = nullptr;
  decltype(&pa_stream_disconnect) streamDisconnect = nullptr;
  decltype(&pa_stream_flush) streamFlush = nullptr;
  decltype(&pa_stream_get_state) streamGetState = nullptr;
  decltype(&pa_stream_get_timing_info) streamGetTimingInfo = nullptr;
  decltype(&pa_stream_new_with_proplist) streamNewWithProplist = nullptr;
  decltype(&pa_stream_set_buffer_attr) streamSetBufferAttr = nullptr;
  decltype(&pa_stream_set_state_callback) streamSetStateCallback = nullptr;
  decltype(&pa_stream_set_write_callback) streamSetWriteCallback = nullptr;
  decltype(&pa_stream_unref) streamUnref = nullptr;
  decltype(&pa_stream_update_timing_info) streamUpdateTimingInfo = nullptr;
  decltype(&pa_stream_write) streamWrite = nullptr;
  decltype(&pa_threaded_mainloop_free) threadedMainloopFree = nullptr;
  decltype(&pa_threaded_mainloop_get_api) threadedMainloopGetApi = nullptr;
  decltype(&pa_threaded_mainloop_lock) threadedMainloopLock = nullptr;
  decltype(&pa_threaded_mainloop_new) threadedMainloopNew = nullptr;
  decltype(&pa_threaded_mainloop_signal) threadedMainloopSignal = nullptr;
  decltype(&pa_threaded_mainloop_start) threadedMainloopStart = nullptr;
  decltype(&pa_threaded_mainloop_stop) threadedMainloopStop = nullptr;
  decltype(&pa_threaded_mainloop_unlock) threadedMainloopUnlock = nullptr;
  decltype(&pa_threaded_mainloop_wait) threadedMainloopWait = nullptr;

  bool loaded = false;  // every function above is set
};

// Opens the library of that soname ("libpulse.so.0"; another in the tests) and fills `library`
// with its functions. False, with the loader's reason or the first function missing in `error`,
// when it cannot be opened or lacks one; `library` is then left unloaded.
bool LoadPulseLibrary(const char* soname, PulseLibrary& library, std::string& error);

}  // namespace zandrel
