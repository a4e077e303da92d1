"""Ending the processes a scenario started: the one teardown that every part of the harness
uses."""

import subprocess


def stop(proc, grace):
    """Asks a process to end (SIGTERM), and kills it when it has not ended after grace seconds."""
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def stop_all(procs, grace):
    """Stops processes in the reverse of the order they started: those that use a server first."""
    for proc in reversed(procs):
        stop(proc, grace)
