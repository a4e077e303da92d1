"""A small X11 protocol client over the local socket: enough to find windows, read their
geometry and names, watch them being mapped and read the screen's pixels, without starting a
process for every look (xwininfo and import take tens of milliseconds each)."""

import socket
import struct
import time

PROP_WM_NAME = 39
TYPE_STRING = 31
MAP_NOTIFY = 19
REPARENT_NOTIFY = 21
EVENT_SUBSTRUCTURE_NOTIFY = 1 << 19
CW_EVENT_MASK = 1 << 11


class XError(Exception):
    pass


def describe_error(msg):
    code, major, minor = msg[1], msg[10], struct.unpack_from("<H", msg, 8)[0]
    return f"X error {code} for request {major}.{minor}"


def _pad(n):
    return (4 - n % 4) % 4


class Image:
    """Pixels of a screen rectangle as RGB rows; (x, y) are screen coordinates."""

    def __init__(self, left, top, width, height, bgrx):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.data = bgrx

    def pixel(self, x, y):
        i = ((y - self.top) * self.width + (x - self.left)) * 4
        b, g, r = self.data[i], self.data[i + 1], self.data[i + 2]
        return (r, g, b)

    def region(self, x, y, w, h):
        """The BGRX bytes of a sub-rectangle, for comparing areas of two images."""
        rows = []
        for yy in range(y - self.top, y - self.top + h):
            start = (yy * self.width + (x - self.left)) * 4
            rows.append(self.data[start:start + 4 * w])
        return b"".join(rows)

    def rgb_bytes(self):
        out = bytearray(self.width * self.height * 3)
        out[0::3] = self.data[2::4]
        out[1::3] = self.data[1::4]
        out[2::3] = self.data[0::4]
        return bytes(out)


def open_socket(number):
    """A connection to the X server's local socket: its abstract name first, as Xlib and xcb
    do, then its file in /tmp/.X11-unix, which any program on the machine can remove."""
    path = f"/tmp/.X11-unix/X{number}"
    for address in ("\0" + path, path):
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            sock.connect(address)
            return sock
        except OSError:
            sock.close()
            if address == path:
                raise


class Display:
    def __init__(self, number):
        self.sock = open_socket(number)
        self.seq = 0
        self.events = []
        self.errors = []  # of requests sent without waiting for a reply, until sync()
        self.extensions = {}
        self.atoms = {}
        self._setup()

    def close(self):
        self.sock.close()

    def _recv(self, n):
        chunks = []
        while n:
            chunk = self.sock.recv(n)
            if not chunk:
                raise XError("X server closed the connection")
            chunks.append(chunk)
            n -= len(chunk)
        return b"".join(chunks)

    def _setup(self):
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self._recv(8)
        status, _, _, _, length = struct.unpack("<BBHHH", head)
        body = self._recv(length * 4)
        if status != 1:
            raise XError("X connection refused: " + body.decode(errors="replace"))
        self.id_base, self.id_mask = struct.unpack_from("<II", body, 4)
        self.ids = 0
        vendor_len, = struct.unpack_from("<H", body, 16)
        n_formats = body[21]
        offset = 32 + vendor_len + _pad(vendor_len) + 8 * n_formats
        self.root, = struct.unpack_from("<I", body, offset)
        self.width, self.height = struct.unpack_from("<HH", body, offset + 20)
        self.root_depth = body[offset + 38]

    def _request(self, opcode, data1, payload, reply=True):
        size = 4 + len(payload)
        self.sock.sendall(struct.pack("<BBH", opcode, data1, size // 4) + payload)
        self.seq = (self.seq + 1) & 0xFFFF
        return self._await(self.seq) if reply else None

    def _read_message(self):
        head = self._recv(32)
        if head[0] == 1:
            extra, = struct.unpack_from("<I", head, 4)
            return head + self._recv(extra * 4)
        return head

    def _await(self, seq):
        while True:
            msg = self._read_message()
            kind = msg[0]
            msg_seq, = struct.unpack_from("<H", msg, 2)
            if kind == 0:
                if msg_seq == seq:
                    raise XError(describe_error(msg))
                self.errors.append(msg)
                continue
            if kind == 1:
                if msg_seq == seq:
                    return msg
                continue
            self.events.append(msg)

    def sync(self):
        """A round trip (GetInputFocus): the server has handled every earlier request when it
        returns. Returns the errors, as text, of the requests sent without a reply since the
        last sync."""
        self._request(43, 0, b"")
        errors, self.errors = self.errors, []
        return [describe_error(e) for e in errors]

    def checked(self, opcode, data1, payload):
        """Sends requests that have no reply, then syncs; raises XError if the server refused
        any of them."""
        self._request(opcode, data1, payload, reply=False)
        errors = self.sync()
        if errors:
            raise XError("; ".join(errors))

    def extension(self, name):
        """The major opcode of an extension (QueryExtension), or XError if the server lacks it."""
        if name not in self.extensions:
            raw = name.encode()
            reply = self._request(98, 0, struct.pack("<HH", len(raw), 0) + raw
                                  + b"\0" * _pad(len(raw)))
            if not reply[8]:
                raise XError(f"the X server has no {name} extension")
            self.extensions[name] = reply[9]
        return self.extensions[name]

    def fake_key(self, keycode, press):
        """A key press or release through XTEST's FakeInput, as if typed on the keyboard."""
        kind = 2 if press else 3  # KeyPress, KeyRelease
        # type, detail, time (0: now), root (0: none), rootX, rootY, deviceid: 36 bytes in all
        self.checked(self.extension("XTEST"), 2,
                     struct.pack("<BBxxII8xhh7xB", kind, keycode, 0, 0, 0, 0, 0))

    def create_window(self, x, y, width, height):
        """A plain unmapped window on the root; returns its id."""
        self.ids += 1
        window = self.id_base | (self.ids & self.id_mask)
        self._request(1, 0, struct.pack("<IIhhHHHHII", window, self.root, x, y, width, height,
                                        0, 1, 0, 0), reply=False)
        return window

    def map_window(self, window):
        self._request(8, 0, struct.pack("<I", window), reply=False)

    def destroy_window(self, window):
        self._request(4, 0, struct.pack("<I", window), reply=False)
        self.sync()

    def input_focus(self):
        """The window that holds the keyboard focus."""
        reply = self._request(43, 0, b"")
        return struct.unpack_from("<I", reply, 8)[0]

    def pointer(self):
        """Where the pointer is on the screen (QueryPointer)."""
        reply = self._request(38, 0, struct.pack("<I", self.root))
        return struct.unpack_from("<hh", reply, 16)

    def children(self, window):
        reply = self._request(15, 0, struct.pack("<I", window))
        count, = struct.unpack_from("<H", reply, 16)
        return list(struct.unpack_from(f"<{count}I", reply, 32))

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        reply = self._request(14, 0, struct.pack("<I", window))
        _, _, width, height = struct.unpack_from("<hhHH", reply, 12)
        tr = self._request(40, 0, struct.pack("<IIhh", window, self.root, 0, 0))
        x, y = struct.unpack_from("<hh", tr, 12)
        return x, y, width, height

    def map_state(self, window):
        """0 unmapped, 1 unviewable, 2 viewable."""
        return self._request(3, 0, struct.pack("<I", window))[26]

    def atom(self, name):
        if name not in self.atoms:
            raw = name.encode()
            payload = struct.pack("<HH", len(raw), 0) + raw + b"\0" * _pad(len(raw))
            reply = self._request(16, 0, payload)
            self.atoms[name], = struct.unpack_from("<I", reply, 8)
        return self.atoms[name]

    def property(self, window, prop, kind=0, longs=256):
        reply = self._request(20, 0, struct.pack("<IIIII", window, prop, kind, 0, longs))
        fmt = reply[1]
        count, = struct.unpack_from("<I", reply, 16)
        if fmt == 0:
            return None
        return reply[32:32 + count * fmt // 8]

    def name(self, window):
        raw = self.property(window, self.atom("_NET_WM_NAME"))
        if raw is None:
            raw = self.property(window, PROP_WM_NAME)
        return raw.decode(errors="replace") if raw is not None else None

    def pid(self, window):
        raw = self.property(window, self.atom("_NET_WM_PID"))
        return struct.unpack("<I", raw[:4])[0] if raw and len(raw) >= 4 else None

    def windows(self, window=None, depth=3):
        """Every window under the root down to the given depth (frames of a window manager
        sit between the root and the program's own windows)."""
        window = self.root if window is None else window
        found = []
        try:
            children = self.children(window)
        except XError:
            if window == self.root:
                raise
            return found  # the window went away while we walked the tree
        for child in children:
            found.append(child)
            if depth > 1:
                found.extend(self.windows(child, depth - 1))
        return found

    def find(self, name, viewable=True, pid=None):
        """Windows whose title is name, mapped ones only unless viewable is False."""
        result = []
        for w in self.windows():
            try:
                if self.name(w) != name:
                    continue
                if viewable and self.map_state(w) != 2:
                    continue
                if pid is not None and self.pid(w) != pid:
                    continue
                result.append(w)
            except XError:
                continue  # the window went away while we looked at it
        return result

    def image(self, x=0, y=0, width=None, height=None):
        width = self.width if width is None else width
        height = self.height if height is None else height
        payload = struct.pack("<IhhHHI", self.root, x, y, width, height, 0xFFFFFFFF)
        reply = self._request(73, 2, payload)
        return Image(x, y, width, height, reply[32:32 + width * height * 4])

    def watch_maps(self):
        """Starts collecting the events of the root's children: their maps, and the new parents
        a window manager gives them."""
        self._request(2, 0, struct.pack("<III", self.root, CW_EVENT_MASK,
                                        EVENT_SUBSTRUCTURE_NOTIFY), reply=False)
        self.sync()

    def new_parents(self, window):
        """The parents the window has been given since the last look, in order: a window
        manager's frame each time it takes the window on, the root each time it lets it go."""
        self.sync()
        ours = [e for e in self.events
                if e[0] & 0x7F == REPARENT_NOTIFY and struct.unpack_from("<I", e, 8)[0] == window]
        self.events = [e for e in self.events if e not in ours]
        return [struct.unpack_from("<I", e, 12)[0] for e in ours]

    def mapped_windows(self, timeout):
        """Windows mapped since the last call, waiting up to timeout seconds for one."""
        deadline = time.monotonic() + timeout
        mapped = []
        while True:
            mapped += [struct.unpack_from("<I", e, 8)[0] for e in self.events
                       if e[0] & 0x7F == MAP_NOTIFY]
            self.events.clear()
            left = deadline - time.monotonic()
            if mapped or left <= 0:
                return mapped
            self.sock.settimeout(left)
            try:
                self.events.append(self._read_message())
            except (socket.timeout, BlockingIOError):
                return mapped
            finally:
                self.sock.settimeout(None)


def connect(number, attempts=200):
    last = None
    for _ in range(attempts):
        try:
            return Display(number)
        except (OSError, XError) as e:
            last = e
            time.sleep(0.005)
    raise XError(f"cannot connect to display :{number}: {last}")
