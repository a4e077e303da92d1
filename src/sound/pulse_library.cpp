/*
 * Fills a table of libpulse function pointers at run time. LoadPulseLibrary opens the shared
 * library first, then passes one binder through both helper functions, which pair each table field
 * with the symbol it is looked up by. The binder is asked for its verdict once, after the last
 * lookup, and the caller's table is written only when that verdict is good.
 */
#include "pulse_library.h"

#include "system/shared_library.h"

namespace zandrel {
namespace {

// The compiler checks a field's type against libpulse's header but cannot check the quoted name
// against the field, so a wrong pairing here would call one function through another's signature.
void BindLoopAndContext(PulseLibrary& found, SymbolBinder& bind) {
  bind(found.contextConnect, "pa_context_connect");
  bind(found.contextDisconnect, "pa_context_disconnect");
  bind(found.contextGetState, "pa_context_get_state");
  bind(found.contextNewWithProplist, "pa_context_new_with_proplist");
  bind(found.contextRttimeNew, "pa_context_rttime_new");
  bind(found.contextSetStateCallback, "pa_context_set_state_callback");
  bind(found.contextUnref, "pa_context_unref");
  bind(found.operationCancel, "pa_operation_cancel");
  bind(found.operationGetState, "pa_operation_get_state");
  bind(found.operationUnref, "pa_operation_unref");
  bind(found.proplistFree, "pa_proplist_free");
  bind(found.proplistNew, "pa_proplist_new");
  bind(found.proplistSets, "pa_proplist_sets");
  bind(found.rtclockNow, "pa_rtclock_now");
  bind(found.threadedMainloopFree, "pa_threaded_mainloop_free");
  bind(found.threadedMainloopGetApi, "pa_threaded_mainloop_get_api");
  bind(found.threadedMainloopLock, "pa_threaded_mainloop_lock");
  bind(found.threadedMainloopNew, "pa_threaded_mainloop_new");
  bind(found.threadedMainloopSignal, "pa_threaded_mainloop_signal");
  bind(found.threadedMainloopStart, "pa_threaded_mainloop_start");
  bind(found.threadedMainloopStop, "pa_threaded_mainloop_stop");
  bind(found.threadedMainloopUnlock, "pa_threaded_mainloop_unlock");
  bind(found.threadedMainloopWait, "pa_threaded_mainloop_wait");
}

// A stream function added to PulseLibrary needs its line here too: the binder knows only the
// fields handed to it, so one left out would stay null in a table marked as loaded.
void BindStream(PulseLibrary& found, SymbolBinder& bind) {
  bind(found.streamBeginWrite, "pa_stream_begin_write");
  bind(found.streamConnectPlayback, "pa_stream_connect_playback");
  bind(found.streamCork, "pa_stream_cork");
  bind(found.streamDisconnect, "pa_stream_disconnect");
  bind(found.streamFlush, "pa_stream_flush");
  bind(found.streamGetState, "pa_stream_get_state");
  bind(found.streamGetTimingInfo, "pa_stream_get_timing_info");
  bind(found.streamNewWithProplist, "pa_stream_new_with_proplist");
  bind(found.streamSetBufferAttr, "pa_stream_set_buffer_attr");
  bind(found.streamSetStateCallback, "pa_stream_set_state_callback");
  bind(found.streamSetWriteCallback, "pa_stream_set_write_callback");
  bind(found.streamUnref, "pa_stream_unref");
  bind(found.streamUpdateTimingInfo, "pa_stream_update_timing_info");
  bind(found.streamWrite, "pa_stream_write");
}

}  // namespace

bool LoadPulseLibrary(const char* soname, PulseLibrary& library, std::string& error) {
  if (!OpenSharedLibrary(soname, error)) return false;
  // Lookups go into a local table, so a failure halfway leaves the caller's `library` as it was.
  PulseLibrary found;
  SymbolBinder bind;
  BindLoopAndContext(found, bind);
  BindStream(found, bind);
  if (!bind.Complete(soname, error)) return false;
  // Set only after the check has passed, and before the copy, so that the flag reaches the caller
  // together with the pointers.
  found.loaded = true;
  library = found;
  return true;
}

}  // namespace zandrel
