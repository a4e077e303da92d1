#include "pulse_library.h"

#include "system/shared_library.h"

namespace zandrel {
namespace {

// Sets `function` to the process's function of that name; the first one missing is kept.
template <typename Function>
void Bind(Function*& function, const char* name, std::string& missing) {
  if (!BindSymbol(function, name) && missing.empty()) missing = name;
}

void BindLoopAndContext(PulseLibrary& found, std::string& missing) {
  Bind(found.contextConnect, "pa_context_connect", missing);
  Bind(found.contextDisconnect, "pa_context_disconnect", missing);
  Bind(found.contextGetState, "pa_context_get_state", missing);
  Bind(found.contextNewWithProplist, "pa_context_new_with_proplist", missing);
  Bind(found.contextRttimeNew, "pa_context_rttime_new", missing);
  Bind(found.contextSetStateCallback, "pa_context_set_state_callback", missing);
  Bind(found.contextUnref, "pa_context_unref", missing);
  Bind(found.operationCancel, "pa_operation_cancel", missing);
  Bind(found.operationGetState, "pa_operation_get_state", missing);
  Bind(found.operationUnref, "pa_operation_unref", missing);
  Bind(found.proplistFree, "pa_proplist_free", missing);
  Bind(found.proplistNew, "pa_proplist_new", missing);
  Bind(found.proplistSets, "pa_proplist_sets", missing);
  Bind(found.rtclockNow, "pa_rtclock_now", missing);
  Bind(found.threadedMainloopFree, "pa_threaded_mainloop_free", missing);
  Bind(found.threadedMainloopGetApi, "pa_threaded_mainloop_get_api", missing);
  Bind(found.threadedMainloopLock, "pa_threaded_mainloop_lock", missing);
  Bind(found.threadedMainloopNew, "pa_threaded_mainloop_new", missing);
  Bind(found.threadedMainloopSignal, "pa_threaded_mainloop_signal", missing);
  Bind(found.threadedMainloopStart, "pa_threaded_mainloop_start", missing);
  Bind(found.threadedMainloopStop, "pa_threaded_mainloop_stop", missing);
  Bind(found.threadedMainloopUnlock, "pa_threaded_mainloop_unlock", missing);
  Bind(found.threadedMainloopWait, "pa_threaded_mainloop_wait", missing);
}

void BindStream(PulseLibrary& found, std::string& missing) {
  Bind(found.streamBeginWrite, "pa_stream_begin_write", missing);
  Bind(found.streamConnectPlayback, "pa_stream_connect_playback", missing);
  Bind(found.streamCork, "pa_stream_cork", missing);
  Bind(found.streamDisconnect, "pa_stream_disconnect", missing);
  Bind(found.streamFlush, "pa_stream_flush", missing);
  Bind(found.streamGetState, "pa_stream_get_state", missing);
  Bind(found.streamGetTimingInfo, "pa_stream_get_timing_info", missing);
  Bind(found.streamNewWithProplist, "pa_stream_new_with_proplist", missing);
  Bind(found.streamSetBufferAttr, "pa_stream_set_buffer_attr", missing);
  Bind(found.streamSetStateCallback, "pa_stream_set_state_callback", missing);
  Bind(found.streamSetWriteCallback, "pa_stream_set_write_callback", missing);
  Bind(found.streamUnref, "pa_stream_unref", missing);
  Bind(found.streamUpdateTimingInfo, "pa_stream_update_timing_info", missing);
  Bind(found.streamWrite, "pa_stream_write", missing);
}

}  // namespace

bool LoadPulseLibrary(const char* soname, PulseLibrary& library, std::string& error) {
  if (!OpenSharedLibrary(soname, error)) return false;
  PulseLibrary found;
  std::string missing;
  BindLoopAndContext(found, missing);
  BindStream(found, missing);
  if (!missing.empty()) {
    error = std::string(soname) + " has no " + missing;
    return false;
  }
  found.loaded = true;
  library = found;
  return true;
}

}  // namespace zandrel
